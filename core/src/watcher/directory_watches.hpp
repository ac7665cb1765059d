#pragma once
// Which directories the worker watches, and why.
//
// The worker follows paths, not the directories they named first. To learn
// what a path names now it walks it as the kernel does (path_walk.hpp),
// through every symbolic link, and watches each directory it looks an entry
// up in, before it looks: for the names of that one entry. The directory
// the path names is watched for its contents, under the path's own
// spelling, so its events reach the path's journal whatever other path
// names the same directory. So the worker hears of every rename, removal,
// creation or re-pointed link that can change what the path names; a path
// that names nothing yet is followed as far as it goes, and its watches
// wait for the rest to be made.
//
// Events are hints, not facts: after any change of names (or lost events, or
// a change of the mount table) `recheck` has every path walked again at the
// next update, and what each one names is compared with what it named. A
// followed directory whose watch changed (another directory under the path,
// or one where there was none) is reported as appeared once it is watched,
// except at the path's first walk, where what it holds is the journal's
// start. Watches (and uses of watches) that no path needs any more go.
//
// A watch the system refuses (the watch limit reached, no permission), of a
// followed directory or of the directory above a missing one, and a path
// that cannot be walked (a link loop: "Too many levels of symbolic links"),
// is reported once per followed directory and tried again at every update
// until it is set; refusals of other directories on the way only cost the
// renames there.
//
// The watching itself goes through `Backend`, so that tests need no inotify.

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "util/result.hpp"
#include "watcher/directory_watch.hpp"

namespace velk_core::watcher {

class DirectoryWatches {
public:
    // Watches are known by number. Watching a directory that is watched
    // already gives the number of its watch, with the use added; a watch
    // goes with its last use.
    struct Backend {
        std::function<Result<int, WatchFailure>(const std::filesystem::path&, const WatchUse&)> watch;
        std::function<void(int, const WatchUse&)> unwatch;
    };

    struct Update {
        // Followed directories that the path came to name since an earlier
        // update, watched now.
        std::vector<std::filesystem::path> appeared;
        // Followed directories refused a watch since the last update, with
        // the refusal (of the directory, or of the one above it).
        std::vector<std::pair<std::filesystem::path, WatchFailure>> refused;
    };

    explicit DirectoryWatches(Backend backend) : backend_(std::move(backend)) {}
    DirectoryWatches(const DirectoryWatches&) = delete;
    DirectoryWatches& operator=(const DirectoryWatches&) = delete;

    // Starts following `dir` (again): takes effect at the next update.
    void follow(const std::filesystem::path& dir);
    // Stops following `dir`; its watches go at the next update unless
    // another followed directory needs them.
    void unfollow(const std::filesystem::path& dir);

    // Something was made, removed, moved or mounted, or events were lost:
    // every path is walked again at the next update.
    void recheck() { recheck_ = true; }

    // Brings the watches up to date.
    Update update();

    // Whether a refused watch waits to be tried again.
    bool has_refused() const;
    // Whether `dir`, a followed directory, is watched itself.
    bool is_watched(const std::filesystem::path& dir) const;
    // Every directory watched, each once, in the order first watched.
    std::vector<std::filesystem::path> watched_paths() const;

private:
    struct Hold {
        std::filesystem::path directory;
        int number;
        WatchUse use;
        friend bool operator==(const Hold& a, const Hold& b) { return a.number == b.number && a.use == b.use; }
    };
    struct Followed {
        std::filesystem::path dir;
        std::vector<Hold> holds;     // what its last walk watched
        std::optional<int> watch;    // the watch of the directory it names
        bool walked = false;         // walked once: later changes are news
        bool refused = false;        // a refusal was reported and waits for a retry
    };

    void walk(Followed& followed, Update& update);
    std::vector<Hold> all_holds() const;
    void release_unneeded(const std::vector<Hold>& before);

    Backend backend_;
    std::vector<Followed> followed_;
    std::vector<Hold> unfollowed_;  // holds of paths no longer followed, to be let go
    bool recheck_ = false;
};

}  // namespace velk_core::watcher
