/*
 * Tests that the tracker gives carrier jump requests and cancellations the call sign last learnt
 * from statistics for the same carrier ID, and that a carrier jump takes its call sign from the
 * station name instead. The builders produce one journal line per event. expect_callsign applies a
 * line and compares the event it returns with its round-trip form, where only the call sign member
 * may differ. Call signs stay out of GameState, survive a file header and carry over from replay
 * to live events.
 */
#include <gtest/gtest.h>

#include <string>

#include "record_test_support.hpp"
#include "tracker_test_support.hpp"

namespace velk_test {
namespace {

// Only the ID and call sign vary; the remaining members are fixed filler.
std::string carrier_stats(std::int64_t id, std::string_view callsign) {
    return line("CarrierStats",
                R"("CarrierID":)" + std::to_string(id) + R"(,"Callsign":")" + std::string(callsign) +
                    R"(","Name":"VELKA","DockingAccess":"all","AllowNotorious":false,"FuelLevel":800,)"
                    R"("JumpRangeCurr":500.0,"JumpRangeMax":500.0,"PendingDecommission":false,)"
                    R"("SpaceUsage":{"TotalCapacity":25000,"Crew":6170,"Cargo":0,"CargoSpaceReserved":0,"ShipPacks":0,"ModulePacks":0,"FreeSpace":18830},)"
                    R"("Finance":{"CarrierBalance":100,"ReserveBalance":0,"AvailableBalance":100},)"
                    R"("Crew":[],"ShipPacks":[],"ModulePacks":[])");
}

std::string jump_request(std::int64_t id) {
    return line("CarrierJumpRequest", R"("CarrierID":)" + std::to_string(id) +
                                          R"(,"SystemName":"Achenar","SystemAddress":42,"BodyID":0)");
}

std::string jump_cancelled(std::int64_t id) {
    return line("CarrierJumpCancelled", R"("CarrierID":)" + std::to_string(id));
}

std::string carrier_jump(std::string_view station_name) {
    return line("CarrierJump",
                R"("StarSystem":"Achenar","SystemAddress":42,"StarPos":[1,2,3],"Population":0,"SystemAllegiance":"",)"
                R"("SystemEconomy":"$economy_None;","SystemSecondEconomy":"$economy_None;","SystemGovernment":"$government_None;",)"
                R"("SystemSecurity":"$GAlAXY_MAP_INFO_state_anarchy;","Body":"Achenar","BodyID":0,"BodyType":"Star",)"
                R"("Docked":true,"MarketID":3700000000,"StationName":")" +
                    std::string(station_name) +
                    R"(","StationType":"FleetCarrier","StationEconomy":"$economy_Carrier;","StationGovernment":"$government_Carrier;")");
}

class CarrierCallsigns : public TrackerTest {
protected:
    // Applies the line and checks that its event comes back as read but for
    // the call sign.
    void expect_callsign(std::string_view text, std::string_view callsign) {
        // round_trip's text must hold an empty "callsign" member. Its first occurrence is
        // replaced, so any other member that apply changes fails the comparison.
        std::string expected = round_trip(text);
        const std::string empty = R"("callsign":"")";
        const auto at = expected.find(empty);
        ASSERT_NE(at, std::string::npos) << expected;
        expected.replace(at, empty.size(), R"("callsign":")" + std::string(callsign) + '"');
        const auto returned = apply(text);
        // apply must hand back an event for each of these lines.
        ASSERT_TRUE(returned.has_value());
        EXPECT_EQ(written(*returned), expected);
    }
};

TEST_F(CarrierCallsigns, JumpRequestsAndCancellationsGetTheCallsignOfTheirCarrier) {
    apply_and_expect_unchanged(carrier_stats(3700000000, "X9X-9XX"));
    expect_callsign(jump_request(3700000000), "X9X-9XX");
    expect_callsign(jump_cancelled(3700000000), "X9X-9XX");
    // This ID never sent statistics, so its events keep an empty call sign.
    expect_callsign(jump_request(3700000001), "");
    expect_callsign(jump_cancelled(3700000001), "");
    EXPECT_EQ(state(), velk_core::state::GameState{});  // call signs are no part of the state
}

TEST_F(CarrierCallsigns, TheLatestStatisticsWinAndAFileHeaderForgetsNothing) {
    apply(carrier_stats(3700000000, "X9X-9XX"));
    apply(carrier_stats(3700000000, "K7Q-2B4"));
    apply(line("Fileheader", R"("part":1,"language":"English","Odyssey":true,"gameversion":"4.0","build":"r1")"));
    expect_callsign(jump_request(3700000000), "K7Q-2B4");
}

TEST_F(CarrierCallsigns, CallsignsLearntDuringTheReplayServeLiveEvents) {
    // JournalProbe sets the journal's replay flag directly, so the statistics are applied as
    // replayed and the jump as live.
    JournalProbe::set_replaying(journal, true);
    apply(carrier_stats(3700000000, "X9X-9XX"));
    JournalProbe::set_replaying(journal, false);
    expect_callsign(jump_request(3700000000), "X9X-9XX");
}

// In these cases a call sign comes from "FC " plus six capital letters or digits, split three and
// three, so "FC K7Q2B4" becomes "K7Q-2B4". Lowercase, a missing prefix, a seventh character or a
// letter O give an empty one.
TEST_F(CarrierCallsigns, ACarrierJumpSpellsItsCallsignFromTheStationName) {
    const struct {
        const char* station_name;
        const char* callsign;
    } cases[] = {
        {"FC ABC123", "ABC-123"}, {"FC K7Q2B4", "K7Q-2B4"}, {"FC ABO123", ""},  // no letter O in call signs
        {"FC abc123", ""},        {"ABC-123", ""},          {"FC ABC1234", ""},
    };
    // Known call signs are not what a carrier jump goes by.
    apply(carrier_stats(3700000000, "X9X-9XX"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station_name);
        expect_callsign(carrier_jump(c.station_name), c.callsign);
        EXPECT_EQ(state().StarSystem, "Achenar");  // and the location rule still runs
    }
}

}  // namespace
}  // namespace velk_test
