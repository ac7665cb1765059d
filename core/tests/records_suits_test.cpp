// Suit and weapon records: each declaration checked against its member
// table, for every kind and every nested record, then the cases that the
// tables cannot show (kinds that share members, keys of the other pair,
// errors met inside a list).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_sample_checks.hpp"
#include "record_test_support.hpp"

namespace {

using namespace velk_test;

// Every sample timestamp member takes this value; it carries its own quotes because sample values
// are JSON text, and it is the same instant that the enclosing lines below spell out.
const std::string time_in = R"("2024-05-01T12:00:00Z")";

// A suit loadout, its switch and its creation have the same members; each
// has its own module entry type.
std::vector<RecordSample> loadout_samples(const std::string& event) {
    // The `@` marks where a single module entry is placed, so `ModulesItem` is checked inside a
    // full record of whichever of the three kinds is being run. `Modules` itself is given as `[@]`
    // and `SuitMods` as an empty list, so only the entry varies.
    const std::string around = R"({"event":")" + event +
                               R"(","LoadoutID":1,"LoadoutName":"L","Modules":[@],"SuitID":2,"SuitMods":[],)"
                               R"("SuitName":"s","timestamp":"2024-05-01T12:00:00Z"})";
    // Members are listed in case-insensitive name order (`event` between `Class` and `Name`,
    // `timestamp` before `WeaponMods`), the order that the round-trip test expects on output.
    // `LoadoutID` uses `-1` to show negatives are taken, and the entry's `SuitModuleID` sits at
    // the i64 maximum, 9223372036854775807.
    return {
        {event, false,
         {event_member(), required("LoadoutID", integer_type, "-1"), required("LoadoutName", text_type, R"("Sniper")"),
          required("Modules", list_type,
                   R"([{"Class":1,"ModuleName":"wpn","SlotName":"PrimaryWeapon1","SuitModuleID":7,"WeaponMods":[]}])"),
          required("SuitID", integer_type, "1700217809818876"),
          required("SuitMods", list_type, R"(["suit_increasedsprintduration","suit_improvedradar"])"),
          required("SuitName", text_type, R"("utilitysuit_class1")"),
          optional("SuitName_Localised", text_type, R"("Maverick Suit")"), required("timestamp", time_type, time_in)}},
        {"ModulesItem", false,
         {required("Class", integer_type, "3"), required("ModuleName", text_type, R"("wpn_m_sniper_plasma_charged")"),
          optional("ModuleName_Localised", text_type, R"("Manticore Executioner")"),
          required("SlotName", text_type, R"("PrimaryWeapon1")"),
          required("SuitModuleID", integer_type, "9223372036854775807"),
          required("WeaponMods", list_type, R"(["weapon_stability","weapon_handling"])")},
         around, around},
    };
}

// A purchase and a sale have the same members, for suits and for weapons.
std::vector<RecordSample> trade_samples() {
    // The suit pair and the weapon pair have different member sets, so each pair gets its own
    // loop, and the two share nothing but `Name`, `Price`, `timestamp` and the event key.
    std::vector<RecordSample> samples;
    // Suit trades name the suit by `SuitID`, and their `Price` sample is negative (-150000) to
    // show the member is signed.
    for (const char* event : {"BuySuit", "SellSuit"})
        samples.push_back(
            {event, false,
             {event_member(), required("Name", text_type, R"("utilitysuit_class1")"),
              optional("Name_Localised", text_type, R"("Maverick Suit")"), required("Price", integer_type, "-150000"),
              required("SuitID", integer_type, "1700217809818876"),
              required("SuitMods", list_type, R"(["suit_reducedtoolbatteryconsumption"])"),
              required("timestamp", time_type, time_in)}});
    // Weapon trades put `Class` ahead of the event key because `C` sorts before `e` without regard
    // to case. Their `WeaponMods` sample holds an empty string as a second element, so empty names
    // in that list are accepted.
    for (const char* event : {"BuyWeapon", "SellWeapon"})
        samples.push_back(
            {event, false,
             {required("Class", integer_type, "-1"), event_member(), required("Name", text_type, R"("wpn_m_sniper")"),
              optional("Name_Localised", text_type, R"("Executioner")"), required("Price", integer_type, "175000"),
              required("SuitModuleID", integer_type, "1700241475553131"), required("timestamp", time_type, time_in),
              required("WeaponMods", list_type, R"(["weapon_stability",""])")}});
    return samples;
}

