/*
 * Finds the directory a path names by doing the lookups itself: each component is checked with
 * lstat, and a symbolic link's target is spliced in front of the components still to walk. `at`
 * stays a path without links, which is why ".." can be taken on it by text alone. A missing entry
 * or a non-directory ends the walk as Missing; any other lookup error ends it as Failed, carrying
 * errno.
 */
#include "watcher/path_walk.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <optional>
#include <system_error>
#include <vector>

namespace velk_core::watcher {

namespace {

namespace fs = std::filesystem;

// The components of `path` after its root, in order.
void push_components_front(std::deque<std::string>& rest, const fs::path& path) {
    std::vector<std::string> components;
    for (const fs::path& element : path.relative_path()) components.push_back(element.native());
    // Inserting at the front makes a link's target be walked before what followed the link: for
    // "/a/l/c" with l -> "x/y", the rest becomes x, y, c.
    rest.insert(rest.begin(), components.begin(), components.end());
}

std::optional<fs::path> link_target(const fs::path& link) {
    std::error_code error;
    fs::path target = fs::read_symlink(link, error);
    if (error) return std::nullopt;
    return target;
}

}  // namespace

PathWalkEnd walk_path(const fs::path& path, const BeforeLookup& before_lookup) {
    std::error_code error;
    // A relative path starts in the current directory; if that cannot be read, the walk fails with
    // its error.
    fs::path at = path.is_absolute() ? path.root_path() : fs::current_path(error);
    if (error) return {PathWalkEnd::Kind::Failed, {}, error.value()};
    std::deque<std::string> rest;
    push_components_front(rest, path);

    int links = 0;
    while (!rest.empty()) {
        const std::string name = std::move(rest.front());
        rest.pop_front();
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            at = at.parent_path();  // `at` has no link on it; the root is its own parent
            continue;
        }
        before_lookup(at, name);
        const fs::path next = at / name;
        struct stat entry {};
        if (::lstat(next.c_str(), &entry) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) return {PathWalkEnd::Kind::Missing, {}, 0};
            return {PathWalkEnd::Kind::Failed, {}, errno};
        }
        if (S_ISLNK(entry.st_mode)) {
            // The count covers the whole walk, not one link chain, so the 41st link met fails with
            // ELOOP.
            if (++links > kMaxLinks) return {PathWalkEnd::Kind::Failed, {}, ELOOP};
            const std::optional<fs::path> target = link_target(next);
            if (!target) return {PathWalkEnd::Kind::Missing, {}, 0};  // gone meanwhile
            // A relative target stays in `at`, the directory that holds the link.
            if (target->is_absolute()) at = target->root_path();
            push_components_front(rest, *target);
            continue;
        }
        if (!S_ISDIR(entry.st_mode)) return {PathWalkEnd::Kind::Missing, {}, 0};
        at = next;
    }
    return {PathWalkEnd::Kind::Directory, at, 0};
}

}  // namespace velk_core::watcher
