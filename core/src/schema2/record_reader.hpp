#pragma once
// The generic record reader: reads any declared record from a source
// (source.hpp), by name from an object or by position from an array.
// Included by the source file of each event record, which instantiates it.

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "json/parser.hpp"
#include "json/value.hpp"
#include "schema2/event_ops.hpp"
#include "schema2/messages.hpp"
#include "schema2/parser_source.hpp"
#include "schema2/record.hpp"
#include "schema2/record_table.hpp"
#include "schema2/source.hpp"
#include "schema2/value_rules.hpp"
#include "schema2/value_source.hpp"
#include "util/result.hpp"

namespace velk_core::schema2::reading {

// Reads the members of an object by name; the first failure ends the reading.
template <Record R, class Source>
Status read_by_name(Source& in, R& out) {
    using Table = RecordTable<R>;
    typename Table::Seen seen = 0;
    auto status = in.template for_each_member<Table>([&](int index, std::string_view key, Source& value) {
        return Table::read_member(out, seen, index, key, value);
    });
    if (!status) return status;
    return Table::finish_by_name(out, seen);
}

// Reads the elements of an array as the members of the key list, one each
// in member order. Elements past the last member are only counted.
template <Record R, class Source>
auto positional_reader(R& out, std::size_t& given) {
    return [&out, &given](Source& element) -> Status {
        const std::size_t index = given++;
        if (index < RecordTable<R>::count) return RecordTable<R>::read_member_at(out, index, element);
        return element.skip();
    };
}

template <Record R, class Source>
Status read_by_position(Source& in, R& out) {
    std::size_t given = 0;
    if (auto status = in.for_each_element(positional_reader<R, Source>(out, given)); !status) return status;
    return RecordTable<R>::finish_by_position(out, given);
}

template <Record R, class Source>
Status read_nested_record(Source& in, R& out) {
    switch (in.kind()) {
        case SourceKind::object: return read_by_name(in, out);
        case SourceKind::array: return read_by_position(in, out);
        default: return in.type_error(message::expecting_record(description_of<R>.name));
    }
}

// An event record from its buffered members (an object without "event",
// or an array without the event's name).
template <Record R>
Result<std::unique_ptr<R>> read_buffered_event(json::Value&& members) {
    auto record = std::make_unique<R>();
    ValueSource in(members);
    auto status = members.is_array() ? read_by_position(in, *record) : read_by_name(in, *record);
    if (!status) return std::move(status).error();
    return record;
}

// An event record from the rest of its object, the parser standing after
// the event's name. `leading` are the members before the name, which the
// envelope has passed over: they are read first, from the input again.
template <Record R>
Result<std::unique_ptr<R>> read_event_object(json::Parser& parser, std::span<const LeadingMember> leading) {
    using Table = RecordTable<R>;
    auto record = std::make_unique<R>();
    typename Table::Seen seen = 0;
    int previous = -1;
    const std::string_view input = parser.input();
    for (const auto& member : leading) {
        json::Parser key_parser(input.substr(member.key), parser);
        std::string_view key;
        if (auto status = key_parser.read_string_view(key); !status) return std::move(status).error();
        const int index = Table::find(key);
        json::Parser value_parser(input.substr(member.value, member.value_end - member.value), parser);
        ParserSource value(value_parser);
        if (auto status = Table::read_member(*record, seen, index, key, value); !status)
            return std::move(status).error();
        if (index >= 0) previous = index;
    }
    ParserSource in(parser);
    auto status = in.template for_each_further_event_member<Table>(
        [&](int index, std::string_view key, ParserSource& value) {
            return Table::read_member(*record, seen, index, key, value);
        },
        previous);
    if (!status) return std::move(status).error();
    if (auto finished = Table::finish_by_name(*record, seen); !finished) return std::move(finished).error();
    return record;
}

// An event record from the rest of its array, the parser standing after
// the event's name.
template <Record R>
Result<std::unique_ptr<R>> read_event_array(json::Parser& parser) {
    auto record = std::make_unique<R>();
    ParserSource in(parser);
    std::size_t given = 0;
    if (auto status = in.for_each_further_element(positional_reader<R, ParserSource>(*record, given)); !status)
        return std::move(status).error();
    if (auto finished = RecordTable<R>::finish_by_position(*record, given); !finished)
        return std::move(finished).error();
    return record;
}

}  // namespace velk_core::schema2::reading
