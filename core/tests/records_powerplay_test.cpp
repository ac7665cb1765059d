// Power-play records: each declaration checked against its member table,
// one realistic line per kind read and written back, then the cases the
// tables cannot show (kinds that share members, the order in which missing
// members are named, repeated keys whose first value was null, integer limits).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_sample_checks.hpp"
#include "record_test_support.hpp"

namespace {

using namespace velk_test;

// The UTC form serves both as the sample input and, when a sample gives no separate output, as the
// expected written form.
const std::string time_in = R"("2024-05-01T12:00:00Z")";
// A time with an offset is held, and written, in UTC.
const std::string offset_time_in = R"("2024-05-01 14:00:00+02:00")";
// The offset input 14:00+02:00 is 14 − 2 = 12:00 in UTC, so it is expected back as 12:00:00Z with
// a "T" separator and a "Z" suffix.
const std::string offset_time_out = R"("2024-05-01T12:00:00Z")";

// Each sample names a record kind and lists its members in member order, each marked required or
// optional with its type, a sample value and, where it differs, the expected written value. The
// sample values include negatives (Merits −25) and the i64 maximum for TotalMerits. The Powerplay
// timestamp uses the offset form, so that kind also checks conversion to UTC.
std::vector<RecordSample> standing_samples() {
    std::vector<RecordSample> samples = {
        {"Powerplay", false,
         {event_member(), required("Merits", integer_type, "-25"), required("Power", text_type, R"("Aisling Duval")"),
          required("Rank", integer_type, "3"), required("TimePledged", integer_type, "2592000"),
          required("timestamp", time_type, offset_time_in, offset_time_out), optional("Votes", integer_type, "0")}},
        {"PowerplayDefect", false,
         {event_member(), required("FromPower", text_type, R"("Zachary Hudson")"), required("timestamp", time_type, time_in),
          required("ToPower", text_type, R"("Felicia Winters")")}},
        {"PowerplayRank", false,
         {event_member(), required("Power", text_type, R"("Edmund Mahon")"), required("Rank", integer_type, "5"),
          required("timestamp", time_type, time_in)}},
        {"PowerplayMerits", false,
         {event_member(), required("MeritsGained", integer_type, "-40"), required("Power", text_type, R"("Jerome Archer")"),
          required("timestamp", time_type, time_in), required("TotalMerits", integer_type, "9223372036854775807")}},
    };
    // Join and Leave have identical members, so one member list builds both kinds;
    // KindsWithTheSameMembersDifferOnlyInTheirEventName checks that they write alike.
    for (const char* event : {"PowerplayJoin", "PowerplayLeave"})
        samples.push_back({event, false,
                           {event_member(), required("Power", text_type, R"("Li Yong-Rui")"),
                            required("timestamp", time_type, time_in)}});
    // The result holds four listed kinds plus the two added by the loop, six in all.
    return samples;
}

// Member order here is alphabetical without regard to case, so Cost, Amount and Count come before
// event ("cost" < "event"), and TimePledged sorts before timestamp because 'p' < 's'.
std::vector<RecordSample> activity_samples() {
    // VoteToConsolidate is given −1 to show that a negative count is accepted. System is optional
    // and its sample is an empty text. The Systems sample repeats "Lembava", so the list is taken
    // with its repeats.
    std::vector<RecordSample> samples = {
        {"PowerplayFastTrack", false,
         {required("Cost", integer_type, "-500000"), event_member(), required("Power", text_type, R"("Pranav Antal")"),
          required("timestamp", time_type, time_in)}},
        {"PowerplaySalary", false,
         {required("Amount", integer_type, "1500000"), event_member(), required("Power", text_type, R"("Arissa Lavigny-Duval")"),
          required("timestamp", time_type, time_in)}},
        {"PowerplayVote", false,
         {event_member(), required("Power", text_type, R"("Denton Patreus")"), optional("System", text_type, R"("")"),
          required("timestamp", time_type, time_in), required("VoteToConsolidate", integer_type, "-1"),
          required("Votes", integer_type, "12")}},
        {"PowerplayVoucher", false,
         {event_member(), required("Power", text_type, R"("Yuri Grom")"),
          required("Systems", list_type, R"(["Lembava","Lembava","Sol"])"), required("timestamp", time_type, time_in)}},
    };
    // Collect and Deliver share one member list in the same way as Join and Leave. Type_Localised
    // is the only optional member in this pair.
    for (const char* event : {"PowerplayCollect", "PowerplayDeliver"})
        samples.push_back({event, false,
                           {required("Count", integer_type, "10"), event_member(),
                            required("Power", text_type, R"("Zemina Torval")"), required("timestamp", time_type, time_in),
                            required("Type", text_type, R"("$powerplay_type_imperial_slaves;")"),
                            optional("Type_Localised", text_type, R"("Imperial Slaves")")}});
    // The result holds four listed kinds plus the two added by the loop, six in all.
    return samples;
}

// The standing samples are checked against their member tables.
TEST(PowerplayRecords, StandingRecordsFollowTheirMemberTables) {
    check_record_samples(standing_samples());
}

// The activity samples are checked in the same way as the standing ones.
TEST(PowerplayRecords, ActivityRecordsFollowTheirMemberTables) {
    check_record_samples(activity_samples());
}

// One line per kind, as the game writes it, read and written back in member
// order; the written text reads back to itself.
TEST(PowerplayRecords, EveryKindReadsAndWritesInMemberOrder) {
    // Each input is spaced and ordered as the game writes it, and each output is compact. The
    // second Powerplay line has no Votes, and its output omits Votes, so an absent optional member
    // is not written. The second PowerplayVote gives System as null, and its output has no System,
    // so null is written like absence. Collect and Deliver outputs start with Count because member
    // order puts it before event.
    const LineCase cases[] = {
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"Powerplay", "Power":"Aisling Duval", "Rank":2, "Merits":180, "Votes":0, "TimePledged":3023467 })",
         R"({"event":"Powerplay","Merits":180,"Power":"Aisling Duval","Rank":2,"TimePledged":3023467,"timestamp":"2024-05-01T12:00:00Z","Votes":0})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"Powerplay", "Power":"Nakato Kaine", "Rank":1, "Merits":0, "TimePledged":60 })",
         R"({"event":"Powerplay","Merits":0,"Power":"Nakato Kaine","Rank":1,"TimePledged":60,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"PowerplayJoin", "Power":"Zachary Hudson" })",
         R"({"event":"PowerplayJoin","Power":"Zachary Hudson","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"PowerplayLeave", "Power":"Zachary Hudson" })",
         R"({"event":"PowerplayLeave","Power":"Zachary Hudson","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"PowerplayDefect", "FromPower":"Zachary Hudson", "ToPower":"Felicia Winters" })",
         R"({"event":"PowerplayDefect","FromPower":"Zachary Hudson","timestamp":"2024-05-01T12:00:00Z","ToPower":"Felicia Winters"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"PowerplayRank", "Power":"Edmund Mahon", "Rank":4 })",
         R"({"event":"PowerplayRank","Power":"Edmund Mahon","Rank":4,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"PowerplayMerits", "Power":"Jerome Archer", "MeritsGained":120, "TotalMerits":4820 })",
         R"({"event":"PowerplayMerits","MeritsGained":120,"Power":"Jerome Archer","timestamp":"2024-05-01T12:00:00Z","TotalMerits":4820})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"PowerplayCollect", "Power":"Zemina Torval", "Type":"$powerplay_type_imperial_slaves;", "Type_Localised":"Imperial Slaves", "Count":10 })",
         R"({"Count":10,"event":"PowerplayCollect","Power":"Zemina Torval","timestamp":"2024-05-01T12:00:00Z","Type":"$powerplay_type_imperial_slaves;","Type_Localised":"Imperial Slaves"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"PowerplayDeliver", "Power":"Zemina Torval", "Type":"$powerplay_type_imperial_slaves;", "Count":10 })",
         R"({"Count":10,"event":"PowerplayDeliver","Power":"Zemina Torval","timestamp":"2024-05-01T12:00:00Z","Type":"$powerplay_type_imperial_slaves;"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"PowerplayFastTrack", "Power":"Pranav Antal", "Cost":250000 })",
         R"({"Cost":250000,"event":"PowerplayFastTrack","Power":"Pranav Antal","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"PowerplaySalary", "Power":"Arissa Lavigny-Duval", "Amount":1000000 })",
         R"({"Amount":1000000,"event":"PowerplaySalary","Power":"Arissa Lavigny-Duval","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"PowerplayVote", "Power":"Denton Patreus", "Votes":5, "VoteToConsolidate":1, "System":"Eotienses" })",
         R"({"event":"PowerplayVote","Power":"Denton Patreus","System":"Eotienses","timestamp":"2024-05-01T12:00:00Z","VoteToConsolidate":1,"Votes":5})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"PowerplayVote", "Power":"Denton Patreus", "Votes":5, "VoteToConsolidate":0, "System":null })",
         R"({"event":"PowerplayVote","Power":"Denton Patreus","timestamp":"2024-05-01T12:00:00Z","VoteToConsolidate":0,"Votes":5})"},
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"PowerplayVoucher", "Power":"Yuri Grom", "Systems":["Lembava","Sol"] })",
         R"({"event":"PowerplayVoucher","Power":"Yuri Grom","Systems":["Lembava","Sol"],"timestamp":"2024-05-01T12:00:00Z"})"},
        // A required list given empty is still written.
        {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"PowerplayVoucher", "Power":"Yuri Grom", "Systems":[] })",
         R"({"event":"PowerplayVoucher","Power":"Yuri Grom","Systems":[],"timestamp":"2024-05-01T12:00:00Z"})"},
    };
    // Each pair is checked from input to expected output; per the comment above the test, the
    // written text also reads back to itself.
    expect_round_trip(cases);
}

