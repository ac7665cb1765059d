// The system arrival records FSDJump, Location and CarrierJump: read by name
// and by position, written back in member order, the per-record shapes of
// their nested records, the never-read `callsign`, and the refusal texts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "record_test_support.hpp"
#include "schema2/events/carrier_jump.hpp"
#include "schema2/events/fsd_jump.hpp"
#include "schema2/events/location.hpp"
#include "schema2/journal_event.hpp"
#include "schema2/record_info.hpp"

namespace {

using velk_core::schema2::MemberRole;
using velk_core::schema2::RecordInfo;
using velk_core::schema2::carrier_jump::CarrierJump;
using velk_core::schema2::fsd_jump::FSDJump;
using velk_core::schema2::location::Location;
using namespace velk_test;

// Appends `more` after `members` as they are, merging nothing, so a key present in both lists
// comes out twice.
Members joined(Members members, const Members& more) {
    members.insert(members.end(), more.begin(), more.end());
    return members;
}

// What all three records require, keys out of member order.
const Members system_members = {
    {"timestamp", R"("2024-05-01T12:00:00+02:00")"},
    {"StarSystem", R"("Sol")"},
    {"SystemAddress", "10477373803"},
    {"StarPos", "[1,2,-3.5]"},
    {"Population", "22780919531"},
    {"SystemSecurity", R"("$SYSTEM_SECURITY_high;")"},
    {"SystemSecondEconomy", R"("$economy_Refinery;")"},
    {"SystemGovernment", R"("$government_Democracy;")"},
    {"SystemEconomy", R"("$economy_HighTech;")"},
    {"SystemAllegiance", R"("Federation")"},
    {"BodyType", R"("Star")"},
    {"BodyID", "0"},
    {"Body", R"("Sol")"},
};

// The required members are given out of member order, with a timestamp carrying an offset (written
// in UTC as 10:00:00Z), a StarPos of integers and a float, and a Population and SystemAddress too
// large for 32 bits. FSDJump adds three numbers given as integers and written as floats, so 12
// becomes 12.0.
const Members fsd_jump_required = joined(system_members, {{"JumpDist", "12"}, {"FuelUsed", "2"}, {"FuelLevel", "30"}});
// Location requires Docked on top of the system members; it is given false here, and the
// OptionalMembers case changes it in place to true.
const Members location_required = joined(system_members, {{"Docked", "false"}});
// MarketID 3700000000 does not fit in 32 signed bits, so the line checks that it is read as an
// i64.
const Members carrier_jump_required = joined(system_members, {
                                                                 {"StationType", R"("FleetCarrier")"},
                                                                 {"StationName", R"("FC ABC123")"},
                                                                 {"StationGovernment", R"("$government_Carrier;")"},
                                                                 {"StationEconomy", R"("$economy_Carrier;")"},
                                                                 {"MarketID", "3700000000"},
                                                                 {"Docked", "true"},
                                                             });

// Event lines: the required members with `changes` applied.
std::string fsd_jump(const Members& changes = {}) {
    // Each change replaces, adds or, with an empty value, removes a member, and event_line always
    // puts "event" first.
    return event_line("FSDJump", with_changes(fsd_jump_required, changes));
}
std::string location(const Members& changes = {}) {
    return event_line("Location", with_changes(location_required, changes));
}
std::string carrier_jump(const Members& changes = {}) {
    return event_line("CarrierJump", with_changes(carrier_jump_required, changes));
}

// The array form of an event: `members` at their places in the record's key
// list, null elsewhere, cut or padded to `length` elements.
std::string positional(const RecordInfo& record, const Members& members, std::size_t length) {
    // Only value members take a place, so the record name comes first and is not counted in
    // `length`. Length 0 gives ["FSDJump"]; with a place list of three where `members` holds only
    // the second, length 4 gives ["FSDJump",null,<value>,null,null].
    std::vector<std::string> elements;
    for (const auto& m : record.members) {
        if (m.role != MemberRole::value) continue;
        // A place with no given value is null; for a list place that null is refused, as
        // FSDJump_NullList shows.
        std::string value = "null";
        // Keys of `members` that match no place are ignored, and a key given twice takes the later
        // value.
        for (const auto& [key, given] : members)
            if (key == m.key) value = given;
        elements.push_back(value);
    }
    // Cuts trailing places when `length` is smaller, or pads with null when it is larger, which is
    // how the too-long cases are made.
    elements.resize(length, "null");
    // The record's name leads the array as a JSON string.
    std::string line = "[\"" + std::string(record.name) + "\"";
    for (const auto& element : elements) line += "," + element;
    return line + "]";
}

// The written text of one top-level member of an event, or "absent".
std::string written_member(const std::string& line, const std::string& key) {
    // Scans the written text rather than the value tree, so positions appear as tuples and members
    // in written order.
    const std::string text = written(read_event(line));
    // The key is searched with its quotes and colon, "Docked": for Docked, so a string value equal
    // to the name does not match.
    const std::string wanted = "\"" + key + "\":";
    // depth counts braces and brackets opened outside strings; the record's own members sit at
    // depth 1.
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (in_string) {
            // Skips the escaped character so an escaped quote does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
            continue;
        }
        // Only a match at depth 1 counts, so a key of the same name inside a nested record is
        // passed over.
        if (depth == 1 && c == '"' && text.compare(i, wanted.size(), wanted) == 0) {
            // start is the first character of the value, and end moves on until the value ends.
            std::size_t start = i + wanted.size(), end = start;
            // inner counts brackets opened inside the value; a tuple's parentheses count as well,
            // since a position is written as one.
            for (int inner = 0; end < text.size(); ++end) {
                char v = text[end];
                if (v == '"') {
                    // Skips a whole string inside the value, escapes included, so commas and
                    // brackets in text do not end it; end stops on the closing quote.
                    for (++end; text[end] != '"'; ++end)
                        if (text[end] == '\\') ++end;
                } else if (v == '{' || v == '[' || v == '(') {
                    ++inner;
                } else if (v == '}' || v == ']' || v == ')') {
                    // A close at inner 0 belongs to the enclosing object, meaning the value was
                    // its last member. In {"A":1,"B":[1,2]} the key B scans [ (inner 1), 1, the
                    // inner comma, ] (back to 0), and then } ends it, giving [1,2].
                    if (inner-- == 0) break;
                } else if (v == ',' && inner == 0) {
                    // A comma outside every bracket of the value ends it.
                    break;
                }
            }
            // The value runs up to, but not including, the comma or closing brace that ended the
            // scan.
            return text.substr(start, end - start);
        }
        // Outside a matched key, strings are skipped whole so that brackets inside text leave
        // depth unchanged.
        if (c == '"') in_string = true;
        else if (c == '{' || c == '[') ++depth;
        else if (c == '}' || c == ']') --depth;
    }
    // No top-level member of that key was written.
    return "absent";
}

