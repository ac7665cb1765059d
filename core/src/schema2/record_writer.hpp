#pragma once
// The generic record writer: writes any declared record, member by member in
// member order, to a Writer. Included by the source file of each event record.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "schema2/record.hpp"
#include "schema2/writer.hpp"

namespace velk_core::schema2 {

template <Record R>
void write_record(const R& record, Writer& out);

namespace writing {

inline void write(const std::string& value, Writer& out) { out.text(value); }
inline void write(std::int64_t value, Writer& out) { out.integer(value); }
inline void write(double value, Writer& out) { out.number(value); }
inline void write(bool value, Writer& out) { out.boolean(value); }
inline void write(const Timestamp& value, Writer& out) { out.text(value.to_rfc3339()); }
inline void write(const Position& value, Writer& out) { out.position(value); }
inline void write(const json::Value& value, Writer& out) { out.free_form(value); }

template <FixedName Name>
void write(const TextOrNumber<Name>& value, Writer& out) {
    if (const auto* text = std::get_if<std::string>(&value.value)) out.text(*text);
    else out.number(std::get<double>(value.value));
}

template <Record R>
void write(const R& value, Writer& out) { write_record(value, out); }

template <class T>
void write(const std::vector<T>& values, Writer& out) {
    out.begin_array(values.size());
    for (const auto& value : values) write(value, out);
    out.end_array();
}

// Whether a member is written at all: absent optional values and empty
// optional lists are left out.
template <class T>
bool is_written(const T&, Presence) { return true; }
template <class T>
bool is_written(const std::optional<T>& value, Presence) { return value.has_value(); }
template <class T>
bool is_written(const std::vector<T>& value, Presence presence) {
    return presence == Presence::required || !value.empty();
}

template <class T>
void write_member(const T& value, std::string_view key, Presence presence, AbsentMembers absent, Writer& out) {
    if (!is_written(value, presence)) {
        if (absent == AbsentMembers::left_out) return;
        out.key(key);
        out.null();
        return;
    }
    out.key(key);
    if constexpr (is_optional<T>::value) write(*value, out);
    else write(value, out);
}

}  // namespace writing

template <Record R>
void write_record(const R& record, Writer& out) {
    constexpr auto& description = description_of<R>;
    out.begin_object(std::tuple_size_v<decltype(description.members)>);
    std::apply([&](const auto&... m) {
        (writing::write_member(record.*(m.field), m.key, m.presence, description.absent, out), ...);
    }, description.members);
    out.end_object();
}

}  // namespace velk_core::schema2
