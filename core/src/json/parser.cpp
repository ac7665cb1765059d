#include "json/parser.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "json/messages.hpp"
#include "json/utf8.hpp"

namespace velk_core::json {

namespace {

bool is_digit(int c) { return c >= '0' && c <= '9'; }

int hex_value(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bytes that end the plain run of a string: quote, backslash, control bytes.
constexpr bool ends_plain_run(unsigned char c) { return c == '"' || c == '\\' || c < 0x20; }

}  // namespace

int Parser::peek() {
    if (position_ >= input_.size()) return end_of_input;
    looked_ = true;
    return static_cast<unsigned char>(input_[position_]);
}

int Parser::skip_whitespace() {
    while (position_ < input_.size()) {
        const char c = input_[position_];
        if (c != ' ' && c != '\n' && c != '\t' && c != '\r') {
            looked_ = true;
            return static_cast<unsigned char>(c);
        }
        ++position_;
    }
    looked_ = false;
    return end_of_input;
}

Error Parser::error_at(std::size_t index, std::string_view message) const {
    std::uint64_t line = 1;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        if (input_[i] == '\n') {
            ++line;
            line_start = i + 1;
        }
    }
    return Error{std::string(message), line, index - line_start};
}

Error Parser::error_after_peek(std::string_view message) const {
    return error_at(position_ < input_.size() ? position_ + 1 : input_.size(), message);
}

Error Parser::error_after_taken(std::string_view message) const {
    const bool counts_looked = form_ == InputForm::stream && looked_ && position_ < input_.size();
    return error_at(position_ + (counts_looked ? 1 : 0), message);
}

Status Parser::enter() {
    if (--allowance_ == 0) {
        ++allowance_;
        return error_after_peek(message::recursion_limit_exceeded);
    }
    return {};
}

Status Parser::parse_value(Value& out) {
    const int c = skip_whitespace();
    switch (c) {
        case end_of_input: return error_after_peek(message::eof_while_parsing_value);
        case '[': return parse_array(out);
        case '{': return parse_object(out);
        default: return parse_scalar(c, out);
    }
}

Status Parser::parse_scalar(int first, Value& out) {
    switch (first) {
        case '"': {
            take();
            std::string text;
            if (auto status = parse_string(text); !status) return status;
            out = Value(std::move(text));
            return {};
        }
        case 't':
            take();
            out = Value(true);
            return parse_word_rest("rue");
        case 'f':
            take();
            out = Value(false);
            return parse_word_rest("alse");
        case 'n':
            take();
            out = Value(nullptr);
            return parse_word_rest("ull");
        default:
            if (first == '-' || is_digit(first)) return parse_number(out);
            return error_after_peek(message::expected_value);
    }
}

Status Parser::parse_word_rest(std::string_view rest) {
    for (char expected : rest) {
        if (position_ >= input_.size()) return error_after_peek(message::eof_while_parsing_value);
        const char c = input_[position_];
        take();
        if (c != expected) return error_after_taken(message::expected_ident);
    }
    return {};
}

Status Parser::parse_array(Value& out) {
    if (auto status = enter(); !status) return status;
    take();
    Array items;
    int c = skip_whitespace();
    if (c == ']') {
        take();
        leave();
        out = Value(std::move(items));
        return {};
    }
    while (true) {
        if (c == end_of_input) return error_after_peek(message::eof_while_parsing_list);
        Value item;
        if (auto status = parse_value(item); !status) return status;
        items.push_back(std::move(item));
        c = skip_whitespace();
        if (c == ']') break;
        if (c == end_of_input) return error_after_peek(message::eof_while_parsing_list);
        if (c != ',') return error_after_peek(message::expected_list_comma_or_end);
        take();
        c = skip_whitespace();
        if (c == ']') return error_after_peek(message::trailing_comma);
        if (c == end_of_input) return error_after_peek(message::eof_while_parsing_value);
    }
    take();
    leave();
    out = Value(std::move(items));
    return {};
}

Status Parser::parse_object(Value& out) {
    if (auto status = enter(); !status) return status;
    take();
    Object members;
    int c = skip_whitespace();
    if (c == '}') {
        take();
        leave();
        out = Value(std::move(members));
        return {};
    }
    while (true) {
        if (c == end_of_input) return error_after_peek(message::eof_while_parsing_object);
        if (c != '"') return error_after_peek(message::key_must_be_a_string);
        take();
        std::string key;
        if (auto status = parse_string(key); !status) return status;
        c = skip_whitespace();
        if (c == end_of_input) return error_after_peek(message::eof_while_parsing_object);
        if (c != ':') return error_after_peek(message::expected_colon);
        take();
        Value value;
        if (auto status = parse_value(value); !status) return status;
        members.emplace_back(std::move(key), std::move(value));
        c = skip_whitespace();
        if (c == '}') break;
        if (c == end_of_input) return error_after_peek(message::eof_while_parsing_object);
        if (c != ',') return error_after_peek(message::expected_object_comma_or_end);
        take();
        c = skip_whitespace();
        if (c == '}') return error_after_peek(message::trailing_comma);
        if (c == end_of_input) return error_after_peek(message::eof_while_parsing_value);
    }
    take();
    leave();
    out = Value(std::move(members));
    return {};
}

// Called after the opening quote; takes in the closing quote.
Status Parser::parse_string(std::string& out) {
    out.clear();
    const std::size_t size = input_.size();
    while (true) {
        const std::size_t run_start = position_;
        bool plain_ascii = true;
        while (position_ < size) {
            const auto c = static_cast<unsigned char>(input_[position_]);
            if (ends_plain_run(c)) break;
            plain_ascii &= c < 0x80;
            ++position_;
        }
        const std::string_view run = input_.substr(run_start, position_ - run_start);
        looked_ = false;
        if (!plain_ascii && !is_valid_utf8(run)) {
            // Reported once the whole string is read, like any other bad text.
            while (position_ < size && input_[position_] != '"') {
                if (input_[position_] == '\\') ++position_;
                ++position_;
            }
            if (position_ >= size) return error_after_peek(message::eof_while_parsing_string);
            take();
            return error_after_taken(message::invalid_unicode_code_point);
        }
        out.append(run);
        if (position_ >= size) return error_after_peek(message::eof_while_parsing_string);
        const char c = input_[position_];
        take();
        if (c == '"') return {};
        if (c == '\\') {
            if (auto status = parse_escape(out); !status) return status;
            continue;
        }
        return error_after_taken(message::control_character_in_string);
    }
}

Status Parser::read_hex4(unsigned& out) {
    out = 0;
    for (int i = 0; i < 4; ++i) {
        if (position_ >= input_.size()) return error_after_peek(message::eof_while_parsing_string);
        const int digit = hex_value(static_cast<unsigned char>(input_[position_]));
        take();
        if (digit < 0) return error_after_taken(message::invalid_escape);
        out = out * 16 + static_cast<unsigned>(digit);
    }
    return {};
}

// Called after the backslash.
Status Parser::parse_escape(std::string& out) {
    if (position_ >= input_.size()) return error_after_peek(message::eof_while_parsing_string);
    const char c = input_[position_];
    take();
    switch (c) {
        case '"': out += '"'; return {};
        case '\\': out += '\\'; return {};
        case '/': out += '/'; return {};
        case 'b': out += '\b'; return {};
        case 'f': out += '\f'; return {};
        case 'n': out += '\n'; return {};
        case 'r': out += '\r'; return {};
        case 't': out += '\t'; return {};
        case 'u': break;
        default: return error_after_taken(message::invalid_escape);
    }
    unsigned first = 0;
    if (auto status = read_hex4(first); !status) return status;
    if (first >= 0xDC00 && first <= 0xDFFF) return error_after_taken(message::lone_leading_surrogate);
    if (first < 0xD800 || first > 0xDBFF) {
        append_utf8(out, static_cast<char32_t>(first));
        return {};
    }
    // A leading surrogate: a trailing one must follow at once.
    for (char expected : {'\\', 'u'}) {
        const int next = peek();
        if (next == end_of_input) return error_after_peek(message::eof_while_parsing_string);
        if (next != expected) return error_after_taken(message::unexpected_end_of_hex_escape);
        take();
    }
    unsigned second = 0;
    if (auto status = read_hex4(second); !status) return status;
    if (second < 0xDC00 || second > 0xDFFF) return error_after_taken(message::lone_leading_surrogate);
    append_utf8(out, static_cast<char32_t>(0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00)));
    return {};
}

