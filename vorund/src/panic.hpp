#pragma once
// No C++ exception may cross into the interpreter. Every entry point runs its
// body through `guarded`: an exception escaping it (a broken internal
// invariant) becomes PanicException, a BaseException that callers are not
// meant to catch by accident.
//
// The one exception let through is a forced unwind: the thread is being
// ended (the interpreter ends a thread that tries to attach while it shuts
// down). Such a thread has no thread state, so nothing on its way out may
// touch Python; the unwind must also reach the thread's start, so it is never
// swallowed.
#include <Python.h>

#include <cxxabi.h>

#include <exception>
#include <string_view>

namespace vorund {

// The panic exception class; created with the module.
PyObject* panic_exception_type();
bool init_panic_exception();

// Raises PanicException with `message`.
void raise_panic(std::string_view message);

// Not noexcept: a forced unwind must be able to leave it.
template <class Result, class Body>
Result guarded(Result on_failure, Body&& body) {
    try {
        return body();
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (const std::exception& fault) {
        raise_panic(fault.what());
    } catch (...) {
        raise_panic("unknown fault");
    }
    return on_failure;
}

}  // namespace vorund
