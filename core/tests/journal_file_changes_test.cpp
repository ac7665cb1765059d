// How the journal takes files that arrive, are replaced or are not what
// their name says: renames into place, rewrites, restored backups,
// directories and FIFOs under journal file names, directories that appear.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "journal_probe.hpp"
#include "journal_test_support.hpp"

namespace velk_core::journal {
namespace {

using namespace velk_test;
using Strings = std::vector<std::string>;

// A journal over a scratch directory, with a "/proc" where no game runs.
struct FollowedDir {
    Journal& journal() { return under_test.journal; }
    Strings sent_now() { return sent(under_test.output); }

    // Replays a first journal file holding a header and a commander "A".
    void start() {
        write_file(dir / kFirst, fileheader_line() + commander_line("A"));
        journal().init();
    }
    // Writes `contents` to a scratch name and renames it to `name`, as
    // copying tools and careful writers do.
    void put_by_rename(const char* name, std::string_view contents) {
        write_file(dir / "incoming.tmp", contents);
        std::filesystem::rename(dir / "incoming.tmp", dir / name);
    }

    ScratchDir dir;
    FakeProc proc;
    JournalUnderTest under_test{dir.path(), proc.path()};
};

class JournalFileChanges : public ::testing::Test, protected FollowedDir {};

// The current journal file replaced, and the changes the watcher reports.
// What was read stays read while the file still holds it; anything else is
// read again from the start, so its file header resets the state.
TEST_F(JournalFileChanges, TheCurrentJournalReplacedIsReadOnOrFromItsStart) {
    const std::string history = fileheader_line() + commander_line("A");
    const std::string other = fileheader_line(60) + commander_line("B") + music_line("x");
    struct Case {
        const char* name;
        std::function<void(FollowedDir&)> change;
        std::vector<FileChange::Kind> reported;
        Strings expected;
        const char* fid;
    };
    using Kind = FileChange::Kind;
    const Case cases[] = {
        {"rewritten in place, longer", [&](auto& t) { write_file(t.dir / kFirst, other); },
         {Kind::Modified}, {"Fileheader", "Commander", "Music:x"}, "B"},
        {"renamed over by a grown copy", [&](auto& t) { t.put_by_rename(kFirst, history + music_line("new")); },
         {Kind::MovedIn}, {"Music:new"}, "A"},
        {"renamed over by a grown copy, then written to",
         [&](auto& t) {
             t.put_by_rename(kFirst, history + music_line("new"));
             append_file(t.dir / kFirst, music_line("newer"));
         },
         {Kind::MovedIn, Kind::Modified}, {"Music:new", "Music:newer"}, "A"},
        {"renamed over by another file", [&](auto& t) { t.put_by_rename(kFirst, other); },
         {Kind::MovedIn}, {"Fileheader", "Commander", "Music:x"}, "B"},
        {"removed and made anew",
         [&](auto& t) {
             std::filesystem::remove(t.dir / kFirst);
             write_file(t.dir / kFirst, other);
         },
         {Kind::Created, Kind::Modified}, {"Fileheader", "Commander", "Music:x"}, "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FollowedDir t;
        t.start();
        c.change(t);
        for (Kind kind : c.reported) t.journal().handle_event(FileChange{kind, t.dir / kFirst});
        EXPECT_EQ(t.sent_now(), c.expected);
        EXPECT_EQ(JournalProbe::state(t.journal()).FID, c.fid);
        EXPECT_EQ(t.journal().current_file(), kFirst);
    }
}

// A line appended to the current journal file, then the file replaced
// before the reader looked, with the changes the watcher reports: the line
// is the old file's, and comes before anything of the file that follows.
TEST_F(JournalFileChanges, TheLinesLeftInAJournalFileComeBeforeTheFileThatReplacesIt) {
    const std::string history = fileheader_line() + commander_line("A");
    const std::string other = fileheader_line(60) + commander_line("B") + music_line("x");
    using Kind = FileChange::Kind;
    struct Case {
        const char* name;
        std::function<void(FollowedDir&)> change;
        std::vector<std::pair<Kind, const char*>> reported;
        Strings expected;
        std::optional<std::string> current;
    };
    const Case cases[] = {
        {"renamed over by another file", [&](auto& t) { t.put_by_rename(kFirst, other); },
         {{Kind::MovedIn, kFirst}}, {"Music:left", "Fileheader", "Commander", "Music:x"}, kFirst},
        {"renamed over by a copy that holds the line",
         [&](auto& t) { t.put_by_rename(kFirst, history + music_line("left") + music_line("synced")); },
         {{Kind::MovedIn, kFirst}}, {"Music:left", "Music:synced"}, kFirst},
        {"removed and written anew",
         [&](auto& t) {
             std::filesystem::remove(t.dir / kFirst);
             write_file(t.dir / kFirst, other);
         },
         {{Kind::Modified, kFirst}, {Kind::Removed, kFirst}, {Kind::Created, kFirst}, {Kind::Modified, kFirst}},
         {"Music:left", "Fileheader", "Commander", "Music:x"}, kFirst},
        {"removed, and a short-lived file made under its name",
         [&](auto& t) {
             std::filesystem::remove(t.dir / kFirst);
             write_file(t.dir / kFirst, other);
             std::filesystem::remove(t.dir / kFirst);
         },
         {{Kind::Modified, kFirst}, {Kind::Removed, kFirst}, {Kind::Created, kFirst}, {Kind::Removed, kFirst}},
         {"Music:left"}, kFirst},
        {"a newer journal file made", [&](auto& t) { write_file(t.dir / kSecond, other); },
         {{Kind::Created, kSecond}, {Kind::Modified, kSecond}}, {"Music:left", "Fileheader", "Commander", "Music:x"},
         kSecond},
        {"a newer journal file renamed into place", [&](auto& t) { t.put_by_rename(kSecond, other); },
         {{Kind::MovedIn, kSecond}}, {"Music:left", "Fileheader", "Commander", "Music:x"}, kSecond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FollowedDir t;
        t.start();
        append_file(t.dir / kFirst, music_line("left"));
        c.change(t);
        for (const auto& [kind, name] : c.reported) t.journal().handle_event(FileChange{kind, t.dir / name});
        EXPECT_EQ(t.sent_now(), c.expected);
        EXPECT_EQ(t.journal().current_file(), c.current);
    }
}

TEST_F(JournalFileChanges, AJournalFileRewrittenInPlaceBeforeANewerOneGivesNoneOfItsNewBytes) {
    start();
    // The old file no longer holds what was read: what stands beyond it now
    // is no line of that file.
    write_file(dir / kFirst, fileheader_line(60) + commander_line("rewritten") + music_line("not sent"));
    write_file(dir / kSecond, fileheader_line(120) + music_line("newer"));
    journal().handle_event(moved_in_event(dir / kSecond));
    EXPECT_EQ(sent_now(), (Strings{"Fileheader", "Music:newer"}));
}

TEST_F(JournalFileChanges, ARemovedJournalFileHasItsLastLinesReadAndIsLetGo) {
    start();
    journal().handle_event(FileChange{FileChange::Kind::Removed, dir / kFirst});
    EXPECT_TRUE(JournalProbe::has_open_file(journal())) << "still there: a stale report";

    append_file(dir / kFirst, music_line("last"));
    std::filesystem::remove(dir / kFirst);
    journal().handle_event(FileChange{FileChange::Kind::Removed, dir / kFirst});
    EXPECT_EQ(sent_now(), Strings{"Music:last"});
    EXPECT_FALSE(JournalProbe::has_open_file(journal()));

    // A new file under the name is read from its start.
    write_file(dir / kFirst, fileheader_line(60) + commander_line("B"));
    journal().handle_event(create_event(dir / kFirst));
    EXPECT_EQ(sent_now(), (Strings{"Fileheader", "Commander"}));
}

TEST_F(JournalFileChanges, ANewerJournalFileRenamedIntoPlaceIsReadAtOnce) {
    start();
    put_by_rename(kSecond, fileheader_line(60) + commander_line("B"));
    journal().handle_event(moved_in_event(dir / kSecond));
    EXPECT_EQ(sent_now(), (Strings{"Fileheader", "Commander"}));
    EXPECT_EQ(journal().current_file(), kSecond);

    append_file(dir / kSecond, music_line("later"));
    journal().handle_event(modify_event(dir / kSecond));
    EXPECT_EQ(sent_now(), Strings{"Music:later"});
}

// Entries under a journal file name that must not take over from the live
// journal; the live journal's next line still arrives.
TEST_F(JournalFileChanges, OnlyANewerRegularFileTakesOver) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        FileChange::Kind reported;
    };
    const Case cases[] = {
        {"older file created (a restored backup)",
         [](const auto& d) { write_file(d / kOlder, fileheader_line() + commander_line("old")); },
         FileChange::Kind::Created},
        {"older file renamed into place",
         [](const auto& d) { write_file(d / kOlder, fileheader_line() + commander_line("old")); },
         FileChange::Kind::MovedIn},
        {"directory", [](const auto& d) { std::filesystem::create_directory(d / kSecond); }, FileChange::Kind::Created},
        {"directory renamed into place", [](const auto& d) { std::filesystem::create_directory(d / kSecond); },
         FileChange::Kind::MovedIn},
        {"FIFO", [](const auto& d) { ASSERT_EQ(::mkfifo((d / kSecond).c_str(), 0600), 0); }, FileChange::Kind::Created},
        {"link to a device", [](const auto& d) { std::filesystem::create_symlink("/dev/zero", d / kSecond); },
         FileChange::Kind::Created},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FollowedDir t;
        t.start();
        c.make(t.dir.path());
        const char* name = std::string_view(c.name).starts_with("older") ? kOlder : kSecond;
        t.journal().handle_event(FileChange{c.reported, t.dir / name});
        t.journal().handle_event(modify_event(t.dir / name));
        EXPECT_EQ(t.journal().current_file(), kFirst);
        append_file(t.dir / kFirst, music_line("live"));
        t.journal().handle_event(modify_event(t.dir / kFirst));
        EXPECT_EQ(t.sent_now(), Strings{"Music:live"});
        EXPECT_EQ(JournalProbe::state(t.journal()).FID, "A");
    }
}

TEST_F(JournalFileChanges, StartUpPicksTheNewestRegularFile) {
    write_file(dir / kFirst, commander_line("regular"));
    std::filesystem::create_directory(dir / "Journal.2025-01-03T000000.01.log");
    ASSERT_EQ(::mkfifo((dir / "Journal.2025-01-04T000000.01.log").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "Journal.2025-01-05T000000.01.log");
    journal().init();  // would wait for a FIFO writer, or read zeros for ever
    EXPECT_EQ(journal().current_file(), kFirst);
    EXPECT_EQ(JournalProbe::state(journal()).FID, "regular");
}

TEST_F(JournalFileChanges, ACompanionFileRenamedIntoPlaceIsRead) {
    start();
    append_file(dir / kFirst, nav_route_line(5));
    journal().handle_event(modify_event(dir / kFirst));
    put_by_rename("NavRoute.json", nav_route_line(5));
    journal().handle_event(moved_in_event(dir / "NavRoute.json"));
    EXPECT_EQ(sent_now(), Strings{"NavRoute@2025-01-02T10:10:15Z"});

    put_by_rename("Market.json", "{");
    journal().handle_event(moved_in_event(dir / "Market.json"));
    EXPECT_EQ(sent_now(), Strings{"error:EOF while parsing an object at line 1 column 1"});
}

TEST_F(JournalFileChanges, ADirectoryThatAppearsIsReadAsNew) {
    const std::filesystem::path later = dir / "later";
    JournalUnderTest appearing(later, proc.path());
    appearing.journal.init();
    ASSERT_FALSE(appearing.journal.initialised());

    std::filesystem::create_directory(later);
    write_file(later / kFirst, commander_line("old file"));
    write_file(later / kSecond, fileheader_line() + commander_line("B") + nav_route_line(5));
    write_file(later / "NavRoute.json", nav_route_line(5));
    write_file(later / "Cargo.json", "{");
    appearing.journal.read_new_directory();
    // The companion files are read, then every journal file's lines sent,
    // oldest first: the NavRoute line pairs with its file.
    EXPECT_EQ(sent(appearing.output),
              (Strings{"error:EOF while parsing an object at line 1 column 1", "Commander", "Fileheader", "Commander",
                       "NavRoute@2025-01-02T10:10:15Z"}));
    EXPECT_TRUE(appearing.journal.initialised());
    EXPECT_EQ(appearing.journal.current_file(), kSecond);

    appearing.journal.init();  // no replay now
    append_file(later / kSecond, music_line("next"));
    appearing.journal.handle_event(modify_event(later / kSecond));
    EXPECT_EQ(sent(appearing.output), Strings{"Music:next"});
}

// A directory made again holds nothing of what was read: its files newer
// than the ones read are read from their start, an older one (a restored
// backup) is not.
TEST_F(JournalFileChanges, ADirectoryMadeAgainIsReadFromWhatWasRead) {
    start();
    std::filesystem::remove(dir / kFirst);
    write_file(dir / kOlder, fileheader_line(-60) + commander_line("backup"));
    write_file(dir / kThird, fileheader_line(180) + music_line("next day"));
    write_file(dir / kSecond, fileheader_line(120) + music_line("second"));
    journal().read_new_directory();
    EXPECT_EQ(sent_now(), (Strings{"Fileheader", "Music:second", "Fileheader", "Music:next day"}));
    EXPECT_EQ(journal().current_file(), kThird);
}

}  // namespace
}  // namespace velk_core::journal
