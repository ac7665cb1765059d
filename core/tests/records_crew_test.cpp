// Crew and wing records: each declaration checked against its member table,
// one realistic line per kind read and written back, then the cases the
// tables cannot show ("Telepresence" required in one kind and optional in the
// others, false kept apart from absent, the two spellings of crew keys).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_sample_checks.hpp"
#include "record_test_support.hpp"

namespace {

using namespace velk_test;

// The raw literal keeps its quotes, so it is already JSON text and drops straight in as the sample
// value of every "timestamp" member below.
const std::string time_in = R"("2024-05-01T12:00:00Z")";

// A sample "Telepresence" of false shows that false is a value, not absence.
std::vector<RecordSample> session_samples() {
    // Each sample gives a kind, a flag that is false in every sample of this file, and its members
    // in the order the round-trip lines write them: case is ignored, so "Crew" sorts before
    // "event", and "OnCrime", "Role", "Telepresence" and "timestamp" after it.
    std::vector<RecordSample> samples = {
        {"EndCrewSession", false,
         {event_member(), required("OnCrime", flag_type, "false"), optional("Telepresence", flag_type, "false"),
          required("timestamp", time_type, time_in)}},
        {"ChangeCrewRole", false,
         {event_member(), required("Role", text_type, R"("FireCon")"), optional("Telepresence", flag_type, "true"),
          required("timestamp", time_type, time_in)}},
        {"KickCrewMember", false,
         {required("Crew", text_type, R"("Cmdr Jameson")"), event_member(), required("OnCrime", flag_type, "true"),
          optional("Telepresence", flag_type, "false"), required("timestamp", time_type, time_in)}},
    };
    // JoinACrew and QuitACrew share one member table, so one loop builds both; an empty string
    // serves as the sample for their required "Captain".
    for (const char* event : {"JoinACrew", "QuitACrew"})
        samples.push_back({event, false,
                           {required("Captain", text_type, R"("")"), event_member(),
                            optional("Telepresence", flag_type, "false"), required("timestamp", time_type, time_in)}});
    // Five samples: the three listed above plus the two pushed by the loop.
    return samples;
}

// CrewLaunchFighter is the only kind in this group whose "Telepresence" is required; the other
// three list it as optional.
std::vector<RecordSample> member_samples() {
    std::vector<RecordSample> samples = {
        {"CrewMemberRoleChange", false,
         {required("Crew", text_type, R"("Cmdr Jameson")"), event_member(), required("Role", text_type, R"("Idle")"),
          optional("Telepresence", flag_type, "false"), required("timestamp", time_type, time_in)}},
        {"CrewLaunchFighter", false,
         {required("Crew", text_type, R"("Cmdr Jameson")"), event_member(), required("Telepresence", flag_type, "false"),
          required("timestamp", time_type, time_in)}},
    };
    // Joins and Quits share a table; their optional "Telepresence" sample is true, so both true
    // and false appear among the optional samples of this file.
    for (const char* event : {"CrewMemberJoins", "CrewMemberQuits"})
        samples.push_back({event, false,
                           {required("Crew", text_type, R"("Cmdr Jameson")"), event_member(),
                            optional("Telepresence", flag_type, "true"), required("timestamp", time_type, time_in)}});
    // Four samples: two listed and two from the loop.
    return samples;
}

// These kinds spell the crew key two ways: "CrewID" in CrewAssign, CrewFire and CrewHire, and
// "NpcCrewId" in the two Npc kinds; the error cases below refuse CrewAssign's "CrewId" and
// NpcCrewRank's "NpcCrewID".
std::vector<RecordSample> hired_samples() {
    // The samples include -1 for CrewID, -5 for Cost, 0 for Amount and CombatRank, and "" for Name
    // and Faction, so negative numbers, zero and empty text all stand as sample values.
    return {
        {"CrewAssign", false,
         {required("CrewID", integer_type, "236064708"), event_member(), required("Name", text_type, R"("Dannie Franco")"),
          required("Role", text_type, R"("Active")"), required("timestamp", time_type, time_in)}},
        {"CrewFire", false,
         {required("CrewID", integer_type, "-1"), event_member(), required("Name", text_type, R"("")"),
          required("timestamp", time_type, time_in)}},
        {"CrewHire", false,
         {required("CombatRank", integer_type, "0"), required("Cost", integer_type, "-5"),
          required("CrewID", integer_type, "236064708"), event_member(), required("Faction", text_type, R"("")"),
          required("Name", text_type, R"("Dannie Franco")"), required("timestamp", time_type, time_in)}},
        {"NpcCrewPaidWage", false,
         {required("Amount", integer_type, "0"), event_member(), required("NpcCrewId", integer_type, "236064708"),
          required("NpcCrewName", text_type, R"("Dannie Franco")"), required("timestamp", time_type, time_in)}},
        {"NpcCrewRank", false,
         {event_member(), required("NpcCrewId", integer_type, "236064708"),
          required("NpcCrewName", text_type, R"("Dannie Franco")"), required("RankCombat", integer_type, "3"),
          required("timestamp", time_type, time_in)}},
    };
}

// WingJoin is the only kind here with a list member; its sample repeats one name and adds an empty
// one, so duplicates and empty strings inside "Others" are part of the sample.
std::vector<RecordSample> wing_samples() {
    std::vector<RecordSample> samples = {
        {"WingJoin", false,
         {event_member(), required("Others", list_type, R"(["Cmdr A","Cmdr A",""])"),
          required("timestamp", time_type, time_in)}},
    };
    // WingAdd and WingInvite share the members "Name" and "timestamp", so one loop builds both.
    for (const char* event : {"WingAdd", "WingInvite"})
        samples.push_back({event, false,
                           {event_member(), required("Name", text_type, R"("Cmdr Jameson")"),
                            required("timestamp", time_type, time_in)}});
    // Three samples: WingJoin and the two from the loop.
    return samples;
}

// Five session kinds go to the shared checker in one call, so a failure report names the kind
// within the group.
TEST(CrewRecords, SessionRecordsFollowTheirMemberTables) {
    check_record_samples(session_samples());
}

// Four crew-member kinds, including the one that requires "Telepresence".
TEST(CrewRecords, CrewMemberRecordsFollowTheirMemberTables) {
    check_record_samples(member_samples());
}

// Five hired-crew kinds, covering both spellings of the crew key.
TEST(CrewRecords, HiredCrewRecordsFollowTheirMemberTables) {
    check_record_samples(hired_samples());
}

// Three wing kinds, the one with a list member among them.
TEST(WingRecords, FollowTheirMemberTables) {
    check_record_samples(wing_samples());
}

// One line per kind, as the game writes it, read and written back in member
// order; the written text reads back to itself.
TEST(CrewRecords, EveryKindReadsAndWritesInMemberOrder) {
    // Each case pairs a line as the game writes it, with spaces and keys in any order, with the
    // compact text expected back. A "Telepresence" of null (CrewMemberQuits) is left out, as is an
    // optional member never given (QuitACrew, EndCrewSession). Integers such as 15000 and 22516
    // keep their integer form.
    const LineCase cases[] = {
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"JoinACrew", "Captain":"Cmdr Jameson", "Telepresence":true })",
         R"({"Captain":"Cmdr Jameson","event":"JoinACrew","Telepresence":true,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"QuitACrew", "Captain":"Cmdr Jameson" })",
         R"({"Captain":"Cmdr Jameson","event":"QuitACrew","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"EndCrewSession", "OnCrime":false })",
         R"({"event":"EndCrewSession","OnCrime":false,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"ChangeCrewRole", "Role":"FighterCon", "Telepresence":false })",
         R"({"event":"ChangeCrewRole","Role":"FighterCon","Telepresence":false,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"KickCrewMember", "Crew":"Cmdr Jameson", "OnCrime":true })",
         R"({"Crew":"Cmdr Jameson","event":"KickCrewMember","OnCrime":true,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"CrewMemberJoins", "Crew":"Cmdr Jameson", "Telepresence":true })",
         R"({"Crew":"Cmdr Jameson","event":"CrewMemberJoins","Telepresence":true,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"CrewMemberQuits", "Crew":"Cmdr Jameson", "Telepresence":null })",
         R"({"Crew":"Cmdr Jameson","event":"CrewMemberQuits","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"CrewMemberRoleChange", "Crew":"Cmdr Jameson", "Role":"Helm", "Telepresence":true })",
         R"({"Crew":"Cmdr Jameson","event":"CrewMemberRoleChange","Role":"Helm","Telepresence":true,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"CrewLaunchFighter", "Crew":"Cmdr Jameson", "Telepresence":false })",
         R"({"Crew":"Cmdr Jameson","event":"CrewLaunchFighter","Telepresence":false,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"CrewAssign", "Name":"Dannie Franco", "CrewID":236064708, "Role":"Active" })",
         R"({"CrewID":236064708,"event":"CrewAssign","Name":"Dannie Franco","Role":"Active","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"CrewFire", "Name":"Dannie Franco", "CrewID":236064708 })",
         R"({"CrewID":236064708,"event":"CrewFire","Name":"Dannie Franco","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"CrewHire", "Name":"Dannie Franco", "CrewID":236064708, "Faction":"Sirius Corporation", "Cost":15000, "CombatRank":1 })",
         R"({"CombatRank":1,"Cost":15000,"CrewID":236064708,"event":"CrewHire","Faction":"Sirius Corporation","Name":"Dannie Franco","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"NpcCrewPaidWage", "NpcCrewName":"Dannie Franco", "NpcCrewId":236064708, "Amount":22516 })",
         R"({"Amount":22516,"event":"NpcCrewPaidWage","NpcCrewId":236064708,"NpcCrewName":"Dannie Franco","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"NpcCrewRank", "NpcCrewName":"Dannie Franco", "NpcCrewId":236064708, "RankCombat":4 })",
         R"({"event":"NpcCrewRank","NpcCrewId":236064708,"NpcCrewName":"Dannie Franco","RankCombat":4,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"WingAdd", "Name":"Cmdr Jameson" })",
         R"({"event":"WingAdd","Name":"Cmdr Jameson","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"WingInvite", "Name":"Cmdr Jameson" })",
         R"({"event":"WingInvite","Name":"Cmdr Jameson","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"WingJoin", "Others":["Cmdr Jameson","Cmdr Vega"] })",
         R"({"event":"WingJoin","Others":["Cmdr Jameson","Cmdr Vega"],"timestamp":"2024-05-01T12:00:00Z"})"},
        // A required list given empty is still written.
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"WingJoin", "Others":[] })",
         R"({"event":"WingJoin","Others":[],"timestamp":"2024-05-01T12:00:00Z"})"},
    };
    // The whole table is handed over at once; each case carries its own expected text.
    expect_round_trip(cases);
}

