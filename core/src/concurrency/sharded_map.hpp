#pragma once
// A concurrent hash map split into shards, each guarded by its own lock, so
// threads working on keys of different shards never wait for each other.
//
// Values are reached through callbacks (`write`, `for_each_write`) that run
// while the shard's lock is held. A callback must not call back into the
// same map: the lock is not recursive. To share the map between threads,
// hold it in a std::shared_ptr.
//
// The shard count is a power of two, at least 2. Keys are placed by their
// hash mixed with a seed drawn at random per map, so the iteration order
// (shard by shard, then the shard's own order) differs between maps and runs.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <unordered_map>
#include <utility>

namespace velk_core::concurrency {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class ShardedMap {
public:
    // shard_count 0 picks a count from the number of hardware threads; other
    // counts are rounded up to a power of two of at least 2.
    explicit ShardedMap(std::size_t shard_count = 0)
        : seed_(random_seed()),
          shard_bits_(std::countr_zero(std::bit_ceil(std::max<std::size_t>(
              2, shard_count != 0 ? shard_count : 4 * std::max(1u, std::thread::hardware_concurrency()))))),
          shards_(std::make_unique<Shard[]>(std::size_t{1} << shard_bits_)) {
        for (std::size_t i = 0; i < this->shard_count(); ++i) {
            shards_[i].entries = Entries(0, SeededHash{Hash{}, seed_}, KeyEqual{});
        }
    }

    ShardedMap(const ShardedMap&) = delete;
    ShardedMap& operator=(const ShardedMap&) = delete;

    std::size_t shard_count() const { return std::size_t{1} << shard_bits_; }

    // Stores the value under the key. An entry already stored under an equal
    // key keeps its key, takes the new value, and its old value is returned
    // (and so destroyed outside the lock).
    std::optional<V> insert(K key, V value) {
        Shard& shard = shard_for(key);
        std::lock_guard lock(shard.mutex);
        auto found = shard.entries.find(key);
        if (found == shard.entries.end()) {
            shard.entries.emplace(std::move(key), std::move(value));
            return std::nullopt;
        }
        std::optional<V> old(std::move(found->second));
        found->second = std::move(value);
        return old;
    }

    // Calls f(V&) under the shard's lock; false if the key is absent.
    template <class F>
    bool write(const K& key, F&& f) {
        Shard& shard = shard_for(key);
        std::lock_guard lock(shard.mutex);
        auto found = shard.entries.find(key);
        if (found == shard.entries.end()) return false;
        std::forward<F>(f)(found->second);
        return true;
    }

    // Calls f(const K&, V&) for every entry, holding each shard's lock while
    // its entries are visited.
    template <class F>
    void for_each_write(F&& f) {
        for (std::size_t i = 0; i < shard_count(); ++i) {
            std::lock_guard lock(shards_[i].mutex);
            for (auto& [key, value] : shards_[i].entries) f(key, value);
        }
    }

private:
    // The caller's hash mixed with the map's seed (splitmix64 finaliser), so
    // that placement is not predictable from the keys alone.
    struct SeededHash {
        Hash hash;
        std::uint64_t seed;
        std::size_t operator()(const K& key) const {
            std::uint64_t x = static_cast<std::uint64_t>(hash(key)) ^ seed;
            x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
            x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
            return static_cast<std::size_t>(x ^ (x >> 31));
        }
    };
    using Entries = std::unordered_map<K, V, SeededHash, KeyEqual>;

    // Own cache line per shard, so that locking one does not slow its neighbours.
    struct alignas(64) Shard {
        std::mutex mutex;
        Entries entries;
    };

    static std::uint64_t random_seed() {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }

    std::size_t shard_index(const K& key) const {
        // The top bits pick the shard; the shard's table uses the low ones.
        const std::uint64_t mixed = SeededHash{Hash{}, seed_}(key);
        return static_cast<std::size_t>(mixed >> (64 - shard_bits_));
    }
    Shard& shard_for(const K& key) { return shards_[shard_index(key)]; }

    const std::uint64_t seed_;
    const int shard_bits_;
    std::unique_ptr<Shard[]> shards_;
};

}  // namespace velk_core::concurrency
