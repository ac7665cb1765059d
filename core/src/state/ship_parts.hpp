#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velk_core::schema2::engineer_craft {
struct EngineerCraft;
struct ModifiersItem;
}
namespace velk_core::schema2::loadout {
struct Engineering;
struct ModifiersItem;
struct ModulesItem;
}

namespace velk_core::state {

// Main and reserve tank capacity of the current ship.
struct FuelTanks {
    double Main{};
    double Reserve{};

    bool operator==(const FuelTanks&) const = default;
};

// One module property that engineering changed.
struct ModuleModifier {
    std::string Label;
    std::optional<std::int64_t> LessIsGood;
    std::optional<double> OriginalValue;
    std::optional<double> Value;
    std::optional<std::string> ValueStr;
    std::optional<std::string> ValueStr_Localised;

    // An `EngineerCraft` modifier always carries "LessIsGood", so the result
    // always has it.
    static ModuleModifier from(const schema2::engineer_craft::ModifiersItem& item);

    bool operator==(const ModuleModifier&) const = default;
};

// The engineering applied to one module.
struct ModuleEngineering {
    std::int64_t BlueprintID{};
    std::string BlueprintName;
    std::optional<std::string> Engineer;
    std::int64_t EngineerID{};
    std::optional<std::string> ExperimentalEffect;
    std::optional<std::string> ExperimentalEffect_Localised;
    std::int64_t Level{};
    std::vector<ModuleModifier> Modifiers;
    double Quality{};

    // Takes over a fitted module's engineering, modifiers in their order.
    static ModuleEngineering from(schema2::loadout::Engineering engineering);
    // The engineering that a craft leaves on its module.
    static ModuleEngineering from(const schema2::engineer_craft::EngineerCraft& craft);

    bool operator==(const ModuleEngineering&) const = default;
};

// One module fitted to the current ship; `GameState.Modules` keys it by slot.
struct Module {
    std::optional<std::int64_t> AmmoInClip;
    std::optional<std::int64_t> AmmoInHopper;
    std::optional<ModuleEngineering> Engineering;
    double Health{};
    std::string Item;
    bool On{};
    std::int64_t Priority{};
    std::string Slot;
    std::optional<std::int64_t> Value;

    // One entry of a `Loadout` event's module list, names kept as given.
    static Module from(const schema2::loadout::ModulesItem& item);

    // Whether `from(item)` would hold what this module holds, its
    // ammunition aside, found without building it: a loadout that lists a
    // module as it is fitted keeps the module the state holds.
    bool matches_apart_from_ammunition(const schema2::loadout::ModulesItem& item) const;

    bool operator==(const Module&) const = default;
};

}  // namespace velk_core::state
