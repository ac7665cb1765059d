#include "journal/rules/rule_table.hpp"

#include <cstdlib>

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

using Table = std::array<KindRules, schema2::kEventKindCount>;

Table gather(std::span<const RuleFamily> families) {
    Table table{};
    for (const RuleFamily& family : families) {
        for (const KindRule& rule : family.rules) {
            KindRules& entry = table[static_cast<std::size_t>(rule.kind)];
            if (entry.count == entry.rules.size()) std::abort();  // a fourth family: widen KindRules
            entry.rules[entry.count++] = NamedRule{family.name, rule.apply};
        }
    }
    return table;
}

}  // namespace

std::span<const RuleFamily> rule_families() {
    static const RuleFamily families[] = {
        {"game load", game_load_rules()}, {"credits", credits_rules()}, {"cargo", cargo_rules()},
        {"location", location_rules()},   {"ship", ship_rules()},       {"loadout", loadout_rules()},
        {"standing", standing_rules()},   {"carrier call signs", carrier_callsign_rules()},
    };
    return families;
}

const KindRules& rules_of(schema2::EventKind kind) {
    static const Table table = gather(rule_families());
    return table[static_cast<std::size_t>(kind)];
}

bool apply_rules(Tracked& tracked, schema2::JournalEvent& event) {
    const KindRules& rules = rules_of(event.kind());
    for (const NamedRule& rule : rules.list()) rule.apply(tracked, event);
    return rules.count != 0;
}

}  // namespace velk_core::journal::rules
