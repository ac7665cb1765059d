/*
 * Books credits for events that carry a price. Each entry of `rules` pairs pay or earn with the
 * member that holds the amount, and credits_rules hands the table out as a span. pay subtracts
 * that amount from state.Credits and earn adds it, both with 64-bit wrapping, so the balance may
 * go below zero and is not clamped. An optional amount that is absent counts as 0 and leaves the
 * balance unchanged.
 */
#include "journal/rules/credits_rules.hpp"

#include <cstdint>
#include <optional>

#include "journal/rules/event_record.hpp"
#include "schema2/events/book_dropship.hpp"
#include "schema2/events/book_taxi.hpp"
#include "schema2/events/buy_ammo.hpp"
#include "schema2/events/buy_drones.hpp"
#include "schema2/events/buy_exploration_data.hpp"
#include "schema2/events/buy_micro_resources.hpp"
#include "schema2/events/buy_trade_data.hpp"
#include "schema2/events/cancel_dropship.hpp"
#include "schema2/events/cancel_taxi.hpp"
#include "schema2/events/carrier_buy.hpp"
#include "schema2/events/community_goal_reward.hpp"
#include "schema2/events/crew_hire.hpp"
#include "schema2/events/fetch_remote_module.hpp"
#include "schema2/events/market_buy.hpp"
#include "schema2/events/market_sell.hpp"
#include "schema2/events/mission_completed.hpp"
#include "schema2/events/module_buy.hpp"
#include "schema2/events/module_sell.hpp"
#include "schema2/events/module_sell_remote.hpp"
#include "schema2/events/module_store.hpp"
#include "schema2/events/pay_bounties.hpp"
#include "schema2/events/powerplay_fast_track.hpp"
#include "schema2/events/powerplay_salary.hpp"
#include "schema2/events/redeem_voucher.hpp"
#include "schema2/events/refuel_all.hpp"
#include "schema2/events/repair.hpp"
#include "schema2/events/restock_vehicle.hpp"
#include "schema2/events/resurrect.hpp"
#include "schema2/events/sell_drones.hpp"
#include "schema2/events/sell_exploration_data.hpp"
#include "schema2/events/sell_micro_resources.hpp"
#include "schema2/events/sell_ship_on_rebuy.hpp"
#include "schema2/events/shipyard_buy.hpp"
#include "schema2/events/shipyard_transfer.hpp"

namespace velk_core::journal::rules {
namespace {

using namespace schema2;

// An amount the event may leave out counts as 0.
std::int64_t amount(std::int64_t value) { return value; }
// Lets pay and earn read plain and optional members through one call.
std::int64_t amount(const std::optional<std::int64_t>& value) { return value.value_or(0); }

// Unsigned arithmetic wraps where signed arithmetic would overflow.
template <auto Member>
void pay(state::GameState& state, const record_of_member<Member>& record) {
    // Example: Credits 100 and Cost 250 leave -150, and INT64_MIN minus 1 wraps to INT64_MAX
    // instead of overflowing.
    state.Credits = static_cast<std::int64_t>(static_cast<std::uint64_t>(state.Credits) -
                                              static_cast<std::uint64_t>(amount(record.*Member)));
}

// pay with the sign turned. The amount is read through the member pointer `Member`, and a negative
// amount lowers the balance.
template <auto Member>
void earn(state::GameState& state, const record_of_member<Member>& record) {
    state.Credits = static_cast<std::int64_t>(static_cast<std::uint64_t>(state.Credits) +
                                              static_cast<std::uint64_t>(amount(record.*Member)));
}

// Kinds that also move goods, such as MarketBuy or SellDrones, appear here only for their price,
// while cargo_rules moves the goods. Each kind is listed once, either under pay or under earn.
constexpr KindRule rules[] = {
    rule<pay<&book_dropship::BookDropship::Cost>>(),
    rule<pay<&book_taxi::BookTaxi::Cost>>(),
    rule<pay<&buy_ammo::BuyAmmo::Cost>>(),
    rule<pay<&buy_drones::BuyDrones::TotalCost>>(),
    rule<pay<&buy_exploration_data::BuyExplorationData::Cost>>(),
    rule<pay<&buy_micro_resources::BuyMicroResources::Price>>(),
    rule<pay<&buy_trade_data::BuyTradeData::Cost>>(),
    rule<pay<&carrier_buy::CarrierBuy::Price>>(),
    rule<pay<&crew_hire::CrewHire::Cost>>(),
    rule<pay<&fetch_remote_module::FetchRemoteModule::TransferCost>>(),
    rule<pay<&market_buy::MarketBuy::TotalCost>>(),
    // Only the purchase is booked: the part-exchange of the old module or
    // ship (`SellPrice`) is not.
    rule<pay<&module_buy::ModuleBuy::BuyPrice>>(),
    rule<pay<&module_store::ModuleStore::Cost>>(),
    rule<pay<&pay_bounties::PayBounties::Amount>>(),
    rule<pay<&powerplay_fast_track::PowerplayFastTrack::Cost>>(),
    rule<pay<&refuel_all::RefuelAll::Cost>>(),
    rule<pay<&repair::Repair::Cost>>(),
    rule<pay<&restock_vehicle::RestockVehicle::Cost>>(),
    rule<pay<&resurrect::Resurrect::Cost>>(),
    rule<pay<&shipyard_buy::ShipyardBuy::ShipPrice>>(),
    rule<pay<&shipyard_transfer::ShipyardTransfer::TransferPrice>>(),

    rule<earn<&cancel_dropship::CancelDropship::Refund>>(),
    rule<earn<&cancel_taxi::CancelTaxi::Refund>>(),
    rule<earn<&community_goal_reward::CommunityGoalReward::Reward>>(),
    rule<earn<&market_sell::MarketSell::TotalSale>>(),
    rule<earn<&mission_completed::MissionCompleted::Reward>>(),
    rule<earn<&module_sell::ModuleSell::SellPrice>>(),
    rule<earn<&module_sell_remote::ModuleSellRemote::SellPrice>>(),
    rule<earn<&powerplay_salary::PowerplaySalary::Amount>>(),
    rule<earn<&redeem_voucher::RedeemVoucher::Amount>>(),
    rule<earn<&sell_drones::SellDrones::TotalSale>>(),
    rule<earn<&sell_exploration_data::SellExplorationData::TotalEarnings>>(),
    rule<earn<&sell_micro_resources::SellMicroResources::Price>>(),
    rule<earn<&sell_ship_on_rebuy::SellShipOnRebuy::ShipPrice>>(),
};

}  // namespace

// The span views this static table, so it stays valid for the whole run of the program.
std::span<const KindRule> credits_rules() { return rules; }

}  // namespace velk_core::journal::rules
