/*
 * Lists a directory's journal files and keeps the record of those read. A listing keeps only
 * entries whose names are valid UTF-8, match the journal pattern and name a regular file once
 * links are followed, sorted by name so that callers can take the last entry as the newest. The
 * record is a plain list searched one entry at a time: by file key, by the entry whose reader is
 * open, or by name order for the newest and oldest.
 */
#include "journal/journal_files.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "journal/journal_file_name.hpp"
#include "json/utf8.hpp"

namespace velk_core::journal {

namespace fs = std::filesystem;

// With `from`, names that sort before it are skipped; an error opening or advancing the listing
// ends it and returns what was gathered until then.
std::vector<ListedFile> list_journal_files(const fs::path& dir, const std::optional<std::string>& from) {
    std::vector<ListedFile> files;
    std::error_code error;
    for (fs::directory_iterator entry(dir, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().native();
        if ((from && name < *from) || !json::is_valid_utf8(name) || !is_journal_file_name(name)) continue;
        struct stat metadata {};
        // Followed through links, as the file is opened; an entry gone since
        // the listing is no file.
        if (::stat(entry->path().c_str(), &metadata) != 0 || !S_ISREG(metadata.st_mode)) continue;
        // Size and nanosecond modification time are taken at listing, so a file that cannot be
        // opened can still be closed after that many bytes.
        files.push_back({std::move(name), key_of(metadata), static_cast<std::uint64_t>(metadata.st_size),
                         identity_of(metadata).modified_ns});
    }
    // Directory iteration order is unspecified, hence the sort.
    std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) { return a.name < b.name; });
    return files;
}

// Appends without looking for an entry of the same name or key.
JournalFile& JournalFiles::add(std::string name, FileKey key, LineReader reader) {
    return files_.emplace_back(JournalFile{std::move(name), key, std::move(reader)});
}

JournalFile* JournalFiles::find(const FileKey& key) {
    for (JournalFile& file : files_) {
        if (file.key == key) return &file;
    }
    return nullptr;
}

// The first entry whose reader is open, or null when none is.
JournalFile* JournalFiles::open_file() {
    for (JournalFile& file : files_) {
        if (file.reader.is_open()) return &file;
    }
    return nullptr;
}

// Ordered by name alone; an empty record yields nothing.
std::optional<std::string> JournalFiles::newest_name() const {
    const auto newest = std::max_element(files_.begin(), files_.end(),
                                         [](const JournalFile& a, const JournalFile& b) { return a.name < b.name; });
    if (newest == files_.end()) return std::nullopt;
    return newest->name;
}

std::optional<std::string> JournalFiles::oldest_name() const {
    const auto oldest = std::min_element(files_.begin(), files_.end(),
                                         [](const JournalFile& a, const JournalFile& b) { return a.name < b.name; });
    if (oldest == files_.end()) return std::nullopt;
    return oldest->name;
}

// A plain name match, whatever the entry's key or reader state.
bool JournalFiles::read_under(const std::string& name) const {
    return std::any_of(files_.begin(), files_.end(), [&](const JournalFile& file) { return file.name == name; });
}

// An empty record admits every name, as nothing read yet can make one look like a restored backup.
bool JournalFiles::admits(const std::string& name) const {
    // No older than the oldest: no copy of its name is made, as this runs
    // for every change the journal hears of.
    return files_.empty() ||
           std::any_of(files_.begin(), files_.end(), [&](const JournalFile& file) { return name >= file.name; });
}

}  // namespace velk_core::journal
