#pragma once
// What a directory watch looks at, and why one could not be set.

#include <cerrno>
#include <string>

namespace velk_core::watcher {

enum class WatchScope {
    // Every change of the directory's entries - made, written, renamed,
    // removed - and the directory itself removed or moved.
    Contents,
    // Only entries made, renamed or removed, and the directory itself removed
    // or moved: enough to learn that a path through the directory may name
    // another directory now.
    Names,
};

struct WatchFailure {
    int error_number = 0;
    // "cannot watch \"/games/journal\": No space left on device (os error 28)"
    std::string text;

    // The path names no directory, so a directory above it is watched
    // instead; any other failure is a refusal (the watch limit reached, no
    // permission).
    bool path_missing() const { return error_number == ENOENT || error_number == ENOTDIR; }
};

}  // namespace velk_core::watcher
