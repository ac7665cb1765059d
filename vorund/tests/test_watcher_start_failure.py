"""When the directory watcher cannot be set up, entering the Watcher says so
with the system's text, and leaves nothing running."""
from fs_helpers import ONE_ARENA, run_in_child


def test_enter_reports_that_inotify_cannot_be_set_up(tmp_path):
    output = run_in_child(f"""
        watcher = nw.Watcher([{str(tmp_path)!r}])
        threads = len(os.listdir("/proc/self/task"))
        soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        resource.setrlimit(resource.RLIMIT_NOFILE, (0, hard))
        try:
            watcher.__enter__()
        except RuntimeError as error:
            print(error)
        resource.setrlimit(resource.RLIMIT_NOFILE, (soft, hard))
        print(len(os.listdir("/proc/self/task")) == threads, watcher.watch(0, None))
        """, timeout=30)
    assert output.splitlines() == ["cannot create inotify instance: Too many open files (os error 24)",
                                   "True timeout"]


def test_enter_reports_that_the_watchers_threads_cannot_start(tmp_path):
    # No room left for a thread's stack.
    output = run_in_child(f"""
        watcher = nw.Watcher([{str(tmp_path)!r}])
        threads = len(os.listdir("/proc/self/task"))
        limit_address_space(2 << 20)
        try:
            watcher.__enter__()
        except RuntimeError as error:
            print(error)
        print(len(os.listdir("/proc/self/task")) == threads)
        """, timeout=30, env=ONE_ARENA)
    assert output.splitlines() == ["cannot start watcher thread: Resource temporarily unavailable", "True"]
