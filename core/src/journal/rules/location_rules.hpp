#pragma once
// How events move the commander: the star system, body and station, the
// docked, on-foot, taxi and dropship flags, and the multicrew captain and
// role.

#include <span>

#include "journal/rules/rule.hpp"

namespace velk_core::journal::rules {

// The kinds that change the place or the mode of travel. The game load's
// forgetting of the place is a game-load rule.
std::span<const KindRule> location_rules();

}  // namespace velk_core::journal::rules
