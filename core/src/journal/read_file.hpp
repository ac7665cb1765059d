#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "journal/regular_file.hpp"
#include "util/result.hpp"

namespace velk_core::journal {

// The whole contents of the regular file at `path`, read from its start.
// A file of more than `max_bytes` bytes is refused unread, whether its size
// says so at the open or it yields more while being read (a file that grows,
// or one whose size says nothing, like those of "/proc").
Result<std::string, FileFailure> read_file(const std::filesystem::path& path, std::size_t max_bytes);

}  // namespace velk_core::journal
