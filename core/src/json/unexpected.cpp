/*
 * Builds the texts that error messages use to show a value found in the input. unexpected_text
 * names a value by its kind and, for scalars, by its contents. It passes strings through
 * quoted_for_message and floats through format_float.
 */
#include "json/unexpected.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velk_core::json {

std::string quoted_for_message(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\0': out += "\\0"; break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    char code[12];
                    std::snprintf(code, sizeof code, "\\u{%x}", byte);
                    out += code;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

std::string format_float(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "inf" : "-inf";
    // Shortest round-trip digits in scientific form: "d.ddde±x".
    char buffer[64];
    // With a format but no precision, to_chars writes the shortest digits that read back as the
    // same double, so 1500 becomes "1.5e+03". 64 bytes exceed any double's scientific form.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific);
    std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const bool negative = scientific.front() == '-';
    if (negative) scientific.remove_prefix(1);
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (c != '.') digits += c;
    // digits holds the significand without its point, and exponent is the power of ten of the
    // first digit.
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());

    std::string out = negative ? "-" : "";
    // Plain notation covers exponents -4 to 15. 0.00125 ("1.25e-03") gives "0." plus two zeros
    // plus "125". 1500 (digits "15", four integer places) is padded to "1500.0". 12.5 splits "125"
    // into "12.5". Negative zero comes out as "-0.0".
    if (exponent >= -4 && exponent < 16) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const auto integer_digits = static_cast<std::size_t>(exponent) + 1;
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
    // Otherwise the form is one leading digit, the rest after a point, and an exponent with a sign
    // and at least two digits: 1e-5 gives "1e-05" and 1.25e20 gives "1.25e+20".
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    char exponent_text[16];
    std::snprintf(exponent_text, sizeof exponent_text, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += exponent_text;
    return out;
}

std::string unexpected_text(const Value& found) {
    // Each kind maps to one fixed phrase, and only the scalar kinds show their value.
    switch (found.kind()) {
        case Value::Kind::Null: return "null";
        case Value::Kind::Bool: return found.as_bool() ? "boolean `true`" : "boolean `false`";
        case Value::Kind::UInt: return "integer `" + std::to_string(found.as_uint()) + "`";
        case Value::Kind::Int: return "integer `" + std::to_string(found.as_int()) + "`";
        case Value::Kind::Float: return "floating point `" + format_float(found.as_float()) + "`";
        case Value::Kind::String: return "string " + quoted_for_message(found.as_string());
        case Value::Kind::Array: return "sequence";
        case Value::Kind::Object: return "map";
    }
    return "null";
}

}  // namespace velk_core::json
