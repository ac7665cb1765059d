#pragma once
// Defines an event record's operations: included by the record's source
// file, which instantiates the generic reader and writer for it there.

#include <memory>

#include "schema2/event_ops.hpp"
#include "schema2/record_reader.hpp"
#include "schema2/record_writer.hpp"

namespace velk_core::schema2 {

namespace ops_detail {

template <class R>
Result<void*> released(Result<std::unique_ptr<R>>&& record) {
    if (!record) return std::move(record).error();
    return static_cast<void*>(std::move(record).value().release());
}

}  // namespace ops_detail

template <Record R>
constexpr EventOps make_event_ops() {
    return EventOps{
        *find_event_kind(description_of<R>.name),
        [](json::Parser& parser, std::span<const LeadingMember> leading) {
            return ops_detail::released(reading::read_event_object<R>(parser, leading));
        },
        [](json::Parser& parser) { return ops_detail::released(reading::read_event_array<R>(parser)); },
        [](json::Value&& members) {
            return ops_detail::released(reading::read_buffered_event<R>(std::move(members)));
        },
        [](void* record) { delete static_cast<R*>(record); },
        [](const void* record, Writer& out) { write_record(*static_cast<const R*>(record), out); },
        [](const void* record) { return static_cast<const R*>(record)->timestamp; },
        &record_info<R>,
    };
}

}  // namespace velk_core::schema2

// In the record's source file, inside its namespace.
#define VELK_DEFINE_EVENT_RECORD(Type) \
    const ::velk_core::schema2::EventOps Type##_ops = ::velk_core::schema2::make_event_ops<Type>();
