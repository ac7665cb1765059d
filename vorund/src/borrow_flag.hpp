#pragma once
// Guards a Watcher against use from two threads at once: any number of
// shared borrows (watch) or one exclusive borrow (enter, exit). Changed
// atomically, since the interpreter may run without a global lock.
#include <atomic>
#include <cstdint>

namespace vorund {

class BorrowFlag {
public:
    // Fail with "Already mutably borrowed" when false.
    bool try_share() {
        std::int64_t current = state_.load(std::memory_order_relaxed);
        do {
            if (current == exclusive) return false;
        } while (!state_.compare_exchange_weak(current, current + 1, std::memory_order_acquire));
        return true;
    }
    void unshare() { state_.fetch_sub(1, std::memory_order_release); }

    // Fail with "Already borrowed" when false.
    bool try_take() {
        std::int64_t expected = 0;
        return state_.compare_exchange_strong(expected, exclusive, std::memory_order_acquire);
    }
    void give_back() { state_.store(0, std::memory_order_release); }

private:
    static constexpr std::int64_t exclusive = -1;
    std::atomic<std::int64_t> state_{0};
};

// Holds one borrow of a flag for its own lifetime; false when the flag
// refused it.
template <bool exclusive>
class Borrow {
public:
    explicit Borrow(BorrowFlag& flag) : flag_(taken(flag) ? &flag : nullptr) {}
    Borrow(const Borrow&) = delete;
    Borrow& operator=(const Borrow&) = delete;
    ~Borrow() {
        if (flag_ == nullptr) return;
        if constexpr (exclusive) {
            flag_->give_back();
        } else {
            flag_->unshare();
        }
    }
    explicit operator bool() const { return flag_ != nullptr; }

private:
    static bool taken(BorrowFlag& flag) {
        if constexpr (exclusive) {
            return flag.try_take();
        } else {
            return flag.try_share();
        }
    }

    BorrowFlag* flag_;
};

using SharedBorrow = Borrow<false>;
using ExclusiveBorrow = Borrow<true>;

}  // namespace vorund
