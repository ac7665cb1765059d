"""The example's sample session, end to end through the module, at a fast pace."""
import sys
from datetime import datetime, timezone
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "examples"))
import follow_journal  # noqa: E402
from event_lines import error_line, event_line  # noqa: E402
from sample_session import sample_session  # noqa: E402

MARKET_ID = 128151288


@pytest.fixture(scope="module")
def session_results(tmp_path_factory):
    """Every result of one sample session: event dicts, and RuntimeErrors in place."""
    results = []
    notes = []
    finished = follow_journal.follow_sample_session(
        str(tmp_path_factory.mktemp("journal")), results.append, results.append, pace=0.05, warmup=0.3,
        on_note=notes.append)
    assert finished, results
    return results, notes


def kinds(results):
    return [result["event"] if isinstance(result, dict) else "error" for result in results]


def without_market(names):
    # Where the paired Market event lands among its neighbours depends on how
    # the file and the line fall into the watcher's batches.
    return [name for name in names if name != "Market"]


def test_every_line_arrives_and_the_market_pair_arrives_once(session_results):
    results, _notes = session_results
    expected = [step.kind or "error" for step in sample_session(datetime.now(timezone.utc))]
    received = kinds(results)
    assert received.count("Market") == 1
    assert without_market(received) == without_market(expected)


def test_the_cut_line_raises_and_the_next_line_still_arrives(session_results):
    results, _notes = session_results
    errors = [result for result in results if not isinstance(result, dict)]
    assert [type(error) for error in errors] == [RuntimeError]
    assert str(errors[0]).startswith("EOF while parsing an object")
    after = kinds(results)[kinds(results).index("error") + 1:]
    assert after[0] == "Undocked"


def test_market_event_is_the_station_market_from_either_side(session_results):
    results, _notes = session_results
    (market,) = [result for result in results if isinstance(result, dict) and result["event"] == "Market"]
    assert (market["MarketID"], market["StationName"], market["StarSystem"]) == (MARKET_ID, "George Lucas", "Leesti")
    if "Items" in market:  # the file's side: the whole price list
        assert [item["Name_Localised"] for item in market["Items"]][:2] == ["Gold", "Silver"]


def test_each_result_prints_as_one_line_and_each_note_once(session_results):
    results, notes = session_results
    lines = [event_line(r) if isinstance(r, dict) else error_line(r) for r in results]
    assert all("\n" not in line and line.strip() for line in lines)
    assert len(notes) == len({note for note in notes}) == 2
