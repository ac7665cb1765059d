#pragma once
// A part of the game state held by reference count and copied on write.
//
// Copying a Shared copies a reference: the journal's state and every
// snapshot taken of it share their large parts (the count maps, engineers,
// modules, ...). A rule that changes a part calls `edit()`, which copies the
// value first unless this holder is its only owner, so a snapshot already
// taken never changes and dropping one never affects anyone else. A part at
// its default value holds nothing at all.
//
// Threads: the values are immutable while shared, and the count is atomic,
// so holders on different threads may copy and drop freely. Only the one
// owner of a part edits it in place; it learns that it is the only owner
// with an acquire load that pairs with the release of every other holder's
// drop, so their reads of the value happen before its writes.
//
// Compared by value (`==`), as plain values are; `shares_value_with` tells
// whether two holders hold the very same value.

#include <atomic>
#include <cstddef>
#include <utility>

namespace velk_core::state {

template <class T>
class Shared {
public:
    Shared() = default;
    // Implicit, so that a part is set like the value it holds:
    // `state.cargo = Counts{{"gold", 1}}`.
    Shared(T value) : node_(new Node{std::move(value)}) {}

    Shared(const Shared& other) noexcept : node_(other.node_) {
        if (node_) node_->owners.fetch_add(1, std::memory_order_relaxed);
    }
    Shared(Shared&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    Shared& operator=(const Shared& other) noexcept {
        Shared(other).swap(*this);
        return *this;
    }
    Shared& operator=(Shared&& other) noexcept {
        Shared(std::move(other)).swap(*this);
        return *this;
    }
    Shared& operator=(T value) {
        Shared(std::move(value)).swap(*this);
        return *this;
    }
    ~Shared() { release(); }

    const T& operator*() const { return node_ ? node_->value : default_value(); }
    const T* operator->() const { return &**this; }
    operator const T&() const { return **this; }

    // The value, to be changed: first copied unless this holder owns it
    // alone.
    T& edit() {
        if (node_ == nullptr) {
            node_ = new Node{T{}};
        } else if (node_->owners.load(std::memory_order_acquire) != 1) {
            Node* copy = new Node{node_->value};
            release();
            node_ = copy;
        }
        return node_->value;
    }

    // Back to the default value.
    void reset() { Shared().swap(*this); }

    bool shares_value_with(const Shared& other) const { return node_ == other.node_; }

    void swap(Shared& other) noexcept { std::swap(node_, other.node_); }

    friend bool operator==(const Shared& a, const Shared& b) { return a.node_ == b.node_ || *a == *b; }
    friend bool operator==(const Shared& a, const T& b) { return *a == b; }

private:
    struct Node {
        T value;
        std::atomic<std::size_t> owners{1};
    };

    void release() {
        if (node_ && node_->owners.fetch_sub(1, std::memory_order_acq_rel) == 1) delete node_;
        node_ = nullptr;
    }

    // Never freed: snapshots may be released on any thread, at any time.
    static const T& default_value() {
        static const T* const value = new T();
        return *value;
    }

    Node* node_ = nullptr;  // nothing: the default value
};

}  // namespace velk_core::state
