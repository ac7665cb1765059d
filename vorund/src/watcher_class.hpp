#pragma once
// The Watcher class: follows journal directories and hands each new event
// to Python with a snapshot of the game state.
#include <Python.h>

#include "py_ref.hpp"

namespace vorund {

// A new Watcher class of `module`, or nullptr with the Python error set.
PyRef make_watcher_class(PyObject* module);

}  // namespace vorund
