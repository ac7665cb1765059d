"""What Watcher.watch costs per event, per waiting result, and how late.

Reads a journal file written by tools/sample_journal.py (a late-game session
prefix, then lines in the kind mix of real journals) and reports, in one run
over temporary journal directories:

  * watch() per event in a normal loop (each result dropped before the next
    call), on results already waiting, for the mix and for each of the five
    commonest kinds; with a late-game state (the file's session prefix
    replayed first, then the lines appended) and with the start state (only
    lines that leave the state alone appended); beside orjson.loads and
    json.loads of the same lines;
  * CPU time of the watcher's threads per event, while they read the lines;
  * bytes per waiting result: RSS growth while a backlog of results waits
    unread, divided by the backlog, and RSS once the backlog has drained;
  * CPU time of watch(0, None) with nothing waiting;
  * delay from appending a line to watch() returning it, median and p99;
  * wake-ups of the watcher's threads while nothing happens, and while a
    file is made and removed every 10 ms in the journal directory's parent;
  * start-up: how long __enter__ takes over an average journal and over the
    whole file, and how long from calling it to the first event of lines
    appended from its return;
  * how long __exit__ takes while a writer appends a line every 2 ms, median
    and worst of many cycles.

    python3 tools/sample_journal.py /tmp/sample.log
    PYTHONPATH=<build>/vorund python vorund/bench/watch_bench.py --journal=/tmp/sample.log
"""
import argparse
import collections
import gc
import json
import os
import pathlib
import random
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import sample_journal  # noqa: E402

import _native_watcher  # noqa: E402

try:
    import orjson
except ImportError:  # the comparison is left out
    orjson = None

JOURNAL_NAME = "Journal.2024-05-01T180411.01.log"
# Kinds that wait for their companion file's twin: appended alone they
# arrive once they have waited for it a second.
HELD_KINDS = {"Market", "Shipyard", "NavRoute", "Outfitting", "FCMaterials", "ModuleInfo"}
# Kinds written by a return from the main menu; they reset parts of the state.
GAME_LOAD_KINDS = {"Commander", "Materials", "Rank", "Progress", "Reputation", "EngineerProgress", "LoadGame",
                   "Location", "Powerplay", "Missions"}
US = 1e6
PAGE_SIZE = os.sysconf("SC_PAGE_SIZE")


def arrives_at_once(line):
    """Whether the line, appended alone, arrives without waiting for a
    companion file."""
    return sample_journal.event_name(line) not in HELD_KINDS


# ---------------------------------------------------------------------------
# Measuring the process.

def rss_bytes():
    with open("/proc/self/statm") as statm:
        return int(statm.read().split()[1]) * PAGE_SIZE


