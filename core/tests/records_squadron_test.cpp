// Squadron records: each declaration checked against its member table, one
// realistic line per kind read and written back, then the cases the tables
// cannot show (kinds that share keys but not presence, the order in which
// missing members are named, positional lists that stop at optional members).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_sample_checks.hpp"
#include "record_test_support.hpp"

namespace {

using namespace velk_test;

// Raw JSON text with its quotes, so it can be passed as a member value as is. Being UTC with whole
// seconds, it reads and writes back unchanged, as the line cases below show.
const std::string time_in = R"("2024-05-01T12:00:00Z")";

// Eleven kinds carry the same three keys; only the applications insist on
// the squadron's identifier.
std::vector<RecordSample> membership_samples() {
    // Each sample lists its members in member order, which is the order written lines follow.
    // Names are compared with letter case ignored, so event comes before SquadronID here but after
    // CurrentRank in SquadronStartup.
    std::vector<RecordSample> samples;
    // The three application kinds require SquadronID. The sample -7 shows that a negative
    // identifier is taken like any other integer.
    for (const char* event : {"CancelledSquadronApplication", "SquadronApplicationApproved", "SquadronApplicationRejected"})
        samples.push_back({event, false,
                           {event_member(), required("SquadronID", integer_type, "-7"),
                            required("SquadronName", text_type, R"("THE DARK WHEEL")"),
                            required("timestamp", time_type, time_in)}});
    // For these seven kinds SquadronID may be left out or given as null. The line cases below omit
    // it for InvitedToSquadron, DisbandedSquadron and LeftSquadron and give JoinedSquadron a null,
    // and none of those four writes a SquadronID.
    for (const char* event : {"InvitedToSquadron", "SquadronCreated", "DisbandedSquadron", "JoinedSquadron",
                              "KickedFromSquadron", "LeftSquadron", "SharedBookmarkToSquadron"})
        samples.push_back({event, false,
                           {event_member(), optional("SquadronID", integer_type, "0"),
                            required("SquadronName", text_type, R"("")"), required("timestamp", time_type, time_in)}});
    // Ten samples, one per kind: three with the identifier required and seven with it optional.
    return samples;
}

// Rank members sit around event by name with case ignored: CurrentRank precedes it, while NewRank
// and OldRank follow it. That is why event_member() sits in a different place in the two tables.
std::vector<RecordSample> rank_samples() {
    // SquadronStartup requires only CurrentRank, SquadronName and timestamp. Its SquadronID sample
    // is the largest i64; one more than that is refused as an invalid value in the error cases.
    // The timestamp pair gives a read text with a +00:00 offset and the text written for it, which
    // keeps the .250 seconds and ends in Z.
    std::vector<RecordSample> samples = {
        {"SquadronStartup", false,
         {required("CurrentRank", integer_type, "2"), optional("CurrentRankName", text_type, R"("$squadron_rank_officer;")"),
          optional("CurrentRankName_Localised", text_type, R"("Officer")"), event_member(),
          optional("SquadronID", integer_type, "9223372036854775807"), required("SquadronName", text_type, R"("Wolves")"),
          required("timestamp", time_type, R"("2024-05-01T12:00:00.250+00:00")", R"("2024-05-01T12:00:00.250Z")")}},
    };
    // Promotion and demotion share one table: both ranks are required, and their names and
    // localised names are optional. OldRank's sample -2 shows that ranks may be negative.
    for (const char* event : {"SquadronPromotion", "SquadronDemotion"})
        samples.push_back({event, false,
                           {event_member(), required("NewRank", integer_type, "3"),
                            optional("NewRankName", text_type, R"("")"),
                            optional("NewRankName_Localised", text_type, R"("Senior Officer")"),
                            required("OldRank", integer_type, "-2"), optional("OldRankName", text_type, R"("Officer")"),
                            optional("OldRankName_Localised", text_type, R"("Officier")"),
                            optional("SquadronID", integer_type, "1234"), required("SquadronName", text_type, R"("Wolves")"),
                            required("timestamp", time_type, time_in)}});
    // Three samples: SquadronStartup, then the two rank changes.
    return samples;
}

TEST(SquadronRecords, MembershipAndApplicationRecordsFollowTheirMemberTables) {
    // Both groups go through the same checker. Keeping them in separate tests makes a failure name
    // its group.
    check_record_samples(membership_samples());
}

TEST(SquadronRecords, RankRecordsFollowTheirMemberTables) {
    check_record_samples(rank_samples());
}

// One line per kind, as the game writes it, read and written back in member
// order; the written text reads back to itself.
TEST(SquadronRecords, EveryKindReadsAndWritesInMemberOrder) {
    // Inputs are spaced and start with timestamp, as the game writes them. Outputs are compact, in
    // member order, and leave out optional members that are missing or null: see
    // InvitedToSquadron, JoinedSquadron and the second SquadronStartup, which has neither rank
    // names nor identifier.
    const LineCase cases[] = {
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"CancelledSquadronApplication", "SquadronID":3112, "SquadronName":"ANTARES" })",
         R"({"event":"CancelledSquadronApplication","SquadronID":3112,"SquadronName":"ANTARES","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"SquadronApplicationApproved", "SquadronID":3112, "SquadronName":"ANTARES" })",
         R"({"event":"SquadronApplicationApproved","SquadronID":3112,"SquadronName":"ANTARES","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"SquadronApplicationRejected", "SquadronID":3112, "SquadronName":"ANTARES" })",
         R"({"event":"SquadronApplicationRejected","SquadronID":3112,"SquadronName":"ANTARES","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"InvitedToSquadron", "SquadronName":"ANTARES" })",
         R"({"event":"InvitedToSquadron","SquadronName":"ANTARES","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"SquadronCreated", "SquadronID":55, "SquadronName":"NEW DAWN" })",
         R"({"event":"SquadronCreated","SquadronID":55,"SquadronName":"NEW DAWN","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"DisbandedSquadron", "SquadronName":"NEW DAWN" })",
         R"({"event":"DisbandedSquadron","SquadronName":"NEW DAWN","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"JoinedSquadron", "SquadronID":null, "SquadronName":"ANTARES" })",
         R"({"event":"JoinedSquadron","SquadronName":"ANTARES","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"KickedFromSquadron", "SquadronID":3112, "SquadronName":"ANTARES" })",
         R"({"event":"KickedFromSquadron","SquadronID":3112,"SquadronName":"ANTARES","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"LeftSquadron", "SquadronName":"ANTARES" })",
         R"({"event":"LeftSquadron","SquadronName":"ANTARES","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"SharedBookmarkToSquadron", "SquadronID":3112, "SquadronName":"ANTARES" })",
         R"({"event":"SharedBookmarkToSquadron","SquadronID":3112,"SquadronName":"ANTARES","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"SquadronStartup", "SquadronName":"ANTARES", "CurrentRank":0, "CurrentRankName":"$squadron_rank_rookie;", "CurrentRankName_Localised":"Rookie", "SquadronID":3112 })",
         R"({"CurrentRank":0,"CurrentRankName":"$squadron_rank_rookie;","CurrentRankName_Localised":"Rookie","event":"SquadronStartup","SquadronID":3112,"SquadronName":"ANTARES","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"SquadronStartup", "SquadronName":"ANTARES", "CurrentRank":1 })",
         R"({"CurrentRank":1,"event":"SquadronStartup","SquadronName":"ANTARES","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"SquadronPromotion", "SquadronName":"ANTARES", "OldRank":0, "NewRank":1, "OldRankName":"$squadron_rank_rookie;", "OldRankName_Localised":"Rookie", "NewRankName":"$squadron_rank_agent;", "NewRankName_Localised":"Agent", "SquadronID":3112 })",
         R"({"event":"SquadronPromotion","NewRank":1,"NewRankName":"$squadron_rank_agent;","NewRankName_Localised":"Agent","OldRank":0,"OldRankName":"$squadron_rank_rookie;","OldRankName_Localised":"Rookie","SquadronID":3112,"SquadronName":"ANTARES","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"SquadronDemotion", "SquadronName":"ANTARES", "OldRank":2, "NewRank":1 })",
         R"({"event":"SquadronDemotion","NewRank":1,"OldRank":2,"SquadronName":"ANTARES","timestamp":"2024-05-01T12:00:00Z"})"},
    };
    expect_round_trip(cases);
}

