#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "json/value.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2 {

// The one interface through which every record writes itself. The core's
// JSON value tree and the extension's Python dict are its two sinks. A
// record calls key() before each member's value inside an object.
class Writer {
public:
    virtual ~Writer() = default;

    virtual void begin_object(std::size_t member_count_hint) = 0;
    virtual void key(std::string_view key) = 0;
    virtual void end_object() = 0;
    virtual void begin_array(std::size_t size) = 0;
    virtual void end_array() = 0;

    virtual void null() = 0;
    virtual void boolean(bool value) = 0;
    virtual void integer(std::int64_t value) = 0;
    virtual void number(double value) = 0;
    virtual void text(std::string_view value) = 0;
    // "StarPos": a tuple in a Python dict, an array in a value tree.
    virtual void position(const Position& value) = 0;
    // A free-form object, written whole.
    virtual void free_form(const json::Value& value) = 0;
};

}  // namespace velk_core::schema2
