#pragma once
// Runs work with the calling thread detached from the interpreter, so that
// other threads and the garbage collector go on meanwhile. The work must not
// touch Python. An exception it throws is thrown again only once the thread
// is attached again, so that its handler may raise a Python error; a forced
// unwind (the thread being ended) leaves at once and never attaches again.
#include <Python.h>

#include <cxxabi.h>

#include <exception>
#include <optional>
#include <utility>

namespace vorund {

template <class Work>
auto detached(Work&& work) -> decltype(work()) {
    std::optional<decltype(work())> result;
    std::exception_ptr fault;
    PyThreadState* saved = PyEval_SaveThread();
    try {
        result.emplace(work());
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        fault = std::current_exception();
    }
    PyEval_RestoreThread(saved);
    if (fault) std::rethrow_exception(fault);
    return std::move(*result);
}

}  // namespace vorund
