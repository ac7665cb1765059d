/*
 * Builds Python objects from records through the virtual Writer interface. Each begin_object or
 * begin_array pushes a container frame, key() stores the next member's interned key, and each
 * value goes into the top container or, with an empty stack, becomes the result. After the first
 * failing Python call a flag makes every later step only keep the frames paired, and take() then
 * yields nullptr. Keys come from a per-thread cache of interned strings.
 */
#include "dict_writer.hpp"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace vorund {
namespace {

// Ors every byte into one word, eight at a time and then the tail into its low byte. The mask
// tests bit 7 of each of the eight bytes, so one non-ASCII byte anywhere, tail included, makes the
// result false.
bool is_ascii(std::string_view text) {
    std::size_t i = 0;
    std::uint64_t high = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        high |= word;
    }
    for (; i < text.size(); ++i) high |= static_cast<unsigned char>(text[i]);
    return (high & 0x8080808080808080ull) == 0;
}

// Texts are valid UTF-8; most are ASCII, which is copied without decoding.
PyRef make_text(std::string_view text) {
    const auto size = static_cast<Py_ssize_t>(text.size());
    // Empty and one-character texts come from the interpreter's own cache.
    if (size > 1 && is_ascii(text)) {
        PyObject* object = PyUnicode_New(size, 127);
        if (object != nullptr) std::memcpy(PyUnicode_1BYTE_DATA(object), text.data(), text.size());
        return PyRef(object);
    }
    return PyRef(PyUnicode_FromStringAndSize(text.data(), size));
}

// A dict sized for `members` entries, so that filling it never resizes it.
PyRef new_dict(std::size_t members) {
#if PY_VERSION_HEX < 0x030F0000
    return PyRef(_PyDict_NewPresized(static_cast<Py_ssize_t>(members)));
#else
    (void)members;
    return PyRef(PyDict_New());
#endif
}

}  // namespace

// Member keys come from the records' declarations, whose texts live as long
// as the program: each thread keeps one interned string per key, found by
// the key's address and checked by its content. An open-addressing table:
// a key costs one probe or two.
class KeyCache {
public:
    static KeyCache& of_this_thread() {
        thread_local KeyCache cache;
        return cache;
    }

    PyRef get(std::string_view key) {
        // Multiplicative hashing of the address: the top 13 bits of the product give a slot from 0
        // to 8191, and probing wraps with the mask, so 8191 + 1 becomes 0.
        std::size_t slot = reinterpret_cast<std::uintptr_t>(key.data()) * 0x9E3779B97F4A7C15ull >> (64 - bits);
        // The loop always reaches an empty slot, since insertion stops at 4096 of the 8192 slots.
        for (;; slot = (slot + 1) & (capacity - 1)) {
            Entry& entry = entries_[slot];
            if (entry.address == nullptr) break;
            if (entry.address == key.data()) {
                if (entry.text == key) return PyRef::borrowed(entry.object);
                return replace(entry, key);
            }
        }
        PyRef object = intern(key);
        // Once 4096 keys are stored, further keys are interned afresh on each call and never
        // cached; a failed intern returns nullptr with the error set.
        if (!object || used_ >= max_used) return object;
        ++used_;
        // The cache's own reference is never released, which also keeps the view from text_of
        // pointing at live memory.
        Py_INCREF(object.get());
        entries_[slot] = Entry{key.data(), object.get(), text_of(object.get())};
        return object;
    }

private:
    static constexpr int bits = 13;
    static constexpr std::size_t capacity = std::size_t{1} << bits;
    static constexpr std::size_t max_used = 4096;  // at most half full

    struct Entry {
        const char* address = nullptr;
        PyObject* object = nullptr;  // kept for the life of the process
        std::string_view text;       // the object's own UTF-8 text
    };

    static PyRef intern(std::string_view key) {
        PyObject* object = PyUnicode_FromStringAndSize(key.data(), static_cast<Py_ssize_t>(key.size()));
        if (object != nullptr) PyUnicode_InternInPlace(&object);
        return PyRef(object);
    }

    static std::string_view text_of(PyObject* object) {
        Py_ssize_t size = 0;
        const char* text = PyUnicode_AsUTF8AndSize(object, &size);
        return text == nullptr ? std::string_view() : std::string_view(text, static_cast<std::size_t>(size));
    }

    // Another text now lives at a cached address.
    PyRef replace(Entry& entry, std::string_view key) {
        PyRef object = intern(key);
        if (!object) return object;
        // The new string is referenced and stored, and its text taken, before the old one is
        // released, so the entry never refers to a freed string.
        Py_INCREF(object.get());
        PyObject* old = std::exchange(entry.object, object.get());
        entry.text = text_of(entry.object);
        Py_DECREF(old);
        return object;
    }

    std::vector<Entry> entries_ = std::vector<Entry>(capacity);
    std::size_t used_ = 0;
};

