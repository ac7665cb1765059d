"""The module's attributes and its state classes."""
import pytest

import _native_watcher as nw

REGISTERED = ["GameState", "EngineerProgress", "PowerplayInfo", "BackpackContents", "SuitLoadout", "Suit",
              "Module", "FuelTanks", "ModuleEngineering", "ModuleModifier"]


def test_module_attributes():
    assert nw.__version__ == "0.3.1"
    assert nw.__all__ == ["__version__", "Watcher", *REGISTERED]
    assert nw.__doc__ == ""


@pytest.mark.parametrize("name", REGISTERED + ["Watcher"])
def test_classes_belong_to_builtins(name):
    assert getattr(nw, name).__module__ == "builtins"


@pytest.mark.parametrize("name", REGISTERED)
def test_state_classes_cannot_be_called(name):
    with pytest.raises(TypeError):
        getattr(nw, name)()


def test_watcher_signatures():
    assert nw.Watcher.__text_signature__ == "(paths)"
    assert nw.Watcher.watch.__text_signature__ == "($self, timeout_ms, stop_event)"
    assert nw.Watcher.__enter__.__text_signature__ == "($self)"
    assert nw.Watcher.__exit__.__text_signature__ == "($self, _exc_type, _exc_value, _traceback)"
    assert nw.Watcher.__doc__ is None


def test_watcher_cannot_be_subclassed():
    with pytest.raises(TypeError):
        type("Sub", (nw.Watcher,), {})
