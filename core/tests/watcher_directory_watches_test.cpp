#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "journal_test_support.hpp"
#include "util/unique_fd.hpp"
#include "watcher/directory_watches.hpp"

namespace velk_core::watcher {
namespace {

using velk_test::ScratchDir;
namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

// Watches as inotify keeps them: one per directory, whatever the path that
// led to it, and holding on to the directory, so that a directory made
// after another was removed is never taken for it. It has room for `room`
// watches, and refuses the paths in `refusing` as if without permission.
class FakeInotify {
public:
    Result<int, WatchFailure> watch(const fs::path& path, WatchScope scope) {
        struct stat metadata {};
        if (::stat(path.c_str(), &metadata) != 0) return failure(errno);
        if (!S_ISDIR(metadata.st_mode)) return failure(ENOTDIR);
        if (refusing.contains(path)) return failure(EACCES);
        for (auto& [number, held] : held_) {
            if (held.device == metadata.st_dev && held.inode == metadata.st_ino) {
                if (scope == WatchScope::Contents) held.scope = scope;
                return number;
            }
        }
        if (held_.size() >= room) return failure(ENOSPC);
        UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!fd) return failure(errno);
        held_.emplace(next_, Held{metadata.st_dev, metadata.st_ino, scope, std::move(fd)});
        return next_++;
    }
    void unwatch(int number) { held_.erase(number); }

    std::size_t held() const { return held_.size(); }
    // The scope of the watch on `path`'s directory, if it has one.
    std::optional<WatchScope> scope_of(const fs::path& path) const {
        struct stat metadata {};
        if (::stat(path.c_str(), &metadata) != 0) return std::nullopt;
        for (const auto& [number, held] : held_) {
            if (held.device == metadata.st_dev && held.inode == metadata.st_ino) return held.scope;
        }
        return std::nullopt;
    }

    std::size_t room = 1000;
    std::set<fs::path> refusing;

private:
    struct Held {
        dev_t device;
        ino_t inode;
        WatchScope scope;
        UniqueFd fd;
    };
    static WatchFailure failure(int error) { return WatchFailure{error, std::strerror(error)}; }

    std::map<int, Held> held_;
    int next_ = 1;
};

// Directory watches over the fake; paths are shown relative to the scratch
// directory, and only those within it.
class DirectoryWatchesTest : public ::testing::Test {
protected:
    DirectoryWatchesTest()
        : watches({[this](const fs::path& path, WatchScope scope) { return inotify.watch(path, scope); },
                   [this](int number) { inotify.unwatch(number); }}) {}

    std::string relative(const fs::path& path) const {
        return path == root.path() ? "." : path.lexically_relative(root.path()).string();
    }
    Paths watched() const {
        Paths paths;
        for (const fs::path& path : watches.watched_paths()) {
            const std::string shown = relative(path);
            if (!shown.starts_with("..")) paths.push_back(shown);
        }
        return paths;
    }
    Paths update() {
        last = watches.update();
        Paths paths;
        for (const fs::path& path : last.appeared) paths.push_back(relative(path));
        return paths;
    }
    Paths refused() const {
        Paths paths;
        for (const auto& [dir, failure] : last.refused) paths.push_back(relative(dir) + ": " + failure.text);
        return paths;
    }
    // Watches the scratch directory and every directory above it take.
    std::size_t watches_to_root() const {
        std::size_t count = 1;
        for (fs::path at = root.path(); at != at.root_path(); at = at.parent_path()) ++count;
        return count;
    }

