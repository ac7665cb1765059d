#pragma once
// Multi-producer multi-consumer channels.
//
//   auto [tx, rx] = Channel<int>::unbounded();   // or Channel<int>::bounded(1)
//   tx.send(1);                                  // false once every receiver is gone
//   std::optional<int> v = rx.recv();            // nullopt once every sender is gone
//                                                // and the queue is drained
//
// Sender and Receiver are handles onto one shared queue; copying a handle
// clones it. Each message is taken by exactly one receiver, in the order the
// queue got them. The channel counts its live senders and receivers: when the
// last sender goes, receivers drain what is queued and then see
// `RecvError::Disconnected`; when the last receiver goes, sends fail and
// blocked senders return. A moved-from handle is empty and counts for nothing.
//
// Waiting on several receivers at once is `Select` (select.hpp). A deadline
// made from a time-out too long for the clock to represent means waiting
// without limit (deadline.hpp).

#include <cassert>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "concurrency/deadline.hpp"

namespace velk_core::concurrency {

enum class RecvError : std::uint8_t {
    Empty,         // try_recv: nothing queued
    Timeout,       // recv_until: nothing arrived by the deadline
    Disconnected,  // nothing queued and every sender is gone
};

enum class TrySendResult : std::uint8_t {
    Sent,
    Full,          // bounded channel at capacity; the message was dropped
    Disconnected,  // every receiver is gone; the message was dropped
};

// The outcome of a receive that may come back empty-handed.
template <class T>
struct RecvResult {
    std::optional<T> message;
    RecvError error = RecvError::Empty;  // meaningful only without a message

    bool ok() const { return message.has_value(); }
    explicit operator bool() const { return ok(); }
};

namespace detail {

// The wake-up of one thread blocked in Select::wait: every channel it waits
// on notifies it when a message arrives or the channel loses its senders.
class SelectWaiter {
public:
    void notify();
    void reset();
    // Blocks until notified.
    void wait();
    // Blocks until notified or the deadline; false when the deadline came first.
    bool wait_until(std::chrono::steady_clock::time_point deadline);

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool notified_ = false;
};

template <class T>
class ChannelState {
public:
    // capacity 0 means unbounded.
    explicit ChannelState(std::size_t capacity) : capacity_(capacity) {}

    bool send(T&& message) {
        std::unique_lock lock(mutex_);
        not_full_.wait(lock, [&] { return receivers_ == 0 || !full(); });
        if (receivers_ == 0) return false;
        push(std::move(message));
        return true;
    }

    TrySendResult try_send(T&& message) {
        std::lock_guard lock(mutex_);
        if (receivers_ == 0) return TrySendResult::Disconnected;
        if (full()) return TrySendResult::Full;
        push(std::move(message));
        return TrySendResult::Sent;
    }

    // deadline none: wait for as long as it takes.
    RecvResult<T> recv(std::optional<Deadline> deadline) {
        std::unique_lock lock(mutex_);
        auto ready = [&] { return !queue_.empty() || senders_ == 0; };
        if (!deadline) {
            not_empty_.wait(lock, ready);
        } else if (!not_empty_.wait_until(lock, *deadline, ready)) {
            return {std::nullopt, RecvError::Timeout};
        }
        return take_locked();
    }

    RecvResult<T> try_recv() {
        std::lock_guard lock(mutex_);
        if (queue_.empty() && senders_ != 0) return {std::nullopt, RecvError::Empty};
        return take_locked();
    }

    // Select's attempt: a message, a disconnection, or nothing (still open
    // and empty). The outer optional says whether the channel was ready.
    std::optional<std::optional<T>> poll() {
        std::lock_guard lock(mutex_);
        if (queue_.empty() && senders_ != 0) return std::nullopt;
        RecvResult<T> taken = take_locked();
        return std::optional<std::optional<T>>(std::move(taken.message));
    }

    void add_sender() {
        std::lock_guard lock(mutex_);
        ++senders_;
    }
    void drop_sender() {
        std::lock_guard lock(mutex_);
        assert(senders_ > 0);
        if (--senders_ == 0) {
            not_empty_.notify_all();
            notify_waiters();
        }
    }
    void add_receiver() {
        std::lock_guard lock(mutex_);
        ++receivers_;
    }
    void drop_receiver() {
        std::unique_lock lock(mutex_);
        assert(receivers_ > 0);
        if (--receivers_ == 0) {
            // Nobody will ever read these; free them now rather than with
            // the last sender.
            std::deque<T> orphaned = std::move(queue_);
            queue_.clear();
            not_full_.notify_all();
            lock.unlock();
        }
    }

