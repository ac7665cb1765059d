#pragma once
// How the journal learns fleet carriers' call signs and fills them into the
// carrier-jump events, which the game writes without one.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "schema2/journal_event.hpp"

namespace velk_core::journal::rules {

// Carrier id to call sign, as carrier statistics last reported it.
using CarrierCallsigns = std::unordered_map<std::int64_t, std::string>;

// `CarrierStats` teaches a carrier's call sign; a jump request or
// cancellation of a known carrier gets it filled in; a carrier jump gets
// the call sign that its station name "FC ABC123" spells. Other kinds, and
// jumps whose call sign is not known, are left as they are.
void apply_carrier_callsigns(CarrierCallsigns& callsigns, schema2::JournalEvent& event);

}  // namespace velk_core::journal::rules
