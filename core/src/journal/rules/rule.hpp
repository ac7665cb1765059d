#pragma once
// What a state rule is. Each rule family (credits, cargo, location, ...)
// lists the kinds it handles as (kind, function) pairs, each made by `rule`
// from a function of the kind's record; rule_table.hpp gathers the lists
// into one kind -> rules table. The lists, with the functions they name,
// are declared in the family's header so that the compiler can build that
// table.
//
//   // location_rules.hpp
//   void dock(state::GameState& state, const schema2::docked::Docked& at);
//   inline constexpr KindRule rules[] = {rule<dock>(), ...};
//
// The kind of a pair is the kind whose record the function takes, so a
// function can never be listed under another kind.
//
// The large parts of the state are shared with the snapshots already sent
// (state/shared.hpp): a rule reads them through `->` and calls `edit()` only
// when it really changes one, so that an event that changes nothing copies
// nothing and its result shares the last snapshot.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "journal/rules/event_record.hpp"
#include "schema2/event_kind.hpp"
#include "schema2/journal_event.hpp"
#include "schema2/record.hpp"
#include "state/game_state.hpp"

namespace velk_core::journal::rules {

// Carrier id to call sign, as carrier statistics last reported it.
using CarrierCallsigns = std::unordered_map<std::int64_t, std::string>;

// What the rules of a journal may change besides the event itself: its
// state, the mark that a commander is in the game, and the call signs.
struct Tracked {
    state::GameState& state;
    bool& in_game;
    CarrierCallsigns& carrier_callsigns;
};

using RuleFunction = void (*)(Tracked& tracked, schema2::JournalEvent& event);

struct KindRule {
    schema2::EventKind kind;
    RuleFunction apply;
};

// The kind whose record type is R.
template <schema2::Record R>
inline constexpr schema2::EventKind kind_of = *schema2::find_event_kind(schema2::description_of<R>.name);

namespace detail {

template <class Function>
struct rule_signature;

// Most rules change the state from the record.
template <schema2::Record R>
struct rule_signature<void (*)(state::GameState&, const R&)> {
    using Record = R;
    template <auto Apply>
    static void call(Tracked& tracked, schema2::JournalEvent& event) {
        Apply(tracked.state, record_of<R>(event));
    }
};

// A few need more of the journal than its state.
template <schema2::Record R>
struct rule_signature<void (*)(Tracked&, const R&)> {
    using Record = R;
    template <auto Apply>
    static void call(Tracked& tracked, schema2::JournalEvent& event) {
        Apply(tracked, record_of<R>(event));
    }
};

// And some fill in a member of the event.
template <schema2::Record R>
struct rule_signature<void (*)(Tracked&, R&)> {
    using Record = R;
    template <auto Apply>
    static void call(Tracked& tracked, schema2::JournalEvent& event) {
        Apply(tracked, record_of<R>(event));
    }
};

}  // namespace detail

// The pair of `Apply` and the kind of the record it takes.
template <auto Apply>
constexpr KindRule rule() {
    using Signature = detail::rule_signature<decltype(Apply)>;
    return {kind_of<typename Signature::Record>, &Signature::template call<Apply>};
}

}  // namespace velk_core::journal::rules
