// The snapshots of the state that results carry: taken after their own
// event, never changed afterwards, shared while the state does not change.
// (The same across threads: journal_snapshot_threads_test.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "journal_test_support.hpp"
#include "tracker_test_support.hpp"

namespace velk_test {
namespace {

using velk_core::journal::StateAndEvent;
using velk_core::state::GameState;
using velk_core::state::StateSnapshot;

// Each unit costs 10, so buying 2 costs 20, the drop in credits checked in
// AChangedPartIsNewAndTheOthersStayShared.
std::string market_buy(std::string_view type, int count) {
    return line("MarketBuy", R"("MarketID":1,"Type":")" + std::string(type) + R"(","Count":)" + std::to_string(count) +
                                 R"(,"BuyPrice":10,"TotalCost":)" + std::to_string(10 * count));
}

// Fits a drive for kCraft to engineer and a power plant for a later ModuleSell to remove.
const std::string kLoadout = line(
    "Loadout",
    R"("Ship":"krait_mkii","ShipID":7,"ShipName":"Long Haul","ShipIdent":"LH-07","HullHealth":1.0,"UnladenMass":420.5,)"
    R"("CargoCapacity":64,"MaxJumpRange":30.25,"FuelCapacity":{"Main":32.0,"Reserve":0.63},"Rebuy":900,"Modules":[)"
    R"({"Slot":"FrameShiftDrive","Item":"int_hyperdrive_size5_class5","On":true,"Priority":0,"Health":1.0},)"
    R"({"Slot":"PowerPlant","Item":"int_powerplant_size7_class5","On":true,"Priority":1,"Health":1.0}])");

// Uses one iron, so Raw iron drops from 5 to 4 when the craft is applied.
const std::string kCraft = line(
    "EngineerCraft",
    R"("Slot":"FrameShiftDrive","Module":"int_hyperdrive_size5_class5","Ingredients":[{"Name":"iron","Count":1}],)"
    R"("Engineer":"Felicity Farseer","EngineerID":300100,"BlueprintID":128673694,"BlueprintName":"FSD_LongRange",)"
    R"("Level":5,"Quality":0.75,"Modifiers":[{"Label":"Mass","Value":26.0,"OriginalValue":20.0,"LessIsGood":1}])");

// A state with something in every large part.
const std::vector<std::string> kBusySession = {
    line("Commander", R"("FID":"F1","Name":"Ann")"),
    line("LoadGame", R"("FID":"F1","Commander":"Ann","Horizons":true,"Credits":1000,"Loan":0)"),
    market_buy("gold", 4),
    line("Materials", R"("Raw":[{"Name":"iron","Count":5}],"Manufactured":[{"Name":"heatvanes","Count":2}],)"
                      R"("Encoded":[{"Name":"fsdtelemetry","Count":3}])"),
    line("EngineerProgress", R"("Engineers":[{"Engineer":"Felicity Farseer","EngineerID":300100,"Progress":"Unlocked",)"
                             R"("Rank":3,"RankProgress":50}])"),
    line("Rank", R"("Combat":5,"Trade":1,"Explore":2,"Empire":3,"Federation":4,"CQC":0)"),
    line("Friends", R"("Status":"Online","Name":"Bob")"),
    kLoadout,
    line("BackpackChange", R"("Added":[{"Name":"Insight","OwnerID":0,"Count":1,"Type":"Item"}])"),
};

class Snapshots : public TrackerTest {
protected:
    // The busy session is applied in the constructor, so each test starts with cargo, materials,
    // engineers, ranks, friends and modules already filled.
    Snapshots() { apply_all(kBusySession); }

