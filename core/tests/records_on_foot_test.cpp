// On-foot inventory and micro-resource records: each kind read from a line
// and written back, items by name and by position, the companion file, the
// lenient ship-locker notice, and the errors where a declaration could go
// wrong (types, required flags, item names).
#include <gtest/gtest.h>

#include <string>

#include "record_test_support.hpp"
#include "schema2/events/backpack.hpp"

namespace {

using namespace velk_test;

// Each pair is an input line and its expected written text, with keys in member order regardless
// of case, as "TotalCount" after "timestamp". The first Backpack case keeps a negative Count and a
// zero OwnerID, and it drops the null MissionID and the empty Components list. The second case has
// no lists at all, so every Backpack list is optional, and its "+02:00" timestamp moves 12:00 back
// to 10:00Z. Zero counts and prices are kept as values, and a negative Price or TotalCount is read
// and written unchanged.
const LineCase kinds[] = {
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"Backpack","Items":[{"Name":"largecapacitypowerregulator","Name_Localised":"Power Regulator","OwnerID":0,"MissionID":123,"Count":1}],"Components":[],"Consumables":[{"Name":"healthpack","OwnerID":0,"Count":2}],"Data":[{"Name":"x","OwnerID":7,"Count":-1,"MissionID":null}]})",
     R"({"Consumables":[{"Count":2,"Name":"healthpack","OwnerID":0}],"Data":[{"Count":-1,"Name":"x","OwnerID":7}],"event":"Backpack","Items":[{"Count":1,"MissionID":123,"Name":"largecapacitypowerregulator","Name_Localised":"Power Regulator","OwnerID":0}],"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T12:00:00+02:00","event":"Backpack"})",
     R"({"event":"Backpack","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"BackpackChange","Removed":[{"Name":"healthpack","OwnerID":0,"Count":1,"Type":"Consumable"}]})",
     R"({"event":"BackpackChange","Removed":[{"Count":1,"Name":"healthpack","OwnerID":0,"Type":"Consumable"}],"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"BackpackChange","Added":[{"Name":"x","Name_Localised":"X","OwnerID":1,"MissionID":5,"Count":0,"Type":"Data"}],"Removed":[{"Name":"y","OwnerID":0,"Count":-2,"Type":"Item"}]})",
     R"({"Added":[{"Count":0,"MissionID":5,"Name":"x","Name_Localised":"X","OwnerID":1,"Type":"Data"}],"event":"BackpackChange","Removed":[{"Count":-2,"Name":"y","OwnerID":0,"Type":"Item"}],"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"BuyMicroResources","TotalCount":3,"MicroResources":[{"Name":"healthpack","Name_Localised":"Medkit","Category":"Consumable","Count":3}],"Price":300,"MarketID":3221524992,"Name":"healthpack","Category":"Consumable","Count":3})",
     R"({"Category":"Consumable","Count":3,"event":"BuyMicroResources","MarketID":3221524992,"MicroResources":[{"Category":"Consumable","Count":3,"Name":"healthpack","Name_Localised":"Medkit"}],"Name":"healthpack","Price":300,"timestamp":"2024-05-01T10:00:00Z","TotalCount":3})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"BuyMicroResources","MarketID":1,"Price":-5,"MicroResources":[],"Count":null,"Name_Localised":"n"})",
     R"({"event":"BuyMicroResources","MarketID":1,"Name_Localised":"n","Price":-5,"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"SellMicroResources","TotalCount":0,"MicroResources":[],"Price":0,"MarketID":1})",
     R"({"event":"SellMicroResources","MarketID":1,"MicroResources":[],"Price":0,"timestamp":"2024-05-01T10:00:00Z","TotalCount":0})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"SellMicroResources","TotalCount":2,"MicroResources":[{"Count":2,"Category":"Data","Name":"d"}],"Price":50,"MarketID":1})",
     R"({"event":"SellMicroResources","MarketID":1,"MicroResources":[{"Category":"Data","Count":2,"Name":"d"}],"Price":50,"timestamp":"2024-05-01T10:00:00Z","TotalCount":2})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"ShipLocker","Items":[],"Components":[{"OwnerID":1,"Name":"c","Count":4}],"Data":[{"Name":"d","OwnerID":0,"Count":1,"Name_Localised":"D"}]})",
     R"({"Components":[{"Count":4,"Name":"c","OwnerID":1}],"Data":[{"Count":1,"Name":"d","Name_Localised":"D","OwnerID":0}],"event":"ShipLocker","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"ShipLockerMaterials","Items":[],"Components":[],"Consumables":[{"Name":"e","OwnerID":0,"Count":1}],"Data":[]})",
     R"({"Components":[],"Consumables":[{"Count":1,"Name":"e","OwnerID":0}],"Data":[],"event":"ShipLockerMaterials","Items":[],"timestamp":"2024-05-01T10:00:00Z"})"},
    // Lenient: other keys are skipped unread, repeated or not, whatever they hold.
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"ShipLockerBackpack","Items":[1],"Items":{"x":null},"Foo":"bar"})",
     R"({"event":"ShipLockerBackpack","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"TradeMicroResources","Offered":[{"Name":"x","Category":"Item","Count":10}],"TotalCount":10,"Received":"y","Received_Localised":"Why","Count":1,"Category":"Data","MarketID":5})",
     R"({"Category":"Data","Count":1,"event":"TradeMicroResources","MarketID":5,"Offered":[{"Category":"Item","Count":10,"Name":"x"}],"Received":"y","Received_Localised":"Why","timestamp":"2024-05-01T10:00:00Z","TotalCount":10})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"TradeMicroResources","Offered":[],"TotalCount":0,"Received":"y","Received_Localised":null,"Count":0,"Category":"Data","MarketID":5})",
     R"({"Category":"Data","Count":0,"event":"TradeMicroResources","MarketID":5,"Offered":[],"Received":"y","timestamp":"2024-05-01T10:00:00Z","TotalCount":0})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"TransferMicroResources","Transfers":[{"Name":"x","Category":"Item","LockerOldCount":1,"LockerNewCount":0,"Direction":""}]})",
     R"({"event":"TransferMicroResources","timestamp":"2024-05-01T10:00:00Z","Transfers":[{"Category":"Item","Direction":"","LockerNewCount":0,"LockerOldCount":1,"Name":"x"}]})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"TransferMicroResources","Transfers":[]})",
     R"({"event":"TransferMicroResources","timestamp":"2024-05-01T10:00:00Z","Transfers":[]})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"DeliverPowerMicroResources","TotalCount":2,"MicroResources":[{"Name":"a","Category":"Item","Count":2,"Name_Localised":"A"}],"MarketID":1})",
     R"({"event":"DeliverPowerMicroResources","MarketID":1,"MicroResources":[{"Category":"Item","Count":2,"Name":"a","Name_Localised":"A"}],"timestamp":"2024-05-01T10:00:00Z","TotalCount":2})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"RequestPowerMicroResources","TotalCount":-1,"MicroResources":[],"MarketID":1})",
     R"({"event":"RequestPowerMicroResources","MarketID":1,"MicroResources":[],"timestamp":"2024-05-01T10:00:00Z","TotalCount":-1})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"CollectItems","Name":"x","Name_Localised":"X","Type":"Item","OwnerID":-1,"Count":0,"Stolen":false})",
     R"({"Count":0,"event":"CollectItems","Name":"x","Name_Localised":"X","OwnerID":-1,"Stolen":false,"timestamp":"2024-05-01T10:00:00Z","Type":"Item"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"DropItems","Name":"x","Type":"Item","OwnerID":1,"MissionID":null,"Count":1})",
     R"({"Count":1,"event":"DropItems","Name":"x","OwnerID":1,"timestamp":"2024-05-01T10:00:00Z","Type":"Item"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"DropItems","Name":"x","Type":"Item","OwnerID":1,"MissionID":5,"Count":1})",
     R"({"Count":1,"event":"DropItems","MissionID":5,"Name":"x","OwnerID":1,"timestamp":"2024-05-01T10:00:00Z","Type":"Item"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"UseConsumable","Name":"healthpack","Type":"Consumable"})",
     R"({"event":"UseConsumable","Name":"healthpack","timestamp":"2024-05-01T10:00:00Z","Type":"Consumable"})"},
};