    void add_waiter(SelectWaiter* waiter) {
        std::lock_guard lock(mutex_);
        waiters_.push_back(waiter);
    }
    void remove_waiter(SelectWaiter* waiter) {
        std::lock_guard lock(mutex_);
        for (auto it = waiters_.begin(); it != waiters_.end(); ++it) {
            if (*it == waiter) {
                waiters_.erase(it);
                return;
            }
        }
    }

private:
    bool full() const { return capacity_ != 0 && queue_.size() >= capacity_; }

    void push(T&& message) {
        queue_.push_back(std::move(message));
        not_empty_.notify_one();
        notify_waiters();
    }

    // Caller holds the lock and knows the queue is non-empty or senderless.
    RecvResult<T> take_locked() {
        if (queue_.empty()) return {std::nullopt, RecvError::Disconnected};
        RecvResult<T> result{std::move(queue_.front()), RecvError::Empty};
        queue_.pop_front();
        if (capacity_ != 0) not_full_.notify_one();
        return result;
    }

    void notify_waiters() {
        for (SelectWaiter* waiter : waiters_) waiter->notify();
    }

    std::mutex mutex_;
    std::condition_variable not_empty_;
    std::condition_variable not_full_;
    std::deque<T> queue_;
    std::vector<SelectWaiter*> waiters_;
    const std::size_t capacity_;
    std::size_t senders_ = 1;
    std::size_t receivers_ = 1;
};

}  // namespace detail

template <class T>
class Sender {
public:
    Sender(const Sender& other) : state_(other.state_) {
        if (state_) state_->add_sender();
    }
    Sender(Sender&& other) noexcept = default;
    Sender& operator=(const Sender& other) {
        if (this != &other) *this = Sender(other);
        return *this;
    }
    Sender& operator=(Sender&& other) noexcept {
        if (this != &other) {
            release();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    ~Sender() { release(); }

    // Queues the message, waiting for room on a full bounded channel.
    // Returns false, dropping the message, once every receiver is gone.
    bool send(T message) const {
        assert(state_);
        return state_->send(std::move(message));
    }

    // Queues the message only if that needs no waiting.
    TrySendResult try_send(T message) const {
        assert(state_);
        return state_->try_send(std::move(message));
    }

private:
    template <class>
    friend struct Channel;
    explicit Sender(std::shared_ptr<detail::ChannelState<T>> state) : state_(std::move(state)) {}

    void release() {
        if (state_) state_->drop_sender();
        state_.reset();
    }

    std::shared_ptr<detail::ChannelState<T>> state_;
};

template <class T>
class Receiver {
public:
    Receiver(const Receiver& other) : state_(other.state_) {
        if (state_) state_->add_receiver();
    }
    Receiver(Receiver&& other) noexcept = default;
    Receiver& operator=(const Receiver& other) {
        if (this != &other) *this = Receiver(other);
        return *this;
    }
    Receiver& operator=(Receiver&& other) noexcept {
        if (this != &other) {
            release();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    ~Receiver() { release(); }

    // Waits for the next message; nullopt once the channel is drained and
    // every sender is gone.
    std::optional<T> recv() const {
        assert(state_);
        return std::move(state_->recv(std::nullopt).message);
    }

    // As recv, giving up with RecvError::Timeout at the deadline; no
    // deadline waits for as long as it takes.
    RecvResult<T> recv_until(std::optional<Deadline> deadline) const {
        assert(state_);
        return state_->recv(deadline);
    }

    // Takes a queued message without waiting (RecvError::Empty if none).
    RecvResult<T> try_recv() const {
        assert(state_);
        return state_->try_recv();
    }

private:
    template <class>
    friend struct Channel;
    friend class Select;
    explicit Receiver(std::shared_ptr<detail::ChannelState<T>> state) : state_(std::move(state)) {}

    void release() {
        if (state_) state_->drop_receiver();
        state_.reset();
    }

    std::shared_ptr<detail::ChannelState<T>> state_;
};

template <class T>
struct Channel {
    // Sends never wait.
    static std::pair<Sender<T>, Receiver<T>> unbounded() { return make(0); }

    // Holds at most `capacity` messages (at least 1); send waits for room.
    static std::pair<Sender<T>, Receiver<T>> bounded(std::size_t capacity) {
        assert(capacity > 0);
        return make(capacity == 0 ? 1 : capacity);
    }

private:
    static std::pair<Sender<T>, Receiver<T>> make(std::size_t capacity) {
        auto state = std::make_shared<detail::ChannelState<T>>(capacity);
        return {Sender<T>(state), Receiver<T>(state)};
    }
};

}  // namespace velk_core::concurrency