PyRef json_to_python(const velk_core::json::Value& value) {
    using Kind = velk_core::json::Value::Kind;
    switch (value.kind()) {
        case Kind::Null: return PyRef::borrowed(Py_None);
        case Kind::Bool: return PyRef::borrowed(value.as_bool() ? Py_True : Py_False);
        case Kind::UInt: return PyRef(PyLong_FromUnsignedLongLong(value.as_uint()));
        case Kind::Int: return PyRef(PyLong_FromLongLong(value.as_int()));
        case Kind::Float: return PyRef(PyFloat_FromDouble(value.as_float()));
        case Kind::String: return make_text(value.as_string());
        case Kind::Array: {
            const auto& items = value.as_array();
            // Made at its final size and filled by stealing each item; if an item fails, the list
            // is dropped with its remaining slots still NULL, which list deallocation accepts.
            PyRef list(PyList_New(static_cast<Py_ssize_t>(items.size())));
            if (!list) return list;
            for (std::size_t i = 0; i < items.size(); ++i) {
                PyRef item = json_to_python(items[i]);
                if (!item) return item;
                PyList_SET_ITEM(list.get(), static_cast<Py_ssize_t>(i), item.release());
            }
            return list;
        }
        case Kind::Object: {
            PyRef dict(PyDict_New());
            if (!dict) return dict;
            for (const auto& [key, member] : value.as_object()) {
                PyRef name = make_text(key);
                if (!name) return name;
                PyRef item = json_to_python(member);
                if (!item) return item;
                // SetItem takes its own references, so name and item are dropped at the end of
                // each pass.
                if (PyDict_SetItem(dict.get(), name.get(), item.get()) < 0) return PyRef();
            }
            return dict;
        }
    }
    return PyRef::borrowed(Py_None);
}

// The writer keeps using the cache of the thread that built it.
DictWriter::DictWriter() : keys_(KeyCache::of_this_thread()) {}

void DictWriter::open(PyRef container) {
    // A null container still gets a frame, so the matching end call has one to pop.
    if (!failed_ && !container) failed_ = true;
    // The pending key moves into the frame: nested keys overwrite pending_key_, and close() brings
    // it back to place the finished container in its parent.
    open_.push_back(Open{std::move(container), 0, std::move(pending_key_)});
}

void DictWriter::close() {
    Open done = std::move(open_.back());
    open_.pop_back();
    pending_key_ = std::move(done.key_in_parent);
    put(std::move(done.container));
}

void DictWriter::begin_object(std::size_t member_count_hint) {
    // On Python before 3.15 the hint presizes the dict.
    open(failed_ ? PyRef() : new_dict(member_count_hint));
}

void DictWriter::key(std::string_view key) {
    if (failed_) return;
    pending_key_ = keys_.get(key);
    failed_ = !pending_key_;
}

void DictWriter::end_object() { close(); }

void DictWriter::begin_array(std::size_t size) {
    // The list starts with size empty slots, which put fills in order, so exactly size values must
    // follow.
    open(failed_ ? PyRef() : PyRef(PyList_New(static_cast<Py_ssize_t>(size))));
}

void DictWriter::end_array() { close(); }

void DictWriter::null() { put(PyRef::borrowed(Py_None)); }
void DictWriter::boolean(bool value) { put(PyRef::borrowed(value ? Py_True : Py_False)); }
void DictWriter::integer(std::int64_t value) { put(PyRef(PyLong_FromLongLong(value))); }
void DictWriter::number(double value) { put(PyRef(PyFloat_FromDouble(value))); }
void DictWriter::text(std::string_view value) { put(make_text(value)); }

void DictWriter::position(const velk_core::schema2::Position& value) {
    if (failed_) return;
    put(PyRef(Py_BuildValue("(ddd)", value[0], value[1], value[2])));
}

void DictWriter::free_form(const velk_core::json::Value& value) {
    if (failed_) return;
    put(json_to_python(value));
}

void DictWriter::put(PyRef value) {
    if (failed_) return;
    if (!value) {
        failed_ = true;
        return;
    }
    if (open_.empty()) {
        result_ = std::move(value);
        return;
    }
    Open& top = open_.back();
    // A list frame fills slot next_index and takes over the reference; any other frame is a dict,
    // keyed by the pending key.
    if (PyList_Check(top.container.get())) {
        PyList_SET_ITEM(top.container.get(), top.next_index++, value.release());
        return;
    }
    if (PyDict_SetItem(top.container.get(), pending_key_.get(), value.get()) < 0) failed_ = true;
}

PyRef DictWriter::take() && {
    if (failed_) return PyRef();
    return std::move(result_);
}

PyRef event_to_dict(const ModuleState&, const velk_core::schema2::JournalEvent& event) {
    DictWriter writer;
    event.serialize(writer);
    return std::move(writer).take();
}

}  // namespace vorund
