/*
 * Checks how arrival, docking, supercruise, taxi, on-foot and crew events move the tracked place.
 * The helpers build lines with fixed identifiers: system address 42, body ID 3 and Abraham
 * Lincoln's market 128016640. in_system, at_earth and at_abraham_lincoln put the same values into
 * an expected state. Each case replays a few lines and sets only the fields expected to remain, so
 * a case with an empty function expects nothing of its sequence to be left. Many cases begin by
 * docking or approaching a body to show what a later event forgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tracker_test_support.hpp"

namespace velk_test {
namespace {

using velk_core::state::GameState;

// The members that every arrival event requires, in the system `name`.
std::string system(std::string_view name) {
    // Besides name, address, position and population, the line carries allegiance, economy,
    // government and security, and no expected state sets any of these.
    return R"("StarSystem":")" + std::string(name) +
           R"(","SystemAddress":42,"StarPos":[1.5,-2,3],"Population":7000,"SystemAllegiance":"Federation",)"
           R"("SystemEconomy":"$economy_Extraction;","SystemSecondEconomy":"$economy_None;",)"
           R"("SystemGovernment":"$government_Democracy;","SystemSecurity":"$SYSTEM_SECURITY_high;")";
}

std::string fsd_jump(std::string_view name, std::string_view extra = "") {
    // The jump line names a star body "<name> A", yet the expected states after a jump have no
    // body.
    std::string members = system(name) + R"(,"Body":")" + std::string(name) +
                          R"( A","BodyID":1,"BodyType":"Star","JumpDist":5.5,"FuelUsed":1.0,"FuelLevel":30.0)";
    if (!extra.empty()) members += "," + std::string(extra);
    return line("FSDJump", members);
}

std::string location(std::string_view body, std::string_view body_type, bool docked, std::string_view extra = "") {
    // body_type decides how the line is read: with "Station" and docked, the body's name also
    // serves as the station name.
    std::string members = system("Sol") + R"(,"Body":")" + std::string(body) + R"(","BodyID":3,"BodyType":")" +
                          std::string(body_type) + R"(","Docked":)" + (docked ? "true" : "false");
    if (!extra.empty()) members += "," + std::string(extra);
    return line("Location", members);
}

std::string carrier_jump(std::string_view station_name, std::string_view extra = "") {
    // The carrier's MarketID 3700000000 and station name appear in the line but not in the
    // expected state, while its body does appear there.
    std::string members = system("Achenar") +
                          R"(,"Body":"Achenar 3","BodyID":9,"BodyType":"Planet","Docked":true,"MarketID":3700000000,)"
                          R"("StationName":")" + std::string(station_name) +
                          R"(","StationType":"FleetCarrier","StationEconomy":"$economy_Carrier;",)"
                          R"("StationGovernment":"$government_Carrier;")";
    if (!extra.empty()) members += "," + std::string(extra);
    return line("CarrierJump", members);
}

std::string docked(std::string_view station) {
    // Names an Orbis at market 128016640, the values at_abraham_lincoln sets.
    return line("Docked", R"("StationName":")" + std::string(station) +
                              R"(","StationType":"Orbis","StarSystem":"Sol","SystemAddress":42,"MarketID":128016640,)"
                              R"("StationGovernment":"$government_Democracy;","DistFromStarLS":500.5,"StationServices":["dock"])");
}

std::string undocked() {
    return line("Undocked", R"("StationName":"Abraham Lincoln","StationType":"Orbis","MarketID":128016640)");
}

std::string approach_body(std::string_view body) {
    return line("ApproachBody", R"("StarSystem":"Sol","SystemAddress":42,"Body":")" + std::string(body) + R"(","BodyID":3)");
}

std::string on_foot_event(std::string_view event, bool on_station, bool taxi, std::string_view extra = "") {
    // on_station and taxi are the two members the cases vary; everything else is fixed.
    std::string members = std::string(R"("StarSystem":"Sol","SystemAddress":42,"Body":"Earth","BodyID":3,"OnStation":)") +
                          (on_station ? "true" : "false") + R"(,"OnPlanet":false,"SRV":false,"Multicrew":false,"Taxi":)" +
                          (taxi ? "true" : "false");
    if (!extra.empty()) members += "," + std::string(extra);
    return line(event, members);
}

std::string book_dropship() {
    // A Cost of 0 keeps the balance unchanged, so only the location side of the rule shows.
    return line("BookDropship", R"("Cost":0,"DestinationSystem":"Sol","DestinationLocation":"x")");
}

// The system of `system("...")`.
void in_system(GameState& s, const char* name) {
    // Matches the members of system(): the line's StarPos [1.5,-2,3] equals {1.5, -2.0, 3.0} here.
    s.StarPos = {1.5, -2.0, 3.0};
    s.SystemAddress = 42;
    s.Population = 7000;
    s.StarSystem = name;
}

void at_earth(GameState& s) {
    s.Body = "Earth";
    s.BodyID = 3;
    s.BodyType = "Planet";
}

void at_abraham_lincoln(GameState& s) {
    s.Docked = true;
    s.StationName = "Abraham Lincoln";
    s.MarketID = 128016640;
    s.StationType = "Orbis";
}

TEST(LocationReplay, ArrivalsSetTheSystem) {
    // The ProvingGround jump expects the system to be stored as "CQC", with the same address,
    // position and population as any other jump.
    expect_replays({
        {"a hyperspace jump forgets body and station but not the docked flag",
         {location("Earth", "Planet", false), docked("Abraham Lincoln"), fsd_jump("Achenar")},
         [](GameState& s) {
             // The jump clears the station and body but keeps Docked set.
             in_system(s, "Achenar");
             s.Docked = true;
         }},
        {"the CQC arena is stored under its own name",
         {fsd_jump("ProvingGround")},
         [](GameState& s) { in_system(s, "CQC"); }},
        {"a carrier jump names the body it parks at",
         {docked("Abraham Lincoln"), carrier_jump("Jameson's Carrier")},
         [](GameState& s) {
             // Unlike the hyperspace jump, a carrier jump keeps its body (Achenar 3, ID 9,
             // Planet), while its station name and market are not kept.
             in_system(s, "Achenar");
             s.Docked = true;
             s.Body = "Achenar 3";
             s.BodyID = 9;
             s.BodyType = "Planet";
         }},
        {"a location at a station takes the station from the body",
         {location("Jameson Memorial", "Station", true, R"("MarketID":128666762,"StationType":"Orbis")")},
         [](GameState& s) {
             // With BodyType "Station" and docked, the body's name becomes the station name as
             // well, and MarketID and StationType come from the extra members.
             in_system(s, "Sol");
             s.Body = s.StationName = "Jameson Memorial";
             s.BodyID = 3;
             s.BodyType = "Station";
             s.Docked = true;
             s.MarketID = 128666762;
             s.StationType = "Orbis";
         }},
        {"a location at a station body prefers the body to the station name",
         {location("Jameson Memorial", "Station", true, R"("StationName":"Other")")},
         [](GameState& s) {
             // The line's StationName "Other" loses to the body's name, and with no MarketID or
             // StationType in this line those fields stay empty.
             in_system(s, "Sol");
             s.Body = s.StationName = "Jameson Memorial";
             s.BodyID = 3;
             s.BodyType = "Station";
             s.Docked = true;
         }},
        {"a location not docked clears the docked flag and unnamed station parts",
         {docked("Abraham Lincoln"), location("Earth", "Planet", false, R"("StationName":"Ruin")")},
         [](GameState& s) {
             // The docked flag and Abraham Lincoln's market and type are cleared, but a
             // StationName given in an undocked Location line is still stored.
             in_system(s, "Sol");
             at_earth(s);
             s.StationName = "Ruin";
         }},
    });
}

TEST(LocationReplay, DockingAndSupercruiseMoveBodyAndStation) {
    // Three cases here expect no field at all: docking then undocking, leaving the body, and the
    // main-menu music. SupercruiseExit at a station drops the body's name and ID but keeps the
    // approached body's type "Planet", not the line's "Station". At another body (Moon),
    // SupercruiseExit leaves Earth as it was.
    expect_replays({
        {"docking names the station, undocking forgets it",
         {location("Earth", "Planet", false), docked("Abraham Lincoln")},
         [](GameState& s) {
             // Docking after the Location keeps Earth as the body and adds the station fields.
             in_system(s, "Sol");
             at_earth(s);
             at_abraham_lincoln(s);
         }},
        {"undocked", {docked("Abraham Lincoln"), undocked()}, [](GameState&) {}},
        {"supercruise from a station forgets the station body and the station, not the docked flag",
         {location("Abraham Lincoln", "Station", true), line("SupercruiseEntry", R"("StarSystem":"Sol","SystemAddress":42)")},
         [](GameState& s) {
             // SupercruiseEntry drops the station body and the station but keeps Docked, and the
             // system from the Location line remains.
             in_system(s, "Sol");
             s.Docked = true;
         }},
        {"supercruise near a planet keeps the planet",
         {docked("Abraham Lincoln"), approach_body("Earth"),
          line("SupercruiseEntry", R"("StarSystem":"Sol","SystemAddress":42)")},
         [](GameState& s) {
             // ApproachBody carries no BodyType, yet "Planet" is expected. Neither StarSystem from
             // Docked nor StarSystem from ApproachBody appears, and the docked station is gone by
             // the end.
             at_earth(s);
             s.Docked = true;
         }},
        {"dropping out at a station forgets the body's name but keeps its type",
         {approach_body("Earth"),
          line("SupercruiseExit", R"("StarSystem":"Sol","SystemAddress":42,"Body":"Abraham Lincoln","BodyID":7,"BodyType":"Station")")},
         [](GameState& s) { s.BodyType = "Planet"; }},
        {"dropping out elsewhere changes nothing",
         {approach_body("Earth"),
          line("SupercruiseExit", R"("StarSystem":"Sol","SystemAddress":42,"Body":"Moon","BodyID":8,"BodyType":"Planet")")},
         [](GameState& s) { at_earth(s); }},
        {"leaving the body", {approach_body("Earth"), line("LeaveBody", R"("StarSystem":"Sol","SystemAddress":42,"Body":"Earth","BodyID":3)")},
         [](GameState&) {}},
        {"only the main menu's music forgets the body",
         {approach_body("Earth"), line("Music", R"("MusicTrack":"Exploration")")},
         [](GameState& s) { at_earth(s); }},
        {"the main menu", {approach_body("Earth"), line("Music", R"("MusicTrack":"MainMenu")")}, [](GameState&) {}},
    });
}

TEST(LocationReplay, TaxisDropshipsAndWalking) {
    // A jump without Taxi ends the dropship. CancelTaxi after a taxi Embark clears Taxi but keeps
    // dropship, while CancelDropship clears both.
    expect_replays({
        {"a dropship rides on through a taxi jump",
         {book_dropship(), fsd_jump("Achenar", R"("Taxi":true)")},
         [](GameState& s) {
             // A taxi jump keeps both Taxi and dropship set.
             in_system(s, "Achenar");
             s.Taxi = s.dropship = true;
         }},
        {"a jump without a taxi ends the dropship",
         {book_dropship(), fsd_jump("Achenar")},
         [](GameState& s) { in_system(s, "Achenar"); }},
        {"a cancelled taxi keeps the dropship flag",
         {book_dropship(), on_foot_event("Embark", false, true), line("CancelTaxi", R"("Refund":0)")},
         [](GameState& s) { s.dropship = true; }},
        {"a cancelled dropship ends both",
         {book_dropship(), on_foot_event("Embark", false, true), line("CancelDropship", R"("Refund":0)")},
         [](GameState&) {}},
        {"boarding away from a station forgets the station and empties the backpack",
         {docked("Abraham Lincoln"), on_foot_event("Disembark", true, false, R"("StationName":"Abraham Lincoln","MarketID":128016640)"),
          line("BackpackChange", R"("Added":[{"Name":"Graphene","OwnerID":0,"Count":1,"Type":"Component"}])"),
          on_foot_event("Embark", false, true, R"("StationName":"Abraham Lincoln","MarketID":128016640)")},
         [](GameState& s) {
             // An Embark with OnStation false drops StationName and MarketID even though the line
             // carries them. It keeps StationType and Docked from docking and sets Taxi. The
             // Graphene added by BackpackChange is expected to be gone.
             s.Docked = true;
             s.StationType = "Orbis";
             s.Taxi = true;
         }},
        {"boarding at a station takes its name and market",
         {on_foot_event("Embark", true, false, R"("StationName":"Abraham Lincoln","MarketID":128016640)")},
         [](GameState& s) {
             // Embarking on a station stores the line's name and market, but no station type.
             s.StationName = "Abraham Lincoln";
             s.MarketID = 128016640;
         }},
        {"stepping out at a station keeps its name and ends the ride",
         {book_dropship(), fsd_jump("Achenar", R"("Taxi":true)"),
          on_foot_event("Disembark", true, true, R"("StationName":"Abraham Lincoln")")},
         [](GameState& s) {
             // Disembarking on a station keeps the line's StationName, sets on_foot and clears the
             // Taxi and dropship left by the taxi jump.
             in_system(s, "Achenar");
             s.StationName = "Abraham Lincoln";
             s.on_foot = true;
         }},
        {"stepping out elsewhere forgets the station name only",
         {docked("Abraham Lincoln"), on_foot_event("Disembark", false, false, R"("StationName":"Abraham Lincoln")")},
         [](GameState& s) {
             // Away from a station, only StationName is cleared; the docked flag, market and type
             // from docking remain.
             at_abraham_lincoln(s);
             s.StationName.reset();
             s.on_foot = true;
         }},
        {"a dropship deploys its passengers on foot",
         {book_dropship(), fsd_jump("Achenar", R"("Taxi":true)"),
          line("DropshipDeploy", R"("StarSystem":"Achenar","SystemAddress":42,"Body":"Achenar 3","BodyID":9,"OnStation":false,"OnPlanet":true)")},
         [](GameState& s) {
             // The deploy clears Taxi and dropship and sets on_foot, and its body Achenar 3 is not
             // stored.
             in_system(s, "Achenar");
             s.on_foot = true;
         }},
    });
}

TEST(LocationReplay, CrewingAnotherCommandersShip) {
    // QuitACrew expects a fresh state: the captain, the role and the place set by the Location
    // while crewing are all gone.
    expect_replays({
        {"joining a crew leaves one's own place and feet",
         {location("Abraham Lincoln", "Station", true), on_foot_event("Disembark", true, false),
          line("JoinACrew", R"("Captain":"Bob")")},
         [](GameState& s) {
             // JoinACrew sets Captain and the role "Idle", keeps Docked, and clears the system,
             // body, station and on_foot from before.
             s.Captain = "Bob";
             s.Role = "Idle";
             s.Docked = true;
         }},
        {"a role in the crew", {line("JoinACrew", R"("Captain":"Bob")"), line("ChangeCrewRole", R"("Role":"FireCon")")},
         [](GameState& s) {
             // ChangeCrewRole replaces the "Idle" role that joining set.
             s.Captain = "Bob";
             s.Role = "FireCon";
         }},
        {"quitting forgets captain, role and place",
         {line("JoinACrew", R"("Captain":"Bob")"), location("Earth", "Planet", false),
          line("QuitACrew", R"("Captain":"Bob")")},
         [](GameState&) {}},
    });
}

}  // namespace
}  // namespace velk_test
