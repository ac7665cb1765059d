#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "state/backpack_contents.hpp"
#include "state/engineer_progress.hpp"
#include "state/powerplay_info.hpp"
#include "state/ship_parts.hpp"

namespace velk_core::state {

using Counts = std::unordered_map<std::string, std::int32_t>;

// What the journal has told about the commander's game so far. A plain value:
// the state tracker changes its fields in place, and every result that
// leaves a journal carries a deep copy of it. Fields named after a journal
// key spell that key exactly; the default-constructed state is the start
// state of every journal and of every new journal file.
struct GameState {
    std::optional<std::string> language;
    std::optional<std::string> gameversion;
    std::optional<std::string> build;
    std::optional<std::string> Captain;
    Counts cargo;  // canonical commodity name to count
    std::int64_t Credits = 0;
    std::optional<std::string> FID;
    std::optional<bool> Horizons;  // absent until a game load says
    bool Odyssey = false;
    std::optional<std::int64_t> Loan;
    Counts Raw;           // canonical material name to count
    Counts Manufactured;  // canonical material name to count
    Counts Encoded;       // canonical material name to count
    std::unordered_map<std::string, EngineerProgress> Engineers;
    // Rank name ("Combat", ...) to (rank, progress within it).
    std::unordered_map<std::string, std::pair<std::int32_t, std::int32_t>> ranks;
    std::optional<std::string> Role;
    std::unordered_set<std::string> friends;  // names of friends online
    std::optional<std::int64_t> ShipID;
    std::optional<std::string> ShipIdent;
    std::optional<std::string> ShipName;
    std::optional<std::string> ShipType;
    std::optional<std::int64_t> HullValue;
    std::optional<std::int64_t> ModulesValue;
    std::optional<double> UnladenMass;
    std::optional<std::int64_t> CargoCapacity;
    std::optional<double> MaxJumpRange;
    std::optional<FuelTanks> FuelCapacity;
    std::optional<std::int64_t> Rebuy;
    std::unordered_map<std::string, Module> Modules;  // keyed by slot name
    bool Docked = false;
    bool on_foot = false;
    bool Taxi = false;
    bool dropship = false;  // the taxi is a dropship
    BackpackContents backpack;
    std::vector<double> StarPos;  // three coordinates when known, else empty
    std::optional<std::int64_t> SystemAddress;
    std::optional<std::string> StarSystem;
    std::optional<std::int64_t> Population;
    std::optional<std::string> Body;
    std::optional<std::int64_t> BodyID;
    std::optional<std::string> BodyType;
    std::optional<std::string> StationName;
    std::optional<std::string> StationType;
    std::optional<std::int64_t> MarketID;
    PowerplayInfo powerplay;

    // A deep copy that shares nothing with this state. Spelled out at the
    // call sites that send a snapshot, so every copy is visible.
    GameState clone() const { return *this; }

    bool operator==(const GameState&) const = default;
};

}  // namespace velk_core::state
