#pragma once
// Every text that the event envelope and the record readers report, in one
// place. The envelope's errors carry a position, which the JSON reader adds;
// a record reader's errors carry none.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "json/number.hpp"
#include "json/value.hpp"
#include "util/error.hpp"

namespace velk_core::schema2::message {

// What an "invalid type" error says was expected.
inline constexpr std::string_view expecting_journal_event = "internally tagged enum JournalEvent";
inline constexpr std::string_view expecting_variant_identifier = "variant identifier";
inline constexpr std::string_view expecting_string = "a string";
inline constexpr std::string_view expecting_i64 = "i64";
inline constexpr std::string_view expecting_f64 = "f64";
inline constexpr std::string_view expecting_boolean = "a boolean";
inline constexpr std::string_view expecting_date_time = "an RFC 3339 formatted date and time string";
inline constexpr std::string_view expecting_position = "an array of length 3";
inline constexpr std::string_view expecting_sequence = "a sequence";
inline constexpr std::string_view expecting_map = "a map";
// "struct FSDJump"
std::string expecting_record(std::string_view record_name);

// How an "invalid type" error names the value it found: "string \"x\"",
// "integer `5`", "floating point `1.5`", "boolean `true`", "null",
// "sequence", "map".
std::string unexpected_text(const json::Value& found);
std::string unexpected_text(const json::Number& found);
inline constexpr std::string_view unexpected_sequence = "sequence";
inline constexpr std::string_view unexpected_map = "map";

// A text in double quotes with quotes, backslashes and control characters
// escaped, as error messages show strings.
std::string quoted_for_message(std::string_view text);

// "invalid type: {found}, expected {expected}"
std::string invalid_type_text(std::string_view found, std::string_view expected);
Error invalid_type(std::string_view found, std::string_view expected);

// The envelope's own texts.
inline constexpr std::string_view missing_event_field = "missing field `event`";
inline constexpr std::string_view duplicate_event_field = "duplicate field `event`";
// "unknown variant `Foo`, expected one of `ApproachBody`, ..., `WingJoin`"
std::string unknown_variant(std::string_view name);

// The record readers' texts.
Error integer_out_of_i64(std::uint64_t value);
// "unknown field `K`, expected one of `A`, `B`, `C`" (or "expected `A` or
// `B`", "expected `A`", "there are no fields" for shorter key lists).
Error unknown_field(std::string_view key, std::span<const std::string_view> keys);
Error duplicate_field(std::string_view key);
Error missing_field(std::string_view key);
// The positional form ran out at the required member `index`.
Error too_few_members(std::size_t index, std::string_view record_name, std::size_t key_count);
// The positional form, or a position, held `given` elements for `expected`.
Error too_many_elements(std::size_t given, std::size_t expected);
Error position_too_short(std::size_t given);
Error no_matching_variant(std::string_view type_name);

}  // namespace velk_core::schema2::message
