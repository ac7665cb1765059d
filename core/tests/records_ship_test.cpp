// The loadout and module records: each declaration checked against its
// member table, then the cases that the tables cannot show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_sample_checks.hpp"
#include "record_test_support.hpp"
#include "schema2/events/loadout.hpp"
#include "schema2/journal_event.hpp"
#include "schema2/record_writer.hpp"
#include "schema2/tree_writer.hpp"

namespace {

using namespace velk_test;

// The timestamp members below take this value, already quoted as JSON text so it splices into a
// line unchanged.
const std::string time_in = R"("2024-05-01T12:00:00Z")";

// A valid "Loadout" line around one fuel capacity and one module list, and
// what it writes; the nested records are checked inside it.
std::string loadout_line(const std::string& fuel, const std::string& modules) {
    // The fuel and module arguments are spliced in raw, so a caller may pass "@" or "[@]" to leave
    // a marker where a nested record's sample goes, as the FuelCapacity and ModulesItem samples
    // do; "event" comes first here as it would in a journal line.
    return R"({"event":"Loadout","CargoCapacity":32,"FuelCapacity":)" + fuel +
           R"(,"HullHealth":1,"MaxJumpRange":18.25,"Modules":)" + modules +
           R"(,"Rebuy":275000,"Ship":"cobramkiii","ShipID":7,"ShipIdent":"VK-01","ShipName":"Velka",)"
           R"("timestamp":"2024-05-01T12:00:00Z","UnladenMass":280.5})";
}
// The written form of loadout_line for the same arguments. Members come out in alphabetical order
// ignoring case, so "event" moves to second place after "CargoCapacity" and "timestamp" sits
// between "ShipName" and "UnladenMass"; HullHealth, a number member read from 1, is written as
// 1.0.
std::string loadout_written(const std::string& fuel, const std::string& modules) {
    return R"({"CargoCapacity":32,"event":"Loadout","FuelCapacity":)" + fuel +
           R"(,"HullHealth":1.0,"MaxJumpRange":18.25,"Modules":)" + modules +
           R"(,"Rebuy":275000,"Ship":"cobramkiii","ShipID":7,"ShipIdent":"VK-01","ShipName":"Velka",)"
           R"("timestamp":"2024-05-01T12:00:00Z","UnladenMass":280.5})";
}

// FuelCapacity as read and as written: Main arrives as the integer 16 but is a number member, so
// it comes back as 16.0, while Reserve 0.49 already has a fraction and is unchanged.
const std::string fuel_in = R"({"Main":16,"Reserve":0.49})";
const std::string fuel_out = R"({"Main":16.0,"Reserve":0.49})";
// One engineering modifier: LessIsGood is an integer member and keeps 1, while OriginalValue is a
// number member and 1250 gains a decimal point; Value 1312.5 is written as read.
const std::string modifier_in = R"({"Label":"Mass","LessIsGood":1,"OriginalValue":1250,"Value":1312.5})";
const std::string modifier_out = R"({"Label":"Mass","LessIsGood":1,"OriginalValue":1250.0,"Value":1312.5})";
// An engineering block around the one modifier above; engineering_out nests modifier_out so the
// pair stays in step, and Quality 1 is written as 1.0.
const std::string engineering_in =
    R"({"BlueprintID":128673,"BlueprintName":"Weapon_LightWeight","EngineerID":300100,"Level":3,"Modifiers":[)" +
    modifier_in + R"(],"Quality":1})";
const std::string engineering_out =
    R"({"BlueprintID":128673,"BlueprintName":"Weapon_LightWeight","EngineerID":300100,"Level":3,"Modifiers":[)" +
    modifier_out + R"(],"Quality":1.0})";
// A fully populated weapon module around the engineering above. module_out nests the written
// forms, Health 1 becomes 1.0, and the integer members AmmoInClip, Priority and Value are
// unchanged.
const std::string module_in = R"({"AmmoInClip":1,"AmmoInHopper":1,"Engineering":)" + engineering_in +
                              R"(,"Health":1,"Item":"hpt_pulselaser_fixed_small","On":true,"Priority":0,)"
                              R"("Slot":"SmallHardpoint1","Value":2100})";
const std::string module_out = R"({"AmmoInClip":1,"AmmoInHopper":1,"Engineering":)" + engineering_out +
                               R"(,"Health":1.0,"Item":"hpt_pulselaser_fixed_small","On":true,"Priority":0,)"
                               R"("Slot":"SmallHardpoint1","Value":2100})";
// A module around its engineering, and an engineering around its modifiers;
// both are written as given.
const std::string module_around =
    R"({"Engineering":@,"Health":0.5,"Item":"int_engine_size3_class5","On":true,"Priority":1,"Slot":"MainEngines"})";
// The "@" in module_around takes a whole Engineering object, while the one here sits inside
// brackets and takes a single modifier; putting this string into module_around leaves exactly one
// "@", inside Modifiers.
const std::string engineering_around =
    R"({"BlueprintID":1,"BlueprintName":"Engine_Dirty","EngineerID":2,"Level":5,"Modifiers":[@],"Quality":0.5})";

// Each RecordSample gives a record name, a flag and its member table, and for a nested record also
// a surrounding event line and its written form in which "@" marks where the record's own sample
// goes. Loadout's table probes edges: Rebuy at -275000, ShipID at the largest i64 and an empty
// ShipName for a required text member.
std::vector<RecordSample> loadout_samples() {
    // The nested samples go from outer to inner: FuelCapacity and ModulesItem sit directly in a
    // loadout line, Engineering inside module_around, and ModifiersItem inside engineering_around,
    // which fill_marker first places in module_around so that only the Modifiers marker is left
    // open.
    return {
        {"Loadout", false,
         {required("CargoCapacity", integer_type, "32"), event_member(),
          required("FuelCapacity", "struct FuelCapacity", fuel_in, fuel_out), optional("Hot", flag_type, "false"),
          required("HullHealth", number_type, "1", "1.0"), optional("HullValue", integer_type, "2000000"),
          required("MaxJumpRange", number_type, "18.25"),
          required("Modules", list_type, "[" + module_in + "]", "[" + module_out + "]"),
          optional("ModulesValue", integer_type, "3500000"), required("Rebuy", integer_type, "-275000"),
          required("Ship", text_type, R"("cobramkiii")"), required("ShipID", integer_type, "9223372036854775807"),
          required("ShipIdent", text_type, R"("VK-01")"), required("ShipName", text_type, R"("")"),
          required("timestamp", time_type, time_in), required("UnladenMass", number_type, "280.5")}},
        {"FuelCapacity", false,
         {required("Main", number_type, "16", "16.0"), required("Reserve", number_type, "0.49")},
         loadout_line("@", "[]"), loadout_written("@", "[]")},
        {"ModulesItem", false,
         {optional("AmmoInClip", integer_type, "1"), optional("AmmoInHopper", integer_type, "-1"),
          optional("Engineering", "struct Engineering", engineering_in, engineering_out),
          required("Health", number_type, "1", "1.0"), required("Item", text_type, R"("hpt_pulselaser_fixed_small")"),
          required("On", flag_type, "false"), required("Priority", integer_type, "0"),
          required("Slot", text_type, R"("SmallHardpoint1")"), optional("Value", integer_type, "2100")},
         loadout_line(fuel_in, "[@]"), loadout_written(fuel_out, "[@]")},
        {"Engineering", false,
         {required("BlueprintID", integer_type, "128673"),
          required("BlueprintName", text_type, R"("Weapon_LightWeight")"),
          optional("Engineer", text_type, R"("Felicity Farseer")"), required("EngineerID", integer_type, "300100"),
          optional("ExperimentalEffect", text_type, R"("special_thermal_cascade")"),
          optional("ExperimentalEffect_Localised", text_type, R"("Thermal Cascade")"),
          required("Level", integer_type, "3"),
          required("Modifiers", list_type, "[" + modifier_in + "]", "[" + modifier_out + "]"),
          required("Quality", number_type, "0.75")},
         loadout_line(fuel_in, "[" + module_around + "]"), loadout_written(fuel_out, "[" + module_around + "]")},
        {"ModifiersItem", false,
         {required("Label", text_type, R"("Mass")"), optional("LessIsGood", integer_type, "1"),
          optional("OriginalValue", number_type, "1250", "1250.0"), optional("Value", number_type, "1312.5"),
          optional("ValueStr", text_type, R"("$int_x;")"), optional("ValueStr_Localised", text_type, R"("X")")},
         loadout_line(fuel_in, "[" + fill_marker(module_around, engineering_around) + "]"),
         loadout_written(fuel_out, "[" + fill_marker(module_around, engineering_around) + "]")},
    };
}

// Events for buying, selling, swapping, storing and fetching modules. MarketID reaches the i64
// minimum on ModuleBuy and is 3228342528 elsewhere, beyond a signed 32-bit integer;
// FetchRemoteModule pairs the i64 maximum with a TransferTime of -1, and the Items lists repeat an
// identical entry to show duplicates within a list are accepted.
std::vector<RecordSample> module_samples() {
    // ModuleStore accepts Cost and leaves Hot optional, while ModuleRetrieve has no Cost and
    // requires Hot; an error case below relies on that difference. The two ItemsItem entries share
    // a name but belong to different events, told apart by their surrounding MassModuleStore and
    // StoredModules lines.
    return {
        {"ModuleBuy", false,
         {required("BuyItem", text_type, R"("int_hyperdrive_size4_class5")"),
          optional("BuyItem_Localised", text_type, R"("FSD")"), required("BuyPrice", integer_type, "1610080"),
          event_member(), required("MarketID", integer_type, "-9223372036854775808"),
          optional("SellItem", text_type, R"("int_hyperdrive_size4_class2")"),
          optional("SellItem_Localised", text_type, R"("Old FSD")"), optional("SellPrice", integer_type, "50000"),
          required("Ship", text_type, R"("cobramkiii")"), required("ShipID", integer_type, "7"),
          required("Slot", text_type, R"("FrameShiftDrive")"),
          optional("StoredItem", text_type, R"("int_shieldgenerator_size3_class3")"),
          optional("StoredItem_Localised", text_type, R"("Shield")"), required("timestamp", time_type, time_in)}},
        {"ModuleBuyAndStore", false,
         {required("BuyItem", text_type, R"("hpt_mininglaser_fixed_small")"),
          optional("BuyItem_Localised", text_type, R"("Mining Laser")"), required("BuyPrice", integer_type, "6800"),
          event_member(), required("MarketID", integer_type, "3228342528"), required("Ship", text_type, R"("python")"),
          required("ShipID", integer_type, "12"), required("timestamp", time_type, time_in)}},
        {"ModuleSell", false,
         {event_member(), required("MarketID", integer_type, "3228342528"),
          required("SellItem", text_type, R"("hpt_beamlaser_gimbal_medium")"),
          optional("SellItem_Localised", text_type, R"("Beam Laser")"), required("SellPrice", integer_type, "74650"),
          required("Ship", text_type, R"("python")"), required("ShipID", integer_type, "12"),
          required("Slot", text_type, R"("MediumHardpoint2")"), required("timestamp", time_type, time_in)}},
        {"ModuleSellRemote", false,
         {event_member(), required("SellItem", text_type, R"("int_cargorack_size4_class1")"),
          optional("SellItem_Localised", text_type, R"("Cargo Rack")"), required("SellPrice", integer_type, "24300"),
          required("ServerId", integer_type, "128064341"), required("Ship", text_type, R"("python")"),
          required("ShipID", integer_type, "12"), required("StorageSlot", integer_type, "3"),
          required("timestamp", time_type, time_in)}},
        {"ModuleSwap", false,
         {event_member(), required("FromItem", text_type, R"("hpt_pulselaser_fixed_small")"),
          optional("FromItem_Localised", text_type, R"("Pulse Laser")"),
          required("FromSlot", text_type, R"("SmallHardpoint1")"), required("MarketID", integer_type, "3228342528"),
          required("Ship", text_type, R"("python")"), required("ShipID", integer_type, "12"),
          required("timestamp", time_type, time_in), required("ToItem", text_type, R"("Null")"),
          optional("ToItem_Localised", text_type, R"("Empty")"),
          required("ToSlot", text_type, R"("SmallHardpoint2")")}},
        {"ModuleStore", false,
         {optional("Cost", integer_type, "0"), optional("EngineerModifications", text_type, R"("Weapon_Overcharged")"),
          event_member(), optional("Hot", flag_type, "false"), optional("Level", integer_type, "2"),
          required("MarketID", integer_type, "3228342528"), optional("Quality", number_type, "1", "1.0"),
          optional("ReplacementItem", text_type, R"("hpt_pulselaser_fixed_small")"),
          required("Ship", text_type, R"("python")"), required("ShipID", integer_type, "12"),
          required("Slot", text_type, R"("SmallHardpoint1")"),
          required("StoredItem", text_type, R"("hpt_multicannon_fixed_small")"),
          optional("StoredItem_Localised", text_type, R"("Multi-Cannon")"), required("timestamp", time_type, time_in)}},
        {"ModuleRetrieve", false,
         {optional("EngineerModifications", text_type, R"("Weapon_Overcharged")"), event_member(),
          required("Hot", flag_type, "false"), optional("Level", integer_type, "2"),
          required("MarketID", integer_type, "3228342528"), optional("Quality", number_type, "0.25"),
          required("RetrievedItem", text_type, R"("hpt_multicannon_fixed_small")"),
          optional("RetrievedItem_Localised", text_type, R"("Multi-Cannon")"),
          required("Ship", text_type, R"("python")"),
          required("ShipID", integer_type, "12"), required("Slot", text_type, R"("SmallHardpoint1")"),
          optional("SwapOutItem", text_type, R"("hpt_pulselaser_fixed_small")"),
          optional("SwapOutItem_Localised", text_type, R"("Pulse Laser")"), required("timestamp", time_type, time_in)}},
        {"MassModuleStore", false,
         {event_member(),
          required("Items", list_type, R"([{"Hot":false,"Name":"a","Slot":"s"},{"Hot":false,"Name":"a","Slot":"s"}])"),
          required("MarketID", integer_type, "3228342528"), required("Ship", text_type, R"("python")"),
          required("ShipID", integer_type, "12"), required("timestamp", time_type, time_in)}},
        {"ItemsItem", false,
         {optional("EngineerModifications", text_type, R"("Weapon_Overcharged")"), required("Hot", flag_type, "true"),
          optional("Level", integer_type, "5"), required("Name", text_type, R"("hpt_multicannon_fixed_small")"),
          optional("Name_Localised", text_type, R"("Multi-Cannon")"), optional("Quality", number_type, "0.5"),
          required("Slot", text_type, R"("SmallHardpoint1")")},
         R"({"event":"MassModuleStore","Items":[@],"MarketID":1,"Ship":"python","ShipID":12,"timestamp":)" + time_in +
             "}",
         R"({"event":"MassModuleStore","Items":[@],"MarketID":1,"Ship":"python","ShipID":12,"timestamp":)" + time_in +
             "}"},
        {"FetchRemoteModule", false,
         {event_member(), required("ServerId", integer_type, "128049489"), required("Ship", text_type, R"("python")"),
          required("ShipID", integer_type, "12"), required("StorageSlot", integer_type, "7"),
          required("StoredItem", text_type, R"("$hpt_railgun_fixed_medium_name;")"),
          optional("StoredItem_Localised", text_type, R"("Rail Gun")"), required("timestamp", time_type, time_in),
          required("TransferCost", integer_type, "9223372036854775807"), required("TransferTime", integer_type, "-1")}},
        {"StoredModules", false,
         {event_member(),
          required("Items", list_type, R"([{"BuyPrice":1,"Hot":false,"Name":"a","StorageSlot":1}])"),
          required("MarketID", integer_type, "3228342528"), required("StarSystem", text_type, R"("Shinrarta Dezhra")"),
          required("StationName", text_type, R"("Jameson Memorial")"), required("timestamp", time_type, time_in)}},
        {"ItemsItem", false,
         {required("BuyPrice", integer_type, "6800"), optional("EngineerModifications", text_type, R"("Misc_Light")"),
          required("Hot", flag_type, "false"), optional("InTransit", flag_type, "false"),
          optional("Level", integer_type, "1"), optional("MarketID", integer_type, "128666762"),
          required("Name", text_type, R"("$int_dronecontrol_collection_size1_class1_name;")"),
          optional("Name_Localised", text_type, R"("Collector")"), optional("Quality", number_type, "0", "0.0"),
          optional("StarSystem", text_type, R"("Diaguandri")"), required("StorageSlot", integer_type, "56"),
          optional("TransferCost", integer_type, "150"), optional("TransferTime", integer_type, "1203")},
         R"({"event":"StoredModules","Items":[@],"MarketID":1,"StarSystem":"A","StationName":"B","timestamp":)" +
             time_in + "}",
         R"({"event":"StoredModules","Items":[@],"MarketID":1,"StarSystem":"A","StationName":"B","timestamp":)" +
             time_in + "}"},
    };
}

// LoadoutEquipModule and LoadoutRemoveModule share this one table. LoadoutID 4293000003 and the
// suit IDs need more than a signed 32-bit integer, and WeaponMods holds an empty string and a
// repeated entry to show both are accepted as list items.
std::vector<MemberSample> suit_module_members() {
    return {required("Class", integer_type, "3"), event_member(), required("LoadoutID", integer_type, "4293000003"),
            required("LoadoutName", text_type, R"("Dom")"), required("ModuleName", text_type, R"("wpn_m_sniper")"),
            optional("ModuleName_Localised", text_type, R"("Executioner")"),
            required("SlotName", text_type, R"("PrimaryWeapon2")"),
            required("SuitID", integer_type, "1700217809818876"),
            required("SuitModuleID", integer_type, "1700295315227091"),
            required("SuitName", text_type, R"("tacticalsuit_class1")"),
            optional("SuitName_Localised", text_type, R"("Dominator Suit")"), required("timestamp", time_type, time_in),
            required("WeaponMods", list_type, R"(["weapon_stability","","weapon_stability"])")};
}

// Suit module events, ModuleInfo and Outfitting. The ModulesItem sample's surrounding line puts
// "timestamp" before "Modules" while its written line puts it after, so the written order does not
// follow the input; Power, a number member, goes from 2 to 2.0 in both the list and the item
// sample.
std::vector<RecordSample> outfitting_samples() {
    // Outfitting's ItemsItem has a lower-case "id", which its table and written form place between
    // BuyPrice and Name because that order ignores case.
    return {
        {"LoadoutEquipModule", false, suit_module_members()},
        {"LoadoutRemoveModule", false, suit_module_members()},
        {"ModuleInfo", false,
         {event_member(), optional("Modules", list_type, R"([{"Item":"a","Power":2,"Slot":"s"}])",
                                   R"([{"Item":"a","Power":2.0,"Slot":"s"}])"),
          required("timestamp", time_type, time_in)}},
        {"ModulesItem", false,
         {required("Item", text_type, R"("int_powerplant_size4_class5")"), required("Power", number_type, "2", "2.0"),
          optional("Priority", integer_type, "0"), required("Slot", text_type, R"("PowerPlant")")},
         R"({"event":"ModuleInfo","timestamp":)" + time_in + R"(,"Modules":[@]})",
         R"({"event":"ModuleInfo","Modules":[@],"timestamp":)" + time_in + "}"},
        {"Outfitting", false,
         {event_member(), optional("Horizons", flag_type, "false"),
          optional("Items", list_type, R"([{"BuyPrice":1,"id":2,"Name":"a"},{"BuyPrice":1,"id":2,"Name":"a"}])"),
          required("MarketID", integer_type, "3228342528"), required("StarSystem", text_type, R"("Sol")"),
          required("StationName", text_type, R"("Galileo")"), required("timestamp", time_type, time_in)}},
        {"ItemsItem", false,
         {required("BuyPrice", integer_type, "9795"), required("id", integer_type, "128049250"),
          required("Name", text_type, R"("hpt_pulselaser_fixed_small")")},
         R"({"event":"Outfitting","Items":[@],"MarketID":1,"StarSystem":"A","StationName":"B","timestamp":)" + time_in +
             "}",
         R"({"event":"Outfitting","Items":[@],"MarketID":1,"StarSystem":"A","StationName":"B","timestamp":)" +
             time_in + "}"},
    };
}

// The nested samples rely on loadout_line and loadout_written describing the same loadout, so a
// change to one needs the same change in the other.
TEST(ShipRecords, LoadoutFollowsItsMemberTables) {
    check_record_samples(loadout_samples());
}

TEST(ShipRecords, ModuleRecordsFollowTheirMemberTables) {
    check_record_samples(module_samples());
}

TEST(ShipRecords, SuitModuleAndOutfittingRecordsFollowTheirMemberTables) {
    check_record_samples(outfitting_samples());
}

// Errors whose text or cause belongs to one record.
TEST(ShipRecords, RefuseRecordSpecificMistakes) {
    // Each case pairs a line with the exact error text expected. The first nests three levels
    // deep, module to engineering to modifier, and the type error still comes from the innermost
    // record: LessIsGood is an integer member and refuses true.
    const ErrorCase cases[] = {
        {loadout_line(fuel_in, "[" + fill_marker(module_around, fill_marker(engineering_around,
                                                                             R"({"Label":"Mass","LessIsGood":true})")) +
                                   "]"),
         "invalid type: boolean `true`, expected i64"},
        {loadout_line(fuel_in, R"([{"Health":1,"Item":"a","On":true,"Priority":0,"Slot":"s","Slot":"t"}])"),
         "duplicate field `Slot`"},
        {loadout_line(fuel_in, R"([{"Health":1,"Item":"a","on":true,"Priority":0,"Slot":"s"}])"),
         "unknown field `on`, expected one of `AmmoInClip`, `AmmoInHopper`, `Engineering`, `Health`, `Item`, `On`, "
         "`Priority`, `Slot`, `Value`"},
        {loadout_line(fuel_in, R"([{"Engineering":{},"Health":1,"Item":"a","On":true,"Priority":0,"Slot":"s"}])"),
         "missing field `BlueprintID`"},
        {loadout_line(R"({"Main":16})", "[]"), "missing field `Reserve`"},
        {loadout_line(R"({"Main":16,"Size":1})", "[]"), "unknown field `Size`, expected `Main` or `Reserve`"},
        {replace_first(loadout_line(fuel_in, "[]"), R"("ShipID":7)", R"("ShipID":9223372036854775808)"),
         "invalid value: integer `9223372036854775808`, expected i64"},
        {replace_first(loadout_line(fuel_in, "[]"), R"("CargoCapacity":32)", R"("CargoCapacity":32.5)"),
         "invalid type: floating point `32.5`, expected i64"},
        {R"({"event":"ModuleSellRemote","SellItem":"a","SellPrice":1,"ServerID":1,"Ship":"s","ShipID":1,)"
         R"("StorageSlot":1,"timestamp":"2024-05-01T12:00:00Z"})",
         "unknown field `ServerID`, expected one of `SellItem`, `SellItem_Localised`, `SellPrice`, `ServerId`, `Ship`, "
         "`ShipID`, `StorageSlot`, `timestamp`"},
        {R"({"event":"ModuleRetrieve","Cost":100,"Hot":false,"MarketID":1,"RetrievedItem":"a","Ship":"s",)"
         R"("ShipID":1,"Slot":"x","timestamp":"2024-05-01T12:00:00Z"})",
         "unknown field `Cost`, expected one of `EngineerModifications`, `Hot`, `Level`, `MarketID`, `Quality`, "
         "`RetrievedItem`, `RetrievedItem_Localised`, `Ship`, `ShipID`, `Slot`, `SwapOutItem`, "
         "`SwapOutItem_Localised`, `timestamp`"},
        {R"({"event":"LoadoutEquipModule","Class":"3","LoadoutID":1,"LoadoutName":"a","ModuleName":"b",)"
         R"("SlotName":"c","SuitID":1,"SuitModuleID":1,"SuitName":"d","timestamp":"2024-05-01T12:00:00Z",)"
         R"("WeaponMods":[]})",
         "invalid type: string \"3\", expected i64"},
        {R"({"event":"LoadoutRemoveModule","Class":3,"LoadoutID":1,"LoadoutName":"a","ModuleName":"b",)"
         R"("SlotName":"c","SuitID":1,"SuitModuleID":1,"SuitName":"d","timestamp":"2024-05-01T12:00:00Z",)"
         R"("WeaponMods":["x",5]})",
         "invalid type: integer `5`, expected a string"},
    };
    // The cases also show that keys match case-sensitively ("on", "ServerID"), that an integer
    // member refuses both the fraction 32.5 and 9223372036854775808, one past the i64 maximum,
    // that a string "3" and a list item 5 fail their declared types, and that an unknown-field
    // message lists each accepted key, or "`Main` or `Reserve`" when there are only two.
    expect_error(cases);
}

// The state tracker builds the ship from these members; they must hold what
// the line gave, nested ones included.
TEST(ShipRecords, LoadoutHoldsTheShipForTheStateTracker) {
    using velk_core::schema2::loadout::Loadout;
    // Two modules: the fully populated weapon, and a bare one with only its required members, so
    // absent optional members can be checked as empty.
    auto event = read_event(loadout_line(
        fuel_in, "[" + module_in + R"(,{"Health":0.5,"Item":"a","On":false,"Priority":2,"Slot":"s"}])"));
    // ASSERT rather than EXPECT: if the event is not a Loadout the pointer is null and the member
    // reads below must not run.
    const auto* loadout = event.get_if<Loadout>();
    ASSERT_NE(loadout, nullptr);
    EXPECT_EQ(loadout->ShipID, 7);
    // Main was given as the integer 16 and compares equal to 16.0 as a number member.
    EXPECT_EQ(loadout->FuelCapacity.Main, 16.0);
    EXPECT_EQ(loadout->FuelCapacity.Reserve, 0.49);
    // HullValue is optional and absent from the line, so it holds no value.
    EXPECT_FALSE(loadout->HullValue.has_value());
    // Modules keep their line order: the weapon from module_in first, the bare module second.
    ASSERT_EQ(loadout->Modules.size(), 2u);
    const auto& weapon = loadout->Modules[0];
    EXPECT_EQ(weapon.Slot, "SmallHardpoint1");
    EXPECT_EQ(weapon.AmmoInClip, 1);
    EXPECT_EQ(weapon.AmmoInHopper, 1);
    // Engineering must be present before it is dereferenced below, hence ASSERT.
    ASSERT_TRUE(weapon.Engineering.has_value());
    ASSERT_EQ(weapon.Engineering->Modifiers.size(), 1u);
    EXPECT_EQ(weapon.Engineering->Modifiers[0].LessIsGood, 1);
    EXPECT_EQ(weapon.Engineering->Modifiers[0].OriginalValue, 1250.0);
    // ValueStr is not in modifier_in, so it stays empty while the modifier's other members are
    // set.
    EXPECT_FALSE(weapon.Engineering->Modifiers[0].ValueStr.has_value());
    EXPECT_EQ(weapon.Engineering->Quality, 1.0);
    // The bare module checks the other side: On read as false and no Engineering or AmmoInClip.
    const auto& plain = loadout->Modules[1];
    EXPECT_FALSE(plain.On);
    EXPECT_FALSE(plain.Engineering.has_value());
    EXPECT_FALSE(plain.AmmoInClip.has_value());
}

// The loadout export writes each module alone into a JSON value tree.
TEST(ShipRecords, OneModuleWritesAloneIntoAValueTree) {
    using velk_core::schema2::loadout::Loadout;
    auto event = read_event(loadout_line(fuel_in, "[" + module_in + "]"));
    const auto* loadout = event.get_if<Loadout>();
    ASSERT_NE(loadout, nullptr);
    // A single module record is written with no surrounding event, so the tree holds no "event" or
    // "timestamp" key.
    velk_core::schema2::TreeWriter out;
    velk_core::schema2::write_record(loadout->Modules[0], out);
    // take is reached through std::move and out is not used after it. The expected text equals
    // module_out, nested engineering and modifier included.
    EXPECT_EQ(velk_core::json::to_string(std::move(out).take()),
              R"({"AmmoInClip":1,"AmmoInHopper":1,"Engineering":{"BlueprintID":128673,)"
              R"("BlueprintName":"Weapon_LightWeight","EngineerID":300100,"Level":3,"Modifiers":[{"Label":"Mass",)"
              R"("LessIsGood":1,"OriginalValue":1250.0,"Value":1312.5}],"Quality":1.0},"Health":1.0,)"
              R"("Item":"hpt_pulselaser_fixed_small","On":true,"Priority":0,"Slot":"SmallHardpoint1","Value":2100})");
}

TEST(ShipRecords, ValueTreeKeepsKeysInByteOrder) {
    auto event = read_event(loadout_line(fuel_in, "[]"));
    // In the tree keys sort by byte value, so every capitalised key precedes "event" and
    // "timestamp": 'U' is 0x55 and 'e' is 0x65, so UnladenMass precedes event, whereas the written
    // form of the same line puts event second.
    EXPECT_EQ(tree(event),
              R"({"CargoCapacity":32,"FuelCapacity":{"Main":16.0,"Reserve":0.49},"HullHealth":1.0,)"
              R"("MaxJumpRange":18.25,"Modules":[],"Rebuy":275000,"Ship":"cobramkiii","ShipID":7,)"
              R"("ShipIdent":"VK-01","ShipName":"Velka","UnladenMass":280.5,"event":"Loadout",)"
              R"("timestamp":"2024-05-01T12:00:00Z"})");
}

// "Outfitting.json" and "ModulesInfo.json" hold one pretty-printed object,
// read as the journal line of the same kind.
TEST(ShipRecords, CompanionFilesReadAsTheirEvents) {
    // Each case holds a file's full text and the expected written form of the event read from it.
    struct Case {
        std::string file;
        std::string written;
    } cases[] = {
        {"{ \"timestamp\":\"2024-05-01T12:00:00Z\", \"event\":\"Outfitting\", \"MarketID\":3228342528,\r\n"
         "  \"StationName\":\"Galileo\", \"StarSystem\":\"Sol\", \"Horizons\":true,\r\n"
         "  \"Items\":[ { \"id\":128049250, \"Name\":\"hpt_pulselaser_fixed_small\", \"BuyPrice\":9795 } ] }\r\n",
         R"({"event":"Outfitting","Horizons":true,"Items":[{"BuyPrice":9795,"id":128049250,)"
         R"("Name":"hpt_pulselaser_fixed_small"}],"MarketID":3228342528,"StarSystem":"Sol","StationName":"Galileo",)"
         R"("timestamp":"2024-05-01T12:00:00Z"})"},
        {"{ \"timestamp\":\"2024-05-01T12:00:00Z\", \"event\":\"ModuleInfo\",\r\n"
         "  \"Modules\":[ { \"Slot\":\"PowerPlant\", \"Item\":\"int_powerplant_size4_class5\", \"Power\":0 } ] }\r\n",
         R"({"event":"ModuleInfo","Modules":[{"Item":"int_powerplant_size4_class5","Power":0.0,"Slot":"PowerPlant"}],)"
         R"("timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"ModuleInfo"})",
         R"({"event":"ModuleInfo","timestamp":"2024-05-01T12:00:00Z"})"},
    };
    // The files use CRLF line ends, spaces and their own key order, none of which reach the
    // written form; the ModuleInfo Power of 0 comes back as 0.0, and a ModuleInfo with no Modules
    // writes no Modules key.
    for (const auto& c : cases) {
        auto event = velk_test::read_file(c.file);
        // On a failed read the assertion prints the error text and ends the test, so written()
        // never sees a failed result.
        ASSERT_TRUE(event) << event.error().text();
        EXPECT_EQ(written(event.value()), c.written);
    }
}

}  // namespace