// The JSON value tree holds the same members with the keys in byte order.
TEST(CrewRecords, TreeHoldsTheKeysInByteOrder) {
    // Byte order puts every capitalised key before the lowercase "event" and "timestamp", unlike
    // member order. JoinACrew becomes "Captain","Telepresence","event","timestamp", and the
    // NpcCrewRank keys sort "NpcCrewId" < "NpcCrewName" < "RankCombat".
    const LineCase cases[] = {
        {R"({"event":"JoinACrew","timestamp":"2024-05-01T12:00:00Z","Telepresence":false,"Captain":"C"})",
         R"({"Captain":"C","Telepresence":false,"event":"JoinACrew","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"event":"NpcCrewRank","timestamp":"2024-05-01T12:00:00Z","RankCombat":1,"NpcCrewName":"N","NpcCrewId":2})",
         R"({"NpcCrewId":2,"NpcCrewName":"N","RankCombat":1,"event":"NpcCrewRank","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"event":"WingJoin","timestamp":"2024-05-01T12:00:00Z","Others":[]})",
         R"({"Others":[],"event":"WingJoin","timestamp":"2024-05-01T12:00:00Z"})"},
    };
    // Each case pairs the input with the expected tree text.
    expect_tree(cases);
}

// Kinds that share their members write the same apart from "event".
TEST(CrewRecords, KindsWithTheSameMembersDifferOnlyInTheirEventName) {
    // Each group gives kinds plus one shared tail of members. The tail closes the object but holds
    // no opening brace and no "event", so the event member goes in front for each kind.
    // CrewLaunchFighter sits with Joins and Quits because a given "Telepresence" is written the
    // same whether it is required or optional.
    const SharedMembers groups[] = {
        {{"JoinACrew", "QuitACrew"}, R"("timestamp":"2024-05-01T12:00:00Z","Captain":"C","Telepresence":false})"},
        {{"CrewMemberJoins", "CrewMemberQuits", "CrewLaunchFighter"},
         R"("timestamp":"2024-05-01T12:00:00Z","Crew":"C","Telepresence":true})"},
        {{"WingAdd", "WingInvite"}, R"("timestamp":"2024-05-01T12:00:00Z","Name":"N"})"},
    };
    // All three groups are checked in one call.
    expect_alike_but_event(groups);
}

