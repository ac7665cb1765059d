"""Error texts reach Python whole, also when they hold a NUL."""
import pytest

from conftest import journal_line


@pytest.mark.parametrize("line, text", [
    (r'{"timestamp":"2024-01-01T00:00:00Z","event":"Bad\u0000x"}' "\n", "unknown variant `Bad\x00x`, expected one of "),
    (r'{"timestamp":"2024-01-01T00:00:00Z","event":"Music","MusicTrack":"a","A\u0000b":1}' "\n",
     "unknown field `A\x00b`, expected `MusicTrack` or `timestamp`"),
], ids=["event name", "member name"])
def test_error_text_with_nul_is_whole(journal_dir, running_watcher, line, text):
    journal_dir.append(line)
    journal_dir.append(journal_line("Music", MusicTrack="after"))
    with pytest.raises(RuntimeError) as raised:
        running_watcher.watch(3000, None)
    assert str(raised.value).startswith(text)
    assert running_watcher.watch(3000, None)[1]["MusicTrack"] == "after"
