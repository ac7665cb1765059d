#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "journal_probe.hpp"
#include "journal_test_support.hpp"
#include "schema2/events/nav_route.hpp"

namespace velk_core::journal {
namespace {

using namespace velk_test;
using schema2::nav_route::NavRoute;
using Strings = std::vector<std::string>;

constexpr const char* kJournal = "Journal.2025-01-02T101010.01.log";

// "NavRoute.json" as the game writes it: pretty-printed, with the route
// that the journal line leaves out.
std::string nav_route_file(const std::string& timestamp) {
    return "{ \"timestamp\":\"" + timestamp +
           "\", \"event\":\"NavRoute\", \"Route\":[\r\n"
           "{ \"StarSystem\":\"Sol\", \"SystemAddress\":10477373803, \"StarPos\":[0.0,0.0,0.0], "
           "\"StarClass\":\"G\" }\r\n ] }\r\n";
}

// "NavRoute.json" after the route is cleared; the journal line is the same
// event on one line.
std::string nav_route_clear_file(const std::string& timestamp) {
    return "{ \"timestamp\":\"" + timestamp + "\", \"event\":\"NavRouteClear\", \"Route\":[\r\n ] }\r\n";
}
std::string nav_route_clear_line(const std::string& timestamp) {
    return "{\"timestamp\":\"" + timestamp + "\",\"event\":\"NavRouteClear\",\"Route\":[]}\n";
}

// The route length of each NavRoute sent: 1 came from the file, 0 from the
// journal line.
std::vector<std::size_t> routes_sent_to(const Output& output) {
    std::vector<std::size_t> routes;
    for (auto& result : take_sent(output)) {
        const auto* pair = std::get_if<StateAndEvent>(&result);
        const NavRoute* route = pair ? pair->event.get_if<NavRoute>() : nullptr;
        routes.push_back(route ? route->Route.size() : 99);
    }
    return routes;
}

class CompanionFiles : public ::testing::Test {
protected:
    CompanionFiles() {
        write_file(dir / kJournal, fileheader_line());
        journal().init();
    }

    Journal& journal() { return under_test.journal; }

    void write_companion(const char* name, std::string_view contents) {
        write_file(dir / name, contents);
        journal().handle_event(modify_event(dir / name));
    }
    void append_line(std::string_view line) {
        append_file(dir / kJournal, line);
        journal().handle_event(modify_event(dir / kJournal));
    }
    std::vector<std::size_t> routes_sent() { return routes_sent_to(under_test.output); }