// Nested records, as given and as written. A faction with every member,
// its state lists by name and by position.
const std::string faction_input =
    R"({"Name":"Mother Gaia","FactionState":"Boom","Government":"Democracy","Influence":1,"Allegiance":"Federation","Happiness":"$Faction_HappinessBand2;","Happiness_Localised":"Happy","MyReputation":-12.5,"HomeSystem":null,"SquadronFaction":false,"HappiestSystem":true,"ActiveStates":[{"State":"Boom"}],"PendingStates":[{"Trend":-1,"State":"Expansion"}],"RecoveringStates":[["War",0]]})";
// Written in member order: Influence given as 1 becomes 1.0, the null HomeSystem is left out,
// PendingStates' members are put in order, and the RecoveringStates element given by position is
// written as an object.
const std::string faction_written =
    R"({"ActiveStates":[{"State":"Boom"}],"Allegiance":"Federation","FactionState":"Boom","Government":"Democracy","HappiestSystem":true,"Happiness":"$Faction_HappinessBand2;","Happiness_Localised":"Happy","Influence":1.0,"MyReputation":-12.5,"Name":"Mother Gaia","PendingStates":[{"State":"Expansion","Trend":-1}],"RecoveringStates":[{"State":"War","Trend":0}],"SquadronFaction":false})";

// In FSDJump both sides of a conflict take "Stake_Localised".
const std::string fsd_conflict_input =
    R"({"WarType":"election","Status":"active","Faction1":{"WonDays":-2,"Stake":"$s;","Name":"A"},"Faction2":{"Name":"B","Stake":"$t;","Stake_Localised":"Tee","WonDays":1}})";
// Faction1 was given without Stake_Localised, so only Faction2 writes one, and Faction1's keys
// given out of order come back in member order.
const std::string fsd_conflict_written =
    R"({"Faction1":{"Name":"A","Stake":"$s;","WonDays":-2},"Faction2":{"Name":"B","Stake":"$t;","Stake_Localised":"Tee","WonDays":1},"Status":"active","WarType":"election"})";

// In Location and CarrierJump only the first side does; both given by position.
const std::string conflict_input = R"({"WarType":"war","Status":"pending","Faction1":["A","$s;","Ess",3],"Faction2":["B","$t;",0]})";
// By position Faction1 takes four elements, the third being Stake_Localised, and Faction2 three;
// both are written as objects.
const std::string conflict_written =
    R"({"Faction1":{"Name":"A","Stake":"$s;","Stake_Localised":"Ess","WonDays":3},"Faction2":{"Name":"B","Stake":"$t;","WonDays":0},"Status":"pending","WarType":"war"})";

// The optional system members that all three records share.
const Members system_extras = {
    {"Wanted", "true"},
    {"ThargoidWar",
     R"({"SuccessStateReached":false,"CurrentState":"Thargoid_Controlled","WarProgress":1,"RemainingPorts":-1,"NextStateSuccess":null})"},
    {"Taxi", "false"},
    {"SystemSecurity_Localised", R"("High Security")"},
    {"SystemSecondEconomy_Localised", R"("Refinery")"},
    {"SystemGovernment_Localised", R"("Democracy")"},
    {"SystemFaction", R"({"Name":"Mother Gaia","FactionState":"Boom"})"},
    {"SystemEconomy_Localised", R"("High Tech")"},
    {"Powers", R"(["Jerome Archer","Nakato Kaine"])"},
    {"PowerplayStateUndermining", "20"},
    {"PowerplayStateReinforcement", "10"},
    {"PowerplayStateControlProgress", "1"},
    {"PowerplayState", R"("Stronghold")"},
    {"PowerplayConflictProgress", R"([{"Power":"Nakato Kaine","ConflictProgress":1},[0.25,"Edmund Mahon"]])"},
    {"Multicrew", "false"},
    {"Factions", "[" + faction_input + "]"},
    {"ControllingPower", R"("Jerome Archer")"},
};
// Written fragments shared by the OptionalMembers cases. The mixed PowerplayConflictProgress list
// writes both items as objects with 1 written as 1.0, and PowerplayStateControlProgress becomes a
// float while Reinforcement and Undermining stay integers. StarPos and StarSystem fall between
// these members in member order.
const std::string powerplay_written =
    R"("PowerplayConflictProgress":[{"ConflictProgress":1.0,"Power":"Nakato Kaine"},{"ConflictProgress":0.25,"Power":"Edmund Mahon"}],"PowerplayState":"Stronghold","PowerplayStateControlProgress":1.0,"PowerplayStateReinforcement":10,"PowerplayStateUndermining":20,"Powers":["Jerome Archer","Nakato Kaine"],"StarPos":(1.0,2.0,-3.5),"StarSystem":"Sol")";
// Runs from SystemAddress to the end of the line, closing brace included; ThargoidWar's null
// NextStateSuccess is left out and its WarProgress 1 is written as 1.0.
const std::string system_tail_written =
    R"("SystemAddress":10477373803,"SystemAllegiance":"Federation","SystemEconomy":"$economy_HighTech;","SystemEconomy_Localised":"High Tech","SystemFaction":{"FactionState":"Boom","Name":"Mother Gaia"},"SystemGovernment":"$government_Democracy;","SystemGovernment_Localised":"Democracy","SystemSecondEconomy":"$economy_Refinery;","SystemSecondEconomy_Localised":"Refinery","SystemSecurity":"$SYSTEM_SECURITY_high;","SystemSecurity_Localised":"High Security","Taxi":false,"ThargoidWar":{"CurrentState":"Thargoid_Controlled","RemainingPorts":-1,"SuccessStateReached":false,"WarProgress":1.0},"timestamp":"2024-05-01T10:00:00Z","Wanted":true})";

