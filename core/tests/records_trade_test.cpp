// Trade, cargo, material, engineering, drone and mining records: what each
// declaration decides (members and their types, member order, which members
// are required, nested record names, strictness, positional order), seen
// through reading a journal line and writing the record back.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "record_test_support.hpp"

namespace {

using namespace velk_test;

// Every kind with each of its members present, nested records full too,
// plus the lines whose optional lists and members are left out or empty.
// Integers come back plain, numbers with a fraction, flags as flags.
const LineCase full_lines[] = {
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"AsteroidCracked","Body":"Col 285 A Ring"})",
     R"({"Body":"Col 285 A Ring","event":"AsteroidCracked","timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"BuyDrones","Type":"Drones","Count":10,"BuyPrice":101,"TotalCost":1010})",
     R"({"BuyPrice":101,"Count":10,"event":"BuyDrones","timestamp":"2024-03-01T12:30:05Z","TotalCost":1010,"Type":"Drones"})"},
    {R"({"timestamp":"2024-03-01T12:00:00+02:00","event":"BuyTradeData","System":"Sol","Cost":100})",
     R"({"Cost":100,"event":"BuyTradeData","System":"Sol","timestamp":"2024-03-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"Cargo","Vessel":"Ship","Count":5,"Inventory":[)"
     R"({"Name":"gold","Name_Localised":"Gold","MissionID":65,"Count":3,"Stolen":0},{"Name":"drones","Count":2,"Stolen":1}]})",
     R"({"Count":5,"event":"Cargo","Inventory":[{"Count":3,"MissionID":65,"Name":"gold","Name_Localised":"Gold","Stolen":0},)"
     R"({"Count":2,"Name":"drones","Stolen":1}],"timestamp":"2024-03-01T12:30:05Z","Vessel":"Ship"})"},
    // An empty inventory is left out, as if the key were missing.
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"Cargo","Vessel":"SRV","Count":3,"Inventory":[]})",
     R"({"Count":3,"event":"Cargo","timestamp":"2024-03-01T12:30:05Z","Vessel":"SRV"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"CargoTransfer","Transfers":[)"
     R"({"Type":"gold","Type_Localised":"Gold","Count":4,"Direction":"tocarrier","MissionID":7},{"Type":"x","Count":1,"Direction":""}]})",
     R"({"event":"CargoTransfer","timestamp":"2024-03-01T12:30:05Z","Transfers":[)"
     R"({"Count":4,"Direction":"tocarrier","MissionID":7,"Type":"gold","Type_Localised":"Gold"},{"Count":1,"Direction":"","Type":"x"}]})"},
    // `Transfers` is required, so it is written also when empty.
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"CargoTransfer","Transfers":[]})",
     R"({"event":"CargoTransfer","timestamp":"2024-03-01T12:30:05Z","Transfers":[]})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"CollectCargo","Type":"tritium","Type_Localised":"Tritium","Stolen":false,"MissionID":12})",
     R"({"event":"CollectCargo","MissionID":12,"Stolen":false,"timestamp":"2024-03-01T12:30:05Z","Type":"tritium","Type_Localised":"Tritium"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"EjectCargo","Type":"gold","Type_Localised":"Gold","Count":2,"Abandoned":true,)"
     R"("MissionID":5,"PowerplayOrigin":"Sol"})",
     R"({"Abandoned":true,"Count":2,"event":"EjectCargo","MissionID":5,"PowerplayOrigin":"Sol","timestamp":"2024-03-01T12:30:05Z",)"
     R"("Type":"gold","Type_Localised":"Gold"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"EngineerContribution","Engineer":"Felicity Farseer","EngineerID":300100,)"
     R"("Type":"Commodity","Commodity":"meta_alloys","Commodity_Localised":"Meta-Alloys","Material":"iron","Material_Localised":"Iron",)"
     R"("Quantity":1,"TotalQuantity":-1})",
     R"({"Commodity":"meta_alloys","Commodity_Localised":"Meta-Alloys","Engineer":"Felicity Farseer","EngineerID":300100,)"
     R"("event":"EngineerContribution","Material":"iron","Material_Localised":"Iron","Quantity":1,"timestamp":"2024-03-01T12:30:05Z",)"
     R"("TotalQuantity":-1,"Type":"Commodity"})"},
    // `Quality` and the modifier values are numbers: integers come back as floats.
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"EngineerCraft","Slot":"PowerPlant","Module":"int_powerplant_size3_class5",)"
     R"("Ingredients":[{"Name":"chemicalmanipulators","Name_Localised":"Chemical Manipulators","Count":1},{"Name":"iron","Count":2}],)"
     R"("Engineer":"Felicity Farseer","EngineerID":300100,"BlueprintID":128673765,"BlueprintName":"PowerPlant_Boosted","Level":3,)"
     R"("Quality":1,"ApplyExperimentalEffect":"special_powerplant_cooled","ExperimentalEffect":"special_powerplant_cooled",)"
     R"("ExperimentalEffect_Localised":"Thermal Spread","Modifiers":[{"Label":"Integrity","Value":49.5,"OriginalValue":55,"LessIsGood":0},)"
     R"({"Label":"DamageType","ValueStr":"$Thermal;","ValueStr_Localised":"Thermal","LessIsGood":1}]})",
     R"({"ApplyExperimentalEffect":"special_powerplant_cooled","BlueprintID":128673765,"BlueprintName":"PowerPlant_Boosted",)"
     R"("Engineer":"Felicity Farseer","EngineerID":300100,"event":"EngineerCraft","ExperimentalEffect":"special_powerplant_cooled",)"
     R"("ExperimentalEffect_Localised":"Thermal Spread","Ingredients":[{"Count":1,"Name":"chemicalmanipulators",)"
     R"("Name_Localised":"Chemical Manipulators"},{"Count":2,"Name":"iron"}],"Level":3,"Modifiers":[{"Label":"Integrity","LessIsGood":0,)"
     R"("OriginalValue":55.0,"Value":49.5},{"Label":"DamageType","LessIsGood":1,"ValueStr":"$Thermal;","ValueStr_Localised":"Thermal"}],)"
     R"("Module":"int_powerplant_size3_class5","Quality":1.0,"Slot":"PowerPlant","timestamp":"2024-03-01T12:30:05Z"})"},
    // The required lists are written also when empty; a null optional is left out.
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"EngineerCraft","Slot":"S","Module":"M","Ingredients":[],"Engineer":null,)"
     R"("EngineerID":1,"BlueprintID":-2,"BlueprintName":"B","Level":1,"Quality":0.5,"Modifiers":[]})",
     R"({"BlueprintID":-2,"BlueprintName":"B","EngineerID":1,"event":"EngineerCraft","Ingredients":[],"Level":1,"Modifiers":[],)"
     R"("Module":"M","Quality":0.5,"Slot":"S","timestamp":"2024-03-01T12:30:05Z"})"},
    // Both forms at once: the reader takes what it is given.
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"EngineerProgress","Engineer":"Elvira Martuuk","EngineerID":300160,)"
     R"("Progress":"Unlocked","Rank":2,"RankProgress":-3,"Engineers":[{"Engineer":"Zacariah Nemo","EngineerID":300050,"Progress":"Invited"},)"
     R"({"Engineer":"Felicity Farseer","EngineerID":300100,"Progress":"Unlocked","RankProgress":0,"Rank":5}]})",
     R"({"Engineer":"Elvira Martuuk","EngineerID":300160,"Engineers":[{"Engineer":"Zacariah Nemo","EngineerID":300050,"Progress":"Invited"},)"
     R"({"Engineer":"Felicity Farseer","EngineerID":300100,"Progress":"Unlocked","Rank":5,"RankProgress":0}],"event":"EngineerProgress",)"
     R"("Progress":"Unlocked","Rank":2,"RankProgress":-3,"timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"EngineerProgress","Engineers":[],"Engineer":null})",
     R"({"event":"EngineerProgress","timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"LaunchDrone","Type":"Prospector"})",
     R"({"event":"LaunchDrone","timestamp":"2024-03-01T12:30:05Z","Type":"Prospector"})"},
    // The lower-case `id` stands where its snake-case name sorts.
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"Market","MarketID":3228342528,"StationName":"X9Z-B0B","StationName_Localised":"Carrier",)"
     R"("StationType":"FleetCarrier","CarrierDockingAccess":"all","StarSystem":"Sol","Items":[{"id":128049152,"Name":"$platinum_name;",)"
     R"("Name_Localised":"Platinum","Category":"$MARKET_category_metals;","Category_Localised":"Metals","BuyPrice":0,"SellPrice":250000,)"
     R"("MeanPrice":-5,"StockBracket":0,"DemandBracket":3,"Stock":0,"Demand":12,"Consumer":true,"Producer":false,"Rare":false}]})",
     R"({"CarrierDockingAccess":"all","event":"Market","Items":[{"BuyPrice":0,"Category":"$MARKET_category_metals;",)"
     R"("Category_Localised":"Metals","Consumer":true,"Demand":12,"DemandBracket":3,"id":128049152,"MeanPrice":-5,"Name":"$platinum_name;",)"
     R"("Name_Localised":"Platinum","Producer":false,"Rare":false,"SellPrice":250000,"Stock":0,"StockBracket":0}],"MarketID":3228342528,)"
     R"("StarSystem":"Sol","StationName":"X9Z-B0B","StationName_Localised":"Carrier","StationType":"FleetCarrier",)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"Market","MarketID":1,"StationName":"S","StationType":"Coriolis","StarSystem":"Sol",)"
     R"("Items":[],"CarrierDockingAccess":null})",
     R"({"event":"Market","MarketID":1,"StarSystem":"Sol","StationName":"S","StationType":"Coriolis","timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"MarketBuy","MarketID":128666762,"Type":"gold","Type_Localised":"Gold","Count":4,)"
     R"("BuyPrice":9000,"TotalCost":36000})",
     R"({"BuyPrice":9000,"Count":4,"event":"MarketBuy","MarketID":128666762,"timestamp":"2024-03-01T12:30:05Z","TotalCost":36000,)"
     R"("Type":"gold","Type_Localised":"Gold"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"MarketSell","MarketID":1,"Type":"gold","Type_Localised":"Gold","Count":3,)"
     R"("SellPrice":10000,"TotalSale":30000,"AvgPricePaid":9000,"IllegalGoods":true,"StolenGoods":true,"BlackMarket":false})",
     R"({"AvgPricePaid":9000,"BlackMarket":false,"Count":3,"event":"MarketSell","IllegalGoods":true,"MarketID":1,"SellPrice":10000,)"
     R"("StolenGoods":true,"timestamp":"2024-03-01T12:30:05Z","TotalSale":30000,"Type":"gold","Type_Localised":"Gold"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"Materials","Raw":[{"Name":"iron","Count":10}],)"
     R"("Manufactured":[{"Name":"hybridcapacitors","Name_Localised":"Hybrid Capacitors","Count":0}],"Encoded":[]})",
     R"({"Encoded":[],"event":"Materials","Manufactured":[{"Count":0,"Name":"hybridcapacitors","Name_Localised":"Hybrid Capacitors"}],)"
     R"("Raw":[{"Count":10,"Name":"iron"}],"timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"MaterialCollected","Category":"Encoded","Name":"shieldcyclerecordings",)"
     R"("Name_Localised":"Distorted Shield Cycle Recordings","Count":3})",
     R"({"Category":"Encoded","Count":3,"event":"MaterialCollected","Name":"shieldcyclerecordings",)"
     R"("Name_Localised":"Distorted Shield Cycle Recordings","timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"MaterialDiscarded","Category":"NoSuchList","Name":"iron","Name_Localised":"Iron","Count":-2})",
     R"({"Category":"NoSuchList","Count":-2,"event":"MaterialDiscarded","Name":"iron","Name_Localised":"Iron",)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"MaterialTrade","MarketID":3221524992,"TraderType":"encoded",)"
     R"("Paid":{"Material":"scandatabanks","Material_Localised":"Classified Scan Databanks","Category":"Encoded","Quantity":6},)"
     R"("Received":{"Material":"encodedscandata","Category":"Encoded","Quantity":-1,"Material_Localised":null}})",
     R"({"event":"MaterialTrade","MarketID":3221524992,"Paid":{"Category":"Encoded","Material":"scandatabanks",)"
     R"("Material_Localised":"Classified Scan Databanks","Quantity":6},"Received":{"Category":"Encoded","Material":"encodedscandata",)"
     R"("Quantity":-1},"timestamp":"2024-03-01T12:30:05Z","TraderType":"encoded"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"MiningRefined","Type":"$painite_name;","Type_Localised":"Painite"})",
     R"({"event":"MiningRefined","timestamp":"2024-03-01T12:30:05Z","Type":"$painite_name;","Type_Localised":"Painite"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"ProspectedAsteroid","Materials":[{"Name":"LowTemperatureDiamond",)"
     R"("Name_Localised":"Low Temperature Diamonds","Proportion":26.5},{"Name":"Bromellite","Proportion":0}],)"
     R"("MotherlodeMaterial":"Painite","MotherlodeMaterial_Localised":"Painite!","Content":"$AsteroidMaterialContent_High;",)"
     R"("Content_Localised":"Material Content: High","Remaining":100})",
     R"({"Content":"$AsteroidMaterialContent_High;","Content_Localised":"Material Content: High","event":"ProspectedAsteroid",)"
     R"("Materials":[{"Name":"LowTemperatureDiamond","Name_Localised":"Low Temperature Diamonds","Proportion":26.5},)"
     R"({"Name":"Bromellite","Proportion":0.0}],"MotherlodeMaterial":"Painite","MotherlodeMaterial_Localised":"Painite!",)"
     R"("Remaining":100.0,"timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"ProspectedAsteroid","Materials":[],"MotherlodeMaterial":null,"Content":"c","Remaining":-1.5})",
     R"({"Content":"c","event":"ProspectedAsteroid","Materials":[],"Remaining":-1.5,"timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"SellDrones","Type":"Drones","Count":0,"SellPrice":101,"TotalSale":-5})",
     R"({"Count":0,"event":"SellDrones","SellPrice":101,"timestamp":"2024-03-01T12:30:05Z","TotalSale":-5,"Type":"Drones"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"Synthesis","Name":"FSD Basic","Materials":[{"Name":"vanadium","Count":1},)"
     R"({"Name":"germanium","Name_Localised":"Germanium","Count":1},{"Name":"vanadium","Count":-1}]})",
     R"({"event":"Synthesis","Materials":[{"Count":1,"Name":"vanadium"},{"Count":1,"Name":"germanium","Name_Localised":"Germanium"},)"
     R"({"Count":-1,"Name":"vanadium"}],"Name":"FSD Basic","timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"Synthesis","Name":"","Materials":[]})",
     R"({"event":"Synthesis","Materials":[],"Name":"","timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"TechnologyBroker","BrokerType":"guardian","MarketID":128666762,)"
     R"("ItemsUnlocked":[{"Name":"Hpt_GuardianGauss","Name_Localised":"Guardian Gauss Cannon"},{"Name":"x"}],)"
     R"("Commodities":[{"Name":"guardian_moduleblueprint","Name_Localised":"Guardian Module Blueprint Fragment","Count":4}],)"
     R"("Materials":[{"Name":"focuscrystals","Name_Localised":"Focus Crystals","Count":10,"Category":"Manufactured"},)"
     R"({"Name":"x","Count":0,"Category":"NotACategory"}]})",
     R"({"BrokerType":"guardian","Commodities":[{"Count":4,"Name":"guardian_moduleblueprint",)"
     R"("Name_Localised":"Guardian Module Blueprint Fragment"}],"event":"TechnologyBroker","ItemsUnlocked":[{"Name":"Hpt_GuardianGauss",)"
     R"("Name_Localised":"Guardian Gauss Cannon"},{"Name":"x"}],"MarketID":128666762,"Materials":[{"Category":"Manufactured","Count":10,)"
     R"("Name":"focuscrystals","Name_Localised":"Focus Crystals"},{"Category":"NotACategory","Count":0,"Name":"x"}],)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"TechnologyBroker","BrokerType":"human","MarketID":-1,"ItemsUnlocked":[],)"
     R"("Commodities":[],"Materials":[]})",
     R"({"BrokerType":"human","Commodities":[],"event":"TechnologyBroker","ItemsUnlocked":[],"MarketID":-1,"Materials":[],)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},
};

