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

// The record type that a member pointer belongs to:
// `record_of_member<&market_buy::MarketBuy::TotalCost>` is MarketBuy.
namespace detail {
template <class>
struct member_pointer;
template <class Record, class Value>
struct member_pointer<Value Record::*> {
    using record = Record;
};
}  // namespace detail

template <auto Member>
using record_of_member = typename detail::member_pointer<decltype(Member)>::record;

}  // namespace velk_core::journal::rules