// A whole line and what it is written as.
class ArrivalLines : public testing::TestWithParam<Labelled<LineCase>> {};

// Only the written text is compared here; there is no read-back as expect_round_trip would do,
// since the written text holds StarPos as a tuple.
TEST_P(ArrivalLines, ReadAndWrittenInMemberOrder) { expect_written(GetParam().c); }

// Each case reads a whole line, and its label becomes the test name. CarrierJump writes
// "callsign":"" though the line never gives it. The OptionalMembers lines add system_extras and
// more through with_changes, so Location's Docked is replaced in place. In the Location case a
// StationEconomies item is given by position with a null Name_Localised, which is left out when
// written.
INSTANTIATE_TEST_SUITE_P(
    Arrival, ArrivalLines,
    testing::Values(
        Labelled<LineCase>{"FSDJump_Required",
                           {fsd_jump(),
                            R"({"Body":"Sol","BodyID":0,"BodyType":"Star","event":"FSDJump","FuelLevel":30.0,"FuelUsed":2.0,"JumpDist":12.0,"Population":22780919531,"StarPos":(1.0,2.0,-3.5),"StarSystem":"Sol","SystemAddress":10477373803,"SystemAllegiance":"Federation","SystemEconomy":"$economy_HighTech;","SystemGovernment":"$government_Democracy;","SystemSecondEconomy":"$economy_Refinery;","SystemSecurity":"$SYSTEM_SECURITY_high;","timestamp":"2024-05-01T10:00:00Z"})"}},
        Labelled<LineCase>{"Location_Required",
                           {location(),
                            R"({"Body":"Sol","BodyID":0,"BodyType":"Star","Docked":false,"event":"Location","Population":22780919531,"StarPos":(1.0,2.0,-3.5),"StarSystem":"Sol","SystemAddress":10477373803,"SystemAllegiance":"Federation","SystemEconomy":"$economy_HighTech;","SystemGovernment":"$government_Democracy;","SystemSecondEconomy":"$economy_Refinery;","SystemSecurity":"$SYSTEM_SECURITY_high;","timestamp":"2024-05-01T10:00:00Z"})"}},
        Labelled<LineCase>{"CarrierJump_Required",
                           {carrier_jump(),
                            R"({"Body":"Sol","BodyID":0,"BodyType":"Star","Docked":true,"event":"CarrierJump","MarketID":3700000000,"Population":22780919531,"StarPos":(1.0,2.0,-3.5),"StarSystem":"Sol","StationEconomy":"$economy_Carrier;","StationGovernment":"$government_Carrier;","StationName":"FC ABC123","callsign":"","StationType":"FleetCarrier","SystemAddress":10477373803,"SystemAllegiance":"Federation","SystemEconomy":"$economy_HighTech;","SystemGovernment":"$government_Democracy;","SystemSecondEconomy":"$economy_Refinery;","SystemSecurity":"$SYSTEM_SECURITY_high;","timestamp":"2024-05-01T10:00:00Z"})"}},
        Labelled<LineCase>{"FSDJump_OptionalMembers",
                           {fsd_jump(joined(system_extras, {{"Conflicts", "[" + fsd_conflict_input + "]"}, {"BoostUsed", "4"}})),
                            R"({"Body":"Sol","BodyID":0,"BodyType":"Star","BoostUsed":4,"Conflicts":[)" + fsd_conflict_written +
                                R"(],"ControllingPower":"Jerome Archer","event":"FSDJump","Factions":[)" + faction_written +
                                R"(],"FuelLevel":30.0,"FuelUsed":2.0,"JumpDist":12.0,"Multicrew":false,"Population":22780919531,)" +
                                powerplay_written + "," + system_tail_written}},
        Labelled<LineCase>{"Location_OptionalMembers",
                           {location(joined(system_extras,
                                            {
                                                {"Conflicts", "[" + conflict_input + "]"},
                                                {"Docked", "true"},
                                                {"StationType", R"("Orbis")"},
                                                {"StationServices", R"(["dock","refuel"])"},
                                                {"StationName_Localised", R"("Abe")"},
                                                {"StationName", R"("Abraham Lincoln")"},
                                                {"StationGovernment_Localised", R"("Democracy")"},
                                                {"StationGovernment", R"("$government_Democracy;")"},
                                                {"StationFaction", R"({"Name":"Mother Gaia","FactionState":"None"})"},
                                                {"StationEconomy_Localised", R"("Industrial")"},
                                                {"StationEconomy", R"("$economy_Industrial;")"},
                                                {"StationEconomies",
                                                 R"([{"Proportion":1,"Name":"$economy_Industrial;","Name_Localised":"Industrial"},["$economy_X;",null,0.5]])"},
                                                {"StationAllegiance", R"("Federation")"},
                                                {"OnFoot", "false"},
                                                {"MarketID", "128016640"},
                                                {"Longitude", "-3.5"},
                                                {"Latitude", "12"},
                                                {"InSRV", "false"},
                                                {"DistFromStarLS", "0"},
                                            })),
                            R"({"Body":"Sol","BodyID":0,"BodyType":"Star","Conflicts":[)" + conflict_written +
                                R"(],"ControllingPower":"Jerome Archer","DistFromStarLS":0.0,"Docked":true,"event":"Location","Factions":[)" +
                                faction_written +
                                R"(],"InSRV":false,"Latitude":12.0,"Longitude":-3.5,"MarketID":128016640,"Multicrew":false,"OnFoot":false,"Population":22780919531,)" +
                                powerplay_written +
                                R"(,"StationAllegiance":"Federation","StationEconomies":[{"Name":"$economy_Industrial;","Name_Localised":"Industrial","Proportion":1.0},{"Name":"$economy_X;","Proportion":0.5}],"StationEconomy":"$economy_Industrial;","StationEconomy_Localised":"Industrial","StationFaction":{"FactionState":"None","Name":"Mother Gaia"},"StationGovernment":"$government_Democracy;","StationGovernment_Localised":"Democracy","StationName":"Abraham Lincoln","StationName_Localised":"Abe","StationServices":["dock","refuel"],"StationType":"Orbis",)" +
                                system_tail_written}},
        Labelled<LineCase>{"CarrierJump_OptionalMembers",
                           {carrier_jump(joined(system_extras,
                                                {
                                                    {"Conflicts", "[" + conflict_input + "]"},
                                                    {"StationServices", R"(["dock","flightcontroller"])"},
                                                    {"StationGovernment_Localised", R"("Private Ownership")"},
                                                    {"StationFaction", R"({"Name":"FleetCarrier"})"},
                                                    {"StationEconomy_Localised", R"("Private Enterprise")"},
                                                    {"StationEconomies", R"([{"Name":"$economy_Carrier;","Proportion":1}])"},
                                                    {"OnFoot", "true"},
                                                })),
                            R"({"Body":"Sol","BodyID":0,"BodyType":"Star","Conflicts":[)" + conflict_written +
                                R"(],"ControllingPower":"Jerome Archer","Docked":true,"event":"CarrierJump","Factions":[)" +
                                faction_written +
                                R"(],"MarketID":3700000000,"Multicrew":false,"OnFoot":true,"Population":22780919531,)" +
                                powerplay_written +
                                R"(,"StationEconomies":[{"Name":"$economy_Carrier;","Proportion":1.0}],"StationEconomy":"$economy_Carrier;","StationEconomy_Localised":"Private Enterprise","StationFaction":{"Name":"FleetCarrier"},"StationGovernment":"$government_Carrier;","StationGovernment_Localised":"Private Ownership","StationName":"FC ABC123","callsign":"","StationServices":["dock","flightcontroller"],"StationType":"FleetCarrier",)" +
                                system_tail_written}}),
    [](const auto& test) { return std::string(test.param.label); });

