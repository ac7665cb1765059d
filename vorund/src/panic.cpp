/*
 * Makes the module's PanicException, derived from BaseException, and raises it, falling back to
 * SystemError without a state or class.
 */
#include "panic.hpp"

#include "py_text.hpp"

namespace vorund {

PyObject* make_panic_exception() {
    return PyErr_NewExceptionWithDoc("_native_watcher.PanicException", "A fault inside the native watcher.",
                                     PyExc_BaseException, nullptr);
}

void raise_panic(const ModuleState* state, std::string_view message) {
    PyObject* type = state != nullptr ? state->panic_exception : nullptr;
    raise_text(type != nullptr ? type : PyExc_SystemError, message);
}

}  // namespace vorund