// Lists are optional or required per record. ShipLocker drops "Items":[] and BuyMicroResources
// drops "MicroResources":[]. ShipLockerMaterials keeps all four empty lists, and
// SellMicroResources, TradeMicroResources, TransferMicroResources and RequestPowerMicroResources
// keep theirs. ShipLockerBackpack reads only its timestamp: repeated "Items" keys of any shape and
// the unknown "Foo" are skipped and leave nothing in the output. DropItems has an optional
// MissionID, dropped when null and kept as 5, while CollectItems has none.
TEST(OnFootRecords, EveryKindReadsAndWritesInMemberOrder) {
    // A null optional text such as "Received_Localised" in TradeMicroResources is dropped like any
    // null optional. An empty text such as "Direction":"" is kept, since it is a value and not an
    // absence.
    expect_round_trip(kinds);
}

// A positional array starts with the event name, and the members follow in written order.
// ["CollectItems",1,"x",null,2,true,timestamp,"Item"] gives Count 1, Name "x", Name_Localised
// null, OwnerID 2, Stolen true, timestamp and Type "Item". Items inside an object record take
// positions too. A Backpack item [3,null,"x",null,7] is Count, MissionID, Name, Name_Localised,
// OwnerID. A consumable [1,"c",null,2] has no MissionID slot, so its OwnerID is the fourth
// element.
const LineCase positional[] = {
    {R"(["Backpack",[],[],[],[],"2024-05-01T10:00:00Z"])", R"({"event":"Backpack","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"Backpack","Items":[[3,null,"x",null,7]],"Consumables":[[1,"c",null,2]]})",
     R"({"Consumables":[{"Count":1,"Name":"c","OwnerID":2}],"event":"Backpack","Items":[{"Count":3,"Name":"x","OwnerID":7}],"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"(["BackpackChange",[],[[1,null,"x",null,7,"Item"]],"2024-05-01T10:00:00Z"])",
     R"({"event":"BackpackChange","Removed":[{"Count":1,"Name":"x","OwnerID":7,"Type":"Item"}],"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"(["ShipLocker",[],[],[[1,null,"d",null,0]],[],"2024-05-01T10:00:00Z"])",
     R"({"Data":[{"Count":1,"Name":"d","OwnerID":0}],"event":"ShipLocker","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"(["ShipLockerMaterials",[],[],[],[],"2024-05-01T10:00:00Z"])",
     R"({"Components":[],"Consumables":[],"Data":[],"event":"ShipLockerMaterials","Items":[],"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"(["ShipLockerBackpack","2024-05-01T10:00:00Z"])", R"({"event":"ShipLockerBackpack","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"(["SellMicroResources",1,[["Item",2,"x"]],10,"2024-05-01T10:00:00Z",2])",
     R"({"event":"SellMicroResources","MarketID":1,"MicroResources":[{"Category":"Item","Count":2,"Name":"x"}],"Price":10,"timestamp":"2024-05-01T10:00:00Z","TotalCount":2})"},
    {R"(["BuyMicroResources",null,null,1,[],null,null,5,"2024-05-01T10:00:00Z"])",
     R"({"event":"BuyMicroResources","MarketID":1,"Price":5,"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"TradeMicroResources","Category":"c","Count":1,"MarketID":2,"Received":"r","TotalCount":1,"Offered":[["Component",2,"x"]]})",
     R"({"Category":"c","Count":1,"event":"TradeMicroResources","MarketID":2,"Offered":[{"Category":"Component","Count":2,"Name":"x"}],"Received":"r","timestamp":"2024-05-01T10:00:00Z","TotalCount":1})"},
    {R"(["TransferMicroResources","2024-05-01T10:00:00Z",[["Item","ToShipLocker",3,1,"x"]]])",
     R"({"event":"TransferMicroResources","timestamp":"2024-05-01T10:00:00Z","Transfers":[{"Category":"Item","Direction":"ToShipLocker","LockerNewCount":3,"LockerOldCount":1,"Name":"x"}]})"},
    {R"(["RequestPowerMicroResources",1,[["Item",2,"x",null]],"2024-05-01T10:00:00Z",2])",
     R"({"event":"RequestPowerMicroResources","MarketID":1,"MicroResources":[{"Category":"Item","Count":2,"Name":"x"}],"timestamp":"2024-05-01T10:00:00Z","TotalCount":2})"},
    {R"(["CollectItems",1,"x",null,2,true,"2024-05-01T10:00:00Z","Item"])",
     R"({"Count":1,"event":"CollectItems","Name":"x","OwnerID":2,"Stolen":true,"timestamp":"2024-05-01T10:00:00Z","Type":"Item"})"},
    {R"(["UseConsumable","n",null,"2024-05-01T10:00:00Z","t"])",
     R"({"event":"UseConsumable","Name":"n","timestamp":"2024-05-01T10:00:00Z","Type":"t"})"},
};