// callsign is set only on the record and never from the line, so changing it shows it is written
// from the record, between StationName and StationType.
TEST(CarrierJumpRecord, CallsignIsWrittenAfterStationNameWhateverItHolds) {
    auto event = read_event(carrier_jump());
    auto* record = event.get_if<CarrierJump>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->callsign, "");
    record->callsign = "ABC-123";
    // The search spans both neighbours, so the member's place is checked and not just its
    // presence.
    EXPECT_NE(written(event).find(R"("StationName":"FC ABC123","callsign":"ABC-123","StationType")"), std::string::npos);
}

TEST(ArrivalRecords, ValueTreeHoldsStarPosAsArrayAndKeysInByteOrder) {
    // The value tree keeps StarPos as a JSON array where written() shows a tuple, and it sorts
    // keys by byte, so the lowercase callsign, event and timestamp come after every capitalised
    // key.
    EXPECT_EQ(tree(read_event(carrier_jump())),
              R"({"Body":"Sol","BodyID":0,"BodyType":"Star","Docked":true,"MarketID":3700000000,"Population":22780919531,"StarPos":[1.0,2.0,-3.5],"StarSystem":"Sol","StationEconomy":"$economy_Carrier;","StationGovernment":"$government_Carrier;","StationName":"FC ABC123","StationType":"FleetCarrier","SystemAddress":10477373803,"SystemAllegiance":"Federation","SystemEconomy":"$economy_HighTech;","SystemGovernment":"$government_Democracy;","SystemSecondEconomy":"$economy_Refinery;","SystemSecurity":"$SYSTEM_SECURITY_high;","callsign":"","event":"CarrierJump","timestamp":"2024-05-01T10:00:00Z"})");
}

TEST(ArrivalRecords, EveryRecordIsStrict) {
    // Each nested object holds little more than Foo, so the unknown key must be refused as it is
    // met, before any missing required member of that object is reported.
    const Members system_nested = {
        {"Foo", "1"},
        {"Factions", R"([{"Foo":1}])"},
        {"Factions", R"([{"ActiveStates":[{"Foo":1}]}])"},
        {"Factions", R"([{"PendingStates":[{"Foo":1}]}])"},
        {"Factions", R"([{"RecoveringStates":[{"Foo":1}]}])"},
        {"Conflicts", R"([{"Foo":1}])"},
        {"Conflicts", R"([{"Faction1":{"Foo":1}}])"},
        {"Conflicts", R"([{"Faction2":{"Foo":1}}])"},
        {"PowerplayConflictProgress", R"([{"Foo":1}])"},
        {"SystemFaction", R"({"Foo":1})"},
        {"ThargoidWar", R"({"Foo":1})"},
    };
    // Station members exist only in Location and CarrierJump; in FSDJump these keys are themselves
    // unknown, so they are not tried there.
    const Members station_nested = {
        {"StationFaction", R"({"Foo":1})"},
        {"StationEconomies", R"([{"Foo":1}])"},
    };
    // Only the start of the error is compared, since each nested record names its own key list.
    auto expect_unknown_foo = [](const std::string& line) {
        EXPECT_EQ(read_error(line).rfind("unknown field `Foo`, expected ", 0), 0u) << line;
    };
    // Each change is applied alone, replacing or adding its one member, so every line holds a
    // single Foo.
    for (const auto& change : system_nested) {
        expect_unknown_foo(fsd_jump({change}));
        expect_unknown_foo(location({change}));
        expect_unknown_foo(carrier_jump({change}));
    }
    for (const auto& change : station_nested) {
        expect_unknown_foo(location({change}));
        expect_unknown_foo(carrier_jump({change}));
    }
}

// The array form: the members at their places, lists given as [].
const Members fsd_jump_lists = {{"Conflicts", "[]"}, {"Factions", "[]"}, {"PowerplayConflictProgress", "[]"}, {"Powers", "[]"}};
// By position every place left out is null and lists take no null, so the lists are given empty
// here; an empty optional list is left out when written, as it is in the object form.
const Members station_lists = joined(fsd_jump_lists, {{"StationEconomies", "[]"}, {"StationServices", "[]"}});

// RecordInfo lists the value members in order, which positional() uses to place the elements.
const RecordInfo& fsd_jump_info = velk_core::schema2::record_info<FSDJump>();
const RecordInfo& location_info = velk_core::schema2::record_info<Location>();
const RecordInfo& carrier_jump_info = velk_core::schema2::record_info<CarrierJump>();

