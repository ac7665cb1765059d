// The shipyard, stored-ship and repair records: each declaration checked
// against its member table, then the cases that the tables cannot show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_sample_checks.hpp"
#include "record_test_support.hpp"
#include "schema2/journal_event.hpp"

namespace {

using namespace velk_test;

// The timestamp members below take this value, already quoted as JSON so it splices into lines
// unchanged.
const std::string time_in = R"("2024-05-01T12:00:00Z")";

// Ship purchase, sale, transfer and naming events. MarketID reaches the i64 minimum on
// ShipyardBuy, StoreShipID is 0, ShipPrice is negative on SellShipOnRebuy and UserShipId is an
// empty string, each accepted as given. ShipyardTransfer's Distance is read from 1e3 and written
// as 1000.0.
std::vector<RecordSample> ship_trade_samples() {
    // AllowCobraMkIV comes before event in Shipyard's table because the order ignores case, and
    // PriceList repeats an identical entry to show duplicates in a list pass.
    return {
        {"ShipyardBuy", false,
         {event_member(), required("MarketID", integer_type, "-9223372036854775808"),
          optional("SellOldShip", text_type, R"("Adder")"), optional("SellPrice", integer_type, "79027"),
          optional("SellShipID", integer_type, "4"), required("ShipPrice", integer_type, "16650000"),
          required("ShipType", text_type, R"("asp")"), optional("ShipType_Localised", text_type, R"("Asp Explorer")"),
          optional("StoreOldShip", text_type, R"("SideWinder")"), optional("StoreShipID", integer_type, "0"),
          required("timestamp", time_type, time_in)}},
        {"ShipyardNew", false,
         {event_member(), required("NewShipID", integer_type, "9"), required("ShipType", text_type, R"("asp")"),
          optional("ShipType_Localised", text_type, R"("Asp Explorer")"), required("timestamp", time_type, time_in)}},
        {"ShipyardSell", false,
         {event_member(), required("MarketID", integer_type, "3228342528"), required("SellShipID", integer_type, "4"),
          optional("ShipMarketID", integer_type, "128666762"), required("ShipPrice", integer_type, "79027"),
          required("ShipType", text_type, R"("adder")"), optional("ShipType_Localised", text_type, R"("Adder")"),
          optional("System", text_type, R"("Diaguandri")"), required("timestamp", time_type, time_in)}},
        {"ShipyardSwap", false,
         {event_member(), required("MarketID", integer_type, "3228342528"), required("ShipID", integer_type, "2"),
          required("ShipType", text_type, R"("cobramkiii")"), optional("ShipType_Localised", text_type, R"("Cobra")"),
          required("StoreOldShip", text_type, R"("Asp")"), required("StoreShipID", integer_type, "9"),
          required("timestamp", time_type, time_in)}},
        {"Shipyard", false,
         {optional("AllowCobraMkIV", flag_type, "false"), event_member(), optional("Horizons", flag_type, "true"),
          required("MarketID", integer_type, "3228342528"),
          optional("PriceList", list_type,
                   R"([{"id":1,"ShipPrice":2,"ShipType":"a"},{"id":1,"ShipPrice":2,"ShipType":"a"}])"),
          required("StarSystem", text_type, R"("Sol")"), required("StationName", text_type, R"("Galileo")"),
          required("timestamp", time_type, time_in)}},
        {"PriceListItem", false,
         {required("id", integer_type, "128049249"), required("ShipPrice", integer_type, "32000"),
          required("ShipType", text_type, R"("sidewinder")"),
          optional("ShipType_Localised", text_type, R"("Sidewinder")")},
         R"({"event":"Shipyard","MarketID":1,"PriceList":[@],"StarSystem":"A","StationName":"B","timestamp":)" +
             time_in + "}",
         R"({"event":"Shipyard","MarketID":1,"PriceList":[@],"StarSystem":"A","StationName":"B","timestamp":)" +
             time_in + "}"},
        {"ShipyardTransfer", false,
         {required("Distance", number_type, "1e3", "1000.0"), event_member(),
          required("MarketID", integer_type, "3228342528"), required("ShipID", integer_type, "4"),
          required("ShipMarketID", integer_type, "128666762"), required("ShipType", text_type, R"("adder")"),
          optional("ShipType_Localised", text_type, R"("Adder")"), required("System", text_type, R"("Diaguandri")"),
          required("timestamp", time_type, time_in), required("TransferPrice", integer_type, "6231"),
          required("TransferTime", integer_type, "1203")}},
        {"ShipyardRedeem", false,
         {required("BundleID", integer_type, "1234"), event_member(), required("MarketID", integer_type, "3228342528"),
          required("ShipType", text_type, R"("mamba")"), optional("ShipType_Localised", text_type, R"("Mamba")"),
          required("timestamp", time_type, time_in)}},
        {"ShipyardBankDeposit", false,
         {event_member(), required("MarketID", integer_type, "3228342528"),
          required("ShipType", text_type, R"("mamba")"),
          optional("ShipType_Localised", text_type, R"("Mamba")"), required("timestamp", time_type, time_in)}},
        {"ShipRedeemed", false,
         {event_member(), required("NewShipID", integer_type, "15"), required("ShipType", text_type, R"("mamba")"),
          optional("ShipType_Localised", text_type, R"("Mamba")"), required("timestamp", time_type, time_in)}},
        {"ClearImpound", false,
         {event_member(), required("MarketID", integer_type, "3228342528"), required("ShipID", integer_type, "4"),
          required("ShipMarketID", integer_type, "128666762"), required("ShipType", text_type, R"("adder")"),
          optional("ShipType_Localised", text_type, R"("Adder")"), optional("System", text_type, R"("Sol")"),
          required("timestamp", time_type, time_in)}},
        {"SetUserShipName", false,
         {event_member(), required("Ship", text_type, R"("cobramkiii")"), required("ShipID", integer_type, "2"),
          required("timestamp", time_type, time_in), required("UserShipId", text_type, R"("")"),
          required("UserShipName", text_type, R"("Velka")")}},
        {"SellShipOnRebuy", false,
         {event_member(), required("SellShipId", integer_type, "4"), required("ShipPrice", integer_type, "-79027"),
          required("ShipType", text_type, R"("adder")"), required("System", text_type, R"("Sol")"),
          required("timestamp", time_type, time_in)}},
    };
}

// A StoredShips line whose ShipsHere value is a bare "@", so each caller supplies the brackets:
// filling it with "[@]" leaves a one-item list for the ShipsHereItem sample, and filling it with a
// whole list makes an error case.
const std::string stored_ships_around =
    R"({"event":"StoredShips","MarketID":1,"ShipsHere":@,"ShipsRemote":[],"StarSystem":"A","StationName":"B",)"
    R"("timestamp":"2024-05-01T12:00:00Z"})";
// The same line with ShipsHere empty and the marker moved inside ShipsRemote; the search text is
// copied from stored_ships_around, so the two strings must change together.
const std::string remote_ship_around =
    replace_first(stored_ships_around, R"("ShipsHere":@,"ShipsRemote":[])", R"("ShipsHere":[],"ShipsRemote":[@])");

// Only ShipsRemoteItem declares InTransit, ShipMarketID, StarSystem and the transfer members, and
// its Hot is sampled as true; ShipsHereItem's Value sits at the i64 maximum.
std::vector<RecordSample> stored_ship_samples() {
    return {
        {"StoredShips", false,
         {event_member(), required("MarketID", integer_type, "3228342528"),
          required("ShipsHere", list_type, R"([{"Hot":false,"ShipID":1,"ShipType":"a","Value":2}])"),
          required("ShipsRemote", list_type,
                   R"([{"Hot":true,"ShipID":3,"ShipType":"b","Value":4},)"
                   R"({"Hot":true,"ShipID":3,"ShipType":"b","Value":4}])"),
          required("StarSystem", text_type, R"("Sol")"), required("StationName", text_type, R"("Galileo")"),
          required("timestamp", time_type, time_in)}},
        {"ShipsHereItem", false,
         {required("Hot", flag_type, "false"), optional("Name", text_type, R"("Velka")"),
          required("ShipID", integer_type, "2"), required("ShipType", text_type, R"("cobramkiii")"),
          optional("ShipType_Localised", text_type, R"("Cobra Mk III")"),
          required("Value", integer_type, "9223372036854775807")},
         fill_marker(stored_ships_around, "[@]"), fill_marker(stored_ships_around, "[@]")},
        {"ShipsRemoteItem", false,
         {required("Hot", flag_type, "true"), optional("InTransit", flag_type, "false"),
          optional("Name", text_type, R"("Ardent")"), required("ShipID", integer_type, "4"),
          optional("ShipMarketID", integer_type, "128666762"), required("ShipType", text_type, R"("adder")"),
          optional("ShipType_Localised", text_type, R"("Adder")"), optional("StarSystem", text_type, R"("Diaguandri")"),
          optional("TransferPrice", integer_type, "6231"), optional("TransferTime", integer_type, "1203"),
          required("Value", integer_type, "79027")},
         remote_ship_around, remote_ship_around},
    };
}

// Repair and restock events. RepairAll takes a Cost of -1, RepairDrone's number members write 0
// and 1 as 0.0 and 1.0, and Repair's Items list holds an empty and a repeated string.
std::vector<RecordSample> repair_samples() {
    // Resupply is the only sample here with true in its second field; the error cases below show
    // it skipping keys it does not declare.
    return {
        {"Repair", false,
         {required("Cost", integer_type, "1245"), event_member(), optional("Item", text_type, R"("Wear")"),
          optional("Items", list_type, R"(["Hull","","Hull"])"), required("timestamp", time_type, time_in)}},
        {"RepairAll", false,
         {required("Cost", integer_type, "-1"), event_member(), required("timestamp", time_type, time_in)}},
        {"RepairDrone", false,
         {optional("CockpitRepaired", number_type, "0", "0.0"), optional("CorrosionRepaired", number_type, "0.125"),
          event_member(), optional("HullRepaired", number_type, "1", "1.0"),
          required("timestamp", time_type, time_in)}},
        {"RebootRepair", false,
         {event_member(), required("Modules", list_type, R"(["MainEngines","TinyHardpoint1"])"),
          required("timestamp", time_type, time_in)}},
        {"RestockVehicle", false,
         {required("Cost", integer_type, "1030"), required("Count", integer_type, "1"), event_member(),
          optional("ID", integer_type, "0"), required("Loadout", text_type, R"("starter")"),
          required("timestamp", time_type, time_in), required("Type", text_type, R"("testbuggy")"),
          optional("Type_Localised", text_type, R"("SRV Scarab")")}},
        {"BuyAmmo", false,
         {required("Cost", integer_type, "80"), event_member(), required("timestamp", time_type, time_in)}},
        {"Resupply", true, {event_member(), required("timestamp", time_type, time_in)}},
    };
}

TEST(ShipyardRecords, ShipTradeRecordsFollowTheirMemberTables) {
    check_record_samples(ship_trade_samples());
}

TEST(ShipyardRecords, StoredShipsFollowsItsMemberTables) {
    check_record_samples(stored_ship_samples());
}

TEST(ShipyardRecords, RepairRecordsFollowTheirMemberTables) {
    check_record_samples(repair_samples());
}

// Errors whose text or cause belongs to one record.
TEST(ShipyardRecords, RefuseRecordSpecificMistakes) {
    // A list member refuses an object ({} for PriceList), and the ShipsHere case carries
    // InTransit, which ShipsRemoteItem declares but ShipsHereItem does not. NewShipID is declared
    // by ShipyardNew and ShipRedeemed but unknown to ShipyardBankDeposit, and SellShipID misses
    // SellShipOnRebuy's SellShipId because keys match case-sensitively.
    const ErrorCase cases[] = {
        {R"({"event":"Shipyard","MarketID":1,"PriceList":{},"StarSystem":"A","StationName":"B",)"
         R"("timestamp":"2024-05-01T12:00:00Z"})",
         "invalid type: map, expected a sequence"},
        {fill_marker(stored_ships_around, R"([{"Hot":false,"InTransit":false,"ShipID":1,"ShipType":"a","Value":2}])"),
         "unknown field `InTransit`, expected one of `Hot`, `Name`, `ShipID`, `ShipType`, `ShipType_Localised`, "
         "`Value`"},
        {R"({"event":"ShipyardBankDeposit","NewShipID":1,"ShipType":"a","timestamp":"2024-05-01T12:00:00Z"})",
         "unknown field `NewShipID`, expected one of `MarketID`, `ShipType`, `ShipType_Localised`, `timestamp`"},
        {R"({"event":"SetUserShipName","Ship":"a","ShipID":1,"timestamp":"2024-05-01T12:00:00Z","UserShipId":42,)"
         R"("UserShipName":"b"})",
         "invalid type: integer `42`, expected a string"},
        {R"({"event":"SellShipOnRebuy","SellShipID":4,"ShipPrice":1,"ShipType":"a","System":"b",)"
         R"("timestamp":"2024-05-01T12:00:00Z"})",
         "unknown field `SellShipID`, expected one of `SellShipId`, `ShipPrice`, `ShipType`, `System`, `timestamp`"},
        {R"({"event":"RepairDrone","HullRepaired":true,"timestamp":"2024-05-01T12:00:00Z"})",
         "invalid type: boolean `true`, expected f64"},
        // Resupply skips every other key, even one that is "timestamp" in other capitals.
        {R"({"event":"Resupply","Timestamp":"2024-05-01T12:00:00Z"})", "missing field `timestamp`"},
        {R"({"event":"Resupply","timestamp":"2024-05-01T12:00:00Z","timestamp":"2024-05-01T12:00:00Z"})",
         "duplicate field `timestamp`"},
    };
    // Text members refuse integers (UserShipId 42) and number members refuse booleans
    // (HullRepaired true); Resupply, while skipping undeclared keys, still refuses a repeated
    // timestamp as a duplicate.
    expect_error(cases);
}

// "Shipyard.json" holds one pretty-printed object, read as the journal line
// of the same kind.
TEST(ShipyardRecords, CompanionFileReadsAsItsEvent) {
    // The file's text uses CRLF line ends, spaces and its own key order, with timestamp first.
    auto event = velk_test::read_file(
        "{ \"timestamp\":\"2024-05-01T12:00:00Z\", \"event\":\"Shipyard\", \"MarketID\":3228342528,\r\n"
        "  \"StationName\":\"Galileo\", \"StarSystem\":\"Sol\", \"Horizons\":true, \"AllowCobraMkIV\":false,\r\n"
        "  \"PriceList\":[ { \"id\":128049249, \"ShipType\":\"sidewinder\", \"ShipPrice\":32000 } ] }\r\n");
    ASSERT_TRUE(event) << event.error().text();
    // The written form orders keys ignoring case, so AllowCobraMkIV leads, event comes second and
    // the lower-case id opens the price entry.
    EXPECT_EQ(written(event.value()),
              R"({"AllowCobraMkIV":false,"event":"Shipyard","Horizons":true,"MarketID":3228342528,)"
              R"("PriceList":[{"id":128049249,"ShipPrice":32000,"ShipType":"sidewinder"}],"StarSystem":"Sol",)"
              R"("StationName":"Galileo","timestamp":"2024-05-01T12:00:00Z"})");
    // The tree of the same event orders keys by byte value instead, so lower-case keys follow the
    // capitalised ones: id moves to the end of the price entry and event comes after StationName.
    EXPECT_EQ(tree(event.value()),
              R"({"AllowCobraMkIV":false,"Horizons":true,"MarketID":3228342528,)"
              R"("PriceList":[{"ShipPrice":32000,"ShipType":"sidewinder","id":128049249}],"StarSystem":"Sol",)"
              R"("StationName":"Galileo","event":"Shipyard","timestamp":"2024-05-01T12:00:00Z"})");
}

}  // namespace
