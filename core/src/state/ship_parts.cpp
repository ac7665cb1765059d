/*
 * Builds the state's module records from `Loadout` and `EngineerCraft` events, and tells whether a
 * loadout entry would change a module already held. Both event kinds yield the same
 * `ModuleEngineering` shape, with modifiers kept in event order; loadout data is moved out of its
 * item, while craft data is copied because the event is borrowed. `matches_apart_from_ammunition`
 * compares, through `same_engineering` and `same_modifier`, the same members that `Module::from`
 * copies, so a caller can keep the module it holds without building a new one.
 */
#include "state/ship_parts.hpp"

#include <algorithm>
#include <utility>

#include "schema2/events/engineer_craft.hpp"
#include "schema2/events/loadout.hpp"

namespace velk_core::state {
namespace {

// Moves the strings out of `item`, so the caller must not rely on the item's strings afterwards.
ModuleModifier from_loadout_modifier(schema2::loadout::ModifiersItem&& item) {
    return ModuleModifier{
        .Label = std::move(item.Label),
        .LessIsGood = item.LessIsGood,
        .OriginalValue = item.OriginalValue,
        .Value = item.Value,
        .ValueStr = std::move(item.ValueStr),
        .ValueStr_Localised = std::move(item.ValueStr_Localised),
    };
}

// What `from_loadout_modifier` and `ModuleEngineering::from` take over,
// compared member by member.
bool same_modifier(const ModuleModifier& modifier, const schema2::loadout::ModifiersItem& item) {
    // An optional compares equal only when both are empty or both hold equal values, so a missing
    // `LessIsGood` differs from a zero one.
    return modifier.Label == item.Label && modifier.LessIsGood == item.LessIsGood &&
           modifier.OriginalValue == item.OriginalValue && modifier.Value == item.Value &&
           modifier.ValueStr == item.ValueStr && modifier.ValueStr_Localised == item.ValueStr_Localised;
}

// `std::ranges::equal` is false for lists of different length and compares pairs in order, so a
// modifier list that was reordered or grew counts as a change.
bool same_engineering(const ModuleEngineering& engineering, const schema2::loadout::Engineering& item) {
    return engineering.BlueprintID == item.BlueprintID && engineering.BlueprintName == item.BlueprintName &&
           engineering.Engineer == item.Engineer && engineering.EngineerID == item.EngineerID &&
           engineering.ExperimentalEffect == item.ExperimentalEffect &&
           engineering.ExperimentalEffect_Localised == item.ExperimentalEffect_Localised &&
           engineering.Level == item.Level && engineering.Quality == item.Quality &&
           std::ranges::equal(engineering.Modifiers, item.Modifiers, same_modifier);
}

}  // namespace

// Copies every member, since the craft event is only borrowed; nothing is moved here, unlike the
// loadout path.
ModuleModifier ModuleModifier::from(const schema2::engineer_craft::ModifiersItem& item) {
    return ModuleModifier{
        .Label = item.Label,
        .LessIsGood = item.LessIsGood,
        .OriginalValue = item.OriginalValue,
        .Value = item.Value,
        .ValueStr = item.ValueStr,
        .ValueStr_Localised = item.ValueStr_Localised,
    };
}

// Taken by value, so the caller chooses between copying and moving in; the members are then moved
// into the result once.
ModuleEngineering ModuleEngineering::from(schema2::loadout::Engineering engineering) {
    std::vector<ModuleModifier> modifiers;
    modifiers.reserve(engineering.Modifiers.size());
    // Each modifier is moved out of the by-value parameter, which this function owns, so the
    // caller's data is untouched.
    for (auto& modifier : engineering.Modifiers) modifiers.push_back(from_loadout_modifier(std::move(modifier)));
    return ModuleEngineering{
        .BlueprintID = engineering.BlueprintID,
        .BlueprintName = std::move(engineering.BlueprintName),
        .Engineer = std::move(engineering.Engineer),
        .EngineerID = engineering.EngineerID,
        .ExperimentalEffect = std::move(engineering.ExperimentalEffect),
        .ExperimentalEffect_Localised = std::move(engineering.ExperimentalEffect_Localised),
        .Level = engineering.Level,
        .Modifiers = std::move(modifiers),
        .Quality = engineering.Quality,
    };
}

ModuleEngineering ModuleEngineering::from(const schema2::engineer_craft::EngineerCraft& craft) {
    std::vector<ModuleModifier> modifiers;
    modifiers.reserve(craft.Modifiers.size());
    // The modifiers are copied one by one, in the order the event lists them.
    for (const auto& modifier : craft.Modifiers) modifiers.push_back(ModuleModifier::from(modifier));
    return ModuleEngineering{
        .BlueprintID = craft.BlueprintID,
        .BlueprintName = craft.BlueprintName,
        .Engineer = craft.Engineer,
        .EngineerID = craft.EngineerID,
        .ExperimentalEffect = craft.ExperimentalEffect,
        .ExperimentalEffect_Localised = craft.ExperimentalEffect_Localised,
        .Level = craft.Level,
        .Modifiers = std::move(modifiers),
        .Quality = craft.Quality,
    };
}

Module Module::from(const schema2::loadout::ModulesItem& item) {
    std::optional<ModuleEngineering> engineering;
    // An item without engineering leaves this empty, so a module whose engineering was removed
    // compares unequal to the one held.
    if (item.Engineering) engineering = ModuleEngineering::from(*item.Engineering);
    return Module{
        .AmmoInClip = item.AmmoInClip,
        .AmmoInHopper = item.AmmoInHopper,
        .Engineering = std::move(engineering),
        .Health = item.Health,
        .Item = item.Item,
        .On = item.On,
        .Priority = item.Priority,
        .Slot = item.Slot,
        .Value = item.Value,
    };
}

// `AmmoInClip` and `AmmoInHopper` are not compared, so a loadout that only refills or spends
// ammunition still matches.
bool Module::matches_apart_from_ammunition(const schema2::loadout::ModulesItem& item) const {
    // Presence is compared first, so the next line dereferences `item.Engineering` only when both
    // sides hold engineering.
    if (Engineering.has_value() != item.Engineering.has_value()) return false;
    if (Engineering && !same_engineering(*Engineering, *item.Engineering)) return false;
    return Health == item.Health && Item == item.Item && On == item.On && Priority == item.Priority &&
           Slot == item.Slot && Value == item.Value;
}

}  // namespace velk_core::state
