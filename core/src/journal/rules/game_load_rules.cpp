#include "journal/rules/game_load_rules.hpp"

#include "journal/rules/event_record.hpp"
#include "state/names.hpp"

namespace velk_core::journal::rules {
namespace {

void forget_location(state::GameState& state) {
    state.SystemAddress.reset();
    state.StarSystem.reset();
    state.Population.reset();
    state.Body.reset();
    state.BodyID.reset();
    state.BodyType.reset();
    state.StationName.reset();
    state.MarketID.reset();
    state.StationType.reset();
    state.StarPos.clear();
}

}  // namespace

void apply_fileheader(state::GameState& state, bool& in_game, const schema2::fileheader::Fileheader& header) {
    in_game = false;
    state = state::GameState{};
    state.language = header.language;
    state.gameversion = header.gameversion;
    state.build = header.build;
}

void apply_load_game(state::GameState& state, const schema2::load_game::LoadGame& load) {
    // Where the commander is comes from the location events that follow;
    // whether they are docked is kept.
    forget_location(state);

    state.Captain.reset();
    state.Credits = load.Credits;
    state.FID = load.FID;
    state.Horizons = load.Horizons;
    state.Odyssey = load.Odyssey.value_or(false);
    state.Loan = load.Loan;
    state.Role.reset();
    state.Taxi = false;
    state.dropship = false;

    state.on_foot = load.Ship && state::is_on_foot_ship(*load.Ship);

    // A game load may leave these out; the file header's values then stand.
    if (load.language) state.language = load.language;
    if (load.gameversion) state.gameversion = load.gameversion;
    if (load.build) state.build = load.build;
}

void apply_commander(state::GameState& state, bool& in_game, const schema2::commander::Commander& commander) {
    in_game = true;
    state.FID = commander.FID;
}

void apply_game_load(state::GameState& state, bool& in_game, const schema2::JournalEvent& event) {
    using schema2::EventKind;
    switch (event.kind()) {
        case EventKind::Fileheader:
            return apply_fileheader(state, in_game, record_of<schema2::fileheader::Fileheader>(event));
        case EventKind::LoadGame: return apply_load_game(state, record_of<schema2::load_game::LoadGame>(event));
        case EventKind::Commander:
            return apply_commander(state, in_game, record_of<schema2::commander::Commander>(event));
        default: return;
    }
}

}  // namespace velk_core::journal::rules
