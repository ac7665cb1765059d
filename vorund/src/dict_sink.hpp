#pragma once
// The Python sink of the generic record writer: a record writes itself into
// a new dict whose keys stand in member order. The walk is instantiated per
// record for this sink, so no value goes through a virtual call, and each
// key is a string of the key table, found by the member's index.
#include <Python.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "json/value.hpp"
#include "key_table.hpp"
#include "py_ref.hpp"
#include "python_values.hpp"
#include "schema2/record.hpp"
#include "schema2/record_info.hpp"
#include "time/timestamp.hpp"

namespace vorund {

class DictSink {
public:
    // `record_keys`: the keys of the event's record; `event_name`: its kind's
    // name, whose string is used wherever the event holds that text.
    DictSink(const RecordKeys& record_keys, std::string_view event_name_text, PyObject* event_name);

    template <velk_core::schema2::Record R>
    void begin_record(std::size_t) {
        const RecordKeys* keys = keys_of_next_value();
        // The table is made from the same declarations; a record it does
        // not know gets strings made from its keys' texts.
        if (keys != nullptr && keys->info != &velk_core::schema2::record_info<R>()) keys = nullptr;
        // A dict sized in advance (a private call) measured no quicker than
        // one that grows as members are set.
        open(failed_ ? PyRef() : PyRef(PyDict_New()), keys, false);
    }
    void key(std::size_t member_index, std::string_view key);
    void end_object() { close(); }
    void begin_array(std::size_t size);
    void end_array() { close(); }

    void null() { put(PyRef::borrowed(Py_None)); }
    void boolean(bool value) { put(PyRef::borrowed(value ? Py_True : Py_False)); }
    void integer(std::int64_t value) { put(PyRef(PyLong_FromLongLong(value))); }
    void number(double value) { put(PyRef(PyFloat_FromDouble(value))); }
    void text(std::string_view value) { put(text_value(value)); }
    void event_name(std::string_view value);
    void timestamp(const velk_core::Timestamp& value) { put(timestamp_value(value)); }
    void position(const velk_core::schema2::Position& value) { put(position_value(value)); }
    void free_form(const velk_core::json::Value& value) { put(json_to_python(value)); }

    // The finished dict, or nullptr with the Python error set.
    PyRef take() &&;

private:
    struct Open {
        PyRef container;
        // An object: its record's keys; a list: those of its element record.
        const RecordKeys* keys;
        bool is_list;
        Py_ssize_t next_index;  // lists are made at their final size
        PyRef key_in_parent;    // where the finished container goes
    };
    const RecordKeys* keys_of_next_value() const;
    void open(PyRef container, const RecordKeys* keys, bool is_list);
    void close();
    void put(PyRef value);

    const RecordKeys* record_keys_;
    std::string_view event_name_text_;
    PyObject* event_name_;  // borrowed from the key table
    std::vector<Open> open_;
    PyRef pending_key_;
    const RecordKeys* pending_nested_ = nullptr;  // the keys of the pending member's record
    PyRef result_;
    bool failed_ = false;
};

}  // namespace vorund
