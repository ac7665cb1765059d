/*
 * Tests how the tracker keeps commander ranks, rank progress, promotions, online friends and the
 * Powerplay summary by building journal lines and checking the state they leave. rank_line builds
 * a Rank or Progress event in which only Combat varies, so a test can probe one number while the
 * other five members stay fixed. The fixture tests apply lines in order on one state, and order
 * matters: progress is only kept for ranks an earlier Rank or Promotion named. The replay test
 * gives whole line sequences together with a function that fills in the state each sequence should
 * yield.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

#include "tracker_test_support.hpp"

namespace velk_test {
namespace {

using Ranks = std::unordered_map<std::string, std::pair<std::int32_t, std::int32_t>>;

// Combat is taken as a 64-bit value so tests can pass numbers beyond 32 bits; the other five
// members always get 1, 2, 3, 4 and 0. For example, rank_line("Rank", 5) yields
// "Combat":5,"Trade":1,"Explore":2,"Empire":3,"Federation":4,"CQC":0, and any extra text is
// appended as further raw members.
std::string rank_line(std::string_view name, std::int64_t combat, std::string_view extra = "") {
    std::string members = R"("Combat":)" + std::to_string(combat) +
                          R"(,"Trade":1,"Explore":2,"Empire":3,"Federation":4,"CQC":0)";
    // The comma is added only when there is extra text, so the default empty extra still gives a
    // well-formed member list.
    if (!extra.empty()) members += "," + std::string(extra);
    return line(name, members);
}

// rank and progress give identical members under different event names, so a Progress line's
// values equal the Rank line's levels; that is why Trade ends as {1, 1} after both.
std::string rank(std::int64_t combat, std::string_view extra = "") { return rank_line("Rank", combat, extra); }
std::string progress(std::int64_t combat, std::string_view extra = "") {
    return rank_line("Progress", combat, extra);
}

class Ranking : public TrackerTest {};

TEST_F(Ranking, RankSetsEveryNamedRankWithoutProgress) {
    // The Progress line arrives before any Rank line, so no rank is known yet for it to land on.
    apply(progress(40));
    EXPECT_TRUE(state().ranks->empty());  // progress within unknown ranks is not kept

    // The Combat progress of 40 sent earlier is not recovered: every named rank gets its level
    // with a progress of 0.
    apply_and_expect_unchanged(rank(5));
    EXPECT_EQ(state().ranks,
              (Ranks{{"Combat", {5, 0}}, {"Trade", {1, 0}}, {"Explore", {2, 0}}, {"Empire", {3, 0}},
                     {"Federation", {4, 0}}, {"CQC", {0, 0}}}));
}

// progress(140) puts Combat at the cap of 100 and Trade at its own value of 1, while Soldier and
// Exobiologist stay absent because the Rank line did not name them.
TEST_F(Ranking, ProgressIsCappedAt100AndOnlyForKnownRanks) {
    apply(rank(5));
    apply_and_expect_unchanged(progress(140, R"("Soldier":30,"Exobiologist":20)"));
    EXPECT_EQ(state().ranks->at("Combat"), std::pair(5, 100));
    EXPECT_EQ(state().ranks->at("Trade"), std::pair(1, 1));
    EXPECT_FALSE(state().ranks->contains("Soldier"));
    EXPECT_FALSE(state().ranks->contains("Exobiologist"));

    apply(rank(5, R"("Soldier":1)"));  // Soldier is now known
    // Combat falls from 100 back to 40, so each Progress line overwrites earlier progress rather
    // than adding to it.
    apply(progress(40, R"("Soldier":30)"));
    EXPECT_EQ(state().ranks->at("Soldier"), std::pair(1, 30));
    EXPECT_EQ(state().ranks->at("Combat"), std::pair(5, 40));
}

// Promotion sets Combat to {6, 0} even though progress(60) had just set its progress; Trade keeps
// the {1, 1} that the same progress line gave it.
TEST_F(Ranking, PromotionSetsOnlyTheNamedRanksAndResetsTheirProgress) {
    apply(rank(5));
    apply(progress(60));
    apply_and_expect_unchanged(line("Promotion", R"("Combat":6)"));
    EXPECT_EQ(state().ranks->at("Combat"), std::pair(6, 0));
    EXPECT_EQ(state().ranks->at("Trade"), std::pair(1, 1));  // untouched: its progress is kept

    // Unlike Progress, a Promotion naming an unknown rank adds it: Exobiologist joins the six
    // named ranks, giving seven entries.
    apply(line("Promotion", R"("Exobiologist":2)"));
    EXPECT_EQ(state().ranks->at("Exobiologist"), std::pair(2, 0));
    EXPECT_EQ(state().ranks->size(), 7u);
}

// Each value is cut to its low 32 bits as a signed number; the rank takes that number, and the
// progress takes it capped at 100 from above only. For example, 2^32 + 101 gives rank 101 and
// progress 100, while -3 stays -3 in both because the cap sets no lower bound.
TEST_F(Ranking, ValuesKeepTheirLow32Bits) {
    constexpr std::int32_t min32 = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int64_t value;
        std::int32_t rank;
        std::int32_t progress;  // after the cap at 100
    } cases[] = {
        {7, 7, 7},
        {4294967301, 5, 5},               // 2^32 + 5
        {2147483648, min32, min32},       // 2^31 wraps to the most negative
        {4294967396, 100, 100},           // 2^32 + 100
        {4294967397, 101, 100},           // 2^32 + 101
        {-3, -3, -3},
        {-4294967291, 5, 5},              // -(2^32) + 5
    };
    for (const auto& c : cases) {
        apply(rank(c.value));
        // Applying a Rank line resets Combat's progress to 0 on every pass, so the preceding case
        // cannot leak into this check.
        EXPECT_EQ(state().ranks->at("Combat"), std::pair(c.rank, 0)) << c.value;
        // The same raw value is sent again as progress, so the cap is tested on exactly the number
        // the rank kept.
        apply(progress(c.value));
        EXPECT_EQ(state().ranks->at("Combat").second, c.progress) << c.value;
    }
}

class FriendsOnline : public TrackerTest {};

// Only the exact statuses "Added" and "Online" keep a name; any other status removes it, including
// "added" in lower case. Removing a name that was never present, as with Cy, is harmless.
TEST_F(FriendsOnline, AddedOrOnlineNamesAreKeptAnyOtherStatusRemoves) {
    const struct {
        const char* name;
        const char* status;
        bool online_after;
    } steps[] = {
        {"Ann", "Added", true},      {"Ann", "Offline", false}, {"Bob", "Online", true},
        {"Bob", "added", false},     {"Cy", "Requested", false}, {"Dee", "Online", true},
        {"Dee", "Declined", false},  {"Eve", "Online", true},   {"Eve", "Lost", false},
        {"eve", "Online", true},
    };
    for (const auto& step : steps) {
        apply_and_expect_unchanged(
            line("Friends", R"("Status":")" + std::string(step.status) + R"(","Name":")" + step.name + '"'));
        // Membership is checked after every step, so a wrong result points at the exact status
        // that caused it.
        EXPECT_EQ(state().friends->contains(step.name), step.online_after) << step.name << " " << step.status;
    }
    EXPECT_EQ(state().friends, (std::unordered_set<std::string>{"eve"}));  // names are case-sensitive
}


class PowerplayStanding : public TrackerTest {};

// The first Rank value, 2^32 + 2, is kept as its low 32 bits, 2, in an unsigned field.
TEST_F(PowerplayStanding, TheSummaryReplacesEveryMember) {
    apply_and_expect_unchanged(line(
        "Powerplay", R"("Power":"Aisling Duval","Rank":4294967298,"Merits":120,"Votes":3,"TimePledged":86400)"));
    // The first summary fills every member it carries, including Votes.
    EXPECT_EQ(state().powerplay, (velk_core::state::PowerplayInfo{
                                     .Merits = 120, .Votes = 3, .TimePledged = 86400, .Power = "Aisling Duval", .Rank = 2u}));

    // Votes come and go with the event; a negative rank keeps its low 32 bits.
    apply(line("Powerplay", R"("Power":"Zemina Torval","Rank":-1,"Merits":0,"TimePledged":60)"));
    // Votes is absent from the second summary, so the expected value leaves it at its default
    // instead of keeping 3, and Rank -1 becomes 4294967295.
    EXPECT_EQ(state().powerplay, (velk_core::state::PowerplayInfo{
                                     .Merits = 0, .TimePledged = 60, .Power = "Zemina Torval", .Rank = 4294967295u}));
}

// Each case passes a description, the lines to replay and a function that fills an expected
// GameState starting from defaults.
TEST(StandingReplay, RanksEngineersPowerAndFriends) {
    using velk_core::state::EngineerProgress;
    using velk_core::state::GameState;
    expect_replays({
        {"a rank, its progress, then a promotion",
         {rank(5), progress(140), line("Promotion", R"("Combat":6)"), progress(30, R"("Soldier":10)")},
         [](GameState& s) {
             // Combat is 6 from the promotion and 30 from the last progress line; the other ranks
             // keep their values from progress(140), and Soldier stays absent because no Rank line
             // named it.
             s.ranks = {{"Combat", {6, 30}}, {"Trade", {1, 1}},      {"Explore", {2, 2}},
                        {"Empire", {3, 3}},  {"Federation", {4, 4}}, {"CQC", {0, 0}}};
         }},
        {"engineers listed, then one of them reported alone",
         {line("EngineerProgress",
                R"("Engineers":[{"Engineer":"Felicity Farseer","EngineerID":300100,"Progress":"Unlocked","Rank":3,"RankProgress":50},)"
                R"({"Engineer":"Tod McQuinn","EngineerID":300260,"Progress":"Invited"}])"),
          line("EngineerProgress", R"("Engineer":"Tod McQuinn","EngineerID":300260,"Progress":"Unlocked","Rank":1,"RankProgress":0)")},
         [](GameState& s) {
             // The second event names only Tod McQuinn; it updates his entry to Ranked{1, 0} and
             // leaves Felicity Farseer's entry from the full list in place.
             s.Engineers = {{"Felicity Farseer", EngineerProgress::Ranked{3, 50}},
                            {"Tod McQuinn", EngineerProgress::Ranked{1, 0}}};
         }},
        {"power play and friends",
         {line("Powerplay", R"("Power":"Aisling Duval","Rank":2,"Merits":120,"TimePledged":86400)"),
          line("Friends", R"("Status":"Online","Name":"Ann")"), line("Friends", R"("Status":"Online","Name":"Bob")"),
          line("Friends", R"("Status":"Offline","Name":"Ann")")},
         [](GameState& s) {
             // Votes was not sent, so it stays at its default.
             s.powerplay = {.Merits = 120, .TimePledged = 86400, .Power = "Aisling Duval", .Rank = 2u};
             // Ann went offline after coming online, so only Bob is left.
             s.friends = {"Bob"};
         }},
    });
}

}  // namespace
}  // namespace velk_test
