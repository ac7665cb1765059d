#include "journal/rules/carrier_callsign_rules.hpp"

#include <utility>

#include "schema2/events/carrier_jump.hpp"
#include "schema2/events/carrier_jump_cancelled.hpp"
#include "schema2/events/carrier_jump_request.hpp"
#include "schema2/events/carrier_stats.hpp"
#include "state/names.hpp"

namespace velk_core::journal::rules {
namespace {

using namespace schema2;

void learn_callsign(Tracked& tracked, const carrier_stats::CarrierStats& stats) {
    tracked.carrier_callsigns.insert_or_assign(stats.CarrierID, stats.Callsign);
}

template <class JumpRecord>
void fill_in_known_callsign(Tracked& tracked, JumpRecord& jump) {
    const auto known = tracked.carrier_callsigns.find(jump.CarrierID);
    if (known != tracked.carrier_callsigns.end()) jump.callsign = known->second;
}

void fill_in_callsign_from_station(Tracked&, carrier_jump::CarrierJump& jump) {
    if (auto callsign = state::carrier_callsign(jump.StationName)) jump.callsign = std::move(*callsign);
}

constexpr KindRule rules[] = {
    rule<learn_callsign>(),
    rule<fill_in_known_callsign<carrier_jump_request::CarrierJumpRequest>>(),
    rule<fill_in_known_callsign<carrier_jump_cancelled::CarrierJumpCancelled>>(),
    rule<fill_in_callsign_from_station>(),
};

}  // namespace

std::span<const KindRule> carrier_callsign_rules() { return rules; }

}  // namespace velk_core::journal::rules
