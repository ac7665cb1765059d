/*
 * Turns each goods-moving event into steps from count_steps on the state's stores: the event picks
 * the store, its name usually goes through canonicalise, and add, lower, take, take_existing or
 * set applies its count. Material stores are found in two ways. material_store matches the
 * category spelled exactly, while material_store_of_category goes through state::category and
 * ignores ASCII case, so the two can treat the same event text differently. An entry whose
 * category or backpack type matches no store changes nothing. Ingredients used up without a
 * category are taken from every material store that holds the name.
 */
#include "journal/rules/cargo_rules.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "journal/rules/count_steps.hpp"
#include "state/names.hpp"

namespace velk_core::journal::rules::cargo_rules {

using namespace schema2;
using state::canonicalise;
using state::GameState;

namespace {

// Compares byte by byte after lowering only A to Z, and the lengths must match, so "raw" equals
// "Raw" but "Raw " does not.
bool same_ignoring_ascii_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The material store that a category names, spelled exactly; nothing for
// any other category.
Store* material_store(GameState& state, std::string_view category) {
    // An exact, case-sensitive match: "raw" or "RAW" gives nullptr, and the callers then skip that
    // entry of the event.
    if (category == "Raw") return &state.Raw;
    if (category == "Manufactured") return &state.Manufactured;
    if (category == "Encoded") return &state.Encoded;
    return nullptr;
}

// The same through the category's canonical form, in any letter case. A
// mission reward may also call raw materials "Elements".
Store* material_store_of_category(GameState& state, std::string_view category, bool elements_are_raw = false) {
    // Only mission rewards pass true, so any other caller with the category "Elements" finds no
    // store.
    const std::string canonical = state::category(category);
    if (same_ignoring_ascii_case(canonical, "Raw")) return &state.Raw;
    if (elements_are_raw && same_ignoring_ascii_case(canonical, "Elements")) return &state.Raw;
    if (same_ignoring_ascii_case(canonical, "Manufactured")) return &state.Manufactured;
    if (same_ignoring_ascii_case(canonical, "Encoded")) return &state.Encoded;
    return nullptr;
}

// Used-up ingredients come out of whichever stores hold them.
void use_up_material(GameState& state, const std::string& name, std::int64_t count) {
    // take_existing runs on each of the three stores, so a name held in two stores loses `count`
    // in both, and a name held nowhere leaves every store as it was.
    const std::string key = canonicalise(name);
    for (Store* store : {&state.Raw, &state.Manufactured, &state.Encoded}) take_existing(*store, key, count);
}

}  // namespace

void receive_mission_rewards(GameState& state, const mission_completed::MissionCompleted& mission) {
    // Each commodity reward raises the hold, starting from 0 when the name is absent. A material
    // reward whose category matches no store is dropped.
    for (const auto& reward : mission.CommodityReward) add(state.cargo, canonicalise(reward.Name), reward.Count);
    for (const auto& reward : mission.MaterialsReward)
        if (Store* store = material_store_of_category(state, reward.Category, true))
            add(*store, canonicalise(reward.Name), reward.Count);
}

void pay_technology_broker(GameState& state, const technology_broker::TechnologyBroker& broker) {
    // take_existing: a paid commodity that the hold does not list is not recorded as a negative
    // count.
    for (const auto& commodity : broker.Commodities)
        take_existing(state.cargo, canonicalise(commodity.Name), commodity.Count);
    // Broker materials use the exact-spelling lookup, unlike mission rewards and trades.
    for (const auto& material : broker.Materials)
        if (Store* store = material_store(state, material.Category))
            take_existing(*store, canonicalise(material.Name), material.Count);
}

void contribute_to_engineer(GameState& state, const engineer_contribution::EngineerContribution& contribution) {
    // Commodity and Material are both optional, and each one present is taken with the same
    // Quantity.
    if (contribution.Commodity)
        take_existing(state.cargo, canonicalise(*contribution.Commodity), contribution.Quantity);
    if (contribution.Material) use_up_material(state, *contribution.Material, contribution.Quantity);
}

void transfer_cargo(GameState& state, const cargo_transfer::CargoTransfer& transfer) {
    for (const auto& item : transfer.Transfers) {
        // Only the exact text "toship" adds to the hold. Any other Direction lowers it, and lower
        // never drops the entry: holding 2 and moving 5 off leaves -3.
        const std::string key = canonicalise(item.Type);
        if (item.Direction == "toship")
            add(state.cargo, key, item.Count);
        else
            lower(state.cargo, key, item.Count);
    }
}

namespace {

void material_list(Store& store, const auto& items) {
    // set touches only the listed names, so a material missing from the list keeps whatever count
    // it had. A listed count of 0 is stored as 0 rather than dropped.
    for (const auto& item : items) set(store, canonicalise(item.Name), item.Count);
}

}  // namespace

void trade_materials(GameState& state, const material_trade::MaterialTrade& trade) {
    // The material names reach take and add as the event wrote them, without canonicalise, so they
    // may land under a different key from the same material counted by other rules.
    if (Store* store = material_store_of_category(state, trade.Paid.Category))
        take(*store, trade.Paid.Material, trade.Paid.Quantity);
    if (Store* store = material_store_of_category(state, trade.Received.Category))
        add(*store, trade.Received.Material, trade.Received.Quantity);
}

namespace {

Store* backpack_store(GameState& state, std::string_view type) {
    const std::string canonical = state::category(type);
    // The same case-insensitive match on the canonical form as material_store_of_category. A type
    // that matches none of the four skips its entry.
    if (same_ignoring_ascii_case(canonical, "Component")) return &state.backpack.Components;
    if (same_ignoring_ascii_case(canonical, "Consumable")) return &state.backpack.Consumables;
    if (same_ignoring_ascii_case(canonical, "Data")) return &state.backpack.Data;
    if (same_ignoring_ascii_case(canonical, "Item")) return &state.backpack.Items;
    return nullptr;
}

}  // namespace

// Counts of the backpack may go below zero and are never dropped here.
void change_backpack(GameState& state, const backpack_change::BackpackChange& change) {
    // Added is applied before Removed. Through lower, removing 3 of a name held at 1 leaves -1.
    for (const auto& entry : change.Added)
        if (Store* store = backpack_store(state, entry.Type)) add(*store, canonicalise(entry.Name), entry.Count);
    for (const auto& entry : change.Removed)
        if (Store* store = backpack_store(state, entry.Type)) lower(*store, canonicalise(entry.Name), entry.Count);
}

// The hold gains what is bought, collected or refined, and loses what is
// sold, ejected or handed in.
void add_bought_drones(GameState& state, const buy_drones::BuyDrones& drones) {
    add(state.cargo, canonicalise(drones.Type), drones.Count);
}
void add_bought_goods(GameState& state, const market_buy::MarketBuy& buy) {
    add(state.cargo, canonicalise(buy.Type), buy.Count);
}
void add_collected(GameState& state, const collect_cargo::CollectCargo& collected) {
    // Adds exactly one unit per event.
    add(state.cargo, canonicalise(collected.Type), 1);
}
void add_refined(GameState& state, const mining_refined::MiningRefined& refined) {
    // One unit per refined event, like collected cargo.
    add(state.cargo, canonicalise(refined.Type), 1);
}
void take_ejected(GameState& state, const eject_cargo::EjectCargo& eject) {
    // take drops the entry at zero or below: ejecting 5 of a name held at 3 removes it instead of
    // storing -2, and an absent name stays absent.
    take(state.cargo, canonicalise(eject.Type), eject.Count);
}
void take_sold_goods(GameState& state, const market_sell::MarketSell& sell) {
    take(state.cargo, canonicalise(sell.Type), sell.Count);
}
void take_sold_drones(GameState& state, const sell_drones::SellDrones& drones) {
    take(state.cargo, canonicalise(drones.Type), drones.Count);
}
void take_rescued(GameState& state, const search_and_rescue::SearchAndRescue& rescue) {
    // The key is the event's Name, not a Type.
    take(state.cargo, canonicalise(rescue.Name), rescue.Count);
}

void list_materials(GameState& state, const materials::Materials& lists) {
    material_list(state.Raw, lists.Raw);
    material_list(state.Manufactured, lists.Manufactured);
    material_list(state.Encoded, lists.Encoded);
}

void collect_material(GameState& state, const material_collected::MaterialCollected& collected) {
    // Exact-spelling lookup. A material not yet held is added from 0.
    if (Store* store = material_store(state, collected.Category))
        add(*store, canonicalise(collected.Name), collected.Count);
}
void discard_material(GameState& state, const material_discarded::MaterialDiscarded& discarded) {
    // Discarding and research use lower, so a count may go below zero and stay listed.
    if (Store* store = material_store(state, discarded.Category))
        lower(*store, canonicalise(discarded.Name), discarded.Count);
}
void research(GameState& state, const scientific_research::ScientificResearch& research) {
    if (Store* store = material_store(state, research.Category))
        lower(*store, canonicalise(research.Name), research.Count);
}

void synthesise(GameState& state, const synthesis::Synthesis& synthesis) {
    // Synthesis and engineer crafts share use_up_material, so an ingredient is taken from
    // whichever stores hold it, and only there.
    for (const auto& material : synthesis.Materials) use_up_material(state, material.Name, material.Count);
}
// The module part of a craft is a ship rule.
void use_up_ingredients(GameState& state, const engineer_craft::EngineerCraft& craft) {
    for (const auto& ingredient : craft.Ingredients) use_up_material(state, ingredient.Name, ingredient.Count);
}

}  // namespace velk_core::journal::rules::cargo_rules
