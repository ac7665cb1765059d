#pragma once
// A thread of the core must never end by an exception: one that escapes its
// thread function ends the whole process. Work that may throw (memory runs
// out while a result is built) runs through `contain_failure`, which hands
// an escaping exception to `report` as a short text and returns, so the
// thread goes on. A failing `report` is dropped. A forced unwind (the thread
// being cancelled) passes through untouched.

#include <cxxabi.h>

#include <exception>
#include <new>
#include <string_view>

namespace velk_core {

namespace detail {

template <class Report>
void report_failure(Report& report, std::string_view text) {
    try {
        report(text);
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        // Nothing more can be done: the failure goes unreported.
    }
}

}  // namespace detail

template <class Work, class Report>
void contain_failure(Work&& work, Report&& report) {
    try {
        work();
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (const std::bad_alloc&) {
        detail::report_failure(report, "out of memory");
    } catch (const std::exception& failure) {
        detail::report_failure(report, failure.what());
    } catch (...) {
        detail::report_failure(report, "unknown failure");
    }
}

// For work whose failure has nowhere to go.
inline constexpr auto ignore_failure = [](std::string_view) {};

}  // namespace velk_core
