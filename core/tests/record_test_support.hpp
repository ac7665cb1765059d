#pragma once
// Helpers for record tests: read a journal line and show what the record
// writes, in written (dict) order or as the JSON value tree; the case tables
// the record families share, and the checks that walk them.
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/parser.hpp"
#include "schema2/journal_event.hpp"
#include "util/result.hpp"

namespace velk_test {

// Every reading here goes both ways, direct (straight from the text, as the
// journal reads) and buffered (through a value tree), and the test fails unless
// the two give the same record or the same error.

// Reads one journal line; the test fails when it does not read.
velk_core::schema2::JournalEvent read_event(std::string_view line);

// The error text of a line that must not read ("" when it reads).
std::string read_error(std::string_view line);

// Reads a companion file's bytes, as the byte stream they came from.
velk_core::Result<velk_core::schema2::JournalEvent> read_file(std::string_view bytes);

// The record as written to a Python dict, shown as compact JSON in written
// order: integers plain, numbers always with a fraction or exponent ("5.0"),
// a position as a tuple "(1.0,2.0,3.0)".
std::string written(const velk_core::schema2::JournalEvent& event);

// The record's JSON value tree as compact JSON (keys in byte order).
std::string tree(const velk_core::schema2::JournalEvent& event);

// read_event then written: the usual round trip of a record test.
std::string round_trip(std::string_view line);

// A line and the text its record is written as (in member order, as the
// event dict holds it), or its value tree for expect_tree.
struct LineCase {
    std::string line;
    std::string written;
};
void PrintTo(const LineCase& c, std::ostream* os);

// A line and the error that refuses it.
struct ErrorCase {
    std::string line;
    std::string error;
};
void PrintTo(const ErrorCase& c, std::ostream* os);

// A case of a parameterised suite and the label its test is named by
// ("<Suite>.<Test>/<label>": letters, digits and '_').
template <class Case>
struct Labelled {
    std::string label;
    Case c;
};
template <class Case>
void PrintTo(const Labelled<Case>& labelled, std::ostream* os) {
    PrintTo(labelled.c, os);
}

// The line reads and is written as `written`.
void expect_written(const LineCase& c);
void expect_written(std::span<const LineCase> cases);
// As expect_written, and the written text reads back to itself.
void expect_round_trip(const LineCase& c);
void expect_round_trip(std::span<const LineCase> cases);
// The line's value tree is `written`.
void expect_tree(const LineCase& c);
void expect_tree(std::span<const LineCase> cases);
// The line is refused with `error`.
void expect_error(const ErrorCase& c);
void expect_error(std::span<const ErrorCase> cases);

// Kinds that share their members: each event name with the same members.
struct SharedMembers {
    std::vector<std::string> events;
    std::string members;  // the line after `{"event":"<name>",`, closing brace included
};
// Every kind of a group writes the same text apart from its "event".
void expect_alike_but_event(std::span<const SharedMembers> groups);

// Members of a line as key and JSON value, in the order they are given.
using Members = std::vector<std::pair<std::string, std::string>>;

// `members` with `changes` applied, each replacing the member of its key,
// adding it, or (empty value) removing it.
Members with_changes(Members members, const Members& changes);
// The object line of an event: "event" first, then `members` in order.
std::string event_line(std::string_view event, const Members& members);
// One more member at the end of a line, whatever it already holds.
std::string with_extra(std::string line, const std::string& key, const std::string& value);

}  // namespace velk_test
