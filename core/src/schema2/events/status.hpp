#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::status {

// The ship's fuel tanks.
struct Fuel {
    double FuelMain{};
    double FuelReservoir{};
};
VELK_RECORD(Fuel, strict,
    VELK_REQUIRED(FuelMain),
    VELK_REQUIRED(FuelReservoir))

// The selected destination. "Body" and "System" are ids, not names.
struct Destination {
    std::int64_t Body{};
    Text Name;
    std::optional<Text> Name_Localised;
    std::int64_t System{};
};
VELK_RECORD(Destination, strict,
    VELK_REQUIRED(Body),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(System))

// A snapshot of the game's status values, carried as the game writes them.
// "Flags" and "Flags2" stay plain integers; nothing here reads their bits.
// The nested types are named with their namespace because the members that
// hold them bear the same names.
struct Status {
    std::optional<std::int64_t> Altitude;
    std::optional<std::int64_t> Balance;
    std::optional<Text> BodyName;
    std::optional<double> Cargo;
    std::optional<status::Destination> Destination;
    Text event;
    std::optional<std::int64_t> FireGroup;
    std::int64_t Flags{};
    std::optional<std::int64_t> Flags2;
    std::optional<status::Fuel> Fuel;
    std::optional<double> Gravity;
    std::optional<std::int64_t> GuiFocus;
    std::optional<std::int64_t> Heading;
    std::optional<double> Health;
    std::optional<double> Latitude;
    std::optional<Text> LegalState;
    std::optional<double> Longitude;
    std::optional<double> Oxygen;
    std::vector<std::int64_t> Pips;
    std::optional<double> PlanetRadius;
    std::optional<Text> SelectedWeapon;
    std::optional<Text> SelectedWeapon_Localised;
    std::optional<double> Temperature;
    Timestamp timestamp;
};
VELK_RECORD(Status, strict,
    VELK_OPTIONAL(Altitude),
    VELK_OPTIONAL(Balance),
    VELK_OPTIONAL(BodyName),
    VELK_OPTIONAL(Cargo),
    VELK_OPTIONAL(Destination),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(FireGroup),
    VELK_REQUIRED(Flags),
    VELK_OPTIONAL(Flags2),
    VELK_OPTIONAL(Fuel),
    VELK_OPTIONAL(Gravity),
    VELK_OPTIONAL(GuiFocus),
    VELK_OPTIONAL(Heading),
    VELK_OPTIONAL(Health),
    VELK_OPTIONAL(Latitude),
    VELK_OPTIONAL(LegalState),
    VELK_OPTIONAL(Longitude),
    VELK_OPTIONAL(Oxygen),
    VELK_OPTIONAL(Pips),
    VELK_OPTIONAL(PlanetRadius),
    VELK_OPTIONAL(SelectedWeapon),
    VELK_OPTIONAL(SelectedWeapon_Localised),
    VELK_OPTIONAL(Temperature),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Status)

}  // namespace velk_core::schema2::status
