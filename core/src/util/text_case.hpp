#pragma once
#include <string>
#include <string_view>

namespace velk_core {

// The full Unicode lower-case mapping of UTF-8 text, language-neutral: a
// character may become several ("İ" gives "i̇"), and a capital sigma that
// ends a word becomes a final sigma.
std::string to_lower(std::string_view text);

}  // namespace velk_core
