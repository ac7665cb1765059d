#include "json/parser.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "json/messages.hpp"
#include "json/utf8.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

constexpr std::uint64_t every_byte = 0x0101010101010101ull;
constexpr std::uint64_t high_bits = 0x8080808080808080ull;

// Marks (with its high bit) each byte of `word` that is zero. The lowest
// mark is always exact: a false mark can only sit above a true one.
constexpr std::uint64_t zero_bytes(std::uint64_t word) { return (word - every_byte) & ~word & high_bits; }

// Marks the bytes of eight string bytes that end a plain run; exact for the
// first one in memory order on a little-endian machine.
constexpr std::uint64_t run_ends(std::uint64_t word) {
    return zero_bytes(word ^ (every_byte * '"')) | zero_bytes(word ^ (every_byte * '\\')) |
           ((word - every_byte * 0x20) & ~word & high_bits);
}

constexpr bool scan_by_word = std::endian::native == std::endian::little;

// The thread's scratch stacks, reused by every parser on the thread.
thread_local Parser::Scratch thread_scratch;

}  // namespace

Parser::Parser(std::string_view input, InputForm form)
    : input_(input), form_(form), scratch_(&thread_scratch) {}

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
            out = Value(std::string());
            return parse_string(out.as_string());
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
    PendingEntries<Value> items(scratch_->items);
    int c = skip_whitespace();
    if (c == ']') {
        take();
        leave();
        out = Value(Array{});
        return {};
    }
    while (true) {
        if (c == end_of_input) return error_after_peek(message::eof_while_parsing_list);
        Value item;
        if (auto status = parse_value(item); !status) return status;
        items.push(std::move(item));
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
    out = Value(items.take());
    return {};
}

Status Parser::parse_object(Value& out) {
    if (auto status = enter(); !status) return status;
    take();
    PendingEntries<Member> members(scratch_->members);
    int c = skip_whitespace();
    if (c == '}') {
        take();
        leave();
        out = Value(Object{});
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
        members.push(std::move(key), std::move(value));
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
    out = Value(members.take());
    return {};
}

// Moves `position_` to the first byte at or after it that ends a plain run
// (or to the end); tells whether the bytes passed over may hold non-ASCII.
inline bool Parser::skip_plain_run() {
    const std::size_t size = input_.size();
    const char* data = input_.data();
    std::size_t position = position_;
    std::uint64_t seen = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: quote, backslash and control bytes end the
    // run; the high bits tell of non-ASCII bytes before its end.
    while (position + 16 <= size) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + position));
        const __m128i quote = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'));
        const __m128i backslash = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'));
        const __m128i below_space = _mm_cmpeq_epi8(_mm_max_epu8(bytes, _mm_set1_epi8(0x1F)), _mm_set1_epi8(0x1F));
        const auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(quote, backslash), below_space)));
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(bytes));
        if (ends != 0) {
            const int length = std::countr_zero(ends);
            seen |= high & ((1u << length) - 1);
            position += static_cast<std::size_t>(length);
            position_ = position;
            return seen != 0;
        }
        seen |= high;
        position += 16;
    }
#endif
    if constexpr (scan_by_word) {
        while (position + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, data + position, sizeof word);
            const std::uint64_t ends = run_ends(word);
            if (ends != 0) {
                const int length = std::countr_zero(ends) / 8;
                // Only the bytes before the end count.
                seen |= word & high_bits & ((std::uint64_t{1} << (8 * length)) - 1);
                position += static_cast<std::size_t>(length);
                position_ = position;
                return seen != 0;
            }
            seen |= word & high_bits;
            position += 8;
        }
    }
    while (position < size) {
        const auto c = static_cast<unsigned char>(data[position]);
        if (ends_plain_run(c)) break;
        seen |= c & 0x80;
        ++position;
    }
    position_ = position;
    return seen != 0;
}

