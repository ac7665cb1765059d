#pragma once
// What one import of `_native_watcher` owns: its classes, its exception and
// the keys of its event dicts. Each interpreter that imports the module gets
// its own, made in the module's exec step and released with the module; the
// code reaches it from the module object or from any class the module made.
#include <Python.h>

namespace vorund {

class KeyTable;

struct ModuleState {
    // Strong references; nullptr before exec has made them and once cleared.
    PyObject* watcher_type;
    PyObject* game_state_type;
    PyObject* panic_exception;
    // Owned; complete when exec ends and never changed afterwards, so any
    // thread reads it without a lock.
    KeyTable* keys;
};

extern PyModuleDef module_definition;

inline ModuleState* state_of_module(PyObject* module) { return static_cast<ModuleState*>(PyModule_GetState(module)); }

// The state of the module that made `type` (a class of this module or one
// derived from it); nullptr with TypeError set when no module of ours made it.
ModuleState* state_of_class(PyTypeObject* type);

// The module definition's hooks: the garbage collector's visit and clear,
// and the release when the module object goes.
int traverse_module_state(PyObject* module, visitproc visit, void* arg);
int clear_module_state(PyObject* module);
void free_module_state(void* module);

}  // namespace vorund
