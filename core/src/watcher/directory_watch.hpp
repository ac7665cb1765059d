#pragma once
// What a directory watch looks at, and why one could not be set.

#include <cerrno>
#include <filesystem>
#include <string>

#include "util/os_error.hpp"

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

// One use of a directory's watch: the path its events are named by, and
// which of its events that use is told. Several uses share one watch when
// several paths lead to one directory (two spellings, a link, a directory
// that is both followed and on the way to another): each is told its events
// under its own spelling.
struct WatchUse {
    // Events are named "<spelling>/<entry>", or "<spelling>" for the
    // directory itself.
    std::filesystem::path spelling;
    WatchScope scope = WatchScope::Contents;
    // With the Names scope, the one entry whose changes this use is told (the
    // next step of a path through the directory); changes of its other
    // entries are left out, so a busy directory on the way costs nothing.
    std::string entry;

    friend bool operator==(const WatchUse&, const WatchUse&) = default;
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

// The failure to watch `directory` (or to find it), with the system's text
// for `error`.
inline WatchFailure watch_failure(const std::filesystem::path& directory, int error) {
    return WatchFailure{error, "cannot watch \"" + directory.string() + "\": " + os_error_text(error)};
}

}  // namespace velk_core::watcher
