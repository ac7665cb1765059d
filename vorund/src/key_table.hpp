#pragma once
// The Python strings an event dict is made of: each record's member keys and
// each kind's event name, interned, so their hash is computed once and a
// caller's `event["StarSystem"]` finds the key by identity. Built whole from
// the record declarations when the module is executed and never changed
// afterwards: threads read it without a lock, and it goes with its module.
#include <Python.h>

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "py_ref.hpp"
#include "schema2/event_kind.hpp"
#include "schema2/record_info.hpp"

namespace vorund {

// The keys of one record, in member order.
struct RecordKeys {
    const velk_core::schema2::RecordInfo* info;
    std::vector<PyRef> keys;
    // For each member: the keys of its nested record (or of a list's element
    // record), or nullptr.
    std::vector<const RecordKeys*> nested;
};

class KeyTable {
public:
    // The whole table, or nullptr with the Python error set.
    static std::unique_ptr<KeyTable> build();

    const RecordKeys& event_keys(velk_core::schema2::EventKind kind) const {
        return *event_keys_[static_cast<std::size_t>(kind)];
    }
    // Borrowed: the table holds it for as long as it lives.
    PyObject* event_name(velk_core::schema2::EventKind kind) const {
        return event_names_[static_cast<std::size_t>(kind)].get();
    }

private:
    KeyTable() = default;
    const RecordKeys* add(const velk_core::schema2::RecordInfo& info);

    std::deque<RecordKeys> records_;  // a deque, so that the addresses above stay put
    std::array<const RecordKeys*, velk_core::schema2::kEventKindCount> event_keys_{};
    std::array<PyRef, velk_core::schema2::kEventKindCount> event_names_;
};

}  // namespace vorund
