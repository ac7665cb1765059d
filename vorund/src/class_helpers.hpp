#pragma once
// Making the module's classes: each belongs to the module that made it, so
// its methods find that module's state.
#include <Python.h>

#include "py_ref.hpp"

namespace vorund {

// A new class of `module` from the class layout `layout`, derived from `base` (nullptr: object).
inline PyRef new_class(PyObject* module, PyType_Spec& layout, PyObject* base = nullptr) {
    return PyRef(PyType_FromModuleAndSpec(module, &layout, base));
}

// A class whose doc holds only its text signature has no docstring.
inline PyRef without_docstring(PyRef type) {
    if (type && PyObject_SetAttrString(type.get(), "__doc__", Py_None) < 0) return PyRef();
    return type;
}

}  // namespace vorund
