#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>
#include <variant>

#include "journal_probe.hpp"
#include "journal_test_support.hpp"
#include "watcher/journal_watcher.hpp"

namespace velk_core::watcher {

// What the tests look at inside a JournalWatcher.
class JournalWatcherProbe {
public:
    static JournalMap& journals(JournalWatcher& watcher) { return *watcher.journals_; }
    static bool has_worker(const JournalWatcher& watcher) { return watcher.worker_.joinable(); }
    static bool send_action(JournalWatcher& watcher, ActionMessage message) {
        return watcher.action_sender_->send(std::move(message));
    }
};

namespace {

using namespace std::chrono_literals;
using velk_test::append_file;
using velk_test::commander_line;
using velk_test::fileheader_line;
using velk_test::music_line;
using velk_test::ScratchDir;
using velk_test::write_file;
namespace fs = std::filesystem;

constexpr const char* kJournalName = "Journal.2025-01-02T101010.01.log";
constexpr auto kQuiet = 700ms;  // debounce time-out, ticks and a margin

// A JournalWatcher with the receiving end of its output channel.
class WatcherTest : public ::testing::Test {
protected:
    WatcherTest() : WatcherTest(concurrency::Channel<journal::WatchResult>::unbounded()) {}

    // The next `count` results, described; fewer if they do not come in time.
    std::vector<std::string> receive(std::size_t count, std::chrono::seconds limit = 10s) {
        std::vector<std::string> got;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (got.size() < count) {
            auto result = output.recv_until(deadline);
            if (!result) break;
            got.push_back(velk_test::describe(*result.message));
        }
        return got;
    }

    // Whatever arrives before the output has been quiet for kQuiet.
    std::vector<std::string> receive_until_quiet() {
        std::vector<std::string> got;
        while (auto result = output.recv_until(concurrency::deadline_after(kQuiet))) {
            got.push_back(velk_test::describe(*result.message));
        }
        return got;
    }

    // The `expected` results that should come, and any more that come after.
    std::vector<std::string> receive_all(std::size_t expected) {
        std::vector<std::string> got = receive(expected);
        for (std::string& more : receive_until_quiet()) got.push_back(std::move(more));
        return got;
    }

    // Waits until the worker has replayed the directory's journal and so
    // watches the directory (it does both under the journal's shard lock).
    void wait_until_initialised(const fs::path& dir) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        bool initialised = false;
        while (!initialised && std::chrono::steady_clock::now() < deadline) {
            JournalWatcherProbe::journals(*watcher).write(dir, [&](journal::Journal& j) { initialised = j.initialised(); });
            if (!initialised) std::this_thread::sleep_for(5ms);
        }
        ASSERT_TRUE(initialised) << dir;
    }

    // After a restart the journals are initialised already: probe with a
    // broken companion file until the new worker reports it.
    void restart_and_wait(const fs::path& dir) {
        ASSERT_TRUE(watcher->start().ok());
        bool heard = false;
        for (int attempt = 0; attempt < 20 && !heard; ++attempt) {
            write_file(dir / "Cargo.json", "{");
            heard = output.recv_until(concurrency::deadline_after(500ms)).ok();
        }
        ASSERT_TRUE(heard);
        receive_until_quiet();  // a late answer to an earlier probe
    }

    void start_and_wait(const std::vector<fs::path>& dirs) {
        ASSERT_TRUE(watcher->start().ok());
        for (const fs::path& dir : dirs) wait_until_initialised(dir);
    }

