#pragma once
// What a journal has read of each journal file of its directory, kept for as
// long as the journal lives: which file it is (device and inode), the name
// it was seen under last, and its reader, which keeps what was read of it
// (read_fingerprint.hpp) while the file is closed. Only the newest file
// present stays open, for the game's next lines. So a file that leaves its
// name, is closed, or is away across an exit and an entry, is read on where
// reading stopped once it is back, under whatever name or path.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "journal/file_identity.hpp"
#include "journal/line_reader.hpp"

namespace velk_core::journal {

// A regular file under a journal file name, as a look at its directory saw it.
struct ListedFile {
    std::string name;
    FileKey key;
    std::uint64_t size = 0;
    std::int64_t modified_ns = 0;
};

// The journal files of `dir` named `from` or later, oldest first (by name,
// which holds the time the game started the file); an unlistable directory
// has none, and a directory, FIFO or device under a journal file name is no
// journal file.
std::vector<ListedFile> list_journal_files(const std::filesystem::path& dir,
                                           const std::optional<std::string>& from = std::nullopt);

struct JournalFile {
    std::string name;
    // Zero once the file is known to be gone for good (its inode holds
    // another file).
    FileKey key;
    LineReader reader;
    // When the file was last modified, as last looked at.
    std::int64_t modified_ns = -1;

    // Whether the file, as `now` shows it, holds nothing new since the last
    // look: as long and as old as then, and all of it read.
    bool unchanged(const ListedFile& now) const {
        return now.modified_ns == modified_ns && now.size == reader.offset();
    }
};

class JournalFiles {
public:
    JournalFile& add(std::string name, FileKey key, LineReader reader);

    // The file `key` names, if it was read.
    JournalFile* find(const FileKey& key);
    // The file whose reader is open, if any.
    JournalFile* open_file();
    // The names of the newest and the oldest file read.
    std::optional<std::string> newest_name() const;
    std::optional<std::string> oldest_name() const;
    // Whether a file read before was seen under `name`.
    bool read_under(const std::string& name) const;
    // Whether a file that was never read is news: nothing was read yet, or
    // it is no older than every file read. An older one is a restored
    // backup.
    bool admits(const std::string& name) const;

    // Every file read, in the order first read.
    std::deque<JournalFile>& all() { return files_; }

private:
    // A deque: a file's place stays put while others are added.
    std::deque<JournalFile> files_;
};

}  // namespace velk_core::journal
