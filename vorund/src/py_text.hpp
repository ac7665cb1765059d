#pragma once
// Python strings made from texts with their length, so that a text holding a
// NUL (an escaped \u0000 in a journal line) reaches Python whole.
#include <Python.h>

#include <string_view>

#include "py_ref.hpp"

namespace vorund {

inline PyRef text_object(std::string_view text) {
    return PyRef(PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size())));
}

// Raises `type` with `text` as its only argument.
inline void raise_text(PyObject* type, std::string_view text) {
    PyRef message = text_object(text);
    if (message) PyErr_SetObject(type, message.get());
}

}  // namespace vorund
