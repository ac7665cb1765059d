"""End to end: the state tracker fills in what the game leaves out of carrier jumps."""
import _native_watcher as nw
from conftest import journal_line, next_event

CARRIER_ID = 3700000000


def carrier_stats(callsign):
    return journal_line(
        "CarrierStats", "2024-01-01T00:00:01Z",
        CarrierID=CARRIER_ID, Callsign=callsign, Name="VELKA", DockingAccess="all", AllowNotorious=False,
        FuelLevel=800, JumpRangeCurr=500.0, JumpRangeMax=500.0, PendingDecommission=False,
        SpaceUsage={"TotalCapacity": 25000, "Crew": 6170, "Cargo": 0, "CargoSpaceReserved": 0, "ShipPacks": 0,
                    "ModulePacks": 0, "FreeSpace": 18830},
        Finance={"CarrierBalance": 100, "ReserveBalance": 0, "AvailableBalance": 100},
        Crew=[], ShipPacks=[], ModulePacks=[])


def jump_request(carrier_id):
    return journal_line("CarrierJumpRequest", "2024-01-01T00:00:02Z", CarrierID=carrier_id,
                        SystemName="Achenar", SystemAddress=42, BodyID=0)


def carrier_jump(station_name):
    return journal_line(
        "CarrierJump", "2024-01-01T00:00:03Z",
        StarSystem="Achenar", SystemAddress=42, StarPos=[1.0, 2.0, 3.0], Population=0, SystemAllegiance="",
        SystemEconomy="$economy_None;", SystemSecondEconomy="$economy_None;", SystemGovernment="$government_None;",
        SystemSecurity="$GAlAXY_MAP_INFO_state_anarchy;", Body="Achenar", BodyID=0, BodyType="Star", Docked=True,
        MarketID=CARRIER_ID, StationName=station_name, StationType="FleetCarrier",
        StationEconomy="$economy_Carrier;", StationGovernment="$government_Carrier;")


def test_carrier_jumps_reach_python_with_their_callsign(journal_dir):
    # Learnt while replaying the journal at start-up, used for live events.
    journal_dir.append(carrier_stats("X9X-9XX"))
    with nw.Watcher([journal_dir.path]) as watcher:
        assert watcher.watch(300, None) == "timeout"
        journal_dir.append(jump_request(CARRIER_ID))
        journal_dir.append(jump_request(CARRIER_ID + 1))
        journal_dir.append(carrier_jump("FC ABC123"))
        journal_dir.append(carrier_jump("FC ABO123"))

        known = next_event(watcher)
        assert list(known) == ["BodyID", "CarrierID", "callsign", "event", "SystemAddress", "SystemName",
                               "timestamp"]
        assert known["callsign"] == "X9X-9XX"
        assert next_event(watcher)["callsign"] == ""
        jump = next_event(watcher)
        assert jump["callsign"] == "ABC-123"
        assert list(jump).index("callsign") == list(jump).index("StationName") + 1
        assert next_event(watcher)["callsign"] == ""
