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
    return R"({"timestamp":"2025-01-02T10:00:00Z","event":"Loadout","Ship":"krait_mkii","ShipID":7,)"
           R"("ShipName":"Hop","ShipIdent":"HP-01","HullValue":1,"ModulesValue":2,"HullHealth":1.0,)"
           R"("UnladenMass":400.5,"CargoCapacity":16,"MaxJumpRange":30.25,)"
           R"("FuelCapacity":{"Main":32.0,"Reserve":0.63},"Rebuy":100,"Modules":[)" +
           std::string(modules) + "]}";
}

const char* const kPlainModule =
    R"({"Slot":"Armour","Item":"Krait_MkII_Armour_Grade1","On":true,"Priority":1,"Health":0.5})";
const char* const kModuleWithEmptyEngineering =
    R"({"Slot":"MediumHardpoint1","Item":"hpt_pulselaser_gimbal_medium","On":false,"Priority":2,"Health":1.0,)"
    R"("AmmoInClip":0,"AmmoInHopper":5,"Value":35000,)"
    R"("Engineering":{"EngineerID":300180,"BlueprintID":128673590,"BlueprintName":"Weapon_Overcharged",)"
    R"("Level":1,"Quality":0.0,"Modifiers":[]}})";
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
    const std::string before = velk_test::written(event);
    const auto& modules = event.get_if<schema2::loadout::Loadout>()->Modules;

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
    EXPECT_EQ(item.Label, "WeaponMode");
}

}  // namespace
}  // namespace velk_core::state