// Each length stops one short of the element count that the errors below name (35, 49 and 43), and
// the result must write the same as the object line.
TEST(ArrivalRecords, PositionalFormReadsLikeTheObjectForm) {
    // Both forms are compared through their written text, so any member that the forms read
    // differently shows up as a mismatch.
    EXPECT_EQ(round_trip(positional(fsd_jump_info, joined(fsd_jump_required, fsd_jump_lists), 34)), round_trip(fsd_jump()));
    EXPECT_EQ(round_trip(positional(location_info, joined(location_required, station_lists), 48)), round_trip(location()));
    EXPECT_EQ(round_trip(positional(carrier_jump_info, joined(carrier_jump_required, station_lists), 42)),
              round_trip(carrier_jump()));
}

// A line and the error that refuses it.
class ArrivalErrors : public testing::TestWithParam<Labelled<ErrorCase>> {};

// Refusal cases; each suite's name comes before the label in the test name.
TEST_P(ArrivalErrors, RefusesTheLine) { expect_error(GetParam().c); }

// A short array's error names the index of the first required place past the cut, as
// check_positional works it out: FSDJump cut at 3 names 7, so places 3 to 6 are optional, while a
// cut at 33 names 33 itself. A Location cut at 4 names 6 and at 7 names 14. Too long, the error
// names the length given and no struct. With only the required members and 35 places, a list place
// is null and is refused.
INSTANTIATE_TEST_SUITE_P(
    Positional, ArrivalErrors,
    testing::Values(
        Labelled<ErrorCase>{"FSDJump_Length0",
                            {positional(fsd_jump_info, fsd_jump_required, 0),
                             "invalid length 0, expected struct FSDJump with 35 elements"}},
        Labelled<ErrorCase>{"FSDJump_Length3",
                            {positional(fsd_jump_info, fsd_jump_required, 3),
                             "invalid length 7, expected struct FSDJump with 35 elements"}},
        Labelled<ErrorCase>{"FSDJump_Length33",
                            {positional(fsd_jump_info, joined(fsd_jump_required, fsd_jump_lists), 33),
                             "invalid length 33, expected struct FSDJump with 35 elements"}},
        Labelled<ErrorCase>{"FSDJump_Length36",
                            {positional(fsd_jump_info, joined(fsd_jump_required, fsd_jump_lists), 36),
                             "invalid length 36, expected 35 elements in sequence"}},
        // A list takes no null, in the array form as in the object form.
        Labelled<ErrorCase>{"FSDJump_NullList",
                            {positional(fsd_jump_info, fsd_jump_required, 35),
                             "invalid type: null, expected a sequence"}},
        Labelled<ErrorCase>{"Location_Length4",
                            {positional(location_info, joined(location_required, station_lists), 4),
                             "invalid length 6, expected struct Location with 49 elements"}},
        Labelled<ErrorCase>{"Location_Length7",
                            {positional(location_info, joined(location_required, station_lists), 7),
                             "invalid length 14, expected struct Location with 49 elements"}},
        Labelled<ErrorCase>{"Location_Length50",
                            {positional(location_info, joined(location_required, station_lists), 50),
                             "invalid length 50, expected 49 elements in sequence"}},
        Labelled<ErrorCase>{"CarrierJump_Length3",
                            {positional(carrier_jump_info, carrier_jump_required, 3),
                             "invalid length 5, expected struct CarrierJump with 43 elements"}},
        Labelled<ErrorCase>{"CarrierJump_Length41",
                            {positional(carrier_jump_info, joined(carrier_jump_required, station_lists), 41),
                             "invalid length 41, expected struct CarrierJump with 43 elements"}},
        Labelled<ErrorCase>{"CarrierJump_Length44",
                            {positional(carrier_jump_info, joined(carrier_jump_required, station_lists), 44),
                             "invalid length 44, expected 43 elements in sequence"}}),
    [](const auto& test) { return std::string(test.param.label); });

