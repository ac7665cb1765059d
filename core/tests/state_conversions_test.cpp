/*
 * Tests that turn the module entries of a parsed Loadout journal event into state Modules and
 * ModuleModifiers. Each Loadout test builds one JSON line with loadout_line and parses it with
 * velk_test::read_event. It then takes the Loadout's Modules list and checks Module::from field by
 * field. matches_apart_from_ammunition is checked against the same entries and against copies with
 * exactly one field changed. The event is serialised with velk_test::written before and after
 * conversion, which shows the conversion leaves the parsed entries unchanged. A last case builds
 * an engineer-craft modifier in place and feeds it to ModuleModifier::from.
 */
#include <gtest/gtest.h>

#include <string>

#include "record_test_support.hpp"
#include "schema2/events/engineer_craft.hpp"
#include "schema2/events/loadout.hpp"
#include "state/ship_parts.hpp"

namespace velk_core::state {
namespace {

// A Loadout line whose module list is `modules`.
std::string loadout_line(std::string_view modules) {
    // Every key except Modules is fixed, so tests differ only in the module JSON. The caller
    // passes comma-separated objects without the surrounding brackets, because "[" is written here
    // and "]}" is appended after them. For example, three objects joined by "," yield a Modules
    // array of three entries, indexed 0 to 2 below.
    return R"({"timestamp":"2025-01-02T10:00:00Z","event":"Loadout","Ship":"krait_mkii","ShipID":7,)"
           R"("ShipName":"Hop","ShipIdent":"HP-01","HullValue":1,"ModulesValue":2,"HullHealth":1.0,)"
           R"("UnladenMass":400.5,"CargoCapacity":16,"MaxJumpRange":30.25,)"
           R"("FuelCapacity":{"Main":32.0,"Reserve":0.63},"Rebuy":100,"Modules":[)" +
           std::string(modules) + "]}";
}

// Has no Engineering, ammunition or Value keys, so the expected Module leaves those optional
// members unset.
const char* const kPlainModule =
    R"({"Slot":"Armour","Item":"Krait_MkII_Armour_Grade1","On":true,"Priority":1,"Health":0.5})";
// Engineering is present but Modifiers is empty and the Engineer and ExperimentalEffect keys are
// absent. The expected Module still has an engineering block holding only the given ids, name,
// level and quality.
const char* const kModuleWithEmptyEngineering =
    R"({"Slot":"MediumHardpoint1","Item":"hpt_pulselaser_gimbal_medium","On":false,"Priority":2,"Health":1.0,)"
    R"("AmmoInClip":0,"AmmoInHopper":5,"Value":35000,)"
    R"("Engineering":{"EngineerID":300180,"BlueprintID":128673590,"BlueprintName":"Weapon_Overcharged",)"
    R"("Level":1,"Quality":0.0,"Modifiers":[]}})";
// Its three modifiers cover each shape: numeric with LessIsGood, numeric without it, and
// string-valued with ValueStr and its localised text but no Value or OriginalValue.
const char* const kEngineeredModule =
    R"({"Slot":"FrameShiftDrive","Item":"int_hyperdrive_size5_class5","On":true,"Priority":0,"Health":1.0,)"
    R"("Engineering":{"Engineer":"Felicity Farseer","EngineerID":300100,"BlueprintID":128673694,)"
    R"("BlueprintName":"FSD_LongRange","Level":5,"Quality":0.75,)"
    R"("ExperimentalEffect":"special_fsd_heavy","ExperimentalEffect_Localised":"Mass Manager",)"
    R"("Modifiers":[{"Label":"Mass","Value":26.0,"OriginalValue":20.0,"LessIsGood":1},)"
    R"({"Label":"FSDOptimalMass","Value":1627.5,"OriginalValue":1050.0},)"
    R"({"Label":"WeaponMode","ValueStr":"$WeaponMode_Burst;","ValueStr_Localised":"Burst","LessIsGood":0}]}})";

TEST(ModuleFrom, TakesAFittedModuleAsTheLoadoutGivesIt) {
    const auto event = velk_test::read_event(
        loadout_line(std::string(kPlainModule) + "," + kModuleWithEmptyEngineering + "," + kEngineeredModule));
    // Captured before any conversion so the last check can show that from left the event as it
    // was.
    const std::string before = velk_test::written(event);
    // get_if is dereferenced unchecked; the line is always built as a Loadout event, so the cast
    // is expected to succeed.
    const auto& modules = event.get_if<schema2::loadout::Loadout>()->Modules;

    // Keys absent from the JSON are left out of the expected Module, so equality also proves from
    // adds no AmmoInClip, Engineering or Value of its own.
    EXPECT_EQ(Module::from(modules[0]), (Module{.Health = 0.5,
                                                .Item = "Krait_MkII_Armour_Grade1",  // case kept
                                                .On = true,
                                                .Priority = 1,
                                                .Slot = "Armour"}));

    EXPECT_EQ(Module::from(modules[1]), (Module{.AmmoInClip = 0,
                                                .AmmoInHopper = 5,
                                                .Engineering = ModuleEngineering{.BlueprintID = 128673590,
                                                                                 .BlueprintName = "Weapon_Overcharged",
                                                                                 .EngineerID = 300180,
                                                                                 .Level = 1,
                                                                                 .Quality = 0.0},
                                                .Health = 1.0,
                                                .Item = "hpt_pulselaser_gimbal_medium",
                                                .On = false,
                                                .Priority = 2,
                                                .Slot = "MediumHardpoint1",
                                                .Value = 35000}));

    // ASSERT rather than EXPECT, so the test stops before the dereference below if Engineering is
    // missing.
    const Module engineered = Module::from(modules[2]);
    ASSERT_TRUE(engineered.Engineering.has_value());
    EXPECT_EQ(*engineered.Engineering,
              (ModuleEngineering{
                  .BlueprintID = 128673694,
                  .BlueprintName = "FSD_LongRange",
                  .Engineer = "Felicity Farseer",
                  .EngineerID = 300100,
                  .ExperimentalEffect = "special_fsd_heavy",
                  .ExperimentalEffect_Localised = "Mass Manager",
                  .Level = 5,
                  .Modifiers = {ModuleModifier{.Label = "Mass", .LessIsGood = 1, .OriginalValue = 20.0, .Value = 26.0},
                                // no "LessIsGood" in the journal: none here either
                                ModuleModifier{.Label = "FSDOptimalMass", .OriginalValue = 1050.0, .Value = 1627.5},
                                ModuleModifier{.Label = "WeaponMode",
                                               .LessIsGood = 0,
                                               .ValueStr = "$WeaponMode_Burst;",
                                               .ValueStr_Localised = "Burst"}},
                  .Quality = 0.75,
              }));

    EXPECT_EQ(velk_test::written(event), before);  // the event's entries are left as they were
}

TEST(ModuleMatches, WhatFromWouldBuildAndNothingElse) {
    using schema2::loadout::ModulesItem;
    const auto event = velk_test::read_event(
        loadout_line(std::string(kPlainModule) + "," + kModuleWithEmptyEngineering + "," + kEngineeredModule));
    const auto& modules = event.get_if<schema2::loadout::Loadout>()->Modules;
    // Round trip: every entry, including the one with an empty modifier list, must match the
    // Module built from it.
    for (const ModulesItem& entry : modules) EXPECT_TRUE(Module::from(entry).matches_apart_from_ammunition(entry));

    // One change to any member taken over makes another module.
    const ModulesItem& engineered = modules[2];
    // Each row names the changed field for the failure message and holds a captureless lambda,
    // which converts to the plain function pointer. Each lambda alters one member that from
    // copies, either by changing its value or by removing an optional one such as Engineer or
    // ExperimentalEffect_Localised.
    const struct {
        const char* change;
        void (*apply)(ModulesItem&);
    } changes[] = {
        {"Health", [](ModulesItem& m) { m.Health = 0.5; }},
        {"Item", [](ModulesItem& m) { m.Item = "int_hyperdrive_size5_class4"; }},
        {"On", [](ModulesItem& m) { m.On = false; }},
        {"Priority", [](ModulesItem& m) { m.Priority = 3; }},
        {"Slot", [](ModulesItem& m) { m.Slot = "Slot01_Size5"; }},
        {"Value", [](ModulesItem& m) { m.Value = 1; }},
        {"no Engineering", [](ModulesItem& m) { m.Engineering.reset(); }},
        {"BlueprintID", [](ModulesItem& m) { m.Engineering->BlueprintID = 1; }},
        {"BlueprintName", [](ModulesItem& m) { m.Engineering->BlueprintName = "FSD_FastBoot"; }},
        {"Engineer", [](ModulesItem& m) { m.Engineering->Engineer.reset(); }},
        {"EngineerID", [](ModulesItem& m) { m.Engineering->EngineerID = 1; }},
        {"ExperimentalEffect", [](ModulesItem& m) { m.Engineering->ExperimentalEffect = "special_fsd_cooled"; }},
        {"ExperimentalEffect_Localised", [](ModulesItem& m) { m.Engineering->ExperimentalEffect_Localised.reset(); }},
        {"Level", [](ModulesItem& m) { m.Engineering->Level = 4; }},
        {"Quality", [](ModulesItem& m) { m.Engineering->Quality = 0.5; }},
        {"a modifier fewer", [](ModulesItem& m) { m.Engineering->Modifiers.pop_back(); }},
        {"Label", [](ModulesItem& m) { m.Engineering->Modifiers[0].Label = "Integrity"; }},
        {"LessIsGood", [](ModulesItem& m) { m.Engineering->Modifiers[1].LessIsGood = 0; }},
        {"OriginalValue", [](ModulesItem& m) { m.Engineering->Modifiers[0].OriginalValue = 21.0; }},
        {"modifier Value", [](ModulesItem& m) { m.Engineering->Modifiers[0].Value = 27.0; }},
        {"ValueStr", [](ModulesItem& m) { m.Engineering->Modifiers[2].ValueStr = "$WeaponMode_Auto;"; }},
        {"ValueStr_Localised", [](ModulesItem& m) { m.Engineering->Modifiers[2].ValueStr_Localised.reset(); }},
    };
    // Built once from the unchanged entry. Each case edits its own fresh copy, so one change never
    // carries into the next case.
    const Module fitted = Module::from(engineered);
    for (const auto& c : changes) {
        ModulesItem changed = engineered;
        c.apply(changed);
        EXPECT_FALSE(fitted.matches_apart_from_ammunition(changed)) << c.change;
    }
    // The engineered entry has no AmmoInClip key; setting it to 5 still matches, which shows the
    // ammunition fields are left out of the comparison.
    ModulesItem reloaded = engineered;
    reloaded.AmmoInClip = 5;
    EXPECT_TRUE(fitted.matches_apart_from_ammunition(reloaded));  // the loadout rule judges ammunition
}

// The craft modifier has LessIsGood set to 0 and no numeric values. The result keeps LessIsGood,
// and OriginalValue and Value stay unset.
TEST(ModuleModifierFrom, CraftModifierAlwaysCarriesLessIsGood) {
    const schema2::engineer_craft::ModifiersItem item{
        .Label = "WeaponMode",
        .LessIsGood = 0,
        .OriginalValue = std::nullopt,
        .Value = std::nullopt,
        .ValueStr = "$WeaponMode_Burst;",
        .ValueStr_Localised = "Burst",
    };
    EXPECT_EQ(ModuleModifier::from(item), (ModuleModifier{.Label = "WeaponMode",
                                                          .LessIsGood = 0,
                                                          .ValueStr = "$WeaponMode_Burst;",
                                                          .ValueStr_Localised = "Burst"}));
    // Checks that the source item still holds its Label after the conversion.
    EXPECT_EQ(item.Label, "WeaponMode");
}

}  // namespace
}  // namespace velk_core::state
