#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::missions {

// The three lists hold alike-shaped items, but each is its own type so that
// an error names the list it came from ("struct FailedItem").
struct ActiveItem {
    std::int64_t Expires;
    std::int64_t MissionID;
    Text Name;
    std::optional<Text> Name_Localised;
    bool PassengerMission;
};
VELK_RECORD(ActiveItem, strict,
    VELK_REQUIRED(Expires),
    VELK_REQUIRED(MissionID),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(PassengerMission))

struct CompleteItem {
    std::int64_t Expires;
    std::int64_t MissionID;
    Text Name;
    std::optional<Text> Name_Localised;
    bool PassengerMission;
};
VELK_RECORD(CompleteItem, strict,
    VELK_REQUIRED(Expires),
    VELK_REQUIRED(MissionID),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(PassengerMission))

struct FailedItem {
    std::int64_t Expires;
    std::int64_t MissionID;
    Text Name;
    std::optional<Text> Name_Localised;
    bool PassengerMission;
};
VELK_RECORD(FailedItem, strict,
    VELK_REQUIRED(Expires),
    VELK_REQUIRED(MissionID),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(PassengerMission))

// The commander's missions at game load; all three lists must be given.
struct Missions {
    std::vector<ActiveItem> Active;
    std::vector<CompleteItem> Complete;
    Text event;
    std::vector<FailedItem> Failed;
    Timestamp timestamp;
};
VELK_RECORD(Missions, strict,
    VELK_REQUIRED(Active),
    VELK_REQUIRED(Complete),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Failed),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Missions)

}  // namespace velk_core::schema2::missions
