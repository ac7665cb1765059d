#pragma once
// Helpers for record tests: read a journal line and show what the record
// writes, in written (dict) order or as the JSON value tree.
#include <string>
#include <string_view>

#include "schema2/journal_event.hpp"

namespace velk_test {

// Reads one journal line; the test fails when it does not read.
velk_core::schema2::JournalEvent read_event(std::string_view line);

// The error text of a line that must not read ("" when it reads).
std::string read_error(std::string_view line);

// The record as written to a Python dict, shown as compact JSON in written
// order: integers plain, numbers always with a fraction or exponent ("5.0"),
// a position as a tuple "(1.0,2.0,3.0)".
std::string written(const velk_core::schema2::JournalEvent& event);

// The record's JSON value tree as compact JSON (keys in byte order).
std::string tree(const velk_core::schema2::JournalEvent& event);

// read_event then written: the usual round trip of a record test.
std::string round_trip(std::string_view line);

}  // namespace velk_test
