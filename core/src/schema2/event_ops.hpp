#pragma once
// What the envelope needs of each event record, as plain function pointers
// so that one table serves all kinds without including every record.

#include <cstddef>
#include <span>

#include "json/value.hpp"
#include "schema2/event_kind.hpp"
#include "schema2/record_info.hpp"
#include "schema2/writer.hpp"
#include "time/timestamp.hpp"
#include "util/result.hpp"

namespace velk_core::json {
class Parser;
}

namespace velk_core::schema2 {

// A member that stood before "event" in an event's object, which the
// envelope passed over before it knew the kind: where its key (after the
// opening quote) and its value lie in the input.
struct LeadingMember {
    std::size_t key;
    std::size_t value;
    std::size_t value_end;
};

// Each reader gives a record owned by the caller, released through `destroy`.
struct EventOps {
    EventKind kind;
    // Reads the record from the rest of the event's object, the parser
    // standing after the event's name; `leading` are the members before it.
    Result<void*> (*read_object)(json::Parser& parser, std::span<const LeadingMember> leading);
    // Reads the record from the rest of the event's array, the parser
    // standing after the event's name.
    Result<void*> (*read_array)(json::Parser& parser);
    // Reads the record from the buffered members: an Object (without
    // "event") or an Array (without the name).
    Result<void*> (*read_buffered)(json::Value&& members);
    void (*destroy)(void* record);
    void (*write)(const void* record, Writer& out);
    Timestamp (*timestamp)(const void* record);
    const RecordInfo& (*info)();
};

// The operations of every kind.
const EventOps& event_ops(EventKind kind);

}  // namespace velk_core::schema2

// Declares an event record's operations (in its header, after VELK_RECORD).
#define VELK_EVENT_RECORD(Type)                                                            \
    extern const ::velk_core::schema2::EventOps Type##_ops;                                \
    inline const ::velk_core::schema2::EventOps& event_ops_of(const Type*) { return Type##_ops; }
