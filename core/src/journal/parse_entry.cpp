// The state tracker: which rule each event kind runs. The rules themselves
// live in rules/, one file per area of the state.

#include <cassert>
#include <utility>

#include "journal/journal.hpp"
#include "journal/rules/game_load_rules.hpp"
#include "journal/rules/progress_rules.hpp"
#include "schema2/events/commander.hpp"
#include "schema2/events/engineer_progress.hpp"
#include "schema2/events/fileheader.hpp"
#include "schema2/events/friends.hpp"
#include "schema2/events/load_game.hpp"

namespace velk_core::journal {
namespace {

using schema2::EventKind;
using schema2::JournalEvent;

// The record of an event whose kind has been checked.
template <class Record>
const Record& record_of(const JournalEvent& event) {
    const Record* record = event.get_if<Record>();
    assert(record != nullptr);
    return *record;
}

}  // namespace

std::optional<JournalEvent> Journal::parse_entry(JournalEvent event) {
    // Kinds that the game also writes to a companion file wait in that
    // file's slot for their twin. Replayed history is not held: its twins
    // were written long ago.
    const auto hold_for_companion = [&](FileEvent& slot) -> std::optional<JournalEvent> {
        if (replaying) return std::move(event);
        return slot.on_journal(std::move(event));
    };

    switch (event.kind()) {
        case EventKind::Market: return hold_for_companion(market_json);
        case EventKind::Shipyard: return hold_for_companion(shipyard_json);
        case EventKind::NavRoute: return hold_for_companion(nav_route_json);
        case EventKind::Outfitting: return hold_for_companion(outfitting_json);
        case EventKind::FCMaterials: return hold_for_companion(fc_materials_json);
        case EventKind::ModuleInfo: return hold_for_companion(modules_info_json);

        case EventKind::Fileheader:
            rules::apply_fileheader(state, in_game, record_of<schema2::fileheader::Fileheader>(event));
            break;
        case EventKind::LoadGame:
            rules::apply_load_game(state, record_of<schema2::load_game::LoadGame>(event));
            break;
        case EventKind::Commander:
            rules::apply_commander(state, in_game, record_of<schema2::commander::Commander>(event));
            break;

        case EventKind::EngineerProgress:
            rules::apply_engineer_progress(state, record_of<schema2::engineer_progress::EngineerProgress>(event));
            break;
        case EventKind::Rank:
        case EventKind::Promotion: rules::apply_ranks(state, event); break;
        case EventKind::Progress: rules::apply_rank_progress(state, event); break;
        case EventKind::Friends: rules::apply_friends(state, record_of<schema2::friends::Friends>(event)); break;

        default: break;  // every other kind leaves the state as it is
    }
    return event;
}

}  // namespace velk_core::journal
