/*
 * Tests Timestamp's text reader and writer, its clock reading and nanos_between. The parse tables
 * feed each input through read_back, so a success is compared as the UTC text that to_rfc3339
 * writes and a failure as the reader's message. The writing table is then parsed back to check
 * that reader and writer agree. A leap second is held as a nanos count of a billion or more on the
 * second before it. A day-by-day sweep checks the calendar arithmetic over two long spans.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "time/timestamp.hpp"

namespace velk_core {
namespace {

// The reader's four failure messages, compared word for word; every bad input in the failing table
// falls under one of them.
constexpr std::string_view kPrematureEnd = "premature end of input";
constexpr std::string_view kInvalidCharacters = "input contains invalid characters";
constexpr std::string_view kTrailingInput = "trailing input";
constexpr std::string_view kOutOfRange = "input is out of range";

// Read results are shown as the UTC text they write back as, so one table
// covers reading, the offset conversion and writing together.
struct ParseCase {
    std::string_view input;
    std::string_view expected;  // UTC text, or the failure message
};

// Folds both outcomes into one string. The failing table expects text() to equal the bare message,
// which holds here because a bare string gives no line, as FailureCarriesNoPosition checks.
std::string read_back(std::string_view input) {
    const Result<Timestamp> result = Timestamp::parse(input);
    if (!result.ok()) return result.error().text();
    return result.value().to_rfc3339();
}

TEST(TimestampParse, ReadsTheFormsTheJournalUses) {
    // Worked offset: +23:59 is subtracted to reach UTC, and 12:30:05 minus 23:59 is 11:28:55
    // before midnight. That gives 12:31:05 on the day before, 29 February because 2024 is a leap
    // year. Years run through 0: 0000-01-01T00:30+01:00 lands on 31 December of year -1. Fractions
    // are cut: .1234567899 keeps .123456789, where rounding would give .123456790.
    const ParseCase cases[] = {
        {"2024-03-01T12:30:05Z", "2024-03-01T12:30:05Z"},
        {"2024-03-01T14:30:05+02:00", "2024-03-01T12:30:05Z"},
        {"2024-03-01 12:30:05.123z", "2024-03-01T12:30:05.123Z"},
        {"2024-03-01T12:30:05 UTC", "2024-03-01T12:30:05Z"},
        {"2024-03-01t12:30:05utc", "2024-03-01T12:30:05Z"},
        {"2024-03-01T12:30:05uTc", "2024-03-01T12:30:05Z"},
        {"2024-03-01T12:30:05 Z", "2024-03-01T12:30:05Z"},
        {"2024-03-01T12:30:05Z \t\r\n", "2024-03-01T12:30:05Z"},
        // Offsets: with ":", white space or nothing between hours and minutes;
        // "-" and U+2212 alike.
        {"2024-03-01T12:30:05-01:30", "2024-03-01T14:00:05Z"},
        {"2024-03-01T12:30:05-0130", "2024-03-01T14:00:05Z"},
        {"2024-03-01T12:30:05-01 30", "2024-03-01T14:00:05Z"},
        {"2024-03-01T12:30:05 -01 : 30", "2024-03-01T14:00:05Z"},
        {"2024-03-01T12:30:05\xE2\x88\x92"
         "01:30",
         "2024-03-01T14:00:05Z"},
        {"2024-03-01T12:30:05+23:59", "2024-02-29T12:31:05Z"},
        {"2024-03-01T12:30:05-23:59", "2024-03-02T12:29:05Z"},
        // Offsets carry across day, month, year and leap-day boundaries.
        {"2024-01-01T00:00:00+01:00", "2023-12-31T23:00:00Z"},
        {"2024-01-01T00:30:00+01:00", "2023-12-31T23:30:00Z"},
        {"2023-12-31T23:30:00-01:00", "2024-01-01T00:30:00Z"},
        {"2024-02-28T23:00:00-01:00", "2024-02-29T00:00:00Z"},
        {"2023-02-28T23:00:00-01:00", "2023-03-01T00:00:00Z"},
        {"2024-05-01 10:00:00+02:00", "2024-05-01T08:00:00Z"},
        // Fractions: padded on the right, cut (not rounded) after nine digits.
        {"2024-03-01T12:30:05.5Z", "2024-03-01T12:30:05.500Z"},
        {"2024-03-01T12:30:05.0000001Z", "2024-03-01T12:30:05.000000100Z"},
        {"2024-03-01T12:30:05.000Z", "2024-03-01T12:30:05Z"},
        {"2024-03-01T12:30:05.1234567899Z", "2024-03-01T12:30:05.123456789Z"},
        {"2024-03-01T12:30:05.999999999999999Z", "2024-03-01T12:30:05.999999999Z"},
        // White space around numbers and separators, one-digit fields.
        {" 2024 - 3 - 1T 1 : 2 : 3Z", "2024-03-01T01:02:03Z"},
        {"2024-03-01  12:30:05Z", "2024-03-01T12:30:05Z"},
        // Leap seconds, also where an offset moves them.
        {"2016-12-31T23:59:60Z", "2016-12-31T23:59:60Z"},
        {"2016-12-31T23:59:60.25Z", "2016-12-31T23:59:60.250Z"},
        {"2017-01-01T00:59:60+01:00", "2016-12-31T23:59:60Z"},
        // Valid calendar edges.
        {"2024-02-29T00:00:00Z", "2024-02-29T00:00:00Z"},
        {"2000-02-29T00:00:00Z", "2000-02-29T00:00:00Z"},
        {"2024-04-30T23:59:59Z", "2024-04-30T23:59:59Z"},
        // Years: up to four digits unsigned, any number of digits after a sign.
        {"99-01-01T00:00:00Z", "0099-01-01T00:00:00Z"},
        {"0000-01-01T00:00:00Z", "0000-01-01T00:00:00Z"},
        {"0000-01-01T00:30:00+01:00", "-0001-12-31T23:30:00Z"},
        {"-0001-12-31T23:59:59Z", "-0001-12-31T23:59:59Z"},
        {"+2024-03-01T12:30:05Z", "2024-03-01T12:30:05Z"},
        {"+12345-01-01T00:00:00Z", "+12345-01-01T00:00:00Z"},
        {"1969-12-31T23:59:59.999Z", "1969-12-31T23:59:59.999Z"},
    };
    // EXPECT rather than ASSERT, so every failing row is reported, each tagged with its input.
    for (const ParseCase& c : cases) {
        EXPECT_EQ(read_back(c.input), c.expected) << "input: " << c.input;
    }
}

TEST(TimestampParse, FailsWithTheReadersMessages) {
    // Trailing white space is not a zone, so "…00:00:00 " ends too early, and a partial "U" or
    // "ut" counts as an unfinished zone rather than a wrong one. Ranges are judged as fields are
    // read. In "2024-13-01T00:00Zx" the month fails before the missing seconds are reached, yet
    // the same time with a valid month is invalid characters. Between date and time only T, t or
    // spaces pass; a tab there is invalid, though tabs after the zone are accepted.
    const ParseCase cases[] = {
        // The text ends before the zone.
        {"", kPrematureEnd},
        {"2024", kPrematureEnd},
        {"2024-01-01", kPrematureEnd},
        {"2024-01-01T", kPrematureEnd},
        {"2024-01-01 ", kPrematureEnd},
        {"2024-01-01T00:00", kPrematureEnd},
        {"2024-01-01T00:00:00", kPrematureEnd},
        {"2024-01-01T00:00:00 ", kPrematureEnd},
        {"2024-01-01T00:00:00.", kPrematureEnd},
        {"2024-01-01T00:00:00U", kPrematureEnd},
        {"2024-01-01T00:00:00ut", kPrematureEnd},
        {"2024-01-01T00:00:00+", kPrematureEnd},
        {"2024-01-01T00:00:00+01", kPrematureEnd},
        {"2024-01-01T00:00:00+01:", kPrematureEnd},
        {"2024-01-01T00:00:00+01:0", kPrematureEnd},
        {"+", kPrematureEnd},
        // Something else where a digit, separator or zone belongs.
        {"x2024-01-01T00:00:00Z", kInvalidCharacters},
        {"2024/01/01T00:00:00Z", kInvalidCharacters},
        {"20245-01-01T00:00:00Z", kInvalidCharacters},
        {"2024-012-01T00:00:00Z", kInvalidCharacters},
        {"2024-01-01X00:00:00Z", kInvalidCharacters},
        {"2024-01-01\t00:00:00Z", kInvalidCharacters},
        {"2024-01-01T00:00Z", kInvalidCharacters},
        {"2024-01-01T00:00:00.Z", kInvalidCharacters},
        {"2024-01-01T00:00:00,5Z", kInvalidCharacters},
        {"2024-01-01T00:00:00 .5Z", kInvalidCharacters},
        {"2024-01-01T00:00:00+1:00", kInvalidCharacters},
        {"2024-01-01T00:00:00+01:0x", kInvalidCharacters},
        {"2024-01-01T00:00:00 GMT", kInvalidCharacters},
        {"2024-01-01T00:00:00UTX", kInvalidCharacters},
        {"2024-01-01T00:00:00\xE2\x88\x93"  // U+2213, not a minus sign
         "01:00",
         kInvalidCharacters},
        {"+x-01-01T00:00:00Z", kInvalidCharacters},
        // Anything but white space after the zone.
        {"2024-01-01T00:00:00Zx", kTrailingInput},
        {"2024-01-01T00:00:00Z x", kTrailingInput},
        {"2024-01-01T00:00:00UTCZ", kTrailingInput},
        {"2024-01-01T00:00:00+01:00:00", kTrailingInput},
        {"2024-01-01T00:00:00+01:00Z", kTrailingInput},
        // A field beyond its range.
        {"2024-13-01T00:00:00Z", kOutOfRange},
        {"2024-00-01T00:00:00Z", kOutOfRange},
        {"2024-01-00T00:00:00Z", kOutOfRange},
        {"2024-01-32T00:00:00Z", kOutOfRange},
        {"2024-02-30T00:00:00Z", kOutOfRange},
        {"2023-02-29T00:00:00Z", kOutOfRange},
        {"1900-02-29T00:00:00Z", kOutOfRange},
        {"2024-04-31T00:00:00Z", kOutOfRange},
        {"2024-01-01T24:00:00Z", kOutOfRange},
        {"2024-01-01T00:60:00Z", kOutOfRange},
        {"2024-01-01T00:00:61Z", kOutOfRange},
        {"2024-01-01T00:00:00+24:00", kOutOfRange},
        {"2024-01-01T00:00:00+00:60", kOutOfRange},
        {"+1000000-01-01T00:00:00Z", kOutOfRange},
        {"-99999999999999999999999-01-01T00:00:00Z", kOutOfRange},
        // The first fault in reading order decides.
        {"2024-13-01T00:00Zx", kOutOfRange},
        {"2024-01-01T00:00:00Zx+99:00", kTrailingInput},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(read_back(c.input), c.expected) << "input: " << c.input;
    }
}

TEST(TimestampParse, FailureCarriesNoPosition) {
    // A bare string has no line to report, so line stays 0.
    const Result<Timestamp> result = Timestamp::parse("2024-01-01");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message, kPrematureEnd);
    EXPECT_EQ(result.error().line, 0u);
}

// 60.5 is one second past 23:59:59 plus half a second, so seconds keeps 23:59:59's count and nanos
// holds 1.5 billion.
TEST(TimestampParse, HoldsLeapSecondAsExtraNanosOnTheSecondBefore) {
    const Result<Timestamp> result = Timestamp::parse("2016-12-31T23:59:60.5Z");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value(), (Timestamp{1'483'228'799, 1'500'000'000}));
}

struct WriteCase {
    Timestamp timestamp;
    std::string_view expected;
};

// Epoch seconds of the instants in the names; the first write case using each pins that reading.
constexpr std::int64_t k20240301T123005 = 1'709'296'205;
constexpr std::int64_t k20161231T235959 = 1'483'228'799;

// Fractions are written in groups of three digits, as few groups as stay exact: 100'000'000 gives
// .100, 123'456'000 gives .123456 and 1 needs all nine. Nanos of a billion or more write second
// 60. Negative seconds still count nanos forward, so {-1, 500'000'000} is half a second before the
// epoch. Years 0 to 9999 take four digits, year -1 a minus sign and 10000 a plus sign.
const WriteCase kWriteCases[] = {
    {{k20240301T123005, 0}, "2024-03-01T12:30:05Z"},
    {{k20240301T123005, 123'000'000}, "2024-03-01T12:30:05.123Z"},
    {{k20240301T123005, 100'000'000}, "2024-03-01T12:30:05.100Z"},
    {{k20240301T123005, 123'456'000}, "2024-03-01T12:30:05.123456Z"},
    {{k20240301T123005, 1'000}, "2024-03-01T12:30:05.000001Z"},
    {{k20240301T123005, 1}, "2024-03-01T12:30:05.000000001Z"},
    {{k20240301T123005, 123'456'789}, "2024-03-01T12:30:05.123456789Z"},
    {{k20240301T123005, 999'999'999}, "2024-03-01T12:30:05.999999999Z"},
    {{k20161231T235959, 1'000'000'000}, "2016-12-31T23:59:60Z"},
    {{k20161231T235959, 1'250'000'000}, "2016-12-31T23:59:60.250Z"},
    {{k20161231T235959, 1'000'000'001}, "2016-12-31T23:59:60.000000001Z"},
    {{0, 0}, "1970-01-01T00:00:00Z"},
    {{-1, 0}, "1969-12-31T23:59:59Z"},
    {{-1, 500'000'000}, "1969-12-31T23:59:59.500Z"},
    {{-86'400, 0}, "1969-12-31T00:00:00Z"},
    {{-2'203'891'200, 0}, "1900-03-01T00:00:00Z"},
    {{951'825'600, 0}, "2000-02-29T12:00:00Z"},
    {{-62'135'596'800, 0}, "0001-01-01T00:00:00Z"},
    {{-62'167'219'200, 0}, "0000-01-01T00:00:00Z"},
    {{-62'167'219'201, 0}, "-0001-12-31T23:59:59Z"},
    {{4'102'444'800, 0}, "2100-01-01T00:00:00Z"},
    {{253'402'300'799, 0}, "9999-12-31T23:59:59Z"},
    {{253'402'300'800, 0}, "+10000-01-01T00:00:00Z"},
};

TEST(TimestampWrite, WritesUtcWithTheFewestExactFractionDigits) {
    for (const WriteCase& c : kWriteCases) {
        EXPECT_EQ(c.timestamp.to_rfc3339(), c.expected)
            << "seconds " << c.timestamp.seconds << " nanos " << c.timestamp.nanos;
    }
}

// Parsing each written form must give the identical Timestamp, so the leap-second and signed-year
// forms are checked against the reader too.
TEST(TimestampWrite, WrittenTextReadsBackToTheSameInstant) {
    for (const WriteCase& c : kWriteCases) {
        const Result<Timestamp> read = Timestamp::parse(c.timestamp.to_rfc3339());
        ASSERT_TRUE(read.ok()) << c.expected << ": " << read.error().text();
        EXPECT_EQ(read.value(), c.timestamp) << c.expected;
    }
}

// Orders written dates by (year, rest of the text): a year's sign breaks plain text order.
std::pair<std::int64_t, std::string> date_order(const std::string& text) {
    // Searching from index 1 skips a leading sign, so the year keeps it: "-0100-01-01…" splits at
    // index 5 into -100 and "-01-01…". As text "-0100" sorts after "-0099"; as numbers it sorts
    // before.
    const std::size_t year_end = text.find('-', 1);
    return {std::stoll(text.substr(0, year_end)), text.substr(year_end)};
}

// Every day around year 0 and around 1970 to 2100, so the calendar
// arithmetic is checked across era, century and leap-year edges on both sides
// of year 0: each day writes a later date than the day before, and reads back.
TEST(TimestampWrite, EveryDayOfTwoSpansWritesInOrderAndRoundTrips) {
    struct Span {
        std::int64_t first_day;
        std::string_view first_text;
        std::int64_t last_day;
        std::string_view last_text;
    };
    // Day numbers count days from the epoch. The two ASSERTs at the top of the loop pin each
    // span's ends to dates, so the sweep is known to cross year 0, and 1900, 2000 and 2100 with
    // their differing leap rules.
    const Span spans[] = {
        {-756'052, "-0100-01-01T00:00:00Z", -682'638, "0101-01-01T00:00:00Z"},
        {-25'567, "1900-01-01T00:00:00Z", 47'482, "2100-01-01T00:00:00Z"},
    };
    for (const Span& span : spans) {
        ASSERT_EQ((Timestamp{span.first_day * 86'400, 0}.to_rfc3339()), span.first_text);
        ASSERT_EQ((Timestamp{span.last_day * 86'400, 0}.to_rfc3339()), span.last_text);
        std::string previous;
        for (std::int64_t day = span.first_day; day <= span.last_day; ++day) {
            // Noon of each day, 43'200 seconds past its midnight, is written, compared with the
            // day before and parsed back. ASSERT stops at the first bad day instead of reporting
            // tens of thousands of failures.
            const Timestamp noon{day * 86'400 + 43'200, 0};
            const std::string text = noon.to_rfc3339();
            if (!previous.empty()) {
                ASSERT_LT(date_order(previous), date_order(text)) << text;
            }
            const Result<Timestamp> read = Timestamp::parse(text);
            ASSERT_TRUE(read.ok()) << text << ": " << read.error().text();
            ASSERT_EQ(read.value(), noon) << text;
            previous = text;
        }
    }
}

TEST(TimestampNow, ReadsTheSystemClock) {
    const auto to_nanos = [](std::chrono::system_clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    };
    // Brackets now() between two system_clock readings in nanoseconds. The bounds hold only if
    // Timestamp{} is the same epoch as that clock.
    const std::int64_t before = to_nanos(std::chrono::system_clock::now());
    const Timestamp now = Timestamp::now();
    const std::int64_t after = to_nanos(std::chrono::system_clock::now());

    // A clock reading keeps nanos under a billion, unlike a parsed leap second.
    EXPECT_LT(now.nanos, 1'000'000'000u);
    const std::int64_t held = nanos_between(Timestamp{}, now);
    EXPECT_LE(before, held);
    EXPECT_LE(held, after);
}

struct BetweenCase {
    Timestamp a;
    Timestamp b;
    std::int64_t expected;
};

TEST(TimestampNanosBetween, SignedDifferenceOfBMinusA) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // Worked: {0,1'999'999'999} to {9'223'372'038,0} is 9'223'372'038'000'000'000 minus
    // 1'999'999'999 = 9'223'372'036'000'000'001. That fits int64 though the seconds times a
    // billion alone do not, so no overflowing product may be formed on the way. One nanosecond
    // past int64 max clamps to kMax instead of wrapping. The leap form adds plainly: 59 s plus 1.5
    // s is half a second past 60 s, hence -500'000'000.
    const BetweenCase cases[] = {
        {{10, 5}, {10, 5}, 0},
        {{10, 0}, {12, 500}, 2'000'000'500},
        {{12, 500}, {10, 0}, -2'000'000'500},
        // The nanoseconds borrow from the whole seconds.
        {{10, 900'000'000}, {11, 100'000'000}, 200'000'000},
        {{11, 100'000'000}, {10, 900'000'000}, -200'000'000},
        {{-1, 0}, {1, 0}, 2'000'000'000},
        // A leap second lies between its second before and the next minute.
        {{59, 0}, {59, 1'500'000'000}, 1'500'000'000},
        {{59, 1'500'000'000}, {60, 0}, -500'000'000},
        // Differences are exact up to the int64 range of nanoseconds and clamped beyond it.
        {{0, 0}, {9'223'372'036, 854'775'807}, kMax},
        {{0, 0}, {9'223'372'036, 854'775'808}, kMax},
        {{9'223'372'036, 854'775'808}, {0, 0}, kMin},
        {{9'223'372'036, 854'775'809}, {0, 0}, kMin},
        {{0, 1'999'999'999}, {9'223'372'038, 0}, 9'223'372'036'000'000'001},
        {{9'223'372'038, 0}, {0, 1'999'999'999}, -9'223'372'036'000'000'001},
        {{kMin, 0}, {kMax, 999'999'999}, kMax},
        {{kMax, 0}, {kMin, 0}, kMin},
    };
    for (const BetweenCase& c : cases) {
        EXPECT_EQ(nanos_between(c.a, c.b), c.expected)
            << c.a.seconds << "." << c.a.nanos << " to " << c.b.seconds << "." << c.b.nanos;
    }
}

}  // namespace
}  // namespace velk_core
