#include "panic.hpp"

#include <atomic>

#include "py_text.hpp"

namespace vorund {
namespace {
std::atomic<PyObject*> panic_type{nullptr};
}

PyObject* panic_exception_type() { return panic_type.load(std::memory_order_acquire); }

bool init_panic_exception() {
    if (panic_type.load(std::memory_order_acquire) != nullptr) return true;
    PyObject* type = PyErr_NewExceptionWithDoc("_native_watcher.PanicException",
                                               "A fault inside the native watcher.", PyExc_BaseException, nullptr);
    if (type == nullptr) return false;
    PyObject* expected = nullptr;
    // The first one made is kept for the life of the process.
    if (!panic_type.compare_exchange_strong(expected, type)) Py_DECREF(type);
    return true;
}

void raise_panic(std::string_view message) {
    PyObject* type = panic_exception_type();
    raise_text(type != nullptr ? type : PyExc_SystemError, message);
}

}  // namespace vorund
