#pragma once
// Opening the files of a journal directory, where any program may put
// anything under any name.
//
// The open never waits: a FIFO or a device under a journal or companion
// file's name would otherwise stop the reading thread for good. Only regular
// files are accepted (symbolic links followed); everything else is a file
// that cannot be read.

#include <cstdint>
#include <filesystem>

#include "util/result.hpp"
#include "util/unique_fd.hpp"

namespace velk_core::journal {

// Why a file could not be opened or read.
struct FileFailure {
    enum class Kind : std::uint8_t {
        System,          // the system refused; `error` holds its error number
        NotRegularFile,  // a directory, FIFO, device or socket
        TooLarge,        // more bytes than the reader takes
    };
    Kind kind;
    int error = 0;
};

// Opens the regular file read-only, positioned at its start.
Result<UniqueFd, FileFailure> open_regular_file(const std::filesystem::path& path);

}  // namespace velk_core::journal
