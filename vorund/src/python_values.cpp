/*
 * Turns the values of a journal event into Python objects: texts, timestamps, star positions and
 * whole JSON trees. ASCII texts of two or more bytes are copied straight into a one-byte str, and
 * other texts go through the UTF-8 decoder. json_to_python recurses through arrays and objects.
 * Each function returns an empty PyRef with the Python error set when an object cannot be built.
 */
#include "python_values.hpp"

#include <cstdint>
#include <cstring>
#include <string>

namespace vorund {
namespace {

// ORs every byte into one word and tests the high bit of each byte lane, so the text is ASCII
// exactly when no byte has bit 7 set. For example, an 11-byte text reads one 8-byte word and then
// three single bytes. An empty text gives 0 and counts as ASCII.
bool is_ascii(std::string_view text) {
    std::size_t i = 0;
    std::uint64_t high = 0;
    // The bound i + 8 <= size keeps every word read inside the text, and memcpy avoids an
    // unaligned load.
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        high |= word;
    }
    for (; i < text.size(); ++i) high |= static_cast<unsigned char>(text[i]);
    // Tail bytes land only in the lowest lane, and the mask covers that lane as well.
    return (high & 0x8080808080808080ull) == 0;
}

// An ASCII str of `size` characters for the caller to fill, or nullptr with
// the Python error set.
PyObject* new_ascii(std::size_t size) { return PyUnicode_New(static_cast<Py_ssize_t>(size), 127); }

}  // namespace

// Most texts are ASCII, which is copied without decoding.
PyRef text_value(std::string_view text) {
    // Empty and one-character texts come from the interpreter's own cache.
    if (text.size() > 1 && is_ascii(text)) {
        // A maximum character of 127 gives a compact one-byte str, whose buffer takes the bytes as
        // they are.
        PyObject* object = new_ascii(text.size());
        if (object != nullptr) std::memcpy(PyUnicode_1BYTE_DATA(object), text.data(), text.size());
        return PyRef(object);
    }
    // Non-ASCII and short texts are decoded, and invalid UTF-8 raises UnicodeDecodeError here.
    return PyRef(PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size())));
}

// Timestamps are ASCII text, written straight into the new str.
PyRef timestamp_value(const velk_core::Timestamp& timestamp) {
    char text[velk_core::Timestamp::kMaxRfc3339Length];
    // write_rfc3339 returns the number of bytes it wrote, and that is the length of the str.
    const std::size_t size = timestamp.write_rfc3339(text);
    PyObject* object = new_ascii(size);
    if (object != nullptr) std::memcpy(PyUnicode_1BYTE_DATA(object), text, size);
    return PyRef(object);
}

PyRef position_value(const velk_core::schema2::Position& position) {
    PyRef tuple(PyTuple_New(3));
    if (!tuple) return tuple;
    for (Py_ssize_t i = 0; i < 3; ++i) {
        // If this fails, dropping the tuple frees it with its unfilled slots still NULL, which
        // tuple deallocation tolerates.
        PyObject* number = PyFloat_FromDouble(position[static_cast<std::size_t>(i)]);
        if (number == nullptr) return PyRef();
        PyTuple_SET_ITEM(tuple.get(), i, number);
    }
    return tuple;
}

PyRef json_to_python(const velk_core::json::Value& value) {
    using Kind = velk_core::json::Value::Kind;
    switch (value.kind()) {
        case Kind::Null: return PyRef::borrowed(Py_None);
        case Kind::Bool: return PyRef::borrowed(value.as_bool() ? Py_True : Py_False);
        case Kind::UInt: return PyRef(PyLong_FromUnsignedLongLong(value.as_uint()));
        case Kind::Int: return PyRef(PyLong_FromLongLong(value.as_int()));
        case Kind::Float: return PyRef(PyFloat_FromDouble(value.as_float()));
        case Kind::String: return text_value(value.as_string());
        case Kind::Array: {
            const auto& items = value.as_array();
            // The list is sized up front and each slot is then filled; PyList_SET_ITEM steals the
            // reference that release hands over.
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
                PyRef name = text_value(key);
                if (!name) return name;
                PyRef item = json_to_python(member);
                if (!item) return item;
                // PyDict_SetItem does not steal, so the PyRefs drop their own references; a
                // repeated key keeps the later member.
                if (PyDict_SetItem(dict.get(), name.get(), item.get()) < 0) return PyRef();
            }
            return dict;
        }
    }
    // Reached only for a kind outside the enumerators handled above.
    return PyRef::borrowed(Py_None);
}

}  // namespace vorund