// The JSON value tree holds the same members with the keys in byte order.
TEST(SquadronRecords, TreeHoldsTheKeysInByteOrder) {
    // Each pair is an input in scrambled order and its tree text. Byte order puts capitals first,
    // so SquadronID and SquadronName precede event and timestamp, whereas in member order event
    // comes before them.
    const LineCase cases[] = {
        {R"({"event":"SquadronApplicationApproved","timestamp":"2024-05-01T12:00:00Z","SquadronName":"A","SquadronID":1})",
         R"({"SquadronID":1,"SquadronName":"A","event":"SquadronApplicationApproved","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"event":"JoinedSquadron","timestamp":"2024-05-01T12:00:00Z","SquadronName":"A"})",
         R"({"SquadronName":"A","event":"JoinedSquadron","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"event":"SquadronStartup","timestamp":"2024-05-01T12:00:00Z","SquadronName":"A","CurrentRank":1,"CurrentRankName":"r"})",
         R"({"CurrentRank":1,"CurrentRankName":"r","SquadronName":"A","event":"SquadronStartup","timestamp":"2024-05-01T12:00:00Z"})"},
    };
    expect_tree(cases);
}

// Kinds that share their members write the same apart from "event".
TEST(SquadronRecords, KindsWithTheSameMembersDifferOnlyInTheirEventName) {
    // The ten membership kinds share one text even though only three of them require SquadronID.
    // All ten accept it, so their written lines may differ in the event value alone.
    // SquadronStartup has its own table and no partner.
    const SharedMembers groups[] = {
        {{"CancelledSquadronApplication", "SquadronApplicationApproved", "SquadronApplicationRejected", "InvitedToSquadron",
          "SquadronCreated", "DisbandedSquadron", "JoinedSquadron", "KickedFromSquadron", "LeftSquadron",
          "SharedBookmarkToSquadron"},
         R"("timestamp":"2024-05-01T12:00:00Z","SquadronName":"A","SquadronID":2})"},
        {{"SquadronPromotion", "SquadronDemotion"},
         R"("timestamp":"2024-05-01T12:00:00Z","SquadronName":"A","OldRank":1,"NewRank":2,"NewRankName":"n","SquadronID":2})"},
    };
    expect_alike_but_event(groups);
}

