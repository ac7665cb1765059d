#pragma once
// The results that wait for a receiver, counted per producing thread, and
// the heap given back to the system once a large backlog has drained.
//
// A consumer that falls far behind leaves many results queued: their heap
// blocks come from the worker thread's allocator arena and are freed on the
// receiver's thread, after which the allocator keeps the pages for reuse
// instead of returning them. So when the results of one producer that wait
// fall to none after having held much memory (`kLargeBacklog` results, or
// `kLargeBacklogBytes` by their sizes), a short-lived helper thread asks the
// allocator to return its free pages (glibc's malloc_trim): off the
// receiver's path, once per drained backlog.
//
// Each watcher makes its results on its own worker thread and sends them on
// its own output channel, so counting per producing thread counts per
// channel: a backlog that drains gives its pages back whatever results wait
// in other channels.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace velk_core::journal {

inline constexpr std::size_t kLargeBacklog = 4096;
inline constexpr std::size_t kLargeBacklogBytes = 8 * 1024 * 1024;

class ProducerBacklog;

// Counts one result while it exists: made with the result, in the backlog of
// the thread that makes it, moved with it, and dropped when the receiver has
// taken the result over (or it is lost).
class BacklogEntry {
public:
    // `bytes`: about how much memory the result holds.
    explicit BacklogEntry(std::size_t bytes = 0);
    BacklogEntry(BacklogEntry&& other) noexcept;
    BacklogEntry& operator=(BacklogEntry&& other) noexcept;
    BacklogEntry(const BacklogEntry&) = delete;
    BacklogEntry& operator=(const BacklogEntry&) = delete;
    ~BacklogEntry();

private:
    void leave() noexcept;
    // Shared with the producing thread, which may end before its results.
    // Empty once moved from or dropped.
    std::shared_ptr<ProducerBacklog> backlog_;
    std::size_t bytes_;
};

// Results made on the calling thread that exist now.
std::size_t results_waiting();

// How many drained large backlogs have had the free heap given back (by the
// helper thread, which may still be at it).
std::uint64_t heap_releases();

}  // namespace velk_core::journal
