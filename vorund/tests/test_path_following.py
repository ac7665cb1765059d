"""The Watcher follows what its path names now: a directory above renamed
away and made anew, a symbolic link pointed elsewhere, a file system mounted
anew. Lines of the directory the path names now arrive; none of the old one,
and none twice."""
import os
import shutil
import subprocess

import pytest

import _native_watcher as nw
from conftest import JournalDir, fileheader, journal_line
from fs_helpers import MOUNT_NAMESPACE, can_make, run_in_child, take


def write_journal(directory, track, timestamp):
    JournalDir(str(directory)).append(fileheader(timestamp) + journal_line("Music", timestamp, MusicTrack=track))


def append_music(directory, track):
    JournalDir(str(directory)).append(journal_line("Music", MusicTrack=track))


def test_a_directory_above_renamed_away_and_made_anew_is_followed(tmp_path):
    journals = tmp_path / "prefix" / "journals"
    journals.mkdir(parents=True)
    write_journal(journals, "Old", "2024-01-01T00:00:00Z")
    with nw.Watcher([str(journals)]) as watcher:
        os.rename(tmp_path / "prefix", tmp_path / "prefix.bak")
        journals.mkdir(parents=True)
        write_journal(journals, "New", "2024-01-01T01:00:00Z")
        assert take(watcher, 2) == ["Fileheader", "Music:New"]
        append_music(tmp_path / "prefix.bak" / "journals", "Backup")
        append_music(journals, "Next")
        assert take(watcher, 2, timeout=1.0) == ["Music:Next"]


def test_a_link_on_the_path_pointed_elsewhere_is_followed(tmp_path):
    for name, track in (("one", "One"), ("two", "Two")):
        (tmp_path / name).mkdir()
        write_journal(tmp_path / name, track, "2024-01-01T00:00:00Z" if name == "one" else "2024-01-01T01:00:00Z")
    link = tmp_path / "link"
    link.symlink_to(tmp_path / "one")
    with nw.Watcher([str(link)]) as watcher:
        subprocess.run(["ln", "-sfn", str(tmp_path / "two"), str(link)], check=True)
        assert take(watcher, 2) == ["Fileheader", "Music:Two"]
        append_music(tmp_path / "one", "Left")
        append_music(tmp_path / "two", "Followed")
        assert take(watcher, 2, timeout=1.0) == ["Music:Followed"]


@pytest.mark.skipif(not can_make(MOUNT_NAMESPACE), reason="cannot make a mount namespace (needs root)")
def test_a_file_system_mounted_anew_under_the_path_is_followed(tmp_path):
    # A game library on a removable drive: taken away while the journal is
    # open, and mounted again. The mounts go with the child's namespace.
    output = run_in_child(f"""
        import subprocess, conftest
        from conftest import fileheader, journal_line, JOURNAL_NAME
        mount_point = {str(tmp_path)!r}
        journals = os.path.join(mount_point, "journals")

        def mount_with_journal(track, timestamp):
            subprocess.run(["mount", "-t", "tmpfs", "velk-test", mount_point], check=True)
            os.mkdir(journals)
            with open(os.path.join(journals, JOURNAL_NAME), "w") as journal:
                journal.write(fileheader(timestamp) + journal_line("Music", timestamp, MusicTrack=track))

        mount_with_journal("First", "2024-01-01T00:00:00Z")
        with nw.Watcher([journals]) as watcher:
            subprocess.run(["umount", "--lazy", mount_point], check=True)
            mount_with_journal("Second", "2024-01-01T01:00:00Z")
            print(take(watcher, 2))
            with open(os.path.join(journals, JOURNAL_NAME), "a") as journal:
                journal.write(journal_line("Music", MusicTrack="Third"))
            print(take(watcher, 2, timeout=1.0))
        """, timeout=30, prefix=MOUNT_NAMESPACE)
    assert output.splitlines() == ["['Fileheader', 'Music:Second']", "['Music:Third']"]


@pytest.mark.skipif(not can_make(MOUNT_NAMESPACE), reason="cannot make a mount namespace (needs root)")
def test_the_same_file_system_mounted_again_sends_no_line_twice(tmp_path):
    # The journal directory is the root of the file system: while it is
    # away, the path names the empty mount point.
    output = run_in_child(f"""
        import subprocess
        from conftest import fileheader, journal_line, JOURNAL_NAME
        journals, kept = {str(tmp_path / "journals")!r}, {str(tmp_path / "kept")!r}
        os.mkdir(journals)
        os.mkdir(kept)
        subprocess.run(["mount", "-t", "tmpfs", "velk-test", journals], check=True)
        subprocess.run(["mount", "--bind", journals, kept], check=True)
        with open(os.path.join(journals, JOURNAL_NAME), "w") as journal:
            journal.write(fileheader() + journal_line("Music", MusicTrack="Before"))
        with nw.Watcher([journals]) as watcher:
            subprocess.run(["umount", "--lazy", journals], check=True)
            with open(os.path.join(kept, JOURNAL_NAME), "a") as journal:
                journal.write(journal_line("Music", MusicTrack="WhileAway"))
            # Read before or after the file system is back: the file is the
            # one the reader holds.
            got = take(watcher, 2, timeout=1.0)
            subprocess.run(["mount", "--bind", kept, journals], check=True)
            print(got + take(watcher, 2, timeout=2.0))
        """, timeout=30, prefix=MOUNT_NAMESPACE)
    assert output.splitlines() == ["['Music:WhileAway']"]


def test_a_journal_directory_removed_and_made_again_at_once_is_followed(tmp_path):
    # The reader's open file keeps the old directory alive, so the kernel
    # tells of its removal only once the file is let go, after the new
    # directory was made.
    journals = tmp_path / "journals"
    journals.mkdir()
    write_journal(journals, "Old", "2024-01-01T00:00:00Z")
    with nw.Watcher([str(journals)]) as watcher:
        append_music(journals, "Last")
        shutil.rmtree(journals)
        journals.mkdir()
        write_journal(journals, "New", "2024-01-01T01:00:00Z")
        assert take(watcher, 3) == ["Music:Last", "Fileheader", "Music:New"]
        append_music(journals, "Next")
        assert take(watcher, 2, timeout=1.0) == ["Music:Next"]


def test_a_journal_directory_made_again_after_its_parent_was_is_followed(tmp_path):
    parent = tmp_path / "parent"
    journals = parent / "journals"
    journals.mkdir(parents=True)
    write_journal(journals, "Old", "2024-01-01T00:00:00Z")
    with nw.Watcher([str(journals)]) as watcher:
        shutil.rmtree(parent)
        parent.mkdir()
        assert take(watcher, 1, timeout=0.5) == []
        journals.mkdir()
        write_journal(journals, "New", "2024-01-01T01:00:00Z")
        assert take(watcher, 2) == ["Fileheader", "Music:New"]
