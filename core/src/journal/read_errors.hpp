#pragma once
// The texts of the errors that the journal sends about the files it reads,
// besides the JSON reader's own and the system's.

#include <cstddef>
#include <string_view>

namespace velk_core::journal {

// A companion file larger than this is not read; the largest real ones
// ("Market.json", "Shipyard.json") hold a few hundred KB.
inline constexpr std::size_t kMaxCompanionFileBytes = 64 * 1024 * 1024;

namespace message {

inline constexpr std::string_view invalid_utf8 = "stream did not contain valid UTF-8";
inline constexpr std::string_view line_too_long = "journal line is longer than 16777216 bytes";
inline constexpr std::string_view companion_too_large = "companion file is larger than 67108864 bytes";
inline constexpr std::string_view companion_not_regular = "companion file is not a regular file";

}  // namespace message
}  // namespace velk_core::journal