// expect_written takes each pair in full_lines, reads the first text and compares the record
// written back with the second. The expected texts fix the written key order as case-insensitive:
// `event` falls between `Count` and `Inventory`, and `timestamp` falls between `SellPrice` and
// `TotalSale`. The BuyTradeData pair also shows the time moved to UTC: 12:00:00+02:00 less two
// hours gives 10:00:00Z.
TEST(RecordsTrade, EveryKindReadsAndWritesItsMembersInMemberOrder) {
    // A new kind or member needs a line here whose expected text lists keys in that same order.
    // Members declared as numbers must be expected with a fraction, as Quality 1 becomes 1.0 and
    // Remaining 100 becomes 100.0, while integer members such as BuyPrice stay plain.
    expect_written(full_lines);
}

// Checks the in-memory value tree of a read record rather than its written text. The two orders
// differ, so a record can pass the written-form tests and still fail here.
TEST(RecordsTrade, ValueTreeHoldsKeysInByteOrder) {
    // The line carries only the required Market members and one item with its required keys, and
    // no Localised or CarrierDockingAccess keys. The tree below therefore holds no optional key,
    // since none was given.
    auto event = read_event(
        R"({"timestamp":"2024-03-01T12:30:05Z","event":"Market","MarketID":1,"StationName":"S","StationType":"T","StarSystem":"Sol",)"
        R"("Items":[{"id":7,"Name":"n","Category":"c","BuyPrice":1,"SellPrice":2,"MeanPrice":3,"StockBracket":4,"DemandBracket":5,)"
        R"("Stock":6,"Demand":8,"Consumer":true,"Producer":false,"Rare":false}]})");
    // Byte order puts every upper-case letter before any lower-case one. So `id` ends the item,
    // and `event` and `timestamp` end the record, whereas the written form of full_lines sorts the
    // same keys without regard to case. The comparison is on exact text, so integers must stay
    // plain here too.
    EXPECT_EQ(tree(event),
              R"({"Items":[{"BuyPrice":1,"Category":"c","Consumer":true,"Demand":8,"DemandBracket":5,"MeanPrice":3,"Name":"n",)"
              R"("Producer":false,"Rare":false,"SellPrice":2,"Stock":6,"StockBracket":4,"id":7}],"MarketID":1,"StarSystem":"Sol",)"
              R"("StationName":"S","StationType":"T","event":"Market","timestamp":"2024-03-01T12:30:05Z"})");
}

