#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velk_core::json {

// Whether the bytes are well-formed UTF-8: shortest forms only, no
// surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view bytes);

// Decodes the well-formed sequence that starts at `bytes[at]` into
// `code_point` and returns its length, or returns 0 when no well-formed
// sequence starts there.
std::size_t decode_utf8(std::string_view bytes, std::size_t at, char32_t& code_point);

// Appends the UTF-8 form of a code point below U+110000 that is not a surrogate.
void append_utf8(std::string& out, char32_t code_point);

}  // namespace velk_core::json
