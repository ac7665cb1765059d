"""End to end: a real directory, real inotify, events as (GameState, dict)."""
import json
import os

import pytest

import _native_watcher as nw
from conftest import JOURNAL_NAME, fileheader, journal_line, next_event


def test_replay_sends_nothing(journal_dir):
    journal_dir.append(journal_line("Music", MusicTrack="MainMenu"))
    with nw.Watcher([journal_dir.path]) as watcher:
        assert watcher.watch(600, None) == "timeout"


def test_appended_lines_arrive_in_order_with_member_order(journal_dir, running_watcher):
    journal_dir.append(journal_line("Music", "2024-01-01T00:00:01.123+01:00", MusicTrack="A"))
    journal_dir.append(json.dumps({"MusicTrack": "B", "timestamp": "2024-01-01T00:00:02Z", "event": "Music"}) + "\n")
    first = next_event(running_watcher)
    assert list(first.items()) == [("event", "Music"), ("MusicTrack", "A"), ("timestamp", "2023-12-31T23:00:01.123Z")]
    assert list(next_event(running_watcher)) == ["event", "MusicTrack", "timestamp"]


def test_bad_lines_raise_and_reading_goes_on(journal_dir, running_watcher):
    journal_dir.append('{"event":"Music"}\n')
    journal_dir.append_bytes(b'{"event":"Music","MusicTrack":"\xff"}\n')
    journal_dir.append(journal_line("NoSuchEvent"))
    journal_dir.append(journal_line("Music", MusicTrack="after"))
    with pytest.raises(RuntimeError, match="^missing field `MusicTrack`$"):
        running_watcher.watch(3000, None)
    with pytest.raises(RuntimeError, match="^stream did not contain valid UTF-8$"):
        running_watcher.watch(3000, None)
    with pytest.raises(RuntimeError, match="^unknown variant `NoSuchEvent`, expected one of `ApproachBody`"):
        running_watcher.watch(3000, None)
    assert next_event(running_watcher)["MusicTrack"] == "after"


def seen(watcher, text):
    """Waits for the Music line `text` that the test wrote: the worker has
    then read all that was written with it."""
    assert next_event(watcher)["MusicTrack"] == text


def test_a_line_written_in_two_parts_arrives_once(journal_dir, running_watcher):
    line = journal_line("Music", MusicTrack="split")
    journal_dir.append(journal_line("Music", MusicTrack="marker") + line[:20])
    seen(running_watcher, "marker")
    assert running_watcher.watch(100, None) == "timeout"
    journal_dir.append(line[20:])
    assert next_event(running_watcher)["MusicTrack"] == "split"


def test_new_journal_file_is_followed(journal_dir, running_watcher):
    newer = "Journal.2024-01-02T000000.01.log"
    journal_dir.append(fileheader("2024-01-02T00:00:00Z"), name=newer)
    assert next_event(running_watcher)["event"] == "Fileheader"
    journal_dir.append(journal_line("Music", MusicTrack="new file"), name=newer)
    assert next_event(running_watcher)["MusicTrack"] == "new file"


def nav_route(timestamp, route=()):
    return journal_line("NavRoute", timestamp, Route=list(route))


ROUTE = [{"StarSystem": "Sol", "SystemAddress": 10477373803, "StarPos": [0, 0, 0], "StarClass": "G"}]


@pytest.mark.parametrize("gap_seconds, pairs", [(5, True), (6, False)])
def test_companion_file_pairs_with_its_journal_twin(journal_dir, running_watcher, gap_seconds, pairs):
    journal_dir.write_companion("NavRoute.json", nav_route("2024-01-01T00:00:10Z", ROUTE))
    # Changes are handled in the order they were made.
    journal_dir.append(journal_line("Music", MusicTrack="marker"))
    seen(running_watcher, "marker")
    assert running_watcher.watch(100, None) == "timeout"  # the file waits for its twin
    line_timestamp = f"2024-01-01T00:00:{10 + gap_seconds:02d}Z"
    journal_dir.append(nav_route(line_timestamp))
    event = next_event(running_watcher)
    if pairs:
        assert event["Route"][0]["StarSystem"] == "Sol"
        assert event["Route"][0]["StarPos"] == (0.0, 0.0, 0.0)
    else:
        # No twin: the line goes out alone once it has waited its second.
        assert event["timestamp"] == line_timestamp
        assert "Route" not in event


def test_journal_twin_first_is_the_one_sent(journal_dir, running_watcher):
    journal_dir.append(nav_route("2024-01-01T00:00:10Z") + journal_line("Music", MusicTrack="marker"))
    seen(running_watcher, "marker")
    journal_dir.write_companion("NavRoute.json", nav_route("2024-01-01T00:00:11Z", ROUTE))
    event = next_event(running_watcher)
    assert event["timestamp"] == "2024-01-01T00:00:10Z"
    assert "Route" not in event or event["Route"] == []


def test_broken_companion_file_raises(journal_dir, running_watcher):
    journal_dir.write_companion("NavRoute.json", '{"event":"NavRoute"')
    with pytest.raises(RuntimeError, match="^EOF while parsing an object at line 1 column 19$"):
        running_watcher.watch(3000, None)


def test_missing_directory_only_times_out(tmp_path):
    with nw.Watcher([str(tmp_path / "missing"), str(tmp_path / "file.txt")]) as watcher:
        assert watcher.watch(300, None) == "timeout"


def test_burst_of_lines_split_mid_line_all_arrive_in_order(journal_dir, running_watcher):
    count = 20000
    text = "".join(journal_line("Music", MusicTrack=str(i)) for i in range(count))
    position = 0
    step = 7919  # cuts lines at varying points
    while position < len(text):
        journal_dir.append(text[position:position + step])
        position += step
    received = [next_event(running_watcher, 10000)["MusicTrack"] for _ in range(count)]
    assert received == [str(i) for i in range(count)]
    assert running_watcher.watch(300, None) == "timeout"
