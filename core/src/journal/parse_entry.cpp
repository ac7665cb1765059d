// The state tracker: which events wait for a companion-file twin, and which
// rules every other event runs. The rules live in rules/, one file per area
// of the state, each listing the kinds it handles; rules/rule_table.hpp
// gathers them into one table by kind.

#include <utility>

#include "journal/journal.hpp"
#include "journal/rules/rule_table.hpp"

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

    // Only a kind with rules can change the state.
    rules::Tracked tracked{state, in_game, carrier_callsigns};
    if (rules::apply_rules(tracked, event)) snapshots.mark_changed();
    return event;
}

}  // namespace velk_core::journal
