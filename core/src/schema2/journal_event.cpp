#include "schema2/journal_event.hpp"

#include <array>

#include "json/envelope_reader.hpp"
#include "schema2/tree_writer.hpp"

// The operations of every built record, declared here by name so that this
// table needs none of the record headers.
#define VELK_EVENT_KIND(Name, module, state) VELK_DECLARE_OPS_##state(Name, module)
#define VELK_DECLARE_OPS_BUILT(Name, module) \
    namespace velk_core::schema2::module { extern const EventOps Name##_ops; }
#define VELK_DECLARE_OPS_PENDING(Name, module)
#include "schema2/event_kinds.inc"
#undef VELK_EVENT_KIND

namespace velk_core::schema2 {
namespace {

#define VELK_EVENT_KIND(Name, module, state) VELK_OPS_ENTRY_##state(Name, module),
#define VELK_OPS_ENTRY_BUILT(Name, module) &module::Name##_ops
#define VELK_OPS_ENTRY_PENDING(Name, module) nullptr
constexpr std::array<const EventOps*, event_kind_count> ops_by_kind = {
#include "schema2/event_kinds.inc"
};
#undef VELK_EVENT_KIND

Result<JournalEvent> read_event(std::string_view input, json::InputForm form) {
    if (auto direct = json::EnvelopeReader(input, form).read_directly())
        return JournalEvent::adopt(direct->ops, direct->record);
    json::EnvelopeReader reader(input, form);
    auto envelope = reader.read_value();
    if (!envelope) return std::move(envelope).error();
    const EventOps* ops = built_event_ops(envelope->kind);
    if (ops == nullptr)
        return Error{"event `" + std::string(event_kind_name(envelope->kind)) + "` is not supported yet"};
    auto record = ops->from_content(std::move(envelope->members));
    if (!record) return std::move(record).error();
    auto event = JournalEvent::adopt(ops, record.value());
    if (auto end = reader.finish(); !end) return std::move(end).error();
    return event;
}

}  // namespace

const EventOps* built_event_ops(EventKind kind) { return ops_by_kind[static_cast<std::size_t>(kind)]; }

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
