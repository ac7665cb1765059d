#pragma once
#include <filesystem>
#include <string>

#include "util/result.hpp"

namespace velk_core::journal {

// The whole contents of a file, opened read-only; a failure carries the
// system's error text ("No such file or directory (os error 2)").
Result<std::string> read_file(const std::filesystem::path& path);

}  // namespace velk_core::journal