// Deletion and renaming share one member table with no module list. `LoadoutID` 4293000003 is
// above the 32-bit signed limit of 2147483647, so the member must hold wider integers, and
// `SuitID` is negative.
std::vector<RecordSample> loadout_change_samples() {
    std::vector<RecordSample> samples;
    for (const char* event : {"DeleteSuitLoadout", "RenameSuitLoadout"})
        samples.push_back(
            {event, false,
             {event_member(), required("LoadoutID", integer_type, "4293000003"),
              required("LoadoutName", text_type, R"("Dominator")"), required("SuitID", integer_type, "-7"),
              required("SuitName", text_type, R"("tacticalsuit_class1")"),
              optional("SuitName_Localised", text_type, R"("Dominator Suit")"), required("timestamp", time_type, time_in)}});
    return samples;
}

// The suit's upgrade names it by `SuitID`, the weapon's by `SuitModuleID`.
std::vector<RecordSample> upgrade_samples() {
    // Each pass adds two samples, the upgrade record and its `ResourcesItem` entry, so the entry
    // is checked once inside each upgrade kind.
    std::vector<RecordSample> samples;
    // Each pair binds the event name and the key that identifies the upgraded item; `id` is both
    // the member declared below and the key placed in the enclosing text.
    for (auto [event, id] : {std::pair{"UpgradeSuit", "SuitID"}, std::pair{"UpgradeWeapon", "SuitModuleID"}}) {
        // The enclosing text is built with this kind's own identifying key, since a record of the
        // other kind would refuse it as unknown. `Resources` is `[@]` so the single entry under
        // test lands there.
        const std::string around = R"({"Class":2,"Cost":5,"event":")" + std::string(event) + R"(","Name":"n",)" +
                                   R"("Resources":[@],")" + id + R"(":1,"timestamp":"2024-05-01T12:00:00Z"})";
        // `Resources` is optional, unlike the lists of the loadout and trade records. Its sample
        // shows entries both with and without `Name_Localised`.
        samples.push_back(
            {event, false,
             {required("Class", integer_type, "5"), required("Cost", integer_type, "-500000"), event_member(),
              required("Name", text_type, R"("utilitysuit_class2")"),
              optional("Name_Localised", text_type, R"("Maverick Suit")"),
              optional("Resources", list_type,
                       R"([{"Count":5,"Name":"largecapacitypowerregulator"},{"Count":2,"Name":"weaponschematic","Name_Localised":"Schematic"}])"),
              required(id, integer_type, "1700217809818876"), required("timestamp", time_type, time_in)}});
        // `Count` sits at the i64 minimum, -9223372036854775808, the lower bound matching the
        // maximum used for `SuitModuleID` in the loadout samples.
        samples.push_back({"ResourcesItem", false,
                           {required("Count", integer_type, "-9223372036854775808"),
                            required("Name", text_type, R"("healthmonitor")"),
                            optional("Name_Localised", text_type, R"("Health Monitor")")},
                           around, around});
    }
    return samples;
}

// The loadout sample set is rebuilt per kind, so the member table and the nested `ModulesItem` are
// checked against each of the three event names.
TEST(SuitRecords, LoadoutRecordsFollowTheirMemberTables) {
    for (const char* event : {"SuitLoadout", "SwitchSuitLoadout", "CreateSuitLoadout"})
        check_record_samples(loadout_samples(event));
}

TEST(SuitRecords, PurchaseAndSaleRecordsFollowTheirMemberTables) {
    check_record_samples(trade_samples());
}

TEST(SuitRecords, LoadoutDeletionAndRenamingFollowTheirMemberTables) {
    check_record_samples(loadout_change_samples());
}

TEST(SuitRecords, UpgradeRecordsFollowTheirMemberTables) {
    check_record_samples(upgrade_samples());
}

