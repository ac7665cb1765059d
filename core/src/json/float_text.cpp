/*
 * Turns a double into the shortest text that reads back as the same value. It takes the shortest
 * scientific digits from `std::to_chars` and splits them into a digit string and a decimal
 * exponent. Exponents -4 to 15 are then laid out in plain notation and the rest in exponent form;
 * NaN and the infinities get fixed words.
 */
#include "json/float_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velk_core::json {

std::string format_float(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "inf" : "-inf";
    // Shortest round-trip digits in scientific form: "d.ddde±x".
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific);
    std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const bool negative = scientific.front() == '-';
    if (negative) scientific.remove_prefix(1);
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (c != '.') digits += c;
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());

    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent < 16) {
        if (exponent < 0) {
            out += "0.";
            // Leading zeros after the point, one fewer than the exponent's size: 0.00123 comes as
            // "1.23e-03", digits "123", exponent -3, giving "0." then two zeros then "123".
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const auto integer_digits = static_cast<std::size_t>(exponent) + 1;
            // All digits fall before the point, so zeros pad and ".0" marks a float: 1000 is
            // digits "1", exponent 3, four integer digits, giving "1000.0"; negative zero gives
            // "-0.0".
            if (digits.size() <= integer_digits) {
                out += digits;
                out.append(integer_digits - digits.size(), '0');
                out += ".0";
            } else {
                out += digits.substr(0, integer_digits);
                out += '.';
                out += digits.substr(integer_digits);
            }
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    char exponent_text[16];
    // The exponent keeps at least two digits and its sign: 1e-05, 1e+16.
    std::snprintf(exponent_text, sizeof exponent_text, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += exponent_text;
    return out;
}

}  // namespace velk_core::json
