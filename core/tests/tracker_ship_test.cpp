/*
 * Tests how the tracker builds the current ship from Loadout events and keeps it current through
 * shipyard, naming, module and engineering events. module_entry and loadout write journal lines
 * with fixed ship values, and anaconda, fitted, fsd and bought build the matching expected state,
 * so each case only states what differs. Replay cases compare the state after a sequence of lines
 * with a state filled in by a function. Fixture cases apply lines one at a time and inspect the
 * fitted modules directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "tracker_test_support.hpp"

namespace velk_test {
namespace {

using velk_core::state::FuelTanks;
using velk_core::state::GameState;
using velk_core::state::Module;
using velk_core::state::ModuleEngineering;
using velk_core::state::ModuleModifier;

// Every entry shares On true, Priority 0 and Health 0.5, which is what fitted expects; extra
// members go in before the closing brace.
std::string module_entry(std::string_view slot, std::string_view item, std::string_view extra = "") {
    std::string entry = R"({"Slot":")" + std::string(slot) + R"(","Item":")" + std::string(item) +
                        R"(","On":true,"Priority":0,"Health":0.5)";
    if (!extra.empty()) entry += "," + std::string(extra);
    return entry + "}";
}

// The ship values here match what anaconda expects. modules is spliced raw into the array, so an
// empty string gives an empty Modules list, and extra members follow the array.
std::string loadout(std::string_view ship, std::string_view name, std::string_view modules, std::string_view extra = "") {
    std::string members = R"("Ship":")" + std::string(ship) + R"(","ShipID":7,"ShipName":")" + std::string(name) +
                          R"(","ShipIdent":"VL-07","HullHealth":1.0,"UnladenMass":420.5,"CargoCapacity":64,)"
                          R"("MaxJumpRange":30.25,"FuelCapacity":{"Main":32.0,"Reserve":0.63},"Rebuy":900,"Modules":[)" +
                          std::string(modules) + "]";
    if (!extra.empty()) members += "," + std::string(extra);
    return line("Loadout", members);
}

// The drive's Value of 5000 is what fsd expects.
const std::string kFsd = module_entry("FrameShiftDrive", "Int_Hyperdrive_Size5_Class5", R"("Value":5000)");
// The laser sits in a medium hardpoint with 1 round in both clip and hopper, which the ammunition
// test below shows is kept as no count at all; so fitted has no ammunition for it.
const std::string kLaser = module_entry("MediumHardpoint1", "hpt_pulselaser_gimbal_medium",
                                        R"("AmmoInClip":1,"AmmoInHopper":1)");

// The ship of `loadout("Anaconda", ...)`, without name and modules.
void anaconda(GameState& s) {
    s.ShipID = 7;
    s.ShipIdent = "VL-07";
    // The loadout sends "Anaconda" and, in one case, "$Anaconda_name;", yet both are expected as
    // lower case "anaconda". ShipName is left out because the cases vary it.
    s.ShipType = "anaconda";
    s.UnladenMass = 420.5;
    s.CargoCapacity = 64;
    s.MaxJumpRange = 30.25;
    s.FuelCapacity = FuelTanks{.Main = 32.0, .Reserve = 0.63};
    s.Rebuy = 900;
}

// Mirrors module_entry's defaults and leaves ammunition, value and engineering unset.
Module fitted(const char* slot, const char* item) {
    return Module{.Health = 0.5, .Item = item, .On = true, .Priority = 0, .Slot = slot};
}

Module fsd() {
    Module module = fitted("FrameShiftDrive", "Int_Hyperdrive_Size5_Class5");  // as the loadout spells it
    // Matches the "Value":5000 written into kFsd.
    module.Value = 5000;
    return module;
}

// A bought module is expected at full Health 1.0 and Priority 1, with the buy price as its Value,
// unlike a module listed by a loadout.
Module bought(const char* slot, const char* item, std::int64_t price) {
    return Module{.Health = 1.0, .Item = item, .On = true, .Priority = 1, .Slot = slot, .Value = price};
}

TEST(LoadoutReplay, ALoadoutDescribesTheShipWhole) {
    expect_replays({
        {"the ship, its values and its modules",
         {loadout("Anaconda", "Velka", kFsd + "," + kLaser, R"("HullValue":100,"ModulesValue":200)")},
         [](GameState& s) {
             anaconda(s);
             s.ShipName = "Velka";
             s.HullValue = 100;
             s.ModulesValue = 200;
             // Modules are keyed by slot name, and each Module also holds its own Slot field.
             s.Modules = {{"FrameShiftDrive", fsd()},
                          {"MediumHardpoint1", fitted("MediumHardpoint1", "hpt_pulselaser_gimbal_medium")}};
         }},
        {"a second loadout replaces every module and value",
         {loadout("Anaconda", "Velka", kFsd + "," + kLaser, R"("HullValue":100)"), loadout("$Anaconda_name;", "Velka", kFsd)},
         [](GameState& s) {
             // The second loadout, with "$Anaconda_name;" and no HullValue or ModulesValue, leaves
             // those values unset and keeps only the drive; nothing from the first loadout
             // survives.
             anaconda(s);
             s.ShipName = "Velka";
             s.Modules = {{"FrameShiftDrive", fsd()}};
         }},
        {"a module listed anew with other values replaces the one fitted",
         {loadout("Anaconda", "Velka", kFsd + "," + kLaser),
          loadout("Anaconda", "Velka",
                  module_entry("FrameShiftDrive", "Int_Hyperdrive_Size5_Class5", R"("Value":6000)") + "," +
                      module_entry("MediumHardpoint1", "hpt_pulselaser_gimbal_medium",
                                   R"("AmmoInClip":90,"AmmoInHopper":1)"))},
         [](GameState& s) {
             anaconda(s);
             s.ShipName = "Velka";
             Module drive = fsd();
             // Only the changed value differs from fsd(); the new entry replaces the old one
             // whole.
             drive.Value = 6000;
             Module laser = fitted("MediumHardpoint1", "hpt_pulselaser_gimbal_medium");
             // A clip of 90 is not the 1-and-1 case, so both counts are kept as sent.
             laser.AmmoInClip = 90;
             laser.AmmoInHopper = 1;
             s.Modules = {{"FrameShiftDrive", drive}, {"MediumHardpoint1", laser}};
         }},
        {"a fighter's or a buggy's loadout is not the ship's",
         {loadout("Anaconda", "Velka", kFsd), loadout("empire_fighter", "", ""), loadout("TestBuggy", " ", kLaser)},
         [](GameState& s) {
             // The fighter and buggy loadouts change nothing: the ship's type, name and modules
             // stay those of the Anaconda.
             anaconda(s);
             s.ShipName = "Velka";
             s.Modules = {{"FrameShiftDrive", fsd()}};
         }},
        {"a blank name does not hide the known one",
         {loadout("Anaconda", "Velka", ""), loadout("Anaconda", " ", ""), loadout("Anaconda", "", "")},
         [](GameState& s) {
             // Neither the blank name " " nor the empty name replaces "Velka" from the first
             // loadout.
             anaconda(s);
             s.ShipName = "Velka";
         }},
        {"the name is learnt after a file header",
         {line("Fileheader", R"("part":1,"language":"English","Odyssey":true,"gameversion":"4.0","build":"r1")"),
          loadout("Anaconda", "Velka", "")},
         [](GameState& s) {
             // The header's language, gameversion and build are kept; part and Odyssey do not show
             // up in the expected state.
             s.language = "English";
             s.gameversion = "4.0";
             s.build = "r1";
             anaconda(s);
             s.ShipName = "Velka";
         }},
    });
}

class LoadoutAmmunition : public TrackerTest {};

// Among these cases, only both counts at 1 in a Medium or Huge hardpoint clear them. A Tiny
// hardpoint, a hopper of 2, a missing hopper or a non-hardpoint slot keep whatever was sent, and a
// missing member stays absent.
TEST_F(LoadoutAmmunition, OneRoundInClipAndHopperOfAWeaponMeansNoCount) {
    const struct {
        std::string entry;
        std::optional<std::int64_t> clip, hopper;
    } cases[] = {
        {module_entry("MediumHardpoint1", "w", R"("AmmoInClip":1,"AmmoInHopper":1)"), std::nullopt, std::nullopt},
        {module_entry("HugeHardpoint2", "w", R"("AmmoInClip":1,"AmmoInHopper":1)"), std::nullopt, std::nullopt},
        {module_entry("TinyHardpoint1", "w", R"("AmmoInClip":1,"AmmoInHopper":1)"), 1, 1},
        {module_entry("MediumHardpoint1", "w", R"("AmmoInClip":1,"AmmoInHopper":2)"), 1, 2},
        {module_entry("MediumHardpoint1", "w", R"("AmmoInClip":1)"), 1, std::nullopt},
        {module_entry("Slot01_Size2", "w", R"("AmmoInClip":1,"AmmoInHopper":1)"), 1, 1},
    };
    for (const auto& c : cases) {
        // Each loadout replaces the modules of the previous one, so there is exactly one module
        // per pass.
        apply(loadout("Anaconda", "Velka", c.entry));
        ASSERT_EQ(state().Modules->size(), 1u) << c.entry;
        // With a single entry, begin() is that module whatever its slot.
        const Module& module = state().Modules->begin()->second;
        EXPECT_EQ(module.AmmoInClip, c.clip) << c.entry;
        EXPECT_EQ(module.AmmoInHopper, c.hopper) << c.entry;
    }
}

TEST_F(LoadoutAmmunition, TheSentEventKeepsEveryModuleEntry) {
    // The laser is listed twice in the same slot, and modules are keyed by slot, so three entries
    // give two modules.
    apply_and_expect_unchanged(loadout("Anaconda", "Velka", kLaser + "," + kFsd + "," + kLaser));
    EXPECT_EQ(state().Modules->size(), 2u);
}

// The market and ship members are appended after the given ones, so members must not end in a
// comma.
std::string module_event(std::string_view event, std::string_view members) {
    return line(event, std::string(members) + R"(,"MarketID":1,"Ship":"anaconda","ShipID":7)");
}

// The craft has an empty Ingredients list; long_range() is the engineering it is expected to
// produce.
std::string engineer_craft(std::string_view slot, std::string_view module) {
    return line("EngineerCraft",
                R"("Slot":")" + std::string(slot) + R"(","Module":")" + std::string(module) +
                    R"(","Ingredients":[],"Engineer":"Felicity Farseer","EngineerID":300100,"BlueprintID":128673694,)"
                    R"("BlueprintName":"FSD_LongRange","Level":5,"Quality":0.75,"ExperimentalEffect":"special_fsd_heavy",)"
                    R"("ExperimentalEffect_Localised":"Mass Manager","Modifiers":[)"
                    R"({"Label":"Mass","Value":26.0,"OriginalValue":20.0,"LessIsGood":1},)"
                    R"({"Label":"FSDOptimalMass","Value":1627.5,"OriginalValue":1050.0,"LessIsGood":0}])");
}

ModuleEngineering long_range() {
    return ModuleEngineering{
        .BlueprintID = 128673694,
        .BlueprintName = "FSD_LongRange",
        .Engineer = "Felicity Farseer",
        .EngineerID = 300100,
        .ExperimentalEffect = "special_fsd_heavy",
        .ExperimentalEffect_Localised = "Mass Manager",
        .Level = 5,
        .Modifiers = {ModuleModifier{.Label = "Mass", .LessIsGood = 1, .OriginalValue = 20.0, .Value = 26.0},
                      ModuleModifier{.Label = "FSDOptimalMass", .LessIsGood = 0, .OriginalValue = 1050.0,
                                     .Value = 1627.5}},
        .Quality = 0.75,
    };
}

TEST(ShipReplay, ShipsAreBoughtNamedAndSwapped) {
    expect_replays({
        {"a bought ship is known by its type until its loadout",
         {loadout("Anaconda", "Velka", kFsd, R"("HullValue":100,"ModulesValue":200)"),
          line("ShipyardBuy", R"("ShipType":"$Krait_MkII_name;","ShipPrice":0,"MarketID":1)")},
         [](GameState& s) {
             // The buy keeps the mass, cargo, jump range and fuel values, clears id, ident, rebuy,
             // name, modules and hull values, and takes its type from "$Krait_MkII_name;" as
             // "krait_mkii".
             anaconda(s);
             s.ShipID.reset();
             s.ShipIdent.reset();
             s.ShipType = "krait_mkii";
             s.Rebuy.reset();
         }},
        {"a swapped-in ship is known by its id and type",
         {loadout("Anaconda", "Velka", kFsd),
          line("ShipyardSwap", R"("ShipType":"Cutter","ShipID":12,"StoreOldShip":"Anaconda","StoreShipID":7,"MarketID":1)")},
         [](GameState& s) {
             // The swap gives the id 12 from the event and the lower case type "cutter"; ident,
             // rebuy, name and modules are cleared, while the other ship values stay.
             anaconda(s);
             s.ShipID = 12;
             s.ShipIdent.reset();
             s.ShipType = "cutter";
             s.Rebuy.reset();
         }},
        {"naming a ship", {line("SetUserShipName", R"("Ship":"$Anaconda_name;","ShipID":7,"UserShipName":"Velka","UserShipId":"VL-07")")},
         [](GameState& s) {
             // Naming alone is enough to set id, ident, name and lower case type with no loadout
             // before it.
             s.ShipID = 7;
             s.ShipIdent = "VL-07";
             s.ShipName = "Velka";
             s.ShipType = "anaconda";
         }},
        {"a blank name given in the shipyard is stored",
         {loadout("Anaconda", "Velka", ""), line("SetUserShipName", R"("Ship":"anaconda","ShipID":7,"UserShipName":" ","UserShipId":"")")},
         [](GameState& s) {
             anaconda(s);
             s.ShipIdent = "";
             // Unlike a Loadout's blank name, SetUserShipName stores " " and the empty ident as
             // given.
             s.ShipName = " ";
         }},
    });
}

TEST(ShipReplay, ModulesAreBoughtSoldStoredAndSwapped) {
    // A drive plus a shield generator, so moves between two filled slots can be tested.
    const std::string two_modules = loadout("Anaconda", "Velka", kFsd + "," + module_entry("Slot01_Size6", "int_shieldgenerator_size6_class5"));
    // Sets the ship and name but no modules; each case adds the modules it expects.
    const auto with_two = [](GameState& s) {
        anaconda(s);
        s.ShipName = "Velka";
    };
    expect_replays({
        {"a bought module replaces the slot's module in factory state",
         {two_modules,
          module_event("ModuleBuy", R"("Slot":"FrameShiftDrive","BuyItem":"$int_hyperdrive_size6_class5_name;","BuyPrice":0,"SellItem":"x","SellPrice":0)")},
         [&](GameState& s) {
             with_two(s);
             // The bought item "$int_hyperdrive_size6_class5_name;" is expected as
             // "int_hyperdrive_size6_class5", with the BuyPrice of 0 as its Value and the shield
             // left as it was.
             s.Modules = {{"FrameShiftDrive", bought("FrameShiftDrive", "int_hyperdrive_size6_class5", 0)},
                          {"Slot01_Size6", fitted("Slot01_Size6", "int_shieldgenerator_size6_class5")}};
         }},
        {"sold and stored modules leave their slots; an empty slot stays empty",
         {two_modules, module_event("ModuleSell", R"("Slot":"FrameShiftDrive","SellItem":"x","SellPrice":0)"),
          module_event("ModuleStore", R"("Slot":"Slot01_Size6","StoredItem":"x")"),
          module_event("ModuleSell", R"("Slot":"Slot02_Size4","SellItem":"x","SellPrice":0)")},
         [&](GameState& s) { with_two(s); }},
        {"swapping two filled slots exchanges them; each keeps its own slot name",
         {two_modules,
          module_event("ModuleSwap", R"("FromSlot":"FrameShiftDrive","ToSlot":"Slot01_Size6","FromItem":"a","ToItem":"b")")},
         [&](GameState& s) {
             with_two(s);
             // The map keys swap, but each Module keeps its Slot field: the drive, now under
             // Slot01_Size6, still says FrameShiftDrive.
             s.Modules = {{"Slot01_Size6", fsd()},
                          {"FrameShiftDrive", fitted("Slot01_Size6", "int_shieldgenerator_size6_class5")}};
         }},
        {"swapping into an empty slot moves the module",
         {two_modules,
          module_event("ModuleSwap", R"("FromSlot":"FrameShiftDrive","ToSlot":"Slot03_Size4","FromItem":"a","ToItem":"Null")")},
         [&](GameState& s) {
             with_two(s);
             // A ToItem of "Null" marks an empty target slot, so the drive moves there and
             // FrameShiftDrive is left empty.
             s.Modules = {{"Slot03_Size4", fsd()},
                          {"Slot01_Size6", fitted("Slot01_Size6", "int_shieldgenerator_size6_class5")}};
         }},
        {"swapping from an empty slot changes nothing",
         {two_modules,
          module_event("ModuleSwap", R"("FromSlot":"Slot03_Size4","ToSlot":"FrameShiftDrive","FromItem":"Null","ToItem":"a")")},
         [&](GameState& s) {
             with_two(s);
             // The source slot Slot03_Size4 is empty, so both modules stay where the loadout put
             // them.
             s.Modules = {{"FrameShiftDrive", fsd()},
                          {"Slot01_Size6", fitted("Slot01_Size6", "int_shieldgenerator_size6_class5")}};
         }},
    });
}

TEST(ShipReplay, EngineeringChangesTheCraftedModuleOnly) {
    const std::string bought_fsd = module_event(
        "ModuleBuy", R"("Slot":"FrameShiftDrive","BuyItem":"Int_Hyperdrive_Size5_Class5","BuyPrice":0)");
    expect_replays({
        {"the crafted module takes the blueprint and its modifiers",
         {bought_fsd, engineer_craft("FrameShiftDrive", "$int_hyperdrive_size5_class5_name;")},
         [](GameState& s) {
             // The bought item is lower case, so it matches the craft's
             // "$int_hyperdrive_size5_class5_name;" and takes the blueprint.
             Module module = bought("FrameShiftDrive", "int_hyperdrive_size5_class5", 0);
             module.Engineering = long_range();
             s.Modules = {{"FrameShiftDrive", module}};
         }},
        // The loadout spells the item in capitals; the craft's canonical
        // name is lower case, so the two differ and nothing is engineered.
        {"a module that is not the crafted one keeps its engineering",
         {loadout("Anaconda", "Velka", kFsd), engineer_craft("FrameShiftDrive", "Int_Hyperdrive_Size5_Class5")},
         [](GameState& s) {
             // The loadout's capitalised item is kept as sent, so fsd() still has no engineering
             // after the craft.
             anaconda(s);
             s.ShipName = "Velka";
             s.Modules = {{"FrameShiftDrive", fsd()}};
         }},
        {"an empty slot", {engineer_craft("FrameShiftDrive", "int_hyperdrive_size5_class5")}, [](GameState&) {}},
    });
}

}  // namespace
}  // namespace velk_test
