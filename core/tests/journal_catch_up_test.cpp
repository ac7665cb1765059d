// What a journal reads when its directory changes under it: the files the
// directory holds, what was read of each, a hint (a file change, an entry,
// the path naming another directory), and what is read next: read on,
// wait, start over, take up a new file, or nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "journal_probe.hpp"
#include "journal_test_support.hpp"

namespace velk_core::journal {
namespace {

using namespace velk_test;
using Strings = std::vector<std::string>;
using Kind = FileChange::Kind;

// A journal followed through the link "journals", which names "a" at first;
// "a" holds the first journal file, replayed: a header and commander "A".
struct LinkedJournal {
    LinkedJournal() {
        std::filesystem::create_directory(root / "a");
        std::filesystem::create_directory_symlink(root / "a", path);
        write(kFirst, history);
        journal().init();
    }

    Journal& journal() { return under_test.journal; }
    Strings sent_now() { return sent(under_test.output); }
    std::filesystem::path file(const char* name) const { return path / name; }

    void write(const char* name, std::string_view contents) { write_file(file(name), contents); }
    void append(const char* name, std::string_view contents) { append_file(file(name), contents); }
    void hint(Kind kind, const char* name) { journal().handle_event(FileChange{kind, file(name)}); }
    // Moves the file out of the directory, or back.
    void move_away(const char* name) { std::filesystem::rename(file(name), root / "away"); }
    void move_back(const char* name) { std::filesystem::rename(root / "away", file(name)); }
    void point_link_at(const char* directory) {
        std::filesystem::remove(path);
        std::filesystem::create_directory_symlink(root / directory, path);
    }