// One full line per kind, as the game writes it, read and written back in
// member order.
TEST(SuitRecords, EveryKindReadsAndWritesInMemberOrder) {
    // Each case pairs an input line with the exact text expected back. Input keys come in
    // arbitrary order and output keys in case-insensitive member order. The `+02:00` timestamp is
    // written back as the same instant in `Z` form (14:00 becomes 12:00). A `null` optional text
    // member such as `SuitName_Localised` or `ModuleName_Localised` is dropped, and an absent one
    // stays absent. Required lists such as `SuitMods` and `Modules` are written even when empty,
    // unlike the optional `Resources`.
    const LineCase cases[] = {
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"SuitLoadout","SuitID":1700217809818876,"SuitName":"utilitysuit_class1","SuitName_Localised":"Maverick Suit","SuitMods":[],"LoadoutID":4293000001,"LoadoutName":"Maverick","Modules":[{"SlotName":"PrimaryWeapon1","SuitModuleID":1700217863661544,"ModuleName":"wpn_m_assaultrifle_kinetic_fauxfed","ModuleName_Localised":"Karma AR-50","Class":1,"WeaponMods":[]},{"SlotName":"SecondaryWeapon","SuitModuleID":1700216180036986,"ModuleName":"wpn_s_pistol_plasma_charged","ModuleName_Localised":"Manticore Tormentor","Class":2,"WeaponMods":["weapon_stability"]}]})",
         R"({"event":"SuitLoadout","LoadoutID":4293000001,"LoadoutName":"Maverick","Modules":[{"Class":1,"ModuleName":"wpn_m_assaultrifle_kinetic_fauxfed","ModuleName_Localised":"Karma AR-50","SlotName":"PrimaryWeapon1","SuitModuleID":1700217863661544,"WeaponMods":[]},{"Class":2,"ModuleName":"wpn_s_pistol_plasma_charged","ModuleName_Localised":"Manticore Tormentor","SlotName":"SecondaryWeapon","SuitModuleID":1700216180036986,"WeaponMods":["weapon_stability"]}],"SuitID":1700217809818876,"SuitMods":[],"SuitName":"utilitysuit_class1","SuitName_Localised":"Maverick Suit","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T14:00:00+02:00","event":"SwitchSuitLoadout","SuitID":1,"SuitName":"s","SuitName_Localised":null,"SuitMods":["m"],"LoadoutID":2,"LoadoutName":"L","Modules":[]})",
         R"({"event":"SwitchSuitLoadout","LoadoutID":2,"LoadoutName":"L","Modules":[],"SuitID":1,"SuitMods":["m"],"SuitName":"s","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CreateSuitLoadout","SuitID":1,"SuitName":"s","SuitMods":[],"LoadoutID":3,"LoadoutName":"New","Modules":[{"SlotName":"a","SuitModuleID":4,"ModuleName":"w","Class":0,"WeaponMods":[],"ModuleName_Localised":null}]})",
         R"({"event":"CreateSuitLoadout","LoadoutID":3,"LoadoutName":"New","Modules":[{"Class":0,"ModuleName":"w","SlotName":"a","SuitModuleID":4,"WeaponMods":[]}],"SuitID":1,"SuitMods":[],"SuitName":"s","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"DeleteSuitLoadout","SuitID":1,"SuitName":"s","SuitName_Localised":"S","LoadoutID":2,"LoadoutName":"L"})",
         R"({"event":"DeleteSuitLoadout","LoadoutID":2,"LoadoutName":"L","SuitID":1,"SuitName":"s","SuitName_Localised":"S","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"RenameSuitLoadout","SuitID":1,"SuitName":"s","LoadoutID":2,"LoadoutName":"Renamed"})",
         R"({"event":"RenameSuitLoadout","LoadoutID":2,"LoadoutName":"Renamed","SuitID":1,"SuitName":"s","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"BuySuit","Name":"explorationsuit_class1","Name_Localised":"Artemis Suit","Price":150000,"SuitID":1700217809818876,"SuitMods":[]})",
         R"({"event":"BuySuit","Name":"explorationsuit_class1","Name_Localised":"Artemis Suit","Price":150000,"SuitID":1700217809818876,"SuitMods":[],"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"SellSuit","SuitID":5,"Name":"s","Price":90000,"SuitMods":["a","b"]})",
         R"({"event":"SellSuit","Name":"s","Price":90000,"SuitID":5,"SuitMods":["a","b"],"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"BuyWeapon","Name":"wpn_m_sniper_plasma_charged","Name_Localised":"Manticore Executioner","Price":175000,"SuitModuleID":1700241475553131,"Class":1,"WeaponMods":[]})",
         R"({"Class":1,"event":"BuyWeapon","Name":"wpn_m_sniper_plasma_charged","Name_Localised":"Manticore Executioner","Price":175000,"SuitModuleID":1700241475553131,"timestamp":"2024-05-01T12:00:00Z","WeaponMods":[]})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"SellWeapon","Name":"w","Price":0,"Class":3,"WeaponMods":["weapon_handling"],"SuitModuleID":6})",
         R"({"Class":3,"event":"SellWeapon","Name":"w","Price":0,"SuitModuleID":6,"timestamp":"2024-05-01T12:00:00Z","WeaponMods":["weapon_handling"]})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"UpgradeSuit","Name":"utilitysuit_class1","Name_Localised":"Maverick Suit","SuitID":1700217809818876,"Class":2,"Cost":500000,"Resources":[{"Name":"healthmonitor","Name_Localised":"Health Monitor","Count":2},{"Name":"weaponschematic","Count":1}]})",
         R"({"Class":2,"Cost":500000,"event":"UpgradeSuit","Name":"utilitysuit_class1","Name_Localised":"Maverick Suit","Resources":[{"Count":2,"Name":"healthmonitor","Name_Localised":"Health Monitor"},{"Count":1,"Name":"weaponschematic"}],"SuitID":1700217809818876,"timestamp":"2024-05-01T12:00:00Z"})"},
        // An empty list of resources is left out.
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"UpgradeWeapon","Name":"w","SuitModuleID":6,"Class":3,"Cost":1,"Resources":[]})",
         R"({"Class":3,"Cost":1,"event":"UpgradeWeapon","Name":"w","SuitModuleID":6,"timestamp":"2024-05-01T12:00:00Z"})"},
    };
    // Each case's input is read and written back, and the result is compared with its expected
    // text.
    expect_round_trip(cases);
}

