// The state tracker: which events wait for a companion-file twin
// (companion_slots.hpp), which send a waiting twin first because they say its
// file was rewritten, and which rules every other event runs. The rules
// live in rules/, one file per area of the state, each listing the kinds it
// handles; rules/rule_table.hpp gathers them into one table by kind.

#include <utility>

#include "journal/journal.hpp"
#include "journal/rules/rule_table.hpp"

namespace velk_core::journal {

std::optional<schema2::JournalEvent> Journal::parse_entry(schema2::JournalEvent event) {
    // Kinds that the game also writes to a companion file wait in that
    // file's slot for their twin. Replayed history is not held, but it
    // spends the file's version that was written with it.
    if (FileEvent* slot = companion_slots_.twin_slot(event.kind())) {
        if (!replaying_) return offer_line(*slot, std::move(event));
        slot->note_line_handled(event);
        return event;
    }
    if (!replaying_) send_line_of_rewritten_file(event.kind());

    // Only a kind with rules can change the state.
    rules::Tracked tracked{state_, in_game_, carrier_callsigns_};
    if (rules::apply_rules(tracked, event)) snapshots_.mark_changed();
    return event;
}

}  // namespace velk_core::journal
