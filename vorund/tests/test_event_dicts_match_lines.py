"""Every kind the sample journal writes reaches Python as the dict its line holds.

The dict differs from `json.loads` of the line only where the module says so:
"StarPos" is a tuple, "timestamp" is written back in RFC 3339 UTC, an empty
optional list is left out, and the carrier-jump kinds gain the "callsign"
the tracker knows. Anything else, a key lost, renamed or added, a value
changed, fails here.
"""
import json
import sys
from pathlib import Path

import pytest

from conftest import JournalDir, fileheader

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import sample_journal  # noqa: E402

import _native_watcher as nw  # noqa: E402

MIX_LINES = 3000
# These wait for their companion file, which this test does not write.
PAIRED_KINDS = {"Market", "Shipyard", "Outfitting", "NavRoute", "FCMaterials", "ModulesInfo"}


def first_line_of_each_kind():
    lines = sample_journal.journal_lines(MIX_LINES, sample_journal.DEFAULT_SEED)
    chosen = {}
    for line in lines:
        kind = sample_journal.event_name(line)
        if kind not in PAIRED_KINDS:
            chosen.setdefault(kind, line)
    return list(chosen.values())


def expected_value(value, written):
    """The line's `value` as the dict holds it, where `written` is what the
    dict holds in its place (to tell a left-out empty list from a lost key)."""
    if isinstance(value, dict):
        written = written if isinstance(written, dict) else {}
        return {key: tuple(item) if key == "StarPos" else expected_value(item, written.get(key))
                for key, item in value.items() if not (item == [] and key not in written)}
    if isinstance(value, list) and isinstance(written, list) and len(value) == len(written):
        return [expected_value(item, written_item) for item, written_item in zip(value, written)]
    return value


def as_written(event):
    # The tracker's callsign member is the module's own, not the line's.
    return {key: value for key, value in event.items() if key != "callsign"}


@pytest.fixture(scope="module")
def lines_and_dicts(tmp_path_factory):
    journal = JournalDir(str(tmp_path_factory.mktemp("journal")))
    journal.append(fileheader())
    lines = first_line_of_each_kind()
    with nw.Watcher([journal.path]) as watcher:
        assert watcher.watch(300, None) == "timeout"
        journal.append("".join(lines))
        dicts = []
        for _ in lines:
            result = watcher.watch(5000, None)
            assert isinstance(result, tuple), result
            dicts.append(result[1])
    return lines, dicts


def test_the_sample_covers_many_kinds(lines_and_dicts):
    lines, _dicts = lines_and_dicts
    assert len(lines) >= 40


def test_each_dict_equals_its_line(lines_and_dicts):
    lines, dicts = lines_and_dicts
    failures = [line for line, event in zip(lines, dicts) if as_written(event) != expected_value(json.loads(line), event)]
    assert failures == []



def interned_keys_missing(value, path):
    """The paths of the keys under `value` that are not the interned string."""
    missing = []
    if isinstance(value, dict):
        for key, item in value.items():
            if key is not sys.intern(key):
                missing.append(f"{path}.{key}")
            missing += interned_keys_missing(item, f"{path}.{key}")
    elif isinstance(value, list):
        for item in value:
            missing += interned_keys_missing(item, f"{path}[]")
    return missing


def test_keys_and_event_names_are_interned_strings(lines_and_dicts):
    # So that a caller's event["StarSystem"] finds its key by identity.
    _lines, dicts = lines_and_dicts
    missing = [path for event in dicts for path in interned_keys_missing(event, event["event"])]
    missing += [event["event"] for event in dicts if event["event"] is not sys.intern(event["event"])]
    assert missing == []
