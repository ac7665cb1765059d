/*
 * Declares the handlers that update where the commander is and how they travel, each taking the
 * state and one event kind's record, and lists them in the rules table by function. Several
 * handlers clear whole groups of fields (body, station, system) and then fill in what the event
 * reports. For those events, a field the event leaves out ends up cleared instead of keeping an
 * older value.
 */
#pragma once
// How events move the commander: the star system, body and station, the
// docked, on-foot, taxi and dropship flags, and the multicrew captain and
// role.

#include "journal/rules/rule.hpp"
#include "schema2/events/approach_body.hpp"
#include "schema2/events/book_dropship.hpp"
#include "schema2/events/cancel_dropship.hpp"
#include "schema2/events/cancel_taxi.hpp"
#include "schema2/events/carrier_jump.hpp"
#include "schema2/events/change_crew_role.hpp"
#include "schema2/events/disembark.hpp"
#include "schema2/events/docked.hpp"
#include "schema2/events/dropship_deploy.hpp"
#include "schema2/events/embark.hpp"
#include "schema2/events/fsd_jump.hpp"
#include "schema2/events/join_a_crew.hpp"
#include "schema2/events/leave_body.hpp"
#include "schema2/events/location.hpp"
#include "schema2/events/music.hpp"
#include "schema2/events/quit_a_crew.hpp"
#include "schema2/events/supercruise_entry.hpp"
#include "schema2/events/supercruise_exit.hpp"
#include "schema2/events/undocked.hpp"

namespace velk_core::journal::rules::location_rules {

// Takes the body from the event and always records its type as "Planet".
void approach(state::GameState& state, const schema2::approach_body::ApproachBody& approach);
void leave(state::GameState& state, const schema2::leave_body::LeaveBody&);
// Only the "MainMenu" track has an effect: it forgets the body.
void hear_music(state::GameState& state, const schema2::music::Music& music);
// Forgets the station but leaves `Docked` as it was; the body is forgotten only when its type is
// "Station".
void enter_supercruise(state::GameState& state, const schema2::supercruise_entry::SupercruiseEntry&);
void exit_supercruise(state::GameState& state, const schema2::supercruise_exit::SupercruiseExit& exit);
void jump_by_hyperspace(state::GameState& state, const schema2::fsd_jump::FSDJump& jump);
void jump_with_carrier(state::GameState& state, const schema2::carrier_jump::CarrierJump& jump);
// Uses the event's `Body` as the station name when `BodyType` is "Station", and the event's
// `StationName` otherwise.
void find_oneself(state::GameState& state, const schema2::location::Location& where);
void dock(state::GameState& state, const schema2::docked::Docked& at);
void undock(state::GameState& state, const schema2::undocked::Undocked&);
// Clears `StationName` and `MarketID` unless the event says the commander boards at a station, and
// empties the backpack.
void board(state::GameState& state, const schema2::embark::Embark& boarding);
void step_out(state::GameState& state, const schema2::disembark::Disembark& leaving);
void deploy_from_dropship(state::GameState& state, const schema2::dropship_deploy::DropshipDeploy&);
void book_a_dropship(state::GameState& state, const schema2::book_dropship::BookDropship&);
void cancel_a_dropship(state::GameState& state, const schema2::cancel_dropship::CancelDropship&);
void cancel_a_taxi(state::GameState& state, const schema2::cancel_taxi::CancelTaxi&);
// Sets `Role` to "Idle" and clears system, body and station until a later event reports the place.
void join_crew(state::GameState& state, const schema2::join_a_crew::JoinACrew& crew);
void quit_crew(state::GameState& state, const schema2::quit_a_crew::QuitACrew&);
void change_role(state::GameState& state, const schema2::change_crew_role::ChangeCrewRole& change);

// The kinds that change the place or the mode of travel. The game load's
// forgetting of the place is a game-load rule.
inline constexpr KindRule rules[] = {
    rule<approach>(),
    rule<leave>(),
    rule<hear_music>(),
    rule<enter_supercruise>(),
    rule<exit_supercruise>(),
    rule<jump_by_hyperspace>(),
    rule<jump_with_carrier>(),
    rule<find_oneself>(),
    rule<dock>(),
    rule<undock>(),
    rule<board>(),
    rule<step_out>(),
    rule<deploy_from_dropship>(),
    rule<book_a_dropship>(),
    rule<cancel_a_dropship>(),
    rule<cancel_a_taxi>(),
    rule<join_crew>(),
    rule<quit_crew>(),
    rule<change_role>(),
};

}  // namespace velk_core::journal::rules::location_rules
