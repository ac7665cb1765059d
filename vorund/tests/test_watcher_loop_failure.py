"""When the watcher can no longer read its inotify events, every followed
directory says so with one error, instead of a Watcher that hears nothing
and answers "timeout" for good.

The failure is made in a child with a small preloaded library: once the file
named by VELK_FAIL_INOTIFY_READS exists, every read of the inotify
descriptor fails with EIO."""
import shutil
import subprocess

import pytest

from fs_helpers import run_in_child

FAILING_READS = r"""
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <sys/types.h>
#include <unistd.h>

static int inotify_fd = -1;

int inotify_init1(int flags) {
    int (*real)(int) = (int (*)(int))dlsym(RTLD_NEXT, "inotify_init1");
    int fd = real(flags);
    inotify_fd = fd;
    return fd;
}

ssize_t read(int fd, void* buffer, size_t count) {
    ssize_t (*real)(int, void*, size_t) = (ssize_t (*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
    const char* trigger = getenv("VELK_FAIL_INOTIFY_READS");
    if (fd == inotify_fd && trigger != NULL && access(trigger, F_OK) == 0) {
        errno = EIO;
        return -1;
    }
    return real(fd, buffer, count);
}
"""


@pytest.fixture
def failing_reads_library(tmp_path):
    compiler = shutil.which("cc") or shutil.which("gcc")
    if compiler is None:
        pytest.skip("no C compiler to build the preloaded library")
    source = tmp_path / "failing_reads.c"
    source.write_text(FAILING_READS)
    library = tmp_path / "failing_reads.so"
    subprocess.run([compiler, "-shared", "-fPIC", "-o", str(library), str(source), "-ldl"], check=True)
    return library


def test_an_ended_event_loop_gives_every_journal_one_error(tmp_path, failing_reads_library):
    trigger = tmp_path / "fail-now"
    output = run_in_child(f"""
        from conftest import JournalDir, fileheader, journal_line
        directories = [{str(tmp_path / "one")!r}, {str(tmp_path / "two")!r}]
        for directory in directories:
            os.mkdir(directory)
            JournalDir(directory).append(fileheader())
        with nw.Watcher(directories) as watcher:
            # The first line may be read by the start-up itself; the second
            # comes through the event loop.
            for track in ("Heard", "Settled"):
                JournalDir(directories[0]).append(journal_line("Music", MusicTrack=track))
                print(take(watcher, 1))
            # A change heard before the failure reads every line the file
            # holds by then: the events of the lines above are let through
            # (thrice the debounce time-out) before reads start failing.
            time.sleep(0.6)
            open({str(trigger)!r}, "w").close()
            JournalDir(directories[0]).append(journal_line("Music", MusicTrack="Unheard"))
            print(take(watcher, 3, timeout=2.0))
        """, timeout=30, env={"LD_PRELOAD": str(failing_reads_library), "VELK_FAIL_INOTIFY_READS": str(trigger)})
    error = "error:cannot read inotify events: Input/output error (os error 5)"
    assert output.splitlines() == ["['Music:Heard']", "['Music:Settled']", str([error, error])]
