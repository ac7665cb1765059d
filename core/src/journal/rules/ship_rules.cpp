#include "journal/rules/ship_rules.hpp"

#include <utility>

#include "state/names.hpp"

namespace velk_core::journal::rules::ship_rules {

using namespace schema2;
using state::canonicalise;
using state::GameState;

namespace {

// Another ship is current: what is known of it comes with its next loadout.
// Its mass, capacities and fuel tanks stay until then.
void change_ship(GameState& state, const std::string& ShipType) {
    state.ShipIdent.reset();
    state.ShipName.reset();
    state.ShipType = canonicalise(ShipType);
    state.HullValue.reset();
    state.ModulesValue.reset();
    state.Rebuy.reset();
    state.Modules.reset();
}

}  // namespace

void name_ship(GameState& state, const set_user_ship_name::SetUserShipName& naming) {
    state.ShipID = naming.ShipID;
    state.ShipIdent = naming.UserShipId;
    state.ShipName = naming.UserShipName;
    state.ShipType = canonicalise(naming.Ship);
}

// A new module comes in its factory state.
void fit_bought_module(GameState& state, const module_buy::ModuleBuy& purchase) {
    state::Module bought{
        .AmmoInClip = std::nullopt,
        .AmmoInHopper = std::nullopt,
        .Engineering = std::nullopt,
        .Health = 1.0,
        .Item = canonicalise(purchase.BuyItem),
        .On = true,
        .Priority = 1,
        .Slot = purchase.Slot,
        .Value = purchase.BuyPrice,
    };
    state.Modules.edit().insert_or_assign(purchase.Slot, std::move(bought));
}

// Exchanges the modules of two slots, or moves one into an empty slot. Each
// module keeps the slot name it was fitted with.
void swap_modules(GameState& state, const module_swap::ModuleSwap& swap) {
    if (!state.Modules->contains(swap.FromSlot)) return;
    state::ModuleMap& modules = state.Modules.edit();
    auto from = modules.extract(swap.FromSlot);
    auto to = modules.extract(swap.ToSlot);
    from.key() = swap.ToSlot;
    modules.insert(std::move(from));
    if (!to.empty()) {
        to.key() = swap.FromSlot;
        modules.insert(std::move(to));
    }
}

// A craft on a slot whose module is not the crafted one leaves that
// module's engineering alone. Refusals are not reported.
void engineer_module(GameState& state, const engineer_craft::EngineerCraft& craft) {
    const auto fitted = state.Modules->find(craft.Slot);
    if (fitted == state.Modules->end()) return;
    const state::Module& module = fitted->second;
    if (module.Item != canonicalise(craft.Module)) return;
    auto engineering = state::ModuleEngineering::from(craft);
    if (module.Engineering == engineering) return;
    // Copies the slots' keys and this one module; the other modules stay
    // shared with the snapshots.
    state.Modules.edit().at(craft.Slot).edit().Engineering = std::move(engineering);
}

void buy_ship(GameState& state, const shipyard_buy::ShipyardBuy& purchase) {
    state.ShipID.reset();  // known once the new ship's loadout comes
    change_ship(state, purchase.ShipType);
}

void swap_ship(GameState& state, const shipyard_swap::ShipyardSwap& swap) {
    state.ShipID = swap.ShipID;
    change_ship(state, swap.ShipType);
}

namespace {

void remove_module(GameState& state, const std::string& slot) {
    if (state.Modules->contains(slot)) state.Modules.edit().erase(slot);
}

}  // namespace

void sell_module(GameState& state, const module_sell::ModuleSell& sale) { remove_module(state, sale.Slot); }

void store_module(GameState& state, const module_store::ModuleStore& storing) { remove_module(state, storing.Slot); }

}  // namespace velk_core::journal::rules::ship_rules
