#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::loadout {

// One modifier of a module's engineering: a changed value given as numbers,
// or as a text with its display form.
struct ModifiersItem {
    Text Label;
    std::optional<std::int64_t> LessIsGood;  // an integer in the journal, not a flag
    std::optional<double> OriginalValue;
    std::optional<double> Value;
    std::optional<Text> ValueStr;
    std::optional<Text> ValueStr_Localised;
};
VELK_RECORD(ModifiersItem, strict,
    VELK_REQUIRED(Label),
    VELK_OPTIONAL(LessIsGood),
    VELK_OPTIONAL(OriginalValue),
    VELK_OPTIONAL(Value),
    VELK_OPTIONAL(ValueStr),
    VELK_OPTIONAL(ValueStr_Localised))

// The engineering applied to a fitted module: blueprint, engineer, grade and
// the modifiers it brings.
struct Engineering {
    std::int64_t BlueprintID;
    Text BlueprintName;
    std::optional<Text> Engineer;
    std::int64_t EngineerID;
    std::optional<Text> ExperimentalEffect;
    std::optional<Text> ExperimentalEffect_Localised;
    std::int64_t Level;
    std::vector<ModifiersItem> Modifiers;
    double Quality;
};
VELK_RECORD(Engineering, strict,
    VELK_REQUIRED(BlueprintID),
    VELK_REQUIRED(BlueprintName),
    VELK_OPTIONAL(Engineer),
    VELK_REQUIRED(EngineerID),
    VELK_OPTIONAL(ExperimentalEffect),
    VELK_OPTIONAL(ExperimentalEffect_Localised),
    VELK_REQUIRED(Level),
    VELK_REQUIRED(Modifiers),
    VELK_REQUIRED(Quality))

// One fitted module. The state tracker turns each entry into its own module
// type, and writes it alone for the loadout export.
struct ModulesItem {
    std::optional<std::int64_t> AmmoInClip;
    std::optional<std::int64_t> AmmoInHopper;
    std::optional<loadout::Engineering> Engineering;  // qualified: the member shares the type's name
    double Health;
    Text Item;
    bool On;
    std::int64_t Priority;
    Text Slot;
    std::optional<std::int64_t> Value;  // the module's value in credits; unrelated to a modifier's Value
};
VELK_RECORD(ModulesItem, strict,
    VELK_OPTIONAL(AmmoInClip),
    VELK_OPTIONAL(AmmoInHopper),
    VELK_OPTIONAL(Engineering),
    VELK_REQUIRED(Health),
    VELK_REQUIRED(Item),
    VELK_REQUIRED(On),
    VELK_REQUIRED(Priority),
    VELK_REQUIRED(Slot),
    VELK_OPTIONAL(Value))

// Capacity of the main and the reserve fuel tank.
struct FuelCapacity {
    double Main;
    double Reserve;
};
VELK_RECORD(FuelCapacity, strict,
    VELK_REQUIRED(Main),
    VELK_REQUIRED(Reserve))

// The current ship described whole: values, capacities and every fitted
// module. The state tracker rebuilds the ship from it.
struct Loadout {
    std::int64_t CargoCapacity;
    Text event;
    loadout::FuelCapacity FuelCapacity;  // qualified: the member shares the type's name
    std::optional<bool> Hot;
    double HullHealth;
    std::optional<std::int64_t> HullValue;
    double MaxJumpRange;
    std::vector<ModulesItem> Modules;
    std::optional<std::int64_t> ModulesValue;
    std::int64_t Rebuy;
    Text Ship;
    std::int64_t ShipID;
    Text ShipIdent;
    Text ShipName;
    Timestamp timestamp;
    double UnladenMass;
};
VELK_RECORD(Loadout, strict,
    VELK_REQUIRED(CargoCapacity),
    VELK_EVENT_NAME,
    VELK_REQUIRED(FuelCapacity),
    VELK_OPTIONAL(Hot),
    VELK_REQUIRED(HullHealth),
    VELK_OPTIONAL(HullValue),
    VELK_REQUIRED(MaxJumpRange),
    VELK_REQUIRED(Modules),
    VELK_OPTIONAL(ModulesValue),
    VELK_REQUIRED(Rebuy),
    VELK_REQUIRED(Ship),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(ShipIdent),
    VELK_REQUIRED(ShipName),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(UnladenMass))
VELK_EVENT_RECORD(Loadout)

}  // namespace velk_core::schema2::loadout
