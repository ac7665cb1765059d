/*
 * Holds a Text's owned copies: make_copy allocates exactly the view's bytes with no terminator,
 * and free_copy releases them with delete[].
 */
#include "schema2/text.hpp"

#include <cstring>

namespace velk_core::schema2 {

const char* Text::make_copy(std::string_view text) {
    char* bytes = new char[text.size()];
    std::memcpy(bytes, text.data(), text.size());
    return bytes;
}

void Text::free_copy(const char* bytes) noexcept { delete[] bytes; }

}  // namespace velk_core::schema2
