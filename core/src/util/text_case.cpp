#include "util/text_case.hpp"

#include <unicode/ucasemap.h>

#include <cstdlib>

namespace velk_core {
namespace {

// Lower-cases plain ASCII in one pass; false, leaving `out` to be
// discarded, at the first byte beyond ASCII.
bool ascii_lower(std::string_view text, std::string& out) {
    out.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) return false;
        out[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return true;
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
    std::string out;
    if (ascii_lower(text, out)) return out;

    // Lower-casing rarely grows text; one retry covers the cases that do.
    out.assign(text.size() + 8, '\0');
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
    // Unreachable with valid ICU data; keeps the text rather than losing it.
    out.assign(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace velk_core