    std::optional<JournalWatcher> watcher;
    velk_test::Output output;

private:
    explicit WatcherTest(std::pair<journal::OutputSender, velk_test::Output> channel)
        : output(std::move(channel.second)) {
        watcher.emplace(std::move(channel.first));
    }
};

TEST_F(WatcherTest, AWatcherNeverStartedSendsNothing) {
    ScratchDir dir;
    write_file(dir / kJournalName, fileheader_line());
    watcher->add_impl(dir.path());
    append_file(dir / kJournalName, music_line("NoTrack"));
    write_file(dir / "Cargo.json", "{");
    EXPECT_EQ(receive_until_quiet(), std::vector<std::string>{});
}

TEST_F(WatcherTest, ReplaysSilentlyThenSendsAppendedLinesInOrder) {
    ScratchDir dir;
    write_file(dir / kJournalName, fileheader_line() + music_line("Replayed"));
    watcher->add_impl(dir.path());
    start_and_wait({dir.path()});
    append_file(dir / kJournalName, music_line("One") + music_line("Two"));
    append_file(dir / kJournalName, "{\"event\":\n");
    EXPECT_EQ(receive(3), (std::vector<std::string>{"Music:One", "Music:Two",
                                                     "error:EOF while parsing a value at line 2 column 0"}));
    EXPECT_EQ(receive_until_quiet(), std::vector<std::string>{});
}

TEST_F(WatcherTest, EachDirectoryFeedsItsOwnJournal) {
    ScratchDir a, b;
    write_file(a / kJournalName, fileheader_line());
    write_file(b / kJournalName, fileheader_line());
    // A directory inside another watched one is a journal of its own.
    const fs::path inner = a / "inner";
    fs::create_directory(inner);
    watcher->add_impl(a.path());
    watcher->add_impl(b.path());
    watcher->add_impl(inner);
    start_and_wait({a.path(), b.path(), inner});

    append_file(a / kJournalName, music_line("A"));
    append_file(inner / kJournalName, fileheader_line() + music_line("Inner"));
    std::vector<std::string> got = receive(1);
    EXPECT_EQ(got, std::vector<std::string>{"Music:A"});
    // The inner directory had no journal file at start: its new file is
    // switched to on creation and read from its start.
    EXPECT_EQ(receive_all(2), (std::vector<std::string>{"Fileheader", "Music:Inner"}));

    append_file(b / kJournalName, music_line("B"));
    EXPECT_EQ(receive(1), std::vector<std::string>{"Music:B"});
    write_file(b / "Notes.json", "{");
    EXPECT_EQ(receive_until_quiet(), std::vector<std::string>{});
}

TEST_F(WatcherTest, FilesInASubdirectoryAreNotWatched) {
    ScratchDir dir;
    fs::create_directory(dir / "sub");
    watcher->add_impl(dir.path());
    start_and_wait({dir.path()});
    write_file(dir / "sub" / "Cargo.json", "{");
    EXPECT_EQ(receive_until_quiet(), std::vector<std::string>{});
    write_file(dir / "Cargo.json", "{");
    EXPECT_EQ(receive(1), std::vector<std::string>{"error:EOF while parsing an object at line 1 column 1"});
}

TEST_F(WatcherTest, PathsThatDifferByATrailingSeparatorAreOneJournal) {
    ScratchDir dir;
    watcher->add_impl(dir.path());
    watcher->add_impl(dir.path().string() + "/");
    std::vector<std::string> journal_dirs;
    JournalWatcherProbe::journals(*watcher).for_each_write(
        [&](const fs::path&, journal::Journal& j) { journal_dirs.push_back(j.dir().string()); });
    EXPECT_EQ(journal_dirs, std::vector<std::string>{dir.path().string() + "/"})
        << "one journal: the later replaces the earlier";
    start_and_wait({dir.path()});
    write_file(dir / "Cargo.json", "{");
    EXPECT_EQ(receive_all(1), std::vector<std::string>{"error:EOF while parsing an object at line 1 column 1"});
}

TEST_F(WatcherTest, ADirectoryMadeAfterTheStartIsFollowedAndItsLinesSent) {
    ScratchDir parent;
    const fs::path dir = parent / "a" / "b" / "journals";
    watcher->add_impl(dir);
    ASSERT_TRUE(watcher->start().ok());
    ASSERT_TRUE(velk_test::wait_until_watched(parent.path())) << "the nearest existing directory";

    // Made all at once, and written before the watch can have been set.
    fs::create_directories(dir);
    write_file(dir / kJournalName, fileheader_line() + music_line("First"));
    EXPECT_EQ(receive(2), (std::vector<std::string>{"Fileheader", "Music:First"}));
    append_file(dir / kJournalName, music_line("Next"));
    EXPECT_EQ(receive_all(1), std::vector<std::string>{"Music:Next"});

    // Started again, it is not replayed.
    watcher->stop(true);
    restart_and_wait(dir);
    append_file(dir / kJournalName, music_line("AfterRestart"));
    EXPECT_EQ(receive(1), std::vector<std::string>{"Music:AfterRestart"});
}

TEST_F(WatcherTest, ADirectoryRemovedAndMadeAgainIsFollowed) {
    ScratchDir parent;
    const fs::path dir = parent / "journals";
    fs::create_directory(dir);
    write_file(dir / kJournalName, fileheader_line() + music_line("Replayed"));
    watcher->add_impl(dir);
    start_and_wait({dir});

    fs::remove_all(dir);
    ASSERT_TRUE(velk_test::wait_until_watched(parent.path()));
    fs::create_directory(dir);
    write_file(dir / kJournalName, fileheader_line(60) + music_line("Again"));
    EXPECT_EQ(receive(2), (std::vector<std::string>{"Fileheader", "Music:Again"}));

    // Removed and made again in one go, before the worker hears of it.
    fs::remove_all(dir);
    fs::create_directory(dir);
    write_file(dir / kJournalName, fileheader_line(120) + music_line("Quick"));
    EXPECT_EQ(receive_all(2), (std::vector<std::string>{"Fileheader", "Music:Quick"}));
}

TEST_F(WatcherTest, AFifoUnderAJournalFileNameStopsNothing) {
    constexpr const char* kNewer = "Journal.2025-01-03T000000.01.log";
    ScratchDir a, b;
    write_file(a / kJournalName, fileheader_line());
    ASSERT_EQ(::mkfifo((a / kNewer).c_str(), 0600), 0);
    write_file(b / kJournalName, fileheader_line());
    watcher->add_impl(a.path());
    watcher->add_impl(b.path());
    start_and_wait({a.path(), b.path()});

    append_file(a / kJournalName, music_line("A"));
    EXPECT_EQ(receive(1), std::vector<std::string>{"Music:A"});
    ASSERT_EQ(::mkfifo((b / kNewer).c_str(), 0600), 0);
    write_file(b / "Market.json", "{");
    append_file(b / kJournalName, music_line("B"));
    EXPECT_EQ(receive_all(2), (std::vector<std::string>{"error:EOF while parsing an object at line 1 column 1",
                                                         "Music:B"}));
}

// What the journal holds when start returns feeds the state; whatever is
// written after it arrives as events. The test holds the journal while the
// worker would replay it, so the writes fall between the return and the
// replay.
TEST_F(WatcherTest, WhatIsWrittenAfterStartReturnsArrivesAsEvents) {
    constexpr const char* kNewer = "Journal.2025-01-03T000000.01.log";
    for (const bool had_journal : {true, false}) {
        SCOPED_TRACE(had_journal ? "a journal file at start" : "an empty directory at start");
        ScratchDir dir;
        if (had_journal) write_file(dir / kJournalName, fileheader_line() + music_line("Replayed"));
        watcher->add_impl(dir.path());
        ASSERT_TRUE(watcher->start().ok());
        JournalWatcherProbe::journals(*watcher).write(dir.path(), [&](journal::Journal&) {
            if (had_journal) append_file(dir / kJournalName, music_line("Appended"));
            write_file(dir / kNewer, fileheader_line() + music_line("Newer"));
        });
        std::vector<std::string> expected{"Fileheader", "Music:Newer"};
        if (had_journal) expected.insert(expected.begin(), "Music:Appended");
        EXPECT_EQ(receive_all(expected.size()), expected) << "each once, and nothing of the replay";
    }
}

TEST_F(WatcherTest, StoppingEndsTheWorkerAndASecondStopIsDropped) {
    ScratchDir dir;
    write_file(dir / kJournalName, fileheader_line());
    watcher->add_impl(dir.path());
    start_and_wait({dir.path()});
    watcher->stop(false);
    watcher->stop(false);
    watcher->stop(true);  // returns once the worker has ended
    EXPECT_FALSE(JournalWatcherProbe::has_worker(*watcher));
    append_file(dir / kJournalName, music_line("Unheard"));
    EXPECT_EQ(receive_until_quiet(), std::vector<std::string>{});

    // Started again, it sends what was written while it was stopped, at
    // once and without a replay, and reads on.
    ASSERT_TRUE(watcher->start().ok());
    EXPECT_EQ(receive(1), std::vector<std::string>{"Music:Unheard"});
    append_file(dir / kJournalName, music_line("Heard"));
    EXPECT_EQ(receive(1), std::vector<std::string>{"Music:Heard"});
}

TEST_F(WatcherTest, StartingAgainReplacesTheWorkerAndReplaysOnlyOnce) {
    ScratchDir dir;
    velk_test::FakeProc proc;
    proc.add_game(4242, getuid());
    write_file(dir / kJournalName, fileheader_line() + commander_line());
    watcher->add_impl(dir.path());
    JournalWatcherProbe::journals(*watcher).write(dir.path(), [&](journal::Journal& j) { journal::JournalProbe::set_proc_root(j, proc.path()); });

    start_and_wait({dir.path()});
    EXPECT_EQ(receive(1), std::vector<std::string>{"StartUp"}) << "the game runs, so the replay ends in a StartUp";
    // The first worker, and its watch, have ended when start returns; only
    // the new one reads the file once it watches the directory.
    ASSERT_TRUE(watcher->start().ok());
    ASSERT_TRUE(velk_test::wait_until_watched(dir.path()));
    write_file(dir / "Cargo.json", "{");
    EXPECT_EQ(receive_all(1), std::vector<std::string>{"error:EOF while parsing an object at line 1 column 1"});
}

TEST_F(WatcherTest, ActionsWatchAndUnwatchDirectories) {
    ScratchDir dir, added;
    watcher->add_impl(dir.path());
    start_and_wait({dir.path()});

    ASSERT_TRUE(JournalWatcherProbe::send_action(*watcher, ActionMessage{Action::Unwatch, dir.path()}));
    std::this_thread::sleep_for(100ms);
    write_file(dir / "Cargo.json", "{");
    EXPECT_EQ(receive_until_quiet(), std::vector<std::string>{});
    // Only the lowest bit of the action counts.
    ASSERT_TRUE(JournalWatcherProbe::send_action(*watcher, ActionMessage{static_cast<Action>(3), dir.path()}));
    std::this_thread::sleep_for(100ms);
    write_file(dir / "Cargo.json", "{");
    EXPECT_EQ(receive(1), std::vector<std::string>{"error:EOF while parsing an object at line 1 column 1"});

    // A directory added to a running watcher is watched but not replayed.
    write_file(added / kJournalName, fileheader_line());
    watcher->add_impl(added.path());
    std::this_thread::sleep_for(100ms);
    append_file(added / kJournalName, music_line("NotReplayed"));
    write_file(added / "Market.json", "[");
    EXPECT_EQ(receive_all(1), std::vector<std::string>{"error:EOF while parsing a list at line 1 column 1"});
}

TEST_F(WatcherTest, DroppingTheWatcherEndsARunningWorker) {
    ScratchDir dir;
    write_file(dir / kJournalName, fileheader_line());
    watcher->add_impl(dir.path());
    start_and_wait({dir.path()});
    watcher.reset();
    // The worker has ended, and every sender has gone with its journals.
    EXPECT_EQ(output.try_recv().error, concurrency::RecvError::Disconnected);
}

TEST_F(WatcherTest, ARestartOrADropDuringTheReplayEndsItWithoutADoubleCount) {
    ScratchDir dir;
    velk_test::FakeProc proc;
    proc.add_game(4242, getuid());
    std::string lines = fileheader_line() + commander_line();
    // Long enough that the restart usually comes while the replay runs.
    constexpr int kBuys = 50000;
    const std::string buy = R"({"timestamp":"2025-01-02T10:10:10Z","event":"MarketBuy","MarketID":1,)"
                            R"("Type":"gold","Count":1,"BuyPrice":1,"TotalCost":1})"
                            "\n";
    for (int i = 0; i < kBuys; ++i) lines += buy;
    write_file(dir / kJournalName, lines);
    watcher->add_impl(dir.path());
    JournalWatcherProbe::journals(*watcher).write(dir.path(), [&](journal::Journal& j) { journal::JournalProbe::set_proc_root(j, proc.path()); });

    ASSERT_TRUE(watcher->start().ok());
    ASSERT_TRUE(watcher->start().ok());
    wait_until_initialised(dir.path());
    auto startup = output.recv_until(std::chrono::steady_clock::now() + 10s);
    ASSERT_TRUE(startup.ok());
    const auto& sent = std::get<journal::StateAndEvent>(*startup.message);
    EXPECT_EQ(velk_test::describe(*startup.message), "StartUp");
    EXPECT_EQ(sent.state->cargo->at("gold"), kBuys) << "one replay, counted once";
    EXPECT_EQ(receive_until_quiet(), std::vector<std::string>{});

    ASSERT_TRUE(watcher->start().ok());
    watcher.reset();
    EXPECT_EQ(output.try_recv().error, concurrency::RecvError::Disconnected);
}

TEST_F(WatcherTest, ANeverStartedWatcherLetsItsJournalsGoWhenDropped) {
    ScratchDir dir;
    watcher->add_impl(dir.path());
    watcher.reset();
    EXPECT_EQ(output.try_recv().error, concurrency::RecvError::Disconnected);
}

TEST_F(WatcherTest, EveryLineOfABurstArrivesOnceAndInOrder) {
    ScratchDir dir;
    write_file(dir / kJournalName, fileheader_line());
    watcher->add_impl(dir.path());
    start_and_wait({dir.path()});

    constexpr int kLines = 20000;
    std::string pending;
    std::size_t written = 0;
    for (int i = 0; i < kLines; ++i) {
        pending += music_line("T" + std::to_string(i));
        // Bursts of about a hundred lines, every third cut in mid-line.
        if (i % 97 == 96 || i == kLines - 1) {
            const std::size_t cut = (i % 3 == 0 && i != kLines - 1) ? pending.size() - 7 : pending.size();
            append_file(dir / kJournalName, std::string_view(pending).substr(written, cut - written));
            written = cut;
            if (i % 500 == 0) std::this_thread::sleep_for(1ms);
        }
    }
    ASSERT_EQ(written, pending.size());
    std::vector<std::string> got = receive(kLines, 60s);
    ASSERT_EQ(got.size(), std::size_t{kLines});
    for (int i = 0; i < kLines; ++i) ASSERT_EQ(got[i], "Music:T" + std::to_string(i)) << i;
    EXPECT_EQ(receive_until_quiet(), std::vector<std::string>{});
}

// The "Threads:" line of the process's status.
std::string thread_count() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) return line;
    }
    return "";
}

