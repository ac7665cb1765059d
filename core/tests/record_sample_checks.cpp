/*
 * Turns one RecordSample into lines that must read or must fail, and compares each outcome with
 * text built from the same sample. object_text and object_line build input objects with the
 * members in reverse order. expected_written builds the written text in member order, and
 * key_list, elements and unknown_field_message rebuild the counts and the error texts the reader
 * must give. The checks pass these lines to round_trip or read_error from the support helpers and
 * compare with EXPECT_EQ under a SCOPED_TRACE naming the record and the case. A nested record is
 * placed into its host event line at the "@" marker, which fill_marker replaces once.
 */
#include "record_sample_checks.hpp"

#include <gtest/gtest.h>

#include "record_test_support.hpp"

namespace velk_test {
namespace {

// Adds the quotes and escapes nothing inside, so keys and names passed here must need no escaping.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The record's value as an object: the members that `keep` selects, each
// given `value_of(member)`, in reverse member order.
template <class Keep, class ValueOf>
std::string object_text(const RecordSample& record, Keep keep, ValueOf value_of) {
    std::string text;
    // Walks backwards so reading is checked with members out of member order, while
    // expected_written lists them forwards; members a, b, c are given as "c":..,"b":..,"a":..
    // here.
    for (auto it = record.members.rbegin(); it != record.members.rend(); ++it) {
        // `event` is never placed here: object_line and check_keys put it first themselves, and it
        // has no input of its own.
        if (it->is_event() || !keep(*it)) continue;
        if (!text.empty()) text += ',';
        text += quoted(it->key) + ":" + value_of(*it);
    }
    return text;
}

// A whole journal line holding the record's value.
std::string line_with(const RecordSample& record, const std::string& value) {
    // An event record's value is the whole line; a nested record's value goes in at the first "@"
    // of its host line.
    return record.is_event() ? value : fill_marker(record.line, value);
}

// The line as read: a nested record's object inside its host line, or an event object led by
// "event":"<name>" and then the kept members. An event X with no other member kept gives
// {"event":"X"}, with no trailing comma.
template <class Keep, class ValueOf>
std::string object_line(const RecordSample& record, Keep keep, ValueOf value_of) {
    std::string members = object_text(record, keep, value_of);
    if (!record.is_event()) return line_with(record, "{" + members + "}");
    return "{\"event\":" + quoted(record.name) + (members.empty() ? "" : ",") + members + "}";
}

// Value source for most checks: each member's valid sample input as it stands.
std::string sample_value(const MemberSample& m) { return m.input; }
// Selector that keeps every member, shared by the checks that give them all.
bool every(const MemberSample&) { return true; }

// What the record writes: the members that `keep` selects, in member order.
template <class Keep>
std::string expected_written(const RecordSample& record, Keep keep) {
    std::string text;
    for (const auto& m : record.members) {
        // `event` passes whatever `keep` says, since the record always writes it, and it is
        // written as the record's name.
        if (!m.is_event() && !keep(m)) continue;
        if (!text.empty()) text += ',';
        // A member with an `output` is written differently from how it was given, so written()
        // uses the output when one is set.
        text += quoted(m.key) + ":" + (m.is_event() ? quoted(record.name) : m.written());
    }
    text = "{" + text + "}";
    // A nested record's object goes into written_line rather than line, because the host event is
    // written too and its text may differ from how it was given.
    return record.is_event() ? text : fill_marker(record.written_line, text);
}

// The members of the key list: all but `event`.
std::vector<const MemberSample*> key_list(const RecordSample& record) {
    // The pointers point into record.members, so they stay valid only while that record lives and
    // its member vector is left unchanged.
    std::vector<const MemberSample*> keys;
    for (const auto& m : record.members)
        if (!m.is_event()) keys.push_back(&m);
    return keys;
}

// Singular only for exactly 1: 0 gives "0 elements" and 2 gives "2 elements".
std::string elements(std::size_t n) { return std::to_string(n) + (n == 1 ? " element" : " elements"); }

std::string unknown_field_message(const RecordSample& record, const std::string& key) {
    auto keys = key_list(record);
    // The wording follows the key count. One key gives "expected `a`", two give "expected `a` or
    // `b`", and three or more give "expected one of `a`, `b`, `c`".
    std::string message = "unknown field `" + key + "`, expected " + (keys.size() > 2 ? "one of " : "");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) message += keys.size() == 2 ? " or " : ", ";
        message += "`" + keys[i]->key + "`";
    }
    return message;
}

}  // namespace

