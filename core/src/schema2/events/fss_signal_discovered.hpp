/*
 * Declares FSSSignalDiscovered, where only event, SignalName, SystemAddress and timestamp are
 * required. Every other member is std::optional and listed as VELK_OPTIONAL, so readers must test
 * each one before use.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::fss_signal_discovered {

// One signal source found by the full-spectrum scanner.
struct FSSSignalDiscovered {
    Text event;
    // IsStation is std::optional<bool>: absent, true and false are three separate cases.
    std::optional<bool> IsStation;
    std::optional<Text> OpposingPower;
    Text SignalName;
    std::optional<Text> SignalName_Localised;
    std::optional<Text> SignalType;
    // SpawningFaction and its _Localised partner are both optional, unlike SignalName, whose
    // _Localised partner alone is optional.
    std::optional<Text> SpawningFaction;
    std::optional<Text> SpawningFaction_Localised;
    std::optional<Text> SpawningPower;
    std::optional<Text> SpawningState;
    std::optional<Text> SpawningState_Localised;
    std::int64_t SystemAddress;
    // ThreatLevel is an int64 while TimeRemaining is a double; both may be absent.
    std::optional<std::int64_t> ThreatLevel;
    std::optional<double> TimeRemaining;
    Timestamp timestamp;
    std::optional<Text> USSType;
    std::optional<Text> USSType_Localised;
};
VELK_RECORD(FSSSignalDiscovered, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(IsStation),
    VELK_OPTIONAL(OpposingPower),
    VELK_REQUIRED(SignalName),
    VELK_OPTIONAL(SignalName_Localised),
    VELK_OPTIONAL(SignalType),
    VELK_OPTIONAL(SpawningFaction),
    VELK_OPTIONAL(SpawningFaction_Localised),
    VELK_OPTIONAL(SpawningPower),
    VELK_OPTIONAL(SpawningState),
    VELK_OPTIONAL(SpawningState_Localised),
    VELK_REQUIRED(SystemAddress),
    VELK_OPTIONAL(ThreatLevel),
    VELK_OPTIONAL(TimeRemaining),
    VELK_REQUIRED(timestamp),
    VELK_OPTIONAL(USSType),
    VELK_OPTIONAL(USSType_Localised))
VELK_EVENT_RECORD(FSSSignalDiscovered)

}  // namespace velk_core::schema2::fss_signal_discovered
