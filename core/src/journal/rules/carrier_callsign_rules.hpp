#pragma once
// How the journal learns fleet carriers' call signs and fills them into the
// carrier-jump events, which the game writes without one.

#include <span>

#include "journal/rules/rule.hpp"

namespace velk_core::journal::rules {

// `CarrierStats` teaches a carrier's call sign; a jump request or
// cancellation of a known carrier gets it filled in; a carrier jump gets
// the call sign that its station name "FC ABC123" spells. Jumps whose call
// sign is not known are left as they are. None of them changes the state.
std::span<const KindRule> carrier_callsign_rules();

}  // namespace velk_core::journal::rules
