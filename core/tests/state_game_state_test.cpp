/*
 * Tests GameState's default values, copy behaviour and equality. A default state is checked to
 * hold no optional values, zero credits, false flags and empty collections. busy_state sets one
 * member of most kinds, so a copy can be compared with a second fresh build. The large members are
 * read through -> and changed through edit() or reset(). A copy starts out sharing them with its
 * source, and the tests check that later edits or destruction of the source leave the copy equal
 * to a fresh busy_state, while equality compares contents, not sharing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "state/game_state.hpp"

namespace velk_core::state {
namespace {

TEST(GameStateDefault, KnowsNothing) {
    const GameState state;
    // Pointers to members let one loop check each optional text field; the failure output does not
    // say which field failed.
    for (const auto* text : {&state.language, &state.gameversion, &state.build, &state.Captain, &state.FID,
                             &state.Role, &state.ShipIdent, &state.ShipName, &state.ShipType, &state.StarSystem,
                             &state.Body, &state.BodyType, &state.StationName, &state.StationType})
        EXPECT_FALSE(text->has_value());
    for (const auto* number : {&state.Loan, &state.ShipID, &state.HullValue, &state.ModulesValue,
                               &state.CargoCapacity, &state.Rebuy, &state.SystemAddress, &state.Population,
                               &state.BodyID, &state.MarketID})
        EXPECT_FALSE(number->has_value());
    EXPECT_FALSE(state.UnladenMass.has_value());
    EXPECT_FALSE(state.MaxJumpRange.has_value());
    EXPECT_FALSE(state.FuelCapacity.has_value());

    // Absent, not false: no game load has said whether Horizons runs.
    EXPECT_FALSE(state.Horizons.has_value());
    EXPECT_EQ(state.Credits, 0);
    EXPECT_FALSE(state.Odyssey || state.Docked || state.on_foot || state.Taxi || state.dropship);

    // These holders are dereferenced with ->, so the check covers the maps they hold and not the
    // holders themselves.
    for (const auto* counts : {&state.cargo, &state.Raw, &state.Manufactured, &state.Encoded,
                               &state.backpack.Components, &state.backpack.Consumables, &state.backpack.Items,
                               &state.backpack.Data})
        EXPECT_TRUE((*counts)->empty());
    EXPECT_TRUE(state.Engineers->empty());
    EXPECT_TRUE(state.ranks->empty());
    EXPECT_TRUE(state.friends->empty());
    EXPECT_TRUE(state.Modules->empty());
    // StarPos is checked directly with empty(), not through ->, unlike the collections above.
    EXPECT_TRUE(state.StarPos.empty());
    // PowerplayInfo must equal its default, and none of its members may be set.
    EXPECT_EQ(state.powerplay, PowerplayInfo{});
    EXPECT_FALSE(state.powerplay.Merits || state.powerplay.Votes || state.powerplay.TimePledged ||
                 state.powerplay.Power || state.powerplay.Rank);
}

// One engineered module with a single modifier, so copy tests can reach nested optional
// Engineering and its modifier vector.
Module engineered_module() {
    ModuleEngineering engineering{
        .BlueprintID = 128673231,
        .BlueprintName = "FSD_LongRange",
        .Engineer = "Felicity Farseer",
        .EngineerID = 300100,
        .Level = 5,
        .Modifiers = {ModuleModifier{.Label = "FSDOptimalMass", .LessIsGood = 0, .OriginalValue = 1050.0,
                                     .Value = 1627.5}},
        .Quality = 1.0,
    };
    return Module{.Engineering = std::move(engineering),
                  .Health = 1.0,
                  .Item = "int_hyperdrive_size5_class5",
                  .On = true,
                  .Priority = 0,
                  .Slot = "FrameShiftDrive",
                  .Value = 5103953};
}

// Builds the same values on every call, so tests compare a copy against a second call instead of
// against the original they go on to change.
GameState busy_state() {
    GameState state;
    state.Credits = 1000;
    state.cargo.edit()["gold"] = 4;
    // Each large member is filled through edit(), the same call the copy tests later use on the
    // original.
    state.Modules.edit().emplace("FrameShiftDrive", engineered_module());
    state.friends.edit().insert("Ann");
    // One engineer for each EngineerProgress alternative, Ranked and Progress, read back in
    // KeepsBothEngineerAlternatives.
    state.Engineers.edit().emplace("Felicity Farseer", EngineerProgress::Ranked{5, 0});
    state.Engineers.edit().emplace("Tod McQuinn", EngineerProgress::Progress{"Invited"});
    state.StarPos = {1.0, 2.0, 3.0};
    state.backpack.Items.edit()["weaponschematic"] = 1;
    state.powerplay.Power = "Aisling Duval";
    state.FuelCapacity = FuelTanks{32.0, 0.63};
    return state;
}

// A copy shares the large parts until one side changes them: changes to
// the original never show in the copy.
TEST(GameStateCopy, IsUntouchedByLaterChangesToTheOriginal) {
    GameState state = busy_state();
    const GameState copy = state;
    ASSERT_EQ(copy, state);
    // Straight after the copy, the two states count as sharing their parts.
    EXPECT_TRUE(copy.shares_parts_with(state));

    state.Credits = 5;
    state.cargo.edit()["gold"] = 9;
    // Two levels of edit(), first on the module map and then on the stored Module, reach a
    // modifier value. The copy must still read 1627.5.
    state.Modules.edit().at("FrameShiftDrive").edit().Engineering->Modifiers.at(0).Value = 0.0;
    state.Modules.edit().at("FrameShiftDrive").edit().Engineering->BlueprintName.assign("changed");
    state.friends.edit().erase("Ann");
    state.Engineers.edit().insert_or_assign("Tod McQuinn", EngineerProgress::Ranked{1, 10});
    state.StarPos.clear();
    // reset() on a part must not reach the copy either.
    state.backpack.Items.reset();
    state.powerplay.Power->assign("Zemina Torval");

    // Compared with a fresh busy_state, because the original now differs in every field touched
    // above.
    EXPECT_EQ(copy, busy_state());
    EXPECT_FALSE(copy.shares_parts_with(state));
    // ranks was never edited, so it still shares its value even though the states as a whole no
    // longer count as sharing parts.
    EXPECT_TRUE(copy.ranks.shares_value_with(state.ranks));  // never changed
}

TEST(GameStateCopy, DroppingTheOriginalLeavesTheCopyWhole) {
    // A heap allocation lets the original be destroyed while the copy lives on. The copy must
    // still hold every value it shared.
    auto state = std::make_unique<GameState>(busy_state());
    const GameState copy = *state;
    state.reset();
    EXPECT_EQ(copy, busy_state());
}

TEST(GameStateCopy, KeepsBothEngineerAlternatives) {
    const GameState copy = busy_state();
    // ASSERT_NE stops the test before the dereference if ranked() gives null.
    ASSERT_NE(copy.Engineers->at("Felicity Farseer").ranked(), nullptr);
    EXPECT_EQ(*copy.Engineers->at("Felicity Farseer").ranked(), (EngineerProgress::Ranked{5, 0}));
    ASSERT_NE(copy.Engineers->at("Tod McQuinn").progress(), nullptr);
    EXPECT_EQ(copy.Engineers->at("Tod McQuinn").progress()->progress, "Invited");
}

// States are equal by value, whichever parts they share.
TEST(GameStateEquality, ComparesValuesNotSharing) {
    GameState a = busy_state();
    const GameState b = busy_state();
    // Two separate builds share nothing, yet they compare equal by value.
    EXPECT_FALSE(a.shares_parts_with(b));
    EXPECT_EQ(a, b);
    // A single cargo count change is enough to make them unequal.
    a.cargo.edit()["gold"] = 5;
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace velk_core::state
