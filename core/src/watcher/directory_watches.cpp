#include "watcher/directory_watches.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "concurrency/path_key.hpp"
#include "watcher/parent_directory.hpp"

namespace velk_core::watcher {

namespace {

namespace fs = std::filesystem;

bool same_path(const fs::path& a, const fs::path& b) { return concurrency::PathComponentsEqual{}(a, b); }

// The directories above `dir`, nearest first; the current directory stands
// for the empty parent of a relative path.
std::vector<fs::path> ancestors(const fs::path& dir) {
    std::vector<fs::path> found;
    fs::path at = dir;
    while (std::optional<fs::path> parent = parent_directory(at)) {
        if (parent->empty()) {
            if (!same_path(at, ".")) found.emplace_back(".");
            break;
        }
        found.push_back(*parent);
        at = std::move(*parent);
    }
    return found;
}

bool names_a_directory(const fs::path& path) {
    struct stat metadata {};
    return ::stat(path.c_str(), &metadata) == 0 && S_ISDIR(metadata.st_mode);
}

}  // namespace

void DirectoryWatches::follow(const fs::path& dir) {
    for (const Followed& followed : followed_) {
        if (same_path(followed.dir, dir)) return;
    }
    followed_.push_back(Followed{dir});
    followed_changed_ = true;
}

void DirectoryWatches::unfollow(const fs::path& dir) {
    std::erase_if(followed_, [&](const Followed& followed) { return same_path(followed.dir, dir); });
    followed_changed_ = true;
}

void DirectoryWatches::suspect(const fs::path& path) {
    for (Watch& watch : watches_) {
        // The watched directory, or one above it.
        for (std::optional<fs::path> at = watch.path; at && !at->empty(); at = parent_directory(*at)) {
            if (same_path(*at, path)) {
                watch.suspect = true;
                break;
            }
        }
    }
}

void DirectoryWatches::suspect_all() {
    for (Watch& watch : watches_) watch.suspect = true;
}

std::vector<fs::path> DirectoryWatches::update() {
    // Most batches change nothing here: every directory is watched.
    const bool checks_pending = std::any_of(watches_.begin(), watches_.end(), [](const Watch& w) { return w.suspect; });
    const bool missing = std::any_of(followed_.begin(), followed_.end(), [](const Followed& f) { return !f.watched; });
    if (!followed_changed_ && !checks_pending && !missing) return {};
    followed_changed_ = false;

    check_suspect_watches();
    std::vector<fs::path> appeared;
    for (Followed& followed : followed_) {
        // Each round watches a directory nearer to the followed one, which
        // may have been made meanwhile; watching before looking again means
        // that nothing made in between goes unseen.
        while (!followed.watched) {
            if (watch(followed.dir)) {
                followed.watched = true;
                if (followed.was_missing) appeared.push_back(followed.dir);
                followed.was_missing = false;
                break;
            }
            followed.was_missing = true;
            if (!watch_nearest_ancestor(followed)) break;
        }
    }
    drop_unneeded_watches();
    return appeared;
}

void DirectoryWatches::check_suspect_watches() {
    for (auto it = watches_.begin(); it != watches_.end();) {
        if (!it->suspect) {
            ++it;
            continue;
        }
        it->suspect = false;
        Result<int> now = backend_.watch(it->path);
        if (now && *now == it->number) {
            ++it;  // the same directory, still there
            continue;
        }
        // The kernel may have dropped the old watch already; it goes either way.
        const int old = std::exchange(it->number, -1);
        if (now) it->number = *now;
        release(old);
        lose_followed(it->path);
        if (now) {
            ++it;  // another directory under the name: watched now, new
        } else {
            it = watches_.erase(it);
        }
    }
}

// A followed directory whose watch went: whatever is found there from now
// on is new.
void DirectoryWatches::lose_followed(const fs::path& path) {
    for (Followed& followed : followed_) {
        if (!same_path(followed.dir, path)) continue;
        followed.watched = false;
        followed.was_missing = true;
    }
}

bool DirectoryWatches::watch(const fs::path& path) {
    if (find_watch(path) != nullptr) return true;
    Result<int> made = backend_.watch(path);
    if (!made) return false;
    watches_.push_back(Watch{path, *made});
    return true;
}

bool DirectoryWatches::watch_nearest_ancestor(const Followed& followed) {
    for (const fs::path& ancestor : ancestors(followed.dir)) {
        if (find_watch(ancestor) != nullptr) return false;  // watched already: wait for its events
        if (names_a_directory(ancestor) && watch(ancestor)) return true;
    }
    return false;
}

void DirectoryWatches::drop_unneeded_watches() {
    std::vector<const Watch*> needed;
    for (const Followed& followed : followed_) {
        if (followed.watched) {
            needed.push_back(find_watch(followed.dir));
            continue;
        }
        for (const fs::path& ancestor : ancestors(followed.dir)) {
            if (const Watch* watch = find_watch(ancestor)) {
                needed.push_back(watch);
                break;
            }
        }
    }
    std::vector<Watch> kept;
    std::vector<int> dropped;
    for (Watch& watch : watches_) {
        if (std::find(needed.begin(), needed.end(), &watch) != needed.end()) {
            kept.push_back(std::move(watch));
        } else {
            dropped.push_back(watch.number);
        }
    }
    watches_ = std::move(kept);
    for (int number : dropped) release(number);
}

// Ends a watch unless another path still uses it (two spellings or links of
// one directory share one watch).
void DirectoryWatches::release(int number) {
    if (number < 0) return;
    const bool shared =
        std::any_of(watches_.begin(), watches_.end(), [&](const Watch& watch) { return watch.number == number; });
    if (!shared) backend_.unwatch(number);
}

DirectoryWatches::Watch* DirectoryWatches::find_watch(const fs::path& path) {
    for (Watch& watch : watches_) {
        if (same_path(watch.path, path)) return &watch;
    }
    return nullptr;
}

const DirectoryWatches::Watch* DirectoryWatches::find_watch(const fs::path& path) const {
    return const_cast<DirectoryWatches*>(this)->find_watch(path);
}

bool DirectoryWatches::is_watched(const fs::path& dir) const {
    for (const Followed& followed : followed_) {
        if (same_path(followed.dir, dir)) return followed.watched;
    }
    return false;
}

std::vector<fs::path> DirectoryWatches::watched_paths() const {
    std::vector<fs::path> paths;
    for (const Watch& watch : watches_) paths.push_back(watch.path);
    return paths;
}

}  // namespace velk_core::watcher
