#pragma once
// No C++ exception may cross into the interpreter. Every entry point runs its
// body through `guarded`: an exception escaping it (a broken internal
// invariant) becomes PanicException, a BaseException that callers are not
// meant to catch by accident.
#include <Python.h>

#include <exception>
#include <string>

namespace vorund {

// The panic exception class; created with the module.
PyObject* panic_exception_type();
bool init_panic_exception();

// Raises PanicException with `message`.
void raise_panic(const std::string& message);

template <class Result, class Body>
Result guarded(Result on_failure, Body&& body) noexcept {
    try {
        return body();
    } catch (const std::exception& fault) {
        raise_panic(fault.what());
    } catch (...) {
        raise_panic("unknown fault");
    }
    return on_failure;
}

}  // namespace vorund