// Trailing optional members may be left off. The TransferMicroResources entry
// ["Item","ToShipLocker",3,1,"x"] omits Name_Localised, and because "LockerNewCount" sorts before
// "LockerOldCount", 3 is the new count and 1 the old. BuyMicroResources stops at its timestamp
// because TotalCount, its last member, is optional. ShipLockerBackpack needs just its timestamp.
TEST(OnFootRecords, ReadByPosition) {
    // Empty lists given by position follow the same rules as in object form. Backpack's four []
    // vanish, ShipLockerMaterials keeps all four, and an empty Added in BackpackChange is dropped
    // while Removed is written.
    expect_written(positional);
}

// "Backpack.json" is read whole as one Backpack event, pretty-printed.
TEST(OnFootRecords, BackpackCompanionFileReadsAsBackpack) {
    // The file spans several lines, with spaces inside brackets and a CRLF ending its first line.
    // Reading it whole must therefore accept any of that whitespace between tokens.
    const char* file =
        "{ \"timestamp\":\"2024-05-01T10:00:00Z\", \"event\":\"Backpack\",\r\n"
        "  \"Items\":[ { \"Name\":\"x\", \"OwnerID\":0, \"Count\":1 } ],\n"
        "  \"Components\":[ ],\n"
        "  \"Consumables\":[ ],\n"
        "  \"Data\":[ ]\n"
        "}\n";
    // The whole text is read at once, and the result holds either an event or an error.
    auto event = velk_test::read_file(file);
    // ASSERT ends the test on failure, so the dereferences below never run on an error result. The
    // streamed error text shows why reading failed.
    ASSERT_TRUE(event) << event.error().text();
    // The event must hold the Backpack alternative, not merely parse; get_if yields null for any
    // other kind.
    ASSERT_NE(event->get_if<velk_core::schema2::backpack::Backpack>(), nullptr);
    // The empty Components, Consumables and Data lists are dropped, and none of the file's spacing
    // survives. The written text is the same compact, member-ordered form that a one-line Backpack
    // record would produce.
    EXPECT_EQ(written(*event),
              R"({"event":"Backpack","Items":[{"Count":1,"Name":"x","OwnerID":0}],"timestamp":"2024-05-01T10:00:00Z"})");
}

