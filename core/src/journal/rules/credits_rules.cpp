#include "journal/rules/credits_rules.hpp"

#include <cstdint>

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

using namespace schema2;

void apply_credits(state::GameState& state, const JournalEvent& event) {
    // Unsigned arithmetic wraps where signed arithmetic would overflow.
    const auto pay = [&](std::int64_t amount) {
        state.Credits = static_cast<std::int64_t>(static_cast<std::uint64_t>(state.Credits) -
                                                  static_cast<std::uint64_t>(amount));
    };
    const auto earn = [&](std::int64_t amount) {
        state.Credits = static_cast<std::int64_t>(static_cast<std::uint64_t>(state.Credits) +
                                                  static_cast<std::uint64_t>(amount));
    };

    switch (event.kind()) {
        case EventKind::BookDropship: return pay(member_of<&book_dropship::BookDropship::Cost>(event));
        case EventKind::BookTaxi: return pay(member_of<&book_taxi::BookTaxi::Cost>(event));
        case EventKind::BuyAmmo: return pay(member_of<&buy_ammo::BuyAmmo::Cost>(event));
        case EventKind::BuyDrones: return pay(member_of<&buy_drones::BuyDrones::TotalCost>(event));
        case EventKind::BuyExplorationData:
            return pay(member_of<&buy_exploration_data::BuyExplorationData::Cost>(event));
        case EventKind::BuyMicroResources:
            return pay(member_of<&buy_micro_resources::BuyMicroResources::Price>(event));
        case EventKind::BuyTradeData: return pay(member_of<&buy_trade_data::BuyTradeData::Cost>(event));
        case EventKind::CarrierBuy: return pay(member_of<&carrier_buy::CarrierBuy::Price>(event));
        case EventKind::CrewHire: return pay(member_of<&crew_hire::CrewHire::Cost>(event));
        case EventKind::FetchRemoteModule:
            return pay(member_of<&fetch_remote_module::FetchRemoteModule::TransferCost>(event));
        case EventKind::MarketBuy: return pay(member_of<&market_buy::MarketBuy::TotalCost>(event));
        // Only the purchase is booked: the part-exchange of the old module
        // or ship (`SellPrice`) is not.
        case EventKind::ModuleBuy: return pay(member_of<&module_buy::ModuleBuy::BuyPrice>(event));
        case EventKind::ModuleStore: return pay(member_of<&module_store::ModuleStore::Cost>(event).value_or(0));
        case EventKind::PayBounties: return pay(member_of<&pay_bounties::PayBounties::Amount>(event));
        case EventKind::PowerplayFastTrack:
            return pay(member_of<&powerplay_fast_track::PowerplayFastTrack::Cost>(event));
        case EventKind::RefuelAll: return pay(member_of<&refuel_all::RefuelAll::Cost>(event));
        case EventKind::Repair: return pay(member_of<&repair::Repair::Cost>(event));
        case EventKind::RestockVehicle: return pay(member_of<&restock_vehicle::RestockVehicle::Cost>(event));
        case EventKind::Resurrect: return pay(member_of<&resurrect::Resurrect::Cost>(event));
        case EventKind::ShipyardBuy: return pay(member_of<&shipyard_buy::ShipyardBuy::ShipPrice>(event));
        case EventKind::ShipyardTransfer:
            return pay(member_of<&shipyard_transfer::ShipyardTransfer::TransferPrice>(event));

        case EventKind::CancelDropship: return earn(member_of<&cancel_dropship::CancelDropship::Refund>(event));
        case EventKind::CancelTaxi: return earn(member_of<&cancel_taxi::CancelTaxi::Refund>(event));
        case EventKind::CommunityGoalReward:
            return earn(member_of<&community_goal_reward::CommunityGoalReward::Reward>(event));
        case EventKind::MarketSell: return earn(member_of<&market_sell::MarketSell::TotalSale>(event));
        case EventKind::MissionCompleted:
            return earn(member_of<&mission_completed::MissionCompleted::Reward>(event).value_or(0));
        case EventKind::ModuleSell: return earn(member_of<&module_sell::ModuleSell::SellPrice>(event));
        case EventKind::ModuleSellRemote:
            return earn(member_of<&module_sell_remote::ModuleSellRemote::SellPrice>(event));
        case EventKind::PowerplaySalary: return earn(member_of<&powerplay_salary::PowerplaySalary::Amount>(event));
        case EventKind::RedeemVoucher: return earn(member_of<&redeem_voucher::RedeemVoucher::Amount>(event));
        case EventKind::SellDrones: return earn(member_of<&sell_drones::SellDrones::TotalSale>(event));
        case EventKind::SellExplorationData:
            return earn(member_of<&sell_exploration_data::SellExplorationData::TotalEarnings>(event));
        case EventKind::SellMicroResources:
            return earn(member_of<&sell_micro_resources::SellMicroResources::Price>(event));
        case EventKind::SellShipOnRebuy: return earn(member_of<&sell_ship_on_rebuy::SellShipOnRebuy::ShipPrice>(event));

        default: return;
    }
}

}  // namespace velk_core::journal::rules
