"""A journal file rewritten in place is read again from its start."""
import _native_watcher as nw
from conftest import fileheader, journal_line
from fs_helpers import take

# Each wait ends as soon as what it waits for is there; the deadline only
# bounds a failing run, and a loaded machine can hold the watcher's threads
# back for seconds.
DEADLINE = 30.0


def test_a_journal_rewritten_in_place_is_read_from_its_start(journal_dir):
    journal_dir.append(journal_line("Commander", FID="F1", Name="First"))
    with nw.Watcher([journal_dir.path]) as watcher:
        # Opened for writing and filled again in one go, longer than before,
        # before, while or after the worker replays what the entry found.
        # The reader knows the rewrite by the bytes it has read, which the
        # file no longer holds (the Fileheader's timestamp differs), whether
        # it looks while the file is empty or once it is filled again.
        rewritten = (fileheader("2024-01-01T01:00:00Z") + journal_line("Commander", FID="F2", Name="Second")
                     + journal_line("Music", MusicTrack="after"))
        with open(journal_dir.file(), "w", encoding="utf-8", newline="") as journal:
            journal.write(rewritten)
        assert take(watcher, 3, timeout=DEADLINE) == ["Fileheader", "Commander", "Music:after"]
        # The reader may still be reading: an append is read on all the same.
        journal_dir.append(journal_line("Music", MusicTrack="next"))
        assert take(watcher, 1, timeout=DEADLINE) == ["Music:next"]
