#pragma once
// The source (source.hpp) of the direct reading, straight from the JSON
// text: no value tree in between, strings copied once from the line into
// their member.
// Keys are matched against the record's key list as they are read: the
// key that followed the previous one last time is tried first, byte for
// byte, before the key is read and looked up.

#include <array>
#include <string>
#include <string_view>

#include "json/number.hpp"
#include "json/parser.hpp"
#include "json/value.hpp"
#include "schema2/messages.hpp"
#include "schema2/source.hpp"
#include "util/result.hpp"

namespace velk_core::schema2 {

// A second "event" member: the envelope's error. The reader has looked
// for the closing brace before it reports.
inline Error duplicate_event_error(json::Parser& parser) {
    if (parser.skip_whitespace() == '}') parser.take();
    return parser.error_after_taken(message::duplicate_event_field);
}

class ParserSource {
public:
    explicit ParserSource(json::Parser& parser) : parser_(parser) {}

    SourceKind kind() { return kind_of_first_byte[static_cast<std::size_t>(parser_.skip_whitespace() + 1)]; }

    Status type_error(std::string_view expected) {
        const int c = parser_.skip_whitespace();
        if (c == '[') return message::invalid_type(message::unexpected_sequence, expected);
        if (c == '{') return message::invalid_type(message::unexpected_map, expected);
        json::Value found;
        if (auto status = parser_.parse_value(found); !status) return status;
        return message::invalid_type(message::unexpected_text(found), expected);
    }

    // The readers of scalars stand on the value's first byte, as `kind` left it.
    Status read_string(std::string& out) {
        std::string_view text;
        if (auto status = read_text(text); !status) return status;
        out = std::string(text);
        return {};
    }
    // A text that needed no unescaping views the input when the input
    // outlives the record (the event holds its line), else is copied.
    Status read_string(Text& out) {
        std::string_view text;
        if (auto status = read_text(text); !status) return status;
        if (parser_.input_outlives_values() && parser_.holds(text))
            out = Text::viewing(text);
        else
            out = text;
        return {};
    }
    Status read_text(std::string_view& out) {
        parser_.take();
        return parser_.read_string_view(out);
    }
    Status read_number(json::Number& out) { return parser_.parse_number(out); }
    Status read_bool(bool& out) {
        out = parser_.peek() == 't';
        parser_.take();
        return parser_.parse_word_rest(out ? "rue" : "alse");
    }
    Status read_null() {
        parser_.take();
        return parser_.parse_word_rest("ull");
    }
    Status skip() { return parser_.skip_value(); }
    Status take_free_form(json::Value& out) { return parser_.parse_value(out); }

    template <class F>
    Status for_each_element(F&& read_element) {
        bool has_item = false;
        if (auto status = parser_.begin_array(has_item); !status) return status;
        return walk_elements(read_element, has_item);
    }
    // The rest of an array after one of its elements.
    template <class F>
    Status for_each_further_element(F&& read_element) {
        bool has_item = false;
        if (auto status = parser_.next_item(has_item); !status) return status;
        return walk_elements(read_element, has_item);
    }

    template <class Keys, class F>
    Status for_each_member(F&& read_member) {
        bool has_member = false;
        if (auto status = parser_.begin_object(has_member); !status) return status;
        return walk_members<Keys, false>(read_member, has_member, -1);
    }
    // The rest of an event's object after its "event" member, `previous`
    // being the index of the last key before it (or -1). A second "event"
    // member is the envelope's error.
    template <class Keys, class F>
    Status for_each_further_event_member(F&& read_member, int previous) {
        bool has_member = false;
        if (auto status = parser_.next_member(has_member); !status) return status;
        return walk_members<Keys, true>(read_member, has_member, previous);
    }

private:
    static constexpr std::array<SourceKind, 257> kind_of_first_byte = [] {
        std::array<SourceKind, 257> kinds{};
        kinds.fill(SourceKind::invalid);
        auto set = [&](char c, SourceKind kind) { kinds[static_cast<unsigned char>(c) + 1u] = kind; };
        set('"', SourceKind::string);
        set('[', SourceKind::array);
        set('{', SourceKind::object);
        set('t', SourceKind::boolean);
        set('f', SourceKind::boolean);
        set('n', SourceKind::null);
        set('-', SourceKind::number);
        for (char c = '0'; c <= '9'; ++c) set(c, SourceKind::number);
        return kinds;
    }();

    template <class F>
    Status walk_elements(F& read_element, bool has_item) {
        while (has_item) {
            if (auto status = read_element(*this); !status) return status;
            if (auto status = parser_.next_item(has_item); !status) return status;
        }
        return {};
    }

    template <class Keys, bool event_object, class F>
    Status walk_members(F& read_member, bool has_member, int previous) {
        while (has_member) {
            int index = -1;
            std::string_view key;
            if (auto status = read_key<Keys>(previous, index, key); !status) return status;
            if constexpr (event_object)
                if (index < 0 && key == "event") return duplicate_event_error(parser_);
            if (auto status = parser_.read_colon(); !status) return status;
            if (auto status = read_member(index, key, *this); !status) return status;
            if (index >= 0) previous = index;
            if (auto status = parser_.next_member(has_member); !status) return status;
        }
        return {};
    }

    template <class Keys>
    Status read_key(int previous, int& index, std::string_view& key) {
        // Anything but a quote is a syntax error, which the parser reports.
        if (parser_.peek() != '"') return parser_.read_member_key(key);
        parser_.take();
        const int predicted = Keys::predict(previous);
        if (predicted >= 0 && parser_.take_string_if(Keys::keys[static_cast<std::size_t>(predicted)])) {
            index = predicted;
            key = Keys::keys[static_cast<std::size_t>(predicted)];
            return {};
        }
        if (auto status = parser_.read_string_view(key); !status) return status;
        index = Keys::find(key);
        if (index >= 0) Keys::learn(previous, index);
        return {};
    }

    json::Parser& parser_;
};

}  // namespace velk_core::schema2
