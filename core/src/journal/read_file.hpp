#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "journal/file_identity.hpp"
#include "journal/regular_file.hpp"
#include "util/result.hpp"

namespace velk_core::journal {

// The whole contents of the regular file at `path`, read from its start.
// A file of more than `max_bytes` bytes is refused unread, whether its size
// says so at the open or it yields more while being read (a file that grows,
// or one whose size says nothing, like those of "/proc").
Result<std::string, FileFailure> read_file(const std::filesystem::path& path, std::size_t max_bytes);

// A file's contents and its identity when it was opened.
struct FileRead {
    std::string contents;
    FileIdentity identity;
};

// read_file, unless the file's identity is `last_read`: then the file holds
// nothing new and nothing is returned. Its metadata is taken before the
// read, so a write that lands during the read makes the next read see a
// change rather than hide one.
Result<std::optional<FileRead>, FileFailure> read_changed_file(const std::filesystem::path& path,
                                                                std::size_t max_bytes,
                                                                const std::optional<FileIdentity>& last_read);

}  // namespace velk_core::journal
