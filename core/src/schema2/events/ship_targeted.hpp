/*
 * Declares the strictly bound ShipTargeted event record. Of its nineteen members only TargetLocked
 * and timestamp are required, and the event name is bound by VELK_EVENT_NAME. Every other member
 * is a std::optional bound with VELK_OPTIONAL, so a parsed record carries whatever subset the line
 * held.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::ship_targeted {

// The commander's target: whether one is locked and, as far as the scan
// has got, what is known of it. No member depends on another.
struct ShipTargeted {
    std::optional<std::int64_t> Bounty;
    Text event;
    std::optional<Text> Faction;
    // HullHealth, ShieldHealth and SubsystemHealth are doubles, and no range is checked here.
    std::optional<double> HullHealth;
    std::optional<Text> LegalStatus;
    std::optional<Text> PilotName;
    std::optional<Text> PilotName_Localised;
    std::optional<Text> PilotRank;
    std::optional<Text> Power;
    std::optional<std::int64_t> ScanStage;
    std::optional<double> ShieldHealth;
    std::optional<Text> Ship;
    std::optional<Text> Ship_Localised;
    // SquadronID is text here, while the squadron records hold it as a 64-bit integer.
    std::optional<Text> SquadronID;
    std::optional<Text> Subsystem;
    std::optional<double> SubsystemHealth;
    std::optional<Text> Subsystem_Localised;
    // TargetLocked has no default initializer, unlike Sent in SendText.
    bool TargetLocked;
    Timestamp timestamp;
};
VELK_RECORD(ShipTargeted, strict,
    VELK_OPTIONAL(Bounty),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Faction),
    VELK_OPTIONAL(HullHealth),
    VELK_OPTIONAL(LegalStatus),
    VELK_OPTIONAL(PilotName),
    VELK_OPTIONAL(PilotName_Localised),
    VELK_OPTIONAL(PilotRank),
    VELK_OPTIONAL(Power),
    VELK_OPTIONAL(ScanStage),
    VELK_OPTIONAL(ShieldHealth),
    VELK_OPTIONAL(Ship),
    VELK_OPTIONAL(Ship_Localised),
    VELK_OPTIONAL(SquadronID),
    VELK_OPTIONAL(Subsystem),
    VELK_OPTIONAL(SubsystemHealth),
    VELK_OPTIONAL(Subsystem_Localised),
    VELK_REQUIRED(TargetLocked),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ShipTargeted)

}  // namespace velk_core::schema2::ship_targeted
