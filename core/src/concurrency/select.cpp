#include "concurrency/select.hpp"

#include <algorithm>
#include <cassert>
#include <random>

namespace velk_core::concurrency {

namespace detail {

void SelectWaiter::notify() {
    std::lock_guard lock(mutex_);
    notified_ = true;
    cv_.notify_one();
}

void SelectWaiter::reset() {
    std::lock_guard lock(mutex_);
    notified_ = false;
}

void SelectWaiter::wait() {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [&] { return notified_; });
}

bool SelectWaiter::wait_until(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return cv_.wait_until(lock, deadline, [&] { return notified_; });
}

}  // namespace detail

namespace {

std::minstd_rand& thread_random() {
    thread_local std::minstd_rand engine{std::random_device{}()};
    return engine;
}

}  // namespace

Select::Operation* Select::try_any() {
    for (std::size_t index : first_) {
        if (operations_[index]->try_complete()) return operations_[index].get();
    }
    // A fresh random order per attempt, so that no other ready channel is favoured.
    std::shuffle(order_.begin(), order_.end(), thread_random());
    for (std::size_t index : order_) {
        if (operations_[index]->try_complete()) return operations_[index].get();
    }
    return nullptr;
}

Select::Operation* Select::complete_one(std::optional<std::chrono::steady_clock::time_point> deadline) {
    assert(!operations_.empty() && "a Select without operations would wait forever");
    // Fast path: something is ready already, no need to listen.
    Operation* done = try_any();
    if (done) return done;
    detail::SelectWaiter waiter;
    for (auto& operation : operations_) operation->listen(&waiter);
    for (;;) {
        // Reset before looking: a message that arrives after the look
        // notifies the waiter, so the wait below cannot miss it.
        waiter.reset();
        done = try_any();
        if (done) break;
        if (!deadline) {
            waiter.wait();
        } else if (!waiter.wait_until(*deadline)) {
            done = try_any();  // one last look: a message may have come with the deadline
            break;
        }
    }
    for (auto& operation : operations_) operation->stop_listening(&waiter);
    return done;
}

void Select::wait() { complete_one(std::nullopt)->run_handler(); }

bool Select::wait_until(std::chrono::steady_clock::time_point deadline) {
    Operation* done = complete_one(deadline);
    if (done == nullptr) return false;
    done->run_handler();
    return true;
}

}  // namespace velk_core::concurrency