    // The snapshot that a result of this event carries.
    StateSnapshot after(std::string_view line) {
        apply(line);
        // The snapshot is taken right after the line, so it reflects that line's effect and
        // nothing later.
        return journal.snapshot();
    }
};

TEST_F(Snapshots, ASnapshotNeverChangesWhenLaterEventsChangeTheState) {
    const StateSnapshot taken = journal.snapshot();
    // The description is taken once up front, so later comparisons show whether the snapshot
    // itself changed.
    const std::string as_taken = describe(*taken);
    for (const std::string& text :
         {market_buy("gold", 2), market_buy("tea", 1), kCraft, line("Friends", R"("Status":"Offline","Name":"Bob")"),
          line("Promotion", R"("Combat":6)"), line("ModuleSell", R"("MarketID":1,"Slot":"PowerPlant",)"
                                                                 R"("SellItem":"int_powerplant_size7_class5","SellPrice":5,"ShipID":7,"Ship":"krait_mkii")"),
          line("Embark", R"("StarSystem":"Sol","SystemAddress":42,"Body":"Earth","BodyID":3,"OnStation":false,)"
                         R"("OnPlanet":false,"SRV":false,"Multicrew":false,"Taxi":false)"),
          line("FSDJump", R"("StarSystem":"Sol","SystemAddress":10477373803,"StarPos":[0.0,0.0,0.0],)"
                          R"("SystemAllegiance":"Federation","SystemEconomy":"","SystemSecondEconomy":"",)"
                          R"("SystemGovernment":"","SystemSecurity":"","Population":0,"Body":"Sol","BodyID":0,)"
                          R"("BodyType":"Star","JumpDist":1.0,"FuelUsed":1.0,"FuelLevel":1.0)"),
          line("Fileheader", R"("part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.1","build":"r2 ")")}) {
        apply(text);
        // The failure message names the line after which the snapshot changed.
        EXPECT_EQ(describe(*taken), as_taken) << text;
    }
    // The live state must differ from the snapshot by the end, which proves the lines really
    // changed the state.
    EXPECT_NE(describe(state()), as_taken);
}

TEST_F(Snapshots, EventsThatChangeNothingShareTheLastSnapshot) {
    const StateSnapshot first = journal.snapshot();
    const std::string unchanged[] = {
        line("Music", R"("MusicTrack":"Exploration")"),              // a kind with a rule that did nothing
        line("Scan", R"("ScanType":"AutoScan","BodyName":"Sol","BodyID":0,"StarSystem":"Sol",)"
                     R"("SystemAddress":10477373803,"DistanceFromArrivalLS":0.0,"WasDiscovered":true,"WasMapped":true)"),
        line("Friends", R"("Status":"Online","Name":"Bob")"),        // already online
        kLoadout,                                                    // the same ship again
        line("Rank", R"("Combat":5,"Trade":1,"Explore":2,"Empire":3,"Federation":4,"CQC":0)"),
        line("Materials", R"("Raw":[{"Name":"iron","Count":5}],"Manufactured":[],"Encoded":[])"),
        line("EjectCargo", R"("Type":"tea","Count":1,"Abandoned":true)"),  // none held: nothing to take
    };
    // The snapshots themselves are compared, not their descriptions. The Materials line with empty
    // Manufactured and Encoded lists counts as no change here, so those empty lists leave the held
    // heatvanes and fsdtelemetry in place.
    for (const std::string& text : unchanged) EXPECT_EQ(after(text), first) << text;
}

TEST_F(Snapshots, AChangedPartIsNewAndTheOthersStayShared) {
    const StateSnapshot before = journal.snapshot();

    const StateSnapshot bought = after(market_buy("gold", 2));
    ASSERT_NE(bought, before);
    EXPECT_EQ(before->cargo->at("gold"), 4);
    EXPECT_EQ(bought->cargo->at("gold"), 6);
    // 2 gold at 10 each costs 20.
    EXPECT_EQ(bought->Credits, before->Credits - 20);
    // Only cargo changed, so only cargo gets a new value; the materials, modules and engineers
    // checked below stay shared with the earlier snapshot.
    EXPECT_FALSE(bought->cargo.shares_value_with(before->cargo));
    for (auto part : {&GameState::Raw, &GameState::Manufactured, &GameState::Encoded})
        EXPECT_TRUE((bought.get()->*part).shares_value_with(before.get()->*part));
    EXPECT_TRUE(bought->Modules.shares_value_with(before->Modules));
    EXPECT_TRUE(bought->Engineers.shares_value_with(before->Engineers));

    // Engineering one module copies the slots and that module, no other.
    const StateSnapshot crafted = after(kCraft);
    const auto& old_modules = *bought->Modules;
    const auto& new_modules = *crafted->Modules;
    // The earlier snapshot's drive is still unengineered, so the craft copied the module rather
    // than editing it in place.
    EXPECT_FALSE(old_modules.at("FrameShiftDrive")->Engineering.has_value());
    ASSERT_TRUE(new_modules.at("FrameShiftDrive")->Engineering.has_value());
    EXPECT_EQ(new_modules.at("FrameShiftDrive")->Engineering->BlueprintName, "FSD_LongRange");
    // The power plant was not crafted, so both module maps point at the same value for it.
    EXPECT_TRUE(new_modules.at("PowerPlant").shares_value_with(old_modules.at("PowerPlant")));
    EXPECT_EQ(crafted->Raw->at("iron"), 4);
    // The ingredient was taken only from the new snapshot's materials.
    EXPECT_EQ(bought->Raw->at("iron"), 5);
}

TEST_F(Snapshots, AChangeOfAPlainFieldAloneSharesEveryPart) {
    const StateSnapshot before = journal.snapshot();
    const StateSnapshot docked = after(line("Docked", R"("StationName":"Abraham Lincoln","StationType":"Orbis",)"
                                                      R"("StarSystem":"Sol","SystemAddress":42,"MarketID":128016640,)"
                                                      R"("StationGovernment":"$government_Democracy;","DistFromStarLS":500.5,"StationServices":["dock"])"));
    // Docking gives a new snapshot because a field changed.
    ASSERT_NE(docked, before);
    EXPECT_TRUE(docked->Docked);
    EXPECT_FALSE(before->Docked);
    // No part changed, only the plain Docked field, so every part is still shared with the earlier
    // snapshot.
    EXPECT_TRUE(docked->shares_parts_with(*before));
}

// Through the journal's own sending: each result holds the state after its
// own event, and results of events that change nothing share one snapshot.
TEST(SentSnapshots, EachResultCarriesTheStateAfterItsOwnEvent) {
    ScratchDir dir;
    FakeProc proc;
    JournalUnderTest under_test(dir.path(), proc.path());
    const auto journal_file = dir / "Journal.2025-01-02T101010.01.log";
    // The header is written before init, so the three lines appended afterwards are what the
    // modify event reports.
    write_file(journal_file, fileheader_line());
    under_test.journal.init();
    append_file(journal_file, market_buy("gold", 1) + "\n" + music_line("Exploration") + market_buy("gold", 2) + "\n");
    // One modify event makes the journal pick up all three appended lines, and each yields one
    // result.
    under_test.journal.handle_event(modify_event(journal_file));

    const auto results = take_sent(under_test.output);
    ASSERT_EQ(results.size(), 3u);
    std::vector<StateSnapshot> states;
    for (const auto& result : results) states.push_back(std::get<StateAndEvent>(result).state);
    EXPECT_EQ(states[0]->cargo->at("gold"), 1);
    // The Music line changes nothing, so its result carries the same snapshot as the first
    // purchase.
    EXPECT_EQ(states[1], states[0]);
    // The second purchase adds 2 to the 1 gold already held.
    EXPECT_EQ(states[2]->cargo->at("gold"), 3);
    // Checked again after the later purchases, to show the first result's snapshot kept its own
    // count.
    EXPECT_EQ(states[0]->cargo->at("gold"), 1);
}

}  // namespace
}  // namespace velk_test
