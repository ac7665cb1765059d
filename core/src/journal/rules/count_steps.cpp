#include "journal/rules/count_steps.hpp"

namespace velk_core::journal::rules {
namespace {

std::int32_t low_32_bits(std::int64_t count) { return static_cast<std::int32_t>(count); }

// Unsigned arithmetic wraps where signed arithmetic would overflow.
std::int32_t minus(std::int32_t held, std::int64_t count) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(held) - static_cast<std::uint32_t>(count));
}

std::int32_t plus(std::int32_t held, std::int64_t count) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(held) + static_cast<std::uint32_t>(count));
}

}  // namespace

void add(Counts& store, const std::string& name, std::int64_t count) {
    auto& held = store[name];
    held = plus(held, count);
}

void lower(Counts& store, const std::string& name, std::int64_t count) {
    auto& held = store[name];
    held = minus(held, count);
}

void take(Counts& store, const std::string& name, std::int64_t count) {
    const auto [entry, _] = store.try_emplace(name, 0);
    entry->second = minus(entry->second, count);
    if (entry->second <= 0) store.erase(entry);
}

void take_existing(Counts& store, const std::string& name, std::int64_t count) {
    const auto entry = store.find(name);
    if (entry == store.end()) return;
    entry->second = minus(entry->second, count);
    if (entry->second <= 0) store.erase(entry);
}

void set(Counts& store, const std::string& name, std::int64_t count) {
    store.insert_or_assign(name, low_32_bits(count));
}

}  // namespace velk_core::journal::rules
