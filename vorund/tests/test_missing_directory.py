"""A journal directory that is not there when the Watcher is entered, or
that is removed and made again, is followed once it appears; its lines are
new to the user and arrive as events."""
import os
import shutil

import _native_watcher as nw
from conftest import JOURNAL_NAME, fileheader, journal_line
from fs_helpers import take, wait_until_watched


def write_journal(directory, *lines):
    with open(os.path.join(directory, JOURNAL_NAME), "a", encoding="utf-8", newline="") as journal:
        journal.write("".join(lines))


def test_a_directory_made_after_enter_is_followed(tmp_path):
    directory = str(tmp_path / "Saved Games" / "Frontier Developments" / "Elite Dangerous")
    with nw.Watcher([directory]) as watcher:
        wait_until_watched(str(tmp_path))  # its nearest existing parent
        os.makedirs(directory)
        write_journal(directory, fileheader(), journal_line("Music", MusicTrack="first"))
        assert take(watcher, 2) == ["Fileheader", "Music:first"]
        write_journal(directory, journal_line("Music", MusicTrack="next"))
        assert take(watcher, 1) == ["Music:next"]


def test_a_directory_removed_and_made_again_is_followed(tmp_path):
    directory = str(tmp_path / "journals")
    os.mkdir(directory)
    write_journal(directory, fileheader(), journal_line("Music", MusicTrack="replayed"))
    with nw.Watcher([directory]) as watcher:
        wait_until_watched(directory)
        shutil.rmtree(directory)
        wait_until_watched(str(tmp_path))
        os.mkdir(directory)
        write_journal(directory, fileheader("2024-01-02T00:00:00Z"), journal_line("Music", MusicTrack="again"))
        assert take(watcher, 2) == ["Fileheader", "Music:again"]
