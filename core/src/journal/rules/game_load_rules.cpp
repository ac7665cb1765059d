#include "journal/rules/game_load_rules.hpp"

#include "state/names.hpp"

namespace velk_core::journal::rules::game_load_rules {

using namespace schema2;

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

void start_file(Tracked& tracked, const fileheader::Fileheader& header) {
    tracked.in_game = false;
    state::GameState& state = tracked.state;
    state = state::GameState{};
    state.language = header.language;
    state.gameversion = header.gameversion;
    state.build = header.build;
}

void begin_game(state::GameState& state, const load_game::LoadGame& load) {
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

void enter_game(Tracked& tracked, const commander::Commander& commander) {
    tracked.in_game = true;
    tracked.state.FID = commander.FID;
}

}  // namespace velk_core::journal::rules::game_load_rules
