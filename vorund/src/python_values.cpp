#include "python_values.hpp"

#include <cstdint>
#include <cstring>
#include <string>

#include "time/civil_date.hpp"

namespace vorund {
namespace {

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

// An ASCII str of `size` characters for the caller to fill, or nullptr with
// the Python error set.
PyObject* new_ascii(std::size_t size) { return PyUnicode_New(static_cast<Py_ssize_t>(size), 127); }

char* put_two_digits(char* out, unsigned value) {
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return out + 2;
}

}  // namespace

// Most texts are ASCII, which is copied without decoding.
PyRef text_value(std::string_view text) {
    // Empty and one-character texts come from the interpreter's own cache.
    if (text.size() > 1 && is_ascii(text)) {
        PyObject* object = new_ascii(text.size());
        if (object != nullptr) std::memcpy(PyUnicode_1BYTE_DATA(object), text.data(), text.size());
        return PyRef(object);
    }
    return PyRef(PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size())));
}

// The journal's own form, whole seconds of the years 0 to 9999, is written
// straight into the new str; other instants take the general writer.
PyRef timestamp_value(const velk_core::Timestamp& timestamp) {
    namespace civil = velk_core::civil;
    constexpr std::int64_t kYear0 = civil::days_from_civil(0, 1, 1) * civil::kSecondsPerDay;
    constexpr std::int64_t kYear10000 = civil::days_from_civil(10'000, 1, 1) * civil::kSecondsPerDay;
    if (timestamp.nanos != 0 || timestamp.seconds < kYear0 || timestamp.seconds >= kYear10000) {
        const std::string text = timestamp.to_rfc3339();
        return PyRef(PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size())));
    }
    std::int64_t days = timestamp.seconds / civil::kSecondsPerDay;
    std::int64_t second_of_day = timestamp.seconds % civil::kSecondsPerDay;
    if (second_of_day < 0) {
        second_of_day += civil::kSecondsPerDay;
        --days;
    }
    const civil::Date date = civil::civil_from_days(days);
    const auto seconds = static_cast<unsigned>(second_of_day);
    PyObject* object = new_ascii(20);  // "2024-01-01T12:00:03Z"
    if (object == nullptr) return PyRef();
    char* out = reinterpret_cast<char*>(PyUnicode_1BYTE_DATA(object));
    const auto year = static_cast<unsigned>(date.year);
    out = put_two_digits(out, year / 100);
    out = put_two_digits(out, year % 100);
    *out++ = '-';
    out = put_two_digits(out, date.month);
    *out++ = '-';
    out = put_two_digits(out, date.day);
    *out++ = 'T';
    out = put_two_digits(out, seconds / 3'600);
    *out++ = ':';
    out = put_two_digits(out, seconds / 60 % 60);
    *out++ = ':';
    out = put_two_digits(out, seconds % 60);
    *out = 'Z';
    return PyRef(object);
}

PyRef position_value(const velk_core::schema2::Position& position) {
    PyRef tuple(PyTuple_New(3));
    if (!tuple) return tuple;
    for (Py_ssize_t i = 0; i < 3; ++i) {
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
                if (PyDict_SetItem(dict.get(), name.get(), item.get()) < 0) return PyRef();
            }
            return dict;
        }
    }
    return PyRef::borrowed(Py_None);
}

}  // namespace vorund
