"""A Watcher does not follow into a forked child: there it refuses at once and never hangs."""
from conftest import run_child

# Forks again and again while two Watchers are busy: a writer thread appends
# lines, a consumer thread takes them from one, the main thread drains the
# other between forks. A child uses the first and drops the second, which
# only the main thread refers to. Each child gets a few seconds, then counts
# as hung. Prints one word per child: "ok", "wrong", or "hung".
FORKING = """
    import json, os, tempfile, threading, time, warnings
    import _native_watcher as nw
    warnings.simplefilter("ignore", DeprecationWarning)  # forking with threads running
    FORKED = "Watcher cannot be used in a forked child process"
    directory = tempfile.mkdtemp()
    journal = os.path.join(directory, "Journal.2024-01-01T000000.01.log")
    line = json.dumps({"timestamp": "2024-01-01T00:00:00Z", "event": "Music", "MusicTrack": "x"}) + "\\n"
    watcher = nw.Watcher([directory])
    watcher.__enter__()
    dropped = nw.Watcher([directory])
    dropped.__enter__()
    running = True

    def write():
        with open(journal, "a") as out:
            while running:
                out.write(line * 20)
                out.flush()
                time.sleep(0.001)

    def consume():
        while running:
            watcher.watch(10, None)

    def in_child():
        texts = []
        for call in (lambda: watcher.watch(50, None), watcher.__enter__, lambda: watcher.__exit__(None, None, None)):
            try:
                call()
                texts.append(None)
            except RuntimeError as error:
                texts.append(str(error))
        alone = nw.Watcher([directory])  # a Watcher made in the child works there
        alone.__enter__()
        alone.__exit__(None, None, None)
        return texts == [FORKED] * 3

    def outcome(pid):
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            done, status = os.waitpid(pid, os.WNOHANG)
            if done:
                return "ok" if status == 0 else "wrong"
            time.sleep(0.002)
        os.kill(pid, 9)
        os.waitpid(pid, 0)
        return "hung"

    threads = [threading.Thread(target=write), threading.Thread(target=consume)]
    for thread in threads:
        thread.start()
    outcomes = []
    for _ in range(100):
        while dropped.watch(0, None) != "timeout":
            pass
        pid = os.fork()
        if pid == 0:
            fine = in_child()
            del dropped  # dropping it touches nothing the fork left behind
            os._exit(0 if fine else 1)
        outcomes.append(outcome(pid))
    running = False
    for thread in threads:
        thread.join()
    watcher.__exit__(None, None, None)
    dropped.__exit__(None, None, None)
    print(" ".join(outcomes))
"""


def test_forked_child_refuses_the_watcher_at_once():
    child = run_child(FORKING, timeout=300)
    assert child.returncode == 0, child.stderr
    assert child.stdout.split() == ["ok"] * 100