def thread_cpu_seconds(tid):
    """CPU time of one thread of this process, from its CPU-time clock."""
    try:
        return time.clock_gettime((~tid << 3) | 6)  # the per-thread scheduler clock of `tid`
    except OSError:
        with open(f"/proc/self/task/{tid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def other_threads_cpu_seconds():
    """CPU time of every thread but the calling one: the watcher's threads."""
    own = threading.get_native_id()
    total = 0.0
    for name in os.listdir("/proc/self/task"):
        tid = int(name)
        if tid != own:
            try:
                total += thread_cpu_seconds(tid)
            except OSError:  # the thread has ended
                pass
    return total


def wait_until_idle(quiet_s=0.5, busy_s=0.002):
    """Sleeps until the watcher's threads stay idle for longer than the
    debounce time-out, between whose rounds the worker rests."""
    while True:
        before = other_threads_cpu_seconds()
        time.sleep(quiet_s)
        if other_threads_cpu_seconds() - before < busy_s:
            return


def median_and_range(values):
    return statistics.median(values), min(values), max(values)


# ---------------------------------------------------------------------------
# A journal directory followed by a watcher.

class FollowedJournal:
    def __init__(self, directory, first_lines):
        self.path = os.path.join(directory, JOURNAL_NAME)
        self.append(first_lines)
        self.watcher = _native_watcher.Watcher([directory])

    def __enter__(self):
        self.watcher.__enter__()
        # The start-up replay sends nothing, but a commander left in the
        # game gets a start-up event; drop it and anything else waiting.
        while isinstance(self.watcher.watch(700, None), tuple):
            pass
        return self

    def __exit__(self, *exc):
        return self.watcher.__exit__(*exc)

    def append(self, lines):
        with open(self.path, "a", encoding="utf-8", newline="") as journal:
            journal.write("".join(lines))

    def deliver(self, lines):
        """Appends `lines`, waits until the worker has read them all, and
        returns the watcher threads' CPU seconds spent and the number of
        results now waiting."""
        before = other_threads_cpu_seconds()
        self.append(lines)
        # A line that waits for its companion file goes out after a second.
        time.sleep(0.3 if all(arrives_at_once(line) for line in lines) else 1.3)
        wait_until_idle()
        spent = other_threads_cpu_seconds() - before
        return spent, len(lines)

    def drain(self, count):
        """Takes `count` waiting results in a normal loop, each dropped before
        the next call; returns the wall and thread CPU seconds taken."""
        watch = self.watcher.watch
        wall = time.perf_counter()
        cpu = time.thread_time()
        for _ in range(count):
            result = watch(0, None)
            if type(result) is not tuple:
                sys.exit(f"watch(0, None) gave {result!r} where a waiting result was expected")
            del result
        return time.perf_counter() - wall, time.thread_time() - cpu

    def check_nothing_waits(self):
        result = self.watcher.watch(0, None)
        if result != "timeout":
            sys.exit(f"a result was left waiting: {result!r:.200}")


def per_event(journal, lines, chunk):
    """watch() per event over `lines` delivered in chunks: (wall per event,
    watch CPU per event, watcher threads' CPU per line)."""
    wall = cpu = worker = 0.0
    results = 0
    for start in range(0, len(lines), chunk):
        part = lines[start:start + chunk]
        spent, waiting = journal.deliver(part)
        gc.collect()
        taken_wall, taken_cpu = journal.drain(waiting)
        journal.check_nothing_waits()
        wall, cpu, worker, results = wall + taken_wall, cpu + taken_cpu, worker + spent, results + waiting
    return wall / results, cpu / results, worker / len(lines)


def loads_per_line(loads, lines):
    start = time.perf_counter()
    for line in lines:
        loads(line)
    return (time.perf_counter() - start) / len(lines)


def backlog(journal, lines, count):
    """RSS growth per waiting result for a backlog of `count` results, and
    RSS before, with the backlog, and after it drained."""
    source = [line for line in lines if arrives_at_once(line)]
    backlog_lines = (source * (count // len(source) + 1))[:count]
    gc.collect()
    before = rss_bytes()
    _, waiting = journal.deliver(backlog_lines)
    waiting_rss = rss_bytes()
    journal.drain(waiting)
    journal.check_nothing_waits()
    gc.collect()
    drained = rss_bytes()
    return {"per_result": (waiting_rss - before) / waiting, "before": before, "waiting": waiting_rss,
            "drained": drained}


def backlog_in_child(options, state):
    """The backlog measured in a fresh process, so that memory freed earlier
    in this one does not hide the growth."""
    child = subprocess.run([sys.executable, __file__, "--journal", options.journal, "--lines", str(options.lines),
                            "--backlog", str(options.backlog), "--backlog-child", state],
                           capture_output=True, text=True, check=False)
    if child.returncode != 0:
        sys.exit(f"the backlog measurement failed:\n{child.stdout}{child.stderr}")
    return json.loads(child.stdout)


def print_backlog(count, figures):
    print(f"  backlog of {count} results: {figures['per_result'] / 1e3:.1f} KB RSS per waiting result; RSS "
          f"{figures['before'] / 1e6:.0f} MB before, {figures['waiting'] / 1e6:.0f} MB waiting, "
          f"{figures['drained'] / 1e6:.0f} MB once drained")


def idle_watch_cost(journal, calls):
    """CPU seconds of one watch(0, None) with nothing waiting: of the calling
    thread, and of the whole process (the watcher's threads included)."""
    watch = journal.watcher.watch
    thread_cpu = time.thread_time()
    process_cpu = time.process_time()
    wall = time.perf_counter()
    for _ in range(calls):
        if watch(0, None) != "timeout":
            sys.exit("watch(0, None) gave a result where nothing was waiting")
    return ((time.thread_time() - thread_cpu) / calls, (time.process_time() - process_cpu) / calls,
            (time.perf_counter() - wall) / calls)


def switches_by_thread():
    """Context switches of every thread but the calling one, voluntary or
    not, by thread: how often the watcher's threads woke."""
    own = threading.get_native_id()
    found = {}
    for name in os.listdir("/proc/self/task"):
        if int(name) == own:
            continue
        try:
            with open(f"/proc/self/task/{name}/status") as status:
                found[name] = sum(int(line.split()[1]) for line in status if "ctxt_switches:" in line)
        except OSError:  # the thread has ended
            pass
    return found


def other_threads_switches():
    return sum(switches_by_thread().values())


def idle_wake_ups(seconds):
    """Wake-ups of the watcher's threads while nothing happens."""
    before = other_threads_switches()
    time.sleep(seconds)
    return other_threads_switches() - before


# Makes and removes a file in the directory argv[1] every 10 ms for argv[2] seconds.
CHURN = """
import os, sys, time
path, end = os.path.join(sys.argv[1], "busy.tmp"), time.monotonic() + float(sys.argv[2])
while time.monotonic() < end:
    open(path, "w").close()
    os.remove(path)
    time.sleep(0.01)
"""


def busy_parent_wake_ups(first_lines, seconds):
    """Wake-ups of each of the watcher's threads, most first, while another
    process makes and removes a file every 10 ms in the directory above the
    journal directory."""
    with tempfile.TemporaryDirectory() as parent:
        journals = os.path.join(parent, "journals")
        os.mkdir(journals)
        with FollowedJournal(journals, first_lines):
            wait_until_idle()
            before = switches_by_thread()
            subprocess.run([sys.executable, "-c", CHURN, parent, str(seconds)], check=True)
            after = switches_by_thread()
    return sorted((after.get(tid, 0) - count for tid, count in before.items()), reverse=True)


TYPICAL_JOURNAL_LINES = 700


def start_up(first_lines, rounds):
    """Per round, over a new directory whose journal holds `first_lines`: how
    long __enter__ takes, and how long from calling it to the first event of
    lines appended every 2 ms from the moment it returns."""
    enters, firsts = [], []
    for _ in range(rounds):
        with tempfile.TemporaryDirectory() as directory:
            journal = FollowedJournal(directory, first_lines)
            started = time.perf_counter()
            journal.watcher.__enter__()
            enters.append(time.perf_counter() - started)
            track = 0
            while True:
                track += 1
                journal.append([music_line(f"T{track}")])
                result = journal.watcher.watch(2, None)
                if isinstance(result, tuple) and result[1]["event"] == "Music":
                    break
            firsts.append(time.perf_counter() - started)
            journal.watcher.__exit__(None, None, None)
    return enters, firsts


def music_line(track):
    return json.dumps({"timestamp": "2024-01-01T00:00:00Z", "event": "Music", "MusicTrack": track}) + "\n"


def exit_times(first_lines, cycles):
    """How long __exit__ takes in each of `cycles` cycles of one Watcher:
    entered, one event of a writer that appends a line every 2 ms taken,
    then exited."""
    found = []
    stop = threading.Event()
    with tempfile.TemporaryDirectory() as directory:
        journal = FollowedJournal(directory, first_lines)

        def write():
            track = 0
            while not stop.wait(0.002):
                track += 1
                journal.append([music_line(f"T{track}")])

        writer = threading.Thread(target=write)
        writer.start()
        try:
            for _ in range(cycles):
                journal.watcher.__enter__()
                while not isinstance(journal.watcher.watch(1000, None), tuple):
                    pass
                started = time.perf_counter()
                journal.watcher.__exit__(None, None, None)
                found.append(time.perf_counter() - started)
                # What arrived before the exit is not this cycle's concern.
                while isinstance(journal.watcher.watch(0, None), tuple):
                    pass
        finally:
            stop.set()
            writer.join()
    return found


def delays(journal, lines, samples):
    source = [line for line in lines if arrives_at_once(line)]
    found = []
    for index in range(samples):
        time.sleep(random.uniform(0.01, 0.05))
        start = time.perf_counter()
        journal.append([source[index % len(source)]])
        result = journal.watcher.watch(5000, None)
        if type(result) is not tuple:
            sys.exit(f"watch() gave {result!r} while an event was expected")
        found.append(time.perf_counter() - start)
    return found


# ---------------------------------------------------------------------------

def commonest_kinds(mix, count):
    kinds = {}
    for line in mix:
        kinds.setdefault(sample_journal.event_name(line), []).append(line)
    return sorted(kinds.items(), key=lambda item: -len(item[1]))[:count]


def figure(values, scale=US):
    """Median (lowest-highest) of a few rounds."""
    middle, low, high = median_and_range(values)
    return f"{middle * scale:.2f} ({low * scale:.1f}-{high * scale:.1f})"


def report_rows(title, journal, sets, options):
    """Each round times watch() and then the loads of the same lines, so that
    each ratio compares timings taken close together."""
    print(title)
    for name, lines in sets:
        rounds = collections.defaultdict(list)
        # Every line gives a result (one waiting for its companion file
        # after a second), so the yardsticks read them all.
        for _ in range(options.rounds):
            wall, cpu, worker = per_event(journal, lines, options.chunk)
            rounds["wall"].append(wall)
            rounds["cpu"].append(cpu)
            rounds["worker"].append(worker)
            rounds["json"].append(loads_per_line(json.loads, lines))
            if orjson:
                rounds["orjson"].append(loads_per_line(orjson.loads, lines))
                rounds["ratio"].append(wall / rounds["orjson"][-1])
        mean_bytes = sum(len(line.encode("utf-8")) for line in lines) / len(lines)
        print(f"  {name}: {len(lines)} lines of {mean_bytes:.0f} bytes on average")
        print(f"    watch() {figure(rounds['wall'])} us wall, {figure(rounds['cpu'])} us CPU per event; "
              f"worker CPU {figure(rounds['worker'])} us per line")
        loads = f"json.loads {figure(rounds['json'])} us"
        if orjson:
            loads = f"orjson.loads {figure(rounds['orjson'])} us, " + loads
            loads += f"; watch()/orjson.loads = {figure(rounds['ratio'], 1)}"
        print(f"    {loads}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--journal", default=os.environ.get("VELK_BENCH_JOURNAL"),
                        help="journal file from tools/sample_journal.py (default: $VELK_BENCH_JOURNAL)")
    parser.add_argument("--lines", type=int, default=20000, help="lines of the mix timed (default 20000)")
    parser.add_argument("--kind-lines", type=int, default=2000, help="lines timed per kind (default 2000)")
    parser.add_argument("--chunk", type=int, default=2000,
                        help="lines appended at a time before their results are taken (default 2000)")
    parser.add_argument("--rounds", type=int, default=5, help="rounds of each timing (default 5)")
    parser.add_argument("--backlog", type=int, default=20000, help="results left waiting (default 20000)")
    parser.add_argument("--samples", type=int, default=200, help="single appends timed for the delay (default 200)")
    parser.add_argument("--exits", type=int, default=200, help="enter-exit cycles timed (default 200)")
    parser.add_argument("--backlog-child", choices=["late", "start"], help=argparse.SUPPRESS)
    options = parser.parse_args()
    if not options.journal:
        sys.exit("No journal file given. Write one and pass it:\n"
                 "  python3 tools/sample_journal.py /tmp/sample.log\n"
                 "  python vorund/bench/watch_bench.py --journal=/tmp/sample.log   (or VELK_BENCH_JOURNAL=...)")

    prefix, mix = sample_journal.split_prefix(sample_journal.read_lines(options.journal))
    timed_mix = mix[:options.lines]
    kinds = [(kind, lines[:options.kind_lines]) for kind, lines in commonest_kinds(mix, 5)]
    unchanging = [line for line in timed_mix
                  if sample_journal.event_name(line) not in sample_journal.STATE_KINDS | GAME_LOAD_KINDS]
    if options.backlog_child:
        lines = timed_mix if options.backlog_child == "late" else unchanging
        with tempfile.TemporaryDirectory() as directory, \
                FollowedJournal(directory, prefix if options.backlog_child == "late" else prefix[:1]) as journal:
            print(json.dumps(backlog(journal, lines, options.backlog)))
        return

    print(f"journal: {options.journal}: {len(prefix)} lines of session prefix, {len(mix)} of the mix; "
          f"Python {sys.version.split()[0]}; orjson {'not installed' if orjson is None else orjson.__version__}")
    print(f"figures: median (lowest-highest) of {options.rounds} rounds; watch(): watch(0, None) per result "
          "already waiting, wall and calling thread's CPU time; worker CPU: the watcher threads' CPU time while "
          "they read the lines; loads: per line")

    with tempfile.TemporaryDirectory() as late_dir, FollowedJournal(late_dir, prefix) as late:
        report_rows("late-game state (the session prefix replayed, then the lines appended):", late,
                    [("mix", timed_mix)] + kinds, options)
        print_backlog(options.backlog, backlog_in_child(options, "late"))
        thread_cpu, process_cpu, wall = idle_watch_cost(late, 2000)
        print(f"  watch(0, None) with nothing waiting: {thread_cpu * US:.1f} us CPU of the calling thread, "
              f"{process_cpu * US:.1f} us of the process, {wall * US:.1f} us wall per call")
        found = delays(late, timed_mix, options.samples)
        p99 = statistics.quantiles(found, n=100, method="inclusive")[98]
        print(f"  delay from append to watch(): median {statistics.median(found) * 1e3:.1f} ms, p99 "
              f"{p99 * 1e3:.1f} ms over {len(found)} appends")
        wait_until_idle()
        print(f"  idle: {idle_wake_ups(5.0)} wake-ups of the watcher's threads in 5 s")
    busy = busy_parent_wake_ups(prefix[:1], 5.0)
    print(f"idle beside a busy parent directory (a file made and removed there every 10 ms): wake-ups of each of "
          f"the watcher's threads in 5 s, most first: {busy} (the event loop reads every inotify event; "
          f"once per 200 ms debounce time-out would be 25)")

    # An average real journal file holds about 700 lines, 0.5 MB; the whole
    # file stands for a long session.
    for title, first_lines in (("an average journal", prefix + mix[:TYPICAL_JOURNAL_LINES]),
                               ("the whole file", prefix + mix)):
        enter, first = start_up(first_lines, options.rounds)
        size = sum(len(line.encode()) for line in first_lines)
        print(f"start-up over {title} ({len(first_lines)} lines, {size / 1e6:.1f} MB): __enter__ "
              f"{figure(enter, 1e3)} ms; to the first event of lines appended from its return {figure(first, 1e3)} ms")

    exits = exit_times(prefix[:1], options.exits)
    print(f"__exit__ while a line is appended every 2 ms: median {statistics.median(exits) * 1e3:.3f} ms, "
          f"worst {max(exits) * 1e3:.3f} ms of {len(exits)} cycles")

    with tempfile.TemporaryDirectory() as start_dir, FollowedJournal(start_dir, prefix[:1]) as start:
        start_kinds = [(kind, lines) for kind, lines in kinds
                       if kind not in sample_journal.STATE_KINDS | GAME_LOAD_KINDS]
        report_rows("start state (a file header, then only lines that leave the state alone):", start,
                    [("mix without state changes", unchanging)] + start_kinds, options)
        print_backlog(options.backlog, backlog_in_child(options, "start"))


if __name__ == "__main__":
    main()
