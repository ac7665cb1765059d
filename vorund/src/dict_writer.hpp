#pragma once
// The Python sink of the records' one writing interface: a record writes
// itself into a new dict whose keys stand in member order.
#include <Python.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "module_state.hpp"
#include "py_ref.hpp"
#include "schema2/journal_event.hpp"
#include "schema2/writer.hpp"

namespace vorund {

class KeyCache;

class DictWriter final : public velk_core::schema2::Writer {
public:
    DictWriter();

    void begin_object(std::size_t member_count_hint) override;
    void key(std::string_view key) override;
    void end_object() override;
    void begin_array(std::size_t size) override;
    void end_array() override;

    void null() override;
    void boolean(bool value) override;
    void integer(std::int64_t value) override;
    void number(double value) override;
    void text(std::string_view value) override;
    void position(const velk_core::schema2::Position& value) override;
    void free_form(const velk_core::json::Value& value) override;

    // The finished value, or nullptr with the Python error set.
    PyRef take() &&;

private:
    struct Open {
        PyRef container;
        Py_ssize_t next_index = 0;  // lists are made at their final size
        PyRef key_in_parent;        // where the finished container goes
    };
    void open(PyRef container);
    void close();
    void put(PyRef value);

    KeyCache& keys_;  // the thread's interned keys
    std::vector<Open> open_;
    PyRef pending_key_;
    PyRef result_;
    bool failed_ = false;
};

// The event as a new dict, or nullptr with the Python error set.
PyRef event_to_dict(const ModuleState& module, const velk_core::schema2::JournalEvent& event);

// A generic JSON value as the matching Python object.
PyRef json_to_python(const velk_core::json::Value& value);

}  // namespace vorund
