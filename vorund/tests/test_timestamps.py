"""The "timestamp" of an event dict: RFC 3339 in UTC, for every instant a line can hold."""

from conftest import journal_line, next_event

CASES = [
    # (timestamp in the line, timestamp in the dict)
    ("2024-02-29T23:59:59Z", "2024-02-29T23:59:59Z"),
    ("2024-01-01T00:30:00+01:00", "2023-12-31T23:30:00Z"),
    ("1969-12-31T23:59:59Z", "1969-12-31T23:59:59Z"),
    ("0000-01-01T00:00:00Z", "0000-01-01T00:00:00Z"),
    ("9999-12-31T23:59:59Z", "9999-12-31T23:59:59Z"),
    ("2016-12-31T23:59:60Z", "2016-12-31T23:59:60Z"),
    ("2024-01-01T00:00:00.5Z", "2024-01-01T00:00:00.500Z"),
    ("2024-01-01T00:00:00.000001Z", "2024-01-01T00:00:00.000001Z"),
    ("+10000-01-01T00:00:00Z", "+10000-01-01T00:00:00Z"),
    ("-0001-12-31T23:59:59Z", "-0001-12-31T23:59:59Z"),
]

def test_timestamps_are_written_back_in_utc(journal_dir, running_watcher):
    for line_timestamp, _ in CASES:
        journal_dir.append(journal_line("Music", line_timestamp, MusicTrack=line_timestamp))
    received = [(event["MusicTrack"], event["timestamp"]) for event in (next_event(running_watcher) for _ in CASES)]
    assert received == CASES
