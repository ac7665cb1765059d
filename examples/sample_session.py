"""A short game session, written into a journal directory as the game writes it.

`sample_session` holds the lines: a commander loads the game in Lave, jumps to
Leesti, docks, trades, takes and hands in a mission, undocks and quits. One
line is cut short on purpose. `SessionWriter` writes them, a few a second,
from a thread of its own.
"""
import json
import os
import threading
from dataclasses import dataclass
from datetime import datetime, timedelta, timezone


@dataclass(frozen=True)
class Step:
    """One moment of the session: a journal line and what goes with it.

    `line` is a journal line's members without "timestamp" (the writer stamps
    it), or raw text whose "{timestamp}" the writer fills in. `companion` is a
    companion file (name, members) that the game rewrites just before the line.
    `note` tells the reader of the example what to look for when the step's
    result arrives.
    """
    line: dict | str
    companion: tuple[str, dict] | None = None
    note: str = ""

    @property
    def kind(self):
        """The event this step should bring, or None for a line that is no event."""
        return self.line["event"] if isinstance(self.line, dict) else None


COMMANDER = {"Name": "Aster Vale", "FID": "F10293847"}
GAME = {"language": "English/UK", "gameversion": "4.0.0.1904", "build": "r308767/r0 "}
LEESTI = {"StarSystem": "Leesti", "SystemAddress": 3932277478114}
STATION = {"StationName": "George Lucas", "StationType": "Coriolis", "MarketID": 128151288}
MISSION = {
    "Faction": "Leesti Holdings Ltd", "Name": "Mission_Collect_name", "LocalisedName": "Source 24 units of Gold",
    "MissionID": 981240117, "Commodity": "$Gold_Name;", "Commodity_Localised": "Gold", "Count": 24,
    "Reward": 1742000,
}


def market_item(item_id, name, localised, category, category_localised, buy, sell, mean, stock, demand,
                consumer=False, producer=False, rare=False):
    return {
        "id": item_id, "Name": f"${name}_name;", "Name_Localised": localised,
        "Category": f"$MARKET_category_{category};", "Category_Localised": category_localised,
        "BuyPrice": buy, "SellPrice": sell, "MeanPrice": mean,
        "StockBracket": 2 if stock else 0, "DemandBracket": 2 if demand else 0, "Stock": stock, "Demand": demand,
        "Consumer": consumer, "Producer": producer, "Rare": rare,
    }


MARKET_ITEMS = [
    market_item(128049155, "gold", "Gold", "metals", "Metals", 46952, 46212, 47610, 1862, 1, producer=True),
    market_item(128049153, "silver", "Silver", "metals", "Metals", 4775, 4589, 4825, 3120, 1, producer=True),
    market_item(128049154, "palladium", "Palladium", "metals", "Metals", 50521, 49880, 50639, 712, 1,
                producer=True),
    market_item(128049202, "hydrogenfuel", "Hydrogen Fuel", "chemicals", "Chemicals", 84, 79, 110, 4420,
                1, producer=True),
    market_item(128066403, "lavianbrandy", "Lavian Brandy", "drugs", "Legal Drugs", 0, 3820, 1512, 0, 38,
                consumer=True, rare=True),
]