// The JSON value tree holds the same members with the keys in byte order.
TEST(PowerplayRecords, TreeHoldsTheKeysInByteOrder) {
    // Byte order puts every uppercase key before every lowercase one. For example, 'T' (0x54) and
    // 'V' (0x56) both sort before 'e' (0x65), so TimePledged and Votes come before event, and
    // event comes before timestamp. This differs from member order, where event comes first.
    const LineCase cases[] = {
        {R"({"event":"Powerplay","timestamp":"2024-05-01T12:00:00Z","Power":"A","Rank":2,"Merits":1,"Votes":7,"TimePledged":3})",
         R"({"Merits":1,"Power":"A","Rank":2,"TimePledged":3,"Votes":7,"event":"Powerplay","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"event":"PowerplayMerits","timestamp":"2024-05-01T12:00:00Z","Power":"A","MeritsGained":1,"TotalMerits":2})",
         R"({"MeritsGained":1,"Power":"A","TotalMerits":2,"event":"PowerplayMerits","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"event":"PowerplayVoucher","timestamp":"2024-05-01T12:00:00Z","Power":"A","Systems":[]})",
         R"({"Power":"A","Systems":[],"event":"PowerplayVoucher","timestamp":"2024-05-01T12:00:00Z"})"},
    };
    // Unlike the round trips above, these outputs are the value tree's key order, not member
    // order.
    expect_tree(cases);
}

