#pragma once
// How the journal learns fleet carriers' call signs and fills them into the
// carrier-jump events, which the game writes without one.

#include "journal/rules/rule.hpp"
#include "schema2/events/carrier_jump.hpp"
#include "schema2/events/carrier_jump_cancelled.hpp"
#include "schema2/events/carrier_jump_request.hpp"
#include "schema2/events/carrier_stats.hpp"

namespace velk_core::journal::rules::carrier_callsign_rules {

void learn_callsign(Tracked& tracked, const schema2::carrier_stats::CarrierStats& stats);
// For `CarrierJumpRequest` and `CarrierJumpCancelled`.
template <class JumpRecord>
void fill_in_known_callsign(Tracked& tracked, JumpRecord& jump);
void fill_in_callsign_from_station(Tracked&, schema2::carrier_jump::CarrierJump& jump);

// `CarrierStats` teaches a carrier's call sign; a jump request or
// cancellation of a known carrier gets it filled in; a carrier jump gets
// the call sign that its station name "FC ABC123" spells. Jumps whose call
// sign is not known are left as they are. None of them changes the state.
inline constexpr KindRule rules[] = {
    rule<learn_callsign>(),
    rule<fill_in_known_callsign<schema2::carrier_jump_request::CarrierJumpRequest>>(),
    rule<fill_in_known_callsign<schema2::carrier_jump_cancelled::CarrierJumpCancelled>>(),
    rule<fill_in_callsign_from_station>(),
};

}  // namespace velk_core::journal::rules::carrier_callsign_rules
