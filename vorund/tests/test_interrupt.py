"""A signal ends a waiting watch() at once, whatever its time-out, as it ends time.sleep."""
import pytest

from conftest import run_child

# The child waits on its main thread; a timer thread interrupts it after 0.2 s
# and the child prints how long the interrupt took to end the wait. The child
# sets its own SIGINT handler: one started from a background job inherits
# SIGINT ignored, and then neither the signal nor interrupt_main() would raise.
INTERRUPTED = """
    import _thread, os, signal, tempfile, threading, time, _native_watcher as nw
    signal.signal(signal.SIGINT, signal.default_int_handler)
    watcher = nw.Watcher([tempfile.mkdtemp()])
    if {entered}:
        watcher.__enter__()
    def interrupt():
        global sent
        sent = time.monotonic()
        {interrupt}
    threading.Timer(0.2, interrupt).start()
    try:
        watcher.watch({timeout}, None)
    except KeyboardInterrupt:
        print(time.monotonic() - sent)
"""


@pytest.mark.parametrize("timeout, entered, interrupt", [
    (2**64 - 1, False, "os.kill(os.getpid(), signal.SIGINT)"),
    (60_000, True, "signal.raise_signal(signal.SIGINT)"),  # caught on the timer thread
    (2**64 - 1, True, "_thread.interrupt_main()"),
], ids=["largest time-out, SIGINT", "one minute, SIGINT raised on another thread", "largest, interrupt_main"])
def test_interrupt_ends_the_wait_at_once(timeout, entered, interrupt):
    child = run_child(INTERRUPTED.format(timeout=timeout, entered=entered, interrupt=interrupt), timeout=20)
    assert child.returncode == 0, child.stderr
    assert float(child.stdout) < 0.5


# A handler that does not raise runs while watch() waits, which goes on to
# its full time-out.
HANDLED = """
    import os, signal, threading, time, _native_watcher as nw
    handled = []
    signal.signal(signal.SIGUSR1, lambda *_: handled.append(time.monotonic()))
    threading.Timer(0.2, os.kill, (os.getpid(), signal.SIGUSR1)).start()
    start = time.monotonic()
    result = nw.Watcher([]).watch(1000, None)
    print(result, handled[0] - start, time.monotonic() - start)
"""


def test_handler_runs_during_the_wait_and_the_wait_goes_on():
    child = run_child(HANDLED, timeout=20)
    assert child.returncode == 0, child.stderr
    result, handled_at, returned_at = child.stdout.split()
    assert result == "timeout"
    assert float(handled_at) < 0.7
    assert float(returned_at) >= 1.0
