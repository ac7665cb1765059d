"""Follow Elite Dangerous journal directories and print each new event.

    python examples/follow_journal.py [--full] [DIRECTORY ...]

Given directories, it follows them until Ctrl-C; what the journal held before
the start is read into the game state but not printed. Given none, it writes
a short sample session into a temporary directory, as the game would, and
follows that until every line of it has arrived.
"""
import argparse
import pprint
import sys
import tempfile
import time
from datetime import datetime, timezone

import _native_watcher

from event_lines import error_line, event_line, note_line
from sample_session import SessionWriter, sample_session

WAIT_MS = 200
# How long to wait, once the sample's writer is done, for the last results.
LAST_RESULTS_GRACE_SECONDS = 3.0


def follow(watcher, on_event, on_error, done):
    """Hands each event dict to `on_event` and each error to `on_error` until `done()`."""
    while not done():
        try:
            result = watcher.watch(WAIT_MS, None)
        except RuntimeError as error:  # a line or companion file that is no valid event
            on_error(error)
            continue
        if isinstance(result, tuple):
            _state, event = result
            on_event(event)


def follow_sample_session(directory, on_event, on_error, pace=0.4, warmup=0.5, on_note=None):
    """Writes the sample session into `directory` while following it.

    `on_note(text)` is told what to look for just before a result that shows
    something worth a word. Returns True once every step's result has
    arrived (each step brings one: the Market line and Market.json bring one
    together), False if they did not all arrive in time after the last line
    was written.
    """
    steps = sample_session(datetime.now(timezone.utc))
    # Each note comes once, before the first result of its kind (None: an error).
    notes = {step.kind: step.note for step in steps if step.note}
    received = 0
    writer_done_at = None

    def tell(kind):
        if kind in notes and on_note:
            on_note(notes.pop(kind))

    def take(event):
        nonlocal received
        tell(event["event"])
        on_event(event)
        received += 1

    def take_error(error):
        nonlocal received
        tell(None)
        on_error(error)
        received += 1

    def done():
        nonlocal writer_done_at
        if received == len(steps):
            return True
        if writer_done_at is None and not writer.is_alive():
            writer_done_at = time.monotonic()
        return writer_done_at is not None and time.monotonic() - writer_done_at > LAST_RESULTS_GRACE_SECONDS

    writer = SessionWriter(directory, steps, pace=pace, warmup=warmup)
    with _native_watcher.Watcher([directory]) as watcher:
        writer.start()
        try:
            follow(watcher, take, take_error, done)
        finally:
            writer.stop()
    return received == len(steps)


def printer(full):
    def print_event(event):
        print(event_line(event), flush=True)
        if full:
            print(pprint.pformat(event, indent=4, width=110, sort_dicts=False), flush=True)
    return print_event


def print_error(error):
    print(error_line(error), flush=True)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("directories", nargs="*", metavar="DIRECTORY", help="a journal directory to follow")
    parser.add_argument("--full", action="store_true", help="print each event's whole dict too")
    parser.add_argument("--pace", type=float, default=0.4, metavar="SECONDS",
                        help="time between two lines of the sample session (default 0.4)")
    args = parser.parse_args(argv)
    print_event = printer(args.full)

    if args.directories:
        print(f"Following {', '.join(args.directories)}; new events appear as the game writes them "
              "(Ctrl-C stops).", flush=True)
        with _native_watcher.Watcher(args.directories) as watcher:
            follow(watcher, print_event, print_error, done=lambda: False)
        return 0

    with tempfile.TemporaryDirectory(prefix="sample-journal-") as directory:
        print(f"No journal directory given: writing a sample session into {directory}, as the game would, "
              "and following it.", flush=True)
        counts = {"events": 0, "errors": 0}

        def count_and_print(event):
            counts["events"] += 1
            print_event(event)

        def count_and_print_error(error):
            counts["errors"] += 1
            print_error(error)

        finished = follow_sample_session(directory, count_and_print, count_and_print_error, pace=args.pace,
                                         on_note=lambda note: print(note_line(note), flush=True))
    if not finished:
        print("Not every line of the sample session arrived.", file=sys.stderr)
        return 1
    print(f"The sample session is over: {counts['events']} events and {counts['errors']} error(s).")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except KeyboardInterrupt:
        sys.exit(130)
