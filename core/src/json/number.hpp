#pragma once
#include <cstdint>

namespace velk_core::json {

// A number as the reader finds it, in the class that `Value` keeps: a
// non-negative integer that fits 64 unsigned bits is UInt, a negative one
// that fits 64 signed bits is Int, every other number is Float.
struct Number {
    enum class Kind : std::uint8_t { UInt, Int, Float };
    Kind kind = Kind::UInt;
    std::uint64_t unsigned_value = 0;
    std::int64_t signed_value = 0;  // negative
    double real_value = 0;
};

}  // namespace velk_core::json
