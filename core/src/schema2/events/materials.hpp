#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::materials {

// The three lists hold alike-shaped items, but each is its own type so that
// an error names the list it came from ("struct RawItem").
struct EncodedItem {
    std::int64_t Count;
    Text Name;
    std::optional<Text> Name_Localised;
};
VELK_RECORD(EncodedItem, strict,
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised))

struct ManufacturedItem {
    std::int64_t Count;
    Text Name;
    std::optional<Text> Name_Localised;
};
VELK_RECORD(ManufacturedItem, strict,
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised))

struct RawItem {
    std::int64_t Count;
    Text Name;
    std::optional<Text> Name_Localised;
};
VELK_RECORD(RawItem, strict,
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised))

// The commander's whole material inventory, one required list per category.
struct Materials {
    std::vector<EncodedItem> Encoded;
    Text event;
    std::vector<ManufacturedItem> Manufactured;
    std::vector<RawItem> Raw;
    Timestamp timestamp;
};
VELK_RECORD(Materials, strict,
    VELK_REQUIRED(Encoded),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Manufactured),
    VELK_REQUIRED(Raw),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Materials)

}  // namespace velk_core::schema2::materials
