#pragma once
// No C++ exception may cross into the interpreter. Every entry point runs its
// body through `guarded`: an exception escaping it (a broken internal
// invariant) becomes the module's PanicException, a BaseException that
// callers are not meant to catch by accident.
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
#include <utility>

#include "module_state.hpp"

namespace vorund {

// A new PanicException class, for the module's state.
PyObject* make_panic_exception();

// Raises the PanicException of the module behind `state` with `message`;
// SystemError when there is no such module or it has been cleared.
void raise_panic(const ModuleState* state, std::string_view message);

namespace panic_detail {

template <class Result, class FindState, class Body>
Result guard(Result on_failure, FindState&& find_state, Body&& body) {
    try {
        return body();
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (const std::exception& fault) {
        raise_panic(find_state(), fault.what());
    } catch (...) {
        raise_panic(find_state(), "unknown fault");
    }
    return on_failure;
}

// Only a failing call looks for the module.
inline const ModuleState* quiet_state_of_class(PyTypeObject* type) {
    const ModuleState* state = state_of_class(type);
    if (state == nullptr) PyErr_Clear();
    return state;
}

}  // namespace panic_detail

// For the body of a method, getter or constructor of `type`, a class of this
// module. Not noexcept: a forced unwind must be able to leave it.
template <class Result, class Body>
Result guarded(PyTypeObject* type, Result on_failure, Body&& body) {
    return panic_detail::guard(on_failure, [type] { return panic_detail::quiet_state_of_class(type); },
                               std::forward<Body>(body));
}

// For the module's own steps, given its state.
template <class Result, class Body>
Result guarded(const ModuleState* state, Result on_failure, Body&& body) {
    return panic_detail::guard(on_failure, [state] { return state; }, std::forward<Body>(body));
}

}  // namespace vorund
