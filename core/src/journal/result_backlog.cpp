#include "journal/result_backlog.hpp"

#include <atomic>
#include <system_error>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velk_core::journal {
namespace {

std::atomic<std::size_t> waiting{0};
// Set once the backlog reaches `kLargeBacklog`, taken when it drains.
std::atomic<bool> backlog_was_large{false};
std::atomic<bool> releasing{false};
std::atomic<std::uint64_t> releases{0};

void give_back_free_heap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// One release at a time: a backlog that drains again while one runs has
// its pages returned by that one.
void release_free_heap_in_background() {
    if (releasing.exchange(true, std::memory_order_acq_rel)) return;
    releases.fetch_add(1, std::memory_order_relaxed);
    try {
        std::thread([] {
            give_back_free_heap();
            releasing.store(false, std::memory_order_release);
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the pages stay with the allocator, as before.
        releasing.store(false, std::memory_order_release);
    }
}

}  // namespace

BacklogEntry::BacklogEntry() noexcept {
    const std::size_t now = waiting.fetch_add(1, std::memory_order_relaxed) + 1;
    if (now >= kLargeBacklog && !backlog_was_large.load(std::memory_order_relaxed))
        backlog_was_large.store(true, std::memory_order_relaxed);
}

BacklogEntry::BacklogEntry(BacklogEntry&& other) noexcept : counted_(other.counted_) { other.counted_ = false; }

BacklogEntry& BacklogEntry::operator=(BacklogEntry&& other) noexcept {
    if (this != &other) {
        leave();
        counted_ = other.counted_;
        other.counted_ = false;
    }
    return *this;
}

BacklogEntry::~BacklogEntry() { leave(); }

void BacklogEntry::leave() noexcept {
    if (!counted_) return;
    counted_ = false;
    if (waiting.fetch_sub(1, std::memory_order_relaxed) != 1) return;
    if (backlog_was_large.load(std::memory_order_relaxed) &&
        backlog_was_large.exchange(false, std::memory_order_relaxed))
        release_free_heap_in_background();
}

std::size_t results_waiting() { return waiting.load(std::memory_order_relaxed); }

std::uint64_t heap_releases() { return releases.load(std::memory_order_relaxed); }

}  // namespace velk_core::journal
