// Generic JSON values: number classes, strings, and the float notation that
// error texts and written trees use.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "json/parser.hpp"
#include "json/float_text.hpp"
#include "schema2/messages.hpp"

namespace {

using velk_core::json::InputForm;
using velk_core::json::Parser;
using velk_core::json::Value;

// Reads one value in the text form. A failure is recorded as a test failure, and the
// default-constructed value is returned anyway.
Value parse(std::string_view text) {
    Parser parser(text, InputForm::text);
    Value value;
    auto status = parser.parse_value(value);
    EXPECT_TRUE(status) << text << ": " << status.error().text();
    return value;
}

// An integer that fits in 64 unsigned bits is UInt, and a negative one that fits in 64 signed bits
// is Int. Anything else is Float, including "-0", which keeps its sign that way.
TEST(JsonValue, NumberClasses) {
    struct Case { const char* text; Value::Kind kind; };
    const Case cases[] = {
        {"0", Value::Kind::UInt},
        {"18446744073709551615", Value::Kind::UInt},
        {"18446744073709551616", Value::Kind::Float},
        {"-1", Value::Kind::Int},
        {"-9223372036854775808", Value::Kind::Int},
        {"-9223372036854775809", Value::Kind::Float},
        {"-0", Value::Kind::Float},
        {"1.0", Value::Kind::Float},
        {"1e2", Value::Kind::Float},
    };
    for (const auto& c : cases) EXPECT_EQ(parse(c.text).kind(), c.kind) << c.text;
    EXPECT_EQ(parse("-9223372036854775808").as_int(), INT64_MIN);
    EXPECT_TRUE(std::signbit(parse("-0").as_float()));
    // Underflow gives zero rather than an error.
    EXPECT_EQ(parse("1e-400").as_float(), 0.0);
    EXPECT_EQ(parse("2.5E+3").as_float(), 2500.0);
}

// Decimals of every length the one-pass number reading takes (up to 19 digits
// in all, no exponent) and a little beyond read as the nearest double, as
// the full conversion gives it.
TEST(JsonValue, DecimalsReadAsTheNearestDouble) {
    // The fixed seed makes all 20000 inputs the same on every run.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        std::string text = random() % 2 ? "-" : "";
        const auto integer_digits = 1 + random() % 12;
        const auto fraction_digits = 1 + random() % 10;
        // The first digit is 1 to 9, avoiding a leading zero. With up to 12 integer and 10
        // fraction digits, a text can reach 22 digits, past the 19 the one-pass reading takes.
        text += static_cast<char>('1' + random() % 9);
        for (std::uint64_t d = 1; d < integer_digits; ++d) text += static_cast<char>('0' + random() % 10);
        text += '.';
        for (std::uint64_t d = 0; d < fraction_digits; ++d) text += static_cast<char>('0' + random() % 10);
        double expected = 0;
        // from_chars gives the reference value the parser must match exactly.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(parse(text).as_float(), expected) << text;
    }
    EXPECT_TRUE(std::signbit(parse("-0.0").as_float()));
    EXPECT_EQ(parse("0.1").as_float(), 0.1);
    EXPECT_EQ(parse("9999999999999999999").kind(), Value::Kind::UInt);
    // Nineteen nines fit below the unsigned 64-bit maximum but not in signed range, so only the
    // negative one falls back to Float.
    EXPECT_EQ(parse("-9999999999999999999").kind(), Value::Kind::Float);
}

TEST(JsonValue, ObjectsKeepOrderAndRepeatedKeys) {
    const Value value = parse(R"({"b":1,"a":[true,null,"x"],"b":2})");
    ASSERT_TRUE(value.is_object());
    EXPECT_EQ(to_string(value), R"({"b":1,"a":[true,null,"x"],"b":2})");
    Value sorted = value;
    // Keys are sorted, and for the repeated "b" only the last value, 2, is kept.
    sort_keys_keep_last(sorted);
    EXPECT_EQ(to_string(sorted), R"({"a":[true,null,"x"],"b":2})");
}

TEST(JsonValue, EscapesAreUnescaped) {
    EXPECT_EQ(parse(R"("a\"\\\/\b\f\n\r\t\u0041\u00e9")").as_string(), "a\"\\/\b\f\n\r\tA\xC3\xA9");
}

TEST(JsonValue, FloatNotation) {
    struct Case { double number; const char* text; };
    const Case cases[] = {
        {1.5, "1.5"}, {1000.0, "1000.0"}, {-0.0, "-0.0"}, {0.1, "0.1"}, {1e15, "1000000000000000.0"},
        {1e16, "1e+16"}, {1.25e-5, "1.25e-05"}, {0.0001, "0.0001"}, {123456.789, "123456.789"},
        {5e-324, "5e-324"}, {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    // Whole numbers keep ".0" up to 1e15, and from 1e16 an exponent is used. A written exponent
    // has a sign and at least two digits, as "1e+16" and "1.25e-05" show.
    for (const auto& c : cases) EXPECT_EQ(velk_core::json::format_float(c.number), c.text);
}

TEST(JsonValue, UnexpectedTextOfStringsEscapesControls) {
    EXPECT_EQ(velk_core::schema2::message::unexpected_text(Value(std::string("a\"\\\t\r\n\0\x01z", 9))),
              "string \"a\\\"\\\\\\t\\r\\n\\0\\u{1}z\"");
}

}  // namespace
