"""A journal file rewritten in place is read again from its start."""
import _native_watcher as nw
from conftest import fileheader, journal_line
from fs_helpers import take, wait_until_watched


def test_a_journal_rewritten_in_place_is_read_from_its_start(journal_dir):
    journal_dir.append(journal_line("Commander", FID="F1", Name="First"))
    watcher = nw.Watcher([journal_dir.path]).__enter__()
    try:
        wait_until_watched(journal_dir.path)
        # Opened for writing and filled again in one go, longer than before.
        rewritten = (fileheader("2024-01-01T01:00:00Z") + journal_line("Commander", FID="F2", Name="Second")
                     + journal_line("Music", MusicTrack="after"))
        with open(journal_dir.file(), "w", encoding="utf-8", newline="") as journal:
            journal.write(rewritten)
        assert take(watcher, 3) == ["Fileheader", "Commander", "Music:after"]
        journal_dir.append(journal_line("Music", MusicTrack="next"))
        assert take(watcher, 1) == ["Music:next"]
    finally:
        watcher.__exit__(None, None, None)
