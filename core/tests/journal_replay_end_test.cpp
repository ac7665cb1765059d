// Where the start-up replay ends: what the journal held at the first note
// feeds the state, everything written after it is sent, whatever happens to
// the files before the replay ends and however often the replay is stopped.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "journal_probe.hpp"
#include "journal_test_support.hpp"

namespace velk_core::journal {
namespace {

using namespace velk_test;
using Strings = std::vector<std::string>;

// A journal over a scratch directory whose "/proc" shows no game, so no
// start-up event interferes.
struct ScratchJournal {
    Journal& journal() { return under_test.journal; }
    Strings sent_now() { return sent(under_test.output); }
    void put_by_rename(const char* name, std::string_view contents) {
        write_file(dir / "incoming.tmp", contents);
        std::filesystem::rename(dir / "incoming.tmp", dir / name);
    }
    static std::stop_token stopped() {
        std::stop_source source;
        source.request_stop();
        return source.get_token();
    }

    ScratchDir dir;
    FakeProc proc;
    JournalUnderTest under_test{dir.path(), proc.path()};
};

class JournalReplayEnd : public ::testing::Test, protected ScratchJournal {};

// The noted file replaced before the replay reaches its end: what it held
// beyond the noted length is sent before the file that took its name.
TEST_F(JournalReplayEnd, WhatTheNotedFileHeldBeyondTheNoteIsSentBeforeItsReplacement) {
    const std::string other = fileheader_line(60) + commander_line("B") + music_line("x");
    struct Case {
        const char* name;
        std::function<void(ScratchJournal&)> replace;
    };
    const Case cases[] = {
        {"renamed over", [&](auto& t) { t.put_by_rename(kFirst, other); }},
        {"removed and written anew",
         [&](auto& t) {
             std::filesystem::remove(t.dir / kFirst);
             write_file(t.dir / kFirst, other);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchJournal t;
        write_file(t.dir / kFirst, fileheader_line() + commander_line("A"));
        t.journal().note_replay_end();
        append_file(t.dir / kFirst, music_line("after the note"));
        c.replace(t);
        t.journal().init();
        EXPECT_EQ(t.sent_now(), (Strings{"Music:after the note", "Fileheader", "Commander", "Music:x"}));
        EXPECT_EQ(JournalProbe::state(t.journal()).FID, "B");
    }
}

TEST_F(JournalReplayEnd, EveryJournalFileMadeAfterTheNoteIsSentFromItsStartInNameOrder) {
    write_file(dir / kFirst, fileheader_line() + commander_line("A"));
    journal().note_replay_end();
    append_file(dir / kFirst, music_line("first"));
    // Made in another order than their names, and a restored backup among
    // them, which stays unread.
    write_file(dir / kFourth, fileheader_line(180) + music_line("fourth"));
    write_file(dir / kOlder, fileheader_line() + music_line("backup"));
    write_file(dir / kSecond, fileheader_line(60) + music_line("second"));
    write_file(dir / kThird, fileheader_line(120) + music_line("third"));
    journal().init();
    EXPECT_EQ(sent_now(), (Strings{"Music:first", "Fileheader", "Music:second", "Fileheader", "Music:third",
                                   "Fileheader", "Music:fourth"}));
    EXPECT_EQ(journal().current_file(), kFourth);
}

TEST_F(JournalReplayEnd, WithoutAJournalFileAtTheNoteEveryLaterFileIsNews) {
    journal().note_replay_end();
    write_file(dir / kSecond, fileheader_line(60) + music_line("second"));
    write_file(dir / kFirst, fileheader_line() + music_line("first"));
    journal().init();
    EXPECT_EQ(sent_now(), (Strings{"Fileheader", "Music:first", "Fileheader", "Music:second"}));
    EXPECT_EQ(journal().current_file(), kSecond);
}

// Stopped, the replay keeps what it replayed and its note: a later start
// notes nothing new, and the next init replays up to the first note and
// sends what came after it, once.
TEST_F(JournalReplayEnd, AStoppedReplayGoesOnToTheFirstNote) {
    write_file(dir / kFirst, fileheader_line() + commander_line("A"));
    journal().note_replay_end();
    append_file(dir / kFirst, music_line("after the note"));
    journal().init(stopped());
    EXPECT_FALSE(journal().initialised());
    EXPECT_EQ(journal().current_file(), kFirst);
    EXPECT_TRUE(sent_now().empty());

    append_file(dir / kFirst, music_line("while stopped"));
    journal().note_replay_end();  // the next start
    journal().init();
    EXPECT_TRUE(journal().initialised());
    EXPECT_EQ(JournalProbe::state(journal()).FID, "A");
    EXPECT_EQ(sent_now(), (Strings{"Music:after the note", "Music:while stopped"}));
}

}  // namespace
}  // namespace velk_core::journal
