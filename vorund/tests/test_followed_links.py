"""A followed path is walked as the system walks it: through the symbolic
links on it, from the current directory when it is relative. Whatever it
comes to name is followed, and every path that names a directory hears of
its lines, whatever other path names it too.

The link cases run on a tmpfs of their own, in a mount namespace: in a busy
/tmp, an unrelated change of names could make the watcher look again and
hide a change it did not hear of."""
import os

import pytest

import _native_watcher as nw
from conftest import JournalDir, fileheader, journal_line
from fs_helpers import MOUNT_NAMESPACE, can_make, run_on_private_tmpfs, take

needs_mount_namespace = pytest.mark.skipif(not can_make(MOUNT_NAMESPACE),
                                           reason="cannot make a mount namespace (needs root)")

# Run in the child, in the tmpfs as its current directory.
WRITERS = """
    from conftest import JournalDir, fileheader, journal_line
    def write_journal(directory, track, timestamp="2024-01-01T01:00:00Z"):
        os.makedirs(directory, exist_ok=True)
        JournalDir(directory).append(fileheader(timestamp) + journal_line("Music", timestamp, MusicTrack=track))
    def append_music(directory, track):
        JournalDir(directory).append(journal_line("Music", MusicTrack=track))
    """


@needs_mount_namespace
@pytest.mark.parametrize("followed, link, target", [
    ("steam/journals", "steam", "real"),   # a link in the middle, as ~/.steam/steam is
    ("link", "link", "real/journals"),     # the followed path itself a link
], ids=["link-in-the-middle", "followed-path-is-a-link"])
def test_a_link_target_removed_and_made_again_is_followed(tmp_path, followed, link, target):
    output = run_on_private_tmpfs(tmp_path, WRITERS, f"""
        import shutil
        write_journal("real/journals", "Old", "2024-01-01T00:00:00Z")
        os.symlink(os.path.abspath({target!r}), {link!r})
        with nw.Watcher([os.path.abspath({followed!r})]) as watcher:
            shutil.rmtree("real")
            write_journal("real/journals", "New")
            print(take(watcher, 2))
            append_music("real/journals", "Next")
            print(take(watcher, 2, timeout=1.0))
        """, timeout=30)
    assert output.splitlines() == ["['Fileheader', 'Music:New']", "['Music:Next']"]


@needs_mount_namespace
def test_a_relative_path_whose_link_is_pointed_elsewhere_is_followed(tmp_path):
    output = run_on_private_tmpfs(tmp_path, WRITERS, """
        import subprocess
        write_journal("one", "One", "2024-01-01T00:00:00Z")
        write_journal("two", "Two")
        os.symlink("one", "journals")
        with nw.Watcher(["journals"]) as watcher:
            subprocess.run(["ln", "-sfn", "two", "journals"], check=True)
            print(take(watcher, 2))
            append_music("one", "Left")
            append_music("two", "Followed")
            print(take(watcher, 2, timeout=1.0))
        """, timeout=30)
    assert output.splitlines() == ["['Fileheader', 'Music:Two']", "['Music:Followed']"]


@pytest.mark.parametrize("links", ["loop", "chain-of-41"])
def test_a_path_through_too_many_links_fails_the_entry(tmp_path, links):
    if links == "loop":
        os.symlink(tmp_path / "b", tmp_path / "a")
        os.symlink(tmp_path / "a", tmp_path / "b")
        followed = tmp_path / "a"
    else:
        (tmp_path / "target").mkdir()
        for i in range(41):
            os.symlink(tmp_path / (f"link{i + 1}" if i < 40 else "target"), tmp_path / f"link{i}")
        followed = tmp_path / "link0"
    watcher = nw.Watcher([str(followed)])
    with pytest.raises(RuntimeError) as raised:
        watcher.__enter__()
    assert str(raised.value) == f'cannot watch "{followed}": Too many levels of symbolic links (os error 40)'


def test_two_paths_to_one_directory_each_hear_its_lines(tmp_path):
    real = tmp_path / "real"
    real.mkdir()
    JournalDir(str(real)).append(fileheader())
    (tmp_path / "link").symlink_to(real)
    with nw.Watcher([str(real), str(tmp_path / "link")]) as watcher:
        JournalDir(str(real)).append(journal_line("Music", MusicTrack="Both"))
        assert take(watcher, 3, timeout=2.0) == ["Music:Both", "Music:Both"]
    # Each journal read the line once: a re-entry sends it again through neither.
    with watcher:
        JournalDir(str(real)).append(journal_line("Music", MusicTrack="After"))
        assert take(watcher, 3, timeout=2.0) == ["Music:After", "Music:After"]


@needs_mount_namespace
def test_a_directory_that_is_through_a_link_above_another_followed_path_feeds_both(tmp_path):
    # "link" names "real", and "real/sub" is followed through it: the real
    # directory's watch serves its own journal and the way to the other.
    output = run_on_private_tmpfs(tmp_path, WRITERS, """
        import subprocess
        write_journal("real", "Real", "2024-01-01T00:00:00Z")
        write_journal("real/sub", "Sub", "2024-01-01T00:00:00Z")
        os.mkdir("elsewhere")
        os.symlink(os.path.abspath("real"), "link")
        followed = [os.path.abspath("real"), os.path.abspath("link/sub")]
        with nw.Watcher(followed) as watcher:
            append_music("real", "One")
            append_music("real/sub", "Two")
            print(sorted(take(watcher, 3, timeout=2.0)))
            # The link pointed elsewhere: the real directory still feeds its journal.
            subprocess.run(["ln", "-sfn", os.path.abspath("elsewhere"), "link"], check=True)
            append_music("real", "Three")
            print(take(watcher, 2, timeout=2.0))
        """, timeout=30)
    assert output.splitlines() == ["['Music:One', 'Music:Two']", "['Music:Three']"]