// Returns `text` unchanged when `from` does not occur; otherwise only the first occurrence is
// replaced.
std::string replace_first(const std::string& text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    if (at == std::string::npos) return text;
    return text.substr(0, at) + to + text.substr(at + from.size());
}

// Only the first "@" is filled, so the marker must come before any other "@" in a host line.
std::string fill_marker(const std::string& text, const std::string& value) { return replace_first(text, "@", value); }

void check_every_member(const RecordSample& record) {
    SCOPED_TRACE(record.name + ": every member given");
    // The input lists members in reverse order while the expected text lists them in member order,
    // so a pass shows that reading goes by key and writing by member order.
    EXPECT_EQ(round_trip(object_line(record, every, sample_value)), expected_written(record, every));
}

void check_required_only(const RecordSample& record) {
    SCOPED_TRACE(record.name + ": only required members");
    // `event` is required too but object_text leaves it out, while expected_written always writes
    // it.
    auto is_required = [](const MemberSample& m) { return m.required; };
    EXPECT_EQ(round_trip(object_line(record, is_required, sample_value)), expected_written(record, is_required));
}

void check_required_members(const RecordSample& record) {
    for (const auto& member : record.members) {
        // Optional members are handled by check_optional_members; `event` has no key to leave out.
        if (member.is_event() || !member.required) continue;
        SCOPED_TRACE(record.name + ": required " + member.key);
        // Compares addresses, not keys, so exactly this member is dropped.
        auto others = [&](const MemberSample& m) { return &m != &member; };
        // Left out, the member must be named as missing; given null, the error must name its
        // type's expecting text.
        EXPECT_EQ(read_error(object_line(record, others, sample_value)), "missing field `" + member.key + "`");
        auto null_here = [&](const MemberSample& m) { return &m == &member ? std::string("null") : m.input; };
        EXPECT_EQ(read_error(object_line(record, every, null_here)), "invalid type: null, expected " + member.expects);
    }
}

void check_optional_members(const RecordSample& record) {
    for (const auto& member : record.members) {
        // `event` has no sample input, so it is never given null or [].
        if (member.is_event()) continue;
        auto others = [&](const MemberSample& m) { return &m != &member; };
        // An optional member given null counts as absent: the record must write what it writes
        // with that member left out, except that a list refuses null.
        if (!member.required) {
            SCOPED_TRACE(record.name + ": optional " + member.key + " given null");
            auto null_here = [&](const MemberSample& m) { return &m == &member ? std::string("null") : m.input; };
            std::string line = object_line(record, every, null_here);
            if (member.is_list()) EXPECT_EQ(read_error(line), "invalid type: null, expected a sequence");
            else EXPECT_EQ(round_trip(line), expected_written(record, others));
        }
        // An empty list: a required one is written as [], while an optional one is left out as if
        // absent.
        if (member.is_list()) {
            SCOPED_TRACE(record.name + ": list " + member.key + " given empty");
            auto empty_here = [&](const MemberSample& m) { return &m == &member ? std::string("[]") : m.input; };
            std::string line = object_line(record, every, empty_here);
            if (member.required) {
                // The expected text needs the member's written value to be [], so it is built from
                // a copy of the record whose member of this key has input and output [].
                MemberSample empty = member;
                empty.input = empty.output = "[]";
                RecordSample with_empty = record;
                for (auto& m : with_empty.members)
                    if (m.key == member.key) m = empty;
                EXPECT_EQ(round_trip(line), expected_written(with_empty, every));
            } else {
                EXPECT_EQ(round_trip(line), expected_written(record, others));
            }
        }
    }
}