// Unknown keys name the record's whole key list. When two required members are removed, the error
// names the one first in member order: Body rather than timestamp, StationName rather than
// StationType. A null BoostUsed followed by a second one still counts as given twice. A short
// StarPos and a long one are refused with different texts, and a null StarPos names the array
// length.
INSTANTIATE_TEST_SUITE_P(
    Events, ArrivalErrors,
    testing::Values(
        Labelled<ErrorCase>{"FSDJump_UnknownDocked",
                            {fsd_jump({{"Docked", "true"}}),
                             "unknown field `Docked`, expected one of `Body`, `BodyID`, `BodyType`, `BoostUsed`, "
                             "`Conflicts`, `ControllingPower`, `Factions`, `FuelLevel`, `FuelUsed`, `JumpDist`, "
                             "`Multicrew`, `Population`, `PowerplayConflictProgress`, `PowerplayState`, "
                             "`PowerplayStateControlProgress`, `PowerplayStateReinforcement`, "
                             "`PowerplayStateUndermining`, `Powers`, `StarPos`, `StarSystem`, `SystemAddress`, "
                             "`SystemAllegiance`, `SystemEconomy`, `SystemEconomy_Localised`, `SystemFaction`, "
                             "`SystemGovernment`, `SystemGovernment_Localised`, `SystemSecondEconomy`, "
                             "`SystemSecondEconomy_Localised`, `SystemSecurity`, `SystemSecurity_Localised`, "
                             "`Taxi`, `ThargoidWar`, `timestamp`, `Wanted`"}},
        Labelled<ErrorCase>{"Location_UnknownJumpDist",
                            {location({{"JumpDist", "1"}}),
                             "unknown field `JumpDist`, expected one of `Body`, `BodyID`, `BodyType`, `Conflicts`, "
                             "`ControllingPower`, `DistFromStarLS`, `Docked`, `Factions`, `InSRV`, `Latitude`, "
                             "`Longitude`, `MarketID`, `Multicrew`, `OnFoot`, `Population`, "
                             "`PowerplayConflictProgress`, `PowerplayState`, `PowerplayStateControlProgress`, "
                             "`PowerplayStateReinforcement`, `PowerplayStateUndermining`, `Powers`, `StarPos`, "
                             "`StarSystem`, `StationAllegiance`, `StationEconomies`, `StationEconomy`, "
                             "`StationEconomy_Localised`, `StationFaction`, `StationGovernment`, "
                             "`StationGovernment_Localised`, `StationName`, `StationName_Localised`, "
                             "`StationServices`, `StationType`, `SystemAddress`, `SystemAllegiance`, "
                             "`SystemEconomy`, `SystemEconomy_Localised`, `SystemFaction`, `SystemGovernment`, "
                             "`SystemGovernment_Localised`, `SystemSecondEconomy`, "
                             "`SystemSecondEconomy_Localised`, `SystemSecurity`, `SystemSecurity_Localised`, "
                             "`Taxi`, `ThargoidWar`, `timestamp`, `Wanted`"}},
        // `callsign` is never read: as a key it is unknown.
        Labelled<ErrorCase>{"CarrierJump_UnknownCallsign",
                            {carrier_jump({{"callsign", R"("ABC-123")"}}),
                             "unknown field `callsign`, expected one of `Body`, `BodyID`, `BodyType`, `Conflicts`, "
                             "`ControllingPower`, `Docked`, `Factions`, `MarketID`, `Multicrew`, `OnFoot`, "
                             "`Population`, `PowerplayConflictProgress`, `PowerplayState`, "
                             "`PowerplayStateControlProgress`, `PowerplayStateReinforcement`, "
                             "`PowerplayStateUndermining`, `Powers`, `StarPos`, `StarSystem`, `StationEconomies`, "
                             "`StationEconomy`, `StationEconomy_Localised`, `StationFaction`, `StationGovernment`, "
                             "`StationGovernment_Localised`, `StationName`, `StationServices`, `StationType`, "
                             "`SystemAddress`, `SystemAllegiance`, `SystemEconomy`, `SystemEconomy_Localised`, "
                             "`SystemFaction`, `SystemGovernment`, `SystemGovernment_Localised`, "
                             "`SystemSecondEconomy`, `SystemSecondEconomy_Localised`, `SystemSecurity`, "
                             "`SystemSecurity_Localised`, `Taxi`, `ThargoidWar`, `timestamp`, `Wanted`"}},
        // The station members that Location leaves optional, CarrierJump requires.
        Labelled<ErrorCase>{"CarrierJump_MissingMarketID",
                            {carrier_jump({{"MarketID", ""}}), "missing field `MarketID`"}},
        Labelled<ErrorCase>{"CarrierJump_MissingStationName",
                            {carrier_jump({{"StationType", ""}, {"StationName", ""}}), "missing field `StationName`"}},
        Labelled<ErrorCase>{"CarrierJump_NullDocked",
                            {carrier_jump({{"Docked", "null"}}), "invalid type: null, expected a boolean"}},
        Labelled<ErrorCase>{"Location_IntegerDocked",
                            {location({{"Docked", "1"}}), "invalid type: integer `1`, expected a boolean"}},
        Labelled<ErrorCase>{"FSDJump_MissingBody",
                            {fsd_jump({{"Body", ""}, {"timestamp", ""}}), "missing field `Body`"}},
        Labelled<ErrorCase>{"Location_MissingStarSystem",
                            {location({{"StarSystem", ""}, {"timestamp", ""}}), "missing field `StarSystem`"}},
        Labelled<ErrorCase>{"FSDJump_FloatBodyID",
                            {fsd_jump({{"BodyID", "1.5"}}), "invalid type: floating point `1.5`, expected i64"}},
        Labelled<ErrorCase>{"CarrierJump_FloatMarketID",
                            {carrier_jump({{"MarketID", "2.5"}}), "invalid type: floating point `2.5`, expected i64"}},
        Labelled<ErrorCase>{"FSDJump_DuplicateBoostUsed",
                            {with_extra(fsd_jump({{"BoostUsed", "null"}}), "BoostUsed", "1"),
                             "duplicate field `BoostUsed`"}},
        Labelled<ErrorCase>{"FSDJump_NullFactions",
                            {fsd_jump({{"Factions", "null"}}), "invalid type: null, expected a sequence"}},
        Labelled<ErrorCase>{"CarrierJump_NullStationServices",
                            {carrier_jump({{"StationServices", "null"}}), "invalid type: null, expected a sequence"}},
        Labelled<ErrorCase>{"Location_IntegerInPowers",
                            {location({{"Powers", "[1]"}}), "invalid type: integer `1`, expected a string"}},
        Labelled<ErrorCase>{"FSDJump_ShortStarPos",
                            {fsd_jump({{"StarPos", "[1,2]"}}), "invalid length 2, expected an array of length 3"}},
        Labelled<ErrorCase>{"Location_LongStarPos",
                            {location({{"StarPos", "[1,2,3,4]"}}),
                             "invalid length 4, expected 3 elements in sequence"}},
        Labelled<ErrorCase>{"CarrierJump_NullStarPos",
                            {carrier_jump({{"StarPos", "null"}}), "invalid type: null, expected an array of length 3"}},
        Labelled<ErrorCase>{"FSDJump_StringInStarPos",
                            {fsd_jump({{"StarPos", R"([1,"2",3])"}}), R"(invalid type: string "2", expected f64)"}}),
    [](const auto& test) { return std::string(test.param.label); });

