#include "journal/rules/location_rules.hpp"

#include <optional>
#include <string>

namespace velk_core::journal::rules::location_rules {

using namespace schema2;
using state::GameState;

namespace {

void forget_body(GameState& state) {
    state.Body.reset();
    state.BodyID.reset();
    state.BodyType.reset();
}

void forget_station(GameState& state) {
    state.StationName.reset();
    state.MarketID.reset();
    state.StationType.reset();
}

void forget_system(GameState& state) {
    state.StarPos.clear();
    state.StarSystem.reset();
    state.SystemAddress.reset();
    state.Population.reset();
}

// The journal names the CQC arena's system "ProvingGround"; the state calls
// it "CQC".
std::string system_name(const std::string& StarSystem) {
    return StarSystem == "ProvingGround" ? std::string("CQC") : StarSystem;
}

// Arrival says whether the commander rides a taxi; a dropship is a taxi.
void ride_taxi(GameState& state, const std::optional<bool>& Taxi) {
    state.Taxi = Taxi.value_or(false);
    if (!state.Taxi) state.dropship = false;
}

// What the three arrival events share: the system and its position.
template <class Arrival>
void arrive_in_system(GameState& state, const Arrival& arrival) {
    state.StarPos.assign(arrival.StarPos.begin(), arrival.StarPos.end());
    state.SystemAddress = arrival.SystemAddress;
    state.Population = arrival.Population;
    state.StarSystem = system_name(arrival.StarSystem);
}

template <class Arrival>
void arrive_at_body(GameState& state, const Arrival& arrival) {
    state.Body = arrival.Body;
    state.BodyID = arrival.BodyID;
    state.BodyType = arrival.BodyType;
}

}  // namespace

void jump_by_hyperspace(GameState& state, const fsd_jump::FSDJump& jump) {
    forget_body(state);
    arrive_in_system(state, jump);
    forget_station(state);
    ride_taxi(state, jump.Taxi);
}

// Unlike a hyperspace jump, the carrier's arrival names the body it parks at.
void jump_with_carrier(GameState& state, const carrier_jump::CarrierJump& jump) {
    arrive_at_body(state, jump);
    arrive_in_system(state, jump);
    forget_station(state);
    ride_taxi(state, jump.Taxi);
}

void find_oneself(GameState& state, const location::Location& where) {
    arrive_at_body(state, where);
    state.Docked = where.Docked;
    arrive_in_system(state, where);
    // At a station the body is the station.
    state.StationName = where.BodyType == "Station" ? std::optional(where.Body) : where.StationName;
    state.MarketID = where.MarketID;
    state.StationType = where.StationType;
    ride_taxi(state, where.Taxi);
}

void dock(GameState& state, const docked::Docked& at) {
    state.Docked = true;
    state.StationName = at.StationName;
    state.MarketID = at.MarketID;
    state.StationType = at.StationType;
}

// Boarding the ship leaves the backpack's contents behind.
void board(GameState& state, const embark::Embark& boarding) {
    state.StationName.reset();
    state.MarketID.reset();
    if (boarding.OnStation) {
        state.StationName = boarding.StationName;
        state.MarketID = boarding.MarketID;
    }
    state.on_foot = false;
    state.Taxi = boarding.Taxi;
    state.backpack = state::BackpackContents{};
}

void step_out(GameState& state, const disembark::Disembark& leaving) {
    state.StationName = leaving.OnStation ? leaving.StationName : std::nullopt;
    state.on_foot = true;
    state.Taxi = false;
    state.dropship = false;
}

// On another commander's ship the place is theirs, reported anew when the
// crew session ends.
void join_crew(GameState& state, const join_a_crew::JoinACrew& crew) {
    state.Captain = crew.Captain;
    state.Role = "Idle";
    forget_system(state);
    forget_body(state);
    forget_station(state);
    state.on_foot = false;
}

void quit_crew(GameState& state, const quit_a_crew::QuitACrew&) {
    state.Captain.reset();
    state.Role.reset();
    forget_system(state);
    forget_body(state);
    forget_station(state);
}

void approach(GameState& state, const approach_body::ApproachBody& approach) {
    state.Body = approach.Body;
    state.BodyID = approach.BodyID;
    state.BodyType = "Planet";
}

void leave(GameState& state, const leave_body::LeaveBody&) { forget_body(state); }

void hear_music(GameState& state, const music::Music& music) {
    if (music.MusicTrack == "MainMenu") forget_body(state);
}

void enter_supercruise(GameState& state, const supercruise_entry::SupercruiseEntry&) {
    if (state.BodyType == "Station") forget_body(state);
    forget_station(state);  // still docked as far as the state knows
}

// Dropping at a station: the station's body type stays.
void exit_supercruise(GameState& state, const supercruise_exit::SupercruiseExit& exit) {
    if (exit.BodyType != "Station") return;
    state.Body.reset();
    state.BodyID.reset();
}

void undock(GameState& state, const undocked::Undocked&) {
    forget_station(state);
    state.Docked = false;
}

void deploy_from_dropship(GameState& state, const dropship_deploy::DropshipDeploy&) {
    state.on_foot = true;
    state.Taxi = false;
    state.dropship = false;
}

void book_a_dropship(GameState& state, const book_dropship::BookDropship&) { state.dropship = true; }

void cancel_a_dropship(GameState& state, const cancel_dropship::CancelDropship&) {
    state.Taxi = false;
    state.dropship = false;
}

void cancel_a_taxi(GameState& state, const cancel_taxi::CancelTaxi&) { state.Taxi = false; }

void change_role(GameState& state, const change_crew_role::ChangeCrewRole& change) { state.Role = change.Role; }

}  // namespace velk_core::journal::rules::location_rules
