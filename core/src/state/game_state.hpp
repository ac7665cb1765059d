#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "state/backpack_contents.hpp"
#include "state/counts.hpp"
#include "state/engineer_progress.hpp"
#include "state/powerplay_info.hpp"
#include "state/shared.hpp"
#include "state/ship_parts.hpp"

namespace velk_core::state {

using EngineerMap = std::unordered_map<std::string, EngineerProgress>;
// Rank name ("Combat", ...) to (rank, progress within it).
using RankMap = std::unordered_map<std::string, std::pair<std::int32_t, std::int32_t>>;
using FriendSet = std::unordered_set<std::string>;
// Slot name to the module fitted there; each module is shared on its own,
// so that changing one slot copies the slots' keys, not every module.
using ModuleMap = std::unordered_map<std::string, Shared<Module>>;

// What the journal has told about the commander's game so far. Fields named
// after a journal key spell that key exactly; the default-constructed state
// is the start state of every journal and of every new journal file.
//
// The state tracker changes the journal's state in place, and every result
// that leaves a journal carries a snapshot of it (snapshots.hpp): a copy of
// the fields below that shares the large parts (held in Shared) with the
// journal's state and with other snapshots. A rule copies a part before it
// changes it (`edit()`), so a snapshot never changes once taken.
struct GameState {
    std::optional<std::string> language;
    std::optional<std::string> gameversion;
    std::optional<std::string> build;
    std::optional<std::string> Captain;
    Shared<Counts> cargo;  // canonical commodity name to count
    std::int64_t Credits = 0;
    std::optional<std::string> FID;
    std::optional<bool> Horizons;  // absent until a game load says
    bool Odyssey = false;
    std::optional<std::int64_t> Loan;
    Shared<Counts> Raw;           // canonical material name to count
    Shared<Counts> Manufactured;  // canonical material name to count
    Shared<Counts> Encoded;       // canonical material name to count
    Shared<EngineerMap> Engineers;
    Shared<RankMap> ranks;
    std::optional<std::string> Role;
    Shared<FriendSet> friends;  // names of friends online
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
    Shared<ModuleMap> Modules;  // keyed by slot name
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

    // Equal values, whether or not parts are shared.
    bool operator==(const GameState&) const = default;

    // Whether every large part is the very value that `other` holds, so
    // that the two states differ at most in their plain fields.
    bool shares_parts_with(const GameState& other) const;
};

}  // namespace velk_core::state
