#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::material_trade {

// The two sides of a trade have the same members but are distinct types, so
// that an error names the side ("struct Paid", "struct Received").
struct Paid {
    Text Category;
    Text Material;
    std::optional<Text> Material_Localised;
    std::int64_t Quantity;
};
VELK_RECORD(Paid, strict,
    VELK_REQUIRED(Category),
    VELK_REQUIRED(Material),
    VELK_OPTIONAL(Material_Localised),
    VELK_REQUIRED(Quantity))

struct Received {
    Text Category;
    Text Material;
    std::optional<Text> Material_Localised;
    std::int64_t Quantity;
};
VELK_RECORD(Received, strict,
    VELK_REQUIRED(Category),
    VELK_REQUIRED(Material),
    VELK_OPTIONAL(Material_Localised),
    VELK_REQUIRED(Quantity))

// One exchange at a material trader.
struct MaterialTrade {
    Text event;
    std::int64_t MarketID;
    material_trade::Paid Paid;  // qualified: the member shares the type's name
    material_trade::Received Received;
    Timestamp timestamp;
    Text TraderType;
};
VELK_RECORD(MaterialTrade, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(Paid),
    VELK_REQUIRED(Received),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(TraderType))
VELK_EVENT_RECORD(MaterialTrade)

}  // namespace velk_core::schema2::material_trade
