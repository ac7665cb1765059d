#include "time/timestamp.hpp"

#include <chrono>
#include <cstdint>
#include <limits>

#include "time/civil_date.hpp"

namespace velk_core {
namespace {

constexpr std::uint32_t kNanosPerSecond = 1'000'000'000;

// Writes `value` right-aligned in `width` digits, zero-padded; returns the end.
char* write_padded(char* out, std::uint64_t value, int width) {
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = count; i < width; ++i) *out++ = '0';
    while (count > 0) *out++ = digits[--count];
    return out;
}

// Four digits for years 0..9999; others with their sign and at least four digits.
char* write_year(char* out, std::int64_t year) {
    if (year < 0 || year > 9999) *out++ = year < 0 ? '-' : '+';
    const std::uint64_t magnitude = year < 0 ? 0 - static_cast<std::uint64_t>(year)
                                             : static_cast<std::uint64_t>(year);
    return write_padded(out, magnitude, 4);
}

// Nothing for whole seconds, else the fewest of 3, 6 or 9 digits that are exact.
char* write_fraction(char* out, std::uint32_t nanos) {
    if (nanos == 0) return out;
    *out++ = '.';
    if (nanos % 1'000'000 == 0) return write_padded(out, nanos / 1'000'000, 3);
    if (nanos % 1'000 == 0) return write_padded(out, nanos / 1'000, 6);
    return write_padded(out, nanos, 9);
}

// A difference in nanoseconds as sign and magnitude, since it may exceed int64.
struct Difference {
    std::uint64_t magnitude;
    bool negative;
};

// later - earlier, for later.seconds >= earlier.seconds. It is negative only
// when leap seconds make earlier.nanos exceed what the whole seconds make up.
Difference difference_from_earlier(const Timestamp& earlier, const Timestamp& later) {
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
    constexpr std::uint64_t kLargestWholeSeconds =
        (kLargest - 2 * kNanosPerSecond) / kNanosPerSecond;
    // Exact in unsigned arithmetic, whatever the two values.
    const std::uint64_t whole =
        static_cast<std::uint64_t>(later.seconds) - static_cast<std::uint64_t>(earlier.seconds);
    if (whole > kLargestWholeSeconds) return {kLargest, false};
    const std::uint64_t later_nanos = whole * kNanosPerSecond + later.nanos;
    if (later_nanos >= earlier.nanos) return {later_nanos - earlier.nanos, false};
    return {earlier.nanos - later_nanos, true};
}

std::int64_t clamp_to_int64(Difference difference) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    constexpr auto kLargestMagnitude = static_cast<std::uint64_t>(kLargest);
    if (!difference.negative) {
        if (difference.magnitude > kLargestMagnitude) return kLargest;
        return static_cast<std::int64_t>(difference.magnitude);
    }
    if (difference.magnitude > kLargestMagnitude) return std::numeric_limits<std::int64_t>::min();
    return -static_cast<std::int64_t>(difference.magnitude);
}

}  // namespace

std::string Timestamp::to_rfc3339() const {
    char text[kMaxRfc3339Length];
    return std::string(text, write_rfc3339(text));
}

std::size_t Timestamp::write_rfc3339(char* const text) const {
    // Floor division, written so that no intermediate can overflow.
    std::int64_t days = seconds / civil::kSecondsPerDay;
    std::int64_t second_of_day = seconds % civil::kSecondsPerDay;
    if (second_of_day < 0) {
        second_of_day += civil::kSecondsPerDay;
        --days;
    }
    const civil::Date date = civil::civil_from_days(days);
    // A leap second is held on the second before it, so it reads as that second plus one.
    const bool leap_second = nanos >= kNanosPerSecond;

    char* out = write_year(text, date.year);
    *out++ = '-';
    out = write_padded(out, date.month, 2);
    *out++ = '-';
    out = write_padded(out, date.day, 2);
    *out++ = 'T';
    out = write_padded(out, static_cast<std::uint64_t>(second_of_day / 3'600), 2);
    *out++ = ':';
    out = write_padded(out, static_cast<std::uint64_t>(second_of_day / 60 % 60), 2);
    *out++ = ':';
    const std::int64_t second = second_of_day % 60 + (leap_second ? 1 : 0);
    out = write_padded(out, static_cast<std::uint64_t>(second), 2);
    out = write_fraction(out, leap_second ? nanos - kNanosPerSecond : nanos);
    *out++ = 'Z';
    return static_cast<std::size_t>(out - text);
}

Timestamp Timestamp::now() {
    const std::int64_t since_epoch = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count();
    std::int64_t whole = since_epoch / kNanosPerSecond;
    std::int64_t rest = since_epoch % kNanosPerSecond;
    if (rest < 0) {
        rest += kNanosPerSecond;
        --whole;
    }
    return Timestamp{whole, static_cast<std::uint32_t>(rest)};
}

std::int64_t nanos_between(const Timestamp& a, const Timestamp& b) {
    if (b.seconds >= a.seconds) return clamp_to_int64(difference_from_earlier(a, b));
    Difference reversed = difference_from_earlier(b, a);
    reversed.negative = !reversed.negative;
    return clamp_to_int64(reversed);
}

}  // namespace velk_core
