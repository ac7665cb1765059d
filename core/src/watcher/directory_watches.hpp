#pragma once
// Which directories the worker watches, and why.
//
// The worker follows paths, not the directories they named first. Every
// existing directory on a followed path is watched: the followed directory
// itself for its contents, each directory above it for the names of its
// entries only, set from the top down before anything below is looked at,
// so that nothing made or moved meanwhile goes unseen. So the worker hears
// of every rename, removal or creation that can change what the path names.
// While the followed directory does not exist, the watches above it wait
// for it to be made; `update` then watches it and reports it once.
//
// A watch that may no longer stand for what its path names (a removal or
// rename named the path or a directory above it, the kernel dropped the
// watch, the mount table changed, or events were lost) is made again at the
// next update: watching a directory that is watched gives the watch it has,
// so another watch means another directory under the path, and a failure
// means none. A followed directory whose watch changed so is reported again,
// as appeared, once it is watched.
//
// A watch the system refuses (the watch limit reached, no permission) of a
// followed directory, or of the directory above a missing one, is reported
// once per followed directory and tried again at every update until it is
// set; refusals of other directories above only cost the renames above them.
// Watches that no followed directory needs any more are removed.
//
// The watching itself goes through `Backend`, so that tests need no inotify.

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "util/result.hpp"
#include "watcher/directory_watch.hpp"

namespace velk_core::watcher {

class DirectoryWatches {
public:
    // Watches are known by number. Watching a directory that is watched
    // already gives the number of its watch, grown to `scope`.
    struct Backend {
        std::function<Result<int, WatchFailure>(const std::filesystem::path&, WatchScope)> watch;
        std::function<void(int)> unwatch;
    };

    struct Update {
        // Followed directories that were missing or lost at an earlier update
        // and are watched now.
        std::vector<std::filesystem::path> appeared;
        // Followed directories refused a watch since the last update, with
        // the refusal (of the directory, or of the one above it).
        std::vector<std::pair<std::filesystem::path, WatchFailure>> refused;
    };

    explicit DirectoryWatches(Backend backend) : backend_(std::move(backend)) {}

    // Starts following `dir` (again): takes effect at the next update.
    void follow(const std::filesystem::path& dir);
    // Stops following `dir`; its watches go at the next update unless
    // another followed directory needs them.
    void unfollow(const std::filesystem::path& dir);

    // Something at `path` was made, removed or moved: the watches of it and
    // of directories below it are checked at the next update.
    void suspect(const std::filesystem::path& path);
    // Events may have been lost, or the mount table changed: every watch is
    // checked.
    void suspect_all();

    // Brings the watches up to date.
    Update update();

    // Whether a refused watch waits to be tried again.
    bool has_refused() const;
    // Whether `dir`, a followed directory, is watched itself.
    bool is_watched(const std::filesystem::path& dir) const;
    // Every path watched, in the order the watches were made.
    std::vector<std::filesystem::path> watched_paths() const;

private:
    struct Watch {
        std::filesystem::path path;
        int number;
        WatchScope scope;
        bool suspect = false;
    };
    struct Followed {
        std::filesystem::path dir;
        bool watched = false;
        bool was_missing = false;  // missing or lost at an update: news when watched
        bool refused = false;      // a refusal was reported and waits for a retry
    };

    void check_suspect_watches();
    void follow_path(Followed& followed, Update& update);
    Result<int, WatchFailure> watch(const std::filesystem::path& path, WatchScope scope);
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
