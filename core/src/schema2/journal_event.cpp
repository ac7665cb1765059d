#include "schema2/journal_event.hpp"

#include <array>

#include "schema2/envelope_reader.hpp"
#include "schema2/tree_writer.hpp"

// The operations of every record, declared here by name so that this table
// needs none of the record headers.
#define VELK_EVENT_KIND(Name, module) \
    namespace velk_core::schema2::module { extern const EventOps Name##_ops; }
#include "schema2/event_kinds.inc"
#undef VELK_EVENT_KIND

namespace velk_core::schema2 {
namespace {

#define VELK_EVENT_KIND(Name, module) &module::Name##_ops,
constexpr std::array<const EventOps*, kEventKindCount> ops_by_kind = {
#include "schema2/event_kinds.inc"
};
#undef VELK_EVENT_KIND

}  // namespace

const EventOps& event_ops(EventKind kind) { return *ops_by_kind[static_cast<std::size_t>(kind)]; }

Result<JournalEvent> JournalEvent::deserialize(std::string_view text) {
    return read_event(text, json::InputForm::text);
}

Result<JournalEvent> JournalEvent::deserialize_stream(std::string_view bytes) {
    return read_event(bytes, json::InputForm::stream);
}

json::Value JournalEvent::serialize() const {
    TreeWriter out;
    serialize(out);
    return std::move(out).take();
}

}  // namespace velk_core::schema2
