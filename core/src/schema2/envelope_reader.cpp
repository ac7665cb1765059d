#include "schema2/envelope_reader.hpp"

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "json/messages.hpp"
#include "json/value.hpp"
#include "schema2/event_ops.hpp"
#include "schema2/messages.hpp"
#include "schema2/parser_source.hpp"

namespace velk_core::schema2 {

namespace {

// The event's name: a string naming one of the known kinds.
Result<EventKind> read_event_name(json::Parser& parser) {
    const int c = parser.skip_whitespace();
    if (c == json::Parser::kEndOfInput) return parser.error_after_peek(json::message::eof_while_parsing_value);
    if (c == '[' || c == '{') {
        // Reported before the bracket is taken in.
        const auto found = c == '[' ? message::unexpected_sequence : message::unexpected_map;
        return parser.error_after_taken(message::invalid_type_text(found, message::expecting_variant_identifier));
    }
    if (c != '"') {
        json::Value found;
        if (auto status = parser.parse_value(found); !status) return std::move(status).error();
        return parser.error_after_taken(
            message::invalid_type_text(message::unexpected_text(found), message::expecting_variant_identifier));
    }
    parser.take();
    std::string_view name;
    if (auto status = parser.read_string_view(name); !status) return std::move(status).error();
    const auto kind = find_event_kind(name);
    if (!kind) return parser.error_after_taken(message::unknown_variant(name));
    return *kind;
}

// The outermost value is neither an object nor an array.
Error wrong_outer_type(json::Parser& parser) {
    json::Value found;
    if (auto status = parser.parse_value(found); !status) return std::move(status).error();
    return parser.error_after_taken(
        message::invalid_type_text(message::unexpected_text(found), message::expecting_journal_event));
}

// The envelope's walk, one for all readings: what becomes of the members
// and elements other than the event's name is up to the sink:
//   Status member(key, key_start, parser)  the parser stands after the colon
//   Status element(parser)                 an element after the name
//   Status named_in_object(kind, parser)   after the name; the sink may read
//   Status named_in_array(kind, parser)    the rest of the value itself and
//                                          say so through `done()`
template <class Sink>
Status walk_object(json::Parser& parser, Sink& sink) {
    std::optional<EventKind> kind;
    bool has_member = false;
    if (auto status = parser.begin_object(has_member); !status) return status;
    while (has_member) {
        const std::size_t key_start = parser.position() + 1;
        std::string_view key;
        if (auto status = parser.read_member_key(key); !status) return status;
        const bool is_tag = key == "event";
        if (is_tag && kind) return duplicate_event_error(parser);
        if (auto status = parser.read_colon(); !status) return status;
        if (is_tag) {
            auto name = read_event_name(parser);
            if (!name) return std::move(name).error();
            kind = name.value();
            if (auto status = sink.named_in_object(*kind, parser); !status || sink.done()) return status;
        } else {
            if (auto status = sink.member(key, key_start, parser); !status) return status;
        }
        if (auto status = parser.next_member(has_member); !status) return status;
    }
    if (!kind) return parser.error_after_taken(message::missing_event_field);
    return {};
}

template <class Sink>
Status walk_array(json::Parser& parser, Sink& sink) {
    bool has_item = false;
    if (auto status = parser.begin_array(has_item); !status) return status;
    if (!has_item) return parser.error_after_taken(message::missing_event_field);
    auto name = read_event_name(parser);
    if (!name) return std::move(name).error();
    if (auto status = sink.named_in_array(name.value(), parser); !status || sink.done()) return status;
    if (auto status = parser.next_item(has_item); !status) return status;
    while (has_item) {
        if (auto status = sink.element(parser); !status) return status;
        if (auto status = parser.next_item(has_item); !status) return status;
    }
    return {};
}

template <class Sink>
Status walk_envelope(json::Parser& parser, Sink& sink) {
    switch (parser.skip_whitespace()) {
        case json::Parser::kEndOfInput: return parser.error_after_peek(json::message::eof_while_parsing_value);
        case '{': return walk_object(parser, sink);
        case '[': return walk_array(parser, sink);
        default: return wrong_outer_type(parser);
    }
}

// After the event: nothing but whitespace may follow.
Status finish(json::Parser& parser) {
    if (parser.skip_whitespace() != json::Parser::kEndOfInput)
        return parser.error_after_peek(json::message::trailing_characters);
    return {};
}

// Checks the syntax of every member, keeping nothing.
struct CheckingSink {
    Status member(std::string_view, std::size_t, json::Parser& parser) { return parser.skip_value(); }
    Status element(json::Parser& parser) { return parser.skip_value(); }
    Status named_in_object(EventKind, json::Parser&) { return {}; }
    Status named_in_array(EventKind, json::Parser&) { return {}; }
    bool done() const { return false; }
};

// Buffers every member, in input order.
class BufferingSink {
public:
    explicit BufferingSink(json::Parser& parser)
        : members_(parser.scratch().members), items_(parser.scratch().items) {}

