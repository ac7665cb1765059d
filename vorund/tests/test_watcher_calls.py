"""Watcher's arguments, borrow rules, "timeout" and "stop"."""
import threading
import time

import pytest

import _native_watcher as nw


@pytest.mark.parametrize("call, error, text", [
    (lambda: nw.Watcher("/some/dir"), TypeError, "argument 'paths': Can't extract `str` to `Vec`"),
    (lambda: nw.Watcher(), TypeError, "Watcher.__new__() missing 1 required positional argument: 'paths'"),
    (lambda: nw.Watcher([], []), TypeError, "Watcher.__new__() takes 1 positional arguments but 2 were given"),
    (lambda: nw.Watcher(paths=[], x=1), TypeError, "Watcher.__new__() got an unexpected keyword argument 'x'"),
    (lambda: nw.Watcher([]).watch(), TypeError,
     "Watcher.watch() missing 2 required positional arguments: 'timeout_ms' and 'stop_event'"),
    (lambda: nw.Watcher([]).watch(1, None, 2), TypeError,
     "Watcher.watch() takes 2 positional arguments but 3 were given"),
    (lambda: nw.Watcher([]).watch(1, timeout_ms=2), TypeError,
     "Watcher.watch() got multiple values for argument 'timeout_ms'"),
    (lambda: nw.Watcher([]).watch("1", None), TypeError, "argument 'timeout_ms': "),
    (lambda: nw.Watcher([]).__exit__(), TypeError,
     "Watcher.__exit__() missing 3 required positional arguments: '_exc_type', '_exc_value', and '_traceback'"),
    (lambda: nw.Watcher([1]), TypeError, "argument 'paths': "),
    # As open() does: the system would follow only the part before the NUL.
    (lambda: nw.Watcher(["/tmp/a\x00b"]), ValueError, "embedded null byte"),
    (lambda: nw.Watcher(["/tmp/a", "\x00"]), ValueError, "embedded null byte"),
])
def test_argument_errors(call, error, text):
    with pytest.raises(error) as raised:
        call()
    assert str(raised.value).startswith(text)
    if text.endswith("'"):
        assert str(raised.value) == text


@pytest.mark.parametrize("timeout", [-1, 2**64])
def test_timeout_out_of_range_is_overflow(timeout):
    with pytest.raises(OverflowError):
        nw.Watcher([]).watch(timeout, None)


def test_accepted_paths():
    for paths in (["/a", "/b"], ("/a",), [], ["/a", "/a"], ["/does/not/exist"]):
        nw.Watcher(paths)


def test_watch_before_entering_only_times_out(journal_dir):
    assert nw.Watcher([journal_dir.path]).watch(0, None) == "timeout"
    assert nw.Watcher([]).watch(timeout_ms=50, stop_event=None) == "timeout"


class Truthy:
    def __init__(self, value):
        self.value = value

    def is_set(self):
        return self.value


def test_stop_event_is_asked_once_by_truth_value():
    watcher = nw.Watcher([])
    event = threading.Event()
    event.set()
    assert watcher.watch(100, event) == "stop"
    assert watcher.watch(0, Truthy([1])) == "stop"
    assert watcher.watch(0, Truthy([])) == "timeout"
    with pytest.raises(AttributeError):
        watcher.watch(100, object())


def test_stop_wins_over_waiting_results(journal_dir, running_watcher):
    from conftest import journal_line
    journal_dir.append(journal_line("Music", MusicTrack="MainMenu"))
    time.sleep(0.5)
    event = threading.Event()
    event.set()
    assert running_watcher.watch(100, event) == "stop"
    assert running_watcher.watch(2000, None)[1]["event"] == "Music"


def test_exit_returns_none_and_exceptions_go_on(journal_dir):
    watcher = nw.Watcher([journal_dir.path])
    with pytest.raises(ValueError):
        with watcher:
            raise ValueError("inside")
    assert watcher.__exit__(None, None, None) is None


def test_enter_returns_the_watcher_and_can_repeat(journal_dir):
    watcher = nw.Watcher([journal_dir.path])
    assert watcher.__enter__() is watcher
    assert watcher.__enter__() is watcher
    watcher.__exit__(None, None, None)
    watcher.__exit__(None, None, None)


def test_enter_while_another_thread_waits_is_already_borrowed(journal_dir):
    watcher = nw.Watcher([journal_dir.path])
    waiting = threading.Thread(target=watcher.watch, args=(1000, None))
    waiting.start()
    time.sleep(0.2)
    try:
        with pytest.raises(RuntimeError, match="^Already borrowed$"):
            watcher.__enter__()
        with pytest.raises(RuntimeError, match="^Already borrowed$"):
            watcher.__exit__(None, None, None)
    finally:
        waiting.join()


def test_many_threads_share_the_results(journal_dir, running_watcher):
    from conftest import journal_line
    received = []
    lock = threading.Lock()

    def take():
        while True:
            result = running_watcher.watch(1500, None)
            if result == "timeout":
                return
            with lock:
                received.append(result[1]["MusicTrack"])

    threads = [threading.Thread(target=take) for _ in range(4)]
    for thread in threads:
        thread.start()
    journal_dir.append("".join(journal_line("Music", MusicTrack=f"T{i}") for i in range(200)))
    for thread in threads:
        thread.join()
    assert sorted(received) == sorted(f"T{i}" for i in range(200))


def test_dropping_a_running_watcher_is_safe(journal_dir):
    for _ in range(5):
        watcher = nw.Watcher([journal_dir.path])
        watcher.__enter__()
        del watcher