// Kinds that share their members write the same apart from "event".
TEST(PowerplayRecords, KindsWithTheSameMembersDifferOnlyInTheirEventName) {
    // Each group pairs kinds with one member body, the text after the event key. Every kind in the
    // group is written from that body, and only the event value may differ in the results.
    const SharedMembers groups[] = {
        {{"PowerplayJoin", "PowerplayLeave"}, R"("timestamp":"2024-05-01T12:00:00Z","Power":"A"})"},
        {{"PowerplayCollect", "PowerplayDeliver"},
         R"("timestamp":"2024-05-01T12:00:00Z","Power":"A","Type":"t","Type_Localised":"T","Count":2})"},
    };
    // Both shared pairs from the sample builders are covered.
    expect_alike_but_event(groups);
}

TEST(PowerplayRecords, RefuseRecordSpecificMistakes) {
    // An unknown-key message lists the expected keys in member order. With two keys it reads
    // "expected `A` or `B`", and with more it reads "expected one of". Matching is exact, so
    // "power" and "Type_localised" are unknown even though they differ from real keys only in
    // case.
    const ErrorCase cases[] = {
        // Keys match exactly; an unknown key met during the pass wins over a missing one.
        {R"({"event":"Powerplay","power":"A"})",
         "unknown field `power`, expected one of `Merits`, `Power`, `Rank`, `TimePledged`, `timestamp`, `Votes`"},
        {R"({"event":"PowerplayJoin","Power":"A","Extra":1})", "unknown field `Extra`, expected `Power` or `timestamp`"},
        {R"({"event":"PowerplayCollect","Type_localised":"x"})",
         "unknown field `Type_localised`, expected one of `Count`, `Power`, `timestamp`, `Type`, `Type_Localised`"},
        {R"({"event":"PowerplayVoucher","Name":"x"})", "unknown field `Name`, expected one of `Power`, `Systems`, `timestamp`"},
        // The first missing member in member order is the one named.
        {R"({"event":"Powerplay","timestamp":"2024-05-01T12:00:00Z","Power":"A","Rank":1,"TimePledged":1})",
         "missing field `Merits`"},
        {R"({"event":"Powerplay","timestamp":"2024-05-01T12:00:00Z","Rank":1,"TimePledged":1})", "missing field `Merits`"},
        {R"({"event":"PowerplayDefect","FromPower":"A"})", "missing field `timestamp`"},
        {R"({"event":"PowerplayMerits","MeritsGained":1,"Power":"A"})", "missing field `timestamp`"},
        {R"({"event":"PowerplayDeliver","timestamp":"2024-05-01T12:00:00Z","Power":"A"})", "missing field `Count`"},
        {R"({"event":"PowerplaySalary","timestamp":"2024-05-01T12:00:00Z"})", "missing field `Amount`"},
        {R"({"event":"PowerplayVote","timestamp":"2024-05-01T12:00:00Z","Power":"A"})", "missing field `VoteToConsolidate`"},
        // A key given null has been seen.
        {R"({"event":"Powerplay","Votes":null,"Votes":1})", "duplicate field `Votes`"},
        {R"({"event":"PowerplayCollect","Type_Localised":null,"Type_Localised":"x"})", "duplicate field `Type_Localised`"},
        {R"({"event":"PowerplayVote","System":"a","System":"a"})", "duplicate field `System`"},
        {R"({"event":"PowerplayJoin","Power":"A","Power":"A"})", "duplicate field `Power`"},
        // Integers are integers: no float, no text, nothing beyond i64.
        {R"({"event":"Powerplay","Merits":1.0})", "invalid type: floating point `1.0`, expected i64"},
        {R"({"event":"Powerplay","Merits":-0})", "invalid type: floating point `-0.0`, expected i64"},
        {R"({"event":"Powerplay","Merits":1e20})", "invalid type: floating point `1e+20`, expected i64"},
        {R"({"event":"Powerplay","Merits":18446744073709551615})",
         "invalid value: integer `18446744073709551615`, expected i64"},
        {R"({"event":"Powerplay","Rank":"3"})", "invalid type: string \"3\", expected i64"},
        {R"({"event":"PowerplayMerits","TotalMerits":9223372036854775808})",
         "invalid value: integer `9223372036854775808`, expected i64"},
        {R"({"event":"PowerplayFastTrack","Cost":2.0})", "invalid type: floating point `2.0`, expected i64"},
        {R"({"event":"Powerplay","Power":3})", "invalid type: integer `3`, expected a string"},
        // The systems are a list of texts.
        {R"({"event":"PowerplayVoucher","Systems":"Sol"})", "invalid type: string \"Sol\", expected a sequence"},
        {R"({"event":"PowerplayVoucher","Systems":["Sol",3]})", "invalid type: integer `3`, expected a string"},
        // Time texts.
        {R"({"event":"PowerplayJoin","Power":"A","timestamp":"2024-05-01"})", "premature end of input"},
        {R"({"event":"PowerplayJoin","Power":"A","timestamp":"2024-05-01T10:00:00Zx"})", "trailing input"},
        // A positional list stopping at an optional member goes on to the next one.
        {R"(["PowerplayVote","A"])", "invalid length 2, expected struct PowerplayVote with 5 elements"},
    };
    // The expected error texts must match exactly, so changing a message's wording or its key
    // order breaks this test.
    expect_error(cases);
}

