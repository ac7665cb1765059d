// Numbers for the JSON syntax reader: the class of each number and its
// value; the usual short decimals are read in one pass.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "json/messages.hpp"
#include "json/parser.hpp"

namespace velk_core::json {

namespace {

bool is_digit(int c) { return c >= '0' && c <= '9'; }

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
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The double nearest to `significand` times ten to `exponent`, when one
// rounding step gives it: both factors are exact doubles, so the one
// multiplication or division rounds correctly, as the full conversion would.
bool scaled_exactly(std::uint64_t significand, long long exponent, double& out) {
    if (significand > (std::uint64_t{1} << 53) || exponent < -22 || exponent > 22) return false;
    const double mantissa = static_cast<double>(significand);
    out = exponent < 0 ? mantissa / kExactPowersOfTen[-exponent] : mantissa * kExactPowersOfTen[exponent];
    return true;
}

}  // namespace

// The usual number, read in one pass: an integer, or a decimal fraction
// without exponent, of up to 19 digits in all. False, with nothing taken
// in, for any other text, which the full reading then reads.
bool Parser::read_plain_number(Number& out) {
    const char* const data = input_.data();
    const char* const end = data + input_.size();
    const char* p = data + position_;
    const bool negative = *p == '-';
    p += negative ? 1 : 0;
    const char* const digits = p;
    std::uint64_t value = 0;
    while (p < end && static_cast<unsigned char>(*p - '0') < 10) value = value * 10 + static_cast<unsigned>(*p++ - '0');
    const auto integer_digits = static_cast<std::size_t>(p - digits);
    if (integer_digits == 0 || integer_digits > 19 || (integer_digits > 1 && *digits == '0')) return false;
    if (p < end && (*p == 'e' || *p == 'E')) return false;
    if (p < end && *p == '.') {
        const char* const fraction = ++p;
        while (p < end && static_cast<unsigned char>(*p - '0') < 10) value = value * 10 + static_cast<unsigned>(*p++ - '0');
        const auto fraction_digits = static_cast<std::size_t>(p - fraction);
        double number = 0;
        if (fraction_digits == 0 || integer_digits + fraction_digits > 19 || (p < end && (*p == 'e' || *p == 'E')) ||
            !scaled_exactly(value, -static_cast<long long>(fraction_digits), number))
            return false;
        out = Number{Number::Kind::Float, 0, 0, negative ? -number : number};
    } else if (!negative) {
        out = Number{Number::Kind::UInt, value, 0, 0};
    } else if (value == 0) {
        out = Number{Number::Kind::Float, 0, 0, -0.0};
    } else if (value <= static_cast<std::uint64_t>(INT64_MAX) + 1) {
        out = Number{Number::Kind::Int, 0, static_cast<std::int64_t>(0 - value), 0};
    } else {
        return false;
    }
    position_ = static_cast<std::size_t>(p - data);
    // The reader has looked at the byte after the number.
    looked_ = position_ < input_.size();
    return true;
}

Status Parser::parse_number_in_full(Number& out) {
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
        if (peek() != kEndOfInput && is_digit(peek())) return error_after_peek(message::invalid_number);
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
        if (c == kEndOfInput) return error_after_peek(message::eof_while_parsing_value);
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

}  // namespace velk_core::json
