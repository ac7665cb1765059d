/*
 * Checks how raw file-system events become journal work. The tests cover finding a path's parent
 * directory, building the synthetic events of a rescan, turning each event kind into journal file
 * changes, and routing an event to the journal of its directory. The routing tests set up a real
 * scratch directory with one initialised journal. They then compare the lines that journal sends
 * against the lines appended to its files after it was set up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "journal_test_support.hpp"
#include "watcher/file_changes.hpp"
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

// The parent is found from path components, so a trailing slash, doubled slashes and "." steps
// make no difference. "/" and "" have no parent. A bare name like "c" has the empty path as its
// parent.
TEST(ParentDirectoryTest, IsJudgedByComponents) {
    const std::pair<const char*, std::optional<const char*>> cases[] = {
        {"/a/b/c", "/a/b"}, {"/a/b/c/", "/a/b"}, {"/a//b/./c", "/a/b"}, {"/a", "/"},
        {"c", ""},          {"./c", "."},        {"/", std::nullopt},   {"", std::nullopt},
    };
    for (const auto& [path, parent] : cases) {
        SCOPED_TRACE(path);
        std::optional<fs::path> got = parent_directory(path);
        ASSERT_EQ(got.has_value(), parent.has_value());
        if (got) {
            EXPECT_EQ(got->string(), *parent);
        }
    }
}

// Turns events into their describe() text, so whole sequences can be compared as strings.
std::vector<std::string> render(const std::vector<Event>& events) {
    std::vector<std::string> lines;
    for (const Event& event : events) lines.push_back(describe(event));
    return lines;
}

// Name order here is Cargo.json, kOlder, kNewer, Market.json. The current file kOlder comes first,
// with Modify only. Cargo.json, whose name sorts before it, also gets Modify only. Each later name
// gets Create then Modify. The "sub" directory is never listed.
TEST(RescanEventsTest, FinishTheCurrentFileThenVisitEveryFileInNameOrder) {
    ScratchDir dir;
    for (const char* name : {"Market.json", kNewer, "Cargo.json", kOlder}) write_file(dir / name, "");
    fs::create_directory(dir / "sub");
    // Builds the bracketed, quoted path list that describe() prints after the kind.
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

// RenameBoth splits into Removed for the first path and MovedIn for the second. RenameAny, Any and
// Other events give no change, and neither does an event with no paths.
TEST(FileChangesTest, SayWhatEachEventMeansToAJournal) {
    using Kind = journal::FileChange::Kind;
    struct Case {
        FsChangeKind kind;
        std::vector<fs::path> paths;
        std::vector<std::pair<Kind, fs::path>> changes;
    };
    const Case cases[] = {
        {{EventCategory::Create, EventDetail::File}, {"/d/a"}, {{Kind::Created, "/d/a"}}},
        {{EventCategory::Create, EventDetail::Folder}, {"/d/a"}, {{Kind::Created, "/d/a"}}},
        {{EventCategory::Modify, EventDetail::Data}, {"/d/a"}, {{Kind::Modified, "/d/a"}}},
        {{EventCategory::Modify, EventDetail::Metadata}, {"/d/a"}, {{Kind::Modified, "/d/a"}}},
        {{EventCategory::Modify, EventDetail::RenameFrom}, {"/d/a"}, {{Kind::Removed, "/d/a"}}},
        {{EventCategory::Modify, EventDetail::RenameTo}, {"/d/a"}, {{Kind::MovedIn, "/d/a"}}},
        {{EventCategory::Modify, EventDetail::RenameBoth}, {"/d/a", "/e/b"},
         {{Kind::Removed, "/d/a"}, {Kind::MovedIn, "/e/b"}}},
        {{EventCategory::Modify, EventDetail::RenameAny}, {"/d"}, {}},
        {{EventCategory::Remove, EventDetail::File}, {"/d/a"}, {{Kind::Removed, "/d/a"}}},
        {{EventCategory::Any, EventDetail::Any}, {"/d/a"}, {}},
        {{EventCategory::Other, EventDetail::Other}, {"/d/a"}, {}},
        {{EventCategory::Create, EventDetail::File}, {}, {}},
    };
    for (const Case& c : cases) {
        // Labels a failing case with the event's own description.
        SCOPED_TRACE(describe(Event{c.kind, c.paths, {}}));
        std::vector<std::pair<Kind, fs::path>> got;
        for (const auto& change : to_file_changes(Event{c.kind, c.paths, {}})) got.emplace_back(change.kind, change.path);
        EXPECT_EQ(got, c.changes);
    }
}

// A journal map with one initialised journal over `dir`.
struct MapWithJournal {
    // Delegates to the private constructor so the channel pair can be split. The journal gets the
    // sender and the fixture keeps the receiver.
    explicit MapWithJournal(const fs::path& dir)
        : MapWithJournal(dir, concurrency::Channel<journal::WatchResult>::unbounded()) {}

    JournalMap map;
    velk_test::Output output;
    velk_test::FakeProc proc;  // no game runs

private:
    MapWithJournal(const fs::path& dir, std::pair<journal::OutputSender, velk_test::Output> channel)
        : output(std::move(channel.second)) {
        // The file header written before this point is already in the file when init() runs. The
        // routing tests therefore expect only lines appended afterwards.
        map.insert(dir, journal::Journal(dir, journal::kPairingWindow, std::move(channel.first), proc.path()));
        map.for_each_write([](const fs::path&, journal::Journal& j) { j.init(); });
    }
};

// An event of the given category with detail Any and default attributes.
Event event_of(EventCategory category, std::vector<fs::path> paths) {
    return Event{{category, EventDetail::Any}, std::move(paths), {}};
}

TEST(RouteEventTest, GoesToTheJournalOfTheFirstPathsDirectory) {
    ScratchDir dir, other;
    write_file(dir / kOlder, fileheader_line());
    MapWithJournal journals(dir.path());
    append_file(dir / kOlder, music_line("Routed"));

    // These four events reach no journal: one has no paths, "/" has no parent, and the other two
    // sit in a directory the map lacks. A file in a subdirectory of the watched directory is not
    // routed to it.
    route_event(journals.map, event_of(EventCategory::Modify, {}));
    route_event(journals.map, event_of(EventCategory::Modify, {"/"}));
    route_event(journals.map, event_of(EventCategory::Modify, {other / kOlder}));
    route_event(journals.map, event_of(EventCategory::Modify, {dir / "sub" / kOlder}));
    EXPECT_EQ(velk_test::sent(journals.output), std::vector<std::string>{}) << "no journal of theirs";

    // The "/./" step is normalised away, so the first path's directory matches the watched one.
    // The second path is ignored.
    route_event(journals.map, event_of(EventCategory::Modify, {dir.path().string() + "/./" + kOlder, other / "x"}));
    EXPECT_EQ(velk_test::sent(journals.output), std::vector<std::string>{"Music:Routed"});
}

TEST(RouteEventTest, AFileRenamedIntoTheDirectoryGoesToItsJournal) {
    ScratchDir from, to;
    write_file(to / kOlder, fileheader_line());
    MapWithJournal journals(to.path());
    write_file(from / kNewer, fileheader_line() + music_line("Moved"));
    fs::rename(from / kNewer, to / kNewer);

    // The old name's directory, first, has no journal; the new name's does.
    Event rename{{EventCategory::Modify, EventDetail::RenameBoth}, {from / kNewer, to / kNewer}, {}};
    route_event(journals.map, rename);
    // The moved-in file is read from its start, so its header is sent before its music line.
    EXPECT_EQ(velk_test::sent(journals.output), (std::vector<std::string>{"Fileheader", "Music:Moved"}));
}

TEST(RouteEventTest, ARescanCatchesUpOnWhatWentUnnoticed) {
    ScratchDir dir;
    write_file(dir / kOlder, fileheader_line());
    MapWithJournal journals(dir.path());
    append_file(dir / kOlder, music_line("Old"));
    write_file(dir / "Cargo.json", "{");
    write_file(dir / kNewer, fileheader_line() + music_line("New"));

    // An Other event with no paths; only the rescan flag makes the worker scan the directory.
    Event rescan = event_of(EventCategory::Other, {});
    rescan.attrs.rescan = true;
    route_event(journals.map, rescan);
    // The order follows the rescan. First the rest of the current file, then Cargo.json's parse
    // error for the lone "{", then the newer journal from its header.
    EXPECT_EQ(velk_test::sent(journals.output),
              (std::vector<std::string>{"Music:Old", "error:EOF while parsing an object at line 1 column 1",
                                        "Fileheader", "Music:New"}));
}

}  // namespace
}  // namespace velk_core::watcher
