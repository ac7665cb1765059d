#include <gtest/gtest.h>

#include <string>

#include "record_test_support.hpp"
#include "schema2/events/nav_route.hpp"
#include "tracker_test_support.hpp"

namespace velk_test {
namespace {

using velk_core::state::GameState;

class TrackerDispatch : public TrackerTest {};

TEST_F(TrackerDispatch, KindsWithoutARuleComeBackAsReadAndChangeNothing) {
    apply(line("Commander", R"("FID":"F1","Name":"Ann")"));
    const GameState before = state();
    const std::string lines[] = {
        line("Music", R"("MusicTrack":"Exploration")"),
        line("NewCommander", R"("FID":"F2","Name":"Bo","Package":"Default")"),
        line("Screenshot", R"("Filename":"\\ED_Pictures\\a.bmp","Width":1920,"Height":1080,"System":"Sol","Body":"Earth")"),
        line("ReceiveText", R"("From":"Bob","Message":"o7","Channel":"player")"),
    };
    for (const auto& text : lines) apply_and_expect_unchanged(text);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(journal.in_game);
}

std::string nav_route(int seconds, std::string_view system) {
    return line("NavRoute",
                R"("Route":[{"StarSystem":")" + std::string(system) +
                    R"(","SystemAddress":1,"StarPos":[0.0,0.0,0.0],"StarClass":"G"}])",
                seconds);
}

// The route's system tells which twin came through.
std::string route_system(const velk_core::schema2::JournalEvent& event) {
    const auto* route = event.get_if<velk_core::schema2::nav_route::NavRoute>();
    return route && !route->Route.empty() ? route->Route[0].StarSystem : "";
}

TEST_F(TrackerDispatch, CompanionBackedKindsAreReturnedUnheldDuringTheReplay) {
    journal.replaying = true;
    const auto returned = apply(nav_route(0, "Sol"));
    ASSERT_TRUE(returned.has_value());
    EXPECT_EQ(route_system(*returned), "Sol");
    EXPECT_FALSE(journal.nav_route_json.journal_event.has_value());
}

TEST_F(TrackerDispatch, CompanionBackedKindsWaitWhenLiveAndNoTwinWaits) {
    EXPECT_FALSE(apply(nav_route(0, "Sol")).has_value());
    ASSERT_TRUE(journal.nav_route_json.journal_event.has_value());
    EXPECT_EQ(route_system(*journal.nav_route_json.journal_event), "Sol");
}

TEST_F(TrackerDispatch, CompanionBackedKindsLetTheWaitingFileTwinThrough) {
    ASSERT_FALSE(journal.nav_route_json.on_file(read_event(nav_route(10, "Achenar"))).has_value());
    const auto returned = apply(nav_route(15, "Sol"));
    ASSERT_TRUE(returned.has_value());
    EXPECT_EQ(route_system(*returned), "Achenar");
    EXPECT_FALSE(journal.nav_route_json.journal_event.has_value());  // the line's twin is dropped
}

TEST_F(TrackerDispatch, CompanionBackedKindsChangeNoState) {
    const GameState before = state();
    apply(nav_route(0, "Sol"));
    journal.replaying = true;
    apply(nav_route(1, "Sol"));
    EXPECT_EQ(state(), before);
}

}  // namespace
}  // namespace velk_test
