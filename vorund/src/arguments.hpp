#pragma once
// Argument binding for the module's callables, with the error texts that
// Python callers see: every parameter is required and may be given by
// position or by keyword.
#include <Python.h>

#include <array>
#include <cstddef>
#include <span>

namespace vorund {

struct Signature {
    const char* name;                      // "Watcher.watch()"
    std::span<const char* const> params;   // parameter names in order
};

// Binds vectorcall-style arguments to the parameters: `bound[i]` receives a
// borrowed reference for params[i]. Returns false with a TypeError set.
bool bind_arguments(const Signature& signature, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
                    std::span<PyObject*> bound);

// The same for a tuple and a keyword dict (constructors).
bool bind_arguments(const Signature& signature, PyObject* args, PyObject* kwargs, std::span<PyObject*> bound);

// After a failed conversion of `parameter`: a TypeError gets the text
// "argument '<parameter>': " before its own; other errors pass unchanged.
void prefix_argument_error(const char* parameter);

}  // namespace vorund
