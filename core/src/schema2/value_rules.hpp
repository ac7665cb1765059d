#pragma once
// How each member type is read: one rule per type, written once over any
// source (source.hpp). The texts of their errors are in messages.hpp.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json/number.hpp"
#include "json/value.hpp"
#include "schema2/messages.hpp"
#include "schema2/record.hpp"
#include "schema2/source.hpp"
#include "time/timestamp.hpp"
#include "util/result.hpp"

namespace velk_core::schema2::reading {

// A nested record, by name from an object or by position from an array
// (record_reader.hpp).
template <Record R, class Source>
Status read_nested_record(Source& in, R& out);

template <class T, class Source>
Status read_value(Source& in, std::vector<T>& out);
template <class T, class Source>
Status read_value(Source& in, std::optional<T>& out);

template <class Source>
Status read_value(Source& in, Text& out) {
    if (in.kind() != SourceKind::string) return in.type_error(message::expecting_string);
    return in.read_string(out);
}

template <class Source>
Status read_value(Source& in, std::int64_t& out) {
    if (in.kind() != SourceKind::number) return in.type_error(message::expecting_i64);
    json::Number number;
    if (auto status = in.read_number(number); !status) return status;
    switch (number.kind) {
        case json::Number::Kind::Int:
            out = number.signed_value;
            return {};
        case json::Number::Kind::UInt:
            if (number.unsigned_value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return message::integer_out_of_i64(number.unsigned_value);
            out = static_cast<std::int64_t>(number.unsigned_value);
            return {};
        case json::Number::Kind::Float: break;
    }
    return message::invalid_type(message::unexpected_text(number), message::expecting_i64);
}

template <class Source>
Status read_value(Source& in, double& out) {
    if (in.kind() != SourceKind::number) return in.type_error(message::expecting_f64);
    json::Number number;
    if (auto status = in.read_number(number); !status) return status;
    switch (number.kind) {
        case json::Number::Kind::UInt: out = static_cast<double>(number.unsigned_value); break;
        case json::Number::Kind::Int: out = static_cast<double>(number.signed_value); break;
        case json::Number::Kind::Float: out = number.real_value; break;
    }
    return {};
}

template <class Source>
Status read_value(Source& in, bool& out) {
    if (in.kind() != SourceKind::boolean) return in.type_error(message::expecting_boolean);
    return in.read_bool(out);
}

template <class Source>
Status read_value(Source& in, Timestamp& out) {
    if (in.kind() != SourceKind::string) return in.type_error(message::expecting_date_time);
    std::string_view text;
    if (auto status = in.read_text(text); !status) return status;
    auto parsed = Timestamp::parse(text);
    if (!parsed) return std::move(parsed).error();
    out = parsed.value();
    return {};
}

// Exactly three numbers.
template <class Source>
Status read_value(Source& in, Position& out) {
    if (in.kind() != SourceKind::array) return in.type_error(message::expecting_position);
    std::size_t count = 0;
    auto status = in.for_each_element([&](Source& element) -> Status {
        // Elements past the third are only counted, for the error.
        return count < 3 ? read_value(element, out[count++]) : (++count, element.skip());
    });
    if (!status) return status;
    if (count < 3) return message::position_too_short(count);
    if (count > 3) return message::too_many_elements(count, 3);
    return {};
}

// A free-form object: taken whole, keys in byte order, the later of repeated keys kept.
template <class Source>
Status read_value(Source& in, json::Value& out) {
    if (in.kind() != SourceKind::object) return in.type_error(message::expecting_map);
    if (auto status = in.take_free_form(out); !status) return status;
    json::sort_keys_keep_last(out);
    return {};
}

// A string, else any number.
template <FixedName Name, class Source>
Status read_value(Source& in, TextOrNumber<Name>& out) {
    switch (in.kind()) {
        case SourceKind::string: return in.read_string(out.value.template emplace<std::string>());
        case SourceKind::number: return read_value(in, out.value.template emplace<double>());
        default: return message::no_matching_variant(Name.view());
    }
}

template <Record R, class Source>
Status read_value(Source& in, R& out) {
    return read_nested_record(in, out);
}

// How many elements the last list of each element type held. A list is
// made that large before reading, which mostly saves growing it; a list
// that turns out much shorter is cut down to size. A guess shared by all
// threads.
template <class T>
inline std::atomic<std::uint32_t> last_list_size{0};

template <class T, class Source>
Status read_value(Source& in, std::vector<T>& out) {
    if (in.kind() != SourceKind::array) return in.type_error(message::expecting_sequence);
    out.clear();
    auto status = in.for_each_element([&](Source& element) {
        if (out.capacity() == 0) out.reserve(std::max<std::size_t>(last_list_size<T>.load(std::memory_order_relaxed), 1));
        return read_value(element, out.emplace_back());
    });
    if (!status) return status;
    last_list_size<T>.store(static_cast<std::uint32_t>(out.size()), std::memory_order_relaxed);
    if (out.capacity() > 2 * out.size()) out.shrink_to_fit();
    return {};
}

// An optional scalar or nested record: null is absent.
template <class T, class Source>
Status read_value(Source& in, std::optional<T>& out) {
    if (in.kind() == SourceKind::null) {
        out.reset();
        return in.read_null();
    }
    return read_value(in, out.emplace());
}

}  // namespace velk_core::schema2::reading
