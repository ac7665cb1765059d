"""Helpers for tests that change a journal directory under a running Watcher."""
import os
import subprocess
import textwrap
import time


def inotify_watches(path):
    """Whether an inotify instance of this process watches the directory.

    "/proc/self/fdinfo" lists each inotify watch with the inode it watches.
    """
    try:
        inode = f" ino:{os.stat(path).st_ino:x} "
    except OSError:
        return False
    for fd in os.listdir("/proc/self/fd"):
        try:
            if os.readlink(f"/proc/self/fd/{fd}") != "anon_inode:inotify":
                continue
            with open(f"/proc/self/fdinfo/{fd}") as info:
                if any(line.startswith("inotify ") and inode in line for line in info):
                    return True
        except OSError:
            continue
    return False


def read_offset(path, deleted=False):
    """Where this process reads the file `path` now (its `pos` in fdinfo), or
    None; with `deleted`, the file that was under the name."""
    link = str(path) + " (deleted)" if deleted else str(path)
    for fd in os.listdir("/proc/self/fd"):
        try:
            if os.readlink(f"/proc/self/fd/{fd}") != link:
                continue
            with open(f"/proc/self/fdinfo/{fd}") as info:
                return int(info.readline().split()[1])
        except OSError:
            continue
    return None


def wait_until_watched(path, timeout=10.0):
    deadline = time.monotonic() + timeout
    while not inotify_watches(path):
        assert time.monotonic() < deadline, f"{path} is not watched"
        time.sleep(0.005)


def thread_ids():
    """The ids of this process's threads."""
    return set(os.listdir("/proc/self/task"))


def wait_until_threads_end(kept, timeout=10.0):
    """Waits until this process runs no thread but those of `kept` (from
    `thread_ids()`). `__exit__` does not wait for a Watcher's threads, which
    end once it has stopped reading."""
    deadline = time.monotonic() + timeout
    while not thread_ids() <= kept:
        assert time.monotonic() < deadline, "the watcher's threads still run"
        time.sleep(0.005)


def next_result(watcher, timeout=5.0):
    """The next result other than "timeout": a (state, event) tuple, or the
    RuntimeError raised for an error result; None when nothing comes."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            result = watcher.watch(100, None)
        except RuntimeError as error:
            return error
        if result != "timeout":
            return result
    return None


def describe(result):
    """"Music:track", "Fileheader", "error:<text>", or None."""
    if result is None:
        return None
    if isinstance(result, RuntimeError):
        return f"error:{result}"
    event = result[1]
    if event["event"] == "Music":
        return f"Music:{event['MusicTrack']}"
    return event["event"]


def take_events(watcher, count, timeout=5.0):
    """The next `count` event dicts, or fewer if they do not come in time."""
    def event_dict(result):
        assert isinstance(result, tuple), result
        return result[1]
    return take(watcher, count, timeout, event_dict)


def take(watcher, count, timeout=5.0, shown=describe):
    """The next `count` results, each as `shown` gives it (described by
    default); fewer if they do not come."""
    got = []
    deadline = time.monotonic() + timeout
    while len(got) < count:
        result = next_result(watcher, max(0.0, deadline - time.monotonic()))
        if result is None:
            break
        got.append(shown(result))
    return got


def run_in_child(script, timeout=60, env=None, prefix=()):
    """Runs `script` in a fresh interpreter, with the module as `nw` and these
    helpers at hand; returns its stdout. A child that hangs or dies fails the
    test. `prefix` is a command that runs the interpreter."""
    from conftest import run_child  # not needed, nor imported, in the child
    prelude = textwrap.dedent(f"""\
        import os, resource, sys, time
        sys.path.insert(0, {os.path.dirname(os.path.abspath(__file__))!r})
        import _native_watcher as nw
        from fs_helpers import *
        """)
    try:
        done = run_child(prelude + textwrap.dedent(script), timeout=timeout, env=env, prefix=prefix)
    except subprocess.TimeoutExpired as expired:
        raise AssertionError(f"the child hung; its output: {expired.stdout!r} {expired.stderr!r}") from None
    assert done.returncode == 0, f"the child ended with {done.returncode}: {done.stderr}"
    return done.stdout


def can_make(namespace_command):
    """Whether this machine lets the command make its namespace."""
    try:
        return subprocess.run([*namespace_command, "true"], capture_output=True).returncode == 0
    except OSError:
        return False


# Runs a child in a mount namespace of its own: what it mounts goes with it.
MOUNT_NAMESPACE = ("unshare", "--mount", "--propagation", "private")


def run_on_private_tmpfs(directory, *scripts, timeout=60):
    """Runs the scripts, one after the other, as run_in_child does, in a mount
    namespace of its own with an empty tmpfs on `directory` as the current
    directory: no other process changes a name in there, so whatever the
    watcher hears comes from the scripts alone."""
    mount = f"""
        import subprocess
        subprocess.run(["mount", "-t", "tmpfs", "velk-test", {str(directory)!r}], check=True)
        os.chdir({str(directory)!r})
        """
    return run_in_child("".join(textwrap.dedent(script) for script in (mount, *scripts)), timeout=timeout,
                        prefix=MOUNT_NAMESPACE)


# For a child that limits its address space: one malloc arena for all
# threads, so that no thread reserves another 64 MB of it later.
ONE_ARENA = {"MALLOC_ARENA_MAX": "1"}


def limit_address_space(headroom):
    """Caps this process's address space at what it uses now plus `headroom`
    bytes: memory that grows without bound then fails fast."""
    import resource
    with open("/proc/self/status") as status:
        used_kb = next(int(line.split()[1]) for line in status if line.startswith("VmSize:"))
    limit = used_kb * 1024 + headroom
    resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
