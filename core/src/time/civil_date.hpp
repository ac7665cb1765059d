#pragma once
#include <cstdint>

// Proleptic Gregorian calendar arithmetic on day numbers counted from
// 1970-01-01. Years are astronomical: year 0 is the year before year 1.
namespace velk_core::civil {

struct Date {
    std::int64_t year;
    unsigned month;  // 1..12
    unsigned day;    // 1..31
};

constexpr std::int64_t kSecondsPerDay = 86'400;

constexpr bool is_leap_year(std::int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// `month` must be 1..12.
constexpr unsigned days_in_month(std::int64_t year, unsigned month) {
    constexpr unsigned kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap_year(year) ? 29 : kLengths[month - 1];
}

// Both conversions count in 400-year eras of 146097 days that start on
// 1 March, so February's variable length falls at the end of each year and
// negative years need no special case beyond rounding the era down.
constexpr std::int64_t days_from_civil(std::int64_t year, unsigned month, unsigned day) {
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t year_of_era = y - era * 400;                       // 0..399
    const std::int64_t month_from_march = (month + 9) % 12;               // 0..11
    const std::int64_t day_of_year = (153 * month_from_march + 2) / 5 + day - 1;  // 0..365
    const std::int64_t day_of_era =
        year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;  // 0..146096
    return era * 146'097 + day_of_era - 719'468;  // 719468: 0000-03-01 to 1970-01-01
}

constexpr Date civil_from_days(std::int64_t days) {
    const std::int64_t z = days + 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t day_of_era = z - era * 146'097;  // 0..146096
    const std::int64_t year_of_era =
        (day_of_era - day_of_era / 1'460 + day_of_era / 36'524 - day_of_era / 146'096) / 365;
    const std::int64_t day_of_year =
        day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);  // 0..365
    const std::int64_t month_from_march = (5 * day_of_year + 2) / 153;         // 0..11
    const auto day = static_cast<unsigned>(day_of_year - (153 * month_from_march + 2) / 5 + 1);
    const auto month = static_cast<unsigned>(month_from_march < 10 ? month_from_march + 3
                                                                   : month_from_march - 9);
    return {year_of_era + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace velk_core::civil
