#pragma once
// Waiting on several receivers, of any message types, at once.
//
//   Select select;
//   select.recv(stop_rx, [&](std::optional<Stop> m) { ... })
//         .recv(batch_rx, [&](std::optional<Batch> m) { ... });
//   select.wait();
//
// A wait completes exactly one operation and runs its handler: the handler
// gets the message taken from that receiver, or nullopt when that channel is
// drained and has lost every sender (a disconnected receiver is always
// ready, so a loop that keeps waiting on one should stop adding it). When
// several receivers are ready the one taken is chosen at random, so none of
// them has priority, except a receiver added with `recv_first`: it is taken
// before every other ready one (a stop that must not wait behind work).
// Taking the message happens under the channel's own lock: a message taken
// by a Select is never also seen by another receiver.
//
// The receivers must outlive the Select; a Select can wait again and again.
// Handlers run on the waiting thread after the Select stopped listening.

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "concurrency/channel.hpp"

namespace velk_core::concurrency {

class Select {
public:
    // Adds a receive operation; returns *this for chaining.
    template <class T, class Handler>
    Select& recv(const Receiver<T>& receiver, Handler handler) {
        order_.push_back(operations_.size());
        add(receiver, std::move(handler));
        return *this;
    }

    // Adds a receive operation that goes first: ready, it is taken whatever
    // else is ready. Several such go in the order they were added.
    template <class T, class Handler>
    Select& recv_first(const Receiver<T>& receiver, Handler handler) {
        first_.push_back(operations_.size());
        add(receiver, std::move(handler));
        return *this;
    }

    // Waits until one operation completes and runs its handler.
    void wait();
    // The same, but gives up at the deadline: false when nothing completed.
    bool wait_until(std::chrono::steady_clock::time_point deadline);

private:
    struct Operation {
        virtual ~Operation() = default;
        // Takes a message or a disconnection if the channel has one to give.
        virtual bool try_complete() = 0;
        virtual void run_handler() = 0;
        virtual void listen(detail::SelectWaiter* waiter) = 0;
        virtual void stop_listening(detail::SelectWaiter* waiter) = 0;
    };

    template <class T, class Handler>
    struct RecvOperation final : Operation {
        RecvOperation(std::shared_ptr<detail::ChannelState<T>> channel, Handler on_message)
            : state(std::move(channel)), handler(std::move(on_message)) {}

        bool try_complete() override {
            taken = state->poll();
            return taken.has_value();
        }
        void run_handler() override {
            std::optional<T> message = std::move(*taken);
            taken.reset();
            handler(std::move(message));
        }
        void listen(detail::SelectWaiter* waiter) override { state->add_waiter(waiter); }
        void stop_listening(detail::SelectWaiter* waiter) override { state->remove_waiter(waiter); }

        std::shared_ptr<detail::ChannelState<T>> state;
        Handler handler;
        std::optional<std::optional<T>> taken;
    };

    template <class T, class Handler>
    void add(const Receiver<T>& receiver, Handler handler) {
        operations_.push_back(
            std::make_unique<RecvOperation<T, Handler>>(receiver.state_, std::move(handler)));
    }

    Operation* try_any();
    // Waits for one operation; nullptr when the deadline came first.
    Operation* complete_one(std::optional<std::chrono::steady_clock::time_point> deadline);

    std::vector<std::unique_ptr<Operation>> operations_;
    // The operations added with recv_first, in the order added.
    std::vector<std::size_t> first_;
    // The others, in a fresh order at every attempt.
    std::vector<std::size_t> order_;
};

}  // namespace velk_core::concurrency
