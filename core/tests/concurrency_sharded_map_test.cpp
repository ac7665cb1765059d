/*
 * Tests the path hash and equality that key a ShardedMap, and the map itself. By the cases, two
 * paths are the same key when their components match, ignoring repeated slashes, a trailing slash
 * and "." inside or at the end. A leading "." still counts, ".." is not resolved, and case
 * matters. The map tests cover several behaviours: insert returns the value it replaced, write
 * runs a callback only on an existing entry, for_each_write visits each entry once, shard counts
 * are rounded up to powers of two, and concurrent writers lose no update.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "concurrency/path_key.hpp"
#include "concurrency/sharded_map.hpp"

namespace velk_core::concurrency {
namespace {

using std::filesystem::path;
using PathMap = ShardedMap<path, int, PathComponentsHash, PathComponentsEqual>;

// One comparison case: same says whether a and b must be equal keys.
struct PathPair {
    const char* a;
    const char* b;
    bool same;
};

TEST(PathKeyTest, PathsAreTheSameKeyWhenTheirComponentsAre) {
    const PathPair cases[] = {
        {"/a/b", "/a/b", true},
        {"/a/b", "/a/b/", true},
        {"/a/b", "/a//b", true},
        {"/a/b", "/a/./b", true},
        {"/a/b", "/a/b/.", true},
        {"a/b", "a/b/", true},
        {"/a/b", "/a/c", false},
        {"/a/b", "/a", false},
        {"/a/b", "a/b", false},
        {"./a", "a", false},       // a leading "." stays
        {"/a/../b", "/b", false},  // ".." is not resolved
        {"/a/b", "/A/b", false},
        {"/", "/", true},
        {"", ".", false},
    };
    for (const PathPair& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        // Both argument orders are checked, because the equality must be symmetric.
        EXPECT_EQ(PathComponentsEqual{}(c.a, c.b), c.same);
        EXPECT_EQ(PathComponentsEqual{}(c.b, c.a), c.same);
        // Only equal keys must hash alike; unequal ones may collide, so their hashes are not
        // compared.
        if (c.same) {
            EXPECT_EQ(PathComponentsHash{}(c.a), PathComponentsHash{}(c.b));
        }
    }
}

// Every entry as "key=value", in the map's own order.
std::vector<std::string> entries(PathMap& map) {
    std::vector<std::string> seen;
    map.for_each_write([&](const path& key, int value) { seen.push_back(key.string() + "=" + std::to_string(value)); });
    return seen;
}

TEST(ShardedMapTest, EqualPathsShareOneEntryAndInsertReplacesItsValue) {
    PathMap map;
    EXPECT_EQ(map.insert("/journals/one", 1), std::nullopt);
    // The trailing slash gives a different string but the same key, so insert replaces 1 and
    // returns it.
    EXPECT_EQ(map.insert("/journals/one/", 2), 1) << "returns the value it replaced";
    int found = 0;
    EXPECT_TRUE(map.write("/journals//one", [&](int& v) { found = v; }));
    EXPECT_EQ(found, 2);
    // The stored key stays as first inserted; insert replaces only the value.
    EXPECT_EQ(entries(map), std::vector<std::string>{"/journals/one=2"}) << "one entry; the first key stays";
}

TEST(ShardedMapTest, WriteOfAMissingKeyDoesNothing) {
    PathMap map;
    map.insert("/x", 1);
    bool called = false;
    // write returns false and skips the callback when no key matches.
    EXPECT_FALSE(map.write("/y", [&](int&) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(map.write("/x/", [](int& v) { v = 10; }));
    EXPECT_EQ(entries(map), std::vector<std::string>{"/x=10"});
}

TEST(ShardedMapTest, ForEachWriteVisitsEveryEntryOnce) {
    // Four shards for 100 keys, so the walk must cross shards.
    PathMap map(4);
    for (int i = 0; i < 100; ++i) map.insert("/dir" + std::to_string(i), i);
    map.for_each_write([](const path&, int& v) { v += 1000; });
    int visits = 0;
    map.for_each_write([&](const path& key, const int& v) {
        ++visits;
        // Key i was inserted with value i and then raised by 1000, so v - 1000 recovers the index
        // in its key. A count of 100 rules out misses and repeats.
        EXPECT_EQ(key.string(), "/dir" + std::to_string(v - 1000));
    });
    EXPECT_EQ(visits, 100);
}

TEST(ShardedMapTest, ShardCountIsAPowerOfTwoOfAtLeastTwo) {
    using IntMap = ShardedMap<int, int>;
    // A request is rounded up to a power of two with a floor of 2: 3 gives 4, 9 gives 16, and 1
    // gives 2.
    const std::pair<std::size_t, std::size_t> cases[] = {{1, 2}, {2, 2}, {3, 4}, {8, 8}, {9, 16}};
    for (auto [asked, expected] : cases) EXPECT_EQ(IntMap(asked).shard_count(), expected) << asked;
    const std::size_t automatic = IntMap().shard_count();
    EXPECT_GE(automatic, 2u);
    // x & (x - 1) is zero only for a power of two or zero, and the line above rules out zero.
    EXPECT_EQ(automatic & (automatic - 1), 0u);
}

TEST(ShardedMapTest, ConcurrentWritersLoseNoUpdate) {
    constexpr int kKeys = 16, kThreads = 8, kRounds = 2000;
    ShardedMap<int, long> map(4);
    for (int k = 0; k < kKeys; ++k) map.insert(k, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&map, t] {
            for (int r = 0; r < kRounds; ++r) {
                // (t + r) % kKeys spreads each thread's increments over all 16 keys, so threads
                // contend on the same entries. Every write must find its key, since all were
                // inserted first.
                ASSERT_TRUE(map.write((t + r) % kKeys, [](long& v) { ++v; }));
                // A key of its own is replaced beside the shared ones.
                const int own = 1000 + t;
                const std::optional<long> replaced = map.insert(own, r);
                // Only thread t uses key 1000 + t, so insert returns the previous round's value,
                // or nullopt in round 0.
                ASSERT_EQ(replaced, r == 0 ? std::nullopt : std::optional<long>(r - 1));
                long seen = -1;
                ASSERT_TRUE(map.write(own, [&](long& v) { seen = v; }));
                ASSERT_EQ(seen, r);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    long total = 0;
    int own_keys = 0;
    map.for_each_write([&](const int& key, const long& v) {
        if (key < kKeys) {
            total += v;
        } else {
            ++own_keys;
            // The last round inserts kRounds - 1, which is 1999.
            EXPECT_EQ(v, kRounds - 1);
        }
    });
    // 8 threads times 2000 rounds gives 16000 increments, and any lost update lowers the total.
    EXPECT_EQ(total, long{kThreads} * kRounds);
    EXPECT_EQ(own_keys, kThreads);
}

}  // namespace
}  // namespace velk_core::concurrency
