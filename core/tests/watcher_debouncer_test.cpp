/*
 * Runs a real Debouncer with a 100 ms time-out against scratch directories and reads what it
 * delivers through a channel. Watching builds the channel, hands the sender to Debouncer::create
 * and keeps the receiver, and its events method drains batches into describe strings and error
 * texts. The tests check how bursts of writes fold, and that only the watched directory itself is
 * reported. They also check how paths are spelled for each watch use, the errors for paths that
 * cannot be watched, counting of uses on one watch, and that dropping the debouncer disconnects
 * the channel.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "journal_test_support.hpp"
#include "watcher/debouncer.hpp"

namespace velk_core::watcher {
namespace {

using namespace std::chrono_literals;
using velk_test::append_file;
using velk_test::ScratchDir;
using velk_test::write_file;

// A debouncer with a short time-out and the receiving end of its channel.
struct Watching {
    // Delegates to the private constructor so the channel pair can be split: the sender goes to
    // the debouncer and the receiver is kept.
    Watching() : Watching(concurrency::Channel<DebounceResult>::unbounded()) {}

    // Every event delivered until `expected` have come and then nothing more
    // arrives for a while.
    std::vector<std::string> events(std::size_t expected = 0) {
        std::vector<std::string> seen;
        // Waits up to 10 s while fewer than expected strings have arrived, and after that only 400
        // ms, four time-outs, for anything more. The loop ends at the first wait that yields no
        // message, whether it timed out or the channel closed. With expected 0 this only checks
        // that nothing more arrives within 400 ms.
        while (auto batch = batches.recv_until(concurrency::deadline_after(seen.size() < expected ? 10s : 400ms)).message) {
            // A batch holds either debounced events or errors. Errors become "error " plus their
            // text, so both kinds fit in one list of strings.
            if (auto* events = std::get_if<std::vector<DebouncedEvent>>(&*batch)) {
                for (const DebouncedEvent& debounced : *events) seen.push_back(describe(debounced.event));
            } else {
                for (const Error& error : std::get<std::vector<Error>>(*batch)) seen.push_back("error " + error.text());
            }
        }
        return seen;
    }

    // Optional, so a test can destroy the debouncer while keeping the receiver.
    std::optional<Debouncer> debouncer;
    concurrency::Receiver<DebounceResult> batches;

private:
    explicit Watching(std::pair<concurrency::Sender<DebounceResult>, concurrency::Receiver<DebounceResult>> channel)
        : batches(std::move(channel.second)) {
        // EXPECT rather than ASSERT, because gtest allows fatal assertions only in functions that
        // return void, and a constructor does not count as one. The debouncer is set only when
        // creation succeeds.
        Result<Debouncer> created = Debouncer::create(100ms, std::nullopt, std::move(channel.first));
        EXPECT_TRUE(created.ok());
        if (created) debouncer.emplace(std::move(created).value());
    }
};

// Quotes a path in double quotes, the way the expected event strings spell paths.
std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

TEST(DebouncerTest, ABurstOfWritesArrivesFoldedAfterTheTimeOut) {
    ScratchDir dir;
    Watching watching;
    ASSERT_TRUE(watching.debouncer->watch(dir.path()).ok());

    // writing measures how long the 50 writes took, which limits how many time-outs they can
    // spread over.
    const auto start = std::chrono::steady_clock::now();
    {
        std::ofstream journal(dir / "Journal.log");
        // Flushing after each line makes every line a separate write.
        for (int i = 0; i < 50; ++i) journal << "line\n" << std::flush;  // one write, one notification
    }
    const auto writing = std::chrono::steady_clock::now() - start;
    auto first = watching.batches.recv_until(concurrency::deadline_after(10s));
    ASSERT_TRUE(first);
    // The first batch cannot arrive before one time-out has passed since the first event.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms) << "delivered before the time-out";

    std::vector<std::string> seen;
    for (const DebouncedEvent& debounced : std::get<std::vector<DebouncedEvent>>(*first.message)) {
        seen.push_back(describe(debounced.event));
    }
    // If the first batch held only the creation, this waits for at least one write to follow.
    for (std::string& more : watching.events(seen.size() < 2 ? 1 : 0)) seen.push_back(std::move(more));
    const std::string path = quoted(dir / "Journal.log");
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], "Create(File) [" + path + "]");
    // Writes fold into one notification per time-out at most (the machine
    // may be slow enough to spread them over several).
    const auto most = 1 + writing / 100ms;
    EXPECT_LE(static_cast<long>(seen.size() - 1), static_cast<long>(most));
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], "Modify(Data) [" + path + "]");
}

TEST(DebouncerTest, WatchesOnlyTheDirectoryItself) {
    ScratchDir dir;
    Watching watching;
    ASSERT_TRUE(watching.debouncer->watch(dir.path()).ok());
    std::filesystem::create_directory(dir / "sub");
    // Creating the subdirectory is a change in the watched directory itself, so it is reported.
    EXPECT_EQ(watching.events(1), std::vector<std::string>{"Create(Folder) [" + quoted(dir / "sub") + "]"});

    write_file(dir / "sub" / "Market.json", "{}");
    append_file(dir / "sub" / "Market.json", "\n");
    EXPECT_EQ(watching.events(), std::vector<std::string>{}) << "a file in a subdirectory is not watched";
}

TEST(DebouncerTest, ReportsPathsUnderTheSpellingThatWasWatched) {
    ScratchDir dir;
    Watching watching;
    // The watched spelling ends in "/./", and the expected paths join the file name onto this
    // spelling exactly as given.
    const std::filesystem::path spelling = dir.path().string() + "/./";
    ASSERT_TRUE(watching.debouncer->watch(spelling).ok());
    write_file(dir / "Cargo.json", "{}");
    const std::string path = quoted(spelling / "Cargo.json");
    // write_file yields a creation and a separate write, both under the same spelling.
    EXPECT_EQ(watching.events(2),
              (std::vector<std::string>{"Create(File) [" + path + "]", "Modify(Data) [" + path + "]"}));
}

TEST(DebouncerTest, RefusesWhatItCannotWatchAndEndsAWatchWithItsLastUse) {
    ScratchDir dir;
    write_file(dir / "file", "x");
    std::filesystem::create_directory_symlink(dir.path(), dir / "link");
    Watching watching;
    // Each refusal names the quoted path and the OS error. A symbolic link to a directory is
    // refused as not being a directory.
    EXPECT_EQ(watching.debouncer->watch(dir / "missing").error().text,
              "cannot watch " + quoted(dir / "missing") + ": No such file or directory (os error 2)");
    EXPECT_EQ(watching.debouncer->watch(dir / "file").error().text,
              "cannot watch " + quoted(dir / "file") + ": Not a directory (os error 20)");
    EXPECT_EQ(watching.debouncer->watch(dir / "link").error().text,
              "cannot watch " + quoted(dir / "link") + ": Not a directory (os error 20)")
        << "a link is not followed";

    // Two uses of the same directory share one watch number, and each use reports paths under its
    // own root.
    const WatchUse first{dir / "first"};
    const WatchUse second{dir / "second"};
    const auto number = watching.debouncer->watch(dir.path(), first);
    ASSERT_TRUE(number.ok());
    EXPECT_EQ(watching.debouncer->watch(dir.path(), second).value(), *number);
    // Removing the first use keeps the watch alive for the second, so the append is reported only
    // under the second root.
    watching.debouncer->unwatch(*number, first);
    append_file(dir / "file", "y");
    EXPECT_EQ(watching.events(1), std::vector<std::string>{"Modify(Data) [" + quoted(dir / "second" / "file") + "]"});
    watching.debouncer->unwatch(*number, second);
    append_file(dir / "file", "z");
    EXPECT_EQ(watching.events(), std::vector<std::string>{}) << "gone with its last use";
    // Unwatching a use that is already gone must do nothing.
    watching.debouncer->unwatch(*number, second);  // gone already: nothing to do
}

// Each use is told under its own spelling; a use for one name on the way is
// told only of that name and of the directory itself.
TEST(DebouncerTest, TellsEachUseOfAWatchWhatItLooksAt) {
    // Root /b has both a whole-directory use and a Names use for sub, while /c has only the Names
    // use.
    ScratchDir parent;
    const std::filesystem::path dir = parent / "journals";
    std::filesystem::create_directory(dir);
    Watching watching;
    ASSERT_TRUE(watching.debouncer->watch(dir, WatchUse{"/a"}).ok());
    ASSERT_TRUE(watching.debouncer->watch(dir, WatchUse{"/b"}).ok());
    ASSERT_TRUE(watching.debouncer->watch(dir, WatchUse{"/b", WatchScope::Names, "sub"}).ok());
    ASSERT_TRUE(watching.debouncer->watch(dir, WatchUse{"/c", WatchScope::Names, "sub"}).ok());
    write_file(dir / "other", "");
    std::filesystem::create_directory(dir / "sub");
    // The file other reaches only the whole-directory uses /a and /b. The creation of sub reaches
    // all three roots, and /b only once despite its two uses.
    EXPECT_EQ(watching.events(5), (std::vector<std::string>{
                                      "Create(File) [\"/a/other\"]",
                                      "Create(File) [\"/b/other\"]",
                                      "Create(Folder) [\"/a/sub\"]",
                                      "Create(Folder) [\"/b/sub\"]",
                                      "Create(Folder) [\"/c/sub\"]",
                                  }));
    std::filesystem::remove(dir / "other");
    std::filesystem::remove(dir / "sub");
    std::filesystem::remove(dir);
    // Removing the watched directory itself is reported to every use, Names uses included, as
    // removal of that use's root.
    EXPECT_EQ(watching.events(8), (std::vector<std::string>{
                                      "Remove(File) [\"/a/other\"]",
                                      "Remove(File) [\"/b/other\"]",
                                      "Remove(Folder) [\"/a/sub\"]",
                                      "Remove(Folder) [\"/b/sub\"]",
                                      "Remove(Folder) [\"/c/sub\"]",
                                      "Remove(Folder) [\"/a\"]",
                                      "Remove(Folder) [\"/b\"]",
                                      "Remove(Folder) [\"/c\"]",
                                  }));
}

TEST(DebouncerTest, ADirectoryRemovedWhileWatchedIsReportedOnce) {
    ScratchDir parent;
    const std::filesystem::path dir = parent / "journals";
    std::filesystem::create_directory(dir);
    Watching watching;
    ASSERT_TRUE(watching.debouncer->watch(dir).ok());
    // Removing the empty watched directory is the only change made.
    std::filesystem::remove(dir);
    EXPECT_EQ(watching.events(1), std::vector<std::string>{"Remove(Folder) [" + quoted(dir) + "]"});

    // The kernel dropped the watch with the directory: a new directory of the
    // same name is not watched.
    std::filesystem::create_directory(dir);
    write_file(dir / "Cargo.json", "{}");
    EXPECT_EQ(watching.events(), std::vector<std::string>{});
}

TEST(DebouncerTest, DroppingTheDebouncerClosesItsChannel) {
    ScratchDir dir;
    Watching watching;
    ASSERT_TRUE(watching.debouncer->watch(dir.path()).ok());
    // Resetting the optional destroys the debouncer, while the test keeps the receiver.
    watching.debouncer.reset();
    write_file(dir / "Cargo.json", "{}");
    // For the later write the receiver must see Disconnected within 10 s, not a batch.
    EXPECT_EQ(watching.batches.recv_until(concurrency::deadline_after(10s)).error, concurrency::RecvError::Disconnected);
}

}  // namespace
}  // namespace velk_core::watcher
