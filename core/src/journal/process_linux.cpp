/*
 * Finds the game's processes and their owners by reading a "/proc"-shaped tree. find_processes
 * takes each entry whose name parses as a number, reads its "exe" link, and keeps it when the
 * link's file name, lower-cased with Unicode rules, contains "elitedangerous". process_owner reads
 * the status file, capped in size and required to be valid UTF-8, and parses the second
 * white-space piece of its first "Uid:" line. file_owner is a plain stat of the path.
 */
#include "journal/process_linux.hpp"

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <system_error>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "journal/read_file.hpp"
#include "json/utf8.hpp"

namespace velk_core::process::linux {

namespace {

namespace fs = std::filesystem;

// A status file is a few KB; anything far larger is no status file.
constexpr std::size_t kMaxStatusBytes = 1024 * 1024;

// An unsigned 32-bit decimal number with an optional leading "+", nothing
// else around it.
std::optional<std::uint32_t> parse_u32(std::string_view text) {
    // The sign is taken off first, so "+" alone is left empty and refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checking after each digit keeps the 64-bit sum from overflowing: "4294967296" is refused
        // at its last digit.
        if (value > UINT32_MAX) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// Full Unicode lower-casing; bytes that are not valid UTF-8 become U+FFFD.
icu::UnicodeString lower_case(std::string_view bytes) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(bytes.data(), static_cast<int32_t>(bytes.size())));
    text.toLower(icu::Locale::getRoot());
    return text;
}

bool names_the_game(const fs::path& executable) {
    const fs::path name = executable.filename();
    // An empty file name or ".." has nothing to match.
    if (name.empty() || name == "..") return false;
    // indexOf gives -1 when absent, so a match anywhere counts: "EliteDangerous64.exe" matches at
    // 0.
    return lower_case(name.native()).indexOf(UNICODE_STRING_SIMPLE("elitedangerous")) >= 0;
}

// The second piece of a line split at runs of Unicode white space.
std::optional<std::string_view> second_piece(std::string_view line) {
    int piece = -1;
    bool in_piece = false;
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size();) {
        char32_t code_point = 0;
        // process_owner checks that the whole status text is valid UTF-8 before calling this, so
        // each step decodes a whole code point.
        const std::size_t length = json::decode_utf8(line, at, code_point);
        const bool space = u_isUWhiteSpace(static_cast<UChar32>(code_point));
        if (!space && !in_piece) {
            in_piece = true;
            start = at;
            // Pieces count from 0, so for "Uid:\t1000\t1000" piece 1 is the first "1000".
            ++piece;
        } else if (space && in_piece) {
            in_piece = false;
            if (piece == 1) return line.substr(start, at - start);
        }
        at += length;
    }
    // A second piece that runs to the line's end has no space after it to close it.
    if (in_piece && piece == 1) return line.substr(start);
    return std::nullopt;
}

}  // namespace

std::optional<std::uint32_t> file_owner(const fs::path& path) {
    struct stat metadata {};
    if (::stat(path.c_str(), &metadata) != 0) return std::nullopt;
    return static_cast<std::uint32_t>(metadata.st_uid);
}

std::vector<std::uint32_t> find_processes(const fs::path& proc_root) {
    std::vector<std::uint32_t> found;
    std::error_code error;
    // Any iteration error ends the listing and keeps the ids found so far.
    for (fs::directory_iterator entry(proc_root, error), end; !error && entry != end; entry.increment(error)) {
        const auto pid = parse_u32(entry->path().filename().native());
        if (!pid) continue;
        std::error_code link_error;
        const fs::path executable = fs::read_symlink(proc_root / std::to_string(*pid) / "exe", link_error);
        // A process whose link cannot be read is skipped.
        if (link_error) continue;
        if (names_the_game(executable)) found.push_back(*pid);
    }
    return found;
}

std::optional<std::uint32_t> process_owner(std::uint32_t pid, const fs::path& proc_root) {
    auto status = journal::read_file(proc_root / std::to_string(pid) / "status", kMaxStatusBytes);
    if (!status || !json::is_valid_utf8(*status)) return std::nullopt;
    std::string_view rest = *status;
    while (!rest.empty()) {
        const std::size_t feed = rest.find('\n');
        std::string_view line = rest.substr(0, feed);
        rest = feed == std::string_view::npos ? std::string_view() : rest.substr(feed + 1);
        // A carriage return before the line feed is dropped, so it cannot end up in the parsed id.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.starts_with("Uid:")) continue;
        const auto real_uid = second_piece(line);
        // Only the first "Uid:" line counts; if it has no second piece, no owner is given and
        // later lines are not searched.
        if (!real_uid) return std::nullopt;
        return parse_u32(*real_uid);
    }
    return std::nullopt;
}

}  // namespace velk_core::process::linux
