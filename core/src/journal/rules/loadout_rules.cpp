#include "journal/rules/loadout_rules.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/names.hpp"

namespace velk_core::journal::rules::loadout_rules {

using schema2::loadout::Loadout;
using schema2::loadout::ModulesItem;
using state::GameState;

namespace {

bool is_small_craft(std::string_view ship) {
    return ship.find("fighter") != std::string_view::npos || ship.find("buggy") != std::string_view::npos;
}

// The game writes a blank name for a ship that has none; a blank name must
// not hide the name the ship is known by.
bool is_blank_name(std::string_view name) { return name.empty() || name == " "; }

// A weapon without ammunition reports one round in clip and hopper; that is
// no ammunition count. Utility mounts ("TinyHardpoint") keep theirs.
bool reports_no_ammunition(const ModulesItem& entry) {
    const std::string_view slot = entry.Slot;
    return slot.find("Hardpoint") != std::string_view::npos && !slot.starts_with("TinyHardpoint") &&
           entry.AmmoInClip == 1 && entry.AmmoInHopper == 1;
}

// The module that an entry fits, as the state holds it.
state::Module fitted_module(const ModulesItem& entry) {
    state::Module module = state::Module::from(entry);
    if (reports_no_ammunition(entry)) {
        module.AmmoInClip.reset();
        module.AmmoInHopper.reset();
    }
    return module;
}

bool fitted_as_listed(const state::Module& module, const ModulesItem& entry) {
    const bool no_ammunition = reports_no_ammunition(entry);
    return module.AmmoInClip == (no_ammunition ? std::nullopt : entry.AmmoInClip) &&
           module.AmmoInHopper == (no_ammunition ? std::nullopt : entry.AmmoInHopper) &&
           module.matches_apart_from_ammunition(entry);
}

// Whether the loadout lists exactly the modules fitted, each as it is: as
// many entries as slots, each slot once, no module changed.
bool lists_the_fitted_modules(const state::ModuleMap& fitted, const Loadout& loadout) {
    if (loadout.Modules.size() != fitted.size()) return false;
    std::vector<const state::Shared<state::Module>*> listed;
    listed.reserve(fitted.size());
    for (const ModulesItem& entry : loadout.Modules) {
        const auto held = fitted.find(entry.Slot);
        if (held == fitted.end() || !fitted_as_listed(held->second, entry)) return false;
        listed.push_back(&held->second);
    }
    std::ranges::sort(listed);
    return std::ranges::adjacent_find(listed) == listed.end();
}

// The game writes a loadout whenever anything about the ship may have
// changed, mostly listing the modules as they are: a module listed as it is
// fitted stays shared with the snapshots (and is not built anew), and so
// does the whole map when nothing changed.
void fit_modules(GameState& state, const Loadout& loadout) {
    const state::ModuleMap& before = *state.Modules;
    if (lists_the_fitted_modules(before, loadout)) return;
    state::ModuleMap fitted;
    fitted.reserve(loadout.Modules.size());
    for (const ModulesItem& entry : loadout.Modules) {
        const auto held = before.find(entry.Slot);
        if (held != before.end() && fitted_as_listed(held->second, entry))
            fitted.insert_or_assign(entry.Slot, held->second);
        else
            fitted.insert_or_assign(entry.Slot, fitted_module(entry));
    }
    state.Modules = std::move(fitted);
}

}  // namespace

void describe_ship(GameState& state, const Loadout& loadout) {
    std::string ship = state::canonicalise(loadout.Ship);
    if (is_small_craft(ship)) return;

    state.ShipID = loadout.ShipID;
    state.ShipIdent = loadout.ShipIdent;
    if (!is_blank_name(loadout.ShipName)) state.ShipName = loadout.ShipName;
    state.ShipType = std::move(ship);
    state.HullValue = loadout.HullValue;
    state.ModulesValue = loadout.ModulesValue;
    state.UnladenMass = loadout.UnladenMass;
    state.CargoCapacity = loadout.CargoCapacity;
    state.MaxJumpRange = loadout.MaxJumpRange;
    state.FuelCapacity = state::FuelTanks{.Main = loadout.FuelCapacity.Main, .Reserve = loadout.FuelCapacity.Reserve};
    state.Rebuy = loadout.Rebuy;
    fit_modules(state, loadout);
}

}  // namespace velk_core::journal::rules::loadout_rules
