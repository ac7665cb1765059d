#include "journal/rules/ship_rules.hpp"

#include <utility>

#include "journal/rules/event_record.hpp"
#include "schema2/events/engineer_craft.hpp"
#include "schema2/events/module_buy.hpp"
#include "schema2/events/module_sell.hpp"
#include "schema2/events/module_store.hpp"
#include "schema2/events/module_swap.hpp"
#include "schema2/events/set_user_ship_name.hpp"
#include "schema2/events/shipyard_buy.hpp"
#include "schema2/events/shipyard_swap.hpp"
#include "state/names.hpp"

namespace velk_core::journal::rules {
namespace {

using namespace schema2;
using state::canonicalise;
using state::GameState;

// Another ship is current: what is known of it comes with its next loadout.
// Its mass, capacities and fuel tanks stay until then.
void change_ship(GameState& state, const std::string& ShipType) {
    state.ShipIdent.reset();
    state.ShipName.reset();
    state.ShipType = canonicalise(ShipType);
    state.HullValue.reset();
    state.ModulesValue.reset();
    state.Rebuy.reset();
    state.Modules.clear();
}

void name_ship(GameState& state, const set_user_ship_name::SetUserShipName& naming) {
    state.ShipID = naming.ShipID;
    state.ShipIdent = naming.UserShipId;
    state.ShipName = naming.UserShipName;
    state.ShipType = canonicalise(naming.Ship);
}

// A new module comes in its factory state.
void fit_bought_module(GameState& state, const module_buy::ModuleBuy& purchase) {
    state.Modules.insert_or_assign(purchase.Slot, state::Module{
                                                      .AmmoInClip = std::nullopt,
                                                      .AmmoInHopper = std::nullopt,
                                                      .Engineering = std::nullopt,
                                                      .Health = 1.0,
                                                      .Item = canonicalise(purchase.BuyItem),
                                                      .On = true,
                                                      .Priority = 1,
                                                      .Slot = purchase.Slot,
                                                      .Value = purchase.BuyPrice,
                                                  });
}

// Exchanges the modules of two slots, or moves one into an empty slot. Each
// module keeps the slot name it was fitted with.
void swap_modules(GameState& state, const module_swap::ModuleSwap& swap) {
    auto from = state.Modules.extract(swap.FromSlot);
    if (from.empty()) return;
    auto to = state.Modules.extract(swap.ToSlot);
    from.key() = swap.ToSlot;
    state.Modules.insert(std::move(from));
    if (!to.empty()) {
        to.key() = swap.FromSlot;
        state.Modules.insert(std::move(to));
    }
}

// A craft on a slot whose module is not the crafted one leaves that
// module's engineering alone; the logging facade stays off, so the mismatch
// goes unreported.
void engineer_module(GameState& state, const engineer_craft::EngineerCraft& craft) {
    const auto fitted = state.Modules.find(craft.Slot);
    if (fitted == state.Modules.end()) return;
    state::Module& module = fitted->second;
    if (module.Item != canonicalise(craft.Module)) return;

    state::ModuleEngineering engineering{
        .BlueprintID = craft.BlueprintID,
        .BlueprintName = craft.BlueprintName,
        .Engineer = craft.Engineer,
        .EngineerID = craft.EngineerID,
        .ExperimentalEffect = craft.ExperimentalEffect,
        .ExperimentalEffect_Localised = craft.ExperimentalEffect_Localised,
        .Level = craft.Level,
        .Modifiers = {},
        .Quality = craft.Quality,
    };
    engineering.Modifiers.reserve(craft.Modifiers.size());
    for (const auto& modifier : craft.Modifiers) engineering.Modifiers.push_back(state::ModuleModifier::from(modifier));
    module.Engineering = std::move(engineering);
}

}  // namespace

void apply_ship(GameState& state, const JournalEvent& event) {
    switch (event.kind()) {
        case EventKind::SetUserShipName:
            return name_ship(state, record_of<set_user_ship_name::SetUserShipName>(event));
        case EventKind::ShipyardBuy:
            state.ShipID.reset();  // known once the new ship's loadout comes
            return change_ship(state, member_of<&shipyard_buy::ShipyardBuy::ShipType>(event));
        case EventKind::ShipyardSwap: {
            const auto& swap = record_of<shipyard_swap::ShipyardSwap>(event);
            state.ShipID = swap.ShipID;
            return change_ship(state, swap.ShipType);
        }
        case EventKind::ModuleBuy: return fit_bought_module(state, record_of<module_buy::ModuleBuy>(event));
        case EventKind::ModuleSell: state.Modules.erase(member_of<&module_sell::ModuleSell::Slot>(event)); return;
        case EventKind::ModuleStore: state.Modules.erase(member_of<&module_store::ModuleStore::Slot>(event)); return;
        case EventKind::ModuleSwap: return swap_modules(state, record_of<module_swap::ModuleSwap>(event));
        case EventKind::EngineerCraft: return engineer_module(state, record_of<engineer_craft::EngineerCraft>(event));

        default: return;
    }
}

}  // namespace velk_core::journal::rules
