#pragma once
// Where the record readers take their values from. The reading rules
// (value_rules.hpp) and the record walks (record_reader.hpp) are written
// once over this interface, which two sources provide:
//
//   ParserSource  reads straight from the JSON text, as the parser meets it
//                 (parser_source.hpp): the direct reading, how events are
//                 read;
//   ValueSource   reads from a value tree that holds the whole value
//                 already (value_source.hpp): the buffered reading, which
//                 follows the reading order of the envelope as literally as
//                 possible and which the tests hold the other one against.
//
// A source stands on one JSON value and offers:
//
//   SourceKind kind()                 the kind of the value (for a
//                                     ParserSource, `invalid` where no value
//                                     can begin)
//   Status type_error(expected)       the "invalid type" error for the
//                                     value, or the syntax error found
//                                     while reading it
//   Status read_string(std::string&)  a string, unescaped
//   Status read_string(Text&)         likewise, into a record's text member
//   Status read_text(std::string_view&)
//                                     a string as a view, valid until the
//                                     next string is read
//   Status read_number(json::Number&), read_bool(bool&), read_null()
//   Status skip()                     passes over the value
//   Status take_free_form(json::Value&)
//                                     the whole value as a tree
//   Status for_each_element(f)        calls f(source) for each element of
//                                     an array, with a source on it
//   Status for_each_member<Keys>(f)   calls f(index, key, source) for each
//                                     member of an object, `index` being
//                                     the key's place in `Keys` (-1 when
//                                     it has none)
//
// Any error ends the reading. Record errors carry no position; syntax errors
// do, and only a ParserSource meets them.

#include <cstdint>

namespace velk_core::schema2 {

enum class SourceKind : std::uint8_t { null, boolean, number, string, array, object, invalid };

}  // namespace velk_core::schema2
