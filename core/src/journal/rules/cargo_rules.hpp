#pragma once
// How events move the counted goods: the cargo hold, the raw, manufactured
// and encoded material stores and the on-foot backpack.

#include <span>

#include "journal/rules/rule.hpp"

namespace velk_core::journal::rules {

// The kinds that move cargo, materials or the backpack. Names are counted
// under their canonical form, except the materials of a material trade,
// which keep the event's.
std::span<const KindRule> cargo_rules();

}  // namespace velk_core::journal::rules
