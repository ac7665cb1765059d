#pragma once
// How events change the current ship and single fitted modules between two
// loadouts: naming, buying and swapping ships, buying, selling, storing and
// swapping modules, and engineering a module.

#include <span>

#include "journal/rules/rule.hpp"

namespace velk_core::journal::rules {

// The kinds that change the ship or its modules.
std::span<const KindRule> ship_rules();

}  // namespace velk_core::journal::rules
