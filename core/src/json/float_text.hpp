#pragma once
#include <string>

namespace velk_core::json {

// The shortest decimal form of a finite number that reads back as the same
// value, always with a point or an exponent: "1.5", "1000.0", "-0.0",
// "1e+16", "1e-05". Plain notation for decimal exponents -4 to 15. How
// value trees write their floats, and how error texts show them.
std::string format_float(double number);

}  // namespace velk_core::json
