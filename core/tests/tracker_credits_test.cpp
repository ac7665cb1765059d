/*
 * Checks how journal events that carry money move GameState::Credits. The two helpers build
 * MarketBuy and MarketSell lines whose per-unit prices are fixed and differ from the total, so a
 * rule that books the wrong member gives a different figure. The replay test runs short sequences
 * and compares them with the fields each case sets. The fixture test applies one priced line at a
 * time to a balance of 1000. The last test shows that the balance uses plain int64 arithmetic,
 * wrapping on overflow and taking negative costs as they come.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "tracker_test_support.hpp"

namespace velk_test {
namespace {

using velk_core::state::GameState;

// Only TotalCost carries the booked amount. With market_buy("gold", 2, 21) the line says BuyPrice
// 7 and Count 2, so 7 or 14 would show that a rule read the wrong member, and the expected change
// is -21.
std::string market_buy(std::string_view type, int count, std::int64_t total) {
    return line("MarketBuy", R"("MarketID":1,"Type":")" + std::string(type) + R"(","Count":)" +
                                 std::to_string(count) + R"(,"BuyPrice":7,"TotalCost":)" + std::to_string(total));
}

// Same shape as market_buy, with SellPrice 9 and AvgPricePaid 7 fixed, so market_sell("gold", 1,
// 44) must add 44 and not 9 or 7.
std::string market_sell(std::string_view type, int count, std::int64_t total) {
    return line("MarketSell", R"("MarketID":1,"Type":")" + std::string(type) + R"(","Count":)" +
                                  std::to_string(count) + R"(,"SellPrice":9,"AvgPricePaid":7,"TotalSale":)" +
                                  std::to_string(total));
}

TEST(CreditsReplay, TradesAndRefundsMoveTheBalance) {
    // Each case gives a name, the lines to replay and a function that sets the fields the case
    // expects afterwards. The taxi case nets 0 (-100 then +100) and the dropship case nets -100
    // (-500 then +400), so the dropship refund is booked as given rather than as the full cost.
    expect_replays({
        {"a purchase goes below zero, a sale comes back above it",
         {market_buy("$Gold_name;", 4, 1000), market_sell("gold", 3, 1500)},
         [](GameState& s) {
             // From zero, the purchase books -1000 and the sale +1500, giving 500. The sequence
             // buys four under "$Gold_name;", sells three as "gold" and leaves one gold, which
             // shows that both names land on the same cargo entry.
             s.Credits = 500;
             s.cargo = {{"gold", 1}};
         }},
        {"a cancelled taxi refunds what it cost",
         {line("BookTaxi", R"("Cost":100,"DestinationSystem":"Sol","DestinationLocation":"Abraham Lincoln")"),
          line("CancelTaxi", R"("Refund":100)")},
         [](GameState& s) { s.Credits = 0; }},
        {"a cancelled dropship refunds part of its cost",
         {line("BookDropship", R"("Cost":500,"DestinationSystem":"Sol","DestinationLocation":"Conflict Zone")"),
          line("CancelDropship", R"("Refund":400)")},
         [](GameState& s) { s.Credits = -100; }},
    });
}

class Credits : public TrackerTest {};

// Every priced kind with a distinct figure in each of its money members, so
// that booking the wrong member shows.
TEST_F(Credits, EachPricedEventBooksItsOwnMember) {
    // Each case pairs one line with the signed change it must make. Members other than the event's
    // own price must be ignored: ModuleBuy's SellPrice 1000, ShipyardBuy's SellPrice 5000 and
    // MissionCompleted's Donated 99 would all show in the balance if they were booked. A
    // ModuleStore without Cost or a MissionCompleted without Reward must change nothing.
    const struct {
        std::string line;
        std::int64_t change;
    } cases[] = {
        {line("BookDropship", R"("Cost":11,"DestinationSystem":"Sol","DestinationLocation":"x")"), -11},
        {line("BookTaxi", R"("Cost":12,"DestinationSystem":"Sol","DestinationLocation":"x")"), -12},
        {line("BuyAmmo", R"("Cost":13)"), -13},
        {line("BuyDrones", R"("Type":"Drones","Count":2,"BuyPrice":101,"TotalCost":202)"), -202},
        {line("BuyExplorationData", R"("System":"Sol","Cost":14)"), -14},
        {line("BuyMicroResources", R"("MarketID":1,"Name":"x","Category":"Data","Count":3,"Price":15)"), -15},
        {line("BuyTradeData", R"("System":"Sol","Cost":16)"), -16},
        {line("CarrierBuy",
              R"("CarrierID":1,"BoughtAtMarket":2,"Location":"Sol","SystemAddress":3,"Price":17,"Variant":"v","Callsign":"X9X-9XX")"),
         -17},
        {line("CrewHire", R"("Name":"Ann","CrewID":1,"Faction":"f","Cost":18,"CombatRank":2)"), -18},
        {line("FetchRemoteModule",
              R"("StorageSlot":1,"StoredItem":"x","ServerId":2,"TransferCost":19,"TransferTime":20,"Ship":"cobramkiii","ShipID":3)"),
         -19},
        {market_buy("gold", 2, 21), -21},
        {line("ModuleBuy",
              R"("Slot":"Slot01","BuyItem":"x","BuyPrice":22,"SellItem":"y","SellPrice":1000,"MarketID":1,"Ship":"cobramkiii","ShipID":3)"),
         -22},
        {line("ModuleStore", R"("Slot":"Slot01","StoredItem":"x","MarketID":1,"Ship":"cobramkiii","ShipID":3,"Cost":23)"),
         -23},
        {line("ModuleStore", R"("Slot":"Slot01","StoredItem":"x","MarketID":1,"Ship":"cobramkiii","ShipID":3)"), 0},
        {line("PayBounties", R"("Amount":24,"ShipID":3)"), -24},
        {line("PowerplayFastTrack", R"("Power":"Aisling Duval","Cost":25)"), -25},
        {line("RefuelAll", R"("Cost":26,"Amount":3.5)"), -26},
        {line("Repair", R"("Item":"Wear","Cost":27)"), -27},
        {line("RestockVehicle", R"("Type":"SRV","Loadout":"starter","Cost":28,"Count":1)"), -28},
        {line("Resurrect", R"("Option":"rebuy","Cost":29,"Bankrupt":false)"), -29},
        {line("ShipyardBuy", R"("ShipType":"anaconda","ShipPrice":30,"SellOldShip":"x","SellShipID":2,"SellPrice":5000,"MarketID":1)"),
         -30},
        {line("ShipyardTransfer",
              R"("ShipType":"x","ShipID":2,"System":"Sol","ShipMarketID":4,"Distance":1.5,"TransferPrice":31,"TransferTime":9,"MarketID":1)"),
         -31},
        {line("CancelDropship", R"("Refund":41)"), 41},
        {line("CancelTaxi", R"("Refund":42)"), 42},
        {line("CommunityGoalReward", R"("CGID":1,"Name":"x","System":"Sol","Reward":43)"), 43},
        {market_sell("gold", 1, 44), 44},
        {line("MissionCompleted", R"("Faction":"f","Name":"m","MissionID":1,"Reward":45,"Donated":99)"), 45},
        {line("MissionCompleted", R"("Faction":"f","Name":"m","MissionID":1)"), 0},
        {line("ModuleSell", R"("Slot":"Slot01","SellItem":"x","SellPrice":46,"MarketID":1,"Ship":"cobramkiii","ShipID":3)"),
         46},
        {line("ModuleSellRemote",
              R"("StorageSlot":1,"SellItem":"x","ServerId":2,"SellPrice":47,"Ship":"cobramkiii","ShipID":3)"),
         47},
        {line("PowerplaySalary", R"("Power":"Aisling Duval","Amount":48)"), 48},
        {line("RedeemVoucher", R"("Type":"bounty","Amount":49)"), 49},
        {line("SellDrones", R"("Type":"Drones","Count":2,"SellPrice":25,"TotalSale":50)"), 50},
        {line("SellExplorationData", R"("Systems":["Sol"],"Discovered":[],"BaseValue":1,"Bonus":2,"TotalEarnings":51)"),
         51},
        {line("SellMicroResources", R"("MarketID":1,"TotalCount":1,"MicroResources":[],"Price":52)"), 52},
        {line("SellShipOnRebuy", R"("ShipType":"x","System":"Sol","SellShipId":2,"ShipPrice":53)"), 53},
        // Money members of kinds that do not move the balance.
        {line("SearchAndRescue", R"("MarketID":1,"Name":"x","Count":1,"Reward":60)"), 0},
        {line("RefuelPartial", R"("Cost":61,"Amount":1.5)"), 0},
        {line("RepairAll", R"("Cost":62)"), 0},
        {line("PayFines", R"("Amount":63,"ShipID":3)"), 0},
    };
    // The balance is reset before every case so that changes never add up across cases. The cases
    // have no names, so streaming the line into the failure message is what identifies the one
    // that failed.
    for (const auto& c : cases) {
        state().Credits = 1000;
        apply_and_expect_unchanged(c.line);
        EXPECT_EQ(state().Credits, 1000 + c.change) << c.line;
    }
}

TEST_F(Credits, TheBalanceWrapsAndIsNeverCheckedAgainstTheCost) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();

    // Max plus a 1-credit voucher wraps round to min rather than stopping at max or being refused.
    state().Credits = max;
    apply(line("RedeemVoucher", R"("Type":"bounty","Amount":1)"));
    EXPECT_EQ(state().Credits, min);

    state().Credits = 0;
    // 0 minus the least int64 would be 2^63, one past max, which wraps back to the least value
    // itself.
    apply(line("BuyAmmo", R"("Cost":-9223372036854775808)"));  // taking the least value away
    EXPECT_EQ(state().Credits, min);

    state().Credits = 5;
    // The cost is subtracted with no sign check: 5 - (-20) = 25.
    apply(line("Repair", R"("Cost":-20)"));  // a negative cost raises the balance
    EXPECT_EQ(state().Credits, 25);
}

}  // namespace
}  // namespace velk_test
