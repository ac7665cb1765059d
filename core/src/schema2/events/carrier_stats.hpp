#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::carrier_stats {

// The carrier's balances and the tax rates of its services.
struct Finance {
    std::int64_t AvailableBalance;
    std::int64_t CarrierBalance;
    std::int64_t ReserveBalance;
    std::optional<std::int64_t> ReservePercent;
    std::optional<std::int64_t> TaxRate;
    std::optional<std::int64_t> TaxRate_outfitting;
    std::optional<std::int64_t> TaxRate_pioneersupplies;
    std::optional<std::int64_t> TaxRate_rearm;
    std::optional<std::int64_t> TaxRate_refuel;
    std::optional<std::int64_t> TaxRate_repair;
    std::optional<std::int64_t> TaxRate_shipyard;
};
VELK_RECORD(Finance, strict,
    VELK_REQUIRED(AvailableBalance),
    VELK_REQUIRED(CarrierBalance),
    VELK_REQUIRED(ReserveBalance),
    VELK_OPTIONAL(ReservePercent),
    VELK_OPTIONAL(TaxRate),
    VELK_OPTIONAL(TaxRate_outfitting),
    VELK_OPTIONAL(TaxRate_pioneersupplies),
    VELK_OPTIONAL(TaxRate_rearm),
    VELK_OPTIONAL(TaxRate_refuel),
    VELK_OPTIONAL(TaxRate_repair),
    VELK_OPTIONAL(TaxRate_shipyard))

// How the carrier's capacity is used. `Crew`, `ShipPacks` and `ModulePacks`
// are counts here, not the lists of the same names one level up.
struct SpaceUsage {
    std::int64_t Cargo;
    std::int64_t CargoSpaceReserved;
    std::int64_t Crew;
    std::int64_t FreeSpace;
    std::int64_t ModulePacks;
    std::int64_t ShipPacks;
    std::int64_t TotalCapacity;
};
VELK_RECORD(SpaceUsage, strict,
    VELK_REQUIRED(Cargo),
    VELK_REQUIRED(CargoSpaceReserved),
    VELK_REQUIRED(Crew),
    VELK_REQUIRED(FreeSpace),
    VELK_REQUIRED(ModulePacks),
    VELK_REQUIRED(ShipPacks),
    VELK_REQUIRED(TotalCapacity))

// One crew service of the carrier.
struct CrewItem {
    bool Activated;
    std::optional<Text> CrewName;
    Text CrewRole;
    std::optional<bool> Enabled;
};
VELK_RECORD(CrewItem, strict,
    VELK_REQUIRED(Activated),
    VELK_OPTIONAL(CrewName),
    VELK_REQUIRED(CrewRole),
    VELK_OPTIONAL(Enabled))

// An installed ship pack.
struct ShipPacksItem {
    Text PackTheme;
    std::int64_t PackTier;
};
VELK_RECORD(ShipPacksItem, strict,
    VELK_REQUIRED(PackTheme),
    VELK_REQUIRED(PackTier))

// An installed module pack.
struct ModulePacksItem {
    Text PackTheme;
    std::int64_t PackTier;
};
VELK_RECORD(ModulePacksItem, strict,
    VELK_REQUIRED(PackTheme),
    VELK_REQUIRED(PackTier))

// The commander's fleet carrier as a whole. The journal keeps its
// `Callsign` under its `CarrierID` for the carrier jump records.
struct CarrierStats {
    bool AllowNotorious;
    Text Callsign;
    std::int64_t CarrierID;
    std::optional<Text> CarrierType;
    std::vector<CrewItem> Crew;
    Text DockingAccess;
    Text event;
    carrier_stats::Finance Finance;  // qualified: the member shares the type's name
    std::int64_t FuelLevel;
    double JumpRangeCurr;
    double JumpRangeMax;
    std::vector<ModulePacksItem> ModulePacks;
    Text Name;
    bool PendingDecommission;
    std::vector<ShipPacksItem> ShipPacks;
    carrier_stats::SpaceUsage SpaceUsage;  // qualified: the member shares the type's name
    Timestamp timestamp;
};
VELK_RECORD(CarrierStats, strict,
    VELK_REQUIRED(AllowNotorious),
    VELK_REQUIRED(Callsign),
    VELK_REQUIRED(CarrierID),
    VELK_OPTIONAL(CarrierType),
    VELK_REQUIRED(Crew),
    VELK_REQUIRED(DockingAccess),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Finance),
    VELK_REQUIRED(FuelLevel),
    VELK_REQUIRED(JumpRangeCurr),
    VELK_REQUIRED(JumpRangeMax),
    VELK_REQUIRED(ModulePacks),
    VELK_REQUIRED(Name),
    VELK_REQUIRED(PendingDecommission),
    VELK_REQUIRED(ShipPacks),
    VELK_REQUIRED(SpaceUsage),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CarrierStats)

}  // namespace velk_core::schema2::carrier_stats