TEST(SquadronRecords, RefuseRecordSpecificMistakes) {
    // Positional lengths count members from 0, without event. InvitedToSquadron has SquadronID at
    // 0 (optional), SquadronName at 1 (required) and timestamp at 2, so an empty list reports
    // length 1; SquadronApplicationRejected requires SquadronID, giving 0. SquadronStartup given
    // one value skips the optional 1 to 3 and stops at SquadronName, 4. SquadronDemotion given
    // five values passes the optional 5 and 6 and stops at SquadronName, 7.
    const ErrorCase cases[] = {
        // Keys match exactly; an unknown key met during the pass wins over a missing one.
        {R"({"event":"DisbandedSquadron","SquadronId":1})",
         "unknown field `SquadronId`, expected one of `SquadronID`, `SquadronName`, `timestamp`"},
        {R"({"event":"CancelledSquadronApplication","Squadron":"A"})",
         "unknown field `Squadron`, expected one of `SquadronID`, `SquadronName`, `timestamp`"},
        {R"({"event":"SquadronDemotion","squadronName":"A"})",
         "unknown field `squadronName`, expected one of `NewRank`, `NewRankName`, `NewRankName_Localised`, `OldRank`, "
         "`OldRankName`, `OldRankName_Localised`, `SquadronID`, `SquadronName`, `timestamp`"},
        {R"({"event":"SquadronStartup","Rank":1})",
         "unknown field `Rank`, expected one of `CurrentRank`, `CurrentRankName`, `CurrentRankName_Localised`, "
         "`SquadronID`, `SquadronName`, `timestamp`"},
        // The first missing member in member order is the one named.
        {R"({"event":"CancelledSquadronApplication","timestamp":"2024-05-01T12:00:00Z"})", "missing field `SquadronID`"},
        {R"({"event":"LeftSquadron"})", "missing field `SquadronName`"},
        {R"({"event":"SquadronStartup","SquadronName":"A"})", "missing field `CurrentRank`"},
        {R"({"event":"SquadronPromotion","timestamp":"2024-05-01T12:00:00Z","SquadronName":"A"})", "missing field `NewRank`"},
        {R"({"event":"SquadronPromotion","timestamp":"2024-05-01T12:00:00Z","SquadronName":"A","NewRank":1})",
         "missing field `OldRank`"},
        // A key given null has been seen.
        {R"({"event":"DisbandedSquadron","SquadronID":null,"SquadronID":1})", "duplicate field `SquadronID`"},
        {R"({"event":"SquadronDemotion","OldRankName":null,"OldRankName":"x"})", "duplicate field `OldRankName`"},
        {R"({"event":"InvitedToSquadron","SquadronName":"A","SquadronName":"A"})", "duplicate field `SquadronName`"},
        // The identifier is an integer, also where it is optional.
        {R"({"event":"InvitedToSquadron","SquadronID":"12"})", "invalid type: string \"12\", expected i64"},
        {R"({"event":"JoinedSquadron","SquadronID":4.5})", "invalid type: floating point `4.5`, expected i64"},
        {R"({"event":"KickedFromSquadron","SquadronID":9223372036854775808})",
         "invalid value: integer `9223372036854775808`, expected i64"},
        {R"({"event":"SquadronApplicationRejected","SquadronID":null})", "invalid type: null, expected i64"},
        // Positional lists that stop before the first required member name its position.
        {R"(["InvitedToSquadron"])", "invalid length 1, expected struct InvitedToSquadron with 3 elements"},
        {R"(["KickedFromSquadron"])", "invalid length 1, expected struct KickedFromSquadron with 3 elements"},
        {R"(["SquadronApplicationRejected"])", "invalid length 0, expected struct SquadronApplicationRejected with 3 elements"},
        {R"(["SquadronStartup",1])", "invalid length 4, expected struct SquadronStartup with 6 elements"},
        {R"(["SquadronPromotion",1])", "invalid length 3, expected struct SquadronPromotion with 9 elements"},
        {R"(["SquadronDemotion",1,"a","b",2,"c"])", "invalid length 7, expected struct SquadronDemotion with 9 elements"},
    };
    // Unknown-key texts list the kind's members in member order, without event. SquadronId and
    // squadronName fail because keys must match exactly, letter case included.
    expect_error(cases);
}

