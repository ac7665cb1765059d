#pragma once
// What the envelope needs of each event record, as plain function pointers
// so that one table serves all kinds without including every record.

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

struct EventOps {
    EventKind kind;
    // Reads the record from the buffered members; on success the record is
    // owned by the caller and released through `destroy`.
    Result<void*> (*from_content)(json::Value&& content);
    // The quick path: reads the record straight from the parser, which
    // stands after the event's name; `leading` holds the members before it.
    // Gives nullptr where the input needs the full reading.
    void* (*read_direct)(json::Parser& parser, json::Object& leading);
    void (*destroy)(void* record);
    void (*write)(const void* record, Writer& out);
    Timestamp (*timestamp)(const void* record);
    const RecordInfo& (*info)();
};

}  // namespace velk_core::schema2

// Declares an event record's operations (in its header, after VELK_RECORD).
#define VELK_EVENT_RECORD(Type)                                                            \
    extern const ::velk_core::schema2::EventOps Type##_ops;                                \
    inline const ::velk_core::schema2::EventOps& event_ops(const Type*) { return Type##_ops; }