namespace {

// Whether a decimal number that did not fit a double is too large (rather
// than too small, which reads as zero). Estimates the decimal exponent.
bool overflows(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const std::size_t exponent_mark = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, exponent_mark);
    long long exponent = 0;
    if (exponent_mark != std::string_view::npos) {
        std::string_view digits = text.substr(exponent_mark + 1);
        bool negative = false;
        if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
            negative = digits.front() == '-';
            digits.remove_prefix(1);
        }
        for (char d : digits) {
            if (exponent < 100000000) exponent = exponent * 10 + (d - '0');
        }
        if (negative) exponent = -exponent;
    }
    const std::size_t point = mantissa.find('.');
    const std::string_view integer = mantissa.substr(0, point);
    const std::size_t first_nonzero = integer.find_first_not_of('0');
    long long magnitude;
    if (first_nonzero != std::string_view::npos) {
        magnitude = static_cast<long long>(integer.size() - first_nonzero) - 1;
    } else {
        const std::string_view fraction = point == std::string_view::npos ? "" : mantissa.substr(point + 1);
        const std::size_t nonzero = fraction.find_first_not_of('0');
        if (nonzero == std::string_view::npos) return false;  // zero
        magnitude = -static_cast<long long>(nonzero) - 1;
    }
    return magnitude + exponent > 0;
}

}  // namespace

