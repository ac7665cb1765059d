/*
 * Builds the error texts that the event envelope and the record readers report, assembling each
 * from fixed wording plus the offending key, value or count. Found values are named by kind
 * through unexpected_text, and strings inside messages pass through quoted_for_message so that
 * control bytes show as escapes. Counts share one helper that picks singular or plural; the
 * functions returning Error wrap the finished text, while the others hand back plain strings for
 * callers to combine.
 */
#include "schema2/messages.hpp"

#include <cstdio>

#include "json/float_text.hpp"
#include "schema2/event_kind.hpp"

namespace velk_core::schema2::message {

namespace {

// Picks the singular only for exactly one, so a count of 1 gives "1 element" and 0 or 3 give "0
// elements" and "3 elements".
std::string elements(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " element" : " elements");
}

}  // namespace

std::string expecting_record(std::string_view record_name) { return "struct " + std::string(record_name); }

std::string quoted_for_message(std::string_view text) {
    std::string out;
    // Two extra bytes for the surrounding quotes; escapes may still grow the string past this.
    out.reserve(text.size() + 2);
    out += '"';
    for (char c : text) {
        // Compared as unsigned so that bytes 0x80 and above, which are negative in a signed char,
        // are copied as they are instead of passing the below-0x20 test.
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

std::string unexpected_text(const json::Value& found) {
    switch (found.kind()) {
        case json::Value::Kind::Null: return "null";
        case json::Value::Kind::Bool: return found.as_bool() ? "boolean `true`" : "boolean `false`";
        case json::Value::Kind::UInt: return "integer `" + std::to_string(found.as_uint()) + "`";
        case json::Value::Kind::Int: return "integer `" + std::to_string(found.as_int()) + "`";
        case json::Value::Kind::Float: return "floating point `" + json::format_float(found.as_float()) + "`";
        case json::Value::Kind::String: return "string " + quoted_for_message(found.as_string());
        case json::Value::Kind::Array: return std::string(unexpected_sequence);
        case json::Value::Kind::Object: return std::string(unexpected_map);
    }
    // Reached only if the kind holds a value outside the enumerators handled above.
    return "null";
}

// Wraps the number as a Value so numbers and values are named with the same wording.
std::string unexpected_text(const json::Number& found) { return unexpected_text(json::Value(found)); }

std::string invalid_type_text(std::string_view found, std::string_view expected) {
    std::string text = "invalid type: ";
    text += found;
    text += ", expected ";
    text += expected;
    return text;
}

Error invalid_type(std::string_view found, std::string_view expected) {
    return Error{invalid_type_text(found, expected)};
}

std::string unknown_variant(std::string_view name) {
    return "unknown variant `" + std::string(name) + "`, expected one of " + event_kind_list_text();
}

Error integer_out_of_i64(std::uint64_t value) {
    return Error{"invalid value: integer `" + std::to_string(value) + "`, expected i64"};
}

Error unknown_field(std::string_view key, std::span<const std::string_view> keys) {
    std::string text = "unknown field `" + std::string(key) + "`, ";
    // With no keys, the message ends "there are no fields" and lists nothing.
    if (keys.empty()) return Error{text + "there are no fields"};
    // One key gives "expected `A`", two give "expected `A` or `B`", three give "expected one of
    // `A`, `B`, `C`".
    text += keys.size() <= 2 ? "expected " : "expected one of ";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) text += keys.size() == 2 ? " or " : ", ";
        text += '`';
        text += keys[i];
        text += '`';
    }
    return Error{std::move(text)};
}

Error duplicate_field(std::string_view key) { return Error{"duplicate field `" + std::string(key) + "`"}; }

Error missing_field(std::string_view key) { return Error{"missing field `" + std::string(key) + "`"}; }

// For index 2, record Undocked and 8 keys the text reads "invalid length 2, expected struct
// Undocked with 8 elements".
Error too_few_members(std::size_t index, std::string_view record_name, std::size_t key_count) {
    return Error{"invalid length " + std::to_string(index) + ", expected " + expecting_record(record_name) +
                 " with " + elements(key_count)};
}

// For 4 given and 3 expected: "invalid length 4, expected 3 elements in sequence".
Error too_many_elements(std::size_t given, std::size_t expected) {
    return Error{"invalid length " + std::to_string(given) + ", expected " + elements(expected) + " in sequence"};
}

// For a position of 2 elements: "invalid length 2, expected an array of length 3".
Error position_too_short(std::size_t given) {
    return Error{"invalid length " + std::to_string(given) + ", expected " + std::string(expecting_position)};
}

Error no_matching_variant(std::string_view type_name) {
    return Error{"data did not match any variant of untagged enum " + std::string(type_name)};
}

}  // namespace velk_core::schema2::message