    ScratchDir root;
    FakeInotify inotify;
    DirectoryWatches watches;
    DirectoryWatches::Update last;
};

TEST_F(DirectoryWatchesTest, AnExistingDirectoryIsWatchedItself) {
    fs::create_directory(root / "journals");
    watches.follow(root / "journals");
    EXPECT_EQ(update(), Paths{}) << "there from the start: nothing appeared";
    EXPECT_EQ(watched(), (Paths{".", "journals"})) << "every directory above it, for renames";
    EXPECT_EQ(watches.watched_paths().size(), watches_to_root() + 1);
    EXPECT_TRUE(watches.is_watched(root / "journals"));
    EXPECT_EQ(inotify.scope_of(root / "journals"), WatchScope::Contents);
    EXPECT_EQ(inotify.scope_of(root.path()), WatchScope::Names);
}

TEST_F(DirectoryWatchesTest, AMissingDirectoryIsFollowedDownItsPathUntilItAppears) {
    const fs::path dir = root / "a" / "b" / "journals";
    watches.follow(dir);
    EXPECT_EQ(update(), Paths{});
    EXPECT_EQ(watched(), Paths{"."});
    EXPECT_FALSE(watches.is_watched(dir));

    fs::create_directory(root / "a");
    EXPECT_EQ(update(), Paths{});
    EXPECT_EQ(watched(), (Paths{".", "a"})) << "the watches go down the path";

    // Made all at once: found by looking down from each new watch.
    fs::create_directories(dir);
    EXPECT_EQ(update(), Paths{"a/b/journals"});
    EXPECT_EQ(watched(), (Paths{".", "a", "a/b", "a/b/journals"}));
    EXPECT_EQ(update(), Paths{}) << "reported once";
}

TEST_F(DirectoryWatchesTest, ARemovedDirectoryIsFollowedAgainAndReportedWhenMadeAgain) {
    const fs::path dir = root / "a" / "journals";
    fs::create_directories(dir);
    watches.follow(dir);
    EXPECT_EQ(update(), Paths{});

    // A removal that left the directory in place changes nothing.
    watches.suspect(dir);
    EXPECT_EQ(update(), Paths{});
    EXPECT_EQ(watched(), (Paths{".", "a", "a/journals"}));

    fs::remove(dir);
    watches.suspect(dir);
    EXPECT_EQ(update(), Paths{});
    EXPECT_EQ(watched(), (Paths{".", "a"}));

    fs::create_directory(dir);
    EXPECT_EQ(update(), Paths{"a/journals"});
    EXPECT_EQ(watched(), (Paths{".", "a", "a/journals"}));
}

TEST_F(DirectoryWatchesTest, ADirectoryReplacedByAnotherIsReportedAsNew) {
    const fs::path dir = root / "journals";
    fs::create_directory(dir);
    watches.follow(dir);
    (void)update();

    // Moved away and made again before the worker looked: only the
    // directory's identity tells.
    fs::rename(dir, root / "journals.old");
    fs::create_directory(dir);
    watches.suspect(dir);
    EXPECT_EQ(update(), Paths{"journals"});

    // A directory above it removed: a rescan finds out as well.
    fs::remove_all(dir);
    fs::create_directory(dir);
    watches.suspect_all();
    EXPECT_EQ(update(), Paths{"journals"});

    fs::remove_all(root / "journals");
    watches.suspect(root.path());
    EXPECT_EQ(update(), Paths{});
    EXPECT_EQ(watched(), Paths{"."});
}

TEST_F(DirectoryWatchesTest, WatchesServeEveryDirectoryThatNeedsThem) {
    const fs::path outer = root / "outer";
    const fs::path inner = outer / "inner";
    fs::create_directory(outer);
    watches.follow(outer);
    watches.follow(inner);
    watches.follow(outer.string() + "/");  // the same directory
    EXPECT_EQ(update(), Paths{});
    EXPECT_EQ(watched(), (Paths{".", "outer"})) << "one watch for the followed directory and the missing one below it";

    fs::create_directory(inner);
    EXPECT_EQ(update(), Paths{"outer/inner"});
    EXPECT_EQ(watched(), (Paths{".", "outer", "outer/inner"}));

    watches.unfollow(outer);
    (void)update();
    EXPECT_EQ(watched(), (Paths{".", "outer", "outer/inner"})) << "still above the other";
    EXPECT_EQ(inotify.scope_of(outer), WatchScope::Contents) << "a watch's scope only grows";
    watches.unfollow(inner);
    (void)update();
    EXPECT_EQ(watches.watched_paths(), std::vector<fs::path>{});
    EXPECT_EQ(inotify.held(), 0U);
}

// What the path names is followed, whatever directory it named first.
TEST_F(DirectoryWatchesTest, APathThatComesToNameAnotherDirectoryIsFollowed) {
    // A directory above renamed away and made anew under its name.
    const fs::path dir = root / "prefix" / "journals";
    fs::create_directories(dir);
    watches.follow(dir);
    (void)update();
    fs::rename(root / "prefix", root / "prefix.old");
    watches.suspect(root / "prefix");
    EXPECT_EQ(update(), Paths{});
    EXPECT_EQ(watched(), Paths{"."}) << "the renamed directories are let go";
    fs::create_directories(dir);
    watches.suspect(root / "prefix");
    EXPECT_EQ(update(), Paths{"prefix/journals"});
    EXPECT_EQ(watches.watched_paths().size(), watches_to_root() + 2);
    EXPECT_EQ(inotify.held(), watches_to_root() + 2) << "no watch is left on the old directories";

    // A symbolic link on the path pointed elsewhere.
    fs::create_directories(root / "one" / "journals");
    fs::create_directories(root / "two" / "journals");
    fs::create_directory_symlink(root / "one", root / "link");
    const fs::path linked = root / "link" / "journals";
    watches.follow(linked);
    (void)update();
    fs::remove(root / "link");
    fs::create_directory_symlink(root / "two", root / "link");
    watches.suspect(root / "link");
    EXPECT_EQ(update(), Paths{"link/journals"});

    // After a mount (or lost events) every watch is checked.
    fs::remove_all(root / "two");
    fs::create_directories(root / "two" / "journals");
    watches.suspect_all();
    EXPECT_EQ(update(), Paths{"link/journals"});
}

TEST_F(DirectoryWatchesTest, ARefusedWatchIsReportedOnceAndTriedAgainUntilSet) {
    const fs::path journals = root / "journals";
    const fs::path other = root / "other";
    fs::create_directory(journals);
    fs::create_directory(other);
    // Room for the directories above and one followed directory.
    inotify.room = watches_to_root() + 1;
    watches.follow(journals);
    watches.follow(other);
    EXPECT_EQ(update(), Paths{});
    EXPECT_EQ(refused(), Paths{"other: No space left on device"});
    EXPECT_TRUE(watches.has_refused());
    EXPECT_EQ(update(), Paths{});
    EXPECT_EQ(refused(), Paths{}) << "reported once";

    inotify.room += 1;
    EXPECT_EQ(update(), Paths{"other"}) << "watched at last: what it holds is news";
    EXPECT_FALSE(watches.has_refused());

    // Made while no watch is to be had; and the directory above a missing
    // one refused counts as the directory's own refusal.
    inotify.room = inotify.held();
    fs::create_directory(root / "late");
    watches.follow(root / "late");
    (void)update();
    EXPECT_EQ(refused(), Paths{"late: No space left on device"});
    watches.follow(root / "late" / "missing" / "journals");
    (void)update();
    EXPECT_EQ(refused(), Paths{"late/missing/journals: No space left on device"});
    inotify.room = 1000;
    EXPECT_EQ(update(), Paths{"late"});
    EXPECT_FALSE(watches.has_refused()) << "the missing one waits below its watched parent";
}

TEST_F(DirectoryWatchesTest, ARefusedDirectoryAboveAWatchedOneCostsOnlyItsRenames) {
    fs::create_directories(root / "locked" / "journals");
    inotify.refusing.insert(root / "locked");
    watches.follow(root / "locked" / "journals");
    EXPECT_EQ(update(), Paths{});
    EXPECT_EQ(refused(), Paths{});
    EXPECT_FALSE(watches.has_refused());
    EXPECT_EQ(watched(), (Paths{".", "locked/journals"}));
}

}  // namespace
}  // namespace velk_core::watcher