// Short arrays name the index of the first required place past their end. FSDJump's Faction1 given
// two elements names 3, its third place Stake_Localised being optional, while Location's
// three-place Faction2 names 2. An empty Location StationFaction names 1, so its first place is
// optional. List items are named after their list with "Item" appended, and an empty ThargoidWar
// object names CurrentState as missing.
INSTANTIATE_TEST_SUITE_P(
    Nested, ArrivalErrors,
    testing::Values(
        // Each record's own copy of the conflict sides and the station faction.
        Labelled<ErrorCase>{"Location_Faction2StakeLocalised",
                            {location({{"Conflicts", "[" + fsd_conflict_input + "]"}}),
                             "unknown field `Stake_Localised`, expected one of `Name`, `Stake`, `WonDays`"}},
        Labelled<ErrorCase>{"CarrierJump_Faction2StakeLocalised",
                            {carrier_jump({{"Conflicts", "[" + fsd_conflict_input + "]"}}),
                             "unknown field `Stake_Localised`, expected one of `Name`, `Stake`, `WonDays`"}},
        // FSDJump's second side has four members: the third element is "Stake_Localised".
        Labelled<ErrorCase>{"FSDJump_Faction2ByPosition",
                            {fsd_jump({{"Conflicts", "[" + conflict_input + "]"}}),
                             "invalid type: integer `0`, expected a string"}},
        Labelled<ErrorCase>{"FSDJump_ShortFaction1",
                            {fsd_jump({{"Conflicts", R"([{"Faction1":["a","b"]}])"}}),
                             "invalid length 3, expected struct Faction1 with 4 elements"}},
        Labelled<ErrorCase>{"FSDJump_ShortFaction2",
                            {fsd_jump({{"Conflicts", R"([{"Faction2":["a","b"]}])"}}),
                             "invalid length 3, expected struct Faction2 with 4 elements"}},
        Labelled<ErrorCase>{"Location_ShortFaction2",
                            {location({{"Conflicts", R"([{"Faction2":["a","b"]}])"}}),
                             "invalid length 2, expected struct Faction2 with 3 elements"}},
        Labelled<ErrorCase>{"CarrierJump_StationFactionState",
                            {carrier_jump({{"StationFaction", R"({"Name":"X","FactionState":"None"})"}}),
                             "unknown field `FactionState`, expected `Name`"}},
        Labelled<ErrorCase>{"CarrierJump_LongStationFaction",
                            {carrier_jump({{"StationFaction", R"(["a","b"])"}}),
                             "invalid length 2, expected 1 element in sequence"}},
        Labelled<ErrorCase>{"Location_EmptyStationFaction",
                            {location({{"StationFaction", "[]"}}),
                             "invalid length 1, expected struct StationFaction with 2 elements"}},
        Labelled<ErrorCase>{"FSDJump_ShortSystemFaction",
                            {fsd_jump({{"SystemFaction", R"(["Boom"])"}}),
                             "invalid length 1, expected struct SystemFaction with 2 elements"}},
        Labelled<ErrorCase>{"CarrierJump_ShortStationEconomy",
                            {carrier_jump({{"StationEconomies", R"([["x"]])"}}),
                             "invalid length 2, expected struct StationEconomiesItem with 3 elements"}},
        Labelled<ErrorCase>{"Location_StringProportion",
                            {location({{"StationEconomies", R"([{"Name":"x","Proportion":"1"}])"}}),
                             R"(invalid type: string "1", expected f64)"}},
        Labelled<ErrorCase>{"FSDJump_ConflictLowercaseStatus",
                            {fsd_jump({{"Conflicts", R"([{"status":"x"}])"}}),
                             "unknown field `status`, expected one of `Faction1`, `Faction2`, `Status`, `WarType`"}},
        Labelled<ErrorCase>{"FSDJump_ConflictDuplicateStatus",
                            {fsd_jump({{"Conflicts", R"([{"Status":"a","Status":"b"}])"}}),
                             "duplicate field `Status`"}},
        Labelled<ErrorCase>{"Location_ConflictMissingFaction1",
                            {location({{"Conflicts", R"([{"Faction2":["B","$t;",0],"Status":"x"}])"}}),
                             "missing field `Faction1`"}},
        Labelled<ErrorCase>{"CarrierJump_ConflictMissingWonDays",
                            {carrier_jump({{"Conflicts", R"([{"Faction1":{"Name":"A","Stake":""}}])"}}),
                             "missing field `WonDays`"}},
        Labelled<ErrorCase>{"FSDJump_ConflictFloatWonDays",
                            {fsd_jump({{"Conflicts", R"([{"Faction1":{"WonDays":3.0}}])"}}),
                             "invalid type: floating point `3.0`, expected i64"}},
        Labelled<ErrorCase>{"FSDJump_NullFaction",
                            {fsd_jump({{"Factions", "[null]"}}), "invalid type: null, expected struct FactionsItem"}},
        Labelled<ErrorCase>{"Location_ShortFaction",
                            {location({{"Factions", R"([[[],"a","b","c"]])"}}),
                             "invalid length 5, expected struct FactionsItem with 14 elements"}},
        Labelled<ErrorCase>{"CarrierJump_NullActiveStates",
                            {carrier_jump({{"Factions", R"([{"ActiveStates":null}])"}}),
                             "invalid type: null, expected a sequence"}},
        Labelled<ErrorCase>{"FSDJump_FactionMissingAllegiance",
                            {fsd_jump({{"Factions", R"([{"FactionState":"x"}])"}}), "missing field `Allegiance`"}},
        Labelled<ErrorCase>{"Location_FactionDuplicateHomeSystem",
                            {location({{"Factions", R"([{"HomeSystem":null,"HomeSystem":true}])"}}),
                             "duplicate field `HomeSystem`"}},
        Labelled<ErrorCase>{"CarrierJump_NullInfluence",
                            {carrier_jump({{"Factions", R"([{"Influence":null}])"}}),
                             "invalid type: null, expected f64"}},
        Labelled<ErrorCase>{"FSDJump_FactionLowercaseName",
                            {fsd_jump({{"Factions", R"([{"name":"x"}])"}}),
                             "unknown field `name`, expected one of `ActiveStates`, `Allegiance`, `FactionState`, "
                             "`Government`, `HappiestSystem`, `Happiness`, `Happiness_Localised`, `HomeSystem`, "
                             "`Influence`, `MyReputation`, `Name`, `PendingStates`, `RecoveringStates`, "
                             "`SquadronFaction`"}},
        Labelled<ErrorCase>{"Location_ActiveStateTrend",
                            {location({{"Factions", R"([{"ActiveStates":[{"State":"Boom","Trend":1}]}])"}}),
                             "unknown field `Trend`, expected `State`"}},
        Labelled<ErrorCase>{"CarrierJump_NullActiveState",
                            {carrier_jump({{"Factions", R"([{"ActiveStates":[null]}])"}}),
                             "invalid type: null, expected struct ActiveStatesItem"}},
        Labelled<ErrorCase>{"FSDJump_ShortPendingState",
                            {fsd_jump({{"Factions", R"([{"PendingStates":[["Boom"]]}])"}}),
                             "invalid length 1, expected struct PendingStatesItem with 2 elements"}},
        Labelled<ErrorCase>{"Location_RecoveringStateMissingTrend",
                            {location({{"Factions", R"([{"RecoveringStates":[{"State":"War"}]}])"}}),
                             "missing field `Trend`"}},
        Labelled<ErrorCase>{"CarrierJump_FloatPendingTrend",
                            {carrier_jump({{"Factions", R"([{"PendingStates":[{"State":"War","Trend":0.5}]}])"}}),
                             "invalid type: floating point `0.5`, expected i64"}},
        Labelled<ErrorCase>{"FSDJump_StringSquadronFaction",
                            {fsd_jump({{"Factions", R"([{"SquadronFaction":"yes"}])"}}),
                             R"(invalid type: string "yes", expected a boolean)"}},
        Labelled<ErrorCase>{"FSDJump_StringThargoidWar",
                            {fsd_jump({{"ThargoidWar", "\"x\""}}),
                             R"(invalid type: string "x", expected struct ThargoidWar)"}},
        Labelled<ErrorCase>{"Location_EmptyThargoidWar",
                            {location({{"ThargoidWar", "{}"}}), "missing field `CurrentState`"}},
        Labelled<ErrorCase>{"CarrierJump_NullSuccessStateReached",
                            {carrier_jump({{"ThargoidWar", R"({"CurrentState":"x","SuccessStateReached":null})"}}),
                             "invalid type: null, expected a boolean"}},
        Labelled<ErrorCase>{"FSDJump_ShortThargoidWar",
                            {fsd_jump({{"ThargoidWar", R"(["x"])"}}),
                             "invalid length 5, expected struct ThargoidWar with 7 elements"}},
        Labelled<ErrorCase>{"Location_LongThargoidWar",
                            {location({{"ThargoidWar", R"(["x",null,null,null,null,true,null,1])"}}),
                             "invalid length 8, expected 7 elements in sequence"}},
        Labelled<ErrorCase>{"CarrierJump_FloatRemainingPorts",
                            {carrier_jump({{"ThargoidWar", R"({"CurrentState":"x","SuccessStateReached":true,"RemainingPorts":2.5})"}}),
                             "invalid type: floating point `2.5`, expected i64"}},
        Labelled<ErrorCase>{"FSDJump_ConflictProgressUnknownMember",
                            {fsd_jump({{"PowerplayConflictProgress", R"([{"Power":"A","ConflictProgress":1,"Foo":1}])"}}),
                             "unknown field `Foo`, expected `ConflictProgress` or `Power`"}},
        Labelled<ErrorCase>{"Location_ShortConflictProgress",
                            {location({{"PowerplayConflictProgress", "[[1]]"}}),
                             "invalid length 1, expected struct PowerplayConflictProgressItem with 2 elements"}}),
    [](const auto& test) { return std::string(test.param.label); });

