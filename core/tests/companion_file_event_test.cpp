#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "journal/file_event.hpp"
#include "schema2/events/music.hpp"
#include "schema2/events/nav_route.hpp"
#include "schema2/events/nav_route_clear.hpp"

namespace velk_core::journal {
namespace {

using schema2::EventKind;
using schema2::JournalEvent;
using schema2::music::Music;
using schema2::nav_route::NavRoute;
using schema2::nav_route_clear::NavRouteClear;

constexpr std::int64_t kBase = 1735812610;  // 2025-01-02T10:10:10Z

// Twins of one kind: Music events named after where they came from make the
// tests easy to read.
JournalEvent event(std::string name, std::int64_t seconds = 0, std::uint32_t nanos = 0) {
    Music music;
    music.event = "Music";
    music.MusicTrack = std::move(name);
    music.timestamp = Timestamp{kBase + seconds, nanos};
    return JournalEvent::from_record(std::move(music));
}

std::string name_of(const std::optional<JournalEvent>& held) {
    if (!held) return "none";
    return held->get_if<Music>()->MusicTrack;
}

FileEvent slot() { return FileEvent(std::chrono::seconds(5)); }

TEST(CompanionFileEvent, FileFirstThenLineSendsTheFilesEvent) {
    FileEvent pairing = slot();
    EXPECT_EQ(name_of(pairing.on_file(event("file"))), "none");
    EXPECT_EQ(name_of(pairing.on_journal(event("line"))), "file");
    EXPECT_EQ(name_of(pairing.file_event), "none");
    EXPECT_EQ(name_of(pairing.journal_event), "none");
}

TEST(CompanionFileEvent, LineFirstThenFileSendsTheLinesEvent) {
    FileEvent pairing = slot();
    EXPECT_EQ(name_of(pairing.on_journal(event("line"))), "none");
    EXPECT_EQ(name_of(pairing.on_file(event("file"))), "line");
    EXPECT_EQ(name_of(pairing.file_event), "none");
    EXPECT_EQ(name_of(pairing.journal_event), "none");
}

struct WindowCase {
    const char* label;
    std::int64_t seconds;
    std::uint32_t nanos;
    bool pairs;
};

class CompanionFileEventWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(CompanionFileEventWindow, PairsUpToFiveSecondsEitherWay) {
    const WindowCase& c = GetParam();
    FileEvent pairing = slot();
    (void)pairing.on_file(event("file", 10));
    const auto sent = pairing.on_journal(event("line", 10 + c.seconds, c.nanos));
    if (c.pairs) {
        EXPECT_EQ(name_of(sent), "file");
        EXPECT_EQ(name_of(pairing.journal_event), "none");
    } else {
        // Too far apart: the arrival waits and the other side stays held.
        EXPECT_EQ(name_of(sent), "none");
        EXPECT_EQ(name_of(pairing.journal_event), "line");
        EXPECT_EQ(name_of(pairing.file_event), "file");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, CompanionFileEventWindow,
    ::testing::Values(WindowCase{"SameSecond", 0, 0, true}, WindowCase{"FiveSecondsLater", 5, 0, true},
                      WindowCase{"FiveSecondsEarlier", -5, 0, true},
                      WindowCase{"JustUnderFiveSecondsLater", 4, 999'999'999, true},
                      WindowCase{"JustOverFiveSecondsLater", 5, 1, false},
                      WindowCase{"JustOverFiveSecondsEarlier", -6, 999'999'999, false},
                      WindowCase{"FiveMinutesEarlier", -300, 0, false},
                      // As far apart as timestamps go: no overflow into "near".
                      WindowCase{"FarthestEarlier", INT64_MIN / 2, 0, false},
                      WindowCase{"FarthestLater", INT64_MAX / 2, 0, false}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(CompanionFileEvent, ANewerEventReplacesTheOneWaitingOnItsSide) {
    FileEvent pairing = slot();
    EXPECT_EQ(name_of(pairing.on_file(event("first file", 0))), "none");
    EXPECT_EQ(name_of(pairing.on_file(event("second file", 60))), "none");
    EXPECT_EQ(name_of(pairing.file_event), "second file");
    EXPECT_EQ(name_of(pairing.on_journal(event("line", 61))), "second file");
}

TEST(CompanionFileEvent, APairLeavesTheOlderEventOfTheArrivingSideHeld) {
    FileEvent pairing = slot();
    (void)pairing.on_journal(event("old line", 0));
    EXPECT_EQ(name_of(pairing.on_file(event("file", 100))), "none");  // too late for the old line
    EXPECT_EQ(name_of(pairing.on_journal(event("new line", 101))), "file");
    EXPECT_EQ(name_of(pairing.journal_event), "old line");
    EXPECT_EQ(name_of(pairing.file_event), "none");
}

// An event of `kind` at kBase + `seconds`.
JournalEvent of_kind(EventKind kind, std::int64_t seconds) {
    const Timestamp at{kBase + seconds, 0};
    switch (kind) {
        case EventKind::NavRoute: return JournalEvent::from_record(NavRoute{"NavRoute", {}, at});
        case EventKind::NavRouteClear: return JournalEvent::from_record(NavRouteClear{"NavRouteClear", {}, at});
        default: {
            Music music;
            music.event = "Music";
            music.timestamp = at;
            return JournalEvent::from_record(std::move(music));
        }
    }
}

// "Kind@seconds" relative to kBase, or "none".
std::string kind_at(const std::optional<JournalEvent>& held) {
    if (!held) return "none";
    return std::string(held->name()) + "@" + std::to_string(held->timestamp().seconds - kBase);
}

enum class Side { File, Journal };

struct KindCase {
    const char* label;
    Side held_side;
    EventKind held;     // waits in the slot, at +0 s
    EventKind offered;  // arrives on the other side, at +1 s
    const char* sent;
    // What the slot holds afterwards.
    const char* file_side;
    const char* journal_side;
};

class CompanionFileEventKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(CompanionFileEventKinds, OnlyTwinsOfOneKindPair) {
    const KindCase& c = GetParam();
    FileEvent pairing = slot();
    std::optional<JournalEvent> sent;
    if (c.held_side == Side::File) {
        EXPECT_EQ(kind_at(pairing.on_file(of_kind(c.held, 0))), "none");
        sent = pairing.on_journal(of_kind(c.offered, 1));
    } else {
        EXPECT_EQ(kind_at(pairing.on_journal(of_kind(c.held, 0))), "none");
        sent = pairing.on_file(of_kind(c.offered, 1));
    }
    EXPECT_EQ(kind_at(sent), c.sent);
    EXPECT_EQ(kind_at(pairing.file_event), c.file_side);
    EXPECT_EQ(kind_at(pairing.journal_event), c.journal_side);
}

INSTANTIATE_TEST_SUITE_P(
    HeldAndOffered, CompanionFileEventKinds,
    ::testing::Values(
        KindCase{"NavRouteFile_ThenNavRouteLine",
                 Side::File, EventKind::NavRoute, EventKind::NavRoute, "NavRoute@0", "none", "none"},
        KindCase{"NavRouteLine_ThenNavRouteFile",
                 Side::Journal, EventKind::NavRoute, EventKind::NavRoute, "NavRoute@0", "none", "none"},
        // A cleared route left in "NavRoute.json" is no twin of the next
        // route's line: the line waits and the file's event stays held.
        KindCase{"NavRouteClearFile_ThenNavRouteLine",
                 Side::File, EventKind::NavRouteClear, EventKind::NavRoute, "none", "NavRouteClear@0",
                 "NavRoute@1"},
        KindCase{"NavRouteLine_ThenNavRouteClearFile",
                 Side::Journal, EventKind::NavRoute, EventKind::NavRouteClear, "none", "NavRouteClear@1",
                 "NavRoute@0"},
        KindCase{"MusicFile_ThenNavRouteLine",
                 Side::File, EventKind::Music, EventKind::NavRoute, "none", "Music@0", "NavRoute@1"},
        KindCase{"NavRouteLine_ThenMusicFile",
                 Side::Journal, EventKind::NavRoute, EventKind::Music, "none", "Music@1", "NavRoute@0"}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace velk_core::journal
