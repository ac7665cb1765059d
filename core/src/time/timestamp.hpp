#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/result.hpp"

namespace velk_core {

// A UTC instant with nanoseconds. A leap second is held as the second before
// it with `nanos` from 1,000,000,000 to 1,999,999,999, and written back as
// second 60.
struct Timestamp {
    std::int64_t seconds = 0;  // since 1970-01-01T00:00:00Z
    std::uint32_t nanos = 0;

    auto operator<=>(const Timestamp&) const = default;

    // Reads RFC 3339 text with any offset and converts it to UTC. Also takes
    // the lenient forms the journal meets: "t" or a blank as separator, "z",
    // "UTC" in any case, U+2212 as minus, an offset without ":" or with a
    // blank in its place, white space around numbers and separators, one-digit
    // fields, a year of up to four digits or any number after a sign, second
    // 60. Digits of a fraction past the ninth are ignored. Failure messages:
    // "premature end of input", "input contains invalid characters",
    // "trailing input", "input is out of range".
    static Result<Timestamp> parse(std::string_view text);

    // RFC 3339 in UTC: no fraction, or 3, 6 or 9 digits (the fewest that hold
    // the nanoseconds exactly), then "Z". A year outside 0..9999 is written
    // with its sign and at least four digits.
    std::string to_rfc3339() const;

    // The longest text `write_rfc3339` writes.
    static constexpr std::size_t kMaxRfc3339Length = 48;
    // Writes the text of `to_rfc3339` into `out`, which has room for
    // kMaxRfc3339Length bytes, and returns its length: for callers that
    // build their own string object from it.
    std::size_t write_rfc3339(char* out) const;

    // The current time from the system clock.
    static Timestamp now();
};

// The signed difference b - a in nanoseconds, clamped to the int64 range
// (about 292 years either way).
std::int64_t nanos_between(const Timestamp& a, const Timestamp& b);

}  // namespace velk_core
