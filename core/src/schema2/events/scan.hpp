/*
 * Maps the Scan event, which describes one body, to a strict record built from five nested strict
 * records: atmosphere gases, bulk composition, surface materials, parent links and rings. The
 * nested types come first because Scan holds them by value or in vectors. The required keys are
 * BodyID, BodyName, DistanceFromArrivalLS, ScanType, StarSystem, SystemAddress, timestamp,
 * WasDiscovered, WasMapped and the event name; every other key is optional.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::scan {

// One gas of the atmosphere.
struct AtmosphereCompositionItem {
    Text Name;
    double Percent;
};
VELK_RECORD(AtmosphereCompositionItem, strict,
    VELK_REQUIRED(Name),
    VELK_REQUIRED(Percent))

// The bulk make-up of the body.
struct Composition {
    double Ice;
    double Metal;
    double Rock;
};
VELK_RECORD(Composition, strict,
    VELK_REQUIRED(Ice),
    VELK_REQUIRED(Metal),
    VELK_REQUIRED(Rock))

// One surface material.
struct MaterialsItem {
    // This type belongs to scan and is separate from prospected_asteroid's type of the same name;
    // its share is Percent rather than Proportion.
    Text Name;
    std::optional<Text> Name_Localised;
    double Percent;
};
VELK_RECORD(MaterialsItem, strict,
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(Percent))

// One body that this body orbits, keyed by its kind; any subset of the keys may be given.
struct ParentsItem {
    // Which of the four fields is engaged is the only record of the entry's kind, so a reader
    // checks each in turn. For example, Star holding 0 with the other three empty.
    std::optional<std::int64_t> Null;
    std::optional<std::int64_t> Planet;
    std::optional<std::int64_t> Ring;
    std::optional<std::int64_t> Star;
};
VELK_RECORD(ParentsItem, strict,
    VELK_OPTIONAL(Null),
    VELK_OPTIONAL(Planet),
    VELK_OPTIONAL(Ring),
    VELK_OPTIONAL(Star))

// One ring of the body.
struct RingsItem {
    double InnerRad;
    double MassMT;
    Text Name;
    double OuterRad;
    Text RingClass;
};
VELK_RECORD(RingsItem, strict,
    VELK_REQUIRED(InnerRad),
    VELK_REQUIRED(MassMT),
    VELK_REQUIRED(Name),
    VELK_REQUIRED(OuterRad),
    VELK_REQUIRED(RingClass))

// One scanned body: its place, its own values, its orbit, rings, make-up and parents.
struct Scan {
    std::optional<double> AbsoluteMagnitude;
    std::optional<std::int64_t> Age_MY;
    std::optional<double> AscendingNode;
    std::optional<Text> Atmosphere;
    // AtmosphereComposition, Materials, Parents and Rings are optional keys held as plain vectors,
    // so absence reads as an empty list. Composition's std::optional wrapper, by contrast, tells
    // missing from present.
    std::vector<AtmosphereCompositionItem> AtmosphereComposition;
    std::optional<Text> AtmosphereType;
    std::optional<double> AxialTilt;
    std::int64_t BodyID;
    Text BodyName;
    std::optional<scan::Composition> Composition;  // qualified: the member shares the type's name
    double DistanceFromArrivalLS;
    std::optional<double> Eccentricity;
    Text event;
    // Landable, TidalLock and WasFootfalled are optional bools in which absent, true and false
    // stay distinct, unlike the required WasDiscovered and WasMapped.
    std::optional<bool> Landable;
    std::optional<Text> Luminosity;
    std::optional<double> MassEM;
    std::vector<MaterialsItem> Materials;
    std::optional<double> MeanAnomaly;
    std::optional<double> OrbitalInclination;
    std::optional<double> OrbitalPeriod;
    std::vector<ParentsItem> Parents;
    std::optional<double> Periapsis;
    std::optional<Text> PlanetClass;
    std::optional<double> Radius;
    std::optional<Text> ReserveLevel;
    std::vector<RingsItem> Rings;
    std::optional<double> RotationPeriod;
    // ScanType is required Text, whereas StarType, PlanetClass and the atmosphere strings are
    // optional, so the record accepts scans that carry any mix of them.
    Text ScanType;
    std::optional<double> SemiMajorAxis;
    Text StarSystem;
    std::optional<Text> StarType;
    std::optional<double> StellarMass;
    std::optional<std::int64_t> Subclass;
    std::optional<double> SurfaceGravity;
    std::optional<double> SurfacePressure;
    std::optional<double> SurfaceTemperature;
    // SystemAddress and BodyID appear with the same names and integer types in SAAScanComplete and
    // SAASignalsFound.
    std::int64_t SystemAddress;
    std::optional<Text> TerraformState;
    std::optional<bool> TidalLock;
    Timestamp timestamp;
    std::optional<Text> Volcanism;
    bool WasDiscovered;
    std::optional<bool> WasFootfalled;
    bool WasMapped;
};
// The list runs in the struct's own member order. Each member appears once, marked with
// VELK_REQUIRED, VELK_OPTIONAL or VELK_EVENT_NAME to match whether the struct holds it plainly or
// inside std::optional, with the vectors as the exception.
VELK_RECORD(Scan, strict,
    VELK_OPTIONAL(AbsoluteMagnitude),
    VELK_OPTIONAL(Age_MY),
    VELK_OPTIONAL(AscendingNode),
    VELK_OPTIONAL(Atmosphere),
    VELK_OPTIONAL(AtmosphereComposition),
    VELK_OPTIONAL(AtmosphereType),
    VELK_OPTIONAL(AxialTilt),
    VELK_REQUIRED(BodyID),
    VELK_REQUIRED(BodyName),
    VELK_OPTIONAL(Composition),
    VELK_REQUIRED(DistanceFromArrivalLS),
    VELK_OPTIONAL(Eccentricity),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Landable),
    VELK_OPTIONAL(Luminosity),
    VELK_OPTIONAL(MassEM),
    VELK_OPTIONAL(Materials),
    VELK_OPTIONAL(MeanAnomaly),
    VELK_OPTIONAL(OrbitalInclination),
    VELK_OPTIONAL(OrbitalPeriod),
    VELK_OPTIONAL(Parents),
    VELK_OPTIONAL(Periapsis),
    VELK_OPTIONAL(PlanetClass),
    VELK_OPTIONAL(Radius),
    VELK_OPTIONAL(ReserveLevel),
    VELK_OPTIONAL(Rings),
    VELK_OPTIONAL(RotationPeriod),
    VELK_REQUIRED(ScanType),
    VELK_OPTIONAL(SemiMajorAxis),
    VELK_REQUIRED(StarSystem),
    VELK_OPTIONAL(StarType),
    VELK_OPTIONAL(StellarMass),
    VELK_OPTIONAL(Subclass),
    VELK_OPTIONAL(SurfaceGravity),
    VELK_OPTIONAL(SurfacePressure),
    VELK_OPTIONAL(SurfaceTemperature),
    VELK_REQUIRED(SystemAddress),
    VELK_OPTIONAL(TerraformState),
    VELK_OPTIONAL(TidalLock),
    VELK_REQUIRED(timestamp),
    VELK_OPTIONAL(Volcanism),
    VELK_REQUIRED(WasDiscovered),
    VELK_OPTIONAL(WasFootfalled),
    VELK_REQUIRED(WasMapped))
VELK_EVENT_RECORD(Scan)

}  // namespace velk_core::schema2::scan
