#include "journal/rules/cargo_rules.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "journal/rules/count_steps.hpp"
#include "journal/rules/event_record.hpp"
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
#include "state/names.hpp"

namespace velk_core::journal::rules {
namespace {

using namespace schema2;
using state::canonicalise;
using state::GameState;

bool same_ignoring_ascii_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The material store that a category names, spelled exactly; nothing for
// any other category.
Counts* material_store(GameState& state, std::string_view category) {
    if (category == "Raw") return &state.Raw;
    if (category == "Manufactured") return &state.Manufactured;
    if (category == "Encoded") return &state.Encoded;
    return nullptr;
}

// The same through the category's canonical form, in any letter case. A
// mission reward may also call raw materials "Elements".
Counts* material_store_of_category(GameState& state, std::string_view category, bool elements_are_raw = false) {
    const std::string canonical = state::category(category);
    if (same_ignoring_ascii_case(canonical, "Raw")) return &state.Raw;
    if (elements_are_raw && same_ignoring_ascii_case(canonical, "Elements")) return &state.Raw;
    if (same_ignoring_ascii_case(canonical, "Manufactured")) return &state.Manufactured;
    if (same_ignoring_ascii_case(canonical, "Encoded")) return &state.Encoded;
    return nullptr;
}

// Used-up ingredients come out of whichever stores hold them.
void use_up_material(GameState& state, const std::string& name, std::int64_t count) {
    const std::string key = canonicalise(name);
    for (Counts* store : {&state.Raw, &state.Manufactured, &state.Encoded}) take_existing(*store, key, count);
}

void receive_mission_rewards(GameState& state, const mission_completed::MissionCompleted& mission) {
    for (const auto& reward : mission.CommodityReward) add(state.cargo, canonicalise(reward.Name), reward.Count);
    for (const auto& reward : mission.MaterialsReward)
        if (Counts* store = material_store_of_category(state, reward.Category, true))
            add(*store, canonicalise(reward.Name), reward.Count);
}

void pay_technology_broker(GameState& state, const technology_broker::TechnologyBroker& broker) {
    for (const auto& commodity : broker.Commodities)
        take_existing(state.cargo, canonicalise(commodity.Name), commodity.Count);
    for (const auto& material : broker.Materials)
        if (Counts* store = material_store(state, material.Category))
            take_existing(*store, canonicalise(material.Name), material.Count);
}

void contribute_to_engineer(GameState& state, const engineer_contribution::EngineerContribution& contribution) {
    if (contribution.Commodity)
        take_existing(state.cargo, canonicalise(*contribution.Commodity), contribution.Quantity);
    if (contribution.Material) use_up_material(state, *contribution.Material, contribution.Quantity);
}

void transfer_cargo(GameState& state, const cargo_transfer::CargoTransfer& transfer) {
    for (const auto& item : transfer.Transfers) {
        const std::string key = canonicalise(item.Type);
        if (item.Direction == "toship")
            add(state.cargo, key, item.Count);
        else
            lower(state.cargo, key, item.Count);
    }
}

void material_list(Counts& store, const auto& items) {
    for (const auto& item : items) set(store, canonicalise(item.Name), item.Count);
}

void trade_materials(GameState& state, const material_trade::MaterialTrade& trade) {
    if (Counts* store = material_store_of_category(state, trade.Paid.Category))
        take(*store, trade.Paid.Material, trade.Paid.Quantity);
    if (Counts* store = material_store_of_category(state, trade.Received.Category))
        add(*store, trade.Received.Material, trade.Received.Quantity);
}

Counts* backpack_store(GameState& state, std::string_view type) {
    const std::string canonical = state::category(type);
    if (same_ignoring_ascii_case(canonical, "Component")) return &state.backpack.Components;
    if (same_ignoring_ascii_case(canonical, "Consumable")) return &state.backpack.Consumables;
    if (same_ignoring_ascii_case(canonical, "Data")) return &state.backpack.Data;
    if (same_ignoring_ascii_case(canonical, "Item")) return &state.backpack.Items;
    return nullptr;
}

// Counts of the backpack may go below zero and are never dropped here.
void change_backpack(GameState& state, const backpack_change::BackpackChange& change) {
    for (const auto& entry : change.Added)
        if (Counts* store = backpack_store(state, entry.Type)) add(*store, canonicalise(entry.Name), entry.Count);
    for (const auto& entry : change.Removed)
        if (Counts* store = backpack_store(state, entry.Type)) lower(*store, canonicalise(entry.Name), entry.Count);
}

template <class Record>
void on_material_store(GameState& state, const JournalEvent& event,
                       void (*step)(Counts&, const std::string&, std::int64_t)) {
    const auto& record = record_of<Record>(event);
    if (Counts* store = material_store(state, record.Category)) step(*store, canonicalise(record.Name), record.Count);
}

}  // namespace

void apply_cargo(GameState& state, const JournalEvent& event) {
    switch (event.kind()) {
        case EventKind::BuyDrones: {
            const auto& drones = record_of<buy_drones::BuyDrones>(event);
            return add(state.cargo, canonicalise(drones.Type), drones.Count);
        }
        case EventKind::MarketBuy: {
            const auto& buy = record_of<market_buy::MarketBuy>(event);
            return add(state.cargo, canonicalise(buy.Type), buy.Count);
        }
        case EventKind::CollectCargo:
            return add(state.cargo, canonicalise(member_of<&collect_cargo::CollectCargo::Type>(event)), 1);
        case EventKind::MiningRefined:
            return add(state.cargo, canonicalise(member_of<&mining_refined::MiningRefined::Type>(event)), 1);
        case EventKind::EjectCargo: {
            const auto& eject = record_of<eject_cargo::EjectCargo>(event);
            return take(state.cargo, canonicalise(eject.Type), eject.Count);
        }
        case EventKind::MarketSell: {
            const auto& sell = record_of<market_sell::MarketSell>(event);
            return take(state.cargo, canonicalise(sell.Type), sell.Count);
        }
        case EventKind::SellDrones: {
            const auto& drones = record_of<sell_drones::SellDrones>(event);
            return take(state.cargo, canonicalise(drones.Type), drones.Count);
        }
        case EventKind::SearchAndRescue: {
            const auto& rescue = record_of<search_and_rescue::SearchAndRescue>(event);
            return take(state.cargo, canonicalise(rescue.Name), rescue.Count);
        }
        case EventKind::MissionCompleted:
            return receive_mission_rewards(state, record_of<mission_completed::MissionCompleted>(event));
        case EventKind::TechnologyBroker:
            return pay_technology_broker(state, record_of<technology_broker::TechnologyBroker>(event));
        case EventKind::EngineerContribution:
            return contribute_to_engineer(state, record_of<engineer_contribution::EngineerContribution>(event));
        case EventKind::CargoTransfer: return transfer_cargo(state, record_of<cargo_transfer::CargoTransfer>(event));

        case EventKind::Materials: {
            const auto& lists = record_of<materials::Materials>(event);
            material_list(state.Raw, lists.Raw);
            material_list(state.Manufactured, lists.Manufactured);
            material_list(state.Encoded, lists.Encoded);
            return;
        }
        case EventKind::MaterialCollected:
            return on_material_store<material_collected::MaterialCollected>(state, event, add);
        case EventKind::MaterialDiscarded:
            return on_material_store<material_discarded::MaterialDiscarded>(state, event, lower);
        case EventKind::ScientificResearch:
            return on_material_store<scientific_research::ScientificResearch>(state, event, lower);
        case EventKind::Synthesis:
            for (const auto& material : member_of<&synthesis::Synthesis::Materials>(event))
                use_up_material(state, material.Name, material.Count);
            return;
        case EventKind::EngineerCraft:
            for (const auto& ingredient : member_of<&engineer_craft::EngineerCraft::Ingredients>(event))
                use_up_material(state, ingredient.Name, ingredient.Count);
            return;
        case EventKind::MaterialTrade: return trade_materials(state, record_of<material_trade::MaterialTrade>(event));

        case EventKind::BackpackChange:
            return change_backpack(state, record_of<backpack_change::BackpackChange>(event));

        default: return;
    }
}

}  // namespace velk_core::journal::rules
