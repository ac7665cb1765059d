#include "journal/result_backlog.hpp"

#include <atomic>
#include <exception>
#include <thread>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velk_core::journal {
namespace {

std::atomic<std::uint64_t> releases{0};
// Drained backlogs whose release the helper thread has not yet begun; the
// helper runs while this is non-zero.
std::atomic<unsigned> release_requests{0};

void give_back_free_heap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// One helper at a time, since the trim covers the whole process. A backlog
// that drains while the helper trims gets another trim once that one ends:
// the running trim may have passed its pages already.
void release_free_heap_in_background() {
    releases.fetch_add(1, std::memory_order_relaxed);
    if (release_requests.fetch_add(1, std::memory_order_acq_rel) != 0) return;
    try {
        std::thread([] {
            for (unsigned served = 1; served != 0;) {
                give_back_free_heap();
                served = release_requests.fetch_sub(served, std::memory_order_acq_rel) - served;
            }
        }).detach();
    } catch (const std::exception&) {
        // No thread to spare: the pages stay with the allocator, as before.
        release_requests.store(0, std::memory_order_release);
    }
}

}  // namespace

// The results of one producing thread that exist now.
class ProducerBacklog {
public:
    void enter(std::size_t bytes) noexcept {
        const std::size_t now = waiting_.fetch_add(1, std::memory_order_relaxed) + 1;
        const std::size_t held = bytes_.fetch_add(bytes, std::memory_order_relaxed) + bytes;
        if ((now >= kLargeBacklog || held >= kLargeBacklogBytes) && !was_large_.load(std::memory_order_relaxed))
            was_large_.store(true, std::memory_order_relaxed);
    }

    // Whoever takes the count to zero sees the mark set: the entry that set
    // it has left before, and its leave is ordered before this one by the
    // count's release sequence.
    void leave(std::size_t bytes) noexcept {
        bytes_.fetch_sub(bytes, std::memory_order_relaxed);
        if (waiting_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        if (was_large_.load(std::memory_order_relaxed) && was_large_.exchange(false, std::memory_order_relaxed))
            release_free_heap_in_background();
    }

    std::size_t waiting() const noexcept { return waiting_.load(std::memory_order_relaxed); }

private:
    std::atomic<std::size_t> waiting_{0};
    std::atomic<std::size_t> bytes_{0};
    // Set once the backlog grows large, taken when it drains.
    std::atomic<bool> was_large_{false};
};

namespace {

const std::shared_ptr<ProducerBacklog>& this_threads_backlog() {
    thread_local const std::shared_ptr<ProducerBacklog> backlog = std::make_shared<ProducerBacklog>();
    return backlog;
}

}  // namespace

BacklogEntry::BacklogEntry(std::size_t bytes) : backlog_(this_threads_backlog()), bytes_(bytes) {
    backlog_->enter(bytes_);
}

BacklogEntry::BacklogEntry(BacklogEntry&& other) noexcept
    : backlog_(std::move(other.backlog_)), bytes_(std::exchange(other.bytes_, 0)) {}

BacklogEntry& BacklogEntry::operator=(BacklogEntry&& other) noexcept {
    if (this != &other) {
        leave();
        backlog_ = std::move(other.backlog_);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

BacklogEntry::~BacklogEntry() { leave(); }

void BacklogEntry::leave() noexcept {
    if (!backlog_) return;
    backlog_->leave(bytes_);
    backlog_.reset();
}

std::size_t results_waiting() { return this_threads_backlog()->waiting(); }

std::uint64_t heap_releases() { return releases.load(std::memory_order_relaxed); }

}  // namespace velk_core::journal
