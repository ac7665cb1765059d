/*
 * Binds the arguments of a Python call to a fixed list of required parameters and raises
 * TypeErrors worded like the interpreter's own. Each entry point first empties every slot, then
 * fills slots from positional arguments, then from keywords. Last, it reports every slot still
 * empty. A null slot therefore means "not given" throughout.
 */
#include "arguments.hpp"

#include <string>
#include <vector>

#include "py_ref.hpp"

namespace vorund {
namespace {

// Two names give "'a' and 'b'". Three give "'a', 'b', and 'c'", with a comma before "and".
std::string quoted_list(const std::vector<const char*>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += names.size() == 2 ? " and " : (i + 1 == names.size() ? ", and " : ", ");
        text += '\'';
        text += names[i];
        text += '\'';
    }
    return text;
}

// Matches the keyword's UTF-8 text against the parameter names in order. A slot already filled, by
// position or by an earlier keyword, is a duplicate. A name that matches nothing is unexpected.
bool bind_keyword(const Signature& signature, PyObject* keyword, PyObject* value, std::span<PyObject*> bound) {
    Py_ssize_t size = 0;
    const char* text = PyUnicode_Check(keyword) ? PyUnicode_AsUTF8AndSize(keyword, &size) : nullptr;
    // A non-string keyword, or one whose UTF-8 conversion failed: any error from that conversion
    // is dropped in favour of this message.
    if (text == nullptr) {
        PyErr_Clear();
        PyErr_Format(PyExc_TypeError, "%s keywords must be strings", signature.name);
        return false;
    }
    const std::string_view name(text, static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < signature.params.size(); ++i) {
        if (name != signature.params[i]) continue;
        if (bound[i] != nullptr) {
            PyErr_Format(PyExc_TypeError, "%s got multiple values for argument '%s'", signature.name,
                         signature.params[i]);
            return false;
        }
        bound[i] = value;
        return true;
    }
    PyErr_Format(PyExc_TypeError, "%s got an unexpected keyword argument '%U'", signature.name, keyword);
    return false;
}

bool bind_positional(const Signature& signature, PyObject* const* args, Py_ssize_t nargs,
                     std::span<PyObject*> bound) {
    const auto count = static_cast<Py_ssize_t>(signature.params.size());
    // For example, three arguments to a two-parameter callable report "takes 2 positional
    // arguments but 3 were given".
    if (nargs > count) {
        PyErr_Format(PyExc_TypeError, "%s takes %zd positional arguments but %zd %s given", signature.name, count,
                     nargs, nargs == 1 ? "was" : "were");
        return false;
    }
    for (Py_ssize_t i = 0; i < nargs; ++i) bound[static_cast<std::size_t>(i)] = args[i];
    return true;
}

// Collects all unbound names in parameter order, so one error lists every missing argument.
bool check_missing(const Signature& signature, std::span<PyObject*> bound) {
    std::vector<const char*> missing;
    for (std::size_t i = 0; i < signature.params.size(); ++i)
        if (bound[i] == nullptr) missing.push_back(signature.params[i]);
    if (missing.empty()) return true;
    PyErr_Format(PyExc_TypeError, "%s missing %zu required positional argument%s: %s", signature.name,
                 missing.size(), missing.size() == 1 ? "" : "s", quoted_list(missing).c_str());
    return false;
}

}  // namespace

bool bind_arguments(const Signature& signature, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
                    std::span<PyObject*> bound) {
    // Clears stale slots, because only null marks a parameter as unbound.
    for (auto& slot : bound) slot = nullptr;
    if (!bind_positional(signature, args, nargs, bound)) return false;
    if (kwnames != nullptr) {
        const Py_ssize_t keywords = PyTuple_GET_SIZE(kwnames);
        for (Py_ssize_t i = 0; i < keywords; ++i)
            if (!bind_keyword(signature, PyTuple_GET_ITEM(kwnames, i), args[nargs + i], bound)) return false;
    }
    return check_missing(signature, bound);
}

bool bind_arguments(const Signature& signature, PyObject* args, PyObject* kwargs, std::span<PyObject*> bound) {
    for (auto& slot : bound) slot = nullptr;
    // The address of the first tuple item points at the tuple's item array, which serves as the
    // positional array.
    if (!bind_positional(signature, &PyTuple_GET_ITEM(args, 0), PyTuple_GET_SIZE(args), bound)) return false;
    if (kwargs != nullptr) {
        // The interpreter hands a constructor a keyword dict of its own, so
        // its entries stay put while they are bound.
        Py_ssize_t position = 0;
        PyObject *keyword, *value;
        while (PyDict_Next(kwargs, &position, &keyword, &value))
            if (!bind_keyword(signature, keyword, value, bound)) return false;
    }
    return check_missing(signature, bound);
}

void prefix_argument_error(const char* parameter) {
    // Errors other than TypeError keep their own text.
    if (!PyErr_ExceptionMatches(PyExc_TypeError)) return;
    // The raised-exception calls replace PyErr_Fetch, deprecated since 3.12.
    PyRef raised(PyErr_GetRaisedException());
    PyRef text(PyObject_Str(raised.get()));
    // If str() of the exception fails, the error from that failure stays set instead.
    if (!text) return;
    PyErr_Format(PyExc_TypeError, "argument '%s': %U", parameter, text.get());
}

}  // namespace vorund
