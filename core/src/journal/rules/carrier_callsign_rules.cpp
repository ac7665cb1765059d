/*
 * Keeps a map from carrier ID to call sign in `tracked` and writes the known call signs into jump
 * records, which the handlers receive by non-const reference.
 */
#include "journal/rules/carrier_callsign_rules.hpp"

#include <utility>

#include "state/names.hpp"

namespace velk_core::journal::rules::carrier_callsign_rules {

using namespace schema2;

void learn_callsign(Tracked& tracked, const carrier_stats::CarrierStats& stats) {
    // A later CarrierStats for the same ID replaces the earlier call sign.
    tracked.carrier_callsigns.insert_or_assign(stats.CarrierID, stats.Callsign);
}

// Defined here, not in the header, so the explicit instantiations below provide the two versions
// that the rules table uses.
template <class JumpRecord>
void fill_in_known_callsign(Tracked& tracked, JumpRecord& jump) {
    const auto known = tracked.carrier_callsigns.find(jump.CarrierID);
    if (known != tracked.carrier_callsigns.end()) jump.callsign = known->second;
}

template void fill_in_known_callsign(Tracked& tracked, carrier_jump_request::CarrierJumpRequest& jump);
template void fill_in_known_callsign(Tracked& tracked, carrier_jump_cancelled::CarrierJumpCancelled& jump);

void fill_in_callsign_from_station(Tracked&, carrier_jump::CarrierJump& jump) {
    if (auto callsign = state::carrier_callsign(jump.StationName)) jump.callsign = std::move(*callsign);
}

}  // namespace velk_core::journal::rules::carrier_callsign_rules
