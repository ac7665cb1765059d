"""The module in more than one interpreter, and imported again after being dropped.

Each import has its own classes and state: a subinterpreter with its own GIL
imports the module and follows a journal, and a module object dropped from
`sys.modules` leaves the next import working. Each case runs in a child
process, so that a crash fails the case instead of the suite.
"""
import pytest

from conftest import run_child

# Runs `code` in a new interpreter with its own GIL, `shared` set as globals
# there; raises AssertionError with the interpreter's traceback on failure.
RUN_IN_SUBINTERPRETER = """
def run_in_subinterpreter(code, **shared):
    try:
        from concurrent import interpreters
    except ImportError:
        interpreters = None
    if interpreters is not None:
        interpreter = interpreters.create()
        try:
            interpreter.prepare_main(**shared)
            interpreter.exec(code)
        finally:
            interpreter.close()
        return
    import _interpreters
    interpreter = _interpreters.create("isolated")
    try:
        failure = _interpreters.exec(interpreter, code, shared)
        if failure is not None:
            raise AssertionError(failure.errdisplay)
    finally:
        _interpreters.destroy(interpreter)
"""

# Follows a fresh journal directory and returns the first appended event's dict.
FOLLOW_A_JOURNAL = """
import json, os, tempfile, time
import _native_watcher as nw

def follow_a_journal(track):
    directory = tempfile.mkdtemp()
    journal = os.path.join(directory, "Journal.2024-01-01T000000.01.log")
    def append(event, **members):
        with open(journal, "a") as file:
            file.write(json.dumps({"timestamp": "2024-01-01T00:00:00Z", "event": event, **members}) + "\\n")
    append("Fileheader", part=1, language="English/UK", Odyssey=True, gameversion="4.0.0.1", build="r1")
    with nw.Watcher([directory]) as watcher:
        assert watcher.watch(300, None) == "timeout"
        append("Music", MusicTrack=track)
        state, event = watcher.watch(5000, None)
    assert isinstance(state, nw.GameState)
    return event
"""


def has_subinterpreters():
    try:
        from concurrent import interpreters  # noqa: F401
    except ImportError:
        try:
            import _interpreters  # noqa: F401
        except ImportError:
            return False
    return True


needs_subinterpreters = pytest.mark.skipif(not has_subinterpreters(), reason="no subinterpreters in this Python")


def run(code):
    child = run_child(code, timeout=60)
    assert child.returncode == 0, child.stderr
    return child.stdout


@needs_subinterpreters
def test_a_subinterpreter_with_its_own_gil_follows_a_journal():
    out = run(RUN_IN_SUBINTERPRETER + FOLLOW_A_JOURNAL + f"FOLLOW_A_JOURNAL = {FOLLOW_A_JOURNAL!r}" + """
run_in_subinterpreter(FOLLOW_A_JOURNAL + '''
event = follow_a_journal("inside")
assert event == {"event": "Music", "MusicTrack": "inside", "timestamp": "2024-01-01T00:00:00Z"}, event
''', FOLLOW_A_JOURNAL=FOLLOW_A_JOURNAL)
print(follow_a_journal("outside")["MusicTrack"])
""")
    assert out == "outside\n"


@needs_subinterpreters
def test_each_interpreter_has_classes_of_its_own():
    run(RUN_IN_SUBINTERPRETER + """
import _native_watcher as nw
names = ["Watcher", "GameState", "EngineerProgress"]
run_in_subinterpreter('''
import _native_watcher as nw
for name, outer in zip(names.split(), outer_ids.split()):
    assert id(getattr(nw, name)) != int(outer), name
assert nw.EngineerProgress.Ranked(1, 2)[1] == 2
''', names=" ".join(names), outer_ids=" ".join(str(id(getattr(nw, name))) for name in names))
assert nw.EngineerProgress.Progress("Known")[0] == "Known"
""")


def test_importing_again_after_dropping_the_module_works():
    out = run(FOLLOW_A_JOURNAL + """
import gc, importlib, sys
first = nw
older_watcher_class = first.Watcher
del sys.modules["_native_watcher"], nw
second = importlib.import_module("_native_watcher")
assert second is not first and second.Watcher is not older_watcher_class
del first, older_watcher_class
gc.collect()
nw = second
print(follow_a_journal("again")["MusicTrack"])
""")
    assert out == "again\n"
