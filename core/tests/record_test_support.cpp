/*
 * Reads journal lines through two readers and shows records as text for comparison. read_both_ways
 * runs the direct reader and read_event_buffered on the same input and adds a gtest failure when
 * their outcomes differ; read_event, read_error and read_file all go through it and use the direct
 * result. written drives OrderedTextWriter through JournalEvent::serialize, which builds compact
 * text and places commas by a per-container stack. The expect_* helpers compare round trips, trees
 * and errors with table cases, and with_changes, event_line and with_extra build lines from key
 * and value lists.
 */
#include "record_test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <ostream>
#include <vector>

#include "json/float_text.hpp"
#include "schema2/envelope_reader.hpp"

namespace velk_test {
namespace {

using velk_core::schema2::Position;

void append_quoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += c;
        }
    }
    out += '"';
}

// Writes compact JSON in the order members are written.
class OrderedTextWriter final : public velk_core::schema2::Writer {
public:
    // The size hint is not needed for compact text and is ignored.
    void begin_object(std::size_t) override { open('{'); }
    void key(std::string_view key) override {
        // A key takes the separator itself; the value that follows then skips it through
        // after_key_.
        separate();
        append_quoted(text_, key);
        text_ += ':';
        after_key_ = true;
    }
    void end_object() override { close('}'); }
    void begin_array(std::size_t) override { open('['); }
    void end_array() override { close(']'); }
    void null() override { scalar("null"); }
    void boolean(bool value) override { scalar(value ? "true" : "false"); }
    void integer(std::int64_t value) override { scalar(std::to_string(value)); }
    void number(double value) override { scalar(velk_core::json::format_float(value)); }
    void text(std::string_view value) override {
        separate();
        append_quoted(text_, value);
    }
    void position(const Position& value) override {
        // A position is written as a tuple, not an array, which sets it apart from a list in
        // written text.
        scalar("(" + velk_core::json::format_float(value[0]) + "," + velk_core::json::format_float(value[1]) + "," +
               velk_core::json::format_float(value[2]) + ")");
    }
    void free_form(const velk_core::json::Value& value) override { scalar(velk_core::json::to_string(value)); }

    // Rvalue-qualified: the writer gives its text up once, after serialization has ended.
    std::string take() && { return std::move(text_); }

private:
    // Called before each key or value. Right after a key it writes nothing; otherwise it writes a
    // comma unless this is the container's first element. {"a":1,"b":[2,3]} gets commas only
    // before "b" and before 3.
    void separate() {
        if (after_key_) {
            after_key_ = false;
            return;
        }
        if (!first_.empty()) {
            if (!first_.back()) text_ += ',';
            first_.back() = false;
        }
    }
    void open(char bracket) {
        separate();
        text_ += bracket;
        // A new container starts with no element written yet.
        first_.push_back(true);
    }
    // No separate() call here: a closing bracket never takes a comma.
    void close(char bracket) {
        text_ += bracket;
        first_.pop_back();
    }
    void scalar(const std::string& value) {
        separate();
        text_ += value;
    }

    std::string text_;
    // One entry per open container, true until that container's first element is written.
    std::vector<bool> first_;
    // Set by key() so that the value which follows gets no comma.
    bool after_key_ = false;
};

}  // namespace

namespace {

// What a reading gives: the record as written, or the error.
std::string outcome(const velk_core::Result<velk_core::schema2::JournalEvent>& event) {
    // Both readings are compared through this text, so two events count as the same when they
    // write the same text.
    return event ? written(event.value()) : "error: " + event.error().text();
}

// Reads `input` both ways and requires the same outcome.
velk_core::Result<velk_core::schema2::JournalEvent> read_both_ways(std::string_view input,
                                                                    velk_core::json::InputForm form) {
    // The direct reader is chosen by form, while the buffered one takes the form as an argument.
    auto direct = form == velk_core::json::InputForm::text ? velk_core::schema2::JournalEvent::deserialize(input)
                                                            : velk_core::schema2::JournalEvent::deserialize_stream(input);
    const auto buffered = velk_core::schema2::read_event_buffered(input, form);
    // A mismatch is reported without stopping the test, and the direct result is returned either
    // way.
    EXPECT_EQ(outcome(direct), outcome(buffered)) << "the direct and the buffered reading differ on: " << input;
    return direct;
}

}  // namespace

