/*
 * Declares the handlers that cargo_rules.cpp defines and gathers them into the inline constexpr
 * `rules` table, grouped as hold, material stores and backpack. Each handler takes the game state
 * to change and its event record read-only.
 */
#pragma once
// How events move the counted goods: the cargo hold, the raw, manufactured
// and encoded material stores and the on-foot backpack.

#include "journal/rules/rule.hpp"
#include "schema2/events/backpack_change.hpp"
#include "schema2/events/buy_drones.hpp"
#include "schema2/events/cargo_transfer.hpp"
#include "schema2/events/collect_cargo.hpp"
#include "schema2/events/eject_cargo.hpp"
#include "schema2/events/engineer_contribution.hpp"
#include "schema2/events/engineer_craft.hpp"
#include "schema2/events/market_buy.hpp"
#include "schema2/events/market_sell.hpp"
#include "schema2/events/material_collected.hpp"
#include "schema2/events/material_discarded.hpp"
#include "schema2/events/material_trade.hpp"
#include "schema2/events/materials.hpp"
#include "schema2/events/mining_refined.hpp"
#include "schema2/events/mission_completed.hpp"
#include "schema2/events/scientific_research.hpp"
#include "schema2/events/search_and_rescue.hpp"
#include "schema2/events/sell_drones.hpp"
#include "schema2/events/synthesis.hpp"
#include "schema2/events/technology_broker.hpp"

namespace velk_core::journal::rules::cargo_rules {

// Adds the bought Count under Type. The price is booked by the credits rules through TotalCost.
void add_bought_drones(state::GameState& state, const schema2::buy_drones::BuyDrones& drones);
// Adds Count of Type to the hold. TotalCost is paid through the credits rules.
void add_bought_goods(state::GameState& state, const schema2::market_buy::MarketBuy& buy);
// Adds one unit of the collected Type.
void add_collected(state::GameState& state, const schema2::collect_cargo::CollectCargo& collected);
// Adds one unit of the refined Type.
void add_refined(state::GameState& state, const schema2::mining_refined::MiningRefined& refined);
// Takes Count and drops the entry once none is left.
void take_ejected(state::GameState& state, const schema2::eject_cargo::EjectCargo& eject);
// Takes the sold Count. TotalSale is earned through the credits rules.
void take_sold_goods(state::GameState& state, const schema2::market_sell::MarketSell& sell);
// Takes the sold drones from the hold. The sale is earned through the credits rules.
void take_sold_drones(state::GameState& state, const schema2::sell_drones::SellDrones& drones);
// Takes the handed-in Count under the event's Name.
void take_rescued(state::GameState& state, const schema2::search_and_rescue::SearchAndRescue& rescue);
// Adds commodity and material rewards. A reward's material category may read "Elements" for raw.
void receive_mission_rewards(state::GameState& state, const schema2::mission_completed::MissionCompleted& mission);
// Takes only names already held, from the hold and from material stores named with the exact
// spelling.
void pay_technology_broker(state::GameState& state, const schema2::technology_broker::TechnologyBroker& broker);
// Takes Quantity of the commodity, of the material, or of both.
void contribute_to_engineer(state::GameState& state, const schema2::engineer_contribution::EngineerContribution& contribution);
// Adds for "toship" and lowers otherwise, keeping negative counts.
void transfer_cargo(state::GameState& state, const schema2::cargo_transfer::CargoTransfer& transfer);
// Sets the listed counts in each of the three material stores.
void list_materials(state::GameState& state, const schema2::materials::Materials& lists);
// Adds to the store that the exact category names.
void collect_material(state::GameState& state, const schema2::material_collected::MaterialCollected& collected);
// Lowers and keeps the entry even below zero.
void discard_material(state::GameState& state, const schema2::material_discarded::MaterialDiscarded& discarded);
// Lowers like a discard.
void research(state::GameState& state, const schema2::scientific_research::ScientificResearch& research);
// Takes each ingredient from every material store that holds it.
void synthesise(state::GameState& state, const schema2::synthesis::Synthesis& synthesis);
// Takes each ingredient from every material store that holds it. The module part is left to the
// ship rules.
void use_up_ingredients(state::GameState& state, const schema2::engineer_craft::EngineerCraft& craft);
// Takes the paid material and adds the received one, under the event's own spelling.
void trade_materials(state::GameState& state, const schema2::material_trade::MaterialTrade& trade);
// Adds, then lowers, backpack entries. Counts may go negative.
void change_backpack(state::GameState& state, const schema2::backpack_change::BackpackChange& change);

// The kinds that move cargo, materials or the backpack. Names are counted
// under their canonical form, except the materials of a material trade,
// which keep the event's.
inline constexpr KindRule rules[] = {
    rule<add_bought_drones>(),
    rule<add_bought_goods>(),
    rule<add_collected>(),
    rule<add_refined>(),
    rule<take_ejected>(),
    rule<take_sold_goods>(),
    rule<take_sold_drones>(),
    rule<take_rescued>(),
    rule<receive_mission_rewards>(),
    rule<pay_technology_broker>(),
    rule<contribute_to_engineer>(),
    rule<transfer_cargo>(),

    rule<list_materials>(),
    rule<collect_material>(),
    rule<discard_material>(),
    rule<research>(),
    rule<synthesise>(),
    rule<use_up_ingredients>(),
    rule<trade_materials>(),

    rule<change_backpack>(),
};

}  // namespace velk_core::journal::rules::cargo_rules
