#include "watcher/directory_watches.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "concurrency/path_key.hpp"
#include "watcher/path_walk.hpp"

namespace velk_core::watcher {

namespace {

namespace fs = std::filesystem;

bool same_path(const fs::path& a, const fs::path& b) { return concurrency::PathComponentsEqual{}(a, b); }

}  // namespace

void DirectoryWatches::follow(const fs::path& dir) {
    for (const Followed& followed : followed_) {
        if (same_path(followed.dir, dir)) return;
    }
    followed_.push_back(Followed{dir});
    recheck_ = true;
}

void DirectoryWatches::unfollow(const fs::path& dir) {
    std::erase_if(followed_, [&](Followed& followed) {
        if (!same_path(followed.dir, dir)) return false;
        unfollowed_.insert(unfollowed_.end(), followed.holds.begin(), followed.holds.end());
        return true;
    });
    recheck_ = true;
}

bool DirectoryWatches::has_refused() const {
    return std::any_of(followed_.begin(), followed_.end(), [](const Followed& f) { return f.refused; });
}

DirectoryWatches::Update DirectoryWatches::update() {
    // Most batches change no name on any path: nothing to look at.
    if (!recheck_ && !has_refused()) return {};
    recheck_ = false;
    std::vector<Hold> before = all_holds();
    before.insert(before.end(), unfollowed_.begin(), unfollowed_.end());
    unfollowed_.clear();

    Update update;
    for (Followed& followed : followed_) walk(followed, update);
    release_unneeded(before);
    return update;
}

void DirectoryWatches::walk(Followed& followed, Update& update) {
    // Each directory is watched before an entry is looked up in it, so that
    // nothing made or moved meanwhile goes unheard. A refused watch on the
    // way matters only where the entry looked for is missing: that watch
    // was to tell when it is made.
    std::vector<Hold> holds;
    std::optional<WatchFailure> refused_above;
    const PathWalkEnd end = walk_path(followed.dir, [&](const fs::path& directory, const std::string& entry) {
        WatchUse use{directory, WatchScope::Names, entry};
        Result<int, WatchFailure> made = backend_.watch(directory, use);
        if (made) {
            holds.push_back(Hold{directory, *made, std::move(use)});
            refused_above.reset();
        } else if (made.error().path_missing()) {
            refused_above.reset();
        } else {
            refused_above = std::move(made).error();
        }
    });

    std::optional<int> watch;
    std::optional<WatchFailure> refusal;
    switch (end.kind) {
        case PathWalkEnd::Kind::Directory: {
            WatchUse use{followed.dir, WatchScope::Contents, {}};
            Result<int, WatchFailure> made = backend_.watch(end.directory, use);
            if (made) {
                watch = *made;
                holds.push_back(Hold{end.directory, *made, std::move(use)});
            } else if (!made.error().path_missing()) {
                refusal = std::move(made).error();
            }
            break;
        }
        case PathWalkEnd::Kind::Missing:
            refusal = std::move(refused_above);
            break;
        case PathWalkEnd::Kind::Failed:
            refusal = watch_failure(followed.dir, end.error);
            break;
    }

    // Another watch is another directory: whatever it holds is news.
    if (watch && followed.walked && watch != followed.watch) update.appeared.push_back(followed.dir);
    followed.watch = watch;
    followed.walked = true;
    followed.holds = std::move(holds);
    if (refusal && !followed.refused) update.refused.emplace_back(followed.dir, std::move(*refusal));
    followed.refused = refusal.has_value();
}

std::vector<DirectoryWatches::Hold> DirectoryWatches::all_holds() const {
    std::vector<Hold> holds;
    for (const Followed& followed : followed_) holds.insert(holds.end(), followed.holds.begin(), followed.holds.end());
    return holds;
}

// Ends each use that no followed path holds any more; two paths that hold
// one use share it, so it ends once.
void DirectoryWatches::release_unneeded(const std::vector<Hold>& before) {
    const std::vector<Hold> kept = all_holds();
    std::vector<Hold> released;
    for (const Hold& hold : before) {
        if (std::find(kept.begin(), kept.end(), hold) != kept.end()) continue;
        if (std::find(released.begin(), released.end(), hold) != released.end()) continue;
        backend_.unwatch(hold.number, hold.use);
        released.push_back(hold);
    }
}

bool DirectoryWatches::is_watched(const fs::path& dir) const {
    for (const Followed& followed : followed_) {
        if (same_path(followed.dir, dir)) return followed.watch.has_value();
    }
    return false;
}

std::vector<fs::path> DirectoryWatches::watched_paths() const {
    std::vector<fs::path> paths;
    for (const Hold& hold : all_holds()) {
        if (std::find(paths.begin(), paths.end(), hold.directory) == paths.end()) paths.push_back(hold.directory);
    }
    return paths;
}

}  // namespace velk_core::watcher
