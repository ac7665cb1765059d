/*
 * Tests a Select that waits on several channel receivers, whose element types may differ, and runs
 * the callback of the receiver it takes a message from. Each test makes channels, registers
 * receivers with chained recv or recv_first calls, and then calls wait; the tests expect one
 * callback per wait. A callback gets a std::optional that is empty when the receiver's senders are
 * all gone. The cases cover a ready receiver, a disconnected one, a message sent during a wait,
 * random choice among ready receivers, the precedence of recv_first, and that no message reaches
 * two receivers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "concurrency/select.hpp"

namespace velk_core::concurrency {
namespace {

using namespace std::chrono_literals;

TEST(SelectTest, TakesFromTheReadyReceiverWhateverItsType) {
    auto [numbers_tx, numbers_rx] = Channel<int>::unbounded();
    auto [texts_tx, texts_rx] = Channel<std::string>::unbounded();
    // Only the string channel holds a message, so wait must take from it and pass over the empty
    // int channel.
    ASSERT_TRUE(texts_tx.send("hello"));

    std::vector<std::string> seen;
    Select select;
    select.recv(numbers_rx, [&](std::optional<int> m) { seen.push_back("number " + std::to_string(m.value_or(-1))); })
        .recv(texts_rx, [&](std::optional<std::string> m) { seen.push_back("text " + m.value_or("gone")); });
    select.wait();
    EXPECT_EQ(seen, std::vector<std::string>{"text hello"});
    // An Empty result shows that wait removed the message from the channel.
    EXPECT_EQ(texts_rx.try_recv().error, RecvError::Empty) << "the message was taken, not copied";

    ASSERT_TRUE(numbers_tx.send(3));
    select.wait();  // a Select can wait again
    EXPECT_EQ(seen.back(), "number 3");
}

TEST(SelectTest, ReportsAReceiverWhoseSendersAreGone) {
    auto [open_tx, open_rx] = Channel<int>::unbounded();
    // Moving the only sender into a scope that ends at once drops it, so closed_rx is disconnected
    // with nothing buffered.
    auto [closed_tx, closed_rx] = Channel<int>::bounded(1);
    { auto gone = std::move(closed_tx); }
    // The outer optional stays empty if the callback never ran; an empty inner one means the
    // callback ran with no message.
    std::optional<std::optional<int>> closed_result;
    Select select;
    select.recv(open_rx, [](std::optional<int>) { FAIL() << "nothing was sent"; })
        .recv(closed_rx, [&](std::optional<int> m) { closed_result = m; });
    select.wait();
    ASSERT_TRUE(closed_result.has_value());
    EXPECT_EQ(*closed_result, std::nullopt);
}

TEST(SelectTest, WakesForAMessageSentWhileWaiting) {
    auto [idle_tx, idle_rx] = Channel<int>::unbounded();
    auto [tx, rx] = Channel<int>::unbounded();
    std::optional<int> got;
    Select select;
    select.recv(idle_rx, [](std::optional<int>) {}).recv(rx, [&](std::optional<int> m) { got = m; });
    // The producer sends only after 20ms, so wait is most likely already blocked when the message
    // arrives.
    std::thread producer([tx = tx] {
        std::this_thread::sleep_for(20ms);
        ASSERT_TRUE(tx.send(9));
    });
    select.wait();
    producer.join();
    EXPECT_EQ(got, 9);
}

TEST(SelectTest, ChoosesAmongReadyReceiversAtRandom) {
    auto [a_tx, a_rx] = Channel<int>::unbounded();
    auto [b_tx, b_rx] = Channel<int>::unbounded();
    auto [c_tx, c_rx] = Channel<int>::unbounded();
    // Each busy channel gets 300 messages, so neither runs dry during the 300 waits.
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(a_tx.send(i));
        ASSERT_TRUE(b_tx.send(i));
    }
    int from_a = 0, from_b = 0;
    Select select;
    // The idle channel sits between the busy ones so that a choice by
    // position alone would favour one of them.
    select.recv(a_rx, [&](std::optional<int>) { ++from_a; })
        .recv(c_rx, [&](std::optional<int>) { FAIL(); })
        .recv(b_rx, [&](std::optional<int>) { ++from_b; });
    for (int i = 0; i < 300; ++i) select.wait();
    // Fair choice gives 150 each; these bounds fail by chance far less than once in a billion.
    EXPECT_GT(from_a, 60);
    EXPECT_GT(from_b, 60);
}

TEST(SelectTest, AReceiverAddedFirstGoesBeforeEveryReadyOne) {
    auto [stop_tx, stop_rx] = Channel<int>::unbounded();
    auto [urgent_tx, urgent_rx] = Channel<int>::unbounded();
    auto [busy_tx, busy_rx] = Channel<int>::unbounded();
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(busy_tx.send(i));
    ASSERT_TRUE(urgent_tx.send(0));
    ASSERT_TRUE(stop_tx.send(0));
    ASSERT_TRUE(stop_tx.send(1));
    std::vector<std::string> taken;
    Select select;
    select.recv(busy_rx, [&](std::optional<int>) { taken.push_back("busy"); })
        .recv_first(stop_rx, [&](std::optional<int>) { taken.push_back("stop"); })
        .recv_first(urgent_rx, [&](std::optional<int>) { taken.push_back("urgent"); });
    // Four waits take both stop messages first, then urgent, then busy. So recv_first receivers
    // are tried in the order they were added, and all of them come before the recv receiver, even
    // though busy was registered earlier.
    for (int i = 0; i < 4; ++i) select.wait();
    EXPECT_EQ(taken, (std::vector<std::string>{"stop", "stop", "urgent", "busy"}));
}

TEST(SelectTest, AMessageTakenBySelectIsSeenByNoOtherReceiver) {
    constexpr int kPerChannel = 3000;
    std::mutex mutex;
    std::vector<int> received;
    auto keep = [&](int message) {
        std::lock_guard lock(mutex);
        received.push_back(message);
    };
    std::vector<std::thread> threads;
    {
        // Channel a holds only 8, so its sender blocks and the readers race for its messages while
        // it is still sending. The original ends go out of scope here, so each channel closes once
        // its sender thread finishes.
        auto [a_tx, a_rx] = Channel<int>::bounded(8);
        auto [b_tx, b_rx] = Channel<int>::unbounded();
        for (int i = 0; i < 2; ++i) {
            // Each of the two threads runs its own Select over copies of both receivers. Its open
            // flag turns false at the first disconnection it sees.
            threads.emplace_back([&, a_rx = a_rx, b_rx = b_rx] {
                bool open = true;
                Select select;
                select.recv(a_rx, [&](std::optional<int> m) { m ? keep(*m) : void(open = false); })
                    .recv(b_rx, [&](std::optional<int> m) { m ? keep(*m) : void(open = false); });
                while (open) select.wait();
            });
        }
        // Plain blocking recv loops compete with the Selects for the same messages until their
        // channel closes.
        threads.emplace_back([&, a_rx = a_rx] { while (auto m = a_rx.recv()) keep(*m); });
        threads.emplace_back([&, b_rx = b_rx] { while (auto m = b_rx.recv()) keep(*m); });
        threads.emplace_back([a_tx = a_tx] { for (int i = 0; i < kPerChannel; ++i) ASSERT_TRUE(a_tx.send(i)); });
        threads.emplace_back([b_tx = b_tx] {
            for (int i = 0; i < kPerChannel; ++i) ASSERT_TRUE(b_tx.send(kPerChannel + i));
        });
    }
    for (auto& thread : threads) thread.join();
    // After sorting, a match with 0 through 5999 shows each message arrived exactly once. A loss
    // or a duplicate would change the vector.
    std::sort(received.begin(), received.end());
    std::vector<int> expected(2 * kPerChannel);
    for (int i = 0; i < 2 * kPerChannel; ++i) expected[i] = i;
    EXPECT_EQ(received, expected);
}

}  // namespace
}  // namespace velk_core::concurrency