// Each case pairs a line with the exact error text expected.
TEST(CrewRecords, RefuseRecordSpecificMistakes) {
    // For the required "Telepresence", a null fails on its type before any second key is seen. For
    // the optional one, a null still takes the key, so a second key counts as a duplicate.
    // Booleans take only true or false: 1, 0 and "true" fail. Unknown-field messages list the
    // kind's own keys in member order, never "event". 9223372036854775808 is one above the largest
    // i64, so it fails as a value rather than a type; 12.0 is refused even though it is whole.
    const ErrorCase cases[] = {
        // "Telepresence" is required only when a fighter is launched.
        {R"({"event":"CrewLaunchFighter","Crew":"C","timestamp":"2024-05-01T12:00:00Z"})", "missing field `Telepresence`"},
        {R"({"event":"CrewLaunchFighter","Telepresence":null,"Telepresence":true})", "invalid type: null, expected a boolean"},
        {R"({"event":"CrewMemberJoins","Telepresence":null,"Telepresence":null})", "duplicate field `Telepresence`"},
        {R"({"event":"CrewMemberQuits","Telepresence":1})", "invalid type: integer `1`, expected a boolean"},
        {R"({"event":"JoinACrew","Telepresence":"true"})", "invalid type: string \"true\", expected a boolean"},
        {R"({"event":"EndCrewSession","OnCrime":0})", "invalid type: integer `0`, expected a boolean"},
        {R"({"event":"EndCrewSession","OnCrime":true,"OnCrime":true})", "duplicate field `OnCrime`"},
        // Keys of one record are unknown to its neighbours, and match exactly.
        {R"({"event":"JoinACrew","Crew":"C"})", "unknown field `Crew`, expected one of `Captain`, `Telepresence`, `timestamp`"},
        {R"({"event":"KickCrewMember","Captain":"C"})",
         "unknown field `Captain`, expected one of `Crew`, `OnCrime`, `Telepresence`, `timestamp`"},
        {R"({"event":"CrewMemberJoins","Role":"Helm"})",
         "unknown field `Role`, expected one of `Crew`, `Telepresence`, `timestamp`"},
        {R"({"event":"ChangeCrewRole","telepresence":true})",
         "unknown field `telepresence`, expected one of `Role`, `Telepresence`, `timestamp`"},
        {R"({"event":"CrewAssign","CrewId":1})", "unknown field `CrewId`, expected one of `CrewID`, `Name`, `Role`, `timestamp`"},
        {R"({"event":"NpcCrewRank","NpcCrewID":1})",
         "unknown field `NpcCrewID`, expected one of `NpcCrewId`, `NpcCrewName`, `RankCombat`, `timestamp`"},
        {R"({"event":"CrewHire","Faction_Localised":"F"})",
         "unknown field `Faction_Localised`, expected one of `CombatRank`, `Cost`, `CrewID`, `Faction`, `Name`, `timestamp`"},
        {R"({"event":"WingAdd","Names":"N"})", "unknown field `Names`, expected `Name` or `timestamp`"},
        {R"({"event":"WingJoin","Name":"N"})", "unknown field `Name`, expected `Others` or `timestamp`"},
        // The first missing member in member order is the one named.
        {R"({"event":"KickCrewMember","timestamp":"2024-05-01T12:00:00Z"})", "missing field `Crew`"},
        {R"({"event":"KickCrewMember","Crew":"C"})", "missing field `OnCrime`"},
        {R"({"event":"CrewMemberRoleChange","timestamp":"2024-05-01T12:00:00Z"})", "missing field `Crew`"},
        {R"({"event":"CrewHire","timestamp":"2024-05-01T12:00:00Z","CombatRank":1,"CrewID":2,"Faction":"F"})",
         "missing field `Cost`"},
        {R"({"event":"WingAdd"})", "missing field `Name`"},
        // Integers and lists.
        {R"({"event":"CrewHire","Cost":9223372036854775808})", "invalid value: integer `9223372036854775808`, expected i64"},
        {R"({"event":"CrewFire","CrewID":12.0})", "invalid type: floating point `12.0`, expected i64"},
        {R"({"event":"CrewFire","CrewID":"12"})", "invalid type: string \"12\", expected i64"},
        {R"({"event":"WingJoin","Others":"Cmdr A"})", "invalid type: string \"Cmdr A\", expected a sequence"},
        {R"({"event":"WingJoin","Others":["Cmdr A",7]})", "invalid type: integer `7`, expected a string"},
        // Positional lists that stop at an optional member go on to the next one.
        {R"(["JoinACrew","C"])", "invalid length 2, expected struct JoinACrew with 3 elements"},
        {R"(["KickCrewMember","C",true])", "invalid length 3, expected struct KickCrewMember with 4 elements"},
        {R"(["CrewMemberRoleChange","C","Helm"])", "invalid length 3, expected struct CrewMemberRoleChange with 4 elements"},
        {R"(["CrewLaunchFighter","C",null,"2024-05-01T12:00:00Z"])", "invalid type: null, expected a boolean"},
        {R"(["EndCrewSession",null])", "invalid type: null, expected a boolean"},
        {R"(["WingJoin"])", "invalid length 0, expected struct WingJoin with 2 elements"},
    };
    // By position, JoinACrew's three elements are Captain, Telepresence and timestamp. In
    // ["JoinACrew","C"] the optional Telepresence is passed over and timestamp, at index 2, is
    // missing, so the length reported is 2. KickCrewMember runs Crew, OnCrime, Telepresence,
    // timestamp, so two values report 3. WingJoin requires Others at index 0, so an empty list
    // reports 0. A null in a required place fails on its type.
    expect_error(cases);
}

// Read by position, a null "Telepresence" is absent and the values follow member order.
TEST(CrewRecords, PositionalFormFollowsMemberOrder) {
    // "C" fills Captain, the null Telepresence counts as absent and is not written, and the last
    // element is the timestamp.
    EXPECT_EQ(round_trip(R"(["JoinACrew","C",null,"2024-05-01T12:00:00Z"])"),
              R"({"Captain":"C","event":"JoinACrew","timestamp":"2024-05-01T12:00:00Z"})");
    // By member order, 1 goes to NpcCrewId, "N" to NpcCrewName and 2 to RankCombat.
    EXPECT_EQ(round_trip(R"(["NpcCrewRank",1,"N",2,"2024-05-01T12:00:00Z"])"),
              R"({"event":"NpcCrewRank","NpcCrewId":1,"NpcCrewName":"N","RankCombat":2,"timestamp":"2024-05-01T12:00:00Z"})");
    // The inner array is one positional element, the value of "Others".
    EXPECT_EQ(round_trip(R"(["WingJoin",["A","B"],"2024-05-01T12:00:00Z"])"),
              R"({"event":"WingJoin","Others":["A","B"],"timestamp":"2024-05-01T12:00:00Z"})");
}

}  // namespace
