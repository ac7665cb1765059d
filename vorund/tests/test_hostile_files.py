"""Files that are no journal's: FIFOs and devices under journal and companion
file names, lines and files far past any real size, memory running out.
Each runs in a child process with a time limit, and those about memory under
an address-space limit, so a hang or an abort fails the test."""
import os

from conftest import JOURNAL_NAME, journal_line, make_journal_dir
from fs_helpers import ONE_ARENA, run_in_child

NEWER = "Journal.2099-01-01T000000.01.log"
LINE_TOO_LONG = "error:journal line is longer than 16777216 bytes"


def test_a_fifo_under_a_journal_or_companion_name_stops_nothing(tmp_path):
    a, b = make_journal_dir(tmp_path / "a"), make_journal_dir(tmp_path / "b")
    os.mkfifo(os.path.join(a, NEWER))  # there at the start
    output = run_in_child(f"""
        a, b = {a!r}, {b!r}
        watcher = nw.Watcher([a, b]).__enter__()
        wait_until_watched(a)
        wait_until_watched(b)
        with open(os.path.join(a, {JOURNAL_NAME!r}), "a") as journal:
            journal.write({journal_line("Music", MusicTrack="A")!r})
        print(take(watcher, 1))
        os.mkfifo(os.path.join(b, {NEWER!r}))  # made while watching
        os.mkfifo(os.path.join(b, "Market.json"))
        os.utime(os.path.join(b, "Market.json"))
        with open(os.path.join(b, {JOURNAL_NAME!r}), "a") as journal:
            journal.write({journal_line("Music", MusicTrack="B")!r})
        print(sorted(take(watcher, 2)))
        watcher.__exit__(None, None, None)
        """, timeout=30)
    assert output.splitlines() == [
        "['Music:A']",
        "['Music:B', 'error:companion file is not a regular file']",
    ]


def test_a_journal_name_linked_to_dev_zero_is_not_read(tmp_path):
    directory = make_journal_dir(tmp_path / "journals")
    os.symlink("/dev/zero", os.path.join(directory, NEWER))
    output = run_in_child(f"""
        limit_address_space(256 << 20)
        watcher = nw.Watcher([{directory!r}]).__enter__()
        wait_until_watched({directory!r})
        with open(os.path.join({directory!r}, {JOURNAL_NAME!r}), "a") as journal:
            journal.write({journal_line("Music", MusicTrack="live")!r})
        print(take(watcher, 1))
        """, timeout=30, env=ONE_ARENA)
    assert output.splitlines() == ["['Music:live']"]


def test_a_journal_that_grows_without_a_line_feed_is_one_error(tmp_path):
    directory = make_journal_dir(tmp_path / "journals")
    output = run_in_child(f"""
        path = os.path.join({directory!r}, {JOURNAL_NAME!r})
        watcher = nw.Watcher([{directory!r}]).__enter__()
        wait_until_watched({directory!r})
        limit_address_space(96 << 20)
        # A tail of zero bytes larger than the memory left, without disk.
        os.truncate(path, os.path.getsize(path) + (192 << 20))
        print(take(watcher, 1, timeout=20))
        with open(path, "a") as journal:
            journal.write("\\n" + {journal_line("Music", MusicTrack="after")!r})
        print(take(watcher, 1))
        """, timeout=60, env=ONE_ARENA)
    assert output.splitlines() == [f"['{LINE_TOO_LONG}']", "['Music:after']"]


def test_a_huge_companion_file_is_one_error(tmp_path):
    directory = make_journal_dir(tmp_path / "journals")
    output = run_in_child(f"""
        watcher = nw.Watcher([{directory!r}]).__enter__()
        # The entry reads the companion files before the journal: once a line
        # written after it arrives, that read is over.
        with open(os.path.join({directory!r}, {JOURNAL_NAME!r}), "a") as journal:
            journal.write({journal_line("Music", MusicTrack="entered")!r})
        print(take(watcher, 1))
        limit_address_space(128 << 20)
        # Made at its size beside the directory and moved in, so that no read
        # finds it empty and then reads on into its zeros.
        huge = {str(tmp_path / "Market.json")!r}
        with open(huge, "w") as market:
            market.truncate(4 << 30)
        os.rename(huge, os.path.join({directory!r}, "Market.json"))
        print(take(watcher, 1))
        """, timeout=30, env=ONE_ARENA)
    assert output.splitlines() == ["['Music:entered']", "['error:companion file is larger than 67108864 bytes']"]


def test_the_worker_goes_on_when_memory_runs_out(tmp_path):
    # A line below the length limit that does not fit in the memory left:
    # an error result, and the next line is read.
    directory = make_journal_dir(tmp_path / "journals")
    output = run_in_child(f"""
        path = os.path.join({directory!r}, {JOURNAL_NAME!r})
        watcher = nw.Watcher([{directory!r}]).__enter__()
        wait_until_watched({directory!r})
        line = {journal_line("Music", MusicTrack="x")!r}.replace('"x"', '"' + "x" * (14 << 20) + '"').encode()
        after = {journal_line("Music", MusicTrack="after")!r}.encode()
        limit_address_space(12 << 20)
        with open(path, "ab") as journal:
            journal.write(line)
            journal.write(after)
        print(take(watcher, 2))
        """, timeout=30, env=ONE_ARENA)
    assert output.splitlines() == ["['error:out of memory', 'Music:after']"]
