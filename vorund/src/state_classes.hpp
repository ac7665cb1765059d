#pragma once
// The game-state classes that Python sees. A GameState object holds one state
// snapshot and is opaque; EngineerProgress has two alternative classes,
// Ranked and Progress, that Python can build, index and match.
#include <Python.h>

#include "py_ref.hpp"
#include "state/snapshots.hpp"

namespace vorund {

// The registered state classes, in the order the module adds them.
inline constexpr const char* state_class_names[] = {
    "GameState", "EngineerProgress", "PowerplayInfo", "BackpackContents", "SuitLoadout",
    "Suit",      "Module",           "FuelTanks",     "ModuleEngineering", "ModuleModifier",
};

// The class object of a registered state class (a new reference), built on
// first use; nullptr with the Python error set when it cannot be built.
PyRef state_class(const char* name);

// A new GameState object that holds the snapshot `state`.
PyRef game_state_to_python(velk_core::state::StateSnapshot state);

}  // namespace vorund
