// The state tracker: which events wait for a companion-file twin
// (companion_files.hpp), and which rules every other event runs. The rules live in rules/, one file per area
// of the state; each ignores the kinds that are not its own.

#include <utility>

#include "journal/companion_files.hpp"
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
    if (FileEvent* slot = twin_slot(*this, event.kind())) {
        if (replaying) return event;
        return slot->on_journal(std::move(event));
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
