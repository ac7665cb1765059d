/*
 * Checks the game-load rules. Fileheader throws away the whole state and keeps only its language,
 * game version and build. LoadGame then sets the commander's money and flags, clears crew, travel
 * and place, and leaves Docked alone. Commander marks the tracker as in game and records FID, and
 * a later Fileheader ends that; NewCommander changes nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tracker_test_support.hpp"

namespace velk_test {
namespace {

using velk_core::state::GameState;

// The build value keeps its trailing space, and the expected states copy it exactly.
const std::string kFileheader =
    line("Fileheader", R"("part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.0.0.100","build":"r1 ")");

// extra is appended as further members after the fixed ones.
std::string load_game(std::string_view extra = "") {
    std::string members = R"("FID":"F42","Commander":"Ann","Horizons":true,"Credits":1000,"Loan":0)";
    if (!extra.empty()) members += "," + std::string(extra);
    return line("LoadGame", members);
}

class GameLoad : public TrackerTest {};

// Money, cargo, modules, friends and docking are all set beforehand, so a result equal to a fresh
// state plus three fields shows that every one of them was dropped.
TEST_F(GameLoad, FileheaderStartsAFreshStateWithTheGameVersion) {
    apply(load_game(R"("Ship":"FlightSuit")"));
    apply(line("Commander", R"("FID":"F42","Name":"Ann")"));
    state().cargo.edit()["gold"] = 3;
    state().Modules.edit().emplace("Slot01", velk_core::state::Module{});
    state().friends.edit().insert("Bob");
    state().Docked = true;
    ASSERT_TRUE(in_game());

    apply_and_expect_unchanged(kFileheader);

    GameState expected;
    expected.language = "English/UK";
    expected.gameversion = "4.0.0.100";
    expected.build = "r1 ";
    EXPECT_EQ(state(), expected);
    EXPECT_FALSE(in_game());
}

TEST_F(GameLoad, SetsTheCommandersGameAndForgetsTheLocation) {
    apply(kFileheader);
    auto& s = state();
    // Each field set here either differs from what the load carries or is one the load must clear.
    s.Credits = 99999999;
    s.Captain = "Bob";
    s.Role = "Helm";
    s.Taxi = s.dropship = s.Docked = true;
    s.StarSystem = "Sol";
    s.SystemAddress = 10477373803;
    s.StarPos = {0.0, 0.0, 0.0};
    s.Population = 22780919531;
    s.Body = "Earth";
    s.BodyID = 3;
    s.BodyType = "Planet";
    s.StationName = "Abraham Lincoln";
    s.StationType = "Orbis";
    s.MarketID = 128016640;

    apply_and_expect_unchanged(load_game());

    GameState expected;
    expected.language = "English/UK";
    expected.gameversion = "4.0.0.100";
    expected.build = "r1 ";
    expected.Credits = 1000;
    expected.FID = "F42";
    expected.Horizons = true;
    // Odyssey is false because the LoadGame line lacks it, even though the Fileheader said true.
    expected.Odyssey = false;
    expected.Loan = 0;
    expected.Docked = true;  // docking is left to the location events
    EXPECT_EQ(state(), expected);
}

TEST_F(GameLoad, OdysseyOnlyWhenTheLoadSaysSo) {
    const struct {
        const char* extra;
        bool odyssey;
    } cases[] = {{"", false}, {R"("Odyssey":false)", false}, {R"("Odyssey":true)", true}};
    for (const auto& c : cases) {
        // Starting from the opposite value proves that each load writes the flag, and that an
        // absent member writes false.
        state().Odyssey = !c.odyssey;
        apply(load_game(c.extra));
        EXPECT_EQ(state().Odyssey, c.odyssey) << c.extra;
        EXPECT_EQ(state().Horizons, std::optional<bool>(true));
    }
}

TEST_F(GameLoad, OnFootWhenTheShipIsASuit) {
    // In these cases, FlightSuit and the Utility, Tactical and Exploration suits with class 1, 2
    // or 3 count as on foot. "Class10", a bare "Class" and the lower-case "flightsuit" do not, and
    // a load without Ship is not on foot either.
    const struct {
        const char* ship;
        bool on_foot;
    } cases[] = {
        {R"("Ship":"FlightSuit")", true},
        {R"("Ship":"UtilitySuit_Class1")", true},
        {R"("Ship":"TacticalSuit_Class3")", true},
        {R"("Ship":"ExplorationSuit_Class2")", true},
        {R"("Ship":"UtilitySuit_Class10")", false},
        {R"("Ship":"TacticalSuit_Class")", false},
        {R"("Ship":"flightsuit")", false},
        {R"("Ship":"CobraMkIII")", false},
        {"", false},  // no ship at all
    };
    for (const auto& c : cases) {
        // on_foot starts at the opposite value so that each load must set it.
        state().on_foot = !c.on_foot;
        apply(load_game(c.ship));
        EXPECT_EQ(state().on_foot, c.on_foot) << c.ship;
    }
}

TEST_F(GameLoad, KeepsTheFileheadersVersionWhenTheLoadLeavesItOut) {
    apply(kFileheader);
    // A LoadGame without gameversion or build keeps the Fileheader's values while its language
    // replaces the old one. The next load's version and build then replace those, and the language
    // stays German.
    apply(load_game(R"("language":"German")"));
    EXPECT_EQ(state().gameversion, "4.0.0.100");
    EXPECT_EQ(state().build, "r1 ");
    EXPECT_EQ(state().language, "German");

    apply(load_game(R"("gameversion":"4.1.0.0","build":"r2 ")"));
    EXPECT_EQ(state().gameversion, "4.1.0.0");
    EXPECT_EQ(state().build, "r2 ");
    EXPECT_EQ(state().language, "German");
}

TEST_F(GameLoad, CommanderMarksTheGameAndSetsThePlayerId) {
    EXPECT_FALSE(in_game());
    // With no Fileheader applied, Commander alone is enough to mark the game.
    apply_and_expect_unchanged(line("Commander", R"("FID":"F7","Name":"Ann")"));
    EXPECT_TRUE(in_game());
    EXPECT_EQ(state().FID, "F7");

    apply(kFileheader);
    EXPECT_FALSE(in_game());
}

TEST_F(GameLoad, NewCommanderChangesNothing) {
    apply(kFileheader);
    const GameState before = state();
    // NewCommander neither records its FID nor marks the game.
    apply_and_expect_unchanged(line("NewCommander", R"("FID":"F9","Name":"Zed","Package":"ImperialBountyHunter")"));
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(in_game());
}

}  // namespace
}  // namespace velk_test
