// The pairing slot on a fake steady clock: which event goes out, in which
// order and when, for the orders in which a journal line and its companion
// file arrive, or fail to.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "journal/companion_slots.hpp"
#include "journal/file_event.hpp"
#include "schema2/events/market.hpp"
#include "schema2/events/nav_route.hpp"
#include "schema2/events/nav_route_clear.hpp"
#include "schema2/events/shipyard.hpp"

namespace velk_core::journal {
namespace {

using namespace std::chrono_literals;
using schema2::JournalEvent;
using schema2::market::Market;
using schema2::nav_route::NavRoute;
using schema2::nav_route::RouteItem;
using schema2::nav_route_clear::NavRouteClear;
using schema2::shipyard::Shipyard;
using Strings = std::vector<std::string>;

constexpr std::int64_t kBase = 1735812610;  // 2025-01-02T10:10:10Z

// The fake clock: `ms` milliseconds after an arbitrary start.
SteadyTime at_ms(std::int64_t ms) { return SteadyTime{} + 1h + std::chrono::milliseconds(ms); }

// A NavRoute stamped at kBase + `seconds` (+ `nanos`) whose one system is
// `name`, which tells the twins apart; "clear" makes a NavRouteClear, the
// event "NavRoute.json" holds once the route is cleared.
JournalEvent route(std::string name, std::int64_t seconds = 0, std::uint32_t nanos = 0) {
    const Timestamp stamp{kBase + seconds, nanos};
    if (name == "clear") return JournalEvent::from_record(NavRouteClear{"NavRouteClear", {}, stamp});
    RouteItem system;
    system.StarSystem = std::move(name);
    return JournalEvent::from_record(NavRoute{"NavRoute", {std::move(system)}, stamp});
}

std::string name_of(const JournalEvent& event) {
    if (const auto* nav_route = event.get_if<NavRoute>()) return nav_route->Route.front().StarSystem;
    if (const auto* market = event.get_if<Market>()) return market->StationName;
    if (const auto* shipyard = event.get_if<Shipyard>()) return shipyard->StationName;
    return "clear";
}

std::string name_of(const std::optional<JournalEvent>& held) { return held ? name_of(*held) : "none"; }

// Replayed: a line read in the start-up replay, which the slot is told of.
enum class Arrival { Line, File, Clock, Replayed };

struct Step {
    std::int64_t ms;  // the fake clock when the step happens
    Arrival arrival;  // Clock: the caller looks for overdue lines
    const char* name = "";
    std::int64_t seconds = 0;  // the event's timestamp, after kBase
    std::uint32_t nanos = 0;
};

struct PairingCase {
    const char* label;
    std::vector<Step> steps;
    Strings sent;  // "name at <ms>", in the order they went out
    const char* file_side;
    const char* line_side;
    std::optional<std::int64_t> line_due_ms;  // when the waiting line becomes overdue
};

void PrintTo(const PairingCase& c, std::ostream* out) { *out << c.label; }

class CompanionFileEventPairing : public ::testing::TestWithParam<PairingCase> {};

TEST_P(CompanionFileEventPairing, SendsWhatPairsAndNoLineForGood) {
    const PairingCase& c = GetParam();
    FileEvent slot(kPairingWindow);
    Strings sent;
    for (const Step& step : c.steps) {
        Released released;
        const SteadyTime now = at_ms(step.ms);
        switch (step.arrival) {
            case Arrival::Line: released = slot.on_journal(route(step.name, step.seconds, step.nanos), now); break;
            case Arrival::File: released = slot.on_file(route(step.name, step.seconds, step.nanos)); break;
            case Arrival::Clock:
                if (auto overdue = slot.take_overdue_line(now)) released.push_back(std::move(*overdue));
                break;
            case Arrival::Replayed: slot.note_line_handled(route(step.name, step.seconds, step.nanos)); break;
        }
        for (const JournalEvent& event : released) sent.push_back(name_of(event) + " at " + std::to_string(step.ms));
    }
    EXPECT_EQ(sent, c.sent);
    EXPECT_EQ(name_of(slot.file_event), c.file_side);
    EXPECT_EQ(name_of(slot.journal_event), c.line_side);
    const auto expected_due = c.line_due_ms ? std::optional(at_ms(*c.line_due_ms)) : std::nullopt;
    EXPECT_EQ(slot.line_due(), expected_due);
}

using A = Arrival;

INSTANTIATE_TEST_SUITE_P(
    Orders, CompanionFileEventPairing,
    ::testing::Values(
        // The usual pair, read in one batch or two: the first to arrive goes out.
        PairingCase{"FileFirst", {{0, A::File, "file"}, {200, A::Line, "line"}}, {"file at 200"}, "none", "none", {}},
        PairingCase{"LineFirst", {{0, A::Line, "line"}, {400, A::File, "file"}}, {"line at 400"}, "none", "none", {}},
        PairingCase{"LineFirstFileJustInTime",
                    {{0, A::Line, "line"}, {999, A::Clock}, {999, A::File, "file"}}, {"line at 999"}, "none", "none",
                    {}},
        // The file never comes (skipped, unreadable, replaced before it was
        // read): the line goes out alone once it has waited a second.
        PairingCase{"FileLost", {{0, A::Line, "line"}, {999, A::Clock}, {1000, A::Clock}}, {"line at 1000"}, "none",
                    "none", {}},
        PairingCase{"FileLostStillWaiting", {{0, A::Line, "line"}, {999, A::Clock}}, {}, "none", "line", 1000},
        // Its line gone out, the file's version is spent: it waits for no
        // later line.
        PairingCase{"FileComesAfterTheLineWentOut",
                    {{0, A::Line, "line"}, {1000, A::Clock}, {1200, A::File, "file"}}, {"line at 1000"}, "none",
                    "none", {}},
        // A file alone is no event: it waits however long.
        PairingCase{"FileWithoutLine", {{0, A::File, "file"}, {60'000, A::Clock}}, {}, "file", "none", {}},
        PairingCase{"NewerFileReplacesTheWaitingOne",
                    {{0, A::File, "old file", 0}, {100, A::File, "file", 60}, {200, A::Line, "line", 61}},
                    {"file at 200"}, "none", "none", {}},
        // The route cleared at once: both writes of "NavRoute.json" read as
        // one, which holds the clear, stamped at or after the line.
        PairingCase{"FileFoldedIntoAClear", {{0, A::Line, "line", 0}, {200, A::File, "clear", 0}}, {"line at 200"},
                    "clear", "none", {}},
        PairingCase{"ClearReadBeforeTheLine", {{0, A::File, "clear", 1}, {10, A::Line, "line", 0}}, {"line at 10"},
                    "clear", "none", {}},
        // A clear from an earlier route tells nothing of this line's file.
        PairingCase{"OlderClearLeftInTheFile",
                    {{0, A::File, "clear", -60}, {10, A::Line, "line", 0}, {300, A::File, "file", 0}}, {"line at 300"},
                    "none", "none", {}},
        // A second line of the kind before a twin: the first goes out, the
        // second waits, with a bound of its own.
        PairingCase{"SecondLineThenTwin",
                    {{0, A::Line, "first", 0}, {500, A::Line, "second", 2}, {600, A::File, "file", 2}},
                    {"first at 500", "second at 600"}, "none", "none", {}},
        PairingCase{"SecondLineThenNothing",
                    {{0, A::Line, "first", 0}, {500, A::Line, "second", 2}, {1000, A::Clock}, {1500, A::Clock}},
                    {"first at 500", "second at 1500"}, "none", "none", {}},
        PairingCase{"SecondLinePairsWithAWaitingFile",
                    {{0, A::File, "file", 0}, {10, A::Line, "first", 30}, {20, A::Line, "second", 1}},
                    {"first at 20", "file at 20"}, "none", "none", {}},
        // The window, inclusive: 5 s apart pair, 5 s and 1 ns do not. A file
        // stamped too long before the line may still be rewritten for it; one
        // stamped too long after it was rewritten for a later visit.
        PairingCase{"FileFiveSecondsBefore", {{0, A::File, "file", 0}, {10, A::Line, "line", 5}}, {"file at 10"},
                    "none", "none", {}},
        PairingCase{"FileFiveSecondsAfter", {{0, A::Line, "line", 0}, {10, A::File, "file", 5}}, {"line at 10"},
                    "none", "none", {}},
        PairingCase{"FileJustOverFiveSecondsBefore", {{0, A::File, "file", 0}, {10, A::Line, "line", 5, 1}}, {},
                    "file", "line", 1010},
        PairingCase{"FileJustOverFiveSecondsAfter", {{0, A::Line, "line", 0}, {10, A::File, "file", 5, 1}},
                    {"line at 10"}, "file", "none", {}},
        PairingCase{"FileFarBeforeThenTwin",
                    {{0, A::File, "old file", -300}, {10, A::Line, "line", 0}, {20, A::File, "file", 0}},
                    {"line at 20"}, "none", "none", {}},
        // The file on disk at the entry was written with a replayed line:
        // spent, it stands in for no later line, however close.
        PairingCase{"FileOfAReplayedLineThenANewLine",
                    {{0, A::Replayed, "old", 0}, {10, A::File, "old file", 0}, {20, A::Line, "new", 3},
                     {1020, A::Clock}},
                    {"new at 1020"}, "none", "none", {}},
        PairingCase{"FileOfAReplayedLineThenANewPair",
                    {{0, A::Replayed, "old", 0}, {10, A::File, "old file", 0}, {20, A::Line, "new", 3},
                     {30, A::File, "new file", 3}},
                    {"new at 30"}, "none", "none", {}},
        PairingCase{"NewFileFirstAfterAReplayedLine",
                    {{0, A::Replayed, "old", 0}, {10, A::File, "new file", 3}, {20, A::Line, "new", 3}},
                    {"new file at 20"}, "none", "none", {}},
        PairingCase{"SpentFileReadAgainWhileALineWaits",
                    {{0, A::Line, "old", 0}, {10, A::File, "old file", 0}, {20, A::Line, "new", 3},
                     {30, A::File, "old file", 0}, {1020, A::Clock}},
                    {"old at 10", "new at 1020"}, "none", "none", {}},
        // As far apart as timestamps go: no overflow into "near".
        PairingCase{"FarthestBefore", {{0, A::File, "file", INT64_MIN / 2}, {10, A::Line, "line", 0}}, {}, "file",
                    "line", 1010},
        PairingCase{"FarthestAfter", {{0, A::Line, "line", 0}, {10, A::File, "file", INT64_MAX / 2}},
                    {"line at 10"}, "file", "none", {}}),
    [](const auto& test) { return std::string(test.param.label); });

// A Market or Shipyard event at kBase for the station `name`.
template <class Record>
JournalEvent station_event(const char* kind, const char* name) {
    Record record{};
    record.event = kind;
    record.StationName = name;
    record.timestamp = Timestamp{kBase, 0};
    return JournalEvent::from_record(std::move(record));
}

// Lines of several files overdue together go out in the order they started
// to wait, which is the journal's order, whatever the order of the slots.
TEST(CompanionSlots, OverdueLinesGoOutInTheOrderTheyCame) {
    CompanionSlots slots(kPairingWindow);
    FileEvent& shipyard = *slots.twin_slot(schema2::EventKind::Shipyard);
    FileEvent& market = *slots.twin_slot(schema2::EventKind::Market);
    ASSERT_TRUE(shipyard.on_journal(station_event<Shipyard>("Shipyard", "shipyard line"), at_ms(0)).empty());
    ASSERT_TRUE(market.on_journal(station_event<Market>("Market", "market line"), at_ms(300)).empty());
    EXPECT_EQ(slots.next_line_due(), at_ms(1000));

    EXPECT_TRUE(slots.take_overdue_lines(at_ms(999)).empty());
    Strings sent;
    for (const JournalEvent& event : slots.take_overdue_lines(at_ms(1300))) sent.push_back(name_of(event));
    EXPECT_EQ(sent, (Strings{"shipyard line", "market line"}));
    EXPECT_EQ(slots.next_line_due(), std::nullopt);
}

TEST(CompanionSlots, OnlyAClearSaysTheRouteFileWasRewritten) {
    CompanionSlots slots(kPairingWindow);
    for (std::size_t i = 0; i < schema2::kEventKindCount; ++i) {
        const auto kind = static_cast<schema2::EventKind>(i);
        FileEvent* expected = kind == schema2::EventKind::NavRouteClear
                                  ? &slots.of(*find_companion_file("NavRoute.json"))
                                  : nullptr;
        EXPECT_EQ(slots.slot_rewritten_by(kind), expected) << schema2::event_kind_name(kind);
    }
}

}  // namespace
}  // namespace velk_core::journal
