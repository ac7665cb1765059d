#pragma once
#include "state/counts.hpp"
#include "state/shared.hpp"

namespace velk_core::state {

// What the commander carries on foot: item name to count, per category.
// Each store is shared with the snapshots until a rule changes it.
struct BackpackContents {
    Shared<Counts> Components;
    Shared<Counts> Consumables;
    Shared<Counts> Items;
    Shared<Counts> Data;

    bool operator==(const BackpackContents&) const = default;
};

}  // namespace velk_core::state