// Read by position, a null identifier is absent and the values follow member order.
TEST(SquadronRecords, PositionalFormFollowsMemberOrder) {
    // The null sits at SquadronID's position, which is optional for this kind, so it reads as
    // absent and the written object has no SquadronID.
    EXPECT_EQ(round_trip(R"(["KickedFromSquadron",null,"A","2024-05-01T12:00:00Z"])"),
              R"({"event":"KickedFromSquadron","SquadronName":"A","timestamp":"2024-05-01T12:00:00Z"})");
    // All ten positions are filled, and values map to members in member order: 1 to NewRank, "n"
    // and "N" to its names, 2 to OldRank, "o" and "O" to its names, 3 to SquadronID, then
    // SquadronName and timestamp.
    EXPECT_EQ(round_trip(R"(["SquadronDemotion",1,"n","N",2,"o","O",3,"A","2024-05-01T12:00:00Z"])"),
              R"({"event":"SquadronDemotion","NewRank":1,"NewRankName":"n","NewRankName_Localised":"N","OldRank":2,)"
              R"("OldRankName":"o","OldRankName_Localised":"O","SquadronID":3,"SquadronName":"A","timestamp":"2024-05-01T12:00:00Z"})");
    // The same null at the required SquadronID position of an application kind is a type error,
    // not an absence.
    EXPECT_EQ(read_error(R"(["SquadronApplicationApproved",null,"A","2024-05-01T12:00:00Z"])"),
              "invalid type: null, expected i64");
}

}  // namespace
