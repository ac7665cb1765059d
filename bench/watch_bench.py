"""How fast events come out of Watcher.watch, what each costs, and how late.

Reports, in one run over a temporary journal directory:
  * throughput: events per second delivered by watch() for a burst of
    appended lines;
  * conversion: the cost per event of watch()'s conversion (the state object
    and the event dict) beside json.loads and orjson.loads of the same line;
  * delay: from appending one line to watch() returning it, median and 99th
    percentile.

    PYTHONPATH=<build>/vorund python bench/watch_bench.py [--lines N] [--samples N]
"""
import argparse
import json
import os
import random
import statistics
import sys
import tempfile
import threading
import time

import _native_watcher

try:
    import orjson
except ImportError:  # the comparison is left out
    orjson = None

JOURNAL_NAME = "Journal.2024-05-01T100000.01.log"
REPLAY_WAIT_S = 0.5


def game_json(event):
    """A journal line as the game writes it."""
    return "{ " + json.dumps(event, separators=(", ", ":"))[1:-1] + " }\n"


def timestamp(index):
    seconds = index * 7
    return "2024-05-%02dT%02d:%02d:%02dZ" % (1 + seconds // 86400 % 28, seconds // 3600 % 24,
                                             seconds // 60 % 60, seconds % 60)


def faction(name, state, influence):
    return {"Name": name, "FactionState": state, "Government": "Democracy", "Influence": influence,
            "Allegiance": "Federation", "Happiness": "$Faction_HappinessBand2;",
            "Happiness_Localised": "Happy", "MyReputation": 37.950001, "ActiveStates": [{"State": state}]}


def event_templates(system, address, i):
    """Short and long events in the mix of a play session, weighted by repetition."""
    music = {"event": "Music", "MusicTrack": "Exploration"}
    text = {"event": "ReceiveText", "From": "$npc_name_decorated_%d;" % i, "From_Localised": "Pilot Tamsin Kovac",
            "Message": "$Pirate_OnStartScanCargo07;",
            "Message_Localised": "Nice cargo you have there, shame if something happened to it.", "Channel": "npc"}
    target = {"event": "FSDTarget", "Name": system, "SystemAddress": address, "StarClass": "K",
              "RemainingJumpsInRoute": i % 40}
    scoop = {"event": "FuelScoop", "Scooped": 4.999998 + i % 7, "Total": 31.999998}
    jump = {"event": "FSDJump", "Taxi": False, "Multicrew": False, "StarSystem": system, "SystemAddress": address,
            "StarPos": [-33.65625 - i, -103.8125, 18.90625], "SystemAllegiance": "Federation",
            "SystemEconomy": "$economy_Industrial;", "SystemEconomy_Localised": "Industrial",
            "SystemSecondEconomy": "$economy_Refinery;", "SystemSecondEconomy_Localised": "Refinery",
            "SystemGovernment": "$government_Democracy;", "SystemGovernment_Localised": "Democracy",
            "SystemSecurity": "$SYSTEM_SECURITY_high;", "SystemSecurity_Localised": "High Security",
            "Population": 2302364885 + i, "Body": system + " A", "BodyID": 1, "BodyType": "Star",
            "ControllingPower": "Felicia Winters", "Powers": ["Felicia Winters", "Zachary Hudson"],
            "PowerplayState": "Fortified", "JumpDist": 14.227 + i % 9, "FuelUsed": 4.118233, "FuelLevel": 27.88,
            "Factions": [faction(system + " Purple Council", "Boom", 0.549571),
                         faction("Ruling Union of " + system, "Election", 0.241058),
                         faction(system + " Crimson Gang", "None", 0.047856)],
            "SystemFaction": {"Name": system + " Purple Council", "FactionState": "Boom"}}
    scan = {"event": "Scan", "ScanType": "Detailed", "BodyName": system + " 2 a", "BodyID": 15 + i % 20,
            "Parents": [{"Planet": 14}, {"Null": 13}, {"Star": 0}], "StarSystem": system, "SystemAddress": address,
            "DistanceFromArrivalLS": 1203.5 + i, "TidalLock": True, "TerraformState": "", "PlanetClass": "Rocky body",
            "Atmosphere": "thin sulphur dioxide atmosphere", "AtmosphereType": "SulphurDioxide",
            "AtmosphereComposition": [{"Name": "SulphurDioxide", "Percent": 100.0}], "Volcanism": "",
            "MassEM": 0.001894, "Radius": 1234567.25, "SurfaceGravity": 0.431637, "SurfaceTemperature": 163.286453,
            "SurfacePressure": 86.735832, "Landable": True,
            "Materials": [{"Name": name, "Percent": percent} for name, percent in
                          [("iron", 21.134937), ("sulphur", 19.981722), ("nickel", 15.985472),
                           ("carbon", 16.802513), ("phosphorus", 10.756852), ("chromium", 9.50487)]],
            "Composition": {"Ice": 0.0, "Rock": 0.904893, "Metal": 0.095107}, "SemiMajorAxis": 52512345678.5,
            "Eccentricity": 0.000212, "OrbitalInclination": -0.021541, "Periapsis": 278.913214,
            "OrbitalPeriod": 244361.287117, "AscendingNode": -77.120854, "MeanAnomaly": 331.520287,
            "RotationPeriod": 244463.217613, "AxialTilt": 0.129513, "WasDiscovered": True, "WasMapped": False}
    docked = {"event": "Docked", "StationName": "Kowal Hub", "StationType": "Coriolis", "Taxi": False,
              "Multicrew": False, "StarSystem": system, "SystemAddress": address, "MarketID": 3228000000 + i,
              "StationFaction": {"Name": system + " Purple Council", "FactionState": "Boom"},
              "StationGovernment": "$government_Democracy;", "StationGovernment_Localised": "Democracy",
              "StationAllegiance": "Federation",
              "StationServices": ["dock", "autodock", "commodities", "contacts", "exploration", "missions",
                                  "outfitting", "crewlounge", "rearm", "refuel", "repair", "shipyard"],
              "StationEconomy": "$economy_Industrial;", "StationEconomy_Localised": "Industrial",
              "StationEconomies": [{"Name": "$economy_Industrial;", "Name_Localised": "Industrial",
                                    "Proportion": 1.0}],
              "DistFromStarLS": 512.25, "LandingPads": {"Small": 4, "Medium": 6, "Large": 2}}
    return [music] * 3 + [text] * 3 + [target] * 2 + [scoop] * 2 + [jump] * 2 + [scan] * 3 + [docked]


SYSTEMS = ["Wregoe TC-X b29-0", "Shinrarta Dezhra", "Col 285 Sector AB-C d14-23", "HIP 22460", "Kowal", "Lave"]


def journal_lines(count, start=0):
    lines = []
    for index in range(start, start + count):
        system = SYSTEMS[index % len(SYSTEMS)]
        choices = event_templates(system, 10477373803 + index, index)
        event = dict(choices[index * 7 % len(choices)])
        lines.append(game_json({"timestamp": timestamp(index), **event}))
    return lines


def fileheader():
    return game_json({"timestamp": timestamp(0), "event": "Fileheader", "part": 1, "language": "English/UK",
                      "Odyssey": True, "gameversion": "4.0.0.1", "build": "r1"})


class Journal:
    def __init__(self, directory):
        self.path = os.path.join(directory, JOURNAL_NAME)

    def append(self, text):
        with open(self.path, "a", encoding="utf-8", newline="") as journal:
            journal.write(text)


def receive(watcher, count, timeout_ms=5000):
    """Takes `count` events from watch(); fails on anything else."""
    for _ in range(count):
        result = watcher.watch(timeout_ms, None)
        if not isinstance(result, tuple):
            sys.exit(f"watch() gave {result!r} while events were expected")


def per_call_seconds(function, items, rounds=3):
    """The least time per item over a few rounds."""
    best = float("inf")
    for _ in range(rounds):
        start = time.perf_counter()
        for item in items:
            function(item)
        best = min(best, (time.perf_counter() - start) / len(items))
    return best


def measure_throughput(journal, watcher, lines):
    start = time.perf_counter()
    journal.append("".join(lines))
    receive(watcher, len(lines))
    return len(lines) / (time.perf_counter() - start)


def wait_until_idle(quiet_s=0.6, busy_share=0.02):
    """Sleeps until the process (that is, the watcher's worker) stays idle
    for longer than the debounce time-out, between whose rounds it rests."""
    while True:
        before = time.process_time()
        time.sleep(quiet_s)
        if time.process_time() - before < busy_share * quiet_s:
            return


def measure_conversion(journal, watcher, lines, events_per_second, rounds=3):
    """Seconds per event that watch() spends on results already waiting.

    Gives the whole call and its overhead: watch(0) with a set stop event,
    which binds the arguments and returns before it receives anything. (An
    empty channel makes no baseline: watch(0) then waits out a timer.) Like
    the loads timings, the least of a few rounds, each over a fresh burst.
    """
    stopped = threading.Event()
    stopped.set()
    overhead = per_call_seconds(lambda _: watcher.watch(0, stopped), lines)
    whole = float("inf")
    for _ in range(rounds):
        journal.append("".join(lines))
        # Wait until the worker has read every line.
        time.sleep(0.3 + len(lines) / events_per_second)
        wait_until_idle()
        start = time.perf_counter()
        for _ in lines:
            result = watcher.watch(0, None)
            if not isinstance(result, tuple):
                sys.exit(f"watch(0) gave {result!r}: the worker had not read every line yet")
        whole = min(whole, (time.perf_counter() - start) / len(lines))
    return whole, overhead


def measure_delay(journal, watcher, samples, first_index):
    delays = []
    for index in range(first_index, first_index + samples):
        time.sleep(random.uniform(0.01, 0.05))
        line = journal_lines(1, index)[0]
        start = time.perf_counter()
        journal.append(line)
        receive(watcher, 1)
        delays.append(time.perf_counter() - start)
    return delays


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lines", type=int, default=20000, help="lines per burst (default 20000)")
    parser.add_argument("--samples", type=int, default=200, help="single appends timed for the delay (default 200)")
    options = parser.parse_args()

    burst = journal_lines(options.lines)
    mean_bytes = sum(len(line) for line in burst) / len(burst)
    with tempfile.TemporaryDirectory() as directory:
        journal = Journal(directory)
        journal.append(fileheader())
        with _native_watcher.Watcher([directory]) as watcher:
            time.sleep(REPLAY_WAIT_S)  # the start-up replay sends nothing
            events_per_second = measure_throughput(journal, watcher, burst)
            whole, overhead = measure_conversion(journal, watcher, burst, events_per_second)
            delays = measure_delay(journal, watcher, options.samples, 4 * options.lines)

    json_loads = per_call_seconds(json.loads, burst)
    orjson_loads = per_call_seconds(orjson.loads, burst) if orjson else None

    us = 1e6
    print(f"lines: {len(burst)} per burst, {mean_bytes:.0f} bytes per line on average")
    print(f"throughput: {events_per_second:,.0f} events/s through watch() for a burst of {len(burst)} lines")
    conversion = whole - overhead
    print(f"watch(0) with an event waiting: {whole * us:.2f} us per event; its call overhead "
          f"(watch(0) with a set stop event) {overhead * us:.2f} us")
    print(f"conversion (state object and event dict): {conversion * us:.2f} us per event")
    print(f"json.loads: {json_loads * us:.2f} us per line")
    if orjson_loads is not None:
        verdict = "meets" if conversion <= orjson_loads else "misses"
        print(f"orjson.loads: {orjson_loads * us:.2f} us per line; conversion/orjson = "
              f"{conversion / orjson_loads:.2f} ({verdict} the target of at most 1)")
    else:
        print("orjson.loads: not installed")
    median = statistics.median(delays)
    p99 = statistics.quantiles(delays, n=100, method="inclusive")[98]
    verdict = "meets" if p99 < 0.3 else "misses"
    print(f"delay from append to watch(): median {median * 1e3:.1f} ms, p99 {p99 * 1e3:.1f} ms over "
          f"{len(delays)} appends ({verdict} the target of p99 under 300 ms)")


if __name__ == "__main__":
    main()
