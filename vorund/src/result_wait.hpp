#pragma once
// How `Watcher.watch` waits for its next result: detached from the
// interpreter, and on the main thread in short slices with the signal
// handlers run between them, so that Ctrl-C ends a wait of any length at
// once, as it ends time.sleep.
#include <Python.h>

#include <cstdint>
#include <optional>

#include "concurrency/channel.hpp"
#include "journal/watch_result.hpp"

namespace vorund {

using ResultReceiver = velk_core::concurrency::Receiver<velk_core::journal::WatchResult>;

// What a wait ended with: a result; or none, either at the time-out once the
// signal handlers ran without raising, or with `raised` when one raised (its
// exception is the Python error).
struct WaitEnd {
    std::optional<velk_core::journal::WatchResult> result;
    bool raised = false;
};

// Takes the next result, waiting at most `timeout_ms` milliseconds (the
// largest values wait without limit). A result already queued is taken
// without looking at the clock or detaching; a time-out of 0 never detaches.
// Called with the thread attached.
WaitEnd wait_for_result(const ResultReceiver& receiver, std::uint64_t timeout_ms);

}  // namespace vorund
