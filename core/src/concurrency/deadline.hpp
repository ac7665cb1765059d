#pragma once
// Deadlines for the waits of channels and Select.
//
// A time-out becomes a deadline on the monotonic clock. A time-out so long
// that the clock cannot represent its end (such as 2^64 - 1 milliseconds)
// becomes no deadline at all: the wait then lasts for as long as it takes.

#include <chrono>
#include <cstdint>
#include <optional>

namespace velk_core::concurrency {

using Deadline = std::chrono::steady_clock::time_point;

// The deadline `timeout_ms` milliseconds from now, or none when it lies
// beyond the clock's range. A time-out of 0 is a deadline that has passed.
inline std::optional<Deadline> deadline_after(std::uint64_t timeout_ms) {
    using namespace std::chrono;
    const Deadline now = steady_clock::now();
    const auto room = duration_cast<milliseconds>(Deadline::max() - now).count();
    if (room <= 0 || timeout_ms >= static_cast<std::uint64_t>(room)) return std::nullopt;
    return now + milliseconds(static_cast<milliseconds::rep>(timeout_ms));
}

// As above for a signed time-out; a negative one counts as 0.
inline std::optional<Deadline> deadline_after(std::chrono::milliseconds timeout) {
    return deadline_after(static_cast<std::uint64_t>(timeout.count() < 0 ? 0 : timeout.count()));
}

}  // namespace velk_core::concurrency