// The JSON value tree holds the same members with the keys in byte order, so
// "event" and "timestamp" come after the capitalised keys.
TEST(SuitRecords, TreeHoldsTheKeysInByteOrder) {
    // Keys are given out of order, including inside the module entry, so the tree's own ordering
    // must produce the layout below. That includes `SuitName_Localised`, which in byte order
    // precedes the lowercase keys.
    auto event = read_event(
        R"({"timestamp":"2024-05-01T12:00:00Z","event":"SuitLoadout","SuitID":1,"SuitName":"s","SuitName_Localised":"S",)"
        R"("SuitMods":[],"LoadoutID":2,"LoadoutName":"L","Modules":[{"WeaponMods":[],"SuitModuleID":4,"SlotName":"a",)"
        R"("ModuleName":"w","Class":0}]})");
    // In byte order uppercase letters come before lowercase ones, so here `SuitName_Localised`
    // precedes `event`. The round-trip output instead puts `event` right after the `Loadout…`
    // keys.
    EXPECT_EQ(tree(event),
              R"({"LoadoutID":2,"LoadoutName":"L","Modules":[{"Class":0,"ModuleName":"w","SlotName":"a","SuitModuleID":4,)"
              R"("WeaponMods":[]}],"SuitID":1,"SuitMods":[],"SuitName":"s","SuitName_Localised":"S","event":"SuitLoadout",)"
              R"("timestamp":"2024-05-01T12:00:00Z"})");
}

// Kinds that share their members write the same apart from "event".
TEST(SuitRecords, KindsWithTheSameMembersDifferOnlyInTheirEventName) {
    // Each body is an object with its opening brace and event key left off, so the same members
    // can be prefixed by every kind in the group. The bodies use only required members plus
    // non-empty lists where the kind has them.
    const SharedMembers groups[] = {
        {{"SuitLoadout", "SwitchSuitLoadout", "CreateSuitLoadout"},
         R"("timestamp":"2024-05-01T12:00:00Z","SuitID":1,"SuitName":"s","SuitMods":["m"],"LoadoutID":2,"LoadoutName":"L",)"
         R"("Modules":[{"SlotName":"a","SuitModuleID":4,"ModuleName":"w","Class":0,"WeaponMods":["x"]}]})"},
        {{"DeleteSuitLoadout", "RenameSuitLoadout"},
         R"("timestamp":"2024-05-01T12:00:00Z","SuitID":1,"SuitName":"s","LoadoutID":2,"LoadoutName":"L"})"},
        {{"BuySuit", "SellSuit"}, R"("timestamp":"2024-05-01T12:00:00Z","Name":"s","Price":1,"SuitID":2,"SuitMods":[]})"},
        {{"BuyWeapon", "SellWeapon"},
         R"("timestamp":"2024-05-01T12:00:00Z","Name":"w","Price":1,"SuitModuleID":2,"Class":1,"WeaponMods":[]})"},
    };
    // Each group's body is given every event name in turn, and the outputs are expected to match
    // apart from the event value.
    expect_alike_but_event(groups);
}

