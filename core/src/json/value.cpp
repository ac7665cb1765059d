/*
 * Provides operations over the Value tree: key lookup, recursive key sorting with duplicate
 * removal, and compact JSON writing. The writer recurses through append_json, which writes each
 * string and key with append_json_string.
 */
#include "json/value.hpp"

#include <algorithm>

#include "json/float_text.hpp"

namespace velk_core::json {

// A linear scan in stored order, so among repeated keys the first one wins; after
// sort_keys_keep_last each key is unique. Values that are not objects give nullptr.
const Value* Value::find(std::string_view key) const {
    if (!is_object()) return nullptr;
    for (const auto& [name, value] : as_object())
        if (name == key) return &value;
    return nullptr;
}

// Children are normalized before the parent's members are reordered. Arrays keep their element
// order, and only the objects nested in them change.
void sort_keys_keep_last(Value& value) {
    if (value.is_array()) {
        for (auto& item : value.as_array()) sort_keys_keep_last(item);
        return;
    }
    if (!value.is_object()) return;
    auto& members = value.as_object();
    for (auto& member : members) sort_keys_keep_last(member.second);
    // A stable sort keeps repeated keys in input order; the last one wins.
    std::stable_sort(members.begin(), members.end(),
                     [](const Member& a, const Member& b) { return a.first < b.first; });
    // Sorting makes repeated keys adjacent: keys b, a, b(2) sort to a, b, b(2), and the loop keeps
    // a and b with the value 2.
    Object unique;
    unique.reserve(members.size());
    for (auto& member : members) {
        if (!unique.empty() && unique.back().first == member.first)
            unique.back().second = std::move(member.second);
        else
            unique.push_back(std::move(member));
    }
    members = std::move(unique);
}

namespace {

void append_json_string(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (byte < 0x20) {
            static constexpr char kHexDigits[] = "0123456789abcdef";
            out += "\\u00";
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xF];
        } else out += c;
    }
    out += '"';
}

// No whitespace is written, and object members go out in stored order, repeated keys included.
void append_json(std::string& out, const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null: out += "null"; break;
        case Value::Kind::Bool: out += value.as_bool() ? "true" : "false"; break;
        case Value::Kind::UInt: out += std::to_string(value.as_uint()); break;
        case Value::Kind::Int: out += std::to_string(value.as_int()); break;
        case Value::Kind::Float: out += format_float(value.as_float()); break;
        case Value::Kind::String: append_json_string(out, value.as_string()); break;
        case Value::Kind::Array: {
            out += '[';
            bool first = true;
            for (const auto& item : value.as_array()) {
                if (!first) out += ',';
                first = false;
                append_json(out, item);
            }
            out += ']';
            break;
        }
        case Value::Kind::Object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : value.as_object()) {
                if (!first) out += ',';
                first = false;
                append_json_string(out, key);
                out += ':';
                append_json(out, item);
            }
            out += '}';
            break;
        }
    }
}

}  // namespace

std::string to_string(const Value& value) {
    std::string out;
    append_json(out, value);
    return out;
}

}  // namespace velk_core::json
