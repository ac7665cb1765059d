#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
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
// after another was removed is never taken for it.
class FakeInotify {
public:
    Result<int> watch(const fs::path& path) {
        struct stat metadata {};
        if (::stat(path.c_str(), &metadata) != 0 || !S_ISDIR(metadata.st_mode)) return Error{"not a directory"};
        for (const auto& [number, held] : held_) {
            if (held.device == metadata.st_dev && held.inode == metadata.st_ino) return number;
        }
        UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!fd) return Error{"cannot open"};
        held_.emplace(next_, Held{metadata.st_dev, metadata.st_ino, std::move(fd)});
        return next_++;
    }
    void unwatch(int number) { held_.erase(number); }

private:
    struct Held {
        dev_t device;
        ino_t inode;
        UniqueFd fd;
    };
    std::map<int, Held> held_;
    int next_ = 1;
};

// Directory watches over the fake; paths are shown relative to the scratch
// directory.
class DirectoryWatchesTest : public ::testing::Test {
protected:
    DirectoryWatchesTest()
        : watches({[this](const fs::path& path) { return inotify.watch(path); },
                   [this](int number) { inotify.unwatch(number); }}) {}

    std::string relative(const fs::path& path) const {
        return path == root.path() ? "." : fs::relative(path, root.path()).string();
    }
    Paths watched() const {
        Paths paths;
        for (const fs::path& path : watches.watched_paths()) paths.push_back(relative(path));
        return paths;
    }
    Paths update() {
        Paths paths;
        for (const fs::path& path : watches.update()) paths.push_back(relative(path));
        return paths;
    }

    ScratchDir root;
    FakeInotify inotify;
    DirectoryWatches watches;
};

TEST_F(DirectoryWatchesTest, AnExistingDirectoryIsWatchedItself) {
    fs::create_directory(root / "journals");
    watches.follow(root / "journals");
    EXPECT_EQ(update(), Paths{}) << "there from the start: nothing appeared";
    EXPECT_EQ(watched(), Paths{"journals"});
    EXPECT_TRUE(watches.is_watched(root / "journals"));
}

TEST_F(DirectoryWatchesTest, AMissingDirectoryIsFollowedDownItsPathUntilItAppears) {
    const fs::path dir = root / "a" / "b" / "journals";
    watches.follow(dir);
    EXPECT_EQ(update(), Paths{});
    EXPECT_EQ(watched(), Paths{"."});
    EXPECT_FALSE(watches.is_watched(dir));

    fs::create_directory(root / "a");
    EXPECT_EQ(update(), Paths{});
    EXPECT_EQ(watched(), Paths{"a"}) << "the watch moves down; the one above goes";

    // Made all at once: found by looking again after each new watch.
    fs::create_directories(dir);
    EXPECT_EQ(update(), Paths{"a/b/journals"});
    EXPECT_EQ(watched(), Paths{"a/b/journals"});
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
    EXPECT_EQ(watched(), Paths{"a/journals"});

    fs::remove(dir);
    watches.suspect(dir);
    EXPECT_EQ(update(), Paths{});
    EXPECT_EQ(watched(), Paths{"a"});

    fs::create_directory(dir);
    EXPECT_EQ(update(), Paths{"a/journals"});
    EXPECT_EQ(watched(), Paths{"a/journals"});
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
    EXPECT_EQ(watched(), Paths{"outer"}) << "one watch for the followed directory and the missing one below it";

    fs::create_directory(inner);
    EXPECT_EQ(update(), Paths{"outer/inner"});
    EXPECT_EQ(watched(), (Paths{"outer", "outer/inner"}));

    watches.unfollow(outer);
    (void)update();
    EXPECT_EQ(watched(), Paths{"outer/inner"});
    watches.unfollow(inner);
    (void)update();
    EXPECT_EQ(watched(), Paths{});
}

}  // namespace
}  // namespace velk_core::watcher
