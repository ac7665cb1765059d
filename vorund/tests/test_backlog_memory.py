"""The heap that a large backlog of results held goes back to the system once
that Watcher's backlog drains, whatever another Watcher still holds. Runs in
a child process, whose resident size tells."""

import pytest

from conftest import JOURNAL_NAME, journal_line, make_journal_dir
from fs_helpers import run_in_child


# Each backlog holds tens of megabytes: many results of about 2 kB, or fewer
# than the count that alone calls for a give-back, of lines as large as
# the game's largest common ones.
@pytest.mark.parametrize("results,line_bytes", [(20000, 2000), (2500, 8000)],
                         ids=["many-small-results", "fewer-large-results"])
def test_a_drained_backlog_gives_its_heap_back_while_another_watcher_holds_a_result(tmp_path, results, line_bytes):
    drained_dir, holding_dir = make_journal_dir(tmp_path / "drained"), make_journal_dir(tmp_path / "holding")
    backlog = tmp_path / "backlog.txt"  # appended by the child at once
    padding = "x" * line_bytes
    backlog.write_text("".join(journal_line("Music", MusicTrack=f"{i}{padding}") for i in range(results)))
    output = run_in_child(f"""
        def resident_mb():
            with open("/proc/self/statm") as statm:
                return int(statm.read().split()[1]) * os.sysconf("SC_PAGE_SIZE") / 2**20

        def wait_for(condition, timeout=30.0):
            deadline = time.monotonic() + timeout
            while not condition() and time.monotonic() < deadline:
                time.sleep(0.05)

        def append(directory, text):
            with open(os.path.join(directory, {JOURNAL_NAME!r}), "a") as journal:
                journal.write(text)

        def settled_mb():
            # The worker has read the whole backlog once the size stops growing.
            last = resident_mb()
            while True:
                time.sleep(0.5)
                now = resident_mb()
                if now <= last:
                    return now
                last = now

        with nw.Watcher([{drained_dir!r}]) as drained, nw.Watcher([{holding_dir!r}]) as holding:
            wait_until_watched({drained_dir!r})
            wait_until_watched({holding_dir!r})
            append({holding_dir!r}, {journal_line("Music", MusicTrack="held")!r})
            base = resident_mb()
            with open({str(backlog)!r}) as lines:
                append({drained_dir!r}, lines.read())
            full = settled_mb()
            taken = sum(isinstance(next_result(drained, 10.0), tuple) for _ in range({results}))
            wait_for(lambda: resident_mb() < base + (full - base) / 4)
            print(taken)
            print(describe(holding.watch(0, None)))  # waited all along
            print(base, full, resident_mb())
        """, timeout=120)
    taken, held, sizes = output.splitlines()
    base, full, drained = map(float, sizes.split())
    assert (int(taken), held) == (results, "Music:held")
    assert full - base > 20, f"no large backlog to drain: {base:.0f} MB, then {full:.0f} MB"
    assert drained < base + (full - base) / 4, (
        f"{base:.0f} MB before the backlog, {full:.0f} MB with it, {drained:.0f} MB after it drained")
