/*
 * Turns each priced event into a change of `GameState::Credits`. Every table entry instantiates
 * `pay` or `earn` with a member pointer that names the field holding the amount.
 * `record_of_member` recovers the record type from that pointer, so the function takes exactly
 * that event's record. The two `amount` overloads let one template read a field that is always
 * written and one that may be absent. Costs subtract and payments add; neither function touches
 * anything in the state but `Credits`.
 */
#pragma once
// How priced events move the commander's credit balance.

#include <cstdint>
#include <optional>

#include "journal/rules/event_record.hpp"
#include "journal/rules/rule.hpp"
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

namespace velk_core::journal::rules::credits_rules {

// An amount the event may leave out counts as 0.
inline std::int64_t amount(std::int64_t value) { return value; }
// The field's type picks the overload: a plain `std::int64_t` field uses the first one, a
// `std::optional<std::int64_t>` field the second. An absent optional amount gives 0 here, so the
// balance stays as it was.
inline std::int64_t amount(const std::optional<std::int64_t>& value) { return value.value_or(0); }

// Unsigned arithmetic wraps where signed arithmetic would overflow.
template <auto Member>
void pay(state::GameState& state, const record_of_member<Member>& record) {
    // Both operands become `uint64_t`, are subtracted modulo 2^64 and are converted back, which
    // C++20 defines as the same modulo. A balance of 100 less a cost of 250 gives 2^64 - 150,
    // which reads back as -150, just as signed subtraction would. Only past the int64 limits does
    // the result wrap rather than overflow.
    state.Credits = static_cast<std::int64_t>(static_cast<std::uint64_t>(state.Credits) -
                                              static_cast<std::uint64_t>(amount(record.*Member)));
}

// `Member` is a pointer to a data member. Its class fixes the record type the rule accepts, and
// its field type selects the `amount` overload.
template <auto Member>
void earn(state::GameState& state, const record_of_member<Member>& record) {
    // Addition wraps the same way: a balance of 9223372036854775807 plus a payment of 1 becomes
    // -9223372036854775808. A negative amount in the event lowers the balance, because the value
    // is used as given.
    state.Credits = static_cast<std::int64_t>(static_cast<std::uint64_t>(state.Credits) +
                                              static_cast<std::uint64_t>(amount(record.*Member)));
}

// Each kind subtracts what the event cost or adds what it paid. The amount
// is taken as the event gives it, never checked against the balance, and
// the balance wraps like the 64-bit value it is. The game load, which sets
// the balance, is a game-load rule.
inline constexpr KindRule rules[] = {
    rule<pay<&schema2::book_dropship::BookDropship::Cost>>(),
    rule<pay<&schema2::book_taxi::BookTaxi::Cost>>(),
    rule<pay<&schema2::buy_ammo::BuyAmmo::Cost>>(),
    rule<pay<&schema2::buy_drones::BuyDrones::TotalCost>>(),
    rule<pay<&schema2::buy_exploration_data::BuyExplorationData::Cost>>(),
    rule<pay<&schema2::buy_micro_resources::BuyMicroResources::Price>>(),
    rule<pay<&schema2::buy_trade_data::BuyTradeData::Cost>>(),
    rule<pay<&schema2::carrier_buy::CarrierBuy::Price>>(),
    rule<pay<&schema2::crew_hire::CrewHire::Cost>>(),
    rule<pay<&schema2::fetch_remote_module::FetchRemoteModule::TransferCost>>(),
    rule<pay<&schema2::market_buy::MarketBuy::TotalCost>>(),
    // Only the purchase is booked: the part-exchange of the old module or
    // ship (`SellPrice`) is not.
    rule<pay<&schema2::module_buy::ModuleBuy::BuyPrice>>(),
    rule<pay<&schema2::module_store::ModuleStore::Cost>>(),
    rule<pay<&schema2::pay_bounties::PayBounties::Amount>>(),
    rule<pay<&schema2::powerplay_fast_track::PowerplayFastTrack::Cost>>(),
    rule<pay<&schema2::refuel_all::RefuelAll::Cost>>(),
    rule<pay<&schema2::repair::Repair::Cost>>(),
    rule<pay<&schema2::restock_vehicle::RestockVehicle::Cost>>(),
    rule<pay<&schema2::resurrect::Resurrect::Cost>>(),
    rule<pay<&schema2::shipyard_buy::ShipyardBuy::ShipPrice>>(),
    rule<pay<&schema2::shipyard_transfer::ShipyardTransfer::TransferPrice>>(),

    rule<earn<&schema2::cancel_dropship::CancelDropship::Refund>>(),
    rule<earn<&schema2::cancel_taxi::CancelTaxi::Refund>>(),
    rule<earn<&schema2::community_goal_reward::CommunityGoalReward::Reward>>(),
    rule<earn<&schema2::market_sell::MarketSell::TotalSale>>(),
    rule<earn<&schema2::mission_completed::MissionCompleted::Reward>>(),
    rule<earn<&schema2::module_sell::ModuleSell::SellPrice>>(),
    rule<earn<&schema2::module_sell_remote::ModuleSellRemote::SellPrice>>(),
    rule<earn<&schema2::powerplay_salary::PowerplaySalary::Amount>>(),
    rule<earn<&schema2::redeem_voucher::RedeemVoucher::Amount>>(),
    rule<earn<&schema2::sell_drones::SellDrones::TotalSale>>(),
    rule<earn<&schema2::sell_exploration_data::SellExplorationData::TotalEarnings>>(),
    rule<earn<&schema2::sell_micro_resources::SellMicroResources::Price>>(),
    rule<earn<&schema2::sell_ship_on_rebuy::SellShipOnRebuy::ShipPrice>>(),
};

}  // namespace velk_core::journal::rules::credits_rules