// The required members of one record, event or nested, inside the smallest
// line that reads: text before them, the members as key and JSON value, text after.
struct RequiredMembers {
    // Text up to and including the opening brace of the record whose members are listed. For an
    // event record it is just `{` and the event key. For a nested record it is the whole enclosing
    // line up to `[{` or `{`, carrying the outer record's required members so that only the nested
    // record can fail.
    std::string_view open;
    // Key and raw JSON value pairs, pasted in verbatim, so a string value carries its own quotes.
    // The order fixes which key line_of drops for a given index, and the test expects the
    // missing-field message to name the key at that index.
    std::vector<std::pair<std::string_view, std::string_view>> members;
    // Closes the nested record and every bracket around it, such as `}]}` for a list item or `}}`
    // for Paid and Received. An event record needs only `}`.
    std::string_view close;
};

// The line with every member but `left_out` (an index, or -1 for none) and
// `extra` appended when it is not empty.
std::string line_of(const RequiredMembers& record, int left_out, std::string_view extra = {}) {
    // Starts from the open text. The lambda below reads line.back(), so open must not be empty,
    // which holds for every entry in required_members.
    std::string line(record.open);
    // Adds commas only between members. With open `{"event":"BuyTradeData"` the last character is
    // a quote, so the first member gets a comma. With an open ending in `"Materials":[{` the last
    // character is a brace, and the first member follows it directly.
    auto append = [&](std::string_view member) {
        // After a left-out first member, the next kept member is first in the object. So the check
        // looks at the text built so far, not at the loop index.
        if (line.back() != '{') line += ',';
        line += member;
    };
    // Iterates with an int so the index compares directly with left_out. The value -1 matches no
    // index, and any index at or past the size also leaves every member in.
    for (int i = 0; i < static_cast<int>(record.members.size()); ++i) {
        // Example: BuyTradeData with left_out 1 drops System and gives
        // {"event":"BuyTradeData","Cost":1,"timestamp":"2024-03-01T12:30:05Z"}. That line must
        // then fail with the message naming `System`.
        if (i == left_out) continue;
        // The structured binding yields string_views into the table's string literals, which have
        // static storage and outlive every call.
        const auto& [key, value] = record.members[static_cast<std::size_t>(i)];
        // Only the key is quoted here. The value goes in as given, since it is already JSON text
        // such as `[]`, `0.5` or a quoted string.
        append("\"" + std::string(key) + "\":" + std::string(value));
    }
    // The extra member is added last, inside the innermost record. For a nested entry, the unknown
    // key therefore lands in the list item or in Paid or Received, not in the event record.
    if (!extra.empty()) append(extra);
    // Close is appended after any extra, so the result is one complete JSON line however many
    // members were left out.
    line += record.close;
    return line;
}

