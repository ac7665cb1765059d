"""A random sequence of what the game and the tools around it do to a journal
directory while a Watcher follows it: appends of whole and partial lines,
newer and continued journal files, several newer files made together, the
journal moved away and back, a copy over it, the directory replaced, the link
on its path pointed at a copy, companion files with and without their line,
exit and re-entry. Every journal line written after the first entry must
arrive exactly once, in the order written, across files too; each
companion-backed line once; and nothing else, no error.

A few seeds run with the suite; VELK_RANDOM_SEEDS=100-199 runs those seeds
instead."""
import json
import os
import textwrap

import pytest

from fs_helpers import run_in_child

OPERATIONS = 30

SCRIPT = """
    import json, random, shutil, tempfile
    from datetime import datetime, timedelta, timezone
    from conftest import journal_line

    rng = random.Random(SEED)
    root = tempfile.mkdtemp()
    generation = 0

    def new_real():
        global generation
        generation += 1
        return os.path.join(root, f"real{generation}")

    real = new_real()
    os.mkdir(real)
    link = os.path.join(root, "journals")
    os.symlink(real, link)

    clock = 0
    def stamp():
        # Ten seconds a line: two companion-backed lines are never twins.
        global clock
        clock += 10
        return (datetime(2024, 1, 1, tzinfo=timezone.utc) + timedelta(seconds=clock)).strftime("%Y-%m-%dT%H:%M:%SZ")

    def header(file_id):
        return journal_line("Fileheader", stamp(), part=1, language="English/UK", Odyssey=True,
                            gameversion="4.0.0.1", build=f"F{file_id}")

    names = []       # the journal files, oldest first; the game writes to the last
    expected = {}    # file id -> what of it must arrive, in order
    markets = []     # every companion-backed line written
    lines_written = 0
    log = []

    def file_name(index):
        # Every third file continues the session before it as its next part.
        start = datetime(2024, 1, 1) + timedelta(hours=index - index % 3)
        return f"Journal.{start:%Y-%m-%dT%H%M%S}.{index % 3 + 1:02d}.log"

    def path_of(index):
        return os.path.join(link, names[index])

    def write(path, text, mode="a"):
        with open(path, mode, encoding="utf-8") as out:
            out.write(text)

    def music_lines(file_id, count):
        global lines_written
        text = ""
        for _ in range(count):
            lines_written += 1
            expected[file_id].append(f"{file_id}.{lines_written}")
            text += journal_line("Music", stamp(), MusicTrack=f"{file_id}.{lines_written}")
        return text

    def pause(longest=0.3):
        time.sleep(rng.uniform(0, longest))

    # The journal file replayed at the entry: nothing of it is sent.
    names.append(file_name(0))
    write(path_of(0), journal_line("Fileheader", stamp(), part=1, language="English/UK", Odyssey=True,
                                   gameversion="4.0.0.1", build="F0")
          + journal_line("Music", stamp(), MusicTrack="replayed"))
    expected[0] = []

    def append():
        newest = len(names) - 1
        text = music_lines(newest, rng.randint(1, 3))
        if rng.random() < 0.3:
            cut = rng.randint(1, len(text) - 1)
            write(path_of(newest), text[:cut])
            pause()
            text = text[cut:]
        write(path_of(newest), text)

    def companion():
        name = f"M{len(markets)}"
        timestamp = stamp()
        line = journal_line("Market", timestamp, MarketID=1, StationName=name, StationType="Coriolis",
                            StarSystem="Leesti")
        market_file = json.dumps({"timestamp": timestamp, "event": "Market", "MarketID": 1, "StationName": name,
                                  "StationType": "Coriolis", "StarSystem": "Leesti", "Items": []})
        form = rng.choice(["file first", "line first", "line alone", "file alone"])
        log[-1] += f" {form}"
        if form != "file alone":
            markets.append(name)
        steps = {"file first": ["file", "line"], "line first": ["line", "file"], "line alone": ["line"],
                 "file alone": ["file"]}[form]
        for step in steps:
            if step == "file":
                write(os.path.join(link, "Market.json"), market_file, "w")
            else:
                write(path_of(len(names) - 1), line)
            pause(0.05)

    def new_file():
        file_id = len(names)
        names.append(file_name(file_id))
        expected[file_id] = ["header"]
        text = header(file_id)
        if rng.random() < 0.5:
            write(path_of(file_id), text)
            pause()
            text = ""
        write(path_of(file_id), text + music_lines(file_id, rng.randint(0, 2)))

    def sync_newer_files():
        # A sync tool bringing over sessions played elsewhere: several newer
        # files within a few milliseconds of each other.
        for index in range(rng.randint(2, 4)):
            if index:
                time.sleep(rng.uniform(0, 0.005))
            file_id = len(names)
            names.append(file_name(file_id))
            expected[file_id] = ["header"]
            write(path_of(file_id), header(file_id) + music_lines(file_id, rng.randint(0, 2)))

    def away_and_back():
        newest = len(names) - 1
        away = os.path.join(root, "away")
        os.rename(path_of(newest), away)
        pause(0.6)
        if rng.random() < 0.5:
            write(away, music_lines(newest, 1))
        os.rename(away, path_of(newest))

    def copy_over():
        # As cp onto the file: truncated, then written in parts, maybe with
        # lines the copy brings.
        newest = len(names) - 1
        with open(path_of(newest), encoding="utf-8") as source:
            text = source.read()
        text += music_lines(newest, rng.randint(0, 2))
        parts = rng.randint(1, 3)
        with open(path_of(newest), "w", encoding="utf-8") as out:
            for part in range(parts):
                out.write(text[len(text) * part // parts:len(text) * (part + 1) // parts])
                out.flush()
                pause()

    def replace_directory():
        global real
        copy = new_real()
        shutil.copytree(real, copy)
        if rng.random() < 0.5:
            shutil.rmtree(real)
        else:
            os.rename(real, copy + ".old")
        os.rename(copy, real)

    def point_link_at_a_copy():
        global real
        copy = new_real()
        shutil.copytree(real, copy)
        os.symlink(copy, link + ".new")
        os.rename(link + ".new", link)
        real = copy

    got = []
    def record(result):
        if isinstance(result, RuntimeError):
            got.append(("error", str(result)))
        else:
            event = result[1]
            got.append((event["event"], event.get("MusicTrack") or event.get("build") or event.get("StationName")))

    def drain():
        while True:
            try:
                result = watcher.watch(0, None)
            except RuntimeError as error:
                result = error
            if result == "timeout":
                return
            record(result)

    def drain_until_quiet(quiet):
        # Longer than a line waits for its companion file.
        while (result := next_result(watcher, quiet)) is not None:
            record(result)

    WRITES = [append, append, append, companion, new_file, sync_newer_files]
    CHANGES = [away_and_back, copy_over, replace_directory, point_link_at_a_copy]
    watcher = nw.Watcher([link])
    watcher.__enter__()
    wait_until_watched(real)
    for _ in range(OPERATIONS):
        operation = rng.choice(WRITES + CHANGES + ["exit", "pause"])
        log.append(operation if isinstance(operation, str) else operation.__name__)
        if operation == "exit":
            drain()
            watcher.__exit__(None, None, None)
            for _ in range(rng.randint(1, 2)):
                while_exited = rng.choice(WRITES + CHANGES)
                log.append(f"  while exited: {while_exited.__name__}")
                while_exited()
            watcher.__enter__()
        elif operation == "pause":
            pause(1.0)
        else:
            operation()
        pause(0.25)
        drain()
    drain_until_quiet(2.5)
    watcher.__exit__(None, None, None)

    # Only the newest file is written to, and each new file is newer than
    # the last: the order of the files is the order of their lines.
    in_order = [f"{file_id}:{line}" for file_id in sorted(expected) for line in expected[file_id]]
    received = []
    other = []
    for kind, what in got:
        if kind == "Music" and what.split(".")[0] in map(str, expected):
            received.append(f"{what.split('.')[0]}:{what}")
        elif kind == "Fileheader" and what.startswith("F") and int(what[1:]) in expected:
            received.append(f"{what[1:]}:header")
        elif kind != "Market":
            other.append([kind, what])
    print(json.dumps({"expected": in_order, "received": received, "markets": sorted(markets),
                      "markets received": sorted(what for kind, what in got if kind == "Market"),
                      "other": other, "log": log}))
"""


def seeds():
    first, _, last = os.environ.get("VELK_RANDOM_SEEDS", "1-3").partition("-")
    return range(int(first), int(last or first) + 1)


@pytest.mark.parametrize("seed", seeds())
def test_every_line_arrives_once_whatever_is_done_to_the_directory(seed):
    script = f"SEED = {seed}\nOPERATIONS = {OPERATIONS}\n" + textwrap.dedent(SCRIPT)
    outcome = json.loads(run_in_child(script, timeout=180))
    steps = "\n".join(outcome["log"])
    assert outcome["received"] == outcome["expected"], f"journal lines, in order; the steps:\n{steps}"
    assert outcome["markets received"] == outcome["markets"], f"companion-backed lines; the steps:\n{steps}"
    assert outcome["other"] == [], f"the steps:\n{steps}"
