#include "util/text_case.hpp"

#include <unicode/ucasemap.h>

#include <algorithm>
#include <cstdlib>

namespace velk_core {
namespace {

bool is_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string ascii_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The root locale's case map, opened once and never closed: it is only read
// after opening, and threads that outlive static destruction may still use it.
const UCaseMap* root_case_map() {
    static const UCaseMap* const map = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCaseMap* opened = ucasemap_open("", 0, &status);
        if (U_FAILURE(status)) std::abort();  // only out of memory or missing ICU data
        return opened;
    }();
    return map;
}

}  // namespace

std::string to_lower(std::string_view text) {
    if (is_ascii(text)) return ascii_lower(text);

    // Lower-casing rarely grows text; one retry covers the cases that do.
    std::string out(text.size() + 8, '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = ucasemap_utf8ToLower(root_case_map(), out.data(), static_cast<int32_t>(out.size()),
                                                    text.data(), static_cast<int32_t>(text.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.assign(static_cast<std::size_t>(length), '\0');
            continue;
        }
        if (U_FAILURE(status)) break;
        out.resize(static_cast<std::size_t>(length));
        return out;
    }
    return ascii_lower(text);  // unreachable with valid ICU data; keeps the text rather than losing it
}

}  // namespace velk_core
