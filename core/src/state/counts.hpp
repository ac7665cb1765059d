#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velk_core::state {

// Hashes any text alike, so that a map keyed by std::string is searched by
// std::string_view without building a key.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// A counted store: name to a signed 32-bit count.
using Counts = std::unordered_map<std::string, std::int32_t, TextHash, std::equal_to<>>;

}  // namespace velk_core::state
