#pragma once
// The results that wait for a receiver, counted for the whole process, and
// the heap given back to the system once a large backlog has drained.
//
// A consumer that falls far behind leaves many results queued: their heap
// blocks come from the worker thread's allocator arena and are freed on the
// receiver's thread, after which the allocator keeps the pages for reuse
// instead of returning them. So when the results waiting fall to none after
// having reached `kLargeBacklog`, a short-lived helper thread asks the
// allocator to return its free pages (glibc's malloc_trim): off the
// receiver's path, once per drained backlog.

#include <cstddef>
#include <cstdint>

namespace velk_core::journal {

inline constexpr std::size_t kLargeBacklog = 4096;

// Counts one result while it exists: made with the result, moved with it,
// and dropped when the receiver has taken the result over (or it is lost).
class BacklogEntry {
public:
    BacklogEntry() noexcept;
    BacklogEntry(BacklogEntry&& other) noexcept;
    BacklogEntry& operator=(BacklogEntry&& other) noexcept;
    BacklogEntry(const BacklogEntry&) = delete;
    BacklogEntry& operator=(const BacklogEntry&) = delete;
    ~BacklogEntry();

private:
    void leave() noexcept;
    bool counted_ = true;
};

// Results that exist now, in the whole process.
std::size_t results_waiting();

// How many times the free heap has been given back so far.
std::uint64_t heap_releases();

}  // namespace velk_core::journal