    Status member(std::string_view key, std::size_t, json::Parser& parser) {
        std::string owned_key(key);
        json::Value value;
        if (auto status = parser.parse_value(value); !status) return status;
        members_.push(std::move(owned_key), std::move(value));
        return {};
    }
    Status element(json::Parser& parser) {
        json::Value value;
        if (auto status = parser.parse_value(value); !status) return status;
        items_.push(std::move(value));
        return {};
    }
    Status named_in_object(EventKind kind, json::Parser&) {
        kind_ = kind;
        return {};
    }
    Status named_in_array(EventKind kind, json::Parser& parser) { return named_in_object(kind, parser); }
    bool done() const { return false; }

    EventKind kind() const { return kind_; }
    json::Value take_members(bool by_position) {
        return by_position ? json::Value(items_.take()) : json::Value(members_.take());
    }

private:
    json::PendingEntries<json::Member> members_;
    json::PendingEntries<json::Value> items_;
    EventKind kind_{};
};

// The direct reading, straight from the text: members before "event" are
// checked and passed over, and read once the kind is known.
class DirectSink {
public:
    Status member(std::string_view, std::size_t key_start, json::Parser& parser) {
        parser.skip_whitespace();
        const std::size_t value_start = parser.position();
        if (auto status = parser.skip_value(); !status) return status;
        const LeadingMember member{key_start, value_start, parser.position()};
        // Lines hold one or two members before "event" (the timestamp).
        if (overflow_.empty() && count_ < inline_.size()) inline_[count_++] = member;
        else {
            if (overflow_.empty()) overflow_.assign(inline_.begin(), inline_.end());
            overflow_.push_back(member);
        }
        return {};
    }
    Status element(json::Parser&) { return {}; }
    Status named_in_object(EventKind kind, json::Parser& parser) {
        ops_ = &event_ops(kind);
        const auto leading = overflow_.empty() ? std::span<const LeadingMember>(inline_.data(), count_)
                                               : std::span<const LeadingMember>(overflow_);
        return keep(ops_->read_object(parser, leading));
    }
    Status named_in_array(EventKind kind, json::Parser& parser) {
        ops_ = &event_ops(kind);
        return keep(ops_->read_array(parser));
    }
    bool done() const { return true; }

    // The event read; the sink gives up the record.
    JournalEvent take() { return JournalEvent::adopt(ops_, std::exchange(record_, nullptr)); }
    ~DirectSink() {
        if (record_ != nullptr) ops_->destroy(record_);
    }

private:
    Status keep(Result<void*>&& record) {
        if (!record) return std::move(record).error();
        record_ = record.value();
        return {};
    }

    std::array<LeadingMember, 4> inline_{};
    std::size_t count_ = 0;
    std::vector<LeadingMember> overflow_;
    const EventOps* ops_ = nullptr;
    void* record_ = nullptr;
};

// Stops at the event's name: what follows it is not looked at.
class NameSink {
public:
    Status member(std::string_view, std::size_t, json::Parser& parser) { return parser.skip_value(); }
    Status element(json::Parser&) { return {}; }
    Status named_in_object(EventKind kind, json::Parser&) {
        kind_ = kind;
        return {};
    }
    Status named_in_array(EventKind kind, json::Parser& parser) { return named_in_object(kind, parser); }
    bool done() const { return kind_.has_value(); }

    std::optional<EventKind> kind() const { return kind_; }

private:
    std::optional<EventKind> kind_;
};

}  // namespace

std::optional<EventKind> peek_event_kind(std::string_view input) {
    json::Parser parser(input, json::InputForm::text);
    NameSink sink;
    if (!walk_envelope(parser, sink)) return std::nullopt;
    return sink.kind();
}

Result<JournalEvent> read_event(std::string_view given, json::InputForm form) {
    // The event keeps its own copy of the bytes: texts read without
    // unescaping view it instead of copying each one.
    std::unique_ptr<char[]> source(new char[given.size()]);
    if (!given.empty()) std::memcpy(source.get(), given.data(), given.size());
    const std::string_view input(source.get(), given.size());
    json::Parser parser(input, form);
    parser.set_input_outlives_values();
    DirectSink sink;
    if (auto status = walk_envelope(parser, sink); !status) {
        // A record's error (it has no position) stands only when the whole
        // value reads: a syntax or envelope error further on comes first.
        if (status.error().line == 0) {
            json::Parser checker(input, form);
            CheckingSink check;
            if (auto checked = walk_envelope(checker, check); !checked) return std::move(checked).error();
        }
        return std::move(status).error();
    }
    auto event = sink.take();
    if (auto end = finish(parser); !end) return std::move(end).error();
    event.keep_source(std::move(source), given.size());
    return event;
}

Result<JournalEvent> read_event_buffered(std::string_view input, json::InputForm form) {
    json::Parser parser(input, form);
    BufferingSink sink(parser);
    const bool by_position = parser.skip_whitespace() == '[';
    if (auto status = walk_envelope(parser, sink); !status) return std::move(status).error();
    const EventOps& ops = event_ops(sink.kind());
    auto record = ops.read_buffered(sink.take_members(by_position));
    if (!record) return std::move(record).error();
    auto event = JournalEvent::adopt(&ops, record.value());
    if (auto end = finish(parser); !end) return std::move(end).error();
    return event;
}

}  // namespace velk_core::schema2
