// The extension module `_native_watcher`: multi-phase initialisation, a state
// of its own in each interpreter that imports it, no global interpreter lock
// needed, and a body that adds the version and the classes, each also listed
// in `__all__`.
#include <Python.h>

#include <string>
#include <utility>

#include "key_table.hpp"
#include "module_state.hpp"
#include "panic.hpp"
#include "py_ref.hpp"
#include "py_text.hpp"
#include "state_classes.hpp"
#include "watcher_class.hpp"

namespace vorund {
namespace {

constexpr const char* kPackageVersion = "0.3.1";

// "1.2.0-beta.3" becomes "1.2.0b.3": the pre-release words Python spells short.
std::string python_version_text(std::string version) {
    for (auto [from, to] : {std::pair{"-alpha", "a"}, std::pair{"-beta", "b"}}) {
        const std::string word(from);
        for (std::size_t at = version.find(word); at != std::string::npos; at = version.find(word, at))
            version.replace(at, word.size(), to);
    }
    return version;
}

// Appends `name` to the module's `__all__` (made on first use), then sets it.
// False with the Python error set when any step fails.
bool add_public(PyObject* module, const char* name, PyObject* value) {
    PyObject* list = nullptr;
    if (PyObject_GetOptionalAttrString(module, "__all__", &list) < 0) return false;
    PyRef owned(list);
    if (!owned) {
        owned = PyRef(PyList_New(0));
        if (!owned || PyObject_SetAttrString(module, "__all__", owned.get()) < 0) return false;
    } else if (!PyList_Check(owned.get())) {
        PyErr_Format(PyExc_TypeError, "'%s' object cannot be converted to 'PyList'", Py_TYPE(owned.get())->tp_name);
        return false;
    }
    PyRef text = text_object(name);
    if (!text || PyList_Append(owned.get(), text.get()) < 0) return false;
    return PyObject_SetAttrString(module, name, value) == 0;
}

bool module_body(PyObject* module, ModuleState& state) {
    state.panic_exception = make_panic_exception();
    if (state.panic_exception == nullptr) return false;
    state.keys = KeyTable::build().release();
    if (state.keys == nullptr) return false;
    PyRef version = text_object(python_version_text(kPackageVersion));
    if (!version || !add_public(module, "__version__", version.get())) return false;
    PyRef watcher = make_watcher_class(module);
    if (!watcher) return false;
    state.watcher_type = Py_NewRef(watcher.get());
    if (!add_public(module, "Watcher", watcher.get())) return false;
    for (const StateClass& entry : state_classes()) {
        PyRef type = entry.make(module, entry.name);
        if (!type) return false;
        if (entry.kept_as != nullptr) state.*entry.kept_as = Py_NewRef(type.get());
        if (!add_public(module, entry.name, type.get())) return false;
    }
    return true;
}

int module_exec(PyObject* module) {
    if (!PyModule_Check(module)) {
        PyErr_Format(PyExc_TypeError, "'%s' object cannot be converted to 'PyModule'", Py_TYPE(module)->tp_name);
        return -1;
    }
    ModuleState* state = state_of_module(module);
    if (state == nullptr) return -1;
    return guarded<int>(state, -1, [&] { return module_body(module, *state) ? 0 : -1; });
}

PyModuleDef_Slot module_slots[] = {
    {Py_mod_exec, reinterpret_cast<void*>(&module_exec)},
    // Everything the module holds lives in its state, one per interpreter.
    {Py_mod_multiple_interpreters, Py_MOD_PER_INTERPRETER_GIL_SUPPORTED},
#ifdef Py_mod_gil
    {Py_mod_gil, Py_MOD_GIL_NOT_USED},
#endif
    {0, nullptr},
};

}  // namespace

PyModuleDef module_definition = {
    PyModuleDef_HEAD_INIT,
    "_native_watcher",
    "",
    sizeof(ModuleState),
    nullptr,
    module_slots,
    &traverse_module_state,
    &clear_module_state,
    &free_module_state,
};

}  // namespace vorund

PyMODINIT_FUNC PyInit__native_watcher() { return PyModuleDef_Init(&vorund::module_definition); }