// TS expands to a string literal holding the quoted timestamp. It serves as a member value and,
// through adjacent-literal concatenation, inside the open texts of nested entries. It is undefined
// after the table so the short name goes no further.
#define TS R"("2024-03-01T12:30:05Z")"

// Every record of the family, event records first, then the nested ones.
const RequiredMembers required_members[] = {
    {R"({"event":"AsteroidCracked")", {{"Body", R"("b")"}, {"timestamp", TS}}, "}"},
    {R"({"event":"BuyDrones")",
     {{"BuyPrice", "1"}, {"Count", "2"}, {"timestamp", TS}, {"TotalCost", "2"}, {"Type", R"("Drones")"}}, "}"},
    {R"({"event":"BuyTradeData")", {{"Cost", "1"}, {"System", R"("Sol")"}, {"timestamp", TS}}, "}"},
    {R"({"event":"Cargo")", {{"Count", "0"}, {"timestamp", TS}, {"Vessel", R"("Ship")"}}, "}"},
    {R"({"event":"CargoTransfer")", {{"timestamp", TS}, {"Transfers", "[]"}}, "}"},
    {R"({"event":"CollectCargo")", {{"Stolen", "true"}, {"timestamp", TS}, {"Type", R"("t")"}}, "}"},
    {R"({"event":"EjectCargo")", {{"Abandoned", "false"}, {"Count", "1"}, {"timestamp", TS}, {"Type", R"("t")"}}, "}"},
    {R"({"event":"EngineerContribution")",
     {{"Engineer", R"("e")"}, {"EngineerID", "1"}, {"Quantity", "1"}, {"timestamp", TS}, {"TotalQuantity", "1"}, {"Type", R"("t")"}},
     "}"},
    {R"({"event":"EngineerCraft")",
     {{"BlueprintID", "1"}, {"BlueprintName", R"("b")"}, {"EngineerID", "2"}, {"Ingredients", "[]"}, {"Level", "1"},
      {"Modifiers", "[]"}, {"Module", R"("m")"}, {"Quality", "0.5"}, {"Slot", R"("s")"}, {"timestamp", TS}},
     "}"},
    {R"({"event":"EngineerProgress")", {{"timestamp", TS}}, "}"},
    {R"({"event":"LaunchDrone")", {{"timestamp", TS}, {"Type", R"("t")"}}, "}"},
    {R"({"event":"Market")",
     {{"MarketID", "1"}, {"StarSystem", R"("Sol")"}, {"StationName", R"("s")"}, {"StationType", R"("t")"}, {"timestamp", TS}}, "}"},
    {R"({"event":"MarketBuy")",
     {{"BuyPrice", "1"}, {"Count", "1"}, {"MarketID", "1"}, {"timestamp", TS}, {"TotalCost", "1"}, {"Type", R"("t")"}}, "}"},
    {R"({"event":"MarketSell")",
     {{"AvgPricePaid", "1"}, {"Count", "1"}, {"MarketID", "1"}, {"SellPrice", "1"}, {"timestamp", TS}, {"TotalSale", "1"},
      {"Type", R"("t")"}},
     "}"},
    {R"({"event":"Materials")", {{"Encoded", "[]"}, {"Manufactured", "[]"}, {"Raw", "[]"}, {"timestamp", TS}}, "}"},
    {R"({"event":"MaterialCollected")", {{"Category", R"("Raw")"}, {"Count", "1"}, {"Name", R"("n")"}, {"timestamp", TS}}, "}"},
    {R"({"event":"MaterialDiscarded")", {{"Category", R"("Raw")"}, {"Count", "1"}, {"Name", R"("n")"}, {"timestamp", TS}}, "}"},
    {R"({"event":"MaterialTrade")",
     {{"MarketID", "1"},
      {"Paid", R"({"Category":"Raw","Material":"iron","Quantity":6})"},
      {"Received", R"({"Category":"Raw","Material":"nickel","Quantity":1})"},
      {"timestamp", TS},
      {"TraderType", R"("raw")"}},
     "}"},
    {R"({"event":"MiningRefined")", {{"timestamp", TS}, {"Type", R"("t")"}}, "}"},
    {R"({"event":"ProspectedAsteroid")", {{"Content", R"("c")"}, {"Materials", "[]"}, {"Remaining", "50"}, {"timestamp", TS}}, "}"},
    {R"({"event":"SellDrones")",
     {{"Count", "1"}, {"SellPrice", "1"}, {"timestamp", TS}, {"TotalSale", "1"}, {"Type", R"("Drones")"}}, "}"},
    {R"({"event":"Synthesis")", {{"Materials", "[]"}, {"Name", R"("n")"}, {"timestamp", TS}}, "}"},
    {R"({"event":"TechnologyBroker")",
     {{"BrokerType", R"("b")"}, {"Commodities", "[]"}, {"ItemsUnlocked", "[]"}, {"MarketID", "1"}, {"Materials", "[]"},
      {"timestamp", TS}},
     "}"},

    {R"({"event":"Cargo","Count":1,"timestamp":)" TS R"(,"Vessel":"Ship","Inventory":[{)",
     {{"Count", "1"}, {"Name", R"("gold")"}, {"Stolen", "0"}}, "}]}"},
    {R"({"event":"CargoTransfer","timestamp":)" TS R"(,"Transfers":[{)",
     {{"Count", "1"}, {"Direction", R"("toship")"}, {"Type", R"("gold")"}}, "}]}"},
    {R"({"event":"EngineerCraft","timestamp":)" TS
     R"(,"Slot":"s","Module":"m","EngineerID":1,"BlueprintID":2,"BlueprintName":"b","Level":1,"Quality":1,"Modifiers":[],"Ingredients":[{)",
     {{"Count", "1"}, {"Name", R"("iron")"}}, "}]}"},
    {R"({"event":"EngineerCraft","timestamp":)" TS
     R"(,"Slot":"s","Module":"m","EngineerID":1,"BlueprintID":2,"BlueprintName":"b","Level":1,"Quality":1,"Ingredients":[],"Modifiers":[{)",
     {{"Label", R"("Integrity")"}, {"LessIsGood", "0"}}, "}]}"},
    {R"({"event":"EngineerProgress","timestamp":)" TS R"(,"Engineers":[{)",
     {{"Engineer", R"("e")"}, {"EngineerID", "1"}, {"Progress", R"("Known")"}}, "}]}"},
    {R"({"event":"Market","MarketID":1,"StarSystem":"Sol","StationName":"s","StationType":"t","timestamp":)" TS R"(,"Items":[{)",
     {{"BuyPrice", "1"}, {"Category", R"("c")"}, {"Consumer", "true"}, {"Demand", "1"}, {"DemandBracket", "1"}, {"id", "1"},
      {"MeanPrice", "1"}, {"Name", R"("n")"}, {"Producer", "false"}, {"Rare", "false"}, {"SellPrice", "1"}, {"Stock", "1"},
      {"StockBracket", "1"}},
     "}]}"},
    {R"({"event":"Materials","timestamp":)" TS R"(,"Encoded":[],"Manufactured":[],"Raw":[{)",
     {{"Count", "1"}, {"Name", R"("iron")"}}, "}]}"},
    {R"({"event":"Materials","timestamp":)" TS R"(,"Encoded":[],"Raw":[],"Manufactured":[{)",
     {{"Count", "1"}, {"Name", R"("hybridcapacitors")"}}, "}]}"},
    {R"({"event":"Materials","timestamp":)" TS R"(,"Raw":[],"Manufactured":[],"Encoded":[{)",
     {{"Count", "1"}, {"Name", R"("scandatabanks")"}}, "}]}"},
    {R"({"event":"MaterialTrade","MarketID":1,"timestamp":)" TS
     R"(,"TraderType":"raw","Received":{"Category":"Raw","Material":"nickel","Quantity":1},"Paid":{)",
     {{"Category", R"("Raw")"}, {"Material", R"("iron")"}, {"Quantity", "6"}}, "}}"},
    {R"({"event":"MaterialTrade","MarketID":1,"timestamp":)" TS
     R"(,"TraderType":"raw","Paid":{"Category":"Raw","Material":"iron","Quantity":6},"Received":{)",
     {{"Category", R"("Raw")"}, {"Material", R"("nickel")"}, {"Quantity", "1"}}, "}}"},
    {R"({"event":"ProspectedAsteroid","Content":"c","Remaining":1,"timestamp":)" TS R"(,"Materials":[{)",
     {{"Name", R"("Painite")"}, {"Proportion", "0.25"}}, "}]}"},
    {R"({"event":"Synthesis","Name":"n","timestamp":)" TS R"(,"Materials":[{)", {{"Count", "1"}, {"Name", R"("iron")"}}, "}]}"},
    {R"({"event":"TechnologyBroker","BrokerType":"b","MarketID":1,"ItemsUnlocked":[],"Materials":[],"timestamp":)" TS
     R"(,"Commodities":[{)",
     {{"Count", "1"}, {"Name", R"("c")"}}, "}]}"},
    {R"({"event":"TechnologyBroker","BrokerType":"b","MarketID":1,"Commodities":[],"Materials":[],"timestamp":)" TS
     R"(,"ItemsUnlocked":[{)",
     {{"Name", R"("u")"}}, "}]}"},
    {R"({"event":"TechnologyBroker","BrokerType":"b","MarketID":1,"Commodities":[],"ItemsUnlocked":[],"timestamp":)" TS
     R"(,"Materials":[{)",
     {{"Category", R"("Raw")"}, {"Count", "1"}, {"Name", R"("iron")"}}, "}]}"},
};

