"""EngineerProgress.Ranked and EngineerProgress.Progress: build, index, match."""
import pytest

from _native_watcher import EngineerProgress

Ranked = EngineerProgress.Ranked
Progress = EngineerProgress.Progress


def test_class_attributes():
    assert Ranked.__qualname__ == "EngineerProgress.Ranked"
    assert Progress.__qualname__ == "EngineerProgress.Progress"
    assert Ranked.__match_args__ == ("_0", "_1")
    assert Progress.__match_args__ == ("_0",)
    assert Ranked.__text_signature__ == "(_0, _1)"
    assert Progress.__text_signature__ == "(_0)"
    assert Ranked.__doc__ is None
    assert EngineerProgress.Ranked is Ranked


def test_ranked_values_and_indexing():
    ranked = Ranked(3, 45)
    assert (ranked._0, ranked._1, len(ranked), ranked[0], ranked[1]) == (3, 45, 2, 3, 45)
    assert isinstance(ranked, EngineerProgress)
    keywords = Ranked(_1=5, _0=2)
    assert (keywords._0, keywords._1) == (2, 5)
    with pytest.raises(IndexError, match="^tuple index out of range$"):
        ranked[2]


def test_progress_values_and_indexing():
    progress = Progress("Invited")
    assert (progress._0, progress[0], len(progress)) == ("Invited", "Invited", 1)
    with pytest.raises(IndexError, match="^tuple index out of range$"):
        progress[1]


@pytest.mark.parametrize("build, error, text", [
    (lambda: Ranked(1), TypeError, "Ranked.__new__() missing 1 required positional argument: '_1'"),
    (lambda: Ranked(), TypeError, "Ranked.__new__() missing 2 required positional arguments: '_0' and '_1'"),
    (lambda: Ranked(1, 2, 3), TypeError, "Ranked.__new__() takes 2 positional arguments but 3 were given"),
    (lambda: Ranked(1, _0=2), TypeError, "Ranked.__new__() got multiple values for argument '_0'"),
    (lambda: Ranked(1, 2, x=3), TypeError, "Ranked.__new__() got an unexpected keyword argument 'x'"),
    (lambda: Ranked("1", 2), TypeError, "argument '_0': "),
    (lambda: Ranked(2147483648, 0), OverflowError, ""),
    (lambda: Progress(5), TypeError, "argument '_0': "),
    (lambda: Ranked(1, 2)["a"], TypeError, "argument 'idx': "),
    (lambda: Ranked(1, 2)[-1], OverflowError, ""),
])
def test_argument_errors(build, error, text):
    with pytest.raises(error) as raised:
        build()
    assert str(raised.value).startswith(text)


def test_pattern_matching():
    def describe(progress):
        match progress:
            case Progress(stage):
                return f"stage {stage}"
            case Ranked(rank, towards):
                return f"rank {rank} ({towards}%)"
        return "none"

    assert describe(Progress("Known")) == "stage Known"
    assert describe(Ranked(4, 20)) == "rank 4 (20%)"
