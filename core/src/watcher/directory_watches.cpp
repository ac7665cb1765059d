#include "watcher/directory_watches.hpp"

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

bool DirectoryWatches::has_refused() const {
    return std::any_of(followed_.begin(), followed_.end(), [](const Followed& f) { return f.refused; });
}

DirectoryWatches::Update DirectoryWatches::update() {
    // Most batches change nothing here: every directory is watched.
    const bool checks_pending = std::any_of(watches_.begin(), watches_.end(), [](const Watch& w) { return w.suspect; });
    const bool unwatched =
        std::any_of(followed_.begin(), followed_.end(), [](const Followed& f) { return !f.watched || f.refused; });
    if (!followed_changed_ && !checks_pending && !unwatched) return {};
    followed_changed_ = false;

    check_suspect_watches();
    Update update;
    for (Followed& followed : followed_) follow_path(followed, update);
    drop_unneeded_watches();
    return update;
}

void DirectoryWatches::follow_path(Followed& followed, Update& update) {
    // From the top down: each directory is watched before the one below it
    // is looked for, so one made in between is heard of.
    std::optional<WatchFailure> refusal;
    bool path_exists = true;
    std::vector<fs::path> above = ancestors(followed.dir);
    for (auto ancestor = above.rbegin(); ancestor != above.rend(); ++ancestor) {
        if (find_watch(*ancestor) != nullptr) {
            refusal.reset();
            continue;
        }
        Result<int, WatchFailure> made = watch(*ancestor, WatchScope::Names);
        if (made) {
            refusal.reset();
        } else if (made.error().path_missing()) {
            path_exists = false;
            break;
        } else {
            refusal = std::move(made).error();  // matters only above a missing directory
        }
    }
    if (path_exists) {
        refusal.reset();
        const Watch* held = find_watch(followed.dir);
        if (held != nullptr && held->scope == WatchScope::Contents) {
            followed.watched = true;
        } else {
            Result<int, WatchFailure> made = watch(followed.dir, WatchScope::Contents);
            followed.watched = static_cast<bool>(made);
            if (!made && !made.error().path_missing()) refusal = std::move(made).error();
        }
    } else {
        followed.watched = false;
    }

    if (followed.watched) {
        if (followed.was_missing) update.appeared.push_back(followed.dir);
        followed.was_missing = false;
    } else {
        followed.was_missing = true;
    }
    if (refusal && !followed.refused) update.refused.emplace_back(followed.dir, std::move(*refusal));
    followed.refused = refusal.has_value();
}

void DirectoryWatches::check_suspect_watches() {
    for (auto it = watches_.begin(); it != watches_.end();) {
        if (!it->suspect) {
            ++it;
            continue;
        }
        it->suspect = false;
        Result<int, WatchFailure> now = backend_.watch(it->path, it->scope);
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

Result<int, WatchFailure> DirectoryWatches::watch(const fs::path& path, WatchScope scope) {
    Result<int, WatchFailure> made = backend_.watch(path, scope);
    if (!made) return made;
    if (Watch* held = find_watch(path)) {
        // A wider scope for a path watched already: the watch it has, grown.
        held->scope = WatchScope::Contents;
        if (held->number != *made) release(std::exchange(held->number, *made));
    } else {
        watches_.push_back(Watch{path, *made, scope});
    }
    return made;
}

void DirectoryWatches::drop_unneeded_watches() {
    std::vector<const Watch*> needed;
    for (const Followed& followed : followed_) {
        if (const Watch* watch = find_watch(followed.dir)) needed.push_back(watch);
        for (const fs::path& ancestor : ancestors(followed.dir)) {
            if (const Watch* watch = find_watch(ancestor)) needed.push_back(watch);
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