#undef TS

// The required members alone read; without any one of them the line fails
// on that member; and no record of the family takes an unknown key.
TEST(RecordsTrade, RequiredMembersAndStrictness) {
    // Event records come first, then nested ones. For a nested entry the enclosing record is
    // complete, so any missing-field or unknown-field error must come from the nested record.
    for (const auto& record : required_members) {
        // Index -1 leaves nothing out. The test takes an empty error text to mean the full
        // required set read. A required member missing from the table would make this check fail.
        std::string whole = line_of(record, -1);
        // The streamed line shows which table entry failed.
        EXPECT_EQ(read_error(whole), "") << whole;
        for (int i = 0; i < static_cast<int>(record.members.size()); ++i) {
            // Each line lacks exactly one key. A member listed in the table but declared optional
            // would let the line read, and the expected message would not appear.
            std::string line = line_of(record, i);
            // The message text is matched exactly, backticks included. So the key in the table
            // must match the declared name byte for byte, for example `id` in the Market item, not
            // `ID`.
            EXPECT_EQ(read_error(line), "missing field `" + std::string(record.members[static_cast<std::size_t>(i)].first) + "`")
                << line;
        }
        // Only the prefix is checked, because the key list after `expected` differs for each
        // record. refused_lines checks whole key lists for a few records.
        std::string with_unknown = line_of(record, -1, R"("Unknown":null)");
        EXPECT_TRUE(read_error(with_unknown).starts_with("unknown field `Unknown`, expected ")) << with_unknown;
    }
}