// One member of a line and what it is written as.
struct MemberCase {
    // The suffix of the test name.
    std::string label;
    std::string line;
    // A top-level key of the written record, looked up by written_member.
    std::string key;
    std::string written;  // "absent" when the member is left out
};
// Shows a case by its line in test output.
void PrintTo(const MemberCase& c, std::ostream* os) { *os << c.line; }

class ArrivalMembers : public testing::TestWithParam<MemberCase> {};

TEST_P(ArrivalMembers, ReadAndWritten) {
    const auto& c = GetParam();
    // The line is added on failure, since the label alone does not show the input.
    EXPECT_EQ(written_member(c.line, c.key), c.written) << c.line;
}

// Cases for members left out and kept: empty optional lists and null optional records are not
// written, but false is kept. Given by position, a nested record's null places are left out, so
// the six-element ThargoidWar writes three members and the eleven-element faction writes seven,
// its empty ActiveStates among those left out. In the last case, one conflict side is given by
// position and the other by name.
INSTANTIATE_TEST_SUITE_P(
    Arrival, ArrivalMembers,
    testing::Values(
        MemberCase{"FSDJump_EmptyFactionsLeftOut", fsd_jump({{"Factions", "[]"}}), "Factions", "absent"},
        MemberCase{"CarrierJump_EmptyStationServicesLeftOut",
                   carrier_jump({{"StationServices", "[]"}}), "StationServices", "absent"},
        MemberCase{"Location_NullThargoidWarLeftOut", location({{"ThargoidWar", "null"}}), "ThargoidWar", "absent"},
        MemberCase{"CarrierJump_NullStationFactionLeftOut",
                   carrier_jump({{"StationFaction", "null"}}), "StationFaction", "absent"},
        MemberCase{"Location_NullStationNameLeftOut", location({{"StationName", "null"}}), "StationName", "absent"},
        MemberCase{"Location_OnFootFalseKept", location({{"OnFoot", "false"}}), "OnFoot", "false"},
        MemberCase{"CarrierJump_ThargoidWarByPosition",
                   carrier_jump({{"ThargoidWar", R"(["Thargoid_Probing","1 day",null,null,null,true])"}}), "ThargoidWar",
                   R"({"CurrentState":"Thargoid_Probing","EstimatedRemainingTime":"1 day","SuccessStateReached":true})"},
        MemberCase{"FSDJump_FactionByPosition",
                   fsd_jump({{"Factions", R"([[[],"Federation","None","Democracy",null,"$h;",null,null,1,0,"X"]])"}}),
                   "Factions",
                   R"([{"Allegiance":"Federation","FactionState":"None","Government":"Democracy","Happiness":"$h;","Influence":1.0,"MyReputation":0.0,"Name":"X"}])"},
        MemberCase{"Location_FactionEmptyActiveStatesLeftOut",
                   location({{"Factions", R"([{"Name":"X","Allegiance":"A","FactionState":"F","Government":"G","Happiness":"","Influence":0.5,"MyReputation":0,"ActiveStates":[]}])"}}),
                   "Factions",
                   R"([{"Allegiance":"A","FactionState":"F","Government":"G","Happiness":"","Influence":0.5,"MyReputation":0.0,"Name":"X"}])"},
        MemberCase{"CarrierJump_SystemFactionNullStateLeftOut",
                   carrier_jump({{"SystemFaction", R"({"Name":"X","FactionState":null})"}}), "SystemFaction",
                   R"({"Name":"X"})"},
        MemberCase{"Location_ConflictSidesInBothForms",
                   location({{"Conflicts", R"([{"Faction1":["A","S",null,1],"Faction2":{"Name":"B","Stake":"","WonDays":-2},"Status":"","WarType":"war"}])"}}),
                   "Conflicts",
                   R"([{"Faction1":{"Name":"A","Stake":"S","WonDays":1},"Faction2":{"Name":"B","Stake":"","WonDays":-2},"Status":"","WarType":"war"}])"}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
