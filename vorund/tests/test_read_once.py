"""What was read of each file is remembered: a journal file copied over,
moved away and back, or found again at an entry is read on where reading
stopped, every journal file that turns up is read once, and a companion file
pairs once, with its own line. Each case runs in a child process with a time
limit, over real directories and inotify."""
import textwrap

import pytest

from fs_helpers import run_in_child

# Each child waits with deadlines; the time limit only bounds a hang.
CHILD_LIMIT = 60

# Run in each child before its script: a journal directory followed through
# the link "journals", and ways to write to it as the tools around the game do.
PRELUDE = """
    import shutil, subprocess, tempfile
    from conftest import JOURNAL_NAME, fileheader, journal_line
    NEWER = ["Journal.2024-01-02T000000.01.log", "Journal.2024-01-03T000000.01.log"]

    root = tempfile.mkdtemp()
    real = os.path.join(root, "real")
    os.mkdir(real)
    directory = os.path.join(root, "journals")
    os.symlink(real, directory)
    journal = os.path.join(directory, JOURNAL_NAME)

    def music(track, timestamp="2024-01-01T00:00:00Z"):
        return journal_line("Music", timestamp, MusicTrack=track)

    def append(path, text):
        with open(path, "a", encoding="utf-8") as out:
            out.write(text)

    def write(path, text):
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)

    def read(path):
        with open(path, encoding="utf-8") as source:
            return source.read()

    def put_by_rename(path, text):
        write(path + ".tmp", text)
        os.rename(path + ".tmp", path)

    def point_link_at(target):
        os.symlink(target, directory + ".new")
        os.rename(directory + ".new", directory)

    def settle():
        # Longer than the debounce time-out: the watcher has heard what went before.
        time.sleep(0.5)

    def show(results):
        print(results)

    def exactly(watcher, count, timeout=5.0):
        # The results that come, and any one more within the time a line
        # that waits for its companion file takes.
        return take(watcher, count, timeout=timeout) + take(watcher, 1, timeout=1.2)

    # A journal of 48 KB that the replay reads, as a long session's.
    write(journal, fileheader() + "".join(music(f"Old{i}") for i in range(800)))
"""


def run(*scripts):
    return run_in_child("".join(textwrap.dedent(script) for script in (PRELUDE, *scripts)),
                        timeout=CHILD_LIMIT).splitlines()


def test_a_copy_over_the_journal_in_parts_sends_only_its_new_lines():
    # A mirror copying the journal over itself at network speed: truncated,
    # then written again in parts slower than the debounce time-out.
    out = run("""
        with nw.Watcher([directory]) as watcher:
            wait_until_watched(real)
            for copy in range(3):
                text = read(journal) + "".join(music(f"Copy{copy}.{i}") for i in range(3))
                with open(journal, "w", encoding="utf-8") as out:
                    for start in range(0, len(text), 16 * 1024):
                        out.write(text[start:start + 16 * 1024])
                        out.flush()
                        time.sleep(0.3)
            show(exactly(watcher, 9, timeout=10.0))
    """)
    assert out == [str([f"Music:Copy{copy}.{i}" for copy in range(3) for i in range(3)])]


@pytest.mark.parametrize("away", ["another name in the directory", "out of the directory", "the link elsewhere"])
def test_the_journal_away_and_back_is_read_on(away):
    out = run(f"""
        elsewhere = os.path.join(root, "elsewhere")
        os.mkdir(elsewhere)
        with nw.Watcher([directory]) as watcher:
            wait_until_watched(real)
            append(journal, music("Before"))
            show(take(watcher, 1))
            if {away!r} == "the link elsewhere":
                point_link_at(elsewhere)
                settle()
                append(os.path.join(real, JOURNAL_NAME), music("WhileAway"))
                point_link_at(real)
            else:
                aside = os.path.join(real if {away!r} == "another name in the directory" else root, "aside.log")
                os.rename(journal, aside)
                settle()
                append(aside, music("WhileAway"))
                os.rename(aside, journal)
            settle()
            append(journal, music("Back"))
            show(exactly(watcher, 2))
    """)
    assert out == ["['Music:Before']", "['Music:WhileAway', 'Music:Back']"]


@pytest.mark.parametrize("while_exited", ["back just before the exit", "back while exited",
                                          "another file under its name"])
def test_a_reentry_after_the_journal_left_its_name_hears_it(while_exited):
    out = run(f"""
        aside = os.path.join(root, "aside.log")
        watcher = nw.Watcher([directory])
        with watcher:
            wait_until_watched(real)
            os.rename(journal, aside)
            settle()
            if {while_exited!r} == "back just before the exit":
                os.rename(aside, journal)
        if {while_exited!r} == "back while exited":
            os.rename(aside, journal)
        elif {while_exited!r} == "another file under its name":
            write(journal, fileheader("2024-01-01T01:00:00Z") + music("NewFile"))
        with watcher:
            append(journal, music("AfterEntry"))
            show(exactly(watcher, 3 if {while_exited!r} == "another file under its name" else 1))
    """)
    expected = ["Fileheader", "Music:NewFile"] if while_exited == "another file under its name" else []
    assert out == [str(expected + ["Music:AfterEntry"])]


@pytest.mark.parametrize("arrival", ["made after the entry", "put in place of the followed one",
                                     "removed and made again", "reached by a re-pointed link",
                                     "made again, part 2 right after part 1"])
