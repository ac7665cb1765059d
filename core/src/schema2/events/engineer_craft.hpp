/*
 * Declares EngineerCraft with two nested list records, IngredientsItem and ModifiersItem. Each
 * nested record gets its own VELK_RECORD before EngineerCraft's list names the vectors that hold
 * it, and only EngineerCraft is marked with VELK_EVENT_RECORD.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::engineer_craft {

// A material used up by the craft.
struct IngredientsItem {
    std::int64_t Count;
    Text Name;
    std::optional<Text> Name_Localised;
};
VELK_RECORD(IngredientsItem, strict,
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised))

// One module property after the craft. `LessIsGood` is an integer in the
// journal, not a flag.
struct ModifiersItem {
    Text Label;
    std::int64_t LessIsGood;
    // OriginalValue, Value, ValueStr and ValueStr_Localised are all optional, so a modifier may
    // carry a number, a text, both, or only Label and LessIsGood.
    std::optional<double> OriginalValue;
    std::optional<double> Value;
    std::optional<Text> ValueStr;
    std::optional<Text> ValueStr_Localised;
};
VELK_RECORD(ModifiersItem, strict,
    VELK_REQUIRED(Label),
    VELK_REQUIRED(LessIsGood),
    VELK_OPTIONAL(OriginalValue),
    VELK_OPTIONAL(Value),
    VELK_OPTIONAL(ValueStr),
    VELK_OPTIONAL(ValueStr_Localised))

// One crafting step at an engineer on the module in `Slot`.
struct EngineerCraft {
    // ApplyExperimentalEffect and ExperimentalEffect are separate optional keys; either can appear
    // without the other.
    std::optional<Text> ApplyExperimentalEffect;
    std::int64_t BlueprintID;
    Text BlueprintName;
    // Engineer is optional but EngineerID is required, so only the ID is sure to be present.
    std::optional<Text> Engineer;
    std::int64_t EngineerID;
    Text event;
    std::optional<Text> ExperimentalEffect;
    std::optional<Text> ExperimentalEffect_Localised;
    // Ingredients and Modifiers are required lists here, unlike the optional list members of the
    // other records.
    std::vector<IngredientsItem> Ingredients;
    std::int64_t Level;
    std::vector<ModifiersItem> Modifiers;
    Text Module;
    double Quality;
    Text Slot;
    Timestamp timestamp;
};
VELK_RECORD(EngineerCraft, strict,
    VELK_OPTIONAL(ApplyExperimentalEffect),
    VELK_REQUIRED(BlueprintID),
    VELK_REQUIRED(BlueprintName),
    VELK_OPTIONAL(Engineer),
    VELK_REQUIRED(EngineerID),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(ExperimentalEffect),
    VELK_OPTIONAL(ExperimentalEffect_Localised),
    VELK_REQUIRED(Ingredients),
    VELK_REQUIRED(Level),
    VELK_REQUIRED(Modifiers),
    VELK_REQUIRED(Module),
    VELK_REQUIRED(Quality),
    VELK_REQUIRED(Slot),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(EngineerCraft)

}  // namespace velk_core::schema2::engineer_craft