// Runs in a child process: the descriptor limit there is 0, so inotify
// cannot be set up. The start says so, and leaves no thread behind.
void start_without_descriptors() {
    auto [sender, receiver] = concurrency::Channel<journal::WatchResult>::unbounded();
    JournalWatcher watcher(std::move(sender));
    watcher.add_impl("/tmp");
    // A start and stop first: the sanitizers' type checks need descriptors
    // the first time they meet a type.
    if (!watcher.start()) std::_Exit(1);
    watcher.stop(true);
    const std::string threads = thread_count();
    rlimit usual{};
    if (::getrlimit(RLIMIT_NOFILE, &usual) != 0) std::_Exit(2);
    const rlimit none{0, usual.rlim_max};
    if (::setrlimit(RLIMIT_NOFILE, &none) != 0) std::_Exit(2);
    Status started = watcher.start();
    if (::setrlimit(RLIMIT_NOFILE, &usual) != 0) std::_Exit(2);
    if (started.ok() || JournalWatcherProbe::has_worker(watcher)) std::_Exit(3);
    if (thread_count() != threads) std::_Exit(4);
    std::fprintf(stderr, "%s\n", started.error().text().c_str());
    std::_Exit(0);
}

TEST(JournalWatcherStartDeathTest, ReportsThatInotifyCannotBeSetUp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(start_without_descriptors(), ::testing::ExitedWithCode(0),
                "^cannot create inotify instance: Too many open files \\(os error 24\\)\n$");
}

}  // namespace
}  // namespace velk_core::watcher
