#pragma once
// The generic record reader: reads any declared record from a buffered JSON
// value, either by name (an object) or by position (an array). Included by
// the source file of each event record, which instantiates it.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json/parser.hpp"
#include "json/unexpected.hpp"
#include "json/value.hpp"
#include "schema2/record.hpp"
#include "util/result.hpp"

namespace velk_core::schema2 {

template <Record R>
Result<R> read_record(json::Value&& content);

namespace reading {

inline Error invalid_type(const json::Value& found, std::string_view expected) {
    std::string message = "invalid type: ";
    message += json::unexpected_text(found);
    message += ", expected ";
    message += expected;
    return Error{std::move(message)};
}

inline std::string elements(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " element" : " elements");
}

inline Status read(json::Value&& value, std::string& out) {
    if (!value.is_string()) return invalid_type(value, "a string");
    out = std::move(value.as_string());
    return {};
}

inline Status read(json::Value&& value, std::int64_t& out) {
    switch (value.kind()) {
        case json::Value::Kind::Int:
            out = value.as_int();
            return {};
        case json::Value::Kind::UInt:
            if (value.as_uint() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return Error{"invalid value: integer `" + std::to_string(value.as_uint()) + "`, expected i64"};
            out = static_cast<std::int64_t>(value.as_uint());
            return {};
        default:
            return invalid_type(value, "i64");
    }
}

inline std::optional<double> as_number(const json::Value& value) {
    switch (value.kind()) {
        case json::Value::Kind::Int: return static_cast<double>(value.as_int());
        case json::Value::Kind::UInt: return static_cast<double>(value.as_uint());
        case json::Value::Kind::Float: return value.as_float();
        default: return std::nullopt;
    }
}

inline Status read(json::Value&& value, double& out) {
    auto number = as_number(value);
    if (!number) return invalid_type(value, "f64");
    out = *number;
    return {};
}

inline Status read(json::Value&& value, bool& out) {
    if (value.kind() != json::Value::Kind::Bool) return invalid_type(value, "a boolean");
    out = value.as_bool();
    return {};
}

inline Status read(json::Value&& value, Timestamp& out) {
    if (!value.is_string()) return invalid_type(value, "an RFC 3339 formatted date and time string");
    auto parsed = Timestamp::parse(value.as_string());
    if (!parsed) return std::move(parsed).error();
    out = parsed.value();
    return {};
}

inline Status read(json::Value&& value, Position& out) {
    if (!value.is_array()) return invalid_type(value, "an array of length 3");
    auto& items = value.as_array();
    for (std::size_t i = 0; i < 3; ++i) {
        if (i == items.size())
            return Error{"invalid length " + std::to_string(i) + ", expected an array of length 3"};
        if (auto status = read(std::move(items[i]), out[i]); !status) return status;
    }
    if (items.size() > 3)
        return Error{"invalid length " + std::to_string(items.size()) + ", expected 3 elements in sequence"};
    return {};
}

// A free-form object: taken whole, keys in byte order, the later of repeated keys kept.
inline Status read(json::Value&& value, json::Value& out) {
    if (!value.is_object()) return invalid_type(value, "a map");
    out = std::move(value);
    json::sort_keys_keep_last(out);
    return {};
}

template <FixedName Name>
Status read(json::Value&& value, TextOrNumber<Name>& out) {
    if (value.is_string()) {
        out.value = std::move(value.as_string());
        return {};
    }
    if (auto number = as_number(value)) {
        out.value = *number;
        return {};
    }
    return Error{"data did not match any variant of untagged enum " + std::string(Name.view())};
}

template <Record R>
Status read(json::Value&& value, R& out) {
    if (!value.is_object() && !value.is_array())
        return invalid_type(value, "struct " + std::string(description_of<R>.name));
    auto record = read_record<R>(std::move(value));
    if (!record) return std::move(record).error();
    out = std::move(record).value();
    return {};
}

template <class T>
Status read(json::Value&& value, std::vector<T>& out) {
    if (!value.is_array()) return invalid_type(value, "a sequence");
    auto& items = value.as_array();
    out.clear();
    out.reserve(items.size());
    for (auto& item : items) {
        T element{};
        if (auto status = read(std::move(item), element); !status) return status;
        out.push_back(std::move(element));
    }
    return {};
}

// An optional scalar or nested record: null is absent.
template <class T>
Status read(json::Value&& value, std::optional<T>& out) {
    if (value.is_null()) {
        out.reset();
        return {};
    }
    T inner{};
    if (auto status = read(std::move(value), inner); !status) return status;
    out = std::move(inner);
    return {};
}

// Reading straight from the parser, without the value tree in between: the
// quick path for well-formed input. Each `read_direct` gives the same member
// as `read` over the parsed value would, and returns false at anything that
// `read` or the parser would refuse; the caller then reads the input again
// the full way, which finds the exact error.
namespace direct {

// Any member through the value tree.
template <class T>
bool read_via_value(json::Parser& parser, T& out) {
    json::Value value;
    if (!parser.parse_value(value)) return false;
    return read(std::move(value), out).ok();
}

template <class T>
bool read_direct(json::Parser& parser, T& out) {
    return read_via_value(parser, out);
}

template <class T>
bool read_direct(json::Parser& parser, std::vector<T>& out);
template <class T>
bool read_direct(json::Parser& parser, std::optional<T>& out);
template <Record R>
bool read_direct(json::Parser& parser, R& out);

inline bool starts_number(int c) { return c == '-' || (c >= '0' && c <= '9'); }

// Numbers and flags without a value in between; the same rules as `read`.
inline bool read_direct(json::Parser& parser, std::int64_t& out) {
    if (!starts_number(parser.skip_whitespace())) return read_via_value(parser, out);
    json::Parser::Number number;
    if (!parser.parse_number(number)) return false;
    using Kind = json::Parser::Number::Kind;
    if (number.kind == Kind::Int) {
        out = number.signed_value;
        return true;
    }
    if (number.kind != Kind::UInt || number.unsigned_value > static_cast<std::uint64_t>(INT64_MAX)) return false;
    out = static_cast<std::int64_t>(number.unsigned_value);
    return true;
}

inline bool read_direct(json::Parser& parser, double& out) {
    if (!starts_number(parser.skip_whitespace())) return read_via_value(parser, out);
    json::Parser::Number number;
    if (!parser.parse_number(number)) return false;
    switch (number.kind) {
        case json::Parser::Number::Kind::UInt: out = static_cast<double>(number.unsigned_value); break;
        case json::Parser::Number::Kind::Int: out = static_cast<double>(number.signed_value); break;
        case json::Parser::Number::Kind::Float: out = number.real_value; break;
    }
    return true;
}

inline bool read_direct(json::Parser& parser, bool& out) {
    const int c = parser.skip_whitespace();
    if (c != 't' && c != 'f') return read_via_value(parser, out);
    parser.take();
    out = c == 't';
    return parser.parse_word_rest(c == 't' ? "rue" : "alse").ok();
}

// A date-time read from its text in place, with no string made for it.
inline bool read_direct(json::Parser& parser, Timestamp& out) {
    if (parser.skip_whitespace() != '"') return read_via_value(parser, out);
    parser.take();
    std::string_view text;
    if (!parser.read_key(parser.scratch().key, text)) return false;
    auto parsed = Timestamp::parse(text);
    if (!parsed) return false;
    out = parsed.value();
    return true;
}

inline bool read_direct(json::Parser& parser, std::string& out) {
    if (parser.skip_whitespace() != '"') return read_via_value(parser, out);
    parser.take();
    return parser.parse_string(out).ok();
}

template <class T>
bool read_direct(json::Parser& parser, std::vector<T>& out) {
    if (parser.skip_whitespace() != '[') return read_via_value(parser, out);
    if (!parser.enter()) return false;
    parser.take();
    out.clear();
    int c = parser.skip_whitespace();
    if (c != ']') {
        while (true) {
            T element{};
            if (!read_direct(parser, element)) return false;
            out.push_back(std::move(element));
            c = parser.skip_whitespace();
            if (c == ']') break;
            if (c != ',') return false;
            parser.take();
        }
    }
    parser.take();
    parser.leave();
    return true;
}

template <class T>
bool read_direct(json::Parser& parser, std::optional<T>& out) {
    if (parser.skip_whitespace() == 'n') {
        json::Value null;
        if (!parser.parse_value(null)) return false;
        out.reset();
        return true;
    }
    T inner{};
    if (!read_direct(parser, inner)) return false;
    out = std::move(inner);
    return true;
}

}  // namespace direct

// Equal texts; keys are short, so a word at a time beats a call to memcmp.
inline bool same_text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    std::size_t i = 0;
    for (; i + 8 <= a.size(); i += 8) {
        std::uint64_t left, right;
        std::memcpy(&left, a.data() + i, sizeof left);
        std::memcpy(&right, b.data() + i, sizeof right);
        if (left != right) return false;
    }
    for (; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The members read from input (all but `event` and `callsign`), in member
// order: the record's key list.
template <Record R>
struct KeyList {
    static constexpr auto& description = description_of<R>;
    static constexpr std::size_t member_count = std::tuple_size_v<decltype(description.members)>;

    static constexpr std::size_t count = [] {
        std::size_t n = 0;
        std::apply([&](const auto&... m) { ((n += m.role == MemberRole::value ? 1 : 0), ...); },
                   description.members);
        return n;
    }();

    // Tuple index of each key-list entry.
    static constexpr std::array<std::size_t, count> member_index = [] {
        std::array<std::size_t, count> indices{};
        std::size_t next = 0, i = 0;
        std::apply([&](const auto&... m) {
            ((m.role == MemberRole::value ? (indices[next++] = i, ++i) : ++i), ...);
        }, description.members);
        return indices;
    }();

    static constexpr std::array<std::string_view, count> keys = [] {
        std::array<std::string_view, count> result{};
        std::size_t next = 0;
        std::apply([&](const auto&... m) {
            ((m.role == MemberRole::value ? void(result[next++] = m.key) : void()), ...);
        }, description.members);
        return result;
    }();

    static constexpr std::array<bool, count> required = [] {
        std::array<bool, count> result{};
        std::size_t next = 0;
        std::apply([&](const auto&... m) {
            ((m.role == MemberRole::value ? void(result[next++] = m.presence == Presence::required) : void()), ...);
        }, description.members);
        return result;
    }();

    // Key lookup through a small open-addressing table built at compile time.
    static constexpr std::size_t key_hash(std::string_view key) {
        if (key.empty()) return 0;
        return key.size() * 31u + static_cast<unsigned char>(key.front()) * 131u +
               static_cast<unsigned char>(key.back()) * 1031u + static_cast<unsigned char>(key[key.size() / 2]) * 8191u;
    }
    static constexpr std::size_t table_size = std::bit_ceil(std::max<std::size_t>(2 * count, 2));
    static constexpr std::array<int, table_size> table = [] {
        std::array<int, table_size> slots{};
        slots.fill(-1);
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t slot = key_hash(keys[i]) & (table_size - 1);
            while (slots[slot] >= 0) slot = (slot + 1) & (table_size - 1);
            slots[slot] = static_cast<int>(i);
        }
        return slots;
    }();

    // The key-list position of `key` (the first, should a key repeat), or -1.
    static int find(std::string_view key) {
        for (std::size_t slot = key_hash(key) & (table_size - 1);; slot = (slot + 1) & (table_size - 1)) {
            const int index = table[slot];
            if (index < 0 || same_text(keys[static_cast<std::size_t>(index)], key)) return index;
        }
    }

    static std::string unknown_field(std::string_view key) {
        std::string message = "unknown field `" + std::string(key) + "`, ";
        if (count == 0) return message + "there are no fields";
        message += count == 1 ? "expected " : count == 2 ? "expected " : "expected one of ";
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) message += count == 2 ? " or " : ", ";
            message += '`';
            message += keys[i];
            message += '`';
        }
        return message;
    }

