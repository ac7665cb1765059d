#pragma once
// Finds the directory a path names now, the way the kernel does: one
// component at a time, from the root or the current directory, through
// every symbolic link on the way (at most kMaxLinks of them), with ".."
// taken in the directory reached so far.
//
// Before it looks an entry up, the walk hands `before_lookup` the directory
// it looks in (a path without links) and the entry's name, so that the
// caller can watch that directory first: a change made there after the look
// is then heard of, and one made before it is seen by the look.

#include <filesystem>
#include <functional>
#include <string>

namespace velk_core::watcher {

// As many links as the kernel follows in one path.
inline constexpr int kMaxLinks = 40;

struct PathWalkEnd {
    enum class Kind {
        Directory,  // the path names a directory: `directory`
        Missing,    // the path names nothing, or no directory
        Failed,     // the walk could not go on: `error` (ELOOP, EACCES, ...)
    };
    Kind kind = Kind::Missing;
    // The directory named, as a path without links.
    std::filesystem::path directory;
    int error = 0;
};

using BeforeLookup = std::function<void(const std::filesystem::path& directory, const std::string& entry)>;

PathWalkEnd walk_path(const std::filesystem::path& path, const BeforeLookup& before_lookup);

}  // namespace velk_core::watcher
