#include "record_test_support.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <vector>

#include "json/unexpected.hpp"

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
    void begin_object(std::size_t) override { open('{'); }
    void key(std::string_view key) override {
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
        scalar("(" + velk_core::json::format_float(value[0]) + "," + velk_core::json::format_float(value[1]) + "," +
               velk_core::json::format_float(value[2]) + ")");
    }
    void free_form(const velk_core::json::Value& value) override { scalar(velk_core::json::to_string(value)); }

    std::string take() && { return std::move(text_); }

private:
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
        first_.push_back(true);
    }
    void close(char bracket) {
        text_ += bracket;
        first_.pop_back();
    }
    void scalar(const std::string& value) {
        separate();
        text_ += value;
    }

    std::string text_;
    std::vector<bool> first_;
    bool after_key_ = false;
};

}  // namespace

velk_core::schema2::JournalEvent read_event(std::string_view line) {
    auto event = velk_core::schema2::JournalEvent::deserialize(line);
    if (!event) {
        ADD_FAILURE() << "line did not read: " << event.error().text() << "\n  line: " << line;
        // Any valid event will do to keep the caller going.
        return velk_core::schema2::JournalEvent::deserialize(
                   R"({"event":"Music","MusicTrack":"","timestamp":"2024-01-01T00:00:00Z"})")
            .value();
    }
    return std::move(event).value();
}

std::string read_error(std::string_view line) {
    auto event = velk_core::schema2::JournalEvent::deserialize(line);
    if (event) return "";
    return event.error().text();
}

std::string written(const velk_core::schema2::JournalEvent& event) {
    OrderedTextWriter out;
    event.serialize(out);
    return std::move(out).take();
}

std::string tree(const velk_core::schema2::JournalEvent& event) {
    return velk_core::json::to_string(event.serialize());
}

std::string round_trip(std::string_view line) { return written(read_event(line)); }

}  // namespace velk_test
