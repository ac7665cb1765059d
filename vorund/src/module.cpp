// The extension module `_native_watcher`: multi-phase initialisation, no
// global interpreter lock needed, and a body that adds the version and the
// classes, each also listed in `__all__`.
#include <Python.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "panic.hpp"
#include "py_ref.hpp"
#include "py_text.hpp"
#include "state_classes.hpp"
#include "watcher_class.hpp"

namespace vorund {
namespace {

constexpr const char* package_version = "0.3.1";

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
    if (!text) return false;
    if (PyList_Append(owned.get(), text.get()) < 0)
        throw std::runtime_error("could not append __name__ to __all__");
    return PyObject_SetAttrString(module, name, value) == 0;
}

bool module_body(PyObject* module) {
    if (!init_panic_exception()) return false;
    PyRef version = text_object(python_version_text(package_version));
    if (!version || !add_public(module, "__version__", version.get())) return false;
    PyRef watcher = watcher_class();
    if (!watcher || !add_public(module, "Watcher", watcher.get())) return false;
    for (const char* name : state_class_names) {
        PyRef type = state_class(name);
        if (!type || !add_public(module, name, type.get())) return false;
    }
    return true;
}

int module_exec(PyObject* module) {
    return guarded<int>(-1, [&] {
        if (!PyModule_Check(module)) {
            PyErr_Format(PyExc_TypeError, "'%s' object cannot be converted to 'PyModule'", Py_TYPE(module)->tp_name);
            return -1;
        }
        return module_body(module) ? 0 : -1;
    });
}

PyModuleDef_Slot module_slots[] = {
    {Py_mod_exec, reinterpret_cast<void*>(&module_exec)},
#ifdef Py_mod_gil
    {Py_mod_gil, Py_MOD_GIL_NOT_USED},
#endif
    {0, nullptr},
};

PyModuleDef module_definition = {
    PyModuleDef_HEAD_INIT, "_native_watcher", "", 0, nullptr, module_slots, nullptr, nullptr, nullptr,
};

}  // namespace
}  // namespace vorund

PyMODINIT_FUNC PyInit__native_watcher() { return PyModuleDef_Init(&vorund::module_definition); }
