#pragma once
// The generic record reader: reads any declared record from a buffered JSON
// value, either by name (an object) or by position (an array). Included by
// the source file of each event record, which instantiates it.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

    static int find(std::string_view key) {
        for (std::size_t i = 0; i < count; ++i)
            if (keys[i].size() == key.size() && keys[i] == key) return static_cast<int>(i);
        return -1;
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
