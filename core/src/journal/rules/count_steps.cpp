/*
 * Implements the count steps. Each one reads the current count with held, works out the next count
 * with wrapping 32-bit arithmetic, and hands both counts to put, which edits the store only when
 * they differ. take and take_existing route the result through kept_if_positive, so a result at or
 * below zero means the entry is dropped.
 */
#include "journal/rules/count_steps.hpp"

#include <optional>
#include <string>

namespace velk_core::journal::rules {
namespace {

// Keeps the low 32 bits: 2^32 + 7 becomes 7.
std::int32_t low_32_bits(std::int64_t count) { return static_cast<std::int32_t>(count); }

// Unsigned arithmetic wraps where signed arithmetic would overflow.
std::int32_t minus(std::int32_t held, std::int64_t count) {
    // Example: held 5 minus count 7 gives -2, and INT32_MIN minus 1 wraps to INT32_MAX.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(held) - static_cast<std::uint32_t>(count));
}

std::int32_t plus(std::int32_t held, std::int64_t count) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(held) + static_cast<std::uint32_t>(count));
}

std::optional<std::int32_t> held(const Store& store, std::string_view name) {
    const auto entry = store->find(name);
    if (entry == store->end()) return std::nullopt;
    return entry->second;
}

// Gives the name the count `next`, or drops its entry; a no-op, which
// leaves the store shared, when that is what it already holds.
void put(Store& store, std::string_view name, std::optional<std::int32_t> before, std::optional<std::int32_t> next) {
    if (before == next) return;
    Counts& counts = store.edit();
    if (!next) {
        // Reached only with `before` set, so the name is present and find does not return end.
        counts.erase(counts.find(name));
        return;
    }
    const auto entry = counts.find(name);
    if (entry != counts.end())
        entry->second = *next;
    else
        counts.emplace(std::string(name), *next);
}

// A count of 0 or less leaves no entry.
std::optional<std::int32_t> kept_if_positive(std::int32_t count) {
    if (count <= 0) return std::nullopt;
    return count;
}

}  // namespace

void add(Store& store, std::string_view name, std::int64_t count) {
    const auto before = held(store, name);
    put(store, name, before, plus(before.value_or(0), count));
}

void lower(Store& store, std::string_view name, std::int64_t count) {
    const auto before = held(store, name);
    put(store, name, before, minus(before.value_or(0), count));
}

void take(Store& store, std::string_view name, std::int64_t count) {
    const auto before = held(store, name);
    // For an absent name, a positive count gives a negative result, hence nullopt, equal to
    // `before`, and nothing is stored. A negative count, though, creates an entry.
    put(store, name, before, kept_if_positive(minus(before.value_or(0), count)));
}

void take_existing(Store& store, std::string_view name, std::int64_t count) {
    const auto before = held(store, name);
    if (!before) return;
    put(store, name, before, kept_if_positive(minus(*before, count)));
}

void set(Store& store, std::string_view name, std::int64_t count) {
    // No kept_if_positive here: a count of 0 or below is stored as an entry.
    put(store, name, held(store, name), low_32_bits(count));
}

}  // namespace velk_core::journal::rules
