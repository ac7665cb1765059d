/*
 * Replays journal lines through the tracker and checks how commodity cargo, the three material
 * stores and the backpack counts change. Each builder writes one event line with the members the
 * tracker reads. expect_replays applies each case's lines and compares the result with the state
 * its lambda writes. Names arrive as "$Name_name;" tokens or plain words in any case and are
 * mostly folded to one lowercase key. Whether a count may go below zero, or is dropped at zero,
 * differs by event. The last test edits counts directly to show 32-bit wrapping.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "tracker_test_support.hpp"

namespace velk_test {
namespace {

using velk_core::state::Counts;
using velk_core::state::GameState;

// Count is spliced in as raw text, so a case can give a number too big for an int.
std::string market_buy(std::string_view type, std::string_view count) {
    return line("MarketBuy", R"("MarketID":1,"Type":")" + std::string(type) + R"(","Count":)" + std::string(count) +
                                 R"(,"BuyPrice":0,"TotalCost":0)");
}
// Takes an int count, so oversized sale counts are written out by hand, as CountsWrapAt32Bits
// does.
std::string market_sell(std::string_view type, int count) {
    return line("MarketSell", R"("MarketID":1,"Type":")" + std::string(type) + R"(","Count":)" +
                                  std::to_string(count) + R"(,"SellPrice":0,"AvgPricePaid":0,"TotalSale":0)");
}
std::string collect(std::string_view type) {
    return line("CollectCargo", R"("Type":")" + std::string(type) + R"(","Stolen":false)");
}
std::string eject(std::string_view type, int count) {
    return line("EjectCargo",
                R"("Type":")" + std::string(type) + R"(","Count":)" + std::to_string(count) + R"(,"Abandoned":true)");
}
std::string transfer(std::string_view type, int count, std::string_view direction) {
    return line("CargoTransfer", R"("Transfers":[{"Type":")" + std::string(type) + R"(","Count":)" +
                                     std::to_string(count) + R"(,"Direction":")" + std::string(direction) + R"("}])");
}
std::string materials(std::string_view raw, std::string_view manufactured, std::string_view encoded) {
    return line("Materials", R"("Raw":[)" + std::string(raw) + R"(],"Manufactured":[)" + std::string(manufactured) +
                                 R"(],"Encoded":[)" + std::string(encoded) + "]");
}
std::string material_event(std::string_view event, std::string_view category, std::string_view name, int count) {
    std::string members = R"("Category":")" + std::string(category) + R"(","Name":")" + std::string(name) +
                          R"(","Count":)" + std::to_string(count);
    if (event == "ScientificResearch") members += R"(,"MarketID":1)";
    return line(event, members);
}
// An empty list leaves its member out, and the comma goes in only when both lists are present.
std::string backpack_change(std::string_view added, std::string_view removed) {
    std::string members;
    if (!added.empty()) members += R"("Added":[)" + std::string(added) + "]";
    if (!removed.empty()) members += std::string(members.empty() ? "" : ",") + R"("Removed":[)" + std::string(removed) + "]";
    return line("BackpackChange", members);
}
std::string change_entry(std::string_view type, std::string_view name, int count) {
    return R"({"Name":")" + std::string(name) + R"(","OwnerID":0,"Count":)" + std::to_string(count) +
           R"(,"Type":")" + std::string(type) + R"("})";
}

TEST(CargoReplay, TheHoldFollowsTradeCollectionAndMissions) {
    // "$Gold_name;", "Gold" and "gold" fold to one key, so 4 bought less 3 sold leaves 1. A sale
    // or ejection past zero removes the entry, and ejecting what is not held adds nothing.
    // Transfers tocarrier subtract and toship add with no floor, and a zero transfer still writes
    // a zero entry. 4294967297 is 2^32 + 1, so its low 32 bits give 1.
    expect_replays({
        {"bought under a token, sold under the plain name, sold out",
         {market_buy("$Gold_name;", "4"), market_sell("Gold", 3)},
         [](GameState& s) { s.cargo = {{"gold", 1}}; }},
        {"selling more than is held leaves no negative count",
         {market_buy("gold", "4"), market_sell("gold", 5)},
         [](GameState&) {}},
        {"collected and refined one at a time, ejected by count",
         {collect("$Tea_name;"), collect("Tea"), line("MiningRefined", R"("Type":"$Painite_name;")"),
          eject("tea", 1), eject("$Wine_name;", 2)},
         [](GameState& s) { s.cargo = {{"tea", 1}, {"painite", 1}}; }},
        {"drones bought and sold",
         {line("BuyDrones", R"("Type":"Drones","Count":10,"BuyPrice":0,"TotalCost":0)"),
          line("SellDrones", R"("Type":"drones","Count":4,"SellPrice":0,"TotalSale":0)")},
         [](GameState& s) { s.cargo = {{"drones", 6}}; }},
        {"rescued goods handed in",
         {collect("OccupiedCryoPod"), collect("OccupiedCryoPod"),
          line("SearchAndRescue", R"("MarketID":1,"Name":"$OccupiedCryoPod_name;","Count":2,"Reward":0)")},
         [](GameState&) {}},
        {"a carrier transfer may leave a count at or below zero",
         {market_buy("gold", "4"), transfer("Gold", 10, "tocarrier"), transfer("$Tea_name;", 3, "toship"),
          transfer("Wine", 0, "tocarrier")},
         [](GameState& s) { s.cargo = {{"gold", -6}, {"tea", 3}, {"wine", 0}}; }},
        {"a count beyond 32 bits enters through its low 32 bits",
         {market_buy("gold", "4294967297")},
         [](GameState& s) { s.cargo = {{"gold", 1}}; }},
    });
}

TEST(CargoReplay, MissionRewardsFillTheHoldAndTheMaterialStores) {
    // Reward categories match as tokens or in any case ("raw", "ENCODED"), unlike
    // MaterialCollected below. An unknown category such as "Component" is dropped. Material names
    // are lowercased but keep their spaces.
    expect_replays({
        {"commodities and materials of one mission",
         {line("MissionCompleted",
               R"("Faction":"f","Name":"m","MissionID":1,)"
               R"("CommodityReward":[{"Name":"$Gold_name;","Count":2},{"Name":"Gold","Count":1}],)"
               R"("MaterialsReward":[)"
               R"({"Name":"$iron_name;","Category":"$MICRORESOURCE_CATEGORY_Elements;","Count":3},)"
               R"({"Name":"Carbon","Category":"raw","Count":1},)"
               R"({"Name":"Chemical Distillery","Category":"$MICRORESOURCE_CATEGORY_Manufactured;","Count":4},)"
               R"({"Name":"Bulk Scan Data","Category":"ENCODED","Count":5},)"
               R"({"Name":"Mystery","Category":"Component","Count":6}])")},
         [](GameState& s) {
             s.cargo = {{"gold", 3}};
             s.Raw = {{"iron", 3}, {"carbon", 1}};
             s.Manufactured = {{"chemical distillery", 4}};
             s.Encoded = {{"bulk scan data", 5}};
         }},
    });
}

TEST(MaterialsReplay, MaterialStoresFollowCollectionUseAndTrade) {
    // A Materials event sets each count it lists and keeps the rest: shielddensityreports keeps 4
    // while iron goes to 5, then 7. Synthesis takes each ingredient's count from every store that
    // holds the name. Iron 3 empties Raw's 3 and cuts Encoded's 5 to 2, nickel empties, and
    // carbon, never held, is skipped.
    expect_replays({
        {"the inventory overwrites the counts it lists and keeps the others",
         {material_event("MaterialCollected", "Encoded", "shielddensityreports", 4),
          materials(R"({"Name":"$iron_name;","Count":5},{"Name":"Carbon","Count":2})", "",
                    R"({"Name":"ShieldCycleRecordings","Count":1})"),
          materials(R"({"Name":"iron","Count":7})", "", "")},
         [](GameState& s) {
             s.Raw = {{"iron", 7}, {"carbon", 2}};
             s.Encoded = {{"shielddensityreports", 4}, {"shieldcyclerecordings", 1}};
         }},
        {"collection needs the category spelled exactly",
         {material_event("MaterialCollected", "Raw", "Iron", 3), material_event("MaterialCollected", "raw", "Iron", 3),
          material_event("MaterialCollected", "Manufactured", "$HeatConductionWiring_name;", 2)},
         [](GameState& s) {
             // Only "Raw" with its capital finds the store, so the lowercase collection is ignored
             // and iron stays at 3.
             s.Raw = {{"iron", 3}};
             s.Manufactured = {{"heatconductionwiring", 2}};
         }},
        {"discarding and research may go below zero",
         {material_event("MaterialDiscarded", "Raw", "Iron", 2),
          material_event("ScientificResearch", "Encoded", "Bulk Scan Data", 3),
          material_event("ScientificResearch", "Elements", "Carbon", 3)},
         [](GameState& s) {
             // Research under "Elements" reaches no store, so carbon is never taken.
             s.Raw = {{"iron", -2}};
             s.Encoded = {{"bulk scan data", -3}};
         }},
        {"synthesis uses up what any store holds and creates nothing",
         {material_event("MaterialCollected", "Raw", "Iron", 3), material_event("MaterialCollected", "Encoded", "Iron", 5),
          material_event("MaterialCollected", "Raw", "Nickel", 1),
          line("Synthesis", R"("Name":"FSD Basic","Materials":[{"Name":"iron","Count":3},{"Name":"$nickel_name;","Count":1},{"Name":"Carbon","Count":1}])")},
         [](GameState& s) { s.Encoded = {{"iron", 2}}; }},
        {"engineering ingredients are used up even without a module in the slot",
         {material_event("MaterialCollected", "Manufactured", "Conductive Components", 4),
          line("EngineerCraft",
               R"("Slot":"PowerDistributor","Module":"int_powerdistributor_size3_class5","Ingredients":[{"Name":"$Conductive Components_name;","Count":1}],)"
               R"("EngineerID":300120,"BlueprintID":128673738,"BlueprintName":"PowerDistributor_HighFrequency","Level":1,"Quality":0.5,"Modifiers":[])")},
         [](GameState& s) { s.Manufactured = {{"conductive components", 3}}; }},
        {"a material trade keeps the names as the event gives them",
         {material_event("MaterialCollected", "Manufactured", "FocusCrystals", 6),
          line("MaterialTrade",
               R"("MarketID":1,"TraderType":"manufactured",)"
               R"("Paid":{"Material":"FocusCrystals","Category":"$MICRORESOURCE_CATEGORY_Manufactured;","Quantity":6},)"
               R"("Received":{"Material":"PhaseAlloys","Category":"Manufactured","Quantity":1})"),
          line("MaterialTrade",
               R"("MarketID":1,"TraderType":"raw","Paid":{"Material":"Iron","Category":"raw","Quantity":3},)"
               R"("Received":{"Material":"Zinc","Category":"Spices","Quantity":1})")},
         [](GameState& s) {
             // PhaseAlloys goes in under its own spelling because the received category is
             // "Manufactured"; Zinc's "Spices" reaches no store.
             s.Manufactured = {{"focuscrystals", 6}, {"PhaseAlloys", 1}};  // the trade's "FocusCrystals" is another key
             s.Raw = Counts{};  // taking a name not held leaves nothing behind
         }},
    });
}

TEST(MaterialsReplay, BrokersAndEngineersTakeOnlyWhatIsHeld) {
    // The broker takes 2 of gold's 5 and skips tea and carbon, which were never held; iron with
    // category "Raw" empties its 4. A Materials contribution names no category, yet Iron's 4 still
    // leaves Raw, and Tea, never bought, is skipped.
    expect_replays({
        {"a technology broker takes commodities, then materials of the named store",
         {market_buy("Gold", "5"), material_event("MaterialCollected", "Raw", "Iron", 4),
          material_event("MaterialCollected", "Encoded", "Iron", 4),
          line("TechnologyBroker",
               R"("BrokerType":"guardian","MarketID":1,"ItemsUnlocked":[],)"
               R"("Commodities":[{"Name":"$Gold_name;","Count":2},{"Name":"Tea","Count":1}],)"
               R"("Materials":[{"Name":"iron","Count":4,"Category":"Raw"},{"Name":"Carbon","Count":1,"Category":"Raw"},)"
               R"({"Name":"iron","Count":1,"Category":"encoded"}])")},
         [](GameState& s) {
             s.cargo = {{"gold", 3}};
             s.Encoded = {{"iron", 4}};  // "encoded" names no store
         }},
        {"an engineer's contribution takes a commodity or a material",
         {market_buy("Gold", "5"), material_event("MaterialCollected", "Raw", "Iron", 4),
          line("EngineerContribution",
               R"("Engineer":"Felicity Farseer","EngineerID":300100,"Type":"Commodity","Commodity":"$Gold_name;","Quantity":2,"TotalQuantity":2)"),
          line("EngineerContribution",
               R"("Engineer":"Felicity Farseer","EngineerID":300100,"Type":"Materials","Material":"Iron","Quantity":4,"TotalQuantity":6)"),
          line("EngineerContribution",
               R"("Engineer":"Felicity Farseer","EngineerID":300100,"Type":"Commodity","Commodity":"Tea","Quantity":1,"TotalQuantity":7)")},
         [](GameState& s) { s.cargo = {{"gold", 3}}; }},
    });
}

TEST(BackpackReplay, ChangesCountByCategoryAndKeepEveryEntry) {
    // Backpack counts, unlike cargo, may go below zero and stay at zero: removing 3 of 2 gives -1,
    // and graphene 2 - 2 keeps a 0 entry. The entry's Type picks the store in any case or as a
    // token; "Weapon" reaches none, so Karma is dropped.
    expect_replays({
        {"added twice, removed more than held",
         {backpack_change(change_entry("Data", "$InternalCorrespondence_name;", 1), ""),
          backpack_change(change_entry("Data", "InternalCorrespondence", 1), ""),
          backpack_change("", change_entry("Data", "internalcorrespondence", 3))},
         [](GameState& s) { s.backpack.Data = {{"internalcorrespondence", -1}}; }},
        {"each type goes to its store, in any case or as a token",
         {backpack_change(change_entry("Component", "Graphene", 2) + "," + change_entry("consumable", "healthpack", 1) + "," +
                              change_entry("$MICRORESOURCE_CATEGORY_Item;", "Insight", 1) + "," +
                              change_entry("Weapon", "Karma", 1),
                          change_entry("Component", "Graphene", 2))},
         [](GameState& s) {
             s.backpack.Components = {{"graphene", 0}};
             s.backpack.Consumables = {{"healthpack", 1}};
             s.backpack.Items = {{"insight", 1}};
         }},
    });
}

// Edits the tracked state directly to start from counts such as int32 max without replaying lines.
class CountArithmetic : public TrackerTest {};

TEST_F(CountArithmetic, CountsWrapAt32Bits) {
    // int32 max plus one wraps to int32 min rather than widening or saturating.
    state().cargo.edit()["gold"] = std::numeric_limits<std::int32_t>::max();
    apply(market_buy("gold", "1"));
    EXPECT_EQ(state().cargo, (Counts{{"gold", std::numeric_limits<std::int32_t>::min()}}));

    // 2^32 + 5 is 5 in 32 bits: all five are sold.
    state().cargo.edit()["tea"] = 5;
    apply(line("MarketSell", R"("MarketID":1,"Type":"tea","Count":4294967301,"SellPrice":0,"AvgPricePaid":0,"TotalSale":0)"));
    // Selling the whole count removes the key instead of leaving a zero.
    EXPECT_FALSE(state().cargo->contains("tea"));

    // A negative count of the event undoes rather than takes.
    state().cargo.edit()["wine"] = 1;
    apply(eject("wine", -2));
    // Ejecting subtracts the count, so 1 - (-2) = 3.
    EXPECT_EQ(state().cargo->at("wine"), 3);
}

}  // namespace
}  // namespace velk_test
