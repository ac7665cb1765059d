#include "journal/rules/carrier_callsign_rules.hpp"

#include "journal/rules/event_record.hpp"
#include "schema2/events/carrier_jump.hpp"
#include "schema2/events/carrier_jump_cancelled.hpp"
#include "schema2/events/carrier_jump_request.hpp"
#include "schema2/events/carrier_stats.hpp"
#include "state/names.hpp"

namespace velk_core::journal::rules {
namespace {

using namespace schema2;

template <class JumpRecord>
void fill_in_known_callsign(const CarrierCallsigns& callsigns, JumpRecord& jump) {
    const auto known = callsigns.find(jump.CarrierID);
    if (known != callsigns.end()) jump.callsign = known->second;
}

void fill_in_callsign_from_station(carrier_jump::CarrierJump& jump) {
    if (auto callsign = state::carrier_callsign(jump.StationName)) jump.callsign = std::move(*callsign);
}

}  // namespace

void apply_carrier_callsigns(CarrierCallsigns& callsigns, JournalEvent& event) {
    switch (event.kind()) {
        case EventKind::CarrierStats: {
            const auto& stats = record_of<carrier_stats::CarrierStats>(event);
            callsigns.insert_or_assign(stats.CarrierID, stats.Callsign);
            return;
        }
        case EventKind::CarrierJumpRequest:
            return fill_in_known_callsign(callsigns, record_of<carrier_jump_request::CarrierJumpRequest>(event));
        case EventKind::CarrierJumpCancelled:
            return fill_in_known_callsign(callsigns, record_of<carrier_jump_cancelled::CarrierJumpCancelled>(event));
        case EventKind::CarrierJump:
            return fill_in_callsign_from_station(record_of<carrier_jump::CarrierJump>(event));
        default: return;
    }
}

}  // namespace velk_core::journal::rules