// Each case pairs a malformed line with its whole error text. A short positional array reports the
// index of the first required member it lacks. ["Backpack",[],[],[],[]] gives 4, since Components,
// Consumables, Data and Items are optional and timestamp sits at index 4. An array that is too
// long reports its own length against the member count, as 6 against 5. An unknown key lists the
// members in written order, "or" for two and "one of" for more.
const ErrorCase errors[] = {
    // Backpack and its four item types.
    {R"({"event":"Backpack","Items":null})", "invalid type: null, expected a sequence"},
    {R"({"event":"Backpack","Consumables":[{"Name":"c","OwnerID":0,"Count":1,"MissionID":2}]})",
     "unknown field `MissionID`, expected one of `Count`, `Name`, `Name_Localised`, `OwnerID`"},
    {R"({"event":"Backpack","Items":[{"count":1}]})",
     "unknown field `count`, expected one of `Count`, `MissionID`, `Name`, `Name_Localised`, `OwnerID`"},
    {R"({"event":"Backpack","Items":[{"OwnerID":0}]})", "missing field `Count`"},
    {R"({"event":"Backpack","Items":[{"Count":2.5}]})", "invalid type: floating point `2.5`, expected i64"},
    {R"({"event":"Backpack","Data":[],"Data":[]})", "duplicate field `Data`"},
    {R"({"event":"Backpack","Data":[5]})", "invalid type: integer `5`, expected struct DataItem"},
    {R"({"event":"Backpack","Components":["c"]})", R"(invalid type: string "c", expected struct ComponentsItem)"},
    {R"({"event":"Backpack","Items":[[3]]})", "invalid length 2, expected struct ItemsItem with 5 elements"},
    {R"({"event":"Backpack","Consumables":[[1]]})", "invalid length 1, expected struct ConsumablesItem with 4 elements"},
    {R"({"event":"Backpack","Consumables":[[1,"c",null,2,0]]})", "invalid length 5, expected 4 elements in sequence"},
    {R"({"event":"Backpack","Items":[{"Count":1,"Name":5}]})", "invalid type: integer `5`, expected a string"},
    {R"(["Backpack",[],[],[],[]])", "invalid length 4, expected struct Backpack with 5 elements"},
    {R"(["Backpack",[],[],[],[],"2024-05-01T10:00:00Z",1])", "invalid length 6, expected 5 elements in sequence"},

    // Backpack changes.
    {R"({"event":"BackpackChange","Added":null})", "invalid type: null, expected a sequence"},
    {R"({"event":"BackpackChange","Added":[{"Count":1,"Name":"x","OwnerID":0}]})", "missing field `Type`"},
    {R"({"event":"BackpackChange","Removed":[{"Count":1,"OwnerID":0}]})", "missing field `Name`"},
    {R"({"event":"BackpackChange","Added":[{"Category":"x"}]})",
     "unknown field `Category`, expected one of `Count`, `MissionID`, `Name`, `Name_Localised`, `OwnerID`, `Type`"},
    {R"({"event":"BackpackChange","Added":[{"OwnerID":9223372036854775808}]})",
     "invalid value: integer `9223372036854775808`, expected i64"},
    {R"({"event":"BackpackChange","Removed":[5]})", "invalid type: integer `5`, expected struct ChangeEntry"},
    {R"({"event":"BackpackChange","Removed":[[1,null,"x",null,7]]})", "invalid length 5, expected struct ChangeEntry with 6 elements"},
    {R"(["BackpackChange",[],[]])", "invalid length 2, expected struct BackpackChange with 3 elements"},
    {R"(["BackpackChange",[],[],"2024-05-01T10:00:00Z",0])", "invalid length 4, expected 3 elements in sequence"},

    // Purchase and sale.
    {R"({"event":"BuyMicroResources","MicroResources":null})", "invalid type: null, expected a sequence"},
    {R"({"event":"BuyMicroResources","StarSystem":"Sol"})",
     "unknown field `StarSystem`, expected one of `Category`, `Count`, `MarketID`, `MicroResources`, `Name`, `Name_Localised`, `Price`, `timestamp`, `TotalCount`"},
    {R"({"event":"BuyMicroResources","Price":1,"Price":1})", "duplicate field `Price`"},
    {R"({"event":"BuyMicroResources","Price":2.5})", "invalid type: floating point `2.5`, expected i64"},
    {R"({"event":"BuyMicroResources","Price":1,"timestamp":"2024-05-01T10:00:00Z"})", "missing field `MarketID`"},
    {R"({"event":"BuyMicroResources","MicroResources":[{"Type":"x"}]})",
     "unknown field `Type`, expected one of `Category`, `Count`, `Name`, `Name_Localised`"},
    {R"({"event":"BuyMicroResources","MicroResources":[null]})", "invalid type: null, expected struct MicroResourcesItem"},
    {R"(["BuyMicroResources",null,null,1,[]])", "invalid length 6, expected struct BuyMicroResources with 9 elements"},
    {R"(["BuyMicroResources",null,null,1,[],null,null,5,"2024-05-01T10:00:00Z",3,0])", "invalid length 10, expected 9 elements in sequence"},
    {R"({"event":"SellMicroResources","MarketID":1,"MicroResources":[],"Price":1,"timestamp":"2024-05-01T10:00:00Z"})",
     "missing field `TotalCount`"},
    {R"({"event":"SellMicroResources","MarketId":1})",
     "unknown field `MarketId`, expected one of `MarketID`, `MicroResources`, `Price`, `timestamp`, `TotalCount`"},
    {R"({"event":"SellMicroResources","MicroResources":[{"Category":"c","Name":"n"}]})", "missing field `Count`"},
    {R"(["SellMicroResources",1,[]])", "invalid length 2, expected struct SellMicroResources with 5 elements"},
    {R"(["SellMicroResources",1,[],1,"2024-05-01T10:00:00Z",1,0])", "invalid length 6, expected 5 elements in sequence"},

    // Ship locker.
    {R"({"event":"ShipLocker","Items":null})", "invalid type: null, expected a sequence"},
    {R"({"event":"ShipLocker","StarSystem":"Sol","timestamp":"2024-05-01T10:00:00Z"})",
     "unknown field `StarSystem`, expected one of `Components`, `Consumables`, `Data`, `Items`, `timestamp`"},
    {R"({"event":"ShipLocker"})", "missing field `timestamp`"},
    {R"(["ShipLocker",[],[],[]])", "invalid length 4, expected struct ShipLocker with 5 elements"},
    {R"({"event":"ShipLocker","Data":[[1]]})", "invalid length 2, expected struct DataItem with 5 elements"},
    {R"({"event":"ShipLocker","Items":[{"Count":1,"Name":"x"}]})", "missing field `OwnerID`"},
    {R"({"event":"ShipLocker","Items":[{"Name":"x","Name":"x"}]})", "duplicate field `Name`"},
    {R"({"event":"ShipLocker","Consumables":[{"MissionID":1}]})",
     "unknown field `MissionID`, expected one of `Count`, `Name`, `Name_Localised`, `OwnerID`"},
    {R"({"event":"ShipLockerMaterials","Components":[],"Consumables":[],"Items":[],"timestamp":"2024-05-01T10:00:00Z"})",
     "missing field `Data`"},
    {R"({"event":"ShipLockerMaterials","Components":[],"Items":[],"timestamp":"2024-05-01T10:00:00Z"})", "missing field `Consumables`"},
    {R"({"event":"ShipLockerMaterials","Items":null})", "invalid type: null, expected a sequence"},
    {R"({"event":"ShipLockerMaterials","Components":[7]})", "invalid type: integer `7`, expected struct ComponentsItem"},
    {R"(["ShipLockerMaterials",[],[]])", "invalid length 2, expected struct ShipLockerMaterials with 5 elements"},
    {R"({"event":"ShipLockerBackpack","timestamp":"2024-05-01T10:00:00Z","timestamp":"2024-05-01T10:00:00Z"})",
     "duplicate field `timestamp`"},
    {R"({"event":"ShipLockerBackpack","timeStamp":"2024-05-01T10:00:00Z"})", "missing field `timestamp`"},
    {R"(["ShipLockerBackpack"])", "invalid length 0, expected struct ShipLockerBackpack with 1 element"},
    {R"(["ShipLockerBackpack","2024-05-01T10:00:00Z",[]])", "invalid length 2, expected 1 element in sequence"},

    // Trade and transfer.
    {R"({"event":"TradeMicroResources","Count":1,"MarketID":1,"Offered":[],"Received":"r","TotalCount":1})", "missing field `Category`"},
    {R"({"event":"TradeMicroResources","Category":"c","Count":1,"MarketID":1,"Offered":[],"Received":"r","timestamp":"2024-05-01T10:00:00Z"})",
     "missing field `TotalCount`"},
    {R"({"event":"TradeMicroResources","Paid":1})",
     "unknown field `Paid`, expected one of `Category`, `Count`, `MarketID`, `Offered`, `Received`, `Received_Localised`, `timestamp`, `TotalCount`"},
    {R"({"event":"TradeMicroResources","Offered":[{"Category":"c","Count":1}]})", "missing field `Name`"},
    {R"({"event":"TradeMicroResources","Offered":[3]})", "invalid type: integer `3`, expected struct OfferedItem"},
    {R"({"event":"TradeMicroResources","Offered":[["Component",2]]})", "invalid length 2, expected struct OfferedItem with 4 elements"},
    {R"({"event":"TradeMicroResources","MarketID":9223372036854775808})", "invalid value: integer `9223372036854775808`, expected i64"},
    {R"(["TradeMicroResources","c",1,2,[],"r"])", "invalid length 6, expected struct TradeMicroResources with 8 elements"},
    {R"({"event":"TransferMicroResources","Transfers":[{"Count":1}]})",
     "unknown field `Count`, expected one of `Category`, `Direction`, `LockerNewCount`, `LockerOldCount`, `Name`, `Name_Localised`"},
    {R"({"event":"TransferMicroResources","Count":1})", "unknown field `Count`, expected `timestamp` or `Transfers`"},
    {R"({"event":"TransferMicroResources","Transfers":null})", "invalid type: null, expected a sequence"},
    {R"({"event":"TransferMicroResources","Transfers":[true]})", "invalid type: boolean `true`, expected struct TransfersItem"},
    {R"({"event":"TransferMicroResources","Transfers":[["c","d",1,2,"n",null,0]]})", "invalid length 7, expected 6 elements in sequence"},
    {R"({"event":"TransferMicroResources","Transfers":[{"Category":"c","Direction":"d","LockerNewCount":1,"Name":"n"}]})",
     "missing field `LockerOldCount`"},

    // Power micro-resource deliveries and requests.
    {R"({"event":"DeliverPowerMicroResources","MarketID":1,"timestamp":"2024-05-01T10:00:00Z","TotalCount":1})",
     "missing field `MicroResources`"},
    {R"({"event":"RequestPowerMicroResources","Price":1})",
     "unknown field `Price`, expected one of `MarketID`, `MicroResources`, `timestamp`, `TotalCount`"},
    {R"({"event":"RequestPowerMicroResources","TotalCount":2.5})", "invalid type: floating point `2.5`, expected i64"},
    {R"({"event":"DeliverPowerMicroResources","MicroResources":[5]})", "invalid type: integer `5`, expected struct MicroResourcesItem"},
    {R"({"event":"RequestPowerMicroResources","MicroResources":[{"Count":1,"Name":"n"}]})", "missing field `Category`"},
    {R"(["DeliverPowerMicroResources",1])", "invalid length 1, expected struct DeliverPowerMicroResources with 4 elements"},
    {R"(["RequestPowerMicroResources",1,[],"2024-05-01T10:00:00Z",1,0])", "invalid length 5, expected 4 elements in sequence"},

    // Collecting, dropping and using items.
    {R"({"event":"CollectItems","Stolen":0})", "invalid type: integer `0`, expected a boolean"},
    {R"({"event":"CollectItems","Stolen":"false"})", R"(invalid type: string "false", expected a boolean)"},
    {R"({"event":"CollectItems","Stolen":null})", "invalid type: null, expected a boolean"},
    {R"({"event":"CollectItems","Count":1,"Name":"x","OwnerID":1,"timestamp":"2024-05-01T10:00:00Z","Type":"t"})",
     "missing field `Stolen`"},
    {R"({"event":"CollectItems","MissionID":1})",
     "unknown field `MissionID`, expected one of `Count`, `Name`, `Name_Localised`, `OwnerID`, `Stolen`, `timestamp`, `Type`"},
    {R"({"event":"DropItems","Stolen":false})",
     "unknown field `Stolen`, expected one of `Count`, `MissionID`, `Name`, `Name_Localised`, `OwnerID`, `timestamp`, `Type`"},
    {R"({"event":"DropItems","MissionID":2.5})", "invalid type: floating point `2.5`, expected i64"},
    {R"({"event":"DropItems","Name":"x","OwnerID":1,"timestamp":"2024-05-01T10:00:00Z"})", "missing field `Count`"},
    {R"({"event":"DropItems","Name":null})", "invalid type: null, expected a string"},
    {R"({"event":"UseConsumable","timestamp":"2024-05-01T10:00:00Z","Type":"t","Count":1})",
     "unknown field `Count`, expected one of `Name`, `Name_Localised`, `timestamp`, `Type`"},
    {R"({"event":"UseConsumable","timestamp":5})", "invalid type: integer `5`, expected an RFC 3339 formatted date and time string"},
    {R"(["UseConsumable","n"])", "invalid length 2, expected struct UseConsumable with 4 elements"},
    {R"(["DropItems",1,null,"x"])", "invalid length 4, expected struct DropItems with 7 elements"},
    {R"(["CollectItems",1,"x"])", "invalid length 3, expected struct CollectItems with 7 elements"},
    {R"(["CollectItems",1,"x",null,2,true,"2024-05-01T10:00:00Z","t",0])", "invalid length 8, expected 7 elements in sequence"},
};

