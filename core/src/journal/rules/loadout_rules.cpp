#include "journal/rules/loadout_rules.hpp"

#include <string>
#include <string_view>

#include "schema2/events/loadout.hpp"
#include "state/names.hpp"

namespace velk_core::journal::rules {
namespace {

using schema2::loadout::Loadout;
using schema2::loadout::ModulesItem;
using state::GameState;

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

// The game writes a loadout whenever anything about the ship may have
// changed, mostly listing the modules as they were: a module fitted as it
// was stays shared with the snapshots, and so does the whole map when
// nothing changed.
void fit_modules(GameState& state, const Loadout& loadout) {
    const state::ModuleMap& before = *state.Modules;
    state::ModuleMap fitted;
    fitted.reserve(loadout.Modules.size());
    for (const ModulesItem& entry : loadout.Modules) {
        state::Module module = state::Module::from(entry);
        if (reports_no_ammunition(entry)) {
            module.AmmoInClip.reset();
            module.AmmoInHopper.reset();
        }
        const auto unchanged = before.find(entry.Slot);
        if (unchanged != before.end() && unchanged->second == module)
            fitted.insert_or_assign(entry.Slot, unchanged->second);
        else
            fitted.insert_or_assign(entry.Slot, std::move(module));
    }
    if (fitted != before) state.Modules = std::move(fitted);
}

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

constexpr KindRule rules[] = {rule<describe_ship>()};

}  // namespace

std::span<const KindRule> loadout_rules() { return rules; }

}  // namespace velk_core::journal::rules
