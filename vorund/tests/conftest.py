"""Fixtures for driving a Watcher over a real temporary journal directory."""
import json
import os
import subprocess
import sys
import textwrap

import pytest

import _native_watcher

JOURNAL_NAME = "Journal.2024-01-01T000000.01.log"


def journal_line(event, timestamp="2024-01-01T00:00:00Z", **members):
    """One journal line as the game writes it: timestamp and event first."""
    return json.dumps({"timestamp": timestamp, "event": event, **members}) + "\n"


def fileheader(timestamp="2024-01-01T00:00:00Z"):
    return journal_line("Fileheader", timestamp, part=1, language="English/UK", Odyssey=True,
                        gameversion="4.0.0.1", build="r1")


class JournalDir:
    def __init__(self, path):
        self.path = path

    def file(self, name=JOURNAL_NAME):
        return os.path.join(self.path, name)

    def append(self, text, name=JOURNAL_NAME):
        with open(self.file(name), "a", encoding="utf-8", newline="") as journal:
            journal.write(text)

    def append_bytes(self, data, name=JOURNAL_NAME):
        with open(self.file(name), "ab") as journal:
            journal.write(data)

    def write_companion(self, name, text):
        # Written in place, as the game does.
        with open(os.path.join(self.path, name), "w", encoding="utf-8") as companion:
            companion.write(text)


def make_journal_dir(path):
    """Makes the directory `path` with a journal file holding its header;
    returns the path as text."""
    os.mkdir(path)
    (path / JOURNAL_NAME).write_text(fileheader())
    return str(path)


@pytest.fixture
def journal_dir(tmp_path):
    directory = JournalDir(str(tmp_path))
    directory.append(fileheader())
    return directory


@pytest.fixture
def running_watcher(journal_dir):
    """A Watcher over `journal_dir`, entered, after its start-up replay."""
    watcher = _native_watcher.Watcher([journal_dir.path])
    with watcher:
        # What the journal held at the entry feeds the state; lines appended
        # from then on are news.
        yield watcher


def next_event(watcher, timeout_ms=3000):
    result = watcher.watch(timeout_ms, None)
    assert isinstance(result, tuple), result
    state, event = result
    assert isinstance(state, _native_watcher.GameState)
    return event


def run_child(code, timeout=30, env=None, prefix=()):
    """Runs `code` in a fresh interpreter that imports this module; a child that
    does not end within `timeout` seconds is killed and fails the test.
    `env` adds variables to the child's environment; `prefix` is a command
    that runs the interpreter (as `unshare -m` does)."""
    env = dict(os.environ, PYTHONPATH=os.path.dirname(_native_watcher.__file__), **(env or {}))
    return subprocess.run([*prefix, sys.executable, "-c", textwrap.dedent(code)], env=env, capture_output=True,
                          text=True, timeout=timeout)
