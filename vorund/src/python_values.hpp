#pragma once
// The Python objects that the values of an event become.
#include <Python.h>

#include <string_view>

#include "json/value.hpp"
#include "py_ref.hpp"
#include "schema2/record.hpp"
#include "time/timestamp.hpp"

namespace vorund {

// A str of valid UTF-8 text.
PyRef text_value(std::string_view text);

// RFC 3339 in UTC, as Timestamp::to_rfc3339 writes it.
PyRef timestamp_value(const velk_core::Timestamp& timestamp);

// "StarPos": a tuple of three floats.
PyRef position_value(const velk_core::schema2::Position& position);

// A generic JSON value as the matching Python object.
PyRef json_to_python(const velk_core::json::Value& value);

}  // namespace vorund
