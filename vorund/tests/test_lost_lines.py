"""No line is lost to the order or shape of the file-system events: a line
written after `__enter__` returned arrives as an event, whatever follows it
within the debounce time-out, and whatever the start-up replay is doing."""
import textwrap

import pytest

from fs_helpers import run_in_child

# Each child waits with deadlines; the time limit only bounds a hang.
CHILD_LIMIT = 120

# Run in each child before its script: a journal directory with its header,
# and large journals made quickly, one repeated line that the state keeps.
PRELUDE = """
    from conftest import JOURNAL_NAME, fileheader, journal_line
    import tempfile
    NEWER = ["Journal.2024-01-02T000000.01.log", "Journal.2024-01-03T000000.01.log",
             "Journal.2024-01-04T000000.01.log"]
    DOCKED = journal_line("Docked", StationName="Jameson Memorial", StationType="Orbis",
                          StarSystem="Shinrarta Dezhra", SystemAddress=3932277478106, MarketID=128666762,
                          DistFromStarLS=346.1)

    def journal_of(directory, megabytes):
        path = os.path.join(directory, JOURNAL_NAME)
        with open(path, "w", encoding="utf-8") as out:
            out.write(fileheader() + DOCKED * (megabytes * 1024 * 1024 // len(DOCKED)))
        return path

    def append(path, text):
        with open(path, "a", encoding="utf-8") as out:
            out.write(text)

    def wait_for_replay(path):
        # The entry reads a first block; once the offset moves past it, the
        # worker's replay runs.
        at_entry = offset = read_offset(path)
        while offset == at_entry:
            offset = read_offset(path)
        return offset

    directory = tempfile.mkdtemp()
    journal = os.path.join(directory, JOURNAL_NAME)
"""


def run(script):
    return run_in_child(textwrap.dedent(PRELUDE) + textwrap.dedent(script), timeout=CHILD_LIMIT)


def test_a_line_before_a_short_lived_file_of_the_same_name_arrives():
    # Appended, then the journal removed and a file of its name made and
    # removed, all within the debounce time-out: the short-lived file may go
    # unseen, the line may not.
    out = run("""
        append(journal, fileheader())
        with nw.Watcher([directory]) as watcher:
            wait_until_watched(directory)
            append(journal, journal_line("Music", MusicTrack="BeforeRemoval"))
            os.remove(journal)
            append(journal, fileheader("2024-01-01T01:00:00Z"))
            os.remove(journal)
            print(take(watcher, 1, timeout=10.0), take(watcher, 1, timeout=0.8))
    """)
    assert out.strip() == "['Music:BeforeRemoval'] []"


@pytest.mark.parametrize("replace", ["renamed over", "removed and written anew"])
def test_the_last_line_of_a_replaced_journal_arrives_before_its_replacement(replace):
    out = run(f"""
        append(journal, fileheader())
        replacement = fileheader("2024-01-01T01:00:00Z") + journal_line("Music", MusicTrack="Replacement")
        with nw.Watcher([directory]) as watcher:
            wait_until_watched(directory)
            append(journal, journal_line("Music", MusicTrack="Last"))
            if {replace!r} == "renamed over":
                append(journal + ".tmp", replacement)
                os.rename(journal + ".tmp", journal)
            else:
                os.remove(journal)
                append(journal, replacement)
            print(take(watcher, 3, timeout=10.0), take(watcher, 1, timeout=0.8))
    """)
    assert out.strip() == "['Music:Last', 'Fileheader', 'Music:Replacement'] []"


def test_the_noted_journal_replaced_during_the_replay_gives_its_last_line():
    out = run("""
        size = os.path.getsize(journal_of(directory, 35))
        replacement = fileheader("2024-01-01T01:00:00Z") + journal_line("Music", MusicTrack="Replacement")
        with nw.Watcher([directory]) as watcher:
            offset = wait_for_replay(journal)
            append(journal, journal_line("Music", MusicTrack="Last"))
            append(journal + ".tmp", replacement)
            os.rename(journal + ".tmp", journal)
            assert offset is not None and read_offset(journal, deleted=True) < size, \
                "the replay ended first; make it longer"
            print(take(watcher, 3, timeout=60.0), take(watcher, 1, timeout=0.8))
    """)
    assert out.strip() == "['Music:Last', 'Fileheader', 'Music:Replacement'] []"


@pytest.mark.parametrize("megabytes,during_replay", [(2, False), (55, True)],
                         ids=["right after enter", "during the replay"])
def test_every_journal_file_made_during_the_start_arrives_in_name_order(megabytes, during_replay):
    out = run(f"""
        size = os.path.getsize(journal_of(directory, {megabytes}))
        with nw.Watcher([directory]) as watcher:
            if {during_replay}:
                wait_for_replay(journal)
            for day, name in enumerate(NEWER, start=2):
                append(os.path.join(directory, name), fileheader(f"2024-01-0{{day}}T00:00:00Z")
                       + journal_line("Music", MusicTrack=name[8:18]))
            if {during_replay}:
                assert read_offset(journal) < size, "the replay ended first; make it longer"
            print(take(watcher, 6, timeout=60.0), take(watcher, 1, timeout=0.8))
    """)
    assert out.strip() == ("['Fileheader', 'Music:2024-01-02', 'Fileheader', 'Music:2024-01-03', "
                           "'Fileheader', 'Music:2024-01-04'] []")


def test_a_reentry_during_the_first_replay_sends_what_was_written_after_the_first_enter():
    out = run("""
        size = os.path.getsize(journal_of(directory, 35))
        watcher = nw.Watcher([directory])
        watcher.__enter__()
        wait_for_replay(journal)
        append(journal, journal_line("Music", MusicTrack="Entered"))
        watcher.__exit__(None, None, None)
        append(journal, journal_line("Music", MusicTrack="WhileExited"))
        assert read_offset(journal) < size, "the replay ended first; make it longer"
        with watcher:
            print(take(watcher, 2, timeout=60.0), take(watcher, 1, timeout=0.8))
    """)
    assert out.strip() == "['Music:Entered', 'Music:WhileExited'] []"


def test_a_directory_made_while_exited_arrives_as_events_at_the_reentry():
    out = run("""
        missing = os.path.join(directory, "later")
        watcher = nw.Watcher([missing])
        with watcher:
            pass
        os.mkdir(missing)
        append(os.path.join(missing, JOURNAL_NAME), fileheader() + journal_line("Music", MusicTrack="Made"))
        with watcher:
            print(take(watcher, 2, timeout=10.0), take(watcher, 1, timeout=0.8))
    """)
    assert out.strip() == "['Fileheader', 'Music:Made'] []"
