#pragma once
// Making up for lost notifications.
//
// When the kernel's event queue overflows, the watcher cannot know what
// changed in a directory. Instead of waiting for the next write, the worker
// hands the directory's journal the events that would bring it up to date:
// a modification of the current journal file (to read its unread lines),
// then, file by file in name order, a creation of each file whose name sorts
// after the current journal file's (so a newer journal file is switched to)
// and a modification of every file (so the newer journal file and the
// companion files are read). The journal itself ignores the names that are
// neither its journal files nor its companion files.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "watcher/fs_event.hpp"

namespace velk_core::watcher {

std::vector<Event> rescan_events(const std::filesystem::path& directory,
                                 const std::optional<std::string>& current_file);

}  // namespace velk_core::watcher
