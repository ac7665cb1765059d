// Snapshots cross threads: the worker keeps changing the state while the
// receiver reads and drops the snapshots it got, as Python does. Built for
// the ThreadSanitizer run too.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "concurrency/channel.hpp"
#include "journal/journal.hpp"

namespace velk_core::journal {
namespace {

using state::StateSnapshot;

void apply(Journal& journal, const std::string& line) {
    auto event = schema2::JournalEvent::deserialize(line);
    ASSERT_TRUE(event) << line;
    (void)journal.parse_entry(std::move(event).value());
}

std::string event_line(std::string_view event, std::string_view members) {
    return R"({"timestamp":"2025-01-02T10:10:10Z","event":")" + std::string(event) + R"(",)" + std::string(members) +
           "}";
}

TEST(SnapshotThreads, AReceiverSeesEverySnapshotAsItWasTaken) {
    Journal journal("/nonexistent-journal-dir", std::chrono::seconds(5),
                    concurrency::Channel<WatchResult>::unbounded().first);
    const std::string buy_one = event_line("MarketBuy", R"("MarketID":1,"Type":"gold","Count":1,"BuyPrice":1,"TotalCost":1)");
    const std::string sell_all = event_line("MarketSell", R"("MarketID":1,"Type":"gold","Count":1000000,"SellPrice":1,)"
                                                          R"("AvgPricePaid":1,"TotalSale":1)");
    const std::string music = event_line("Music", R"("MusicTrack":"Exploration")");

    // Each snapshot goes out with the count that it must show for good.
    struct Sent {
        StateSnapshot state;
        int gold;
    };
    auto [sender, receiver] = concurrency::Channel<Sent>::bounded(4);
    std::atomic<int> wrong{0};
    std::thread reader([&wrong, receiver = std::move(receiver)] {
        std::vector<Sent> held;  // some are kept a while, as a slow consumer does
        while (auto sent = receiver.recv()) {
            held.push_back(std::move(*sent));
            if (held.size() < 16) continue;
            for (const Sent& each : held) {
                const auto entry = each.state->cargo->find("gold");
                const int gold = entry == each.state->cargo->end() ? 0 : entry->second;
                if (gold != each.gold) wrong.fetch_add(1);
            }
            held.clear();
        }
    });

    int gold = 0;
    for (int round = 0; round < 300; ++round) {
        for (int i = 0; i < 5; ++i) {
            apply(journal, buy_one);
            ++gold;
            sender.send(Sent{journal.snapshot(), gold});
            apply(journal, music);
            sender.send(Sent{journal.snapshot(), gold});
        }
        apply(journal, sell_all);
        gold = 0;
        sender.send(Sent{journal.snapshot(), gold});
    }
    { auto done = std::move(sender); }
    reader.join();
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace velk_core::journal
