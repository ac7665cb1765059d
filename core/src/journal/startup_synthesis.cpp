/*
 * Builds a StartUp event stamped with the given time from the location that the state holds,
 * copying the system, body, docking and station values into the record member by member.
 */
#include "journal/startup_synthesis.hpp"

namespace velk_core::journal {

schema2::startup::StartUp synthesise_startup(const state::GameState& state, Timestamp now) {
    schema2::startup::StartUp startup;
    startup.timestamp = now;
    startup.event = "StartUp";
    startup.StarSystem = state.StarSystem.value_or("");
    startup.StarPos = state.StarPos;
    startup.SystemAddress = state.SystemAddress.value_or(0);
    startup.SystemPopulation = state.Population.value_or(0);
    startup.Body = state.Body;
    startup.BodyID = state.BodyID;
    startup.BodyType = state.BodyType;
    startup.docked = state.Docked;
    startup.MarketId = state.MarketID;
    startup.StationName = state.StationName;
    startup.StationType = state.StationType;
    return startup;
}

}  // namespace velk_core::journal
