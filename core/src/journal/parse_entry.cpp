// The state tracker: which events wait for a companion-file twin, and which
// rules every other event runs. The rules live in rules/, one file per area
// of the state; each ignores the kinds that are not its own.

#include <utility>

#include "journal/journal.hpp"
#include "journal/rules/cargo_rules.hpp"
#include "journal/rules/carrier_callsign_rules.hpp"
#include "journal/rules/credits_rules.hpp"
#include "journal/rules/game_load_rules.hpp"
#include "journal/rules/loadout_rules.hpp"
#include "journal/rules/location_rules.hpp"
#include "journal/rules/progress_rules.hpp"
#include "journal/rules/ship_rules.hpp"

namespace velk_core::journal {

std::optional<schema2::JournalEvent> Journal::parse_entry(schema2::JournalEvent event) {
    // Kinds that the game also writes to a companion file wait in that
    // file's slot for their twin. Replayed history is not held: its twins
    // were written long ago.
    const auto hold_for_companion = [&](FileEvent& slot) -> std::optional<schema2::JournalEvent> {
        if (replaying) return std::move(event);
        return slot.on_journal(std::move(event));
    };

    using schema2::EventKind;
    switch (event.kind()) {
        case EventKind::Market: return hold_for_companion(market_json);
        case EventKind::Shipyard: return hold_for_companion(shipyard_json);
        case EventKind::NavRoute: return hold_for_companion(nav_route_json);
        case EventKind::Outfitting: return hold_for_companion(outfitting_json);
        case EventKind::FCMaterials: return hold_for_companion(fc_materials_json);
        case EventKind::ModuleInfo: return hold_for_companion(modules_info_json);
        default: break;
    }

    // A kind that belongs to several areas (a market purchase costs credits
    // and fills the hold) has one part of its rule in each; the parts touch
    // different fields, so their order does not matter.
    rules::apply_game_load(state, in_game, event);
    rules::apply_credits(state, event);
    rules::apply_cargo(state, event);
    rules::apply_location(state, event);
    rules::apply_ship(state, event);
    rules::apply_loadout(state, event);
    rules::apply_standing(state, event);
    rules::apply_carrier_callsigns(carrier_callsigns, event);
    return event;
}

}  // namespace velk_core::journal
