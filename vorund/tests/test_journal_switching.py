"""Only a regular file newer than the live journal takes over from it."""
import os

import pytest

import _native_watcher as nw
from conftest import fileheader, journal_line
from fs_helpers import take, wait_until_watched

OLDER = "Journal.2023-12-31T000000.01.log"
NEWER = "Journal.2024-01-02T000000.01.log"


def restore_backup(directory):
    with open(os.path.join(directory, OLDER), "w", encoding="utf-8") as backup:
        backup.write(fileheader("2023-12-31T00:00:00Z") + journal_line("Music", MusicTrack="backup"))


@pytest.mark.parametrize("intruder", [
    restore_backup,
    lambda directory: os.mkdir(os.path.join(directory, NEWER)),
], ids=["older file", "directory"])
def test_the_live_journal_stays_current(journal_dir, intruder):
    with nw.Watcher([journal_dir.path]) as watcher:
        wait_until_watched(journal_dir.path)
        intruder(journal_dir.path)
        journal_dir.append(journal_line("Music", MusicTrack="live"))
        assert take(watcher, 1) == ["Music:live"]
        assert take(watcher, 1, timeout=0.8) == []
