#pragma once
// How events change the current ship and single fitted modules between two
// loadouts: naming, buying and swapping ships, buying, selling, storing and
// swapping modules, and engineering a module.

#include "journal/rules/rule.hpp"
#include "schema2/events/engineer_craft.hpp"
#include "schema2/events/module_buy.hpp"
#include "schema2/events/module_sell.hpp"
#include "schema2/events/module_store.hpp"
#include "schema2/events/module_swap.hpp"
#include "schema2/events/set_user_ship_name.hpp"
#include "schema2/events/shipyard_buy.hpp"
#include "schema2/events/shipyard_swap.hpp"

namespace velk_core::journal::rules::ship_rules {

void name_ship(state::GameState& state, const schema2::set_user_ship_name::SetUserShipName& naming);
void buy_ship(state::GameState& state, const schema2::shipyard_buy::ShipyardBuy& purchase);
void swap_ship(state::GameState& state, const schema2::shipyard_swap::ShipyardSwap& swap);
void fit_bought_module(state::GameState& state, const schema2::module_buy::ModuleBuy& purchase);
void sell_module(state::GameState& state, const schema2::module_sell::ModuleSell& sale);
void store_module(state::GameState& state, const schema2::module_store::ModuleStore& storing);
void swap_modules(state::GameState& state, const schema2::module_swap::ModuleSwap& swap);
void engineer_module(state::GameState& state, const schema2::engineer_craft::EngineerCraft& craft);

// The kinds that change the ship or its modules.
inline constexpr KindRule rules[] = {
    rule<name_ship>(),
    rule<buy_ship>(),
    rule<swap_ship>(),
    rule<fit_bought_module>(),
    rule<sell_module>(),
    rule<store_module>(),
    rule<swap_modules>(),
    rule<engineer_module>(),  // after the ingredients, a cargo rule
};

}  // namespace velk_core::journal::rules::ship_rules
