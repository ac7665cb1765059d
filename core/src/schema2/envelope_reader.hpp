#pragma once
// Reads one journal event: the envelope finds the "event" member that names
// the kind, and the kind's record reader reads every other member.

#include <optional>
#include <string_view>

#include "json/parser.hpp"
#include "schema2/journal_event.hpp"
#include "util/result.hpp"

namespace velk_core::schema2 {

// Reads the one event of `input`, nothing but whitespace after it: the
// direct reading, straight from the text in one pass. Should the record be
// refused, the input is checked to its end so that a syntax or envelope
// error further on is reported instead, as the buffered reading would.
Result<JournalEvent> read_event(std::string_view input, json::InputForm form);

// The same reading in the order of its definition: the whole value is read
// into a tree first, every member but "event" buffered, and the record
// read from the buffered members. Gives the same event or the same error
// as `read_event`; the tests hold the two against each other.
Result<JournalEvent> read_event_buffered(std::string_view input, json::InputForm form);

// The kind that a journal line names, read no further than its name: what
// follows may still be faulty. Nothing when the line is faulty before the
// name or names no kind. Lets a reader pass over a line whose event it has
// no use for without reading it.
std::optional<EventKind> peek_event_kind(std::string_view line);

}  // namespace velk_core::schema2
