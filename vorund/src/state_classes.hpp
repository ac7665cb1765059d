#pragma once
// The game-state classes that Python sees. A GameState object holds one state
// snapshot and is opaque; EngineerProgress has two alternative classes,
// Ranked and Progress, that Python can build, index and match.
#include <Python.h>

#include <span>

#include "module_state.hpp"
#include "py_ref.hpp"
#include "state/snapshots.hpp"

namespace vorund {

struct StateClass {
    const char* name;
    // A new class of `module` named `name`, or nullptr with the Python error set.
    PyRef (*make)(PyObject* module, const char* name);
    // Where the module state keeps the class for the code's own use, if it does.
    PyObject* ModuleState::*kept_as;
};

// The state classes, in the order the module adds them.
std::span<const StateClass> state_classes();

// A new GameState object that holds the snapshot `state`, or nullptr with
// the Python error set.
PyRef game_state_to_python(const ModuleState& module, velk_core::state::StateSnapshot state);

}  // namespace vorund
