#pragma once
// The state tracker's one table: for every event kind, the rules that it
// runs, gathered from the lists of the rule families. A kind with rules in
// two families (a market sale moves credits and cargo) lists both here, in
// the order of the families below; their parts touch different fields, so
// neither sees the other's change.
//
// The compiler builds the table: nothing is made on first use, so no thread
// can be caught halfway through making it (a child forked then would wait
// for it for good), and a lookup is one load.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "journal/rules/rule.hpp"

namespace velk_core::journal::rules {

struct RuleFamily {
    std::string_view name;  // "credits", "cargo", ...
    std::span<const KindRule> rules;
};

// Every family, in the order in which their rules run for one kind.
std::span<const RuleFamily> rule_families();

struct NamedRule {
    std::string_view family;
    RuleFunction apply;
};

// The rules of one kind. No kind has a part in more than three families.
struct KindRules {
    std::array<NamedRule, 3> rules{};
    std::size_t count = 0;

    constexpr std::span<const NamedRule> list() const { return {rules.data(), count}; }
};

using RulesByKind = std::array<KindRules, schema2::kEventKindCount>;

// Indexed by kind; a constant of the build (rule_table.cpp).
extern const RulesByKind rules_by_kind;

inline const KindRules& rules_of(schema2::EventKind kind) { return rules_by_kind[static_cast<std::size_t>(kind)]; }

// Whether any rule looks at events of the kind.
inline bool has_rules(schema2::EventKind kind) { return rules_of(kind).count != 0; }

// Runs the rules of the event's kind; false when its kind has none, which
// leaves everything as it was.
bool apply_rules(Tracked& tracked, schema2::JournalEvent& event);

}  // namespace velk_core::journal::rules