// Errors whose cause belongs to these records: keys of the other pair,
// errors inside list elements, and the limits of the integer members.
TEST(SuitRecords, RefuseRecordSpecificMistakes) {
    // A valid loadout record whose `Modules` value is left as `@`, filled in by `fill_marker` for
    // the last case so only the module entry is wrong.
    const std::string loadout =
        R"({"event":"SuitLoadout","LoadoutID":1,"LoadoutName":"L","SuitID":2,"SuitMods":[],"SuitName":"s",)"
        R"("timestamp":"2024-05-01T12:00:00Z","Modules":@})";
    // Most inputs also lack required members, yet the reported error is the unknown key, so an
    // unknown key is refused as soon as it is met. The key lists in those messages follow member
    // order, and matching is case-sensitive (`loadoutid` is refused). For `UpgradeSuit` without
    // `Cost` and `SuitID`, `Cost` is named because it is declared first. A `null` counts as given
    // for duplicates. Errors inside list elements surface before the outer record's missing
    // members. 18446744073709551615 (u64 maximum) and 9223372036854775808 (one above the i64
    // maximum) both fail the i64 range. `1e0` is still a floating-point number despite being
    // whole.
    const ErrorCase cases[] = {
        {R"({"event":"BuySuit","SuitModuleID":1})",
         "unknown field `SuitModuleID`, expected one of `Name`, `Name_Localised`, `Price`, `SuitID`, `SuitMods`, `timestamp`"},
        {R"({"event":"SellWeapon","SuitID":1})",
         "unknown field `SuitID`, expected one of `Class`, `Name`, `Name_Localised`, `Price`, `SuitModuleID`, `timestamp`, "
         "`WeaponMods`"},
        {R"({"event":"UpgradeWeapon","SuitID":1})",
         "unknown field `SuitID`, expected one of `Class`, `Cost`, `Name`, `Name_Localised`, `Resources`, `SuitModuleID`, "
         "`timestamp`"},
        {R"({"event":"UpgradeSuit","SuitModuleID":1})",
         "unknown field `SuitModuleID`, expected one of `Class`, `Cost`, `Name`, `Name_Localised`, `Resources`, `SuitID`, "
         "`timestamp`"},
        {R"({"event":"DeleteSuitLoadout","loadoutid":1})",
         "unknown field `loadoutid`, expected one of `LoadoutID`, `LoadoutName`, `SuitID`, `SuitName`, `SuitName_Localised`, "
         "`timestamp`"},
        // An unknown key before a wrongly typed value is the error reported.
        {R"({"event":"RenameSuitLoadout","Loadout":1,"SuitID":"x"})",
         "unknown field `Loadout`, expected one of `LoadoutID`, `LoadoutName`, `SuitID`, `SuitName`, `SuitName_Localised`, "
         "`timestamp`"},
        // Declared order decides which missing member is named.
        {R"({"event":"UpgradeSuit","timestamp":"2024-05-01T12:00:00Z","Name":"n","Class":1})", "missing field `Cost`"},
        {R"({"event":"SellSuit","timestamp":"2024-05-01T12:00:00Z","SuitMods":[],"SuitID":1})", "missing field `Name`"},
        // A list that was given empty still counts as given.
        {R"({"event":"UpgradeSuit","Resources":[],"Resources":[]})", "duplicate field `Resources`"},
        {R"({"event":"UpgradeSuit","Resources":{}})", "invalid type: map, expected a sequence"},
        {R"({"event":"UpgradeSuit","Resources":[{"Name":"n"}]})", "missing field `Count`"},
        {R"({"event":"UpgradeWeapon","Resources":[{"Count":18446744073709551615}]})",
         "invalid value: integer `18446744073709551615`, expected i64"},
        {R"({"event":"BuySuit","SuitMods":["a",5]})", "invalid type: integer `5`, expected a string"},
        {R"({"event":"SellSuit","SuitID":9223372036854775808})",
         "invalid value: integer `9223372036854775808`, expected i64"},
        {R"({"event":"BuyWeapon","Class":2.5})", "invalid type: floating point `2.5`, expected i64"},
        {R"({"event":"BuyWeapon","Class":1e0})", "invalid type: floating point `1.0`, expected i64"},
        {R"({"event":"SellWeapon","Name_Localised":null,"Name_Localised":"x"})", "duplicate field `Name_Localised`"},
        {R"({"event":"SuitLoadout","SuitName_Localised":null,"SuitName_Localised":null})",
         "duplicate field `SuitName_Localised`"},
        // A module entry's error ends the whole event unchanged.
        {fill_marker(loadout, R"([{"Class":1,"ModuleName":"w","SlotName":"a","SuitModuleID":4,"WeaponMods":[null]}])"),
         "invalid type: null, expected a string"},
    };
    // Each input must fail with exactly the paired message, which for the module entry carries no
    // prefix naming the enclosing list or event.
    expect_error(cases);
}

}  // namespace
