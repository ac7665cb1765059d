/*
 * Reads the outer shape of one journal event from JSON text: an object with an "event" string
 * among its members, or an array whose first item names the kind. `read_value` dispatches on the
 * first non-blank character; both forms keep the other members or items as generic Values and
 * return them with the kind as an Envelope. `read_directly` hands the rest of an object to the
 * kind's own reader and returns nothing on any irregularity; `finish` rejects text after the
 * value.
 */
#include "json/envelope_reader.hpp"

#include <optional>
#include <string>
#include <unordered_map>

#include "json/messages.hpp"
#include "json/unexpected.hpp"
#include "schema2/journal_event.hpp"

namespace velk_core::json {

namespace {

// Built once, on first use: every kind name in backquotes, joined by ", ", forming the tail of the
// unknown-variant message.
const std::string& unknown_variant_expectation() {
    static const std::string names = [] {
        std::string text;
        for (auto name : schema2::event_kind_names) {
            if (!text.empty()) text += ", ";
            text += '`';
            text += name;
            text += '`';
        }
        return text;
    }();
    return names;
}

std::string invalid_type(const Value& found, std::string_view expected) {
    return "invalid type: " + unexpected_text(found) + ", expected " + std::string(expected);
}

// Exact name lookup over the 270 kinds, hashed once.
std::optional<schema2::EventKind> kind_named(std::string_view name) {
    // The map holds string_views into event_kind_names, and each name's index in that array is its
    // enum value.
    static const auto kinds = [] {
        std::unordered_map<std::string_view, schema2::EventKind> table;
        table.reserve(schema2::event_kind_count);
        for (std::size_t i = 0; i < schema2::event_kind_count; ++i)
            table.emplace(schema2::event_kind_names[i], static_cast<schema2::EventKind>(i));
        return table;
    }();
    const auto found = kinds.find(name);
    if (found == kinds.end()) return std::nullopt;
    return found->second;
}

}  // namespace

Result<Envelope> EnvelopeReader::read_value() {
    const int c = parser_.skip_whitespace();
    switch (c) {
        case Parser::end_of_input: return parser_.error_after_peek(message::eof_while_parsing_value);
        case '{': return read_object();
        case '[': return read_array();
        default: return wrong_outer_type();
    }
}

Error EnvelopeReader::wrong_outer_type() {
    Value found;
    // Parsing the scalar reports a malformed token itself, and names a valid one (a number, a
    // string, ...) in the invalid-type message.
    if (auto status = parser_.parse_scalar(parser_.peek(), found); !status) return std::move(status).error();
    return parser_.error_after_taken(invalid_type(found, message::expecting_journal_event));
}

// The event name: a string naming one of the known kinds.
Result<schema2::EventKind> EnvelopeReader::read_event_name() {
    const int c = parser_.skip_whitespace();
    if (c == Parser::end_of_input) return parser_.error_after_peek(message::eof_while_parsing_value);
    // A container here is named without being parsed: an empty value of its type is enough for the
    // invalid-type message.
    if (c == '[' || c == '{') {
        const Value found = c == '[' ? Value(Array{}) : Value(Object{});
        return parser_.error_after_taken(invalid_type(found, message::expecting_variant_identifier));
    }
    if (c != '"') {
        Value found;
        if (auto status = parser_.parse_scalar(c, found); !status) return std::move(status).error();
        return parser_.error_after_taken(invalid_type(found, message::expecting_variant_identifier));
    }
    parser_.take();
    std::string name;
    if (auto status = parser_.parse_string(name); !status) return std::move(status).error();
    auto kind = kind_named(name);
    if (!kind) {
        // The unknown name is quoted back with the full list of known kinds.
        return parser_.error_after_taken("unknown variant `" + name + "`, expected one of " +
                                         unknown_variant_expectation());
    }
    return *kind;
}

Result<Envelope> EnvelopeReader::read_object() {
    if (auto status = parser_.enter(); !status) return std::move(status).error();
    parser_.take();
    // PendingEntries gathers the members in the parser's scratch storage and hands them over with
    // take().
    PendingEntries<Member> members(parser_.scratch().members);
    std::optional<schema2::EventKind> kind;
    int c = parser_.skip_whitespace();
    bool first = true;
    while (c != '}') {
        // After the first member a comma is required; a comma directly before } is a trailing
        // comma, and the end of input after a comma is reported as an unfinished value.
        if (!first) {
            if (c == Parser::end_of_input) return parser_.error_after_peek(message::eof_while_parsing_object);
            if (c != ',') return parser_.error_after_peek(message::expected_object_comma_or_end);
            parser_.take();
            c = parser_.skip_whitespace();
            if (c == '}') return parser_.error_after_peek(message::trailing_comma);
            if (c == Parser::end_of_input) return parser_.error_after_peek(message::eof_while_parsing_value);
        }
        first = false;
        if (c == Parser::end_of_input) return parser_.error_after_peek(message::eof_while_parsing_object);
        if (c != '"') return parser_.error_after_peek(message::key_must_be_a_string);
        parser_.take();
        std::string key;
        if (auto status = parser_.parse_string(key); !status) return std::move(status).error();
        const bool is_tag = key == "event";
        c = parser_.skip_whitespace();
        // A second "event" key is refused as soon as the key is read, before its value.
        if (is_tag && kind) {
            // The reader has looked for the closing brace before it reports.
            if (c == '}') parser_.take();
            return parser_.error_after_taken(message::duplicate_event_field);
        }
        if (c == Parser::end_of_input) return parser_.error_after_peek(message::eof_while_parsing_object);
        if (c != ':') return parser_.error_after_peek(message::expected_colon);
        parser_.take();
        // The "event" value must name a known kind and is not kept among the members; every other
        // member is parsed as any Value.
        if (is_tag) {
            auto name = read_event_name();
            if (!name) return std::move(name).error();
            kind = name.value();
        } else {
            Value value;
            if (auto status = parser_.parse_value(value); !status) return std::move(status).error();
            members.push(std::move(key), std::move(value));
        }
        c = parser_.skip_whitespace();
    }
    parser_.take();
    parser_.leave();
    // An object with no "event" key is refused only once its closing brace is taken.
    if (!kind) return parser_.error_after_taken(message::missing_event_field);
    return Envelope{*kind, Value(members.take())};
}

Result<Envelope> EnvelopeReader::read_array() {
    if (auto status = parser_.enter(); !status) return std::move(status).error();
    parser_.take();
    int c = parser_.skip_whitespace();
    // An empty array has no kind to name and gets the same error as an object without "event".
    if (c == ']') {
        parser_.take();
        parser_.leave();
        return parser_.error_after_taken(message::missing_event_field);
    }
    if (c == Parser::end_of_input) return parser_.error_after_peek(message::eof_while_parsing_list);
    // The first item must be the kind name; the items after it are kept as Values in order.
    auto kind = read_event_name();
    if (!kind) return std::move(kind).error();
    PendingEntries<Value> items(parser_.scratch().items);
    while (true) {
        c = parser_.skip_whitespace();
        if (c == ']') break;
        if (c == Parser::end_of_input) return parser_.error_after_peek(message::eof_while_parsing_list);
        if (c != ',') return parser_.error_after_peek(message::expected_list_comma_or_end);
        parser_.take();
        c = parser_.skip_whitespace();
        if (c == ']') return parser_.error_after_peek(message::trailing_comma);
        if (c == Parser::end_of_input) return parser_.error_after_peek(message::eof_while_parsing_value);
        Value item;
        if (auto status = parser_.parse_value(item); !status) return std::move(status).error();
        items.push(std::move(item));
    }
    parser_.take();
    parser_.leave();
    return Envelope{kind.value(), Value(items.take())};
}

std::optional<DirectEvent> EnvelopeReader::read_directly() {
    // Every irregularity on this path returns nothing rather than an error message.
    if (parser_.skip_whitespace() != '{' || !parser_.enter()) return std::nullopt;
    parser_.take();
    // Members before "event" wait as values until the kind is known.
    PendingEntries<Member> leading(parser_.scratch().members);
    int c = parser_.skip_whitespace();
    for (bool first = true;; first = false) {
        if (!first) {
            // Unlike read_object, this loop checks for no closing brace or end of input: an object
            // without an "event" key ends in nothing.
            if (c != ',') return std::nullopt;
            parser_.take();
            c = parser_.skip_whitespace();
        }
        if (c != '"') return std::nullopt;
        parser_.take();
        std::string key;
        if (!parser_.parse_string(key) || parser_.skip_whitespace() != ':') return std::nullopt;
        parser_.take();
        // The kind's reader takes over right after "event": it receives the members seen so far
        // and parses the rest of the object itself.
        if (key == "event") break;
        Value value;
        if (!parser_.parse_value(value)) return std::nullopt;
        leading.push(std::move(key), std::move(value));
        c = parser_.skip_whitespace();
    }
    const auto kind = read_event_name();
    if (!kind) return std::nullopt;
    const schema2::EventOps* ops = schema2::built_event_ops(kind.value());
    // A kind with no built direct reader gets nothing.
    if (ops == nullptr) return std::nullopt;
    Object members = leading.take();
    void* record = ops->read_direct(parser_, members);
    if (record == nullptr) return std::nullopt;
    // With text after the object, the record is freed through the kind's own destroy, since it is
    // held only as void*.
    if (parser_.skip_whitespace() != Parser::end_of_input) {
        ops->destroy(record);
        return std::nullopt;
    }
    return DirectEvent{ops, record};
}

Status EnvelopeReader::finish() {
    // Only whitespace may follow the value.
    if (parser_.skip_whitespace() != Parser::end_of_input)
        return parser_.error_after_peek(message::trailing_characters);
    return {};
}

}  // namespace velk_core::json