// Called after the opening quote; takes in the closing quote.
Status Parser::parse_string(std::string& out) {
    out.clear();
    const std::size_t size = input_.size();
    while (true) {
        const std::size_t run_start = position_;
        const bool maybe_non_ascii = skip_plain_run();
        const std::string_view run = input_.substr(run_start, position_ - run_start);
        looked_ = false;
        if (maybe_non_ascii && !is_valid_utf8(run)) {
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

bool Parser::read_key(std::string& buffer, std::string_view& key) {
    const std::size_t start = position_;
    if (!skip_plain_run() && position_ < input_.size() && input_[position_] == '"') {
        key = input_.substr(start, position_ - start);
        take();
        return true;
    }
    position_ = start;
    if (!parse_string(buffer)) return false;
    key = buffer;
    return true;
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
    // A leading surrogate: a trailing one must follow at once. The fault
    // is placed after the byte at which it is found, in both input forms.
    for (char expected : {'\\', 'u'}) {
        const int next = peek();
        if (next == end_of_input) return error_after_peek(message::eof_while_parsing_string);
        if (next != expected) return error_after_peek(message::unexpected_end_of_hex_escape);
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

namespace {

// The end of the run of decimal digits that starts at `from`. (Free
// functions over locals: through `this`, every byte read would reload the
// position, as a char may alias it.)
std::size_t end_of_digits(std::string_view input, std::size_t from) {
    const char* data = input.data();
    const std::size_t size = input.size();
    while (from < size && is_digit(static_cast<unsigned char>(data[from]))) ++from;
    return from;
}

// `value` followed by the digits; past 19 digits in all it wraps.
std::uint64_t digits_value(const char* digit, const char* end, std::uint64_t value) {
    for (; digit != end; ++digit) value = value * 10 + static_cast<std::uint64_t>(*digit - '0');
    return value;
}

// Appends decimal digits to `value`; false when the result would not fit 64 bits.
bool add_digits(const char* digit, const char* end, std::uint64_t& value) {
    for (; digit != end; ++digit) {
        const auto next = static_cast<std::uint64_t>(*digit - '0');
        if (value > (UINT64_MAX - next) / 10) return false;
        value = value * 10 + next;
    }
    return true;
}

// Powers of ten that a double holds exactly.
constexpr double exact_powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The double nearest to `significand` times ten to `exponent`, when one
// rounding step gives it: both factors are exact doubles, so the one
// multiplication or division rounds correctly, as the full conversion would.
bool scaled_exactly(std::uint64_t significand, long long exponent, double& out) {
    if (significand > (std::uint64_t{1} << 53) || exponent < -22 || exponent > 22) return false;
    const double mantissa = static_cast<double>(significand);
    out = exponent < 0 ? mantissa / exact_powers_of_ten[-exponent] : mantissa * exact_powers_of_ten[exponent];
    return true;
}

}  // namespace

Status Parser::parse_number(Number& out) {
    const std::size_t start = position_;
    const std::size_t size = input_.size();
    const char* data = input_.data();
    bool negative = false;
    if (data[position_] == '-') {
        negative = true;
        take();
        if (position_ >= size) return error_after_peek(message::eof_while_parsing_value);
        if (!is_digit(static_cast<unsigned char>(data[position_]))) {
            take();
            return error_after_taken(message::invalid_number);
        }
    }
    bool integer = true;
    // The digits before and after the point, while they fit 64 bits.
    bool fits = true;
    std::uint64_t significand = 0;
    std::size_t significant_digits = 0;
    long long fraction_digits = 0;
    if (data[position_] == '0') {
        take();
        if (peek() != end_of_input && is_digit(peek())) return error_after_peek(message::invalid_number);
    } else {
        // Up to 19 digits cannot overflow: sum them while scanning, and
        // check longer ones again.
        const std::size_t first = position_;
        position_ = end_of_digits(input_, first);
        significant_digits = position_ - first;
        if (significant_digits <= 19) significand = digits_value(data + first, data + position_, 0);
        else fits = add_digits(data + first, data + position_, significand);
    }
    const bool integer_fits = fits;
    const std::uint64_t magnitude = significand;
    if (position_ < size && data[position_] == '.') {
        integer = false;
        take();
        const int c = peek();
        if (c == end_of_input) return error_after_peek(message::eof_while_parsing_value);
        if (!is_digit(c)) return error_after_peek(message::invalid_number);
        const std::size_t first = position_;
        position_ = end_of_digits(input_, first);
        fraction_digits = static_cast<long long>(position_ - first);
        // Up to 19 digits in all cannot overflow; longer ones take the full conversion.
        if (significant_digits + (position_ - first) <= 19)
            significand = digits_value(data + first, data + position_, significand);
        else fits = false;
    }
    long long exponent = 0;
    if (position_ < size && (data[position_] == 'e' || data[position_] == 'E')) {
        integer = false;
        take();
        bool negative_exponent = false;
        if (position_ < size && (data[position_] == '+' || data[position_] == '-')) {
            negative_exponent = data[position_] == '-';
            take();
        }
        if (position_ >= size) return error_after_peek(message::eof_while_parsing_value);
        const char c = data[position_];
        take();
        if (!is_digit(static_cast<unsigned char>(c))) return error_after_taken(message::invalid_number);
        const std::size_t first = position_;
        position_ = end_of_digits(input_, first);
        // Saturates: the exact value matters only while it is small.
        exponent = c - '0';
        for (std::size_t i = first; i < position_ && exponent < 100000; ++i) exponent = exponent * 10 + (data[i] - '0');
        if (negative_exponent) exponent = -exponent;
    }
    // The reader has looked at the byte after the number.
    looked_ = position_ < size;

    if (integer && integer_fits) {
        if (!negative) {
            out = Number{Number::Kind::UInt, magnitude, 0, 0};
            return {};
        }
        if (magnitude != 0 && magnitude <= static_cast<std::uint64_t>(INT64_MAX) + 1) {
            out = Number{Number::Kind::Int, 0, static_cast<std::int64_t>(0 - magnitude), 0};
            return {};
        }
        if (magnitude == 0) {
            out = Number{Number::Kind::Float, 0, 0, -0.0};
            return {};
        }
    }
    double number = 0;
    if (fits && scaled_exactly(significand, exponent - fraction_digits, number)) {
        out = Number{Number::Kind::Float, 0, 0, negative ? -number : number};
        return {};
    }
    const std::string_view text = input_.substr(start, position_ - start);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc::result_out_of_range) {
        if (overflows(text)) return error_after_taken(message::number_out_of_range);
        number = negative ? -0.0 : 0.0;
    } else if (std::isinf(number)) {
        return error_after_taken(message::number_out_of_range);
    }
    out = Number{Number::Kind::Float, 0, 0, number};
    return {};
}

Status Parser::parse_number(Value& out) {
    Number number;
    if (auto status = parse_number(number); !status) return status;
    switch (number.kind) {
        case Number::Kind::UInt: out = Value(number.unsigned_value); break;
        case Number::Kind::Int: out = Value(number.signed_value); break;
        case Number::Kind::Float: out = Value(number.real_value); break;
    }
    return {};
}

}  // namespace velk_core::json
