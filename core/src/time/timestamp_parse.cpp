/*
 * Parses RFC 3339 date-time text into a UTC `Timestamp` along two paths. `Timestamp::parse` first
 * tries `read_usual_form`, which checks the fixed 20-character form position by position and
 * rejects leap seconds. Anything it rejects goes to `DateTimeReader`, which walks the text once
 * from left to right, storing each field in a member as it is read and recording the first fault
 * in `failure_`. `read()` chains the field readers in reading order and combines the fields only
 * when all of them succeeded, subtracting the offset to reach UTC.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "time/civil_date.hpp"
#include "time/timestamp.hpp"

namespace velk_core {
namespace {

constexpr std::uint32_t kNanosPerSecond = 1'000'000'000;
// A fraction contributes at most nine digits, one per decimal place of a nanosecond.
constexpr int kFractionDigits = 9;
// Bounds the year so that a long signed year cannot overflow the day count.
constexpr std::int64_t kLargestYear = 999'999;
// Matched with `substr` against the whole three-byte sequence, so a text holding only part of it
// matches nothing and fails as invalid characters.
constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212 in UTF-8

enum class Failure { none, premature_end, invalid_characters, trailing_input, out_of_range };

// `Failure::none` never arrives here from `read()`, because every reader that returns false calls
// `fail` first; it shares the last message only so that every path returns an error.
Error to_error(Failure failure) {
    switch (failure) {
        case Failure::premature_end: return Error{"premature end of input"};
        case Failure::invalid_characters: return Error{"input contains invalid characters"};
        case Failure::trailing_input: return Error{"trailing input"};
        case Failure::out_of_range:
        case Failure::none: break;
    }
    return Error{"input is out of range"};
}

// These helpers test ASCII only, so the result does not depend on the locale.
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

constexpr bool is_white_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

constexpr char to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Reads one date-time text from left to right. Each field is checked as soon
// as it is read, so the first fault in reading order names the failure.
class DateTimeReader {
public:
    explicit DateTimeReader(std::string_view text) : text_(text) {}

    // `&&` short-circuits, so no reader runs after a fault and `failure_` keeps the first one:
    // "2024-13-01T00:00:00Z" fails at the month, as out of range.
    Result<Timestamp> read() {
        if (!(read_date() && read_date_time_separator() && read_time() && read_zone() &&
              read_end())) {
            return to_error(failure_);
        }
        // For "2016-12-31T23:59:60.5Z", seconds count to 23:59:59 and nanos become 1,500,000,000.
        // That sum fits in `uint32_t`, since `nanos_` stays below 1,000,000,000.
        const bool leap_second = second_ == 60;
        const std::int64_t local_seconds =
            days_since_epoch() * civil::kSecondsPerDay + hour_ * 3'600 + minute_ * 60 + second_ -
            (leap_second ? 1 : 0);
        // `offset_seconds_` is local time minus UTC, so 12:00 at "+02:00" gives 10:00 UTC.
        return Timestamp{local_seconds - offset_seconds_,
                         nanos_ + (leap_second ? kNanosPerSecond : 0)};
    }

private:
    std::int64_t days_since_epoch() const {
        return civil::days_from_civil(year_, static_cast<unsigned>(month_),
                                      static_cast<unsigned>(day_));
    }

    // The day's bound uses the year and month already read, so "2023-02-29" fails as out of range
    // while "2024-02-29" passes.
    bool read_date() {
        return read_year() && read_separator('-') && read_field(1, 12, month_) &&
               read_separator('-') && read_field(1, civil::days_in_month(year_, static_cast<unsigned>(month_)), day_);
    }

    bool read_date_time_separator() {
        if (at_end()) return fail(Failure::premature_end);
        const char c = text_[pos_];
        // A blank is the separator itself; any further blanks are skipped by the hour field.
        if (c != 'T' && c != 't' && c != ' ') return fail(Failure::invalid_characters);
        ++pos_;
        return true;
    }

    bool read_time() {
        return read_field(0, 23, hour_) && read_separator(':') && read_field(0, 59, minute_) &&
               read_separator(':') && read_field(0, 60, second_) && read_fraction();
    }

    bool read_zone() {
        skip_white_space();
        if (at_end()) return fail(Failure::premature_end);
        const char c = text_[pos_];
        if (c == 'Z' || c == 'z') {
            ++pos_;
            return true;
        }
        if (c == 'U' || c == 'u') {
            ++pos_;
            // "UTC" is accepted in any mix of cases, because `read_letter` upper-cases each letter
            // before comparing.
            return read_letter('T') && read_letter('C');
        }
        int sign = 1;
        if (c == '+') {
            ++pos_;
        } else if (c == '-') {
            sign = -1;
            ++pos_;
        } else if (text_.substr(pos_, kMinusSign.size()) == kMinusSign) {
            sign = -1;
            pos_ += kMinusSign.size();
        } else {
            return fail(Failure::invalid_characters);
        }
        std::int64_t hours = 0;
        std::int64_t minutes = 0;
        // Exactly two digits: "+5:00" stops at ":" after one digit and fails as invalid
        // characters.
        if (!read_digits(2, 2, hours)) return false;
        if (hours > 23) return fail(Failure::out_of_range);
        // Hours and minutes may be parted by ":", by white space or by nothing.
        skip_white_space();
        if (!at_end() && text_[pos_] == ':') ++pos_;
        skip_white_space();
        if (!read_digits(2, 2, minutes)) return false;
        if (minutes > 59) return fail(Failure::out_of_range);
        // The sign applies to the whole offset: "-05:30" gives -19,800 seconds.
        offset_seconds_ = sign * (hours * 3'600 + minutes * 60);
        return true;
    }

    bool read_end() {
        skip_white_space();
        return at_end() || fail(Failure::trailing_input);
    }

    // Up to four digits, or any number of digits after an explicit sign.
    bool read_year() {
        skip_white_space();
        if (at_end() || (text_[pos_] != '+' && text_[pos_] != '-')) {
            // Without a sign, a fifth digit is left in place and then fails at the "-" separator:
            // "20245-01-01" reads 2024, then meets "5".
            return read_digits(1, 4, year_);
        }
        const bool negative = text_[pos_] == '-';
        ++pos_;
        if (at_end()) return fail(Failure::premature_end);
        if (!is_digit(text_[pos_])) return fail(Failure::invalid_characters);
        std::int64_t year = 0;
        for (; !at_end() && is_digit(text_[pos_]); ++pos_) {
            // Digits past the bound are still consumed but no longer added, so the value cannot
            // overflow and a long year ends as out of range.
            if (year <= kLargestYear) year = year * 10 + (text_[pos_] - '0');
        }
        if (year > kLargestYear) return fail(Failure::out_of_range);
        year_ = negative ? -year : year;
        return true;
    }

    // A field of one or two digits, which white space may precede.
    bool read_field(std::int64_t low, std::int64_t high, std::int64_t& out) {
        skip_white_space();
        if (!read_digits(1, 2, out)) return false;
        // `fail` returns false, so an out-of-range value both records the failure and ends the
        // chain.
        return (out >= low && out <= high) || fail(Failure::out_of_range);
    }

    bool read_separator(char separator) {
        skip_white_space();
        if (at_end()) return fail(Failure::premature_end);
        if (text_[pos_] != separator) return fail(Failure::invalid_characters);
        ++pos_;
        return true;
    }

    // An optional "." and one or more digits; the first nine are nanoseconds.
    bool read_fraction() {
        if (at_end() || text_[pos_] != '.') return true;
        ++pos_;
        if (at_end()) return fail(Failure::premature_end);
        if (!is_digit(text_[pos_])) return fail(Failure::invalid_characters);
        int digits = 0;
        for (; !at_end() && is_digit(text_[pos_]); ++pos_) {
            if (digits < kFractionDigits) {
                nanos_ = nanos_ * 10 + static_cast<std::uint32_t>(text_[pos_] - '0');
                ++digits;
            }
        }
        // Pads short fractions: ".5" reads 5, then eight multiplications by ten give 500,000,000.
        for (; digits < kFractionDigits; ++digits) nanos_ *= 10;
        return true;
    }

    bool read_letter(char upper_case) {
        if (at_end()) return fail(Failure::premature_end);
        if (to_upper(text_[pos_]) != upper_case) return fail(Failure::invalid_characters);
        ++pos_;
        return true;
    }

    // Stops at the first non-digit or after `most` digits. Too few digits fail as a premature end
    // when the text ran out, and as invalid characters otherwise.
    bool read_digits(int fewest, int most, std::int64_t& out) {
        out = 0;
        int count = 0;
        for (; count < most && !at_end() && is_digit(text_[pos_]); ++count, ++pos_) {
            out = out * 10 + (text_[pos_] - '0');
        }
        if (count >= fewest) return true;
        return fail(at_end() ? Failure::premature_end : Failure::invalid_characters);
    }

    void skip_white_space() {
        while (!at_end() && is_white_space(text_[pos_])) ++pos_;
    }

    // `pos_` never passes the size, because every advance is guarded by `at_end` or by a matched
    // `substr`.
    bool at_end() const { return pos_ == text_.size(); }

    // Always false, so callers can write `return fail(...)` or `ok || fail(...)`.
    bool fail(Failure failure) {
        failure_ = failure;
        return false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    Failure failure_ = Failure::none;

    std::int64_t year_ = 0;
    std::int64_t month_ = 0;
    std::int64_t day_ = 0;
    std::int64_t hour_ = 0;
    std::int64_t minute_ = 0;
    std::int64_t second_ = 0;
    std::uint32_t nanos_ = 0;
    std::int64_t offset_seconds_ = 0;  // local time minus UTC
};

// The form the game writes, "2024-05-01T12:00:00Z", at fixed places. False
// for anything else, which the full reader then reads.
bool read_usual_form(std::string_view text, Timestamp& out) {
    // Any mismatch returns false instead of failing, so the full reader still gives the proper
    // message for faulty text.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return false;
    auto number = [&](std::size_t at, std::size_t digits, std::int64_t& value) {
        value = 0;
        for (std::size_t i = at; i < at + digits; ++i) {
            if (!is_digit(text[i])) return false;
            value = value * 10 + (text[i] - '0');
        }
        return true;
    };
    std::int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, day) || !number(11, 2, hour) ||
        !number(14, 2, minute) || !number(17, 2, second))
        return false;
    // A leap second, and every fault, is left to the full reader.
    if (month < 1 || month > 12 || day < 1 || day > civil::days_in_month(year, static_cast<unsigned>(month)) ||
        hour > 23 || minute > 59 || second > 59)
        return false;
    // The year here is 0..9999 and no offset applies, so the result equals what `DateTimeReader`
    // yields for the same text.
    out = Timestamp{civil::days_from_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) *
                            civil::kSecondsPerDay +
                        hour * 3'600 + minute * 60 + second,
                    0};
    return true;
}

}  // namespace

Result<Timestamp> Timestamp::parse(std::string_view text) {
    // The fast path must agree with the full reader on every text it accepts; it falls through on
    // anything unusual.
    if (Timestamp usual; read_usual_form(text, usual)) return usual;
    // A fresh reader is used for each call, so no field or failure carries over between parses.
    return DateTimeReader(text).read();
}

}  // namespace velk_core
