/*
 * Checks the EngineerProgress event in its two forms: a list under Engineers, or one engineer's
 * members at the top level. engineer_progress_refusal is tested directly for the text of its
 * refusal, or for none. The fixture tests then show three things: an accepted list replaces the
 * whole Engineers map, a single entry updates one engineer, and a refused event leaves the map as
 * it was. Each map value is either Ranked, a rank with its progress, or Stage, a progress word.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_map>

#include "journal/rules/standing_rules.hpp"
#include "record_test_support.hpp"
#include "tracker_test_support.hpp"

namespace velk_test {
namespace {

using velk_core::state::EngineerProgress;
using Engineers = std::unordered_map<std::string, EngineerProgress>;
using Ranked = EngineerProgress::Ranked;
using Stage = EngineerProgress::Progress;

// An empty entries string gives an empty array, which is refused just like an event with no
// Engineers at all.
std::string engineers(std::string_view entries) {
    return line("EngineerProgress", R"("Engineers":[)" + std::string(entries) + "]");
}
std::string single(std::string_view members) { return line("EngineerProgress", members); }

// Farseer is Unlocked with both rank members and becomes Ranked{3, 50}. McQuinn has no rank and
// becomes Stage{"Invited"}.
const char* const kFarseer =
    R"({"Engineer":"Felicity Farseer","EngineerID":300100,"Progress":"Unlocked","RankProgress":50,"Rank":3})";
const char* const kMcQuinn = R"({"Engineer":"Tod McQuinn","EngineerID":300260,"Progress":"Invited"})";

TEST(EngineerProgressVetting, RefusesEventsThatMakeNoSense) {
    // nullopt means the event is accepted. The forms differ: in a list entry, an EngineerID of 0
    // or an empty name counts as missing, while the single form only asks that EngineerID be
    // present and lets a RankProgress of 0 pass. Unlocked needs both Rank and RankProgress in
    // either form.
    const struct {
        std::string line;
        std::optional<std::string> refusal;
    } cases[] = {
        {engineers(std::string(kFarseer) + "," + kMcQuinn), std::nullopt},
        {line("EngineerProgress", R"("Engineers":[)" + std::string(kMcQuinn) + R"(],"Progress":"Known")"),
         "EngineerProgress has BOTH 'Engineers' and 'Progress'"},
        {line("EngineerProgress"), "EngineerProgress missing both 'Engineers' and 'Progress'"},
        {engineers(""), "EngineerProgress missing both 'Engineers' and 'Progress'"},
        {engineers(R"({"Engineer":"","EngineerID":1,"Progress":"Known"})"), "Engineer entry missing 'Engineer'"},
        {engineers(R"({"Engineer":"A","EngineerID":0,"Progress":"Known"})"), "Engineer entry missing 'EngineerID'"},
        {engineers(R"({"Engineer":"A","EngineerID":1,"Progress":""})"), "Engineer entry missing 'Progress'"},
        {engineers(R"({"Engineer":"A","EngineerID":1,"Progress":"Unlocked","RankProgress":0})"),
         "Engineer entry missing 'Rank'"},
        {engineers(R"({"Engineer":"A","EngineerID":1,"Progress":"Unlocked","Rank":1})"),
         "Engineer entry missing 'RankProgress'"},
        {engineers(R"({"Engineer":"A","EngineerID":1,"Progress":"Known"})"), std::nullopt},
        {single(R"("EngineerID":1,"Progress":"Known")"), "Progress event missing 'Engineer'"},
        {single(R"("Engineer":"A","Progress":"Known")"), "Progress event missing 'EngineerID'"},
        {single(R"("Engineer":"A","EngineerID":1,"Progress":"Unlocked","RankProgress":5)"),
         "Progress event missing 'Rank'"},
        {single(R"("Engineer":"A","EngineerID":1,"Progress":"Unlocked","Rank":2)"),
         "Progress event missing 'RankProgress'"},
        {single(R"("Engineer":"A","EngineerID":1,"Progress":"Known")"), std::nullopt},
        {single(R"("Engineer":"A","EngineerID":0,"Progress":"Invited")"), std::nullopt},  // only presence counts
        {single(R"("Engineer":"A","EngineerID":1,"Progress":"Unlocked","Rank":2,"RankProgress":0)"), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto event = read_event(c.line);
        const auto& record = *event.get_if<velk_core::schema2::engineer_progress::EngineerProgress>();
        const auto refusal = velk_core::journal::rules::engineer_progress_refusal(record);
        // The refusal is turned into std::string so that its message text is compared with the
        // expected one.
        EXPECT_EQ(refusal ? std::optional<std::string>(*refusal) : std::nullopt, c.refusal) << c.line;
    }
}

class EngineerStanding : public TrackerTest {};

TEST_F(EngineerStanding, ListFormReplacesEveryEngineer) {
    // "Old Friend" is seeded only to show that a list drops any engineer it does not name.
    state().Engineers.edit().emplace("Old Friend", Stage{"Known"});
    apply_and_expect_unchanged(engineers(std::string(kFarseer) + "," + kMcQuinn));
    EXPECT_EQ(state().Engineers,
              (Engineers{{"Felicity Farseer", Ranked{3, 50}}, {"Tod McQuinn", Stage{"Invited"}}}));
}

TEST_F(EngineerStanding, ListFormTakesTheLastEntryOfAnEngineerAndARankOverTheStage) {
    apply(engineers(
        R"({"Engineer":"A","EngineerID":1,"Progress":"Invited"},)"
        R"({"Engineer":"A","EngineerID":1,"Progress":"Known","Rank":4294967298,"RankProgress":4294967306})"));
    // The second entry for A wins, and its Rank makes it Ranked even though its Progress is
    // "Known". Both numbers keep only their low 32 bits: 4294967298 is 2^32 + 2, giving rank 2,
    // and 4294967306 is 2^32 + 10, giving progress 10.
    EXPECT_EQ(state().Engineers, (Engineers{{"A", Ranked{2, 10}}}));  // low 32 bits
}

TEST_F(EngineerStanding, SingleFormUpdatesOneEngineer) {
    apply(engineers(std::string(kFarseer) + "," + kMcQuinn));
    // Only McQuinn changes. Ryder is new, and a Rank without RankProgress is accepted outside
    // Unlocked and stored with progress 0.
    apply_and_expect_unchanged(single(R"("Engineer":"Tod McQuinn","EngineerID":300260,"Progress":"Known")"));
    apply(single(R"("Engineer":"Liz Ryder","EngineerID":300080,"Progress":"Known","Rank":1)"));
    EXPECT_EQ(state().Engineers, (Engineers{{"Felicity Farseer", Ranked{3, 50}},
                                            {"Tod McQuinn", Stage{"Known"}},
                                            {"Liz Ryder", Ranked{1, 0}}}));
}

TEST_F(EngineerStanding, RefusedEventsChangeNothing) {
    apply(engineers(kFarseer));
    const Engineers before = state().Engineers;
    // The first line is refused for its second entry, so McQuinn's valid entry in it is not
    // applied either. The last line is an Unlocked single event without RankProgress.
    const std::string refused[] = {
        // the second entry spoils the whole list
        engineers(std::string(kMcQuinn) + R"(,{"Engineer":"B","EngineerID":0,"Progress":"Known"})"),
        line("EngineerProgress", R"("Engineers":[)" + std::string(kMcQuinn) + R"(],"Progress":"Known")"),
        single(R"("Engineer":"Tod McQuinn","EngineerID":300260,"Progress":"Unlocked","Rank":2)"),
    };
    for (const auto& text : refused) {
        apply_and_expect_unchanged(text);
        EXPECT_EQ(state().Engineers, before) << text;
    }
}

}  // namespace
}  // namespace velk_test
