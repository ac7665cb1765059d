/*
 * Holds the fixed texts that the syntax reader puts into its errors, each later paired with a line
 * and column by the reader, so changing one changes what every caller reports.
 */
#pragma once
#include <string_view>

// Every text that the JSON syntax reader reports, in one place.
namespace velk_core::json::message {

// The four EOF texts differ by what was open when input ran out: a value, an array (called a
// list), an object, or a string.
inline constexpr std::string_view eof_while_parsing_value = "EOF while parsing a value";
inline constexpr std::string_view eof_while_parsing_list = "EOF while parsing a list";
inline constexpr std::string_view eof_while_parsing_object = "EOF while parsing an object";
inline constexpr std::string_view eof_while_parsing_string = "EOF while parsing a string";
inline constexpr std::string_view expected_value = "expected value";
inline constexpr std::string_view expected_colon = "expected `:`";
inline constexpr std::string_view expected_list_comma_or_end = "expected `,` or `]`";
inline constexpr std::string_view expected_object_comma_or_end = "expected `,` or `}`";
// Given when a byte of `true`, `false` or `null` after the first letter does not match.
inline constexpr std::string_view expected_ident = "expected ident";
inline constexpr std::string_view invalid_escape = "invalid escape";
inline constexpr std::string_view invalid_number = "invalid number";
inline constexpr std::string_view number_out_of_range = "number out of range";
inline constexpr std::string_view invalid_unicode_code_point = "invalid unicode code point";
inline constexpr std::string_view control_character_in_string =
    "control character (\\u0000-\\u001F) found while parsing a string";
inline constexpr std::string_view key_must_be_a_string = "key must be a string";
inline constexpr std::string_view lone_leading_surrogate = "lone leading surrogate in hex escape";
// Given when a leading surrogate is not followed at once by a backslash and `u`.
inline constexpr std::string_view unexpected_end_of_hex_escape = "unexpected end of hex escape";
inline constexpr std::string_view trailing_comma = "trailing comma";
inline constexpr std::string_view trailing_characters = "trailing characters";
inline constexpr std::string_view recursion_limit_exceeded = "recursion limit exceeded";

}  // namespace velk_core::json::message