    template <std::size_t I>
    static Status read_member(R& record, json::Value&& value) {
        const auto& member = std::get<I>(description.members);
        return read(std::move(value), record.*(member.field));
    }

    using MemberReader = Status (*)(R&, json::Value&&);
    static constexpr auto readers = []<std::size_t... Is>(std::index_sequence<Is...>) {
        return std::array<MemberReader, count>{&read_member<member_index[Is]>...};
    }(std::make_index_sequence<count>{});

    template <std::size_t I>
    static bool read_member_direct(R& record, json::Parser& parser) {
        const auto& member = std::get<I>(description.members);
        return direct::read_direct(parser, record.*(member.field));
    }

    using DirectReader = bool (*)(R&, json::Parser&);
    static constexpr auto direct_readers = []<std::size_t... Is>(std::index_sequence<Is...>) {
        return std::array<DirectReader, count>{&read_member_direct<member_index[Is]>...};
    }(std::make_index_sequence<count>{});
};

inline void set_event_name(std::string& field, std::string_view name) { field = name; }
template <class T>
void set_event_name(T&, std::string_view) {}

// `event` holds the record's name; `callsign` stays empty.
template <Record R>
void set_unread_members(R& record) {
    std::apply([&](const auto&... m) {
        ((m.role == MemberRole::event ? set_event_name(record.*(m.field), description_of<R>.name) : void()), ...);
    }, description_of<R>.members);
}