def sample_session(start):
    """The session's steps in the order the game writes them; `start` is a UTC datetime."""
    expiry = (start + timedelta(days=2)).strftime("%Y-%m-%dT%H:%M:%SZ")
    return [
        Step({"event": "Fileheader", "part": 1, "Odyssey": True, **GAME}),
        Step({"event": "Commander", **COMMANDER}),
        Step({"event": "LoadGame", "FID": COMMANDER["FID"], "Commander": COMMANDER["Name"], "Horizons": True,
              "Odyssey": True, "Ship": "python", "Ship_Localised": "Python", "ShipID": 7,
              "ShipName": "Wandering Tern", "ShipIdent": "AV-07P", "FuelLevel": 32.0, "FuelCapacity": 32.0,
              "GameMode": "Open", "Credits": 48213904, "Loan": 0, **GAME}),
        Step({"event": "Location", "DistFromStarLS": 0.0, "Docked": False, "StarSystem": "Lave",
              "SystemAddress": 2832631665362, "StarPos": [75.75, 48.75, 70.75],
              "SystemAllegiance": "Independent",
              "SystemEconomy": "$economy_Agri;", "SystemEconomy_Localised": "Agriculture",
              "SystemSecondEconomy": "$economy_Industrial;", "SystemSecondEconomy_Localised": "Industrial",
              "SystemGovernment": "$government_Dictatorship;", "SystemGovernment_Localised": "Dictatorship",
              "SystemSecurity": "$SYSTEM_SECURITY_high;", "SystemSecurity_Localised": "High Security",
              "Population": 1532200000, "Body": "Lave", "BodyID": 0, "BodyType": "Star",
              "SystemFaction": {"Name": "Lave Crimson Council", "FactionState": "None"}}),
        Step({"event": "StartJump", "JumpType": "Hyperspace", "StarClass": "K", **LEESTI}),
        Step({"event": "FSDJump", **LEESTI, "StarPos": [72.75, 48.75, 68.25], "SystemAllegiance": "Independent",
              "SystemEconomy": "$economy_Industrial;", "SystemEconomy_Localised": "Industrial",
              "SystemSecondEconomy": "$economy_Refinery;", "SystemSecondEconomy_Localised": "Refinery",
              "SystemGovernment": "$government_Corporate;", "SystemGovernment_Localised": "Corporate",
              "SystemSecurity": "$SYSTEM_SECURITY_high;", "SystemSecurity_Localised": "High Security",
              "Population": 2198534710, "Body": "Leesti", "BodyID": 0, "BodyType": "Star",
              "SystemFaction": {"Name": "Leesti Holdings Ltd", "FactionState": "Boom"},
              "JumpDist": 3.905, "FuelUsed": 0.912, "FuelLevel": 31.088}),
        Step({"event": "Docked", **STATION, **LEESTI, "StationFaction": {"Name": "Leesti Holdings Ltd",
                                                                       "FactionState": "Boom"},
              "StationGovernment": "$government_Corporate;", "StationGovernment_Localised": "Corporate",
              "StationServices": ["dock", "autodock", "commodities", "contacts", "exploration", "missions",
                                  "outfitting", "crewlounge", "rearm", "refuel", "repair", "shipyard",
                                  "tuning", "missionsgenerated", "flightcontroller", "stationoperations",
                                  "stationMenu", "socialspace", "bartender", "searchrescue"],
              "StationEconomy": "$economy_Industrial;", "StationEconomy_Localised": "Industrial",
              "StationEconomies": [
                  {"Name": "$economy_Industrial;", "Name_Localised": "Industrial", "Proportion": 0.8},
                  {"Name": "$economy_Refinery;", "Name_Localised": "Refinery", "Proportion": 0.2}],
              "DistFromStarLS": 2437.41, "LandingPads": {"Small": 4, "Medium": 8, "Large": 4}}),
        # The game rewrites Market.json and then logs a short Market line; the
        # watcher hands the two over as one event.
        Step({"event": "Market", **STATION, "StarSystem": "Leesti"},
             companion=("Market.json", {"event": "Market", **STATION, "StarSystem": "Leesti",
                                        "Items": MARKET_ITEMS}),
             note="Market.json and the Market line, written together, arrive as one event"),
        Step({"event": "MarketBuy", "MarketID": STATION["MarketID"], "Type": "gold", "Type_Localised": "Gold",
              "Count": 24, "BuyPrice": 46952, "TotalCost": 1126848}),
        Step({"event": "MarketSell", "MarketID": STATION["MarketID"], "Type": "lavianbrandy",
              "Type_Localised": "Lavian Brandy", "Count": 8, "SellPrice": 3820, "TotalSale": 30560,
              "AvgPricePaid": 1508}),
        Step({"event": "MissionAccepted", **MISSION, "Expiry": expiry, "Wing": False, "Influence": "++",
              "Reputation": "++"}),
        Step({"event": "MissionCompleted", **MISSION, "FactionEffects": [{
            "Faction": "Leesti Holdings Ltd",
            "Effects": [{"Effect": "$MISSIONUTIL_Interaction_Summary_EP_up;",
                         "Effect_Localised": "The economic status of $#MinorFaction; has improved in the "
                                             "$#System; system.",
                         "Trend": "UpGood"}],
            "Influence": [{"SystemAddress": LEESTI["SystemAddress"], "Trend": "UpGood", "Influence": "++"}],
            "ReputationTrend": "UpGood", "Reputation": "++"}]}),
        Step('{{"timestamp":"{timestamp}", "event":"ReceiveText", "From":"George Lucas", "Channel":"npc"',
             note="a line cut short arrives as an error, and reading goes on"),
        Step({"event": "Undocked", **STATION, "Taxi": False, "Multicrew": False}),
        Step({"event": "Music", "MusicTrack": "MainMenu"}),
        Step({"event": "Shutdown"}),
    ]


def utc_timestamp(moment):
    return moment.strftime("%Y-%m-%dT%H:%M:%SZ")


def journal_text(members, timestamp):
    # The game's order: "timestamp" and "event" first; Windows line ends.
    return json.dumps({"timestamp": timestamp, **members}, ensure_ascii=False) + "\r\n"


def step_text(step, timestamp):
    if isinstance(step.line, str):
        return step.line.format(timestamp=timestamp) + "\r\n"
    return journal_text(step.line, timestamp)


class SessionWriter(threading.Thread):
    """Writes the steps into `directory`, one every `pace` seconds.

    It waits `warmup` seconds first, so that a watcher entered just before has
    begun to watch the directory. `stop()` ends the writing early and waits
    for the thread.
    """

    def __init__(self, directory, steps, pace=0.4, warmup=0.5):
        super().__init__(name="sample-session-writer")
        self.directory = directory
        self.steps = steps
        self.pace = pace
        self.warmup = warmup
        self._stopping = threading.Event()

    def run(self):
        if self._stopping.wait(self.warmup):
            return
        started = datetime.now(timezone.utc)
        journal = os.path.join(self.directory, f"Journal.{started:%Y-%m-%dT%H%M%S}.01.log")
        for index, step in enumerate(self.steps):
            if index and self._stopping.wait(self.pace):
                return
            timestamp = utc_timestamp(datetime.now(timezone.utc))
            if step.companion:
                name, members = step.companion
                # Rewritten in place, as the game does.
                with open(os.path.join(self.directory, name), "w", encoding="utf-8", newline="") as companion:
                    companion.write(journal_text(members, timestamp))
            with open(journal, "a", encoding="utf-8", newline="") as lines:
                lines.write(step_text(step, timestamp))

    def stop(self):
        self._stopping.set()
        if self.is_alive():
            self.join()
