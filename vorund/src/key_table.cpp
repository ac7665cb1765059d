/*
 * Builds the key table once: for every event kind it interns the kind's name and the member keys
 * of its record, adding each nested record's keys recursively and sharing records met more than
 * once.
 */
#include "key_table.hpp"

#include "schema2/event_ops.hpp"

namespace vorund {
namespace {

using velk_core::schema2::RecordInfo;

PyRef interned(std::string_view text) {
    PyObject* object = PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size()));
    if (object != nullptr) PyUnicode_InternInPlace(&object);
    return PyRef(object);
}

}  // namespace

// Adds `info` and the records nested in it, each once (records share nested
// records); nullptr with the Python error set.
const RecordKeys* KeyTable::add(const RecordInfo& info) {
    // A linear search by RecordInfo address; a record that nests itself finds its own entry here,
    // which ends the recursion.
    for (const RecordKeys& known : records_)
        if (known.info == &info) return &known;
    // Pushing onto the deque leaves earlier entries, and this reference, valid while the recursion
    // below adds more.
    RecordKeys& added = records_.emplace_back(RecordKeys{&info, {}, {}});
    added.keys.reserve(info.members.size());
    added.nested.reserve(info.members.size());
    for (const auto& member : info.members) {
        PyRef key = interned(member.key);
        if (!key) return nullptr;
        added.keys.push_back(std::move(key));
        const RecordKeys* nested = nullptr;
        if (member.nested != nullptr && (nested = add(*member.nested)) == nullptr) return nullptr;
        added.nested.push_back(nested);
    }
    return &added;
}

std::unique_ptr<KeyTable> KeyTable::build() {
    namespace schema2 = velk_core::schema2;
    std::unique_ptr<KeyTable> table(new KeyTable());
    for (std::size_t index = 0; index < schema2::kEventKindCount; ++index) {
        const auto kind = static_cast<schema2::EventKind>(index);
        table->event_keys_[index] = table->add(schema2::event_ops(kind).info());
        table->event_names_[index] = interned(schema2::event_kind_name(kind));
        // On any failure the partly built table is dropped along with every string it holds.
        if (table->event_keys_[index] == nullptr || !table->event_names_[index]) return nullptr;
    }
    return table;
}

}  // namespace vorund