namespace direct {

// Reads the members of an object into `record` up to and including its
// closing brace. `after_member` tells whether the parser stands after a
// member (expecting `,` or `}`) rather than after the opening brace. In the
// event's own object a second "event" member is the envelope's error.
template <Record R>
bool read_members(json::Parser& parser, R& record, std::array<bool, KeyList<R>::count>& seen, bool after_member,
                  bool event_object) {
    using Keys = KeyList<R>;
    int c = parser.skip_whitespace();
    std::string& buffer = parser.scratch().key;
    const bool empty = !after_member && c == '}';
    while (!empty) {
        if (after_member) {
            if (c == '}') break;
            if (c != ',') return false;
            parser.take();
            c = parser.skip_whitespace();
        }
        after_member = true;
        if (c != '"') return false;
        parser.take();
        std::string_view key;
        if (!parser.read_key(buffer, key)) return false;
        if (parser.skip_whitespace() != ':') return false;
        parser.take();
        if (event_object && key == "event") return false;
        const int index = Keys::find(key);
        if (index < 0) {
            if (description_of<R>.strictness != Strictness::lenient) return false;
            json::Value unread;
            if (!parser.parse_value(unread)) return false;
        } else {
            if (seen[index]) return false;
            seen[index] = true;
            if (!Keys::direct_readers[index](record, parser)) return false;
        }
        c = parser.skip_whitespace();
    }
    parser.take();
    parser.leave();
    for (std::size_t i = 0; i < Keys::count; ++i)
        if (Keys::required[i] && !seen[i]) return false;
    set_unread_members(record);
    return true;
}

template <Record R>
bool read_direct(json::Parser& parser, R& out) {
    if (parser.skip_whitespace() != '{') return read_via_value(parser, out);
    if (!parser.enter()) return false;
    parser.take();
    std::array<bool, KeyList<R>::count> seen{};
    return read_members(parser, out, seen, false, false);
}

// The event's record from its object: `leading` holds the members before
// "event", the parser stands after the event's name. Returns nullptr where
// the full reading is needed.
template <Record R>
R* read_event(json::Parser& parser, json::Object& leading) {
    using Keys = KeyList<R>;
    auto record = std::make_unique<R>();
    std::array<bool, Keys::count> seen{};
    for (auto& [key, value] : leading) {
        const int index = Keys::find(key);
        if (index < 0) {
            if (description_of<R>.strictness == Strictness::lenient) continue;
            return nullptr;
        }
        if (seen[index]) return nullptr;
        seen[index] = true;
        if (!Keys::readers[index](*record, std::move(value))) return nullptr;
    }
    if (!read_members(parser, *record, seen, true, true)) return nullptr;
    return record.release();
}

}  // namespace direct