Status Parser::parse_number(Value& out) {
    const std::size_t start = position_;
    const std::size_t size = input_.size();
    bool negative = false;
    if (input_[position_] == '-') {
        negative = true;
        take();
        if (position_ >= size) return error_after_peek(message::eof_while_parsing_value);
        if (!is_digit(static_cast<unsigned char>(input_[position_]))) {
            take();
            return error_after_taken(message::invalid_number);
        }
    }
    bool integer = true;
    bool fits = true;
    std::uint64_t magnitude = 0;
    if (input_[position_] == '0') {
        take();
        if (peek() != end_of_input && is_digit(peek())) return error_after_peek(message::invalid_number);
    } else {
        while (position_ < size && is_digit(static_cast<unsigned char>(input_[position_]))) {
            const auto digit = static_cast<std::uint64_t>(input_[position_] - '0');
            if (magnitude > (UINT64_MAX - digit) / 10) fits = false;
            else magnitude = magnitude * 10 + digit;
            ++position_;
        }
    }
    if (position_ < size && input_[position_] == '.') {
        integer = false;
        take();
        const int c = peek();
        if (c == end_of_input) return error_after_peek(message::eof_while_parsing_value);
        if (!is_digit(c)) return error_after_peek(message::invalid_number);
        while (position_ < size && is_digit(static_cast<unsigned char>(input_[position_]))) ++position_;
    }
    if (position_ < size && (input_[position_] == 'e' || input_[position_] == 'E')) {
        integer = false;
        take();
        if (position_ < size && (input_[position_] == '+' || input_[position_] == '-')) take();
        if (position_ >= size) return error_after_peek(message::eof_while_parsing_value);
        const char c = input_[position_];
        take();
        if (!is_digit(static_cast<unsigned char>(c))) return error_after_taken(message::invalid_number);
        while (position_ < size && is_digit(static_cast<unsigned char>(input_[position_]))) ++position_;
    }
    // The reader has looked at the byte after the number.
    looked_ = position_ < size;

    if (integer && fits) {
        if (!negative) {
            out = Value(magnitude);
            return {};
        }
        if (magnitude != 0 && magnitude <= static_cast<std::uint64_t>(INT64_MAX) + 1) {
            out = Value(static_cast<std::int64_t>(0 - magnitude));
            return {};
        }
        if (magnitude == 0) {
            out = Value(-0.0);
            return {};
        }
    }
    const std::string_view text = input_.substr(start, position_ - start);
    double number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc::result_out_of_range) {
        if (overflows(text)) return error_after_taken(message::number_out_of_range);
        number = negative ? -0.0 : 0.0;
    } else if (std::isinf(number)) {
        return error_after_taken(message::number_out_of_range);
    }
    out = Value(number);
    return {};
}

}  // namespace velk_core::json