    const std::string history = fileheader_line() + commander_line("A");
    const std::string other = fileheader_line(60) + commander_line("B") + music_line("x");
    ScratchDir root;
    FakeProc proc;
    std::filesystem::path path = root / "journals";
    JournalUnderTest under_test{path, proc.path()};
};

struct CatchUpCase {
    const char* label;
    std::function<void(LinkedJournal&)> steps;
    Strings sent;
    const char* followed;  // the file whose next line arrives once, as the game's would
};

void PrintTo(const CatchUpCase& c, std::ostream* out) { *out << c.label; }

class JournalCatchUp : public ::testing::TestWithParam<CatchUpCase> {};

TEST_P(JournalCatchUp, ReadsWhatWasWrittenOnceAndInOrder) {
    const CatchUpCase& c = GetParam();
    LinkedJournal t;
    c.steps(t);
    EXPECT_EQ(t.sent_now(), c.sent);
    t.append(c.followed, music_line("next"));
    t.hint(Kind::Modified, c.followed);
    EXPECT_EQ(t.sent_now(), Strings{"Music:next"});
}

using Dir = LinkedJournal;

INSTANTIATE_TEST_SUITE_P(
    Hints, JournalCatchUp,
    ::testing::Values(
        // A copy onto the journal truncates it and writes it again: while it
        // holds the start of what was read, it waits; then reads on.
        CatchUpCase{"CopiedOverInParts",
                    [](Dir& d) {
                        d.write(kFirst, "");
                        d.hint(Kind::Modified, kFirst);
                        d.write(kFirst, d.history.substr(0, 40));
                        d.hint(Kind::Modified, kFirst);
                        d.write(kFirst, d.history + music_line("copied"));
                        d.hint(Kind::Modified, kFirst);
                    },
                    {"Music:copied"}, kFirst},
        CatchUpCase{"CopiedOverAcrossAnEntry",
                    [](Dir& d) {
                        d.write(kFirst, d.history.substr(0, 40));
                        d.journal().catch_up();
                        d.write(kFirst, d.history + music_line("copied"));
                        d.journal().catch_up();
                    },
                    {"Music:copied"}, kFirst},
        CatchUpCase{"CopiedOverWithAnotherFile",
                    [](Dir& d) {
                        d.write(kFirst, "");
                        d.hint(Kind::Modified, kFirst);
                        d.write(kFirst, d.other);
                        d.hint(Kind::Modified, kFirst);
                    },
                    {"Fileheader", "Commander", "Music:x"}, kFirst},
        // Removed, then copied back as a new file, in parts.
        CatchUpCase{"RemovedAndCopiedBackInParts",
                    [](Dir& d) {
                        std::filesystem::remove(d.file(kFirst));
                        d.hint(Kind::Removed, kFirst);
                        d.write(kFirst, d.history.substr(0, 40));
                        d.hint(Kind::Created, kFirst);
                        d.append(kFirst, d.history.substr(40) + music_line("copied"));
                        d.hint(Kind::Modified, kFirst);
                    },
                    {"Music:copied"}, kFirst},
        // Moved away and back: read on where reading stopped, whatever was
        // written meanwhile.
        CatchUpCase{"MovedOutAndBack",
                    [](Dir& d) {
                        d.append(kFirst, music_line("before"));
                        d.move_away(kFirst);
                        d.hint(Kind::Removed, kFirst);
                        append_file(d.root / "away", music_line("away"));
                        d.move_back(kFirst);
                        d.hint(Kind::MovedIn, kFirst);
                    },
                    {"Music:before", "Music:away"}, kFirst},
        // Away and back before the watcher looked: the removal it hears is
        // stale, and the line written while away came with no event here.
        CatchUpCase{"MovedOutAndBackBetweenTwoLooks",
                    [](Dir& d) {
                        d.move_away(kFirst);
                        append_file(d.root / "away", music_line("away"));
                        d.move_back(kFirst);
                        d.hint(Kind::Removed, kFirst);
                        d.hint(Kind::MovedIn, kFirst);
                    },
                    {"Music:away"}, kFirst},
        CatchUpCase{"RenamedAsideAndBack",
                    [](Dir& d) {
                        std::filesystem::rename(d.file(kFirst), d.file("aside.log"));
                        d.hint(Kind::Removed, kFirst);
                        d.append("aside.log", music_line("aside"));
                        d.hint(Kind::Modified, "aside.log");
                        std::filesystem::rename(d.file("aside.log"), d.file(kFirst));
                        d.hint(Kind::MovedIn, kFirst);
                    },
                    {"Music:aside"}, kFirst},
        CatchUpCase{"MovedAwayThenBackWhileExited",
                    [](Dir& d) {
                        d.move_away(kFirst);
                        d.hint(Kind::Removed, kFirst);
                        append_file(d.root / "away", music_line("away"));
                        d.move_back(kFirst);
                        d.journal().catch_up();
                    },
                    {"Music:away"}, kFirst},
        CatchUpCase{"MovedAwayAndBackUnheard",
                    [](Dir& d) {
                        d.move_away(kFirst);
                        append_file(d.root / "away", music_line("away"));
                        d.move_back(kFirst);
                        d.journal().catch_up();
                    },
                    {"Music:away"}, kFirst},
        CatchUpCase{"MovedAwayAndAnotherFileUnderItsNameWhileExited",
                    [](Dir& d) {
                        d.append(kFirst, music_line("left"));
                        d.move_away(kFirst);
                        d.write(kFirst, d.other);
                        d.journal().catch_up();
                    },
                    {"Music:left", "Fileheader", "Commander", "Music:x"}, kFirst},
        // Copies put in place of the files, each on the inode the other
        // file had (as a system that gives inodes again may do): a copy is
        // known by what it holds, not by where it lies.
        CatchUpCase{"CopiesOnEachOthersInodes",
                    [](Dir& d) {
                        const std::string second = fileheader_line(60) + music_line("second");
                        d.write(kSecond, second);
                        d.hint(Kind::Created, kSecond);
                        d.hint(Kind::Modified, kSecond);
                        d.write(kFirst, second);
                        std::filesystem::rename(d.file(kFirst), d.file(kSecond));
                        d.write(kFirst, d.history);
                        d.hint(Kind::Created, kFirst);
                        d.hint(Kind::MovedIn, kSecond);
                    },
                    {"Fileheader", "Music:second"}, kSecond},
        // Newer files in any order: each read once, from its start; a
        // restored backup never.
        CatchUpCase{"ANewerFileAfterAnEvenNewerOne",
                    [](Dir& d) {
                        for (const char* name : {kThird, kSecond, kOlder}) {
                            d.write(name, fileheader_line(60) + music_line(name));
                            d.hint(Kind::Created, name);
                            d.hint(Kind::Modified, name);
                        }
                    },
                    {"Fileheader", std::string("Music:") + kThird, "Fileheader", std::string("Music:") + kSecond},
                    kThird},
        CatchUpCase{"NewerFilesMadeWhileExited",
                    [](Dir& d) {
                        for (const char* name : {kThird, kOlder, kSecond}) d.write(name, fileheader_line(60) + music_line(name));
                        d.journal().catch_up();
                    },
                    {"Fileheader", std::string("Music:") + kSecond, "Fileheader", std::string("Music:") + kThird},
                    kThird},
        // The path names another directory, then the first again: its file
        // is read on.
        CatchUpCase{"PathPointedElsewhereAndBack",
                    [](Dir& d) {
                        std::filesystem::create_directory(d.root / "b");
                        write_file(d.root / "b" / kSecond, fileheader_line(60) + music_line("b"));
                        d.point_link_at("b");
                        d.journal().read_new_directory();
                        append_file(d.root / "a" / kFirst, music_line("while elsewhere"));
                        d.point_link_at("a");
                        d.journal().read_new_directory();
                    },
                    {"Fileheader", "Music:b", "Music:while elsewhere"}, kFirst}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace velk_core::journal
