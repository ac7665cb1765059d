#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "concurrency/path_key.hpp"
#include "concurrency/sharded_map.hpp"

namespace velk_core::concurrency {
namespace {

using std::filesystem::path;
using PathMap = ShardedMap<path, int, PathComponentsHash, PathComponentsEqual>;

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
        EXPECT_EQ(PathComponentsEqual{}(c.a, c.b), c.same);
        EXPECT_EQ(PathComponentsEqual{}(c.b, c.a), c.same);
        if (c.same) {
            EXPECT_EQ(PathComponentsHash{}(c.a), PathComponentsHash{}(c.b));
        }
    }
}

TEST(ShardedMapTest, EqualPathsShareOneEntryAndInsertReplacesItsValue) {
    PathMap map;
    EXPECT_EQ(map.insert("/journals/one", 1), std::nullopt);
    EXPECT_EQ(map.insert("/journals/one/", 2), 1) << "returns the value it replaced";
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map.get("/journals//one"), 2);

    std::vector<std::string> keys;
    map.for_each_read([&](const path& key, const int&) { keys.push_back(key.string()); });
    EXPECT_EQ(keys, std::vector<std::string>{"/journals/one"}) << "the first key stays";
}

TEST(ShardedMapTest, ReadWriteAndRemoveOfAMissingKeyDoNothing) {
    PathMap map;
    map.insert("/x", 1);
    bool called = false;
    EXPECT_FALSE(map.read("/y", [&](const int&) { called = true; }));
    EXPECT_FALSE(map.write("/y", [&](int&) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(map.remove("/y"), std::nullopt);
    EXPECT_FALSE(map.contains("/y"));

    EXPECT_TRUE(map.write("/x/", [](int& v) { v = 10; }));
    EXPECT_EQ(map.remove("/x"), 10);
    EXPECT_FALSE(map.contains("/x"));
    EXPECT_EQ(map.size(), 0u);
}

TEST(ShardedMapTest, ForEachWriteVisitsEveryEntryOnce) {
    PathMap map(4);
    for (int i = 0; i < 100; ++i) map.insert("/dir" + std::to_string(i), i);
    map.for_each_write([](const path&, int& v) { v += 1000; });
    int visits = 0;
    map.for_each_read([&](const path& key, const int& v) {
        ++visits;
        EXPECT_EQ(key.string(), "/dir" + std::to_string(v - 1000));
    });
    EXPECT_EQ(visits, 100);
}

TEST(ShardedMapTest, ShardCountIsAPowerOfTwoOfAtLeastTwo) {
    using IntMap = ShardedMap<int, int>;
    const std::pair<std::size_t, std::size_t> cases[] = {{1, 2}, {2, 2}, {3, 4}, {8, 8}, {9, 16}};
    for (auto [asked, expected] : cases) EXPECT_EQ(IntMap(asked).shard_count(), expected) << asked;
    const std::size_t automatic = IntMap().shard_count();
    EXPECT_GE(automatic, 2u);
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
                ASSERT_TRUE(map.write((t + r) % kKeys, [](long& v) { ++v; }));
                // Keys of their own come and go beside the shared ones.
                const int own = 1000 + t;
                map.insert(own, r);
                long seen = -1;
                ASSERT_TRUE(map.read(own, [&](const long& v) { seen = v; }));
                ASSERT_EQ(seen, r);
                ASSERT_EQ(map.remove(own), r);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    long total = 0;
    map.for_each_read([&](const int&, const long& v) { total += v; });
    EXPECT_EQ(total, long{kThreads} * kRounds);
    EXPECT_EQ(map.size(), std::size_t{kKeys});
}

}  // namespace
}  // namespace velk_core::concurrency
