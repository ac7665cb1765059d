/*
 * Reaches a module's state from its classes and gives the garbage collector and module teardown
 * their hooks on it.
 */
#include "module_state.hpp"

#include <utility>

#include "key_table.hpp"

namespace vorund {

ModuleState* state_of_class(PyTypeObject* type) {
    PyObject* module = PyType_GetModuleByDef(type, &module_definition);  // borrowed from the class
    return module == nullptr ? nullptr : state_of_module(module);
}

int traverse_module_state(PyObject* module, visitproc visit, void* arg) {
    ModuleState* state = state_of_module(module);
    // No state means nothing to visit or clear.
    if (state == nullptr) return 0;
    Py_VISIT(state->watcher_type);
    Py_VISIT(state->game_state_type);
    Py_VISIT(state->panic_exception);
    // The key table holds only strings, which take part in no cycle.
    return 0;
}

int clear_module_state(PyObject* module) {
    ModuleState* state = state_of_module(module);
    if (state == nullptr) return 0;
    Py_CLEAR(state->watcher_type);
    Py_CLEAR(state->game_state_type);
    Py_CLEAR(state->panic_exception);
    // Deleting the table and nulling the pointer makes event_to_dict raise instead of reading
    // freed keys; a second clear deletes nullptr, a no-op.
    delete std::exchange(state->keys, nullptr);
    return 0;
}

// Free repeats clear, harmless after an earlier clear.
void free_module_state(void* module) { clear_module_state(static_cast<PyObject*>(module)); }

}  // namespace vorund
