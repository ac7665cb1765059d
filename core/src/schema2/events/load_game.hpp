/*
 * Declares the LoadGame journal entry as a strict event record covering commander, money, ship,
 * fuel and game mode. Commander, Credits, FID, Horizons, Loan, the event name and the timestamp
 * are required, and the rest may be missing.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::load_game {

// A commander's game is loaded: who, with what money, ship and fuel, in
// which mode and content. "build", "gameversion" and "language" are
// lower-case keys, as the game writes them.
struct LoadGame {
    // The lower-case build, gameversion and language keys sort by name among the capitalised
    // members.
    std::optional<Text> build;
    Text Commander;
    // Credits, Horizons and Loan are value-initialised, so a default-constructed record holds zero
    // and false rather than indeterminate values.
    std::int64_t Credits{};
    Text event;
    Text FID;
    std::optional<double> FuelCapacity;
    std::optional<double> FuelLevel;
    std::optional<Text> GameMode;
    std::optional<Text> gameversion;
    std::optional<Text> Group;
    bool Horizons{};
    std::optional<Text> language;
    std::int64_t Loan{};
    std::optional<bool> Odyssey;
    std::optional<Text> Ship;
    // Each ship field is optional alone, so a record may name a ship type without its ID or name.
    std::optional<std::int64_t> ShipID;
    std::optional<Text> ShipIdent;
    std::optional<Text> Ship_Localised;
    std::optional<Text> ShipName;
    std::optional<bool> StartDead;
    std::optional<bool> StartLanded;
    Timestamp timestamp;
};
VELK_RECORD(LoadGame, strict,
    VELK_OPTIONAL(build),
    VELK_REQUIRED(Commander),
    VELK_REQUIRED(Credits),
    VELK_EVENT_NAME,
    VELK_REQUIRED(FID),
    VELK_OPTIONAL(FuelCapacity),
    VELK_OPTIONAL(FuelLevel),
    VELK_OPTIONAL(GameMode),
    VELK_OPTIONAL(gameversion),
    VELK_OPTIONAL(Group),
    VELK_REQUIRED(Horizons),
    VELK_OPTIONAL(language),
    VELK_REQUIRED(Loan),
    VELK_OPTIONAL(Odyssey),
    VELK_OPTIONAL(Ship),
    VELK_OPTIONAL(ShipID),
    VELK_OPTIONAL(ShipIdent),
    VELK_OPTIONAL(Ship_Localised),
    VELK_OPTIONAL(ShipName),
    VELK_OPTIONAL(StartDead),
    VELK_OPTIONAL(StartLanded),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(LoadGame)

}  // namespace velk_core::schema2::load_game
