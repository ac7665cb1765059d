#pragma once
// The Watcher class: follows journal directories and hands each new event
// to Python with a snapshot of the game state.
#include <Python.h>

#include "py_ref.hpp"

namespace vorund {

// The Watcher class object (a new reference), built on first use.
PyRef watcher_class();

}  // namespace vorund
