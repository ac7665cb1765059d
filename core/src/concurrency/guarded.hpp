#pragma once
// A value with the mutex that guards it: the value is reached only through a
// `Locked` view, which holds the lock for as long as it lives.
//
//   Guarded<Queue> queue;
//   queue.lock()->push(item);
//   auto locked = queue.lock();
//   ready.wait(locked.lock(), [&] { return !locked->empty(); });

#include <mutex>
#include <utility>

namespace velk_core::concurrency {

template <class T>
class Guarded {
public:
    template <class... Args>
    explicit Guarded(Args&&... args) : value_(std::forward<Args>(args)...) {}

    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;

    class Locked {
    public:
        T* operator->() const { return value_; }
        T& operator*() const { return *value_; }
        // For waits on a condition variable, and for work done with the lock
        // let go for a while (the value must not be touched meanwhile).
        std::unique_lock<std::mutex>& lock() { return lock_; }

    private:
        friend class Guarded;
        Locked(std::mutex& mutex, T& value) : lock_(mutex), value_(&value) {}

        std::unique_lock<std::mutex> lock_;
        T* value_;
    };

    Locked lock() { return Locked(mutex_, value_); }

private:
    std::mutex mutex_;
    T value_;
};

}  // namespace velk_core::concurrency
