#pragma once
// How priced events move the commander's credit balance.

#include <span>

#include "journal/rules/rule.hpp"

namespace velk_core::journal::rules {

// Each kind subtracts what the event cost or adds what it paid. The amount
// is taken as the event gives it, never checked against the balance, and
// the balance wraps like the 64-bit value it is. The game load, which sets
// the balance, is a game-load rule.
std::span<const KindRule> credits_rules();

}  // namespace velk_core::journal::rules