    ScratchDir dir;
    FakeProc proc;
    JournalUnderTest under_test{dir.path(), proc.path()};
};

const std::string kT = "2025-01-02T10:10:15Z";  // nav_route_line(5)

TEST_F(CompanionFiles, FileThenLineSendsTheFilesEventWhenTheLineIsRead) {
    write_companion("NavRoute.json", nav_route_file(kT));
    EXPECT_TRUE(routes_sent().empty());
    append_line(nav_route_line(5));
    EXPECT_EQ(routes_sent(), std::vector<std::size_t>{1});
}

TEST_F(CompanionFiles, LineThenFileSendsTheLinesEventWhenTheFileIsRead) {
    append_line(nav_route_line(5));
    EXPECT_TRUE(routes_sent().empty());
    write_companion("NavRoute.json", nav_route_file(kT));
    EXPECT_EQ(routes_sent(), std::vector<std::size_t>{0});
}

TEST_F(CompanionFiles, TwinsPairAtFiveSecondsAndNotOneNanosecondMore) {
    write_companion("NavRoute.json", nav_route_file("2025-01-02T10:10:10Z"));
    append_line(nav_route_line(5, 1));
    EXPECT_TRUE(routes_sent().empty());
    // The next line of the kind sends the waiting one first, then pairs.
    append_line(nav_route_line(5));
    EXPECT_EQ(routes_sent(), (std::vector<std::size_t>{0, 1}));
}

struct ClearThenPlotCase {
    const char* name;
    bool line_first;  // the new route's journal line is read before its file
    std::size_t route;  // route length of the NavRoute sent: 0 line, 1 file
};

class CompanionFilesClearThenPlot : public CompanionFiles, public ::testing::WithParamInterface<ClearThenPlotCase> {};

// A route cleared and a new one plotted within the pairing window: the
// clear left in "NavRoute.json" must not pass for the new route's twin.
TEST_P(CompanionFilesClearThenPlot, SendsTheNewRouteOnceWithItsOwnTimestamp) {
    const ClearThenPlotCase& c = GetParam();
    append_line(nav_route_clear_line(kT));
    write_companion("NavRoute.json", nav_route_clear_file(kT));
    EXPECT_EQ(sent(under_test.output), Strings{"NavRouteClear"});

    const std::string plotted = "2025-01-02T10:10:17Z";
    if (c.line_first) {
        append_line(nav_route_line(7));
        EXPECT_TRUE(sent(under_test.output).empty());
        write_companion("NavRoute.json", nav_route_file(plotted));
    } else {
        write_companion("NavRoute.json", nav_route_file(plotted));
        EXPECT_TRUE(sent(under_test.output).empty());
        append_line(nav_route_line(7));
    }
    auto results = take_sent(under_test.output);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(describe(results[0]), "NavRoute@" + plotted);
    EXPECT_EQ(std::get<StateAndEvent>(results[0]).event.get_if<NavRoute>()->Route.size(), c.route);
}

INSTANTIATE_TEST_SUITE_P(ReadOrders, CompanionFilesClearThenPlot,
                         ::testing::Values(ClearThenPlotCase{"LineFirst", true, 0},
                                           ClearThenPlotCase{"FileFirst", false, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

struct ClearedAtOnceCase {
    const char* label;
    // The order in which the journal's two lines and the one read of
    // "NavRoute.json", which already holds the clear, are handled.
    std::vector<const char*> order;
};

class CompanionFilesRouteClearedAtOnce : public CompanionFiles,
                                         public ::testing::WithParamInterface<ClearedAtOnceCase> {};

// A route plotted and cleared within the debounce time-out: the file's two
// writes are read as one, which holds the clear. The route's line has no
// twin left to wait for and goes out before the clear, in the journal's
// order.
TEST_P(CompanionFilesRouteClearedAtOnce, SendsTheRouteThenTheClear) {
    write_file(dir / "NavRoute.json", nav_route_clear_file(kT));
    for (std::string_view step : GetParam().order) {
        if (step == "route line") append_file(dir / kJournal, nav_route_line(5));
        if (step == "clear line") append_file(dir / kJournal, nav_route_clear_line(kT));
        if (step == "journal read") journal().handle_event(modify_event(dir / kJournal));
        if (step == "file read") journal().handle_event(modify_event(dir / "NavRoute.json"));
    }
    EXPECT_EQ(sent(under_test.output), (Strings{"NavRoute@" + kT, "NavRouteClear"}));
    EXPECT_FALSE(journal().next_line_due().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    ReadOrders, CompanionFilesRouteClearedAtOnce,
    ::testing::Values(ClearedAtOnceCase{"BothLinesInOneRead",
                                        {"route line", "clear line", "journal read", "file read"}},
                      ClearedAtOnceCase{"FileBetweenTheLines",
                                        {"route line", "journal read", "file read", "clear line", "journal read"}},
                      ClearedAtOnceCase{"FileFirst", {"file read", "route line", "clear line", "journal read"}}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(CompanionFiles, ALineWithoutItsFileGoesOutAloneWhenOverdue) {
    const auto before = std::chrono::steady_clock::now();
    append_line(nav_route_line(5));
    const auto due = journal().next_line_due();
    ASSERT_TRUE(due.has_value());
    EXPECT_GE(*due, before + kLineWaitBound);
    append_line(commander_line("F9"));
    EXPECT_EQ(sent(under_test.output), Strings{"Commander"});

    journal().send_overdue_lines(*due - std::chrono::nanoseconds(1));
    EXPECT_TRUE(take_sent(under_test.output).empty());
    journal().send_overdue_lines(*due);
    auto results = take_sent(under_test.output);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(describe(results[0]), "NavRoute@" + kT);
    EXPECT_EQ(std::get<StateAndEvent>(results[0]).state->FID, "F9") << "the state when it goes out";
    EXPECT_FALSE(journal().next_line_due().has_value());
}

// Removed, or its directory moved away, before it was read: no error, and
// its line goes out alone.
TEST_F(CompanionFiles, AFileGoneBeforeItIsReadGivesNothing) {
    append_line(nav_route_line(5));
    journal().handle_event(modify_event(dir / "NavRoute.json"));
    journal().handle_event(modify_event(dir / "gone" / "NavRoute.json"));
    EXPECT_TRUE(sent(under_test.output).empty());
    journal().send_overdue_lines(*journal().next_line_due());
    EXPECT_EQ(sent(under_test.output), Strings{"NavRoute@" + kT});
}

// Companion files written while no watch ran are read at the entry, before
// the journal is read on, quietly; each is read once while it is unchanged.
class CompanionFilesAtEntry : public ::testing::Test {
protected:
    CompanionFilesAtEntry() { write_file(dir / kJournal, fileheader_line()); }

    // As the watcher does: the entry notes the journal's end, the worker
    // replays it later, and reads on.
    void enter() { entering.journal.init(); }
    void note_entry() { entering.journal.note_replay_end(); }
    void notify(const char* name) { entering.journal.handle_event(modify_event(dir / name)); }
    std::vector<std::size_t> routes_sent() { return routes_sent_to(entering.output); }
    const FileEvent& slot() { return JournalProbe::slot(entering.journal, "NavRoute.json"); }

    ScratchDir dir;
    FakeProc proc;
    JournalUnderTest entering{dir.path(), proc.path()};
};

TEST_F(CompanionFilesAtEntry, AFileWrittenBeforeTheEntryPairsWithALineAfterIt) {
    write_file(dir / "NavRoute.json", nav_route_file(kT));
    note_entry();
    append_file(dir / kJournal, nav_route_line(5));
    enter();
    EXPECT_EQ(routes_sent(), std::vector<std::size_t>{1}) << "the file's event, with its route";

    // The file's own change event, late, finds it as it was read: the pair
    // is not made twice, and the next route's line waits for its own file.
    notify("NavRoute.json");
    EXPECT_FALSE(slot().file_event.has_value());
    append_file(dir / kJournal, nav_route_line(7));
    notify(kJournal);
    EXPECT_TRUE(routes_sent().empty());
    // As many bytes, as a rewrite within one tick of the file system's clock
    // may keep its size and time too: the contents tell.
    write_file(dir / "NavRoute.json", nav_route_file("2025-01-02T10:10:17Z"));
    notify("NavRoute.json");
    EXPECT_EQ(routes_sent(), std::vector<std::size_t>{0});
}

// The route in the file at the entry was plotted before it, with a line the
// replay read: a new route's line, read before its file is rewritten, does
// not take the old route.
TEST_F(CompanionFilesAtEntry, AFileWhoseLineWasReplayedPairsWithNoLaterLine) {
    append_file(dir / kJournal, nav_route_line(5));
    write_file(dir / "NavRoute.json", nav_route_file(kT));
    enter();
    append_file(dir / kJournal, nav_route_line(8));
    notify(kJournal);
    EXPECT_TRUE(routes_sent().empty()) << "the new route's line waits for its own file";
    write_file(dir / "NavRoute.json", nav_route_file("2025-01-02T10:10:18Z"));
    notify("NavRoute.json");
    EXPECT_EQ(routes_sent(), std::vector<std::size_t>{0}) << "the line's event, not the old route";
}

TEST_F(CompanionFilesAtEntry, ABrokenFileIsReportedByItsChangeEventOnly) {
    write_file(dir / "NavRoute.json", "{");
    enter();
    EXPECT_TRUE(sent(entering.output).empty());
    notify("NavRoute.json");
    EXPECT_EQ(sent(entering.output), Strings{"error:EOF while parsing an object at line 1 column 1"});
}

TEST_F(CompanionFilesAtEntry, AReentryPairsWhatWasWrittenWhileExited) {
    enter();
    // Exited: no events. At the next entry the files are caught up first.
    write_file(dir / "NavRoute.json", nav_route_file(kT));
    append_file(dir / kJournal, nav_route_line(5));
    entering.journal.catch_up_companion_files();
    notify(kJournal);
    EXPECT_EQ(routes_sent(), std::vector<std::size_t>{1});
}

TEST_F(CompanionFiles, AnEventFromAFileCarriesTheCurrentState) {
    append_line(commander_line("F9"));
    (void)take_sent(under_test.output);
    append_line(nav_route_line(5));
    write_companion("NavRoute.json", nav_route_file(kT));
    auto results = take_sent(under_test.output);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(std::get<StateAndEvent>(results[0]).state->FID, "F9");
}

// A line read in the replay is not held, and the file written with it is
// spent: it waits for no later line.
TEST_F(CompanionFiles, ALineReplayedAtStartIsNotHeldAndSpendsItsFile) {
    ScratchDir other;
    write_file(other / kJournal, fileheader_line() + nav_route_line(5));
    JournalUnderTest replayed(other.path(), proc.path());
    replayed.journal.init();
    EXPECT_FALSE(JournalProbe::slot(replayed.journal, "NavRoute.json").journal_event.has_value());

    write_file(other / "NavRoute.json", nav_route_file(kT));
    replayed.journal.handle_event(modify_event(other / "NavRoute.json"));
    EXPECT_TRUE(sent(replayed.output).empty());
    EXPECT_FALSE(JournalProbe::slot(replayed.journal, "NavRoute.json").file_event.has_value());
}

TEST_F(CompanionFiles, CargoAndBackpackFilesAreReadButNeverSent) {
    write_companion("Cargo.json", music_line("any event will do"));
    write_companion("Backpack.json", music_line("any event will do"));
    EXPECT_TRUE(sent(under_test.output).empty());
    EXPECT_TRUE(JournalProbe::slot(journal(), "Cargo.json").file_event.has_value());
    EXPECT_TRUE(JournalProbe::slot(journal(), "Backpack.json").file_event.has_value());
}

struct BadFileCase {
    const char* label;
    const char* name;
    const char* contents;  // nullptr: a link to itself stands under the name
    const char* error;
};

class CompanionFilesBadContents : public CompanionFiles, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(CompanionFilesBadContents, IsOneErrorAndLeavesTheSlotAsItWas) {
    const BadFileCase& c = GetParam();
    write_companion("Market.json", music_line("held"));
    if (c.contents != nullptr) {
        write_companion(c.name, c.contents);
    } else {
        std::filesystem::create_symlink(dir / c.name, dir / c.name);
        journal().handle_event(modify_event(dir / c.name));
    }
    EXPECT_EQ(sent(under_test.output), Strings{std::string("error:") + c.error});
    if (std::string_view(c.name) == "Market.json") {
        EXPECT_TRUE(JournalProbe::slot(journal(), "Market.json").file_event.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CompanionFilesBadContents,
    ::testing::Values(BadFileCase{"Market_Empty", "Market.json", "", "EOF while parsing a value at line 1 column 0"},
                      BadFileCase{"Market_CutShort", "Market.json", "{\"timestamp\":\"2025-01-02T10:10:10Z\",\"ev",
                                  "EOF while parsing a string at line 1 column 39"},
                      BadFileCase{"Cargo_FirstObjectWithoutEvent",
                                  "Cargo.json", "{} {}", "missing field `event` at line 1 column 2"},
                      BadFileCase{"Cargo_TrailingCharacters", "Cargo.json",
                                  "{\"timestamp\":\"2025-01-02T10:10:10Z\",\"event\":\"Music\",\"MusicTrack\":\"x\"}\n x",
                                  "trailing characters at line 2 column 2"},
                      BadFileCase{"Outfitting_LinkLoop", "Outfitting.json", nullptr,
                                  "Too many levels of symbolic links (os error 40)"}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(CompanionFiles, OtherNamesAndCreationsAreIgnored) {
    write_companion("market.json", "not json");
    write_companion("Market.json.tmp", "not json");
    write_companion("Status.json", "not json");
    write_file(dir / "Market.json", "not json");
    journal().handle_event(create_event(dir / "Market.json"));
    EXPECT_TRUE(sent(under_test.output).empty());
}

}  // namespace
}  // namespace velk_core::journal
