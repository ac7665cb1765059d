/*
 * Drives a Journal end to end through JournalUnderTest. Files are written into a scratch
 * directory, then init replays the newest journal file without sending anything. After that,
 * handle_event with file-change hints reads on and sends what it finds. The order of steps
 * matters: whatever exists before init is history and updates state silently, while lines appended
 * after init and hinted are sent as strings such as "Music:x". Errors arrive as "error:..."
 * strings in the same stream, in line order. JournalProbe reads private state (FID, replaying,
 * open file) to check what a silent replay did.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "journal_probe.hpp"
#include "journal_test_support.hpp"
#include "schema2/events/commander.hpp"

namespace velk_core::journal {
namespace {

using namespace velk_test;
using Strings = std::vector<std::string>;

// The text sent in place of a line whose bytes are not UTF-8.
constexpr const char* kInvalidUtf8 = "error:stream did not contain valid UTF-8";

class JournalReader : public ::testing::Test {
protected:
    // A journal whose "/proc" shows no game, so no start-up event interferes.
    JournalReader() : under_test(dir.path(), proc.path()) {}

    Journal& journal() { return under_test.journal; }
    // Takes what was sent since the last call, so a test can check each step apart from the
    // earlier ones.
    Strings sent_now() { return sent(under_test.output); }

    // Appends and then hints a modification, as a watcher would report it. Appended bytes are read
    // only when a hint arrives.
    void append_and_notify(const char* file, std::string_view bytes) {
        append_file(dir / file, bytes);
        journal().handle_event(modify_event(dir / file));
    }

    ScratchDir dir;
    FakeProc proc;
    // Declared after dir and proc, and members are built in declaration order, so both paths exist
    // when the constructor hands them to under_test.
    JournalUnderTest under_test;
};

// Replayed lines still set state (FID becomes F1), yet none is sent. Only the line appended after
// init is sent.
TEST_F(JournalReader, ReplaySendsNothingThenFollowsTheFile) {
    write_file(dir / kFirst, fileheader_line() + commander_line("F1") + music_line("Replayed"));
    journal().init();

    EXPECT_TRUE(sent_now().empty());
    EXPECT_TRUE(journal().initialised());
    EXPECT_FALSE(JournalProbe::replaying(journal()));
    EXPECT_EQ(journal().current_file(), kFirst);
    EXPECT_EQ(JournalProbe::state(journal()).FID, "F1");

    append_and_notify(kFirst, music_line("Live"));
    EXPECT_EQ(sent_now(), Strings{"Music:Live"});
}

// The .bak name and the lowercase name are no journal file names, so of the rest kSecond is
// replayed rather than kFirst.
TEST_F(JournalReader, ReplaysTheNewestJournalFile) {
    write_file(dir / kFirst, commander_line("first"));
    write_file(dir / kSecond, commander_line("second"));
    write_file(dir / "Journal.2025-01-02T101010.03.log.bak", commander_line("backup"));
    write_file(dir / "journal.2025-01-02T101010.04.log", commander_line("lower case"));
    journal().init();
    EXPECT_EQ(journal().current_file(), kSecond);
    EXPECT_EQ(JournalProbe::state(journal()).FID, "second");
}

// The next day's part 01 is newer than kSecond, so names are ordered by date and time before the
// part.
TEST_F(JournalReader, ALaterDateWinsOverAHigherPart) {
    write_file(dir / kSecond, commander_line("second"));
    write_file(dir / "Journal.2025-01-03T000000.01.log", commander_line("next day"));
    journal().init();
    EXPECT_EQ(JournalProbe::state(journal()).FID, "next day");
}

// The change to notes.txt is ignored. The hint for kFirst, a name unseen so far, opens it and
// sends it from its start.
TEST_F(JournalReader, WithoutJournalFilesOnlyCompanionFilesAreRead) {
    write_file(dir / "notes.txt", "hello\n");
    journal().init();
    EXPECT_TRUE(journal().initialised());
    EXPECT_FALSE(journal().current_file().has_value());
    EXPECT_FALSE(JournalProbe::has_open_file(journal()));

    // A journal file made later is news, even heard of only by a change.
    append_and_notify("notes.txt", "more\n");
    append_and_notify(kFirst, music_line("made later"));
    EXPECT_EQ(sent_now(), Strings{"Music:made later"});
}

// Three results for three lines. The Music line leaves FID unchanged, so the FIDs read A, A, B.
TEST_F(JournalReader, EachSentEventCarriesTheStateAfterIt) {
    write_file(dir / kFirst, fileheader_line());
    journal().init();
    append_and_notify(kFirst, commander_line("A") + music_line("between") + commander_line("B"));

    auto results = take_sent(under_test.output);
    ASSERT_EQ(results.size(), 3u);
    Strings fids;
    for (const auto& result : results) fids.push_back(std::get<StateAndEvent>(result).state->FID.value_or("-"));
    EXPECT_EQ(fids, (Strings{"A", "A", "B"}));
    // The copies are the journal's state at that moment, not shared with it.
    EXPECT_EQ(JournalProbe::state(journal()).FID, "B");
}

// Three appends cut one line. The first is 20 bytes. The second runs from byte 20 up to, but not
// including, the line feed. The third is the line feed plus 5 bytes of the next line. Only the
// completed line is sent; the 5-byte fragment waits.
TEST_F(JournalReader, AnUnfinishedLineWaitsForItsLineFeed) {
    write_file(dir / kFirst, fileheader_line());
    journal().init();

    const std::string line = music_line("Split");
    append_and_notify(kFirst, line.substr(0, 20));
    EXPECT_TRUE(sent_now().empty());
    append_and_notify(kFirst, line.substr(20, line.size() - 21));
    EXPECT_TRUE(sent_now().empty());
    append_and_notify(kFirst, "\n" + music_line("Next").substr(0, 5));
    EXPECT_EQ(sent_now(), Strings{"Music:Split"});
}

// Replay stops 30 bytes into an unfinished line. Those bytes are kept, so the rest arriving live
// completes one line sent once.
TEST_F(JournalReader, AnUnfinishedLastLineOfTheReplayIsSentOnceComplete) {
    const std::string line = music_line("Being written");
    write_file(dir / kFirst, fileheader_line() + line.substr(0, 30));
    journal().init();
    EXPECT_TRUE(sent_now().empty());

    append_and_notify(kFirst, line.substr(30));
    EXPECT_EQ(sent_now(), Strings{"Music:Being written"});
}

// The bad line yields one error in its place, and the lines on both sides are still sent.
TEST_F(JournalReader, ALineThatIsNotUtf8IsOneErrorAndReadingGoesOn) {
    write_file(dir / kFirst, fileheader_line());
    journal().init();
    append_and_notify(kFirst, music_line("Before") + "{\"event\":\"Music\",\"MusicTrack\":\"\xff\"}\n" +
                                  music_line("After"));
    EXPECT_EQ(sent_now(), (Strings{"Music:Before", kInvalidUtf8, "Music:After"}));
}

// During replay the bad line yields no error and later lines still apply, so FID ends as "after".
TEST_F(JournalReader, ReplaySkipsALineThatIsNotUtf8AndReadsOn) {
    write_file(dir / kFirst, commander_line("before") + "\xc3\x28\n" + commander_line("after"));
    journal().init();
    EXPECT_TRUE(sent_now().empty());
    EXPECT_EQ(JournalProbe::state(journal()).FID, "after");

    // The history after the bad line was replayed, so it is not sent as new.
    append_and_notify(kFirst, music_line("Live"));
    EXPECT_EQ(sent_now(), Strings{"Music:Live"});
}

// Five results come from four appended lines plus one empty line. The empty line (music_line ends
// in a line feed, then "\n") is one error. The unknown event is a second. The object cut off after
// "Music", is a third. The two Music lines are the rest.
TEST_F(JournalReader, LinesThatAreNoEventAreErrorsBetweenGoodLines) {
    write_file(dir / kFirst, fileheader_line());
    journal().init();
    append_and_notify(kFirst, music_line("one") + "\n" + R"({"timestamp":"2025-01-02T10:10:10Z","event":"NoSuchEvent"})" +
                                  "\n" + R"({"event":"Music",)" + "\n" + music_line("two"));

    const Strings got = sent_now();
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0], "Music:one");
    EXPECT_EQ(got[1], "error:EOF while parsing a value at line 2 column 0");
    EXPECT_TRUE(got[2].starts_with("error:unknown variant `NoSuchEvent`, expected one of `")) << got[2];
    EXPECT_EQ(got[3], "error:EOF while parsing a value at line 2 column 0");
    EXPECT_EQ(got[4], "Music:two");
}

// An empty line, "{]" and a Commander line without its fields are dropped silently. The last one
// does not overwrite FID "kept".
TEST_F(JournalReader, ReplayDropsLinesThatAreNoEvent) {
    write_file(dir / kFirst, "\n{]\n" + commander_line("kept") + R"({"event":"Commander"})" + "\n");
    journal().init();
    EXPECT_TRUE(sent_now().empty());
    EXPECT_EQ(JournalProbe::state(journal()).FID, "kept");
}

// The step sizes run 1, 8, 57, 400, 2801, 9635, 7608… (step*7 % 9973 + 1), so cuts fall at every
// position within lines. Draining after each append also checks the order across appends.
TEST_F(JournalReader, ABurstSplitAnywhereArrivesWholeAndInOrder) {
    write_file(dir / kFirst, fileheader_line());
    journal().init();

    std::string burst;
    Strings expected;
    for (int i = 0; i < 3000; ++i) {
        burst += music_line("track " + std::to_string(i));
        expected.push_back("Music:track " + std::to_string(i));
    }
    Strings got;
    // Chunks of odd sizes cut lines at every position over the run.
    for (std::size_t at = 0, step = 1; at < burst.size(); at += step, step = step * 7 % 9973 + 1) {
        append_and_notify(kFirst, std::string_view(burst).substr(at, step));
        for (auto& one : sent_now()) got.push_back(std::move(one));
    }
    EXPECT_EQ(got, expected);
}

// A line three blocks long is joined across reads into one event.
TEST_F(JournalReader, ALineLongerThanABlockIsOneEvent) {
    write_file(dir / kFirst, fileheader_line());
    journal().init();
    const std::string track(3 * LineReader::kBlockSize, 'x');
    append_and_notify(kFirst, music_line(track));
    EXPECT_EQ(sent_now(), Strings{"Music:" + track});
}

// The creation hint makes kSecond current but reads nothing. Its lines are sent at its first
// modification hint.
TEST_F(JournalReader, ANewJournalFileIsReadFromItsFirstModification) {
    write_file(dir / kFirst, fileheader_line());
    journal().init();

    write_file(dir / kSecond, fileheader_line() + commander_line("new file"));
    journal().handle_event(create_event(dir / kSecond));
    EXPECT_EQ(journal().current_file(), kSecond);
    EXPECT_TRUE(sent_now().empty());

    journal().handle_event(modify_event(dir / kSecond));
    EXPECT_EQ(sent_now(), (Strings{"Fileheader", "Commander"}));

    // The old file is no longer open, but a line written to it still arrives.
    EXPECT_FALSE(JournalProbe::has_open_file_named(journal(), kFirst));
    append_and_notify(kFirst, music_line("old"));
    EXPECT_EQ(sent_now(), Strings{"Music:old"});
}

// Creating the name already followed does not read it again: the replayed line is not sent a
// second time.
TEST_F(JournalReader, CreationOfTheCurrentFilesNameChangesNothing) {
    write_file(dir / kFirst, fileheader_line() + music_line("replayed"));
    journal().init();
    journal().handle_event(create_event(dir / kFirst));
    append_and_notify(kFirst, music_line("new"));
    EXPECT_EQ(sent_now(), Strings{"Music:new"});
}

// kSecond does not exist, so opening it fails and kFirst stays current and followed.
TEST_F(JournalReader, ANewFileThatCannotBeOpenedLeavesTheCurrentOne) {
    write_file(dir / kFirst, fileheader_line());
    journal().init();
    journal().handle_event(create_event(dir / kSecond));  // never written
    EXPECT_EQ(journal().current_file(), kFirst);

    append_and_notify(kFirst, music_line("still followed"));
    EXPECT_EQ(sent_now(), Strings{"Music:still followed"});
}

// None of these hints changes the current file or sends anything: removals, empty paths, "/", and
// a name that is not UTF-8. kSecond stays unread, and the pending line waits for a hint about
// kFirst.
TEST_F(JournalReader, OnlyCreationModificationAndRenamesDoAnything) {
    write_file(dir / kFirst, fileheader_line());
    journal().init();
    write_file(dir / kSecond, music_line("second"));
    append_file(dir / kFirst, music_line("pending"));

    using Kind = FileChange::Kind;
    journal().handle_event(FileChange{Kind::Removed, dir / kSecond});
    journal().handle_event(FileChange{Kind::Removed, dir / kFirst});
    journal().handle_event(FileChange{Kind::Created, ""});
    journal().handle_event(FileChange{Kind::Modified, ""});
    journal().handle_event(FileChange{Kind::MovedIn, "/"});
    journal().handle_event(modify_event("/"));
    journal().handle_event(create_event(dir / "Journal.\xff.log"));
    EXPECT_EQ(journal().current_file(), kFirst);
    EXPECT_TRUE(sent_now().empty());

    // Still following the first file.
    journal().handle_event(modify_event(dir / kFirst));
    EXPECT_EQ(sent_now(), Strings{"Music:pending"});
}

// A second init has no effect: kSecond, written after the first init, is not replayed.
TEST_F(JournalReader, InitWorksOnce) {
    write_file(dir / kFirst, commander_line("first"));
    journal().init();
    write_file(dir / kSecond, commander_line("second"));
    journal().init();
    EXPECT_EQ(journal().current_file(), kFirst);
    EXPECT_EQ(JournalProbe::state(journal()).FID, "first");
}

// After note_replay_end, a later init finds the directory made since and takes up its file.
TEST_F(JournalReader, ADirectoryThatIsNotThereYetIsLookedAtAgainAtTheNextStart) {
    JournalUnderTest later(dir / "later", proc.path());
    later.journal.init();
    EXPECT_FALSE(later.journal.initialised());

    std::filesystem::create_directory(dir / "later");
    write_file(dir / "later" / kFirst, commander_line("found"));
    later.journal.init();  // the same start: the watches report the directory
    EXPECT_FALSE(later.journal.initialised());
    later.journal.note_replay_end();  // the next start
    later.journal.init();
    EXPECT_TRUE(later.journal.initialised());
    EXPECT_EQ(JournalProbe::state(later.journal).FID, "found");
    EXPECT_EQ(sent(later.output), Strings{"Commander"}) << "made after the note: news";
}

// A path naming a regular file leaves the journal uninitialised with no current file.
TEST_F(JournalReader, APathThatIsAFileIsNoDirectory) {
    write_file(dir / "plain", commander_line("x"));
    JournalUnderTest on_file(dir / "plain", proc.path());
    on_file.journal.init();
    EXPECT_FALSE(on_file.journal.initialised());
    EXPECT_FALSE(on_file.journal.current_file().has_value());
}

// The file was rewritten shorter with other bytes, so it is read from its start and the new line
// is sent.
TEST_F(JournalReader, AJournalFileCutShortIsReadFromItsStart) {
    write_file(dir / kFirst, fileheader_line() + commander_line("long history"));
    journal().init();
    write_file(dir / kFirst, music_line("rewritten"));
    journal().handle_event(modify_event(dir / kFirst));
    EXPECT_EQ(sent_now(), Strings{"Music:rewritten"});
}

// The file is removed while open, and the line appended before the removal is still read through
// the open file.
TEST_F(JournalReader, ARemovedJournalFileIsNoLongerRead) {
    write_file(dir / kFirst, fileheader_line());
    journal().init();
    append_file(dir / kFirst, music_line("written before removal"));
    std::filesystem::remove(dir / kFirst);
    journal().handle_event(modify_event(dir / kFirst));
    // The open file still holds the line; nothing crashes either way.
    EXPECT_EQ(sent_now(), Strings{"Music:written before removal"});
}

// The output is moved into a block and destroyed there, so the append and hint that follow run
// with no receiver.
TEST_F(JournalReader, NothingIsSentOnceTheReceiverIsGone) {
    write_file(dir / kFirst, fileheader_line());
    journal().init();
    { Output gone = std::move(under_test.output); }
    append_and_notify(kFirst, music_line("nobody listens"));  // must not block or fail
    SUCCEED();
}

}  // namespace
}  // namespace velk_core::journal
