"""What the journal held when `__enter__` returned feeds the state; every line
written after that arrives as an event, whatever the worker is doing then; and
what was written while the Watcher was exited arrives as events on re-entry."""
import os

import pytest

import _native_watcher as nw
from conftest import JOURNAL_NAME, fileheader, journal_line
from fs_helpers import read_offset, take

NEWER_NAME = "Journal.2024-01-02T000000.01.log"


@pytest.mark.parametrize("had_journal", [True, False], ids=["journal at entry", "empty directory at entry"])
def test_a_line_written_right_after_enter_arrives(tmp_path, had_journal):
    # Repeated: the line lands at a different point of the worker's start
    # each time.
    for attempt in range(10):
        directory = tmp_path / str(attempt)
        directory.mkdir()
        journal = directory / JOURNAL_NAME
        if had_journal:
            journal.write_text(fileheader() + journal_line("Music", MusicTrack="Replayed"))
        with nw.Watcher([str(directory)]) as watcher:
            with open(journal, "a", encoding="utf-8") as out:
                if not had_journal:
                    out.write(fileheader())
                out.write(journal_line("Music", MusicTrack="After"))
            expected = ["Music:After"] if had_journal else ["Fileheader", "Music:After"]
            assert take(watcher, len(expected)) == expected, f"attempt {attempt}"
            assert take(watcher, 1, timeout=0.3) == [], f"attempt {attempt}: sent twice"


def test_a_newer_journal_made_while_the_replay_runs_is_followed(tmp_path):
    journal = tmp_path / JOURNAL_NAME
    # Long enough that the replay is caught halfway: lines that the state
    # keeps, as in a long session.
    line = journal_line("Docked", StationName="Jameson Memorial", StationType="Orbis", StarSystem="Shinrarta Dezhra",
                        SystemAddress=3932277478106, MarketID=128666762, DistFromStarLS=346.1)
    journal.write_text(fileheader() + line * 150_000)
    size = journal.stat().st_size
    with nw.Watcher([str(tmp_path)]) as watcher:
        # The entry reads a first block; once the offset moves past it, the
        # worker's replay runs.
        at_entry = offset = read_offset(journal)
        while offset == at_entry:
            offset = read_offset(journal)
        assert offset is not None and offset < size, "the replay ended before the test looked; make it longer"
        (tmp_path / NEWER_NAME).write_text(fileheader("2024-01-02T00:00:00Z")
                                           + journal_line("Music", MusicTrack="NewSession"))
        assert read_offset(journal) < size, "the newer journal was made after the replay"
        assert take(watcher, 2) == ["Fileheader", "Music:NewSession"]
        with open(tmp_path / NEWER_NAME, "a", encoding="utf-8") as out:
            out.write(journal_line("Music", MusicTrack="Later"))
        assert take(watcher, 2, timeout=1.0) == ["Music:Later"]


def test_what_was_written_while_exited_arrives_on_reentry(journal_dir):
    watcher = nw.Watcher([journal_dir.path])
    with watcher:
        journal_dir.append(journal_line("Music", MusicTrack="Entered"))
        assert take(watcher, 1) == ["Music:Entered"]
    journal_dir.append(journal_line("Music", MusicTrack="WhileExited"))
    journal_dir.append(fileheader("2024-01-02T00:00:00Z") + journal_line("Music", MusicTrack="NewFile"),
                       name=NEWER_NAME)
    with watcher:
        assert take(watcher, 4, timeout=1.0) == ["Music:WhileExited", "Fileheader", "Music:NewFile"]
        journal_dir.append(journal_line("Music", MusicTrack="Again"), name=NEWER_NAME)
        assert take(watcher, 1) == ["Music:Again"]
