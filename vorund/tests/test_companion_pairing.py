"""A journal line whose companion file is written with it arrives once, as one
event; a line whose file never comes, or can no longer come, still arrives."""
import json
import time

import _native_watcher as nw
from conftest import journal_line
from fs_helpers import take_events, thread_ids, wait_until_threads_end

STATION = {"MarketID": 128151288, "StationName": "George Lucas", "StationType": "Coriolis", "StarSystem": "Leesti"}
ITEMS = [{"id": 128049202, "Name": "$hydrogenfuel_name;", "Name_Localised": "Hydrogen Fuel",
          "Category": "$MARKET_category_chemicals;", "Category_Localised": "Chemicals", "BuyPrice": 110,
          "SellPrice": 105, "MeanPrice": 110, "StockBracket": 2, "DemandBracket": 0, "Stock": 88, "Demand": 1,
          "Consumer": False, "Producer": True, "Rare": False}]
ROUTE = [{"StarSystem": "Sol", "SystemAddress": 10477373803, "StarPos": [0, 0, 0], "StarClass": "G"}]


def market_line(timestamp="2024-01-01T00:00:10Z", **members):
    return journal_line("Market", timestamp, **{**STATION, **members})


def write_market_file(journal_dir, timestamp="2024-01-01T00:00:10Z"):
    journal_dir.write_companion("Market.json", json.dumps({"timestamp": timestamp, "event": "Market", **STATION,
                                                           "Items": ITEMS}))


def test_a_route_plotted_and_cleared_at_once_gives_the_route_then_the_clear(journal_dir, running_watcher):
    # Both writes of NavRoute.json fall within one debounce time-out: read
    # once, it already holds the clear, and the route's line has no twin left.
    journal_dir.write_companion("NavRoute.json", journal_line("NavRoute", "2024-01-01T00:00:10Z", Route=ROUTE))
    journal_dir.append(journal_line("NavRoute", "2024-01-01T00:00:10Z"))
    time.sleep(0.05)
    journal_dir.write_companion("NavRoute.json", journal_line("NavRouteClear", "2024-01-01T00:00:10Z", Route=[]))
    journal_dir.append(journal_line("NavRouteClear", "2024-01-01T00:00:10Z", Route=[]))
    got = take_events(running_watcher, 3, timeout=3.0)
    assert [event["event"] for event in got] == ["NavRoute", "NavRouteClear"]


def test_a_market_file_written_before_the_entry_pairs_with_its_line_after_it(journal_dir):
    write_market_file(journal_dir)
    with nw.Watcher([journal_dir.path]) as watcher:
        journal_dir.append(market_line())
        # Past the time a lone line waits: a second Market would have come.
        got = take_events(watcher, 2, timeout=2.5)
    assert [event["event"] for event in got] == ["Market"]
    assert got[0]["Items"][0]["Name_Localised"] == "Hydrogen Fuel", "the file's event, with its Items"


def test_a_pair_written_while_exited_arrives_once_at_the_reentry(journal_dir):
    watcher = nw.Watcher([journal_dir.path])
    threads = thread_ids()
    with watcher:
        journal_dir.append(journal_line("Music", MusicTrack="Entered"))
        assert [event["event"] for event in take_events(watcher, 1)] == ["Music"]
    # What the watch reads as it stops may take in a line written after
    # __exit__ returns, so the pair is written once it has stopped.
    wait_until_threads_end(threads)
    write_market_file(journal_dir)
    journal_dir.append(market_line())
    with watcher:
        got = take_events(watcher, 2, timeout=2.5)
    assert [event["event"] for event in got] == ["Market"]
    assert "Items" in got[0], "the file's event, with its Items"


def test_market_lines_without_their_file_arrive_alone_and_in_order(journal_dir, running_watcher):
    journal_dir.append(market_line("2024-01-01T00:00:10Z", StationName="First"))
    assert [event["StationName"] for event in take_events(running_watcher, 1)] == ["First"]
    # Two lines a second apart, read together: the second does not drop
    # the first.
    journal_dir.append(market_line("2024-01-01T00:01:00Z", StationName="Second")
                       + market_line("2024-01-01T00:01:01Z", StationName="Third"))
    got = take_events(running_watcher, 2)
    assert [event["StationName"] for event in got] == ["Second", "Third"]
    assert not any("Items" in event for event in got)