def test_every_journal_file_of_a_directory_the_path_comes_to_name_is_read(arrival):
    # Two journal files newer than the one read, each with its own lines.
    out = run(f"""
        def fill(target):
            os.makedirs(target, exist_ok=True)
            for day, name in enumerate(NEWER, start=2):
                write(os.path.join(target, name), fileheader(f"2024-01-0{{day}}T00:00:00Z") + music(name[8:18]))

        arrival = {arrival!r}
        prepared = os.path.join(root, "prepared")
        followed = os.path.join(root, "later") if arrival == "made after the entry" else directory
        with nw.Watcher([followed]) as watcher:
            wait_until_watched(root if arrival == "made after the entry" else real)
            if arrival == "made after the entry":
                fill(prepared)
                os.rename(prepared, followed)
            elif arrival == "put in place of the followed one":
                fill(prepared)
                os.rename(real, real + ".old")
                os.rename(prepared, real)
            elif arrival == "removed and made again":
                shutil.rmtree(real)
                fill(real)
            elif arrival == "reached by a re-pointed link":
                fill(prepared)
                point_link_at(prepared)
            else:
                shutil.rmtree(real)
                os.mkdir(real)
                write(os.path.join(real, NEWER[0]), fileheader("2024-01-02T00:00:00Z"))
                append(os.path.join(real, NEWER[0]), music(NEWER[0][8:18]))
                write(os.path.join(real, NEWER[1]), fileheader("2024-01-03T00:00:00Z") + music(NEWER[1][8:18]))
            show(exactly(watcher, 4))
    """)
    assert out == ["['Fileheader', 'Music:2024-01-02', 'Fileheader', 'Music:2024-01-03']"]


def test_a_newer_journal_file_made_after_an_even_newer_one_is_read():
    # A sync tool delivering the files of several sessions in its own order;
    # a restored backup, older than every file read, stays unread.
    out = run("""
        with nw.Watcher([directory]) as watcher:
            wait_until_watched(real)
            write(os.path.join(real, NEWER[1]), fileheader("2024-01-03T00:00:00Z") + music("Third"))
            show(take(watcher, 2))
            write(os.path.join(real, NEWER[0]), fileheader("2024-01-02T00:00:00Z") + music("Second"))
            write(os.path.join(real, "Journal.2023-12-31T000000.01.log"), fileheader() + music("Backup"))
            show(exactly(watcher, 2))
    """)
    assert out == ["['Fileheader', 'Music:Third']", "['Fileheader', 'Music:Second']"]


# A companion file and its line as the game writes them: each kind's file,
# one event with what only the file holds, at the time given.
COMPANIONS = """
    import json
    STATION = {"MarketID": 128151288, "StationName": "George Lucas", "StationType": "Coriolis",
               "StarSystem": "Leesti"}
    def companion(kind, timestamp, what):
        members = {"NavRoute": {"Route": [{"StarSystem": what, "SystemAddress": 1, "StarPos": [0, 0, 0],
                                           "StarClass": "G"}]},
                   "Market": {**STATION, "Items": [{"id": 1, "Name": what, "Category": "c", "BuyPrice": 1,
                                                    "SellPrice": 1, "MeanPrice": 1, "StockBracket": 0,
                                                    "DemandBracket": 0, "Stock": 0, "Demand": 0,
                                                    "Consumer": False, "Producer": False, "Rare": False}]},
                   "ModuleInfo": {"Modules": [{"Slot": what, "Item": "int_x", "Power": 1.0}]}}[kind]
        return json.dumps({"timestamp": timestamp, "event": kind, **members})
    def line(kind, timestamp):
        return journal_line(kind, timestamp, **(STATION if kind == "Market" else {}))
    FILES = {"NavRoute": "NavRoute.json", "Market": "Market.json", "ModuleInfo": "ModulesInfo.json"}
    def file_of(kind):
        return os.path.join(directory, FILES[kind])
"""


@pytest.mark.parametrize("kind", ["NavRoute", "Market", "ModuleInfo"])
def test_a_companion_file_whose_line_was_read_at_the_entry_pairs_with_no_later_line(kind):
    # The journal and the file hold one event when the tool starts; a new
    # one follows within 5 s, its line read before its file is rewritten.
    out = run(COMPANIONS, f"""
        append(journal, line({kind!r}, "2024-01-01T10:20:00Z"))
        write(file_of({kind!r}), companion({kind!r}, "2024-01-01T10:20:00Z", "Old"))
        with nw.Watcher([directory]) as watcher:
            wait_until_watched(real)
            settle()
            append(journal, line({kind!r}, "2024-01-01T10:20:03Z"))
            settle()
            write(file_of({kind!r}), companion({kind!r}, "2024-01-01T10:20:03Z", "New"))
            got = take_events(watcher, 1, timeout=3.0) + take_events(watcher, 1, timeout=1.2)
            show([(event["event"], event["timestamp"], "Old" in json.dumps(event)) for event in got])
    """)
    assert out == [str([(kind, "2024-01-01T10:20:03Z", False)])]


@pytest.mark.parametrize("gone", ["directory renamed away", "directory removed and made again"])
def test_a_companion_file_gone_before_it_is_read_gives_no_error(gone):
    out = run(COMPANIONS, f"""
        with nw.Watcher([directory]) as watcher:
            wait_until_watched(real)
            append(journal, line("Market", "2024-01-01T10:20:00Z"))
            write(file_of("Market"), companion("Market", "2024-01-01T10:20:00Z", "Gone"))
            if {gone!r} == "directory renamed away":
                os.rename(real, real + ".away")
            else:
                shutil.rmtree(real)
                os.mkdir(real)
            show(exactly(watcher, 1))
    """)
    assert out == ["['Market']"]