template <Record R>
Result<R> read_by_name(json::Object&& members) {
    using Keys = KeyList<R>;
    R record{};
    std::array<bool, Keys::count> seen{};
    for (auto& [key, value] : members) {
        int index = Keys::find(key);
        if (index < 0) {
            if (description_of<R>.strictness == Strictness::lenient) continue;
            return Error{Keys::unknown_field(key)};
        }
        if (seen[index]) return Error{"duplicate field `" + key + "`"};
        seen[index] = true;
        if (auto status = Keys::readers[index](record, std::move(value)); !status)
            return std::move(status).error();
    }
    for (std::size_t i = 0; i < Keys::count; ++i)
        if (Keys::required[i] && !seen[i]) return Error{"missing field `" + std::string(Keys::keys[i]) + "`"};
    set_unread_members(record);
    return record;
}

template <Record R>
Result<R> read_by_position(json::Array&& items) {
    using Keys = KeyList<R>;
    R record{};
    for (std::size_t i = 0; i < Keys::count; ++i) {
        if (i >= items.size()) {
            if (!Keys::required[i]) continue;
            return Error{"invalid length " + std::to_string(i) + ", expected struct " +
                         std::string(description_of<R>.name) + " with " + reading::elements(Keys::count)};
        }
        if (auto status = Keys::readers[i](record, std::move(items[i])); !status)
            return std::move(status).error();
    }
    if (items.size() > Keys::count)
        return Error{"invalid length " + std::to_string(items.size()) + ", expected " +
                     reading::elements(Keys::count) + " in sequence"};
    set_unread_members(record);
    return record;
}

}  // namespace reading

// Reads record R from an object (by key) or an array (by position).
template <Record R>
Result<R> read_record(json::Value&& content) {
    if (content.is_array()) return reading::read_by_position<R>(std::move(content.as_array()));
    return reading::read_by_name<R>(std::move(content.as_object()));
}

}  // namespace velk_core::schema2
