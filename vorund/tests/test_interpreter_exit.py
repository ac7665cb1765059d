"""A program that ends while daemon threads wait in watch() exits cleanly."""
import pytest

from conftest import run_child

PROGRAMS = {
    "eight threads looping watch(1)": """
        import threading, time, _native_watcher as nw
        watcher = nw.Watcher([])
        def loop():
            while True:
                watcher.watch(1, None)
        for _ in range(8):
            threading.Thread(target=loop, daemon=True).start()
        time.sleep(0.05)
    """,
    # The finaliser keeps the exit busy until the thread's wait has ended.
    "one thread in watch(100) during a slow exit": """
        import threading, time, _native_watcher as nw
        class SlowToGo:
            def __del__(self):
                time.sleep(0.3)
        slow = SlowToGo()
        watcher = nw.Watcher([])
        threading.Thread(target=watcher.watch, args=(100, None), daemon=True).start()
        time.sleep(0.05)
    """,
    # The threads are ended inside is_set, while the module holds references.
    "threads asking a busy stop event": """
        import threading, time, _native_watcher as nw
        watcher = nw.Watcher([])
        class Busy:
            def is_set(self):
                return sum(range(2000)) < 0
        def loop():
            busy = Busy()
            while True:
                watcher.watch(0, busy)
        for _ in range(8):
            threading.Thread(target=loop, daemon=True).start()
        time.sleep(0.05)
    """,
    "entered, never left, results arriving": """
        import json, os, tempfile, threading, time, _native_watcher as nw
        directory = tempfile.mkdtemp()
        journal = os.path.join(directory, "Journal.2024-01-01T000000.01.log")
        line = json.dumps({"timestamp": "2024-01-01T00:00:00Z", "event": "Music", "MusicTrack": "x"}) + "\\n"
        watcher = nw.Watcher([directory])
        watcher.__enter__()
        def loop():
            while True:
                try:
                    watcher.watch(1, None)
                except RuntimeError:
                    pass
        for _ in range(8):
            threading.Thread(target=loop, daemon=True).start()
        with open(journal, "a") as out:
            for _ in range(200):
                out.write(line)
                out.flush()
                time.sleep(0.0005)
    """,
}

RUNS = 8


@pytest.mark.parametrize("program", PROGRAMS.values(), ids=PROGRAMS.keys())
def test_exit_while_threads_wait_in_watch_is_clean(program):
    for run in range(RUNS):
        child = run_child(program)
        assert (child.returncode, child.stderr) == (0, ""), f"run {run}"
