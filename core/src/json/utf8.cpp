/*
 * Checks, decodes and encodes UTF-8. decode_utf8 reads one sequence and rejects overlong forms,
 * surrogates and code points past U+10FFFF by narrowing the allowed range of the second byte.
 * is_valid_utf8 scans ASCII eight bytes at a time and hands each other lead byte to decode_utf8.
 * append_utf8 writes the inverse form.
 */
#include "json/utf8.hpp"

#include <cstring>

namespace velk_core::json {

std::size_t decode_utf8(std::string_view bytes, std::size_t at, char32_t& code_point) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // The caller must pass at < bytes.size(), because the lead byte is read before any length
    // check; left then guards the continuation bytes.
    const std::size_t left = bytes.size() - at;
    const unsigned lead = byte(at);
    if (lead < 0x80) {
        code_point = lead;
        return 1;
    }
    auto continuation = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    // Leads C0 and C1 could only spell overlong two-byte forms, so the range starts at C2.
    // Continuation bytes 80-BF met as a lead, and bytes F5-FF, fall through to return 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        if (left < 2 || !continuation(at + 1)) return 0;
        code_point = ((lead & 0x1Fu) << 6) | (byte(at + 1) & 0x3Fu);
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        // The second byte's range excludes overlong forms (E0) and surrogates (ED).
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        if (left < 3 || !continuation(at + 1, low, high) || !continuation(at + 2)) return 0;
        // For example, E2 82 AC gives 0x2000 | 0x80 | 0x2C = U+20AC.
        code_point = ((lead & 0x0Fu) << 12) | ((byte(at + 1) & 0x3Fu) << 6) | (byte(at + 2) & 0x3Fu);
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // Likewise overlong forms (F0) and code points above U+10FFFF (F4).
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        if (left < 4 || !continuation(at + 1, low, high) || !continuation(at + 2) || !continuation(at + 3)) {
            return 0;
        }
        code_point = ((lead & 0x07u) << 18) | ((byte(at + 1) & 0x3Fu) << 12) | ((byte(at + 2) & 0x3Fu) << 6) |
                     (byte(at + 3) & 0x3Fu);
        return 4;
    }
    return 0;
}

bool is_valid_utf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t size = bytes.size();
    while (i < size) {
        // Plain ASCII text is the common case: check eight bytes at a time.
        while (i + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data() + i, sizeof word);
            // The mask keeps each byte's top bit, so any byte at or above 0x80 stops the fast
            // scan. memcpy reads the word without an alignment requirement.
            if (word & 0x8080808080808080ull) break;
            i += 8;
        }
        if (i >= size) break;
        // Bytes past the last full word, and ASCII bytes next to a multibyte sequence, are taken
        // one at a time.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t ignored;
        const std::size_t length = decode_utf8(bytes, i, ignored);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

void append_utf8(std::string& out, char32_t code_point) {
    // The ranges pick the shortest form: U+00E9 gives C3 A9 (0xC0 | 3, then 0x80 | 0x29).
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code_point >> 18));
        out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

}  // namespace velk_core::json
