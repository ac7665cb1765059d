/*
 * Tests Sender and Receiver handles from Channel, bounded and unbounded, for delivery order,
 * fan-out across threads, disconnection and blocking. Handles are copied to make clones and moved
 * into a block-local to drop them. The channel counts as disconnected once every clone on one side
 * is gone: senders then fail, and receivers fail after draining what is queued. Several tests rely
 * on a 20ms sleep to let another thread reach a blocking call first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "concurrency/channel.hpp"

namespace velk_core::concurrency {
namespace {

using namespace std::chrono_literals;

// capacity 0 stands for an unbounded channel.
std::pair<Sender<int>, Receiver<int>> make_channel(std::size_t capacity) {
    // Capacity 0 maps to unbounded; 1 and 16 give bounded channels, so each TEST_P runs three
    // times.
    return capacity == 0 ? Channel<int>::unbounded() : Channel<int>::bounded(capacity);
}

class ChannelKinds : public ::testing::TestWithParam<std::size_t> {};

// Test names come out as "unbounded", "bounded1" and "bounded16".
INSTANTIATE_TEST_SUITE_P(Capacities, ChannelKinds, ::testing::Values(0, 1, 16),
                         [](const auto& capacity) {
                             return capacity.param == 0 ? std::string("unbounded")
                                                        : "bounded" + std::to_string(capacity.param);
                         });

TEST_P(ChannelKinds, DeliversMessagesInSendOrder) {
    auto [tx, rx] = make_channel(GetParam());
    // The producer gets its own copy of tx. With capacity 1 each send waits until the main
    // thread's recv makes room, so the two threads take turns.
    std::thread producer([tx = tx] {
        for (int i = 0; i < 100; ++i) ASSERT_TRUE(tx.send(i));
    });
    for (int i = 0; i < 100; ++i) EXPECT_EQ(rx.recv(), i);
    producer.join();
}

TEST_P(ChannelKinds, EveryMessageReachesExactlyOneReceiverInProducerOrder) {
    // Producer p sends p * 2000 + i, so message / 2000 recovers the producer. For example, 2005
    // came from producer 1.
    constexpr int kProducers = 4, kConsumers = 4, kPerProducer = 2000;
    std::vector<std::thread> threads;
    std::vector<std::vector<int>> received(kConsumers);
    {
        auto [tx, rx] = make_channel(GetParam());
        // Each consumer loops until recv gives nullopt. That happens only after every sender clone
        // is destroyed and the queue is empty.
        for (int c = 0; c < kConsumers; ++c) {
            threads.emplace_back([rx = rx, &mine = received[c]] {
                while (std::optional<int> message = rx.recv()) mine.push_back(*message);
            });
        }
        for (int p = 0; p < kProducers; ++p) {
            threads.emplace_back([tx = tx, p] {
                for (int i = 0; i < kPerProducer; ++i) ASSERT_TRUE(tx.send(p * kPerProducer + i));
            });
        }
    }  // from here on only the threads' clones keep the channel open
    // The joins finish only because the block's tx and rx were destroyed above. A live tx here
    // would leave the consumers waiting forever.
    for (auto& thread : threads) thread.join();

    std::vector<int> all;
    for (const auto& mine : received) {
        // One producer's messages reach any one consumer in the order sent.
        std::vector<int> last(kProducers, -1);
        for (int message : mine) {
            EXPECT_LT(last[message / kPerProducer], message);
            last[message / kPerProducer] = message;
        }
        all.insert(all.end(), mine.begin(), mine.end());
    }
    // Sorting and comparing with 0..7999 shows no message was lost or received twice.
    std::sort(all.begin(), all.end());
    std::vector<int> expected(kProducers * kPerProducer);
    for (int i = 0; i < kProducers * kPerProducer; ++i) expected[i] = i;
    EXPECT_EQ(all, expected);
}

TEST_P(ChannelKinds, SendFailsOnceEveryReceiverIsGone) {
    auto [tx, rx] = make_channel(GetParam());
    Receiver<int> clone = rx;
    { auto gone = std::move(rx); }
    EXPECT_TRUE(tx.send(1)) << "a clone still receives";
    EXPECT_EQ(clone.recv(), 1);
    { auto gone = std::move(clone); }
    EXPECT_FALSE(tx.send(2));
    EXPECT_EQ(tx.try_send(3), TrySendResult::Disconnected);
}

TEST_P(ChannelKinds, ReceiversDrainQueuedMessagesBeforeReportingDisconnection) {
    auto [tx, rx] = make_channel(GetParam());
    ASSERT_TRUE(tx.send(7));
    Sender<int> clone = tx;
    { auto gone = std::move(tx); }
    EXPECT_EQ(rx.recv(), 7);
    // The result is Empty rather than Disconnected, because clone still counts as a sender.
    EXPECT_EQ(rx.try_recv().error, RecvError::Empty) << "a clone still sends";
    ASSERT_TRUE(clone.send(8));
    { auto gone = std::move(clone); }
    EXPECT_EQ(rx.try_recv().message, 8) << "queued before the last sender went";
    EXPECT_EQ(rx.recv(), std::nullopt);
    EXPECT_EQ(rx.try_recv().error, RecvError::Disconnected);
    // Once disconnected, recv_until returns straight away instead of waiting out its 10s deadline.
    EXPECT_EQ(rx.recv_until(deadline_after(10s)).error, RecvError::Disconnected);
}

TEST(ChannelTest, TryRecvTakesWithoutWaiting) {
    auto [tx, rx] = Channel<std::string>::unbounded();
    EXPECT_EQ(rx.try_recv().error, RecvError::Empty);
    ASSERT_TRUE(tx.send("x"));
    RecvResult<std::string> got = rx.try_recv();
    ASSERT_TRUE(got);
    EXPECT_EQ(*got.message, "x");
}

TEST(ChannelTest, RecvUntilGivesUpOnAnEmptyChannel) {
    auto [tx, rx] = Channel<int>::unbounded();
    RecvResult<int> got = rx.recv_until(deadline_after(20ms));
    EXPECT_FALSE(got);
    EXPECT_EQ(got.error, RecvError::Timeout);
}

TEST(ChannelTest, RecvUntilTakesAMessageSentWhileWaiting) {
    auto [tx, rx] = Channel<int>::unbounded();
    std::thread producer([tx = std::move(tx)] {
        std::this_thread::sleep_for(20ms);
        ASSERT_TRUE(tx.send(5));
    });
    RecvResult<int> got = rx.recv_until(deadline_after(10s));
    producer.join();
    EXPECT_EQ(got.message, 5);
}

TEST(ChannelTest, BlockedRecvReturnsWhenTheLastSenderGoes) {
    auto [tx, rx] = Channel<int>::unbounded();
    std::thread receiver([rx = std::move(rx)] { EXPECT_EQ(rx.recv(), std::nullopt); });
    std::this_thread::sleep_for(20ms);
    { auto gone = std::move(tx); }
    receiver.join();
}

TEST(ChannelTest, AssigningOverASenderReleasesTheOldChannel) {
    auto [tx_a, rx_a] = Channel<int>::unbounded();
    auto [tx_b, rx_b] = Channel<int>::unbounded();
    Sender<int> copy_of_b = tx_b;
    // Copy-assignment drops tx_a's hold on channel a, so rx_a sees disconnection, and tx_a now
    // feeds channel b.
    tx_a = copy_of_b;  // tx_a was channel a's only sender
    EXPECT_EQ(rx_a.try_recv().error, RecvError::Disconnected);
    ASSERT_TRUE(tx_a.send(1));
    EXPECT_EQ(rx_b.recv(), 1);
}

TEST(BoundedChannelTest, TrySendReportsFullAtCapacity) {
    auto [tx, rx] = Channel<int>::bounded(2);
    EXPECT_EQ(tx.try_send(1), TrySendResult::Sent);
    EXPECT_EQ(tx.try_send(2), TrySendResult::Sent);
    // Capacity 2 holds messages 1 and 2. After one recv frees a slot, message 4 fits behind 2.
    EXPECT_EQ(tx.try_send(3), TrySendResult::Full);
    EXPECT_EQ(rx.recv(), 1);
    EXPECT_EQ(tx.try_send(4), TrySendResult::Sent);
    EXPECT_EQ(rx.recv(), 2);
    EXPECT_EQ(rx.recv(), 4);
}

TEST(BoundedChannelTest, SendWaitsForRoom) {
    auto [tx, rx] = Channel<int>::bounded(1);
    ASSERT_TRUE(tx.send(1));
    std::atomic<bool> second_sent{false};
    std::thread producer([&, tx = tx] {
        ASSERT_TRUE(tx.send(2));
        second_sent = true;
    });
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(second_sent) << "the channel was full";
    EXPECT_EQ(rx.recv(), 1);
    EXPECT_EQ(rx.recv(), 2);
    producer.join();
    EXPECT_TRUE(second_sent);
}

TEST(BoundedChannelTest, BlockedSendFailsWhenTheLastReceiverGoes) {
    auto [tx, rx] = Channel<int>::bounded(1);
    ASSERT_TRUE(tx.send(1));
    // Capacity 1 is already full, so this send blocks. Dropping rx wakes it and makes it return
    // false.
    std::thread producer([tx = tx] { EXPECT_FALSE(tx.send(2)); });
    std::this_thread::sleep_for(20ms);
    { auto gone = std::move(rx); }
    producer.join();
}

}  // namespace
}  // namespace velk_core::concurrency
