#pragma once
// Reads the envelope of one journal event: finds the "event" member that
// names the kind and buffers every other member, in input order, for the
// kind's record reader.

#include <optional>
#include <string_view>

#include "json/parser.hpp"
#include "json/value.hpp"
#include "schema2/event_kind.hpp"
#include "schema2/event_ops.hpp"
#include "util/result.hpp"

namespace velk_core::json {

struct Envelope {
    schema2::EventKind kind;
    // An Object (members by name, "event" left out) or an Array (the
    // members by position, the name left out).
    Value members;
};

// A record read by the quick path, owned by the caller.
struct DirectEvent {
    const schema2::EventOps* ops;
    void* record;
};

class EnvelopeReader {
public:
    EnvelopeReader(std::string_view input, InputForm form) : parser_(input, form) {}

    // The quick path for the common line, an object of a built kind: reads
    // the whole input straight into the record. Gives nothing where the
    // input is anything else or has any fault; the full reading (by a fresh
    // reader) then gives the same event or the exact error.
    std::optional<DirectEvent> read_directly();

    // Reads the one value of the input.
    Result<Envelope> read_value();
    // After the record is built: nothing but whitespace may follow.
    Status finish();

private:
    Result<Envelope> read_object();
    Result<Envelope> read_array();
    Result<schema2::EventKind> read_event_name();
    Error wrong_outer_type();

    Parser parser_;
};

}  // namespace velk_core::json
