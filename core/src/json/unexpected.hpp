#pragma once
#include <string>
#include <string_view>

#include "json/value.hpp"

namespace velk_core::json {

// How an "invalid type" error names the value it found: "string \"x\"",
// "integer `5`", "floating point `1.5`", "boolean `true`", "null",
// "sequence", "map".
std::string unexpected_text(const Value& found);

// A text in double quotes with quotes, backslashes and control characters
// escaped, as error messages show strings.
std::string quoted_for_message(std::string_view text);

// The shortest decimal form of a finite number that reads back as the same
// value, always with a point or an exponent: "1.5", "1000.0", "-0.0",
// "1e+16", "1e-05". Plain notation for decimal exponents -4 to 15.
std::string format_float(double number);

}  // namespace velk_core::json