velk_core::schema2::JournalEvent read_event(std::string_view line) {
    auto event = read_both_ways(line, velk_core::json::InputForm::text);
    if (!event) {
        // Reports the failure, then returns a fixed valid event so the caller's later comparisons
        // still run and fail on their own.
        ADD_FAILURE() << "line did not read: " << event.error().text() << "\n  line: " << line;
        // Any valid event will do to keep the caller going.
        return velk_core::schema2::JournalEvent::deserialize(
                   R"({"event":"Music","MusicTrack":"","timestamp":"2024-01-01T00:00:00Z"})")
            .value();
    }
    return std::move(event).value();
}

std::string read_error(std::string_view line) {
    auto event = read_both_ways(line, velk_core::json::InputForm::text);
    // "" means the line read, and a caller expecting an error text then sees the mismatch.
    if (event) return "";
    return event.error().text();
}

velk_core::Result<velk_core::schema2::JournalEvent> read_file(std::string_view bytes) {
    // The bytes are read in the stream form, not as a single line of text.
    return read_both_ways(bytes, velk_core::json::InputForm::stream);
}

std::string written(const velk_core::schema2::JournalEvent& event) {
    OrderedTextWriter out;
    event.serialize(out);
    return std::move(out).take();
}

std::string tree(const velk_core::schema2::JournalEvent& event) {
    // serialize() without a writer builds the value tree, and to_string prints it.
    return velk_core::json::to_string(event.serialize());
}

std::string round_trip(std::string_view line) { return written(read_event(line)); }

// Lets gtest show a case by its line in test output.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.line; }
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.line; }

void expect_written(const LineCase& c) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(round_trip(c.line), c.written);
}

void expect_written(std::span<const LineCase> cases) {
    for (const auto& c : cases) expect_written(c);
}

void expect_round_trip(const LineCase& c) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(round_trip(c.line), c.written);
    // What is written reads back as the same record.
    EXPECT_EQ(round_trip(c.written), c.written);
}

void expect_round_trip(std::span<const LineCase> cases) {
    for (const auto& c : cases) expect_round_trip(c);
}

void expect_tree(const LineCase& c) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(tree(read_event(c.line)), c.written);
}

void expect_tree(std::span<const LineCase> cases) {
    for (const auto& c : cases) expect_tree(c);
}

void expect_error(const ErrorCase& c) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(read_error(c.line), c.error);
}

void expect_error(std::span<const ErrorCase> cases) {
    for (const auto& c : cases) expect_error(c);
}

void expect_alike_but_event(std::span<const SharedMembers> groups) {
    for (const auto& group : groups) {
        std::string first;
        for (const auto& event : group.events) {
            SCOPED_TRACE(event);
            // The members text closes the object itself, so this line is complete.
            std::string text = round_trip(R"({"event":")" + event + R"(",)" + group.members);
            const std::string name = R"("event":")" + event + '"';
            // Only the first "event":"<name>" is blanked, so names held anywhere else in the text
            // still differ.
            if (auto at = text.find(name); at != std::string::npos) text.replace(at, name.size(), R"("event":"")");
            // The first event's text is the reference for the rest of its group; written text is
            // never empty, so it is set only once.
            if (first.empty()) first = text;
            EXPECT_EQ(text, first);
        }
    }
}

Members with_changes(Members members, const Members& changes) {
    for (const auto& change : changes) {
        // Matches the first member that has the change's key.
        auto it = std::find_if(members.begin(), members.end(),
                               [&change](const auto& member) { return member.first == change.first; });
        // An empty value removes the member if it is present; an existing key keeps its place with
        // the new value; a new key goes at the end. {a:1,b:2} with {b:""},{c:3} gives {a:1,c:3}.
        if (change.second.empty()) {
            if (it != members.end()) members.erase(it);
        } else if (it != members.end()) {
            it->second = change.second;
        } else {
            members.push_back(change);
        }
    }
    return members;
}

std::string event_line(std::string_view event, const Members& members) {
    // Keys and values are put in as given: values are JSON text, and keys must need no escaping.
    std::string line = R"({"event":")" + std::string(event) + '"';
    for (const auto& member : members) line += ",\"" + member.first + "\":" + member.second;
    return line + "}";
}

std::string with_extra(std::string line, const std::string& key, const std::string& value) {
    // Drops the closing brace, so `line` must end with '}'; a key already there is not looked for,
    // which lets a test give it twice.
    line.pop_back();
    return line + ",\"" + key + "\":" + value + "}";
}

}  // namespace velk_test