void check_keys(const RecordSample& record) {
    SCOPED_TRACE(record.name + ": keys");
    // An unknown key first, holding a value of a kind that no member takes.
    std::string members = object_text(record, every, sample_value);
    // The unknown value nests an object, an array and a null, so a lenient reader must skip a
    // whole value of any shape, not just a scalar.
    std::string unknown = "\"Foo\":{\"any\":[1,{\"deep\":null}]}," + members;
    // "event" stays first and the unknown key comes before every member, so a strict reader meets
    // it before any member is read.
    std::string line = record.is_event() ? "{\"event\":" + quoted(record.name) + "," + unknown + "}"
                                         : line_with(record, "{" + unknown + "}");
    // A lenient record writes exactly what it writes with every member given, so the skipped key
    // leaves no trace.
    if (record.lenient) EXPECT_EQ(round_trip(line), expected_written(record, every));
    else EXPECT_EQ(read_error(line), unknown_field_message(record, "Foo"));

    // The first key in member order; front() needs the record to have at least one key besides
    // `event`.
    const MemberSample& first = *key_list(record).front();
    // The repeat comes after every member, so the duplicate is met only at the end of the object.
    std::string repeated = members + "," + quoted(first.key) + ":" + first.input;
    line = record.is_event() ? "{\"event\":" + quoted(record.name) + "," + repeated + "}"
                             : line_with(record, "{" + repeated + "}");
    EXPECT_EQ(read_error(line), "duplicate field `" + first.key + "`");
}

void check_positional(const RecordSample& record) {
    auto keys = key_list(record);
    // Tries every length from 0 to one past the key count (0 to 4 for three keys); only the last
    // is too long.
    for (std::size_t given = 0; given <= keys.size() + 1; ++given) {
        SCOPED_TRACE(record.name + ": positional, " + elements(given));
        // An event's array starts with its name, and the counts in the error texts leave that
        // element out.
        std::string values = record.is_event() ? quoted(record.name) : "";
        for (std::size_t i = 0; i < given; ++i) {
            if (!values.empty()) values += ',';
            // Only the length past the key count reaches "null", adding the one element too many.
            values += i < keys.size() ? keys[i]->input : "null";
        }
        std::string line = line_with(record, "[" + values + "]");

        // Too long: the error names the length given against the key count, with no "struct" in
        // its text.
        if (given > keys.size()) {
            EXPECT_EQ(read_error(line), "invalid length " + std::to_string(given) + ", expected " +
                                            elements(keys.size()) + " in sequence");
            continue;
        }
        // Optional keys past the cut may be missing, and the error names the index of the first
        // required key past it. With keys [a optional, b required] and 0 given, a is skipped and
        // the error says "invalid length 1".
        std::size_t first_missing = given;
        while (first_missing < keys.size() && !keys[first_missing]->required) ++first_missing;
        if (first_missing < keys.size()) {
            EXPECT_EQ(read_error(line), "invalid length " + std::to_string(first_missing) + ", expected struct " +
                                            record.name + " with " + elements(keys.size()));
            continue;
        }
        // Only members inside the cut are expected in the written text, plus `event`, which
        // expected_written always adds.
        auto within = [&](const MemberSample& m) {
            for (std::size_t i = 0; i < given; ++i)
                if (keys[i] == &m) return true;
            return false;
        };
        EXPECT_EQ(round_trip(line), expected_written(record, within));
    }
}

void check_not_a_record(const RecordSample& record) {
    // An event record is its own line, so there is no host into which a scalar could be put.
    if (record.is_event()) return;
    SCOPED_TRACE(record.name + ": not a record");
    // A scalar of each of two kinds must be refused with the record's struct name.
    EXPECT_EQ(read_error(line_with(record, "5")), "invalid type: integer `5`, expected struct " + record.name);
    EXPECT_EQ(read_error(line_with(record, "\"x\"")), "invalid type: string \"x\", expected struct " + record.name);
}

// Each check builds its own lines from the sample and none changes it, so the order of the calls
// does not change any result.
void check_record_sample(const RecordSample& record) {
    check_every_member(record);
    check_required_only(record);
    check_required_members(record);
    check_optional_members(record);
    check_keys(record);
    check_positional(record);
    check_not_a_record(record);
}

void check_record_samples(const std::vector<RecordSample>& records) {
    for (const auto& record : records) check_record_sample(record);
}

}  // namespace velk_test
