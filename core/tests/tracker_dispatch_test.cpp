/*
 * Checks how the tracker dispatches journal lines and which state rules each event kind has. Kinds
 * with no rule are handed back and leave the state as it was. NavRoute is backed by a companion
 * file and goes through a slot in the Journal that JournalProbe reaches. During replay the line's
 * event is returned at once. When live, the event waits in the slot, unless the file's twin is
 * already waiting; then the twin is returned and the slot is emptied. The rule-table test compares
 * the families of every event kind's rules against a hand-written table.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "journal/rules/rule_table.hpp"
#include "record_test_support.hpp"
#include "schema2/events/nav_route.hpp"
#include "tracker_test_support.hpp"

namespace velk_test {
namespace {

using velk_core::state::GameState;

class TrackerDispatch : public TrackerTest {};

TEST_F(TrackerDispatch, KindsWithoutARuleComeBackAsReadAndChangeNothing) {
    // Commander is applied first so that the snapshot is taken in game. The final check can then
    // show that none of these lines, NewCommander included, changes the state or ends the game.
    apply(line("Commander", R"("FID":"F1","Name":"Ann")"));
    const GameState before = state();
    const std::string lines[] = {
        line("Music", R"("MusicTrack":"Exploration")"),
        line("NewCommander", R"("FID":"F2","Name":"Bo","Package":"Default")"),
        line("Screenshot", R"("Filename":"\\ED_Pictures\\a.bmp","Width":1920,"Height":1080,"System":"Sol","Body":"Earth")"),
        line("ReceiveText", R"("From":"Bob","Message":"o7","Channel":"player")"),
    };
    for (const auto& text : lines) apply_and_expect_unchanged(text);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(in_game());
}

// The system name tells which of two lines came through. The seconds value is passed on to line
// unchanged, and the tests give the two twins different values.
std::string nav_route(int seconds, std::string_view system) {
    return line("NavRoute",
                R"("Route":[{"StarSystem":")" + std::string(system) +
                    R"(","SystemAddress":1,"StarPos":[0.0,0.0,0.0],"StarClass":"G"}])",
                seconds);
}

// The route's system tells which twin came through.
std::string route_system(const velk_core::schema2::JournalEvent& event) {
    const auto* route = event.get_if<velk_core::schema2::nav_route::NavRoute>();
    // Anything that is not a NavRoute, or a route with no entries, yields an empty string, which
    // no test expects, so such an event fails the comparison.
    return route && !route->Route.empty() ? route->Route[0].StarSystem : "";
}

// Where NavRoute lines wait for their companion-file twin.
velk_core::journal::FileEvent& nav_route_slot(velk_core::journal::Journal& journal) {
    // The slot is looked up by the companion file's name, "NavRoute.json".
    return JournalProbe::slot(journal, "NavRoute.json");
}

TEST_F(TrackerDispatch, CompanionBackedKindsAreReturnedUnheldDuringTheReplay) {
    // With replay switched on, the line's own event comes straight back and nothing is left in the
    // slot.
    JournalProbe::set_replaying(journal, true);
    const auto returned = apply(nav_route(0, "Sol"));
    ASSERT_TRUE(returned.has_value());
    EXPECT_EQ(route_system(*returned), "Sol");
    EXPECT_FALSE(nav_route_slot(journal).journal_event.has_value());
}

TEST_F(TrackerDispatch, CompanionBackedKindsWaitWhenLiveAndNoTwinWaits) {
    // Live and with an empty slot, apply returns nothing because the event is parked in the slot
    // instead.
    EXPECT_FALSE(apply(nav_route(0, "Sol")).has_value());
    ASSERT_TRUE(nav_route_slot(journal).journal_event.has_value());
    EXPECT_EQ(route_system(*nav_route_slot(journal).journal_event), "Sol");
}

TEST_F(TrackerDispatch, CompanionBackedKindsLetTheWaitingFileTwinThrough) {
    // The file's Achenar route goes into the slot first, and an empty result from on_file means
    // nothing was released yet. The later Sol line then releases the waiting Achenar twin, and the
    // line's own event is discarded rather than parked.
    ASSERT_TRUE(nav_route_slot(journal).on_file(read_event(nav_route(10, "Achenar"))).empty());
    const auto returned = apply(nav_route(15, "Sol"));
    ASSERT_TRUE(returned.has_value());
    EXPECT_EQ(route_system(*returned), "Achenar");
    EXPECT_FALSE(nav_route_slot(journal).journal_event.has_value());  // the line's twin is dropped
}

TEST_F(TrackerDispatch, CompanionBackedKindsChangeNoState) {
    const GameState before = state();
    apply(nav_route(0, "Sol"));
    // One live line, which is parked, and one replayed line, which is returned, cover both paths.
    JournalProbe::set_replaying(journal, true);
    apply(nav_route(1, "Sol"));
    EXPECT_EQ(state(), before);
}

using velk_core::journal::rules::rules_of;
using velk_core::schema2::EventKind;

// Which areas of the state each kind has a rule in, family by family.
TEST(RuleTable, EveryKindRunsTheRulesOfItsAreasInFamilyOrder) {
    // Maps each family name to the kinds that have a rule in it. A kind may sit in several
    // families: MarketBuy is in credits and cargo, BookDropship in credits and location,
    // CarrierJump in location and carrier call signs, and EngineerCraft in cargo and ship.
    const std::map<std::string_view, std::vector<std::string_view>> kinds_by_family = {
        {"game load", {"Fileheader", "LoadGame", "Commander"}},
        {"credits",
         {"BookDropship", "BookTaxi", "BuyAmmo", "BuyDrones", "BuyExplorationData", "BuyMicroResources",
          "BuyTradeData", "CancelDropship", "CancelTaxi", "CarrierBuy", "CommunityGoalReward", "CrewHire",
          "FetchRemoteModule", "MarketBuy", "MarketSell", "MissionCompleted", "ModuleBuy", "ModuleSell",
          "ModuleSellRemote", "ModuleStore", "PayBounties", "PowerplayFastTrack", "PowerplaySalary", "RedeemVoucher",
          "RefuelAll", "Repair", "RestockVehicle", "Resurrect", "SellDrones", "SellExplorationData",
          "SellMicroResources", "SellShipOnRebuy", "ShipyardBuy", "ShipyardTransfer"}},
        {"cargo",
         {"BackpackChange", "BuyDrones", "CargoTransfer", "CollectCargo", "EjectCargo", "EngineerContribution",
          "EngineerCraft", "MarketBuy", "MarketSell", "Materials", "MaterialCollected", "MaterialDiscarded",
          "MaterialTrade", "MiningRefined", "MissionCompleted", "ScientificResearch", "SearchAndRescue", "SellDrones",
          "Synthesis", "TechnologyBroker"}},
        {"location",
         {"ApproachBody", "LeaveBody", "Music", "SupercruiseEntry", "SupercruiseExit", "FSDJump", "CarrierJump",
          "Location", "Docked", "Undocked", "Embark", "Disembark", "DropshipDeploy", "BookDropship", "CancelDropship",
          "CancelTaxi", "JoinACrew", "QuitACrew", "ChangeCrewRole"}},
        {"ship",
         {"SetUserShipName", "ShipyardBuy", "ShipyardSwap", "ModuleBuy", "ModuleSell", "ModuleStore", "ModuleSwap",
          "EngineerCraft"}},
        {"loadout", {"Loadout"}},
        {"standing", {"EngineerProgress", "Rank", "Promotion", "Progress", "Powerplay", "Friends"}},
        {"carrier call signs", {"CarrierStats", "CarrierJumpRequest", "CarrierJumpCancelled", "CarrierJump"}},
    };
    // Inverting the table while walking rule_families() in its own order makes each kind's list
    // come out in family order. at() throws for a family absent from the table, so a new family
    // fails the test until it is listed.
    std::map<std::string_view, std::vector<std::string_view>> expected;  // kind name to families
    for (const auto& family : velk_core::journal::rules::rule_families())
        for (std::string_view kind : kinds_by_family.at(family.name)) expected[kind].push_back(family.name);

    // Every kind below kEventKindCount is checked, so a kind absent from the table must have no
    // rules at all. For MarketBuy, its rules must name credits and cargo in whichever order
    // rule_families() lists those two families.
    for (std::size_t i = 0; i < velk_core::schema2::kEventKindCount; ++i) {
        const auto kind = static_cast<EventKind>(i);
        std::vector<std::string_view> families;
        for (const auto& rule : rules_of(kind).list()) families.push_back(rule.family);
        const auto wanted = expected.find(velk_core::schema2::event_kind_name(kind));
        EXPECT_EQ(families, wanted == expected.end() ? std::vector<std::string_view>{} : wanted->second)
            << velk_core::schema2::event_kind_name(kind);
    }
}

}  // namespace
}  // namespace velk_test
