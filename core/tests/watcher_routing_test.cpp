#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "journal_test_support.hpp"
#include "watcher/journal_watcher.hpp"
#include "watcher/parent_directory.hpp"
#include "watcher/rescan.hpp"
#include "watcher/worker.hpp"

namespace velk_core::watcher {
namespace {

using velk_test::append_file;
using velk_test::fileheader_line;
using velk_test::music_line;
using velk_test::ScratchDir;
using velk_test::write_file;
namespace fs = std::filesystem;

constexpr const char* kOlder = "Journal.2025-01-02T101010.01.log";
constexpr const char* kNewer = "Journal.2025-01-03T000000.01.log";

TEST(ParentDirectoryTest, IsJudgedByComponents) {
    const std::pair<const char*, std::optional<const char*>> cases[] = {
        {"/a/b/c", "/a/b"}, {"/a/b/c/", "/a/b"}, {"/a//b/./c", "/a/b"}, {"/a", "/"},
        {"c", ""},          {"./c", "."},        {"/", std::nullopt},   {"", std::nullopt},
    };
    for (const auto& [path, parent] : cases) {
        SCOPED_TRACE(path);
        std::optional<fs::path> got = parent_directory(path);
        ASSERT_EQ(got.has_value(), parent.has_value());
        if (got) EXPECT_EQ(got->string(), *parent);
    }
}

std::vector<std::string> render(const std::vector<Event>& events) {
    std::vector<std::string> lines;
    for (const Event& event : events) lines.push_back(describe(event));
    return lines;
}

TEST(RescanEventsTest, FinishTheCurrentFileThenVisitEveryFileInNameOrder) {
    ScratchDir dir;
    for (const char* name : {"Market.json", kNewer, "Cargo.json", kOlder}) write_file(dir / name, "");
    fs::create_directory(dir / "sub");
    auto q = [&](const char* name) { return "[\"" + (dir / name).string() + "\"]"; };

    EXPECT_EQ(render(rescan_events(dir.path(), kOlder)), (std::vector<std::string>{
                                                             "Modify(Data) " + q(kOlder),
                                                             "Modify(Data) " + q("Cargo.json"),
                                                             "Create(File) " + q(kNewer),
                                                             "Modify(Data) " + q(kNewer),
                                                             "Create(File) " + q("Market.json"),
                                                             "Modify(Data) " + q("Market.json"),
                                                         }));
    // Without a current file every file may be new.
    EXPECT_EQ(render(rescan_events(dir.path(), std::nullopt)).size(), 8u);
    // A directory that has gone leaves only the current file to finish.
    EXPECT_EQ(render(rescan_events(dir / "gone", kOlder)),
              std::vector<std::string>{"Modify(Data) [\"" + (dir / "gone" / kOlder).string() + "\"]"});
}

// A journal map with one initialised journal over `dir`.
struct MapWithJournal {
    explicit MapWithJournal(const fs::path& dir)
        : MapWithJournal(dir, concurrency::Channel<journal::WatchResult>::unbounded()) {}

    JournalMap map;
    velk_test::Output output;
    velk_test::FakeProc proc;  // no game runs

private:
    MapWithJournal(const fs::path& dir, std::pair<journal::OutputSender, velk_test::Output> channel)
        : output(std::move(channel.second)) {
        journal::Journal journal(dir, kPairingWindow, std::move(channel.first));
        journal.proc_root = proc.path();
        map.insert(dir, std::move(journal));
        map.for_each_write([](const fs::path&, journal::Journal& j) { j.init(); });
    }
};

Event event_of(EventCategory category, std::vector<fs::path> paths) {
    return Event{{category, EventDetail::Any}, std::move(paths), {}};
}

TEST(RouteEventTest, GoesToTheJournalOfTheFirstPathsDirectory) {
    ScratchDir dir, other;
    write_file(dir / kOlder, fileheader_line());
    MapWithJournal journals(dir.path());
    append_file(dir / kOlder, music_line("Routed"));

    route_event(journals.map, event_of(EventCategory::Modify, {}));
    route_event(journals.map, event_of(EventCategory::Modify, {"/"}));
    route_event(journals.map, event_of(EventCategory::Modify, {other / kOlder}));
    route_event(journals.map, event_of(EventCategory::Modify, {dir / "sub" / kOlder}));
    EXPECT_EQ(velk_test::sent(journals.output), std::vector<std::string>{}) << "no journal of theirs";

    route_event(journals.map, event_of(EventCategory::Modify, {dir.path().string() + "/./" + kOlder, other / "x"}));
    EXPECT_EQ(velk_test::sent(journals.output), std::vector<std::string>{"Music:Routed"});
}

TEST(RouteEventTest, ARescanCatchesUpOnWhatWentUnnoticed) {
    ScratchDir dir;
    write_file(dir / kOlder, fileheader_line());
    MapWithJournal journals(dir.path());
    append_file(dir / kOlder, music_line("Old"));
    write_file(dir / "Cargo.json", "{");
    write_file(dir / kNewer, fileheader_line() + music_line("New"));

    Event rescan = event_of(EventCategory::Other, {});
    rescan.attrs.rescan = true;
    route_event(journals.map, rescan);
    EXPECT_EQ(velk_test::sent(journals.output),
              (std::vector<std::string>{"Music:Old", "error:EOF while parsing an object at line 1 column 1",
                                        "Fileheader", "Music:New"}));
}

}  // namespace
}  // namespace velk_core::watcher
