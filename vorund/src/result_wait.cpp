#include "result_wait.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "concurrency/deadline.hpp"
#include "detached.hpp"

namespace vorund {
namespace {

using velk_core::concurrency::Deadline;
using velk_core::concurrency::RecvError;
using velk_core::concurrency::RecvResult;
using velk_core::journal::WatchResult;

// How long the main thread waits before it runs the signal handlers again.
constexpr std::chrono::milliseconds kSignalSlice{50};

// The interpreter runs signal handlers only on its main thread: in a program
// started by the `python` command, the process's first thread, whose thread
// id is the process id (in a forked child too, where the forking thread is
// the first).
bool on_main_thread() { return gettid() == getpid(); }

std::optional<WatchResult> taken(RecvResult<WatchResult>&& received) {
    // The Watcher keeps a sender of its own for as long as it lives.
    if (!received && received.error == RecvError::Disconnected)
        throw std::logic_error("the output channel has lost every sender");
    return std::move(received.message);
}

std::optional<WatchResult> receive_detached(const ResultReceiver& receiver, std::optional<Deadline> deadline) {
    return taken(detached([&] { return receiver.recv_until(deadline); }));
}

bool passed(const std::optional<Deadline>& deadline) {
    return deadline && std::chrono::steady_clock::now() >= *deadline;
}

}  // namespace

WaitEnd wait_for_result(const ResultReceiver& receiver, std::uint64_t timeout_ms) {
    if (auto ready = taken(receiver.try_recv())) return {std::move(ready), false};
    if (timeout_ms > 0) {
        const std::optional<Deadline> deadline = velk_core::concurrency::deadline_after(timeout_ms);
        if (!on_main_thread()) {
            if (auto result = receive_detached(receiver, deadline)) return {std::move(result), false};
        } else {
            for (;;) {
                const Deadline slice_end = std::chrono::steady_clock::now() + kSignalSlice;
                if (auto result = receive_detached(receiver, deadline ? std::min(*deadline, slice_end) : slice_end))
                    return {std::move(result), false};
                if (passed(deadline)) break;
                if (PyErr_CheckSignals() < 0) return {std::nullopt, true};
            }
        }
    }
    return {std::nullopt, PyErr_CheckSignals() < 0};
}

}  // namespace vorund
