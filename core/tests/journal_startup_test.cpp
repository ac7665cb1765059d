/*
 * Tests the StartUp event a journal replay sends at its end. It is sent only when the replay saw a
 * Commander after the last Fileheader and the fake "/proc" shows the game run by this process's
 * effective user. Each fixture gets a scratch journal directory and a fake "/proc". replay()
 * writes one journal file and runs init(). The last test calls synthesise_startup directly and
 * checks how state fields map onto StartUp fields.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <stop_token>
#include <string>
#include <variant>
#include <vector>

#include "journal/startup_synthesis.hpp"
#include "journal_probe.hpp"
#include "journal_test_support.hpp"
#include "schema2/events/startup.hpp"

namespace velk_core::journal {
namespace {

using namespace velk_test;
using schema2::startup::StartUp;
using Strings = std::vector<std::string>;

constexpr const char* kJournal = "Journal.2025-01-02T101010.01.log";

// Game processes are matched by owner, so the fake entries use the test's own effective uid.
std::uint32_t me() { return static_cast<std::uint32_t>(::geteuid()); }

class JournalStartUp : public ::testing::Test {
protected:
    // Replays `contents` with a "/proc" set up by the test.
    Journal& replay(std::string_view contents) {
        write_file(dir / kJournal, contents);
        under_test.journal.init();
        return under_test.journal;
    }

    ScratchDir dir;
    FakeProc proc;
    JournalUnderTest under_test{dir.path(), proc.path()};
};

TEST_F(JournalStartUp, CommanderInGameAndGameRunningSendsOneStartUp) {
    // This process is owned by the user but has a different executable, so it only shows that
    // other processes are not taken for the game.
    proc.add("10", "/usr/bin/steam", status_with_uid(me()));
    proc.add_game(4242, me());
    // The timestamp check is bracketed by the clock on both sides, so StartUp is expected to carry
    // the time of the replay, not any time from the journal.
    const Timestamp before = Timestamp::now();
    Journal& journal = replay(fileheader_line() + commander_line("F7"));
    const Timestamp after = Timestamp::now();

    auto results = take_sent(under_test.output);
    ASSERT_EQ(results.size(), 1u);
    auto& pair = std::get<StateAndEvent>(results[0]);
    const StartUp* startup = pair.event.get_if<StartUp>();
    ASSERT_NE(startup, nullptr);
    EXPECT_EQ(pair.state->FID, "F7");
    EXPECT_GE(startup->timestamp, before);
    EXPECT_LE(startup->timestamp, after);
    // The replay saw no location.
    EXPECT_EQ(startup->StarSystem, "");
    EXPECT_TRUE(startup->StarPos.empty());
    EXPECT_EQ(startup->SystemAddress, 0);
    EXPECT_EQ(startup->SystemPopulation, 0);
    EXPECT_FALSE(startup->Body || startup->BodyID || startup->BodyType || startup->MarketId ||
                 startup->StationName || startup->StationType);
    EXPECT_FALSE(startup->docked);
    EXPECT_TRUE(JournalProbe::in_game(journal));
    EXPECT_TRUE(journal.initialised());
}

TEST_F(JournalStartUp, GameNotRunningSendsNothingAndLeavesTheGame) {
    proc.add("10", "/usr/bin/steam", status_with_uid(me()));
    Journal& journal = replay(fileheader_line() + commander_line());
    EXPECT_TRUE(sent(under_test.output).empty());
    EXPECT_FALSE(JournalProbe::in_game(journal));
}

TEST_F(JournalStartUp, GameOfAnotherUserDoesNotCount) {
    // The uid is one more than the user's own, so the process belongs to someone else.
    proc.add_game(4242, me() + 1);
    Journal& journal = replay(fileheader_line() + commander_line());
    EXPECT_TRUE(sent(under_test.output).empty());
    EXPECT_FALSE(JournalProbe::in_game(journal));
}

TEST_F(JournalStartUp, GameWithoutReadableOwnerDoesNotCount) {
    // No status file is written for this process, so its owner cannot be read even though the
    // executable matches.
    proc.add("4242", "/opt/game/EliteDangerous64.exe", std::nullopt);
    replay(fileheader_line() + commander_line());
    EXPECT_TRUE(sent(under_test.output).empty());
}

TEST_F(JournalStartUp, NoCommanderSinceTheLastFileHeaderSendsNothing) {
    proc.add_game(4242, me());
    // The later Fileheader comes after the Commander, so no Commander is seen since the last
    // header.
    replay(fileheader_line() + commander_line() + fileheader_line(5));
    EXPECT_TRUE(sent(under_test.output).empty());
}

TEST_F(JournalStartUp, NoJournalFileSendsNothing) {
    proc.add_game(4242, me());
    // With an empty directory, init() still completes and nothing is sent.
    under_test.journal.init();
    EXPECT_TRUE(under_test.journal.initialised());
    EXPECT_TRUE(sent(under_test.output).empty());
}

TEST_F(JournalStartUp, IsTheFirstResultAndComesOnlyOnce) {
    proc.add_game(4242, me());
    Journal& journal = replay(fileheader_line() + commander_line());
    // The second init() must not send StartUp again, and the live Music line must come after it.
    journal.init();
    append_file(dir / kJournal, music_line("live"));
    journal.handle_event(modify_event(dir / kJournal));
    EXPECT_EQ(sent(under_test.output), (Strings{"StartUp", "Music:live"}));
}

TEST_F(JournalStartUp, AStoppedReplaySendsItOnlyOnceTheNextInitEndsIt) {
    proc.add_game(4242, me());
    write_file(dir / kJournal, fileheader_line() + commander_line("F7"));
    std::stop_source stop;
    stop.request_stop();
    // The stop is requested before init() starts, so the replay ends early and StartUp is held
    // back.
    under_test.journal.init(stop.get_token());
    EXPECT_FALSE(under_test.journal.initialised());
    EXPECT_TRUE(sent(under_test.output).empty());

    under_test.journal.init();
    EXPECT_TRUE(under_test.journal.initialised());
    EXPECT_EQ(JournalProbe::state(under_test.journal).FID, "F7");
    EXPECT_EQ(sent(under_test.output), Strings{"StartUp"});
}

TEST(JournalStartUpSynthesis, TakesTheLocationFromTheState) {
    state::GameState state;
    state.StarSystem = "Shinrarta Dezhra";
    state.StarPos = {55.71875, 17.59375, 27.15625};
    state.SystemAddress = 3932277478106;
    state.Population = 85206935;
    state.Body = "Jameson Memorial";
    state.BodyID = 64;
    state.BodyType = "Station";
    state.Docked = true;
    state.MarketID = 128666762;
    state.StationName = "Jameson Memorial";
    state.StationType = "Orbis";
    // Seconds since the epoch, plus nanoseconds.
    const Timestamp now{1735812610, 5};

    // The names differ between state and event: Population becomes SystemPopulation, Docked
    // becomes docked, and MarketID becomes MarketId.
    const StartUp startup = synthesise_startup(state, now);
    EXPECT_EQ(startup.timestamp, now);
    EXPECT_EQ(startup.event, "StartUp");
    EXPECT_EQ(startup.StarSystem, "Shinrarta Dezhra");
    EXPECT_EQ(startup.StarPos, state.StarPos);
    EXPECT_EQ(startup.SystemAddress, 3932277478106);
    EXPECT_EQ(startup.SystemPopulation, 85206935);
    EXPECT_EQ(startup.Body, "Jameson Memorial");
    EXPECT_EQ(startup.BodyID, 64);
    EXPECT_EQ(startup.BodyType, "Station");
    EXPECT_TRUE(startup.docked);
    EXPECT_EQ(startup.MarketId, 128666762);
    EXPECT_EQ(startup.StationName, "Jameson Memorial");
    EXPECT_EQ(startup.StationType, "Orbis");
}

}  // namespace
}  // namespace velk_core::journal
