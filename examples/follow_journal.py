"""Follow an Elite Dangerous journal directory and print every new event.

    python examples/follow_journal.py ~/path/to/journal/directory

Stop with Ctrl-C.
"""
import json
import sys

import _native_watcher


def main(directories):
    if not directories:
        sys.exit(__doc__)
    with _native_watcher.Watcher(directories) as watcher:
        while True:
            try:
                result = watcher.watch(500, None)
            except RuntimeError as error:  # a line or companion file that is no valid event
                print(f"error: {error}", file=sys.stderr, flush=True)
                continue
            if result == "timeout":
                continue
            if not isinstance(result, tuple):  # "stop", or the watcher is gone
                return
            _state, event = result
            print(json.dumps(event, ensure_ascii=False), flush=True)


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except KeyboardInterrupt:
        pass
