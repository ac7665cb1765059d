// Generic JSON values: number classes, strings, and the float notation that
// error texts and written trees use.
#include <gtest/gtest.h>

#include <cmath>

#include "json/parser.hpp"
#include "json/float_text.hpp"
#include "schema2/messages.hpp"

namespace {

using velk_core::json::InputForm;
using velk_core::json::Parser;
using velk_core::json::Value;

Value parse(std::string_view text) {
    Parser parser(text, InputForm::text);
    Value value;
    auto status = parser.parse_value(value);
    EXPECT_TRUE(status) << text << ": " << status.error().text();
    return value;
}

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
    EXPECT_EQ(parse("1e-400").as_float(), 0.0);
    EXPECT_EQ(parse("2.5E+3").as_float(), 2500.0);
}

TEST(JsonValue, ObjectsKeepOrderAndRepeatedKeys) {
    const Value value = parse(R"({"b":1,"a":[true,null,"x"],"b":2})");
    ASSERT_TRUE(value.is_object());
    EXPECT_EQ(to_string(value), R"({"b":1,"a":[true,null,"x"],"b":2})");
    Value sorted = value;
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
    for (const auto& c : cases) EXPECT_EQ(velk_core::json::format_float(c.number), c.text);
}

TEST(JsonValue, UnexpectedTextOfStringsEscapesControls) {
    EXPECT_EQ(velk_core::schema2::message::unexpected_text(Value(std::string("a\"\\\t\r\n\0\x01z", 9))),
              "string \"a\\\"\\\\\\t\\r\\n\\0\\u{1}z\"");
}

}  // namespace
