#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

namespace velk_core::state {

// What the commander carries on foot: item name to count, per category.
struct BackpackContents {
    std::unordered_map<std::string, std::int32_t> Components;
    std::unordered_map<std::string, std::int32_t> Consumables;
    std::unordered_map<std::string, std::int32_t> Items;
    std::unordered_map<std::string, std::int32_t> Data;

    bool operator==(const BackpackContents&) const = default;
};

}  // namespace velk_core::state
