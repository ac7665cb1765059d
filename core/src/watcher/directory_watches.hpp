#pragma once
// Which directories the worker watches, and why.
//
// Every followed directory (a journal directory) is watched while it exists.
// While it does not, its nearest existing ancestor is watched instead, so
// that the worker hears of it when the missing part of the path is made:
// `update`, run after every batch of events, moves the watch down the path
// and reports the directory once it is watched itself again. A watched
// directory that may have gone (a removal or rename named it or a directory
// above it, or the kernel lost events) is watched again at the next update:
// watching a directory that is watched gives the watch it has, so another
// watch means another directory (a new one made under the old name), and a
// failure means none; then it is followed through its ancestors again.
// Watches that no followed directory needs any more are removed.
//
// The watching itself goes through `Backend`, so that tests need no inotify.

#include <filesystem>
#include <functional>
#include <vector>

#include "util/result.hpp"

namespace velk_core::watcher {

class DirectoryWatches {
public:
    // Watches are known by number. Watching a directory that is watched
    // already gives the number of its watch.
    struct Backend {
        std::function<Result<int>(const std::filesystem::path&)> watch;
        std::function<void(int)> unwatch;
    };

    explicit DirectoryWatches(Backend backend) : backend_(std::move(backend)) {}

    // Starts following `dir` (again): takes effect at the next update.
    void follow(const std::filesystem::path& dir);
    // Stops following `dir`; its watches go at the next update unless
    // another followed directory needs them.
    void unfollow(const std::filesystem::path& dir);

    // `path` was removed or moved away.
    void suspect(const std::filesystem::path& path);
    // Events may have been lost: every watch is checked.
    void suspect_all();

    // Brings the watches up to date. Returns the followed directories that
    // were missing at an earlier update and are watched now.
    std::vector<std::filesystem::path> update();

    // Whether `dir`, a followed directory, is watched itself.
    bool is_watched(const std::filesystem::path& dir) const;
    // Every path watched, in the order the watches were made.
    std::vector<std::filesystem::path> watched_paths() const;

private:
    struct Watch {
        std::filesystem::path path;
        int number;
        bool suspect = false;
    };
    struct Followed {
        std::filesystem::path dir;
        bool watched = false;
        bool was_missing = false;  // an update found it missing
    };

    void check_suspect_watches();
    bool watch(const std::filesystem::path& path);
    bool watch_nearest_ancestor(const Followed& followed);
    void drop_unneeded_watches();
    void release(int number);
    void lose_followed(const std::filesystem::path& path);
    Watch* find_watch(const std::filesystem::path& path);
    const Watch* find_watch(const std::filesystem::path& path) const;

    Backend backend_;
    std::vector<Followed> followed_;
    std::vector<Watch> watches_;
    bool followed_changed_ = false;
};

}  // namespace velk_core::watcher
