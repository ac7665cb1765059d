"""Files put in place by rename, as copying tools (rsync, Syncthing) and
careful writers do: they count as new or changed files."""
import os

import _native_watcher as nw
from conftest import JOURNAL_NAME, fileheader, journal_line
from fs_helpers import take, wait_until_watched

NEWER = "Journal.2024-01-02T000000.01.log"


def put_by_rename(source_dir, directory, name, text):
    scratch = os.path.join(source_dir, name + ".tmp")
    with open(scratch, "w", encoding="utf-8", newline="") as file:
        file.write(text)
    os.rename(scratch, os.path.join(directory, name))


def entered(journal_dir):
    watcher = nw.Watcher([journal_dir.path]).__enter__()
    wait_until_watched(journal_dir.path)
    return watcher


def test_a_journal_file_renamed_in_is_read_and_followed(journal_dir, tmp_path_factory):
    elsewhere = str(tmp_path_factory.mktemp("elsewhere"))
    watcher = entered(journal_dir)
    try:
        # Written beside it, then moved in from another folder.
        put_by_rename(elsewhere, journal_dir.path, NEWER,
                      fileheader("2024-01-02T00:00:00Z") + journal_line("Music", MusicTrack="copied"))
        assert take(watcher, 2) == ["Fileheader", "Music:copied"]
        journal_dir.append(journal_line("Music", MusicTrack="later"), name=NEWER)
        assert take(watcher, 1) == ["Music:later"]
    finally:
        watcher.__exit__(None, None, None)


def test_a_grown_copy_renamed_over_the_journal_sends_only_new_lines(journal_dir):
    journal_dir.append(journal_line("Music", MusicTrack="old"))
    watcher = entered(journal_dir)
    try:
        with open(journal_dir.file(), encoding="utf-8") as journal:
            copy = journal.read()
        put_by_rename(journal_dir.path, journal_dir.path, JOURNAL_NAME,
                      copy + journal_line("Music", MusicTrack="synced"))
        assert take(watcher, 1) == ["Music:synced"]
        assert take(watcher, 1, timeout=0.8) == []
    finally:
        watcher.__exit__(None, None, None)


def test_a_companion_file_renamed_in_is_read(journal_dir):
    watcher = entered(journal_dir)
    try:
        put_by_rename(journal_dir.path, journal_dir.path, "Market.json", "{")
        assert take(watcher, 1) == ["error:EOF while parsing an object at line 1 column 1"]
        journal_dir.append(journal_line("NavRoute", "2024-01-01T00:00:10Z", Route=[]))
        put_by_rename(journal_dir.path, journal_dir.path, "NavRoute.json",
                      journal_line("NavRoute", "2024-01-01T00:00:10Z", Route=[]))
        assert take(watcher, 1) == ["NavRoute"]
    finally:
        watcher.__exit__(None, None, None)
