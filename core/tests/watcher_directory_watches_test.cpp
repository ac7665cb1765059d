#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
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
// after another was removed is never taken for it. A watch keeps its uses
// and goes with the last. It has room for `room` watches, refuses the paths
// in `refusing` as if without permission, and follows no link.
class FakeInotify {
public:
    Result<int, WatchFailure> watch(const fs::path& path, const WatchUse& use) {
        struct stat metadata {};
        if (::lstat(path.c_str(), &metadata) != 0) return failure(errno);
        if (!S_ISDIR(metadata.st_mode)) return failure(ENOTDIR);
        if (refusing.contains(path)) return failure(EACCES);
        for (auto& [number, held] : held_) {
            if (held.device == metadata.st_dev && held.inode == metadata.st_ino) {
                if (std::find(held.uses.begin(), held.uses.end(), use) == held.uses.end()) held.uses.push_back(use);
                return number;
            }
        }
        if (held_.size() >= room) return failure(ENOSPC);
        UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!fd) return failure(errno);
        held_.emplace(next_, Held{metadata.st_dev, metadata.st_ino, {use}, std::move(fd)});
        return next_++;
    }
    void unwatch(int number, const WatchUse& use) {
        auto held = held_.find(number);
        ASSERT_NE(held, held_.end()) << "a use of a watch that is gone";
        auto& uses = held->second.uses;
        ASSERT_NE(std::find(uses.begin(), uses.end(), use), uses.end()) << "a use let go twice";
        std::erase(uses, use);
        if (uses.empty()) held_.erase(held);
    }

    std::size_t held() const { return held_.size(); }
    // The uses of the watch on `path`'s directory, shown as "spelling:entry"
    // for names and "spelling" for contents, with absolute spellings shown
    // relative to `root`.
    std::vector<std::string> uses_of(const fs::path& path, const fs::path& root) const {
        struct stat metadata {};
        std::vector<std::string> shown;
        if (::stat(path.c_str(), &metadata) != 0) return shown;
        for (const auto& [number, held] : held_) {
            if (held.device != metadata.st_dev || held.inode != metadata.st_ino) continue;
            for (const WatchUse& use : held.uses) {
                const std::string spelling = use.spelling == root        ? std::string(".")
                                             : use.spelling.is_relative() ? use.spelling.string()
                                                                          : use.spelling.lexically_relative(root).string();
                shown.push_back(use.scope == WatchScope::Names ? spelling + ":" + use.entry : spelling);
            }
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    std::size_t room = 1000;
    std::set<fs::path> refusing;

private:
    struct Held {
        dev_t device;
        ino_t inode;
        std::vector<WatchUse> uses;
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
        : watches({[this](const fs::path& path, const WatchUse& use) { return inotify.watch(path, use); },
                   [this](int number, const WatchUse& use) { inotify.unwatch(number, use); }}) {}

    std::string relative(const fs::path& path) const {
        if (path.is_relative()) return path.string();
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
    // An update after a change of names somewhere.
    Paths recheck() {
        watches.recheck();
        return update();
    }
    Paths refused() const {
        Paths paths;
        for (const auto& [dir, failure] : last.refused) paths.push_back(relative(dir) + ": " + failure.text);
        return paths;
    }
    Paths uses_of(const fs::path& path) const { return inotify.uses_of(path, root.path()); }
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
    EXPECT_EQ(uses_of(root / "journals"), Paths{"journals"}) << "its contents, under its own spelling";
    EXPECT_EQ(uses_of(root.path()), Paths{".:journals"}) << "above it, only the name on the path";
}

TEST_F(DirectoryWatchesTest, AMissingDirectoryIsFollowedDownItsPathUntilItAppears) {
    const fs::path dir = root / "a" / "b" / "journals";
    watches.follow(dir);
    EXPECT_EQ(update(), Paths{});
    EXPECT_EQ(watched(), Paths{"."});
    EXPECT_FALSE(watches.is_watched(dir));

    fs::create_directory(root / "a");
    EXPECT_EQ(recheck(), Paths{});
    EXPECT_EQ(watched(), (Paths{".", "a"})) << "the watches go down the path";

    // Made all at once: found by looking down from each new watch.
    fs::create_directories(dir);
    EXPECT_EQ(recheck(), Paths{"a/b/journals"});
    EXPECT_EQ(watched(), (Paths{".", "a", "a/b", "a/b/journals"}));
    EXPECT_EQ(update(), Paths{}) << "reported once";
}

TEST_F(DirectoryWatchesTest, ARemovedDirectoryIsFollowedAgainAndReportedWhenMadeAgain) {
    const fs::path dir = root / "a" / "journals";
    fs::create_directories(dir);
    watches.follow(dir);
    EXPECT_EQ(update(), Paths{});

    // A removal that left the directory in place changes nothing.
    EXPECT_EQ(recheck(), Paths{});
    EXPECT_EQ(watched(), (Paths{".", "a", "a/journals"}));

    fs::remove(dir);
    EXPECT_EQ(recheck(), Paths{});
    EXPECT_EQ(watched(), (Paths{".", "a"}));

    fs::create_directory(dir);
    EXPECT_EQ(recheck(), Paths{"a/journals"});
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
    EXPECT_EQ(recheck(), Paths{"journals"});

    // A directory above it removed: a rescan finds out as well.
    fs::remove_all(dir);
    fs::create_directory(dir);
    EXPECT_EQ(recheck(), Paths{"journals"});

    fs::remove_all(root / "journals");
    EXPECT_EQ(recheck(), Paths{});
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
    EXPECT_EQ(recheck(), Paths{"outer/inner"});
    EXPECT_EQ(watched(), (Paths{".", "outer", "outer/inner"}));

    watches.unfollow(outer);
    (void)update();
    EXPECT_EQ(watched(), (Paths{".", "outer", "outer/inner"})) << "still above the other";
    EXPECT_EQ(uses_of(outer), Paths{"outer:inner"}) << "only the way to the other";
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
    EXPECT_EQ(recheck(), Paths{});
    EXPECT_EQ(watched(), Paths{"."}) << "the renamed directories are let go";
    fs::create_directories(dir);
    EXPECT_EQ(recheck(), Paths{"prefix/journals"});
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
    EXPECT_EQ(recheck(), Paths{"link/journals"});

    // After a mount (or lost events) every watch is checked.
    fs::remove_all(root / "two");
    fs::create_directories(root / "two" / "journals");
    EXPECT_EQ(recheck(), Paths{"link/journals"});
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

// Links are walked through as the kernel does: what is watched is where
// the path goes, each link's own directory and the directories its target
// lies in.
TEST_F(DirectoryWatchesTest, ThePathIsWalkedThroughItsLinks) {
    fs::create_directories(root / "real" / "journals");
    fs::create_directory(root / "steam");
    fs::create_directory_symlink("../real", root / "steam" / "link");  // relative, with ".."
    const fs::path dir = root / "steam" / "link" / "journals";
    watches.follow(dir);
    EXPECT_EQ(update(), Paths{});
    EXPECT_TRUE(watches.is_watched(dir));
    EXPECT_EQ(watched(), (Paths{".", "steam", "real", "real/journals"}));
    EXPECT_EQ(uses_of(root / "steam"), Paths{"steam:link"}) << "the link's own name";
    EXPECT_EQ(uses_of(root.path()), (Paths{".:real", ".:steam"}));
    EXPECT_EQ(uses_of(root / "real" / "journals"), Paths{"steam/link/journals"}) << "named as the path is";

    // The link's target removed and made again: another directory.
    fs::remove_all(root / "real");
    EXPECT_EQ(recheck(), Paths{});
    EXPECT_FALSE(watches.is_watched(dir));
    fs::create_directories(root / "real" / "journals");
    EXPECT_EQ(recheck(), Paths{"steam/link/journals"});

    // The link pointed elsewhere; then the old target's watches go.
    fs::create_directories(root / "other" / "journals");
    fs::remove(root / "steam" / "link");
    fs::create_directory_symlink(root / "other", root / "steam" / "link");
    EXPECT_EQ(recheck(), Paths{"steam/link/journals"});
    EXPECT_EQ(watched(), (Paths{".", "steam", "other", "other/journals"}));
    EXPECT_EQ(recheck(), Paths{}) << "a look that finds the same directory reports nothing";
}

TEST_F(DirectoryWatchesTest, ARelativePathIsWalkedFromTheCurrentDirectory) {
    const fs::path was = fs::current_path();
    fs::create_directories(root / "one");
    fs::create_directories(root / "two");
    fs::create_directory_symlink("one", root / "journals");
    fs::current_path(root.path());
    watches.follow("journals");
    EXPECT_EQ(update(), Paths{});
    EXPECT_EQ(uses_of(root / "one"), Paths{"journals"}) << "its events named as the path is";

    fs::remove(root / "journals");
    fs::create_directory_symlink("two", root / "journals");
    EXPECT_EQ(recheck(), Paths{"journals"});
    EXPECT_EQ(uses_of(root / "two"), Paths{"journals"});
    EXPECT_EQ(uses_of(root / "one"), Paths{});
    fs::current_path(was);
}

TEST_F(DirectoryWatchesTest, APathThroughTooManyLinksIsRefusedAsTheSystemWould) {
    struct Case {
        const char* label;
        int links;  // a chain of links, each to the next, the last to a directory; 0: a loop
        bool refused;
    };
    for (const Case& c : {Case{"forty links", 40, false}, Case{"forty-one links", 41, true},
                          Case{"a loop", 0, true}}) {
        SCOPED_TRACE(c.label);
        const fs::path base = root / c.label;
        fs::create_directories(base / "target");
        if (c.links == 0) {
            fs::create_directory_symlink("loop.b", base / "link.0");
            fs::create_directory_symlink("link.0", base / "loop.b");
        } else {
            for (int i = 0; i < c.links; ++i) {
                const std::string next = i + 1 < c.links ? "link." + std::to_string(i + 1) : "target";
                fs::create_directory_symlink(next, base / ("link." + std::to_string(i)));
            }
        }
        const fs::path dir = base / "link.0";
        watches.follow(dir);
        EXPECT_EQ(update(), Paths{});
        EXPECT_EQ(watches.is_watched(dir), !c.refused);
        EXPECT_EQ(refused(), c.refused ? Paths{relative(dir) + ": cannot watch \"" + dir.string() +
                                               "\": Too many levels of symbolic links (os error 40)"}
                                       : Paths{});
        watches.unfollow(dir);
        (void)update();
    }
    EXPECT_EQ(inotify.held(), 0U);
}

// Each followed path is told of its directory under its own spelling, so a
// directory that two paths name feeds both of their journals.
TEST_F(DirectoryWatchesTest, EveryPathToOneDirectoryHasAUseOfItsWatch) {
    fs::create_directories(root / "real" / "sub");
    fs::create_directory_symlink(root / "real", root / "link");
    watches.follow(root / "real");
    watches.follow(root / "link");
    watches.follow(root / "link" / "sub");  // below the first through the link
    EXPECT_EQ(update(), Paths{});
    EXPECT_EQ(uses_of(root / "real"), (Paths{"link", "real", "real:sub"}));
    EXPECT_EQ(uses_of(root / "real" / "sub"), Paths{"link/sub"});

    // The link pointed elsewhere: the real directory keeps its own use.
    fs::create_directory(root / "elsewhere");
    fs::remove(root / "link");
    fs::create_directory_symlink(root / "elsewhere", root / "link");
    EXPECT_EQ(recheck(), Paths{"link"});
    EXPECT_EQ(uses_of(root / "real"), Paths{"real"});
    EXPECT_EQ(uses_of(root / "elsewhere"), (Paths{"elsewhere:sub", "link"}));

    watches.unfollow(root / "real");
    watches.unfollow(root / "link");
    watches.unfollow(root / "link" / "sub");
    (void)update();
    EXPECT_EQ(inotify.held(), 0U);
}

}  // namespace
}  // namespace velk_core::watcher
