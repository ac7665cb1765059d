/*
 * Builds the kind-to-rules table at compile time from each family's list and runs the rules of an
 * event's kind. `gather` walks the families in their listed order and appends each rule to its
 * kind's entry, so the order of `families` is the order in which one kind's rules run, and
 * `apply_rules` only indexes the finished constant.
 */
#include "journal/rules/rule_table.hpp"

#include <stdexcept>

#include "journal/rules/cargo_rules.hpp"
#include "journal/rules/carrier_callsign_rules.hpp"
#include "journal/rules/credits_rules.hpp"
#include "journal/rules/game_load_rules.hpp"
#include "journal/rules/loadout_rules.hpp"
#include "journal/rules/location_rules.hpp"
#include "journal/rules/ship_rules.hpp"
#include "journal/rules/standing_rules.hpp"

namespace velk_core::journal::rules {
namespace {

constexpr RuleFamily families[] = {
    {"game load", game_load_rules::rules}, {"credits", credits_rules::rules}, {"cargo", cargo_rules::rules},
    {"location", location_rules::rules},   {"ship", ship_rules::rules},       {"loadout", loadout_rules::rules},
    {"standing", standing_rules::rules},   {"carrier call signs", carrier_callsign_rules::rules},
};

consteval RulesByKind gather(std::span<const RuleFamily> in_order) {
    RulesByKind table{};
    for (const RuleFamily& family : in_order) {
        for (const KindRule& rule : family.rules) {
            KindRules& entry = table[static_cast<std::size_t>(rule.kind)];
            // Since `gather` is consteval, this throw stops the build, not a run: a kind with
            // rules in more families than KindRules has room for fails to compile.
            if (entry.count == entry.rules.size()) throw std::logic_error("a kind in a fourth family: widen KindRules");
            entry.rules[entry.count++] = NamedRule{family.name, rule.apply};
        }
    }
    return table;
}

}  // namespace

constexpr RulesByKind rules_by_kind = gather(families);

// Built by the compiler, never on first use by a worker: see rule_table.hpp.
static_assert(rules_by_kind[static_cast<std::size_t>(schema2::EventKind::MarketSell)].list().size() == 2);

std::span<const RuleFamily> rule_families() { return families; }

// Every rule of the kind gets the same event, in family order; a kind with no rules runs nothing
// and returns false.
bool apply_rules(Tracked& tracked, schema2::JournalEvent& event) {
    const KindRules& rules = rules_of(event.kind());
    for (const NamedRule& rule : rules.list()) rule.apply(tracked, event);
    return rules.count != 0;
}

}  // namespace velk_core::journal::rules