// Read by position, the timestamp stands where member order puts it, and
// `event` is the record's name.
TEST(PowerplayRecords, PositionalFormFollowsMemberOrder) {
    // Elements follow member order after the event name: FromPower, then timestamp, then ToPower.
    // The timestamp therefore sits between the two power names, not at the end.
    EXPECT_EQ(round_trip(R"(["PowerplayDefect","A","2024-05-01T12:00:00Z","B"])"),
              R"({"event":"PowerplayDefect","FromPower":"A","timestamp":"2024-05-01T12:00:00Z","ToPower":"B"})");
    // The trailing optional Votes is left off; because nothing required follows it, the record is
    // complete and the output omits Votes.
    EXPECT_EQ(round_trip(R"(["Powerplay",1,"A",2,3,"2024-05-01T12:00:00Z"])"),
              R"({"event":"Powerplay","Merits":1,"Power":"A","Rank":2,"TimePledged":3,"timestamp":"2024-05-01T12:00:00Z"})");
    // A null in System's slot leaves System unset, so the output has no System key, just as with a
    // keyed null.
    EXPECT_EQ(round_trip(R"(["PowerplayVote","A",null,"2024-05-01T12:00:00Z",0,1])"),
              R"({"event":"PowerplayVote","Power":"A","timestamp":"2024-05-01T12:00:00Z","VoteToConsolidate":0,"Votes":1})");
}

}  // namespace
