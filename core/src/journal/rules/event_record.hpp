#pragma once
// How a rule reaches the record of an event whose kind it has checked.

#include <cassert>

#include "schema2/journal_event.hpp"

namespace velk_core::journal::rules {

// The record of an event of kind `Record`; the caller has checked the kind.
template <class Record>
const Record& record_of(const schema2::JournalEvent& event) {
    const Record* record = event.get_if<Record>();
    assert(record != nullptr);
    return *record;
}

template <class Record>
Record& record_of(schema2::JournalEvent& event) {
    Record* record = event.get_if<Record>();
    assert(record != nullptr);
    return *record;
}

namespace detail {
template <class>
struct member_pointer;
template <class Record, class Value>
struct member_pointer<Value Record::*> {
    using record = Record;
};
}  // namespace detail

// One member of the record of an event whose kind has been checked, named by
// its pointer: `member_of<&market_buy::MarketBuy::TotalCost>(event)`. Lets a
// rule table name the kind's record and member in one place.
template <auto Member>
const auto& member_of(const schema2::JournalEvent& event) {
    using Record = typename detail::member_pointer<decltype(Member)>::record;
    return record_of<Record>(event).*Member;
}

}  // namespace velk_core::journal::rules
