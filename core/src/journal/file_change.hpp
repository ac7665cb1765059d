#pragma once
// A change of one entry of a journal directory, as the journal needs to know
// it; the directory watcher turns its file-system events into these.

#include <cstdint>
#include <filesystem>

namespace velk_core::journal {

struct FileChange {
    enum class Kind : std::uint8_t {
        Created,   // a new entry under the name
        Modified,  // the file's contents or metadata changed
        MovedIn,   // an entry was renamed or moved to the name, contents and all
        Removed,   // the entry was removed or moved away
    };
    Kind kind;
    std::filesystem::path path;
};

}  // namespace velk_core::journal