// Each item type has its own member list. Consumables items refuse MissionID, which Items, Data
// and ChangeEntry entries accept. Keys are matched by case, so "count", "MarketId" and "timeStamp"
// are unknown, and the first two are refused outright. ShipLockerBackpack skips the unknown
// "timeStamp" and so reports a missing timestamp. It still refuses a repeated timestamp and a
// positional array of the wrong length, so its leniency covers only unknown keys in object form.
TEST(OnFootRecords, RefuseMalformedLinesWithTheirOwnTexts) {
    // Booleans take only true and false, so Stolen refuses 0, "false" and null. A timestamp must
    // be an RFC 3339 date-time text, so the integer 5 fails. OwnerID and MarketID stop at the i64
    // maximum, and 9223372036854775808 is refused as a value. Price, Count and MissionID refuse
    // 2.5 as a type.
    expect_error(errors);
}

// The same members read as a delivery or as a request write alike; only
// "event" tells them apart.
TEST(OnFootRecords, DeliveryAndRequestDifferOnlyInTheirEventName) {
    // The pair shares MarketID, MicroResources, timestamp and TotalCount, the four members their
    // positional errors count. The item leaves its optional Name_Localised unset.
    const SharedMembers pair[] = {
        {{"DeliverPowerMicroResources", "RequestPowerMicroResources"},
         R"("timestamp":"2024-05-01T10:00:00Z","MarketID":1,"TotalCount":2,"MicroResources":[{"Name":"a","Category":"Item","Count":2}]})"},
    };
    // Both records read from this one tail must write alike apart from "event". A member added to
    // or dropped from only one of them would make their texts differ.
    expect_alike_but_event(pair);
}

}  // namespace
