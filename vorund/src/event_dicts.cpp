/*
 * Turns an event into its dict through a table holding one function per event kind, indexed by the
 * kind's number. Each write_dict instantiation fetches the event's record as its own type and runs
 * the record writer over a DictSink fed with the kind's keys and interned name.
 */
#include "event_dicts.hpp"

#include <array>
#include <stdexcept>

#include "dict_sink.hpp"
#include "event_records.hpp"  // made by the build: every record of event_kinds.inc
#include "key_table.hpp"
#include "schema2/record_writer.hpp"

namespace vorund {
namespace {

namespace schema2 = velk_core::schema2;

using DictWriter = PyRef (*)(const schema2::JournalEvent& event, const KeyTable& keys);

template <schema2::Record R>
PyRef write_dict(const schema2::JournalEvent& event, const KeyTable& keys) {
    const R* record = event.get_if<R>();
    // The table entry chosen by the kind must match the record the event holds.
    if (record == nullptr) throw std::logic_error("an event holds a record of another kind");
    DictSink sink(keys.event_keys(event.kind()), event.name(), keys.event_name(event.kind()));
    schema2::write_record_to(*record, sink);
    return std::move(sink).take();
}

#define VELK_EVENT_KIND(Name, module) &write_dict<schema2::module::Name>,
// One entry per line of event_kinds.inc, in that file's order.
constexpr std::array<DictWriter, schema2::kEventKindCount> kDictWriters = {
#include "schema2/event_kinds.inc"
};
#undef VELK_EVENT_KIND

}  // namespace

PyRef event_to_dict(const ModuleState& module, const schema2::JournalEvent& event) {
    // keys is null once the module state has been cleared.
    if (module.keys == nullptr) {
        PyErr_SetString(PyExc_RuntimeError, "the module _native_watcher has been unloaded");
        return PyRef();
    }
    return kDictWriters[static_cast<std::size_t>(event.kind())](event, *module.keys);
}

}  // namespace vorund