// The array form: members by position in member order, `event` left out;
// a missing optional position is none, so a short array names the next
// required position. Nested records read by position too.
const LineCase positional_lines[] = {
    {R"(["MarketBuy",9000,4,128666762,"2024-03-01T12:30:05Z",36000,"gold"])",
     R"({"BuyPrice":9000,"Count":4,"event":"MarketBuy","MarketID":128666762,"timestamp":"2024-03-01T12:30:05Z","TotalCost":36000,)"
     R"("Type":"gold"})"},
    {R"(["CollectCargo",null,false,"2024-03-01T12:30:05Z","C"])",
     R"({"event":"CollectCargo","Stolen":false,"timestamp":"2024-03-01T12:30:05Z","Type":"C"})"},
    {R"(["EngineerProgress",null,null,[["Zacariah Nemo",300050,"Invited"]],null,null,null,"2024-03-01T12:30:05Z"])",
     R"({"Engineers":[{"Engineer":"Zacariah Nemo","EngineerID":300050,"Progress":"Invited"}],"event":"EngineerProgress",)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},
    {R"(["MaterialTrade",1,["Raw","iron",null,3],{"Category":"Raw","Material":"nickel","Quantity":1},"2024-03-01T12:30:05Z","raw"])",
     R"({"event":"MaterialTrade","MarketID":1,"Paid":{"Category":"Raw","Material":"iron","Quantity":3},)"
     R"("Received":{"Category":"Raw","Material":"nickel","Quantity":1},"timestamp":"2024-03-01T12:30:05Z","TraderType":"raw"})"},
    {R"(["Materials",[[3,"tellurium"]],[[1,"hybridcapacitors","Hybrid Capacitors"]],[],"2024-03-01T12:30:05Z"])",
     R"({"Encoded":[{"Count":3,"Name":"tellurium"}],"event":"Materials",)"
     R"("Manufactured":[{"Count":1,"Name":"hybridcapacitors","Name_Localised":"Hybrid Capacitors"}],"Raw":[],)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},
    {R"(["EngineerCraft",null,1,"b",null,2,null,null,[[2,"iron"]],3,[["Integrity",1]],"m",4,"s","2024-03-01T12:30:05Z"])",
     R"({"BlueprintID":1,"BlueprintName":"b","EngineerID":2,"event":"EngineerCraft","Ingredients":[{"Count":2,"Name":"iron"}],)"
     R"("Level":3,"Modifiers":[{"Label":"Integrity","LessIsGood":1}],"Module":"m","Quality":4.0,"Slot":"s",)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},
    {R"(["TechnologyBroker","b",[[1,"c"]],[["u"]],1,[["Raw",2,"iron"]],"2024-03-01T12:30:05Z"])",
     R"({"BrokerType":"b","Commodities":[{"Count":1,"Name":"c"}],"event":"TechnologyBroker","ItemsUnlocked":[{"Name":"u"}],)"
     R"("MarketID":1,"Materials":[{"Category":"Raw","Count":2,"Name":"iron"}],"timestamp":"2024-03-01T12:30:05Z"})"},
    {R"(["ProspectedAsteroid","c",null,[["Painite",null,0.5]],null,null,10,"2024-03-01T12:30:05Z"])",
     R"({"Content":"c","event":"ProspectedAsteroid","Materials":[{"Name":"Painite","Proportion":0.5}],"Remaining":10.0,)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},
};

// Each array starts with the event name, then gives members by position in the same
// case-insensitive order as the written form, without `event`. For MarketBuy that is BuyPrice
// 9000, Count 4, MarketID, timestamp, TotalCost 36000 and Type, with the trailing optional
// Type_Localised left off and read as absent.
TEST(RecordsTrade, ArrayFormReadsByPosition) {
    // Positions must follow the member order exactly. For EngineerCraft, the nulls stand for
    // ApplyExperimentalEffect, Engineer, ExperimentalEffect and ExperimentalEffect_Localised, and
    // `[["Integrity",1]]` fills Label and LessIsGood. Nested records may be arrays or objects: the
    // MaterialTrade case gives Paid as an array and Received as an object.
    expect_written(positional_lines);
}

// Faults that only a wrong declaration lets through or words differently:
// nested record names, required and defaulted lists, member types, and
// the positions that optional members leave in the array form.
const ErrorCase refused_lines[] = {
    // Each nested record is named by its own type in the type error.
    {R"({"event":"Cargo","Count":1,"timestamp":"2024-03-01T12:30:05Z","Vessel":"v","Inventory":[5]})",
     "invalid type: integer `5`, expected struct InventoryItem"},
    {R"({"event":"CargoTransfer","timestamp":"2024-03-01T12:30:05Z","Transfers":[true]})",
     "invalid type: boolean `true`, expected struct TransfersItem"},
    {R"({"event":"Materials","timestamp":"2024-03-01T12:30:05Z","Encoded":[],"Manufactured":[],"Raw":[5]})",
     "invalid type: integer `5`, expected struct RawItem"},
    {R"({"event":"Materials","timestamp":"2024-03-01T12:30:05Z","Encoded":[],"Manufactured":[5],"Raw":[]})",
     "invalid type: integer `5`, expected struct ManufacturedItem"},
    {R"({"event":"Materials","timestamp":"2024-03-01T12:30:05Z","Encoded":[5],"Manufactured":[],"Raw":[]})",
     "invalid type: integer `5`, expected struct EncodedItem"},
    {R"({"event":"EngineerCraft","Ingredients":[7]})", "invalid type: integer `7`, expected struct IngredientsItem"},
    {R"({"event":"EngineerCraft","Modifiers":["x"]})", "invalid type: string \"x\", expected struct ModifiersItem"},
    {R"({"event":"EngineerProgress","Engineers":[7]})", "invalid type: integer `7`, expected struct EngineersItem"},
    {R"({"event":"Market","Items":[1]})", "invalid type: integer `1`, expected struct ItemsItem"},
    {R"({"event":"MaterialTrade","Paid":null})", "invalid type: null, expected struct Paid"},
    {R"({"event":"MaterialTrade","Received":5})", "invalid type: integer `5`, expected struct Received"},
    {R"({"event":"Synthesis","Materials":[null]})", "invalid type: null, expected struct MaterialsItem"},
    {R"({"event":"TechnologyBroker","Commodities":[null]})", "invalid type: null, expected struct CommoditiesItem"},
    {R"({"event":"TechnologyBroker","ItemsUnlocked":[1]})", "invalid type: integer `1`, expected struct ItemsUnlockedItem"},
    {R"({"event":"TechnologyBroker","Materials":[true]})", "invalid type: boolean `true`, expected struct MaterialsItem"},
    {R"({"event":"ProspectedAsteroid","Materials":[5]})", "invalid type: integer `5`, expected struct MaterialsItem"},

    // A defaulted list may be missing but not null.
    {R"({"event":"Cargo","Inventory":null})", "invalid type: null, expected a sequence"},
    {R"({"event":"EngineerProgress","Engineers":null})", "invalid type: null, expected a sequence"},
    {R"({"event":"Market","Items":null})", "invalid type: null, expected a sequence"},

    // Types the written form cannot tell apart from a lucky input.
    {R"({"event":"CollectCargo","Stolen":0})", "invalid type: integer `0`, expected a boolean"},
    {R"({"event":"Cargo","Inventory":[{"Stolen":true}]})", "invalid type: boolean `true`, expected i64"},
    {R"({"event":"EngineerCraft","Modifiers":[{"Label":"x","LessIsGood":true}]})", "invalid type: boolean `true`, expected i64"},
    {R"({"event":"Market","Items":[{"Consumer":1}]})", "invalid type: integer `1`, expected a boolean"},
    {R"({"event":"MarketSell","AvgPricePaid":1234.5})", "invalid type: floating point `1234.5`, expected i64"},
    {R"({"event":"MarketBuy","MarketID":"128666762"})", "invalid type: string \"128666762\", expected i64"},
    {R"({"event":"ProspectedAsteroid","Remaining":"5"})", "invalid type: string \"5\", expected f64"},
    {R"({"event":"EngineerCraft","Level":2.5})", "invalid type: floating point `2.5`, expected i64"},

    // Keys are matched exactly; an unknown key in a nested record names that record's keys.
    {R"({"event":"Market","Items":[{"ID":1}]})",
     "unknown field `ID`, expected one of `BuyPrice`, `Category`, `Category_Localised`, `Consumer`, `Demand`, `DemandBracket`, `id`, "
     "`MeanPrice`, `Name`, `Name_Localised`, `Producer`, `Rare`, `SellPrice`, `Stock`, `StockBracket`"},
    {R"({"event":"MaterialTrade","Received":{"Count":1}})",
     "unknown field `Count`, expected one of `Category`, `Material`, `Material_Localised`, `Quantity`"},
    {R"({"event":"BuyDrones","MarketID":1})",
     "unknown field `MarketID`, expected one of `BuyPrice`, `Count`, `timestamp`, `TotalCost`, `Type`"},
    {R"({"event":"LaunchDrone","Type_Localised":"x"})", "unknown field `Type_Localised`, expected `timestamp` or `Type`"},
    {R"({"event":"AsteroidCracked","BodyID":1})", "unknown field `BodyID`, expected `Body` or `timestamp`"},

    // Array form: the position named is that of the next required member.
    {R"(["MarketSell",1])", "invalid length 2, expected struct MarketSell with 11 elements"},
    {R"(["MarketBuy",1,2,3,"2024-03-01T12:30:05Z",5,"t",null,8])", "invalid length 8, expected 7 elements in sequence"},
    {R"(["Cargo",5])", "invalid length 2, expected struct Cargo with 4 elements"},
    {R"(["CargoTransfer","2024-03-01T12:30:05Z",[[1,"toship"]]])", "invalid length 3, expected struct TransfersItem with 5 elements"},
    {R"(["Cargo",1,[[1,null,"gold"]]])", "invalid length 4, expected struct InventoryItem with 5 elements"},
    {R"(["CollectCargo"])", "invalid length 1, expected struct CollectCargo with 5 elements"},
    {R"(["EjectCargo",true,3])", "invalid length 4, expected struct EjectCargo with 7 elements"},
    {R"(["EngineerCraft"])", "invalid length 1, expected struct EngineerCraft with 14 elements"},
    {R"(["EngineerCraft",null,1,"b",null,2,null,null,[],3,[["Integrity"]]])",
     "invalid length 1, expected struct ModifiersItem with 6 elements"},
    {R"(["EngineerContribution",null,null,"e",1])", "invalid length 6, expected struct EngineerContribution with 10 elements"},
    {R"(["EngineerProgress",null,null,[],null,null,null])", "invalid length 6, expected struct EngineerProgress with 7 elements"},
    {R"(["EngineerProgress",null,null,[["e",1]]])", "invalid length 2, expected struct EngineersItem with 5 elements"},
    {R"(["Market"])", "invalid length 2, expected struct Market with 8 elements"},
    {R"(["Market",null,[[1,"c",null,true,1,1,1,1,"n"]]])", "invalid length 10, expected struct ItemsItem with 15 elements"},
    {R"(["MaterialCollected","Raw",1,"iron"])", "invalid length 4, expected struct MaterialCollected with 5 elements"},
    {R"(["MaterialTrade",1,["Raw","iron"]])", "invalid length 3, expected struct Paid with 4 elements"},
    {R"(["MaterialTrade",1,[{"Category":"Raw"}]])", "invalid type: map, expected a string"},
    {R"(["Materials",[],[],[[1]]])", "invalid length 1, expected struct RawItem with 3 elements"},
    {R"(["MiningRefined","2024-03-01T12:30:05Z","t",null,1])", "invalid length 4, expected 3 elements in sequence"},
    {R"(["ProspectedAsteroid","c"])", "invalid length 2, expected struct ProspectedAsteroid with 7 elements"},
    {R"(["ProspectedAsteroid","c",null,[["n"]]])", "invalid length 2, expected struct MaterialsItem with 3 elements"},
    {R"(["Synthesis",[[1,"iron",null,4]]])", "invalid length 4, expected 3 elements in sequence"},
    {R"(["TechnologyBroker","g",[],[],1,[["Raw",2]]])", "invalid length 2, expected struct MaterialsItem with 4 elements"},
    {R"(["AsteroidCracked"])", "invalid length 0, expected struct AsteroidCracked with 2 elements"},
    {R"(["LaunchDrone","2024-03-01T12:30:05Z","t",3])", "invalid length 3, expected 2 elements in sequence"},
};

// Reading stops at the first bad value, so object-form cases carry only the keys needed to reach
// the fault. {"event":"EngineerCraft","Ingredients":[7]} lacks every required key yet reports the
// item type, not a missing field. Item names can repeat across kinds with different members:
// TechnologyBroker's MaterialsItem has 4 elements, Synthesis's has 3.
TEST(RecordsTrade, RefusedLinesSayWhy) {
    // In the array form, extra trailing elements are refused with the member count, not the array
    // length. MarketBuy has 7 members, so 8 values give `expected 7 elements`. A one-element
    // modifier `[["Integrity"]]` stops at LessIsGood, its required second member. A null defaulted
    // list is refused even though a missing one reads.
    expect_error(refused_lines);
}

// "Market.json" and "Cargo.json" hold one event each, laid out over many
// lines; they give the same record as the journal line with the same members.
TEST(RecordsTrade, CompanionFilesReadLikeJournalLines) {
    // Each pair holds a file's whole text, with CRLF line ends and spaces between tokens, and a
    // one-line journal form with the same keys in the same order.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{ \"timestamp\":\"2024-03-01T12:30:05Z\", \"event\":\"Market\", \"MarketID\":1,\r\n"
         "  \"StationName\":\"S\", \"StationType\":\"Coriolis\", \"StarSystem\":\"Sol\",\r\n"
         "  \"Items\":[\r\n"
         "    { \"id\":7, \"Name\":\"n\", \"Category\":\"c\", \"BuyPrice\":1, \"SellPrice\":2, \"MeanPrice\":3,\r\n"
         "      \"StockBracket\":4, \"DemandBracket\":5, \"Stock\":6, \"Demand\":8,\r\n"
         "      \"Consumer\":true, \"Producer\":false, \"Rare\":false }\r\n"
         "  ]\r\n"
         "}\r\n",
         R"({"timestamp":"2024-03-01T12:30:05Z","event":"Market","MarketID":1,"StationName":"S","StationType":"Coriolis",)"
         R"("StarSystem":"Sol","Items":[{"id":7,"Name":"n","Category":"c","BuyPrice":1,"SellPrice":2,"MeanPrice":3,"StockBracket":4,)"
         R"("DemandBracket":5,"Stock":6,"Demand":8,"Consumer":true,"Producer":false,"Rare":false}]})"},
        {"{ \"timestamp\":\"2024-03-01T12:30:05Z\", \"event\":\"Cargo\", \"Vessel\":\"Ship\", \"Count\":3,\r\n"
         "  \"Inventory\":[ { \"Name\":\"gold\", \"Count\":3, \"Stolen\":0 } ] }\r\n",
         R"({"timestamp":"2024-03-01T12:30:05Z","event":"Cargo","Vessel":"Ship","Count":3,)"
         R"("Inventory":[{"Name":"gold","Count":3,"Stolen":0}]})"},
    };
    for (const auto& [file, line] : cases) {
        // read_file is given the file text itself, not a path, and returns either a value or an
        // error whose text is printed on failure.
        auto from_file = velk_test::read_file(file);
        // ASSERT rather than EXPECT ends the test before value() is used on a read that failed.
        ASSERT_TRUE(from_file) << from_file.error().text();
        // Both sides are compared as written text, so the file's layout and line ends must not
        // reach the record. The Cargo case also covers a nested list whose item sits on its own
        // line.
        EXPECT_EQ(written(from_file.value()), round_trip(line));
    }
}

}  // namespace
