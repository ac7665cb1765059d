#pragma once
// Watch-control messages for the worker thread of a JournalWatcher.

#include <cstdint>
#include <filesystem>

namespace velk_core::watcher {

enum class Action : std::uint8_t {
    Unwatch = 0,  // stop watching the directory
    Watch = 1,    // watch the directory, not its subdirectories
};

struct ActionMessage {
    Action action;
    std::filesystem::path directory;
};

// The worker looks only at the lowest bit, so any odd value watches.
inline bool is_watch(Action action) { return (static_cast<std::uint8_t>(action) & 1) != 0; }

// The message of the stop channel; it carries nothing.
struct StopMessage {};

}  // namespace velk_core::watcher
