/*
 * Tests deadline_after, which turns a time-out into an optional Deadline on steady_clock. It takes
 * either a plain integer, read as milliseconds, or a chrono duration. A time-out the clock cannot
 * represent yields nullopt, which recv_until treats as waiting with no limit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <thread>

#include "concurrency/channel.hpp"
#include "concurrency/deadline.hpp"

namespace velk_core::concurrency {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

constexpr std::uint64_t kLongest = std::numeric_limits<std::uint64_t>::max();

TEST(DeadlineTest, ATimeOutBeyondTheClocksRangeMeansNoDeadline) {
    const auto before = steady_clock::now();
    const std::optional<Deadline> zero = deadline_after(std::uint64_t{0});
    // 1000 lands between before + 1s and after + 1s, which shows the integer is read as
    // milliseconds.
    const std::optional<Deadline> second = deadline_after(std::uint64_t{1000});
    const auto after = steady_clock::now();
    ASSERT_TRUE(zero && second);
    EXPECT_LE(*zero, after);
    EXPECT_GE(*second, before + 1s);
    EXPECT_LE(*second, after + 1s);

    EXPECT_EQ(deadline_after(kLongest), std::nullopt);
    // 2^63 ms already exceeds steady_clock's range, so it gives nullopt like the maximum value.
    EXPECT_EQ(deadline_after(std::uint64_t{1} << 63), std::nullopt);
    EXPECT_EQ(deadline_after(std::chrono::milliseconds::max()), std::nullopt);
    // A negative duration gives a deadline already in the past, not nullopt.
    const std::optional<Deadline> negative = deadline_after(-5ms);
    ASSERT_TRUE(negative);
    EXPECT_LE(negative, steady_clock::now()) << "a negative time-out has passed already";
}

// The longest time-outs, of either spelling, must wait, not overflow into
// the past.
TEST(DeadlineTest, TheLongestTimeOutWaitsForAMessage) {
    auto [tx, rx] = Channel<int>::unbounded();
    std::thread producer([tx = tx] {
        for (int i = 0; i < 2; ++i) {
            std::this_thread::sleep_for(30ms);
            ASSERT_TRUE(tx.send(i));
        }
    });
    // The producer sleeps 30ms before each send, so a time-out that overflowed into the past would
    // return Timeout instead of 0.
    EXPECT_EQ(rx.recv_until(deadline_after(kLongest)).message, 0);
    EXPECT_EQ(rx.recv_until(deadline_after(std::chrono::milliseconds::max())).message, 1);
    producer.join();
}

TEST(DeadlineTest, AZeroTimeOutTakesWhatIsQueuedWithoutWaiting) {
    auto [tx, rx] = Channel<int>::unbounded();
    // On an empty channel a zero time-out reports Timeout at once; once a message is queued, the
    // same call takes it.
    EXPECT_EQ(rx.recv_until(deadline_after(std::uint64_t{0})).error, RecvError::Timeout);
    ASSERT_TRUE(tx.send(4));
    EXPECT_EQ(rx.recv_until(deadline_after(std::uint64_t{0})).message, 4);
}

}  // namespace
}  // namespace velk_core::concurrency
