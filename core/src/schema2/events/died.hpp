#pragma once
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::died {

// One member of a wing that killed the commander. Lenient: keys other
// than the four below are skipped unread.
struct KillersItem {
    Text KillerName;
    std::optional<Text> KillerName_Localised;
    Text KillerRank;
    Text KillerShip;
};
VELK_RECORD(KillersItem, lenient,
    VELK_REQUIRED(KillerName),
    VELK_OPTIONAL(KillerName_Localised),
    VELK_REQUIRED(KillerRank),
    VELK_REQUIRED(KillerShip))

// The commander died: a single killer, or a wing of them in `Killers`.
struct Died {
    Text event;
    std::optional<Text> KillerName;
    std::optional<Text> KillerName_Localised;
    std::optional<Text> KillerRank;
    std::optional<Text> KillerShip;
    std::vector<KillersItem> Killers;
    Timestamp timestamp;
};
VELK_RECORD(Died, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(KillerName),
    VELK_OPTIONAL(KillerName_Localised),
    VELK_OPTIONAL(KillerRank),
    VELK_OPTIONAL(KillerShip),
    VELK_OPTIONAL(Killers),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Died)

}  // namespace velk_core::schema2::died
