"""A directory watch that the system refuses (here: the per-user watch limit,
set low in a user namespace of the child's own) is never silent: at the entry
it raises RuntimeError and leaves nothing running; later it gives one error
result, is tried again, and the directory is followed once the watch is set."""
import subprocess
import textwrap

import pytest

from fs_helpers import run_in_child

USER_NAMESPACE = ("unshare", "--user", "--map-root-user")


def can_limit_watches():
    try:
        done = subprocess.run([*USER_NAMESPACE, "sh", "-c", "echo 1 > /proc/sys/user/max_inotify_watches"],
                              capture_output=True)
    except OSError:
        return False
    return done.returncode == 0


pytestmark = pytest.mark.skipif(not can_limit_watches(),
                                reason="cannot make a user namespace with its own inotify watch limit")

# In the child: room for `count` watches of this process's user.
LIMIT_WATCHES = """
def limit_watches(count):
    with open("/proc/sys/user/max_inotify_watches", "w") as limit:
        limit.write(str(count))

def watches_for(path):
    # The directory and every directory above it.
    return len(os.path.abspath(path).split(os.sep)[1:]) + 1
"""


def refusal(path):
    return f'cannot watch "{path}": No space left on device (os error 28)'


def test_a_watch_refused_at_the_entry_raises_and_leaves_nothing_running(tmp_path):
    first, second = tmp_path / "first", tmp_path / "second"
    first.mkdir()
    second.mkdir()
    output = run_in_child(LIMIT_WATCHES + textwrap.dedent(f"""
        limit_watches(watches_for({str(first)!r}))
        watcher = nw.Watcher([{str(first)!r}, {str(second)!r}])
        threads = len(os.listdir("/proc/self/task"))
        try:
            watcher.__enter__()
        except RuntimeError as error:
            print(error)
        print(len(os.listdir("/proc/self/task")) == threads, watcher.watch(0, None))
        """), timeout=30, prefix=USER_NAMESPACE)
    error, after = output.splitlines()
    # One of the two gets the last watch.
    assert error in (refusal(first), refusal(second))
    assert after == "True timeout"


def test_a_watch_refused_later_gives_one_error_and_is_tried_again(tmp_path):
    followed, late = tmp_path / "followed", tmp_path / "late"
    followed.mkdir()
    output = run_in_child(LIMIT_WATCHES + textwrap.dedent(f"""
        from conftest import fileheader, journal_line, JOURNAL_NAME
        limit_watches(watches_for({str(followed)!r}))
        with nw.Watcher([{str(followed)!r}, {str(late)!r}]) as watcher:
            # Made while no watch is to be had.
            os.mkdir({str(late)!r})
            with open(os.path.join({str(late)!r}, JOURNAL_NAME), "w") as journal:
                journal.write(fileheader() + journal_line("Music", MusicTrack="Late"))
            print(take(watcher, 1))
            time.sleep(1.5)  # past the first retry, which the limit still refuses
            limit_watches(watches_for({str(late)!r}) + 1)
            print(take(watcher, 2, timeout=10.0))
        """), timeout=30, prefix=USER_NAMESPACE)
    assert output.splitlines() == [str([f"error:{refusal(late)}"]), "['Fileheader', 'Music:Late']"]
