/*
 * Maps the SAASignalsFound event to a strict record holding two nested strict lists: SignalsItem
 * entries, each with a type and a count, and GenusesItem entries, each with a genus name. Both
 * item types are declared before SAASignalsFound so that its vectors can name them.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::saa_signals_found {

// One genus found on the body.
struct GenusesItem {
    Text Genus;
    std::optional<Text> Genus_Localised;
};
VELK_RECORD(GenusesItem, strict,
    VELK_REQUIRED(Genus),
    VELK_OPTIONAL(Genus_Localised))

// One signal type with its count.
struct SignalsItem {
    std::int64_t Count;
    Text Type;
    std::optional<Text> Type_Localised;
};
VELK_RECORD(SignalsItem, strict,
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Type),
    VELK_OPTIONAL(Type_Localised))

// What the surface mapping of one body found.
struct SAASignalsFound {
    std::int64_t BodyID;
    Text BodyName;
    Text event;
    // Genuses is marked optional but held as a plain vector, so a missing key and an empty list
    // look the same to readers. Signals, by contrast, must be present.
    std::vector<GenusesItem> Genuses;
    std::vector<SignalsItem> Signals;
    std::int64_t SystemAddress;
    Timestamp timestamp;
};
VELK_RECORD(SAASignalsFound, strict,
    VELK_REQUIRED(BodyID),
    VELK_REQUIRED(BodyName),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Genuses),
    VELK_REQUIRED(Signals),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(SAASignalsFound)

}  // namespace velk_core::schema2::saa_signals_found
