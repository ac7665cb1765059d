"""Lines of different journal files arrive in the order of the files' names,
however close together the files are made: an older file's lines before a
newer file's. Each case makes its files several times over under one Watcher,
in a child process with a time limit, over a real directory and inotify."""
import json
import textwrap

import pytest

from fs_helpers import run_in_child

TRIES = 4

# Run in each child before its case: a followed journal directory, and
# journal files each a header and one line, newer every time.
PRELUDE = """
    import json, shutil, tempfile
    from conftest import JOURNAL_NAME, fileheader, journal_line

    directory = os.path.join(tempfile.mkdtemp(), "journals")
    os.mkdir(directory)
    with open(os.path.join(directory, JOURNAL_NAME), "w", encoding="utf-8") as out:
        out.write(fileheader() + journal_line("Music", MusicTrack="replayed"))
    newest = JOURNAL_NAME
    made = 0

    def append(name, text):
        with open(os.path.join(directory, name), "a", encoding="utf-8") as out:
            out.write(text)

    def next_name(part=False):
        global newest, made
        made += 1
        if part:
            newest = newest[:-6] + f"{int(newest[-6:-4]) + 1:02d}.log"
        else:
            newest = f"Journal.2024-{1 + made // 28:02d}-{1 + made % 28:02d}T000000.01.log"
        return newest

    def make_file(part=False):
        # Header and line written at once, as a sync tool writes a file.
        name = next_name(part)
        append(name, journal_line("Fileheader", part=1, language="English/UK", Odyssey=True,
                                  gameversion="4.0.0.1", build=name)
                     + journal_line("Music", MusicTrack=name))
        return [f"Fileheader:{name}", f"Music:{name}"]

    def make_files(count, apart):
        expected = []
        for index in range(count):
            if index:
                time.sleep(apart)
            expected += make_file()
        return expected

    def shown(result):
        if isinstance(result, RuntimeError):
            return f"error:{result}"
        event = result[1]
        return f"{event['event']}:{event.get('build') or event.get('MusicTrack')}"

    tries = []
    watcher = nw.Watcher([directory])
    watcher.__enter__()
    wait_until_watched(directory)
"""

# Each case does one try (`attempt` counts them) and returns what must arrive,
# in order; a line of one try left for the next fails that one.
CASES = {
    **{f"{count} newer files {int(apart * 1000)} ms apart": f"return make_files({count}, {apart})"
       for count in (2, 3) for apart in (0, 0.01, 0.1)},
    **{f"a line, then the next part {int(apart * 1000)} ms later": f"""
        append(newest, journal_line("Music", MusicTrack="last line"))
        time.sleep({apart})
        return ["Music:last line"] + make_file(part=True)
        """ for apart in (0, 0.05, 0.2)},
    # The files written at once, or up to 0.45 s after the directory was
    # made: before or after the watcher has looked at it.
    "a directory made again": """
        shutil.rmtree(directory)
        os.mkdir(directory)
        time.sleep(attempt * 0.15)
        return make_files(2, 0)
        """,
    "newer files made while exited": """
        watcher.__exit__(None, None, None)
        expected = make_files(3, 0)
        watcher.__enter__()
        return expected
        """,
}


@pytest.mark.parametrize("case", CASES)
def test_an_older_files_lines_arrive_before_a_newer_files(case):
    one_try = "def one_try(attempt):\n" + textwrap.indent(textwrap.dedent(CASES[case]), "    ")
    script = textwrap.dedent(PRELUDE) + one_try + textwrap.dedent(f"""
        for attempt in range({TRIES}):
            expected = one_try(attempt)
            tries.append([expected, take(watcher, len(expected), timeout=5.0, shown=shown)])
        tries.append([[], take(watcher, 1, timeout=0.5, shown=shown)])
        watcher.__exit__(None, None, None)
        print(json.dumps(tries))
        """)
    for expected, got in json.loads(run_in_child(script, timeout=120)):
        assert got == expected
