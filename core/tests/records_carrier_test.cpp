// Fleet carrier and colonisation records: each declaration checked against
// its member table, for every kind and nested record, then what the tables
// cannot show: the never-read call sign of the jump records, the text
// carrier id and companion file of the carrier materials, and the lenient
// colonisation records with their required localised names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_sample_checks.hpp"
#include "record_test_support.hpp"
#include "schema2/events/fc_materials.hpp"
#include "schema2/journal_event.hpp"

namespace {

using namespace velk_test;

// Timestamp value as JSON text, quotes included, given to every "timestamp" member below. It
// matches the timestamp already inside the "@" templates, so each sample line carries one instant
// throughout.
const std::string time_in = R"("2024-05-01T12:00:00Z")";

// A valid statistics line in member order, so that it is also what it writes.
const std::string stats_line =
    R"({"AllowNotorious":false,"Callsign":"X9Z-B0B","CarrierID":3700000000,"Crew":[],"DockingAccess":"all",)"
    R"("event":"CarrierStats","Finance":{"AvailableBalance":1,"CarrierBalance":2,"ReserveBalance":3},"FuelLevel":4,)"
    R"("JumpRangeCurr":1.5,"JumpRangeMax":500.0,"ModulePacks":[],"Name":"N","PendingDecommission":false,"ShipPacks":[],)"
    R"("SpaceUsage":{"Cargo":1,"CargoSpaceReserved":2,"Crew":3,"FreeSpace":4,"ModulePacks":5,"ShipPacks":6,)"
    R"("TotalCapacity":7},"timestamp":"2024-05-01T12:00:00Z"})";

// Replaces the first occurrence of `from` in stats_line with `to`. The samples use it to cut a
// nested value out and leave an "@" slot. The error cases use it to plant one bad value in an
// otherwise valid statistics line. Only the first match changes, so `from` must be spelled exactly
// as it first appears in stats_line, with the same member order and no added spaces.
std::string stats_with(const std::string& from, const std::string& to) { return replace_first(stats_line, from, to); }

// Builds the tables for CarrierStats and its five nested records. Each entry gives a record name,
// a flag, then its members in member order. The flag is false here and true only for the records
// marked lenient further down. Where a member has a fourth text, it is the form expected back:
// JumpRangeMax is read from 5e2 and written as 500.0. Each nested record also gets a CarrierStats
// line with an "@" slot where its values are tried in place.
std::vector<RecordSample> stats_samples() {
    // The whole Finance object becomes "@". Because stats_line is already in member order, one
    // string serves as both the template given and the template expected, so it is passed twice.
    const std::string finance_at =
        stats_with(R"("Finance":{"AvailableBalance":1,"CarrierBalance":2,"ReserveBalance":3})", R"("Finance":@)");
    // The SpaceUsage object must be copied exactly as stats_line holds it. Any difference in
    // member order or spacing would leave nothing to match, and the slot would not be placed.
    const std::string space_at = stats_with(
        R"("SpaceUsage":{"Cargo":1,"CargoSpaceReserved":2,"Crew":3,"FreeSpace":4,"ModulePacks":5,"ShipPacks":6,"TotalCapacity":7})",
        R"("SpaceUsage":@)");
    // Crew is an empty list in stats_line, so the slot goes between the brackets and each CrewItem
    // sample becomes the only item of a one-element list. The bracket in the search text keeps it
    // from matching SpaceUsage's integer member of the same name, "Crew":3.
    const std::string crew_at = stats_with(R"("Crew":[])", R"("Crew":[@])");
    // Same one-element-list placement for ShipPacksItem. "ShipPacks":[] cannot match SpaceUsage's
    // "ShipPacks":6.
    const std::string ship_packs_at = stats_with(R"("ShipPacks":[])", R"("ShipPacks":[@])");
    // Same again for ModulePacksItem. The bracketed search text skips SpaceUsage's
    // "ModulePacks":5.
    const std::string module_packs_at = stats_with(R"("ModulePacks":[])", R"("ModulePacks":[@])");
    // Values are chosen to show the members' ranges. Finance takes both i64 extremes,
    // 9223372036854775807 and -9223372036854775808. Negative FuelLevel, FreeSpace and PackTier are
    // accepted, so these counts carry no sign check. CarrierType is the top-level record's only
    // optional member. Finance leaves its reserve percent and every tax rate optional, and
    // CrewItem does the same for CrewName and Enabled.
    return {
        {"CarrierStats", false,
         {required("AllowNotorious", flag_type, "false"), required("Callsign", text_type, R"("X9Z-B0B")"),
          required("CarrierID", integer_type, "3700000000"), optional("CarrierType", text_type, R"("FleetCarrier")"),
          required("Crew", list_type, R"([{"Activated":true,"CrewRole":"Refuel"},{"Activated":false,"CrewRole":"Bar"}])"),
          required("DockingAccess", text_type, R"("squadronfriends")"), event_member(),
          required("Finance", "struct Finance", R"({"AvailableBalance":-1,"CarrierBalance":2,"ReserveBalance":3})"),
          required("FuelLevel", integer_type, "-5"), required("JumpRangeCurr", number_type, "500", "500.0"),
          required("JumpRangeMax", number_type, "5e2", "500.0"),
          required("ModulePacks", list_type, R"([{"PackTheme":"Materials","PackTier":1}])"),
          required("Name", text_type, R"("VELKA")"), required("PendingDecommission", flag_type, "true"),
          required("ShipPacks", list_type, R"([{"PackTheme":"Zorgon Peterson","PackTier":2}])"),
          required("SpaceUsage", "struct SpaceUsage",
                   R"({"Cargo":0,"CargoSpaceReserved":0,"Crew":3,"FreeSpace":100,"ModulePacks":4,"ShipPacks":5,"TotalCapacity":25000})"),
          required("timestamp", time_type, time_in)}},
        {"Finance", false,
         {required("AvailableBalance", integer_type, "-9223372036854775808"),
          required("CarrierBalance", integer_type, "9223372036854775807"), required("ReserveBalance", integer_type, "0"),
          optional("ReservePercent", integer_type, "12"), optional("TaxRate", integer_type, "1"),
          optional("TaxRate_outfitting", integer_type, "2"), optional("TaxRate_pioneersupplies", integer_type, "3"),
          optional("TaxRate_rearm", integer_type, "4"), optional("TaxRate_refuel", integer_type, "0"),
          optional("TaxRate_repair", integer_type, "6"), optional("TaxRate_shipyard", integer_type, "7")},
         finance_at, finance_at},
        {"SpaceUsage", false,
         {required("Cargo", integer_type, "10"), required("CargoSpaceReserved", integer_type, "20"),
          required("Crew", integer_type, "30"), required("FreeSpace", integer_type, "-40"),
          required("ModulePacks", integer_type, "50"), required("ShipPacks", integer_type, "60"),
          required("TotalCapacity", integer_type, "25000")},
         space_at, space_at},
        {"CrewItem", false,
         {required("Activated", flag_type, "true"), optional("CrewName", text_type, R"("Ava")"),
          required("CrewRole", text_type, R"("BlackMarket")"), optional("Enabled", flag_type, "false")},
         crew_at, crew_at},
        {"ShipPacksItem", false,
         {required("PackTheme", text_type, R"("Zorgon Peterson")"), required("PackTier", integer_type, "3")},
         ship_packs_at, ship_packs_at},
        {"ModulePacksItem", false,
         {required("PackTheme", text_type, R"("Limpets")"), required("PackTier", integer_type, "-1")},
         module_packs_at, module_packs_at},
    };
}

// Tables for the flat carrier events plus FCMaterials and its item. Every carrier event here holds
// an integer CarrierID with an optional CarrierType, except FCMaterials: its CarrierID is text, it
// has no CarrierType, and its items place lower-case `id` between Demand and Name in member order.
// Values such as Price -4999999, ScrapRefund -1 and CarrierID -1234 show these integers take any
// sign.
std::vector<RecordSample> carrier_samples() {
    // CarrierTradeOrder makes every order value optional, so a line may hold PurchaseOrder,
    // SaleOrder or CancelTrade without the others. CarrierBankTransfer likewise leaves both
    // Deposit and Withdraw optional. An empty CrewRole or Name still satisfies a required text
    // member.
    std::vector<RecordSample> samples = {
        {"CarrierLocation", false,
         {required("BodyID", integer_type, "-1"), required("CarrierID", integer_type, "3700000000"),
          optional("CarrierType", text_type, R"("FleetCarrier")"), event_member(),
          required("StarSystem", text_type, R"("Sol")"), required("SystemAddress", integer_type, "10477373803"),
          required("timestamp", time_type, time_in)}},
        {"CarrierFinance", false,
         {required("AvailableBalance", integer_type, "-100"), required("CarrierBalance", integer_type, "200"),
          required("CarrierID", integer_type, "3700000000"), optional("CarrierType", text_type, R"("FleetCarrier")"),
          event_member(), required("ReserveBalance", integer_type, "300"), required("ReservePercent", integer_type, "12"),
          optional("TaxRate", integer_type, "1"), optional("TaxRate_outfitting", integer_type, "2"),
          optional("TaxRate_pioneersupplies", integer_type, "3"), optional("TaxRate_rearm", integer_type, "4"),
          optional("TaxRate_refuel", integer_type, "0"), optional("TaxRate_repair", integer_type, "6"),
          optional("TaxRate_shipyard", integer_type, "7"), required("timestamp", time_type, time_in)}},
        {"CarrierBankTransfer", false,
         {required("CarrierBalance", integer_type, "100"), required("CarrierID", integer_type, "1234"),
          optional("CarrierType", text_type, R"("FleetCarrier")"), optional("Deposit", integer_type, "50"),
          event_member(), required("PlayerBalance", integer_type, "900"), required("timestamp", time_type, time_in),
          optional("Withdraw", integer_type, "0")}},
        {"CarrierDepositFuel", false,
         {required("Amount", integer_type, "56"), required("CarrierID", integer_type, "1234"),
          optional("CarrierType", text_type, R"("FleetCarrier")"), event_member(),
          required("timestamp", time_type, time_in), required("Total", integer_type, "1000")}},
        // An empty carrier type is a present value.
        {"CarrierBuy", false,
         {required("BoughtAtMarket", integer_type, "3221524992"), required("Callsign", text_type, R"("X9Z-B0B")"),
          required("CarrierID", integer_type, "3700000000"), optional("CarrierType", text_type, R"("")"), event_member(),
          required("Location", text_type, R"("Sol")"), required("Price", integer_type, "-4999999"),
          required("SystemAddress", integer_type, "10477373803"), required("timestamp", time_type, time_in),
          required("Variant", text_type, R"("CarrierDockB")")}},
        {"CarrierDecommission", false,
         {required("CarrierID", integer_type, "1234"), optional("CarrierType", text_type, R"("FleetCarrier")"),
          event_member(), required("ScrapRefund", integer_type, "-1"), required("ScrapTime", integer_type, "1714564800"),
          required("timestamp", time_type, time_in)}},
        {"CarrierCancelDecommission", false,
         {required("CarrierID", integer_type, "42"), optional("CarrierType", text_type, R"("FleetCarrier")"),
          event_member(), required("timestamp", time_type, time_in)}},
        {"CarrierCrewServices", false,
         {required("CarrierID", integer_type, "1234"), optional("CarrierType", text_type, R"("FleetCarrier")"),
          required("CrewName", text_type, R"("Ava")"), required("CrewRole", text_type, R"("")"), event_member(),
          required("Operation", text_type, R"("Activate")"), required("timestamp", time_type, time_in)}},
        {"CarrierDockingPermission", false,
         {required("AllowNotorious", flag_type, "false"), required("CarrierID", integer_type, "-1234"),
          optional("CarrierType", text_type, R"("FleetCarrier")"), required("DockingAccess", text_type, R"("friends")"),
          event_member(), required("timestamp", time_type, time_in)}},
        {"CarrierNameChange", false,
         {required("Callsign", text_type, R"("X9Z-B0B")"), required("CarrierID", integer_type, "1234"),
          optional("CarrierType", text_type, R"("FleetCarrier")"), event_member(), required("Name", text_type, R"("")"),
          required("timestamp", time_type, time_in)}},
        {"CarrierTradeOrder", false,
         {required("BlackMarket", flag_type, "false"), optional("CancelTrade", flag_type, "false"),
          required("CarrierID", integer_type, "3700000000"), optional("CarrierType", text_type, R"("FleetCarrier")"),
          required("Commodity", text_type, R"("steel")"), optional("Commodity_Localised", text_type, R"("Steel")"),
          event_member(), optional("Price", integer_type, "-3"), optional("PurchaseOrder", integer_type, "500"),
          optional("SaleOrder", integer_type, "0"), required("timestamp", time_type, time_in)}},
        {"FCMaterials", false,
         {required("CarrierID", text_type, R"("X9Z-B0B")"), required("CarrierName", text_type, R"("VELKA")"),
          event_member(),
          optional("Items", list_type,
                   R"([{"Demand":0,"id":128961533,"Name":"$aerogel_name;","Price":500,"Stock":20},{"Demand":1,"id":2,"Name":"b","Price":1,"Stock":0}])"),
          required("MarketID", integer_type, "3700000000"), required("timestamp", time_type, time_in)}},
        {"ItemsItem", false,
         {required("Demand", integer_type, "-1"), required("id", integer_type, "128961533"),
          required("Name", text_type, R"("$aerogel_name;")"), optional("Name_Localised", text_type, R"("Aerogel")"),
          required("Price", integer_type, "500"), required("Stock", integer_type, "20")},
         R"({"CarrierID":"X","CarrierName":"N","event":"FCMaterials","Items":[@],"MarketID":1,"timestamp":"2024-05-01T12:00:00Z"})",
         R"({"CarrierID":"X","CarrierName":"N","event":"FCMaterials","Items":[@],"MarketID":1,"timestamp":"2024-05-01T12:00:00Z"})"},
    };
    // CarrierShipPack and CarrierModulePack have identical members, so one table is pushed under
    // each name. Cost and Refund are both optional, and Cost may be negative.
    for (const char* event : {"CarrierShipPack", "CarrierModulePack"})
        samples.push_back({event, false,
                           {required("CarrierID", integer_type, "1234"),
                            optional("CarrierType", text_type, R"("FleetCarrier")"), optional("Cost", integer_type, "-10"),
                            event_member(), required("Operation", text_type, R"("BuyPack")"),
                            required("PackTheme", text_type, R"("Zorgon Peterson")"),
                            required("PackTier", integer_type, "2"), optional("Refund", integer_type, "0"),
                            required("timestamp", time_type, time_in)}});
    // The two pack tables follow the initialised entries in the returned list.
    return samples;
}

// Tables for the colonisation records. The depot and contribution events are strict, but their
// list items carry the lenient flag while still requiring Name_Localised. The two claim events
// share one table. The beacon and construction-complete events are lenient and hold only the event
// member and "timestamp".
std::vector<RecordSample> colonisation_samples() {
    // A valid depot line in member order whose ResourcesRequired list holds only the "@" slot. It
    // is passed twice, as in stats_samples, because its order already matches what is written.
    const std::string depot_at =
        R"({"ConstructionComplete":false,"ConstructionFailed":false,"ConstructionProgress":0.5,)"
        R"("event":"ColonisationConstructionDepot","MarketID":1,"ResourcesRequired":[@],"timestamp":"2024-05-01T12:00:00Z"})";
    // Same shape for contributions. The slot is the only item of Contributions, and the other
    // three members are valid, so any difference comes from the item.
    const std::string contribution_at =
        R"({"Contributions":[@],"event":"ColonisationContribution","MarketID":1,"timestamp":"2024-05-01T12:00:00Z"})";
    // ConstructionProgress is a number: "1" comes back as "1.0". The item amounts are i64, with
    // RequiredAmount reaching 9223372036854775807 and Payment going down to -1.
    std::vector<RecordSample> samples = {
        {"ColonisationConstructionDepot", false,
         {required("ConstructionComplete", flag_type, "false"), required("ConstructionFailed", flag_type, "true"),
          required("ConstructionProgress", number_type, "1", "1.0"), event_member(),
          required("MarketID", integer_type, "3960000000"),
          required("ResourcesRequired", list_type,
                   R"([{"Name":"$steel_name;","Name_Localised":"Steel","Payment":1,"ProvidedAmount":2,"RequiredAmount":3}])"),
          required("timestamp", time_type, time_in)}},
        // Lenient, with a required localised name.
        {"ResourcesRequiredItem", true,
         {required("Name", text_type, R"("$steel_name;")"), required("Name_Localised", text_type, R"("Steel")"),
          required("Payment", integer_type, "-1"), required("ProvidedAmount", integer_type, "20"),
          required("RequiredAmount", integer_type, "9223372036854775807")},
         depot_at, depot_at},
        {"ColonisationContribution", false,
         {required("Contributions", list_type, R"([{"Amount":5,"Name":"$steel_name;","Name_Localised":"Steel"}])"),
          event_member(), required("MarketID", integer_type, "3960000000"), required("timestamp", time_type, time_in)}},
        {"ContributionsItem", true,
         {required("Amount", integer_type, "-5"), required("Name", text_type, R"("$steel_name;")"),
          required("Name_Localised", text_type, R"("Steel")")},
         contribution_at, contribution_at},
    };
    // A claim and its release have the same members. A negative SystemAddress of -2 is accepted.
    for (const char* event : {"ColonisationSystemClaim", "ColonisationSystemClaimRelease"})
        samples.push_back({event, false,
                           {event_member(), required("StarSystem", text_type, R"("Col 285 Sector AB-C d1")"),
                            required("SystemAddress", integer_type, "-2"), required("timestamp", time_type, time_in)}});
    // Lenient: every key but "timestamp" is skipped.
    for (const char* event : {"ColonisationBeaconDeployed", "CompleteConstruction"})
        samples.push_back({event, true, {event_member(), required("timestamp", time_type, time_in)}});
    // The two pairs of shared tables follow the initialised entries.
    return samples;
}

// One test per table builder, so a failure points to its family of records. The statistics family
// covers CarrierStats and all five of its nested records.
TEST(CarrierRecords, StatisticsFollowsItsMemberTables) {
    check_record_samples(stats_samples());
}

// Covers the flat carrier events, the pack events and FCMaterials with its items.
TEST(CarrierRecords, CarrierRecordsFollowTheirMemberTables) {
    check_record_samples(carrier_samples());
}

// Covers the depot, contribution, claim and lenient colonisation records.
TEST(CarrierRecords, ColonisationRecordsFollowTheirMemberTables) {
    check_record_samples(colonisation_samples());
}

// One line per kind as the game writes it, read and written back.
TEST(CarrierRecords, EveryKindReadsAndWritesInMemberOrder) {
    // Inputs use the game's key order, and the expected lines are in member order. Several rules
    // show in the pairs. JumpRangeCurr 500 comes back as 500.0. A null optional member, such as
    // TaxRate_rearm, CarrierType or Refund, is written as if absent. Zeros such as TaxRate 0 and
    // ReservePercent 0 are kept. A required empty list (ShipPacks) is written, while an optional
    // empty Items is not. Unknown keys inside lenient items vanish, such as "Note" or a repeated
    // "Extra". Lenient events drop every key but "timestamp", including a repeated "Skipped" and a
    // capitalised "Timestamp".
    const LineCase cases[] = {
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierStats","CarrierID":3700000000,"CarrierType":"FleetCarrier","Callsign":"X9Z-B0B","Name":"VELKA","DockingAccess":"all","AllowNotorious":false,"FuelLevel":800,"JumpRangeCurr":500,"JumpRangeMax":500.0,"PendingDecommission":false,"SpaceUsage":{"TotalCapacity":25000,"Crew":6170,"Cargo":0,"CargoSpaceReserved":0,"ShipPacks":0,"ModulePacks":0,"FreeSpace":18830},"Finance":{"CarrierBalance":100,"ReserveBalance":0,"AvailableBalance":100,"ReservePercent":0,"TaxRate_rearm":10},"Crew":[{"CrewRole":"Captain","Activated":true,"Enabled":true,"CrewName":"Ava"},{"CrewRole":"Refuel","Activated":false}],"ShipPacks":[],"ModulePacks":[{"PackTheme":"Limpets","PackTier":1}]})",
         R"({"AllowNotorious":false,"Callsign":"X9Z-B0B","CarrierID":3700000000,"CarrierType":"FleetCarrier","Crew":[{"Activated":true,"CrewName":"Ava","CrewRole":"Captain","Enabled":true},{"Activated":false,"CrewRole":"Refuel"}],"DockingAccess":"all","event":"CarrierStats","Finance":{"AvailableBalance":100,"CarrierBalance":100,"ReserveBalance":0,"ReservePercent":0,"TaxRate_rearm":10},"FuelLevel":800,"JumpRangeCurr":500.0,"JumpRangeMax":500.0,"ModulePacks":[{"PackTheme":"Limpets","PackTier":1}],"Name":"VELKA","PendingDecommission":false,"ShipPacks":[],"SpaceUsage":{"Cargo":0,"CargoSpaceReserved":0,"Crew":6170,"FreeSpace":18830,"ModulePacks":0,"ShipPacks":0,"TotalCapacity":25000},"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierLocation","CarrierType":"FleetCarrier","CarrierID":3700000000,"StarSystem":"Sol","SystemAddress":10477373803,"BodyID":0})",
         R"({"BodyID":0,"CarrierID":3700000000,"CarrierType":"FleetCarrier","event":"CarrierLocation","StarSystem":"Sol","SystemAddress":10477373803,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierFinance","CarrierID":3700000000,"CarrierType":"FleetCarrier","TaxRate":0,"CarrierBalance":5000,"ReserveBalance":100,"AvailableBalance":4900,"ReservePercent":2,"TaxRate_rearm":null})",
         R"({"AvailableBalance":4900,"CarrierBalance":5000,"CarrierID":3700000000,"CarrierType":"FleetCarrier","event":"CarrierFinance","ReserveBalance":100,"ReservePercent":2,"TaxRate":0,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierBankTransfer","CarrierID":3700000000,"Deposit":1000000,"PlayerBalance":900,"CarrierBalance":1000100})",
         R"({"CarrierBalance":1000100,"CarrierID":3700000000,"Deposit":1000000,"event":"CarrierBankTransfer","PlayerBalance":900,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierDepositFuel","CarrierID":3700000000,"Amount":56,"Total":1000})",
         R"({"Amount":56,"CarrierID":3700000000,"event":"CarrierDepositFuel","timestamp":"2024-05-01T12:00:00Z","Total":1000})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierBuy","BoughtAtMarket":3221524992,"CarrierID":3700000000,"Location":"Sol","SystemAddress":10477373803,"Price":4999999,"Variant":"CarrierDockB","Callsign":"X9Z-B0B"})",
         R"({"BoughtAtMarket":3221524992,"Callsign":"X9Z-B0B","CarrierID":3700000000,"event":"CarrierBuy","Location":"Sol","Price":4999999,"SystemAddress":10477373803,"timestamp":"2024-05-01T12:00:00Z","Variant":"CarrierDockB"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierDecommission","CarrierID":3700000000,"ScrapRefund":4850000,"ScrapTime":1714564800})",
         R"({"CarrierID":3700000000,"event":"CarrierDecommission","ScrapRefund":4850000,"ScrapTime":1714564800,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierCancelDecommission","CarrierID":3700000000,"CarrierType":null})",
         R"({"CarrierID":3700000000,"event":"CarrierCancelDecommission","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierCrewServices","CarrierID":3700000000,"CrewRole":"Refuel","Operation":"Activate","CrewName":"Ava"})",
         R"({"CarrierID":3700000000,"CrewName":"Ava","CrewRole":"Refuel","event":"CarrierCrewServices","Operation":"Activate","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierDockingPermission","CarrierID":3700000000,"DockingAccess":"squadronfriends","AllowNotorious":true})",
         R"({"AllowNotorious":true,"CarrierID":3700000000,"DockingAccess":"squadronfriends","event":"CarrierDockingPermission","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierNameChange","CarrierID":3700000000,"Name":"NEW NAME","Callsign":"X9Z-B0B"})",
         R"({"Callsign":"X9Z-B0B","CarrierID":3700000000,"event":"CarrierNameChange","Name":"NEW NAME","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierShipPack","CarrierID":3700000000,"Operation":"BuyPack","PackTheme":"Zorgon Peterson","PackTier":1,"Cost":8000000})",
         R"({"CarrierID":3700000000,"Cost":8000000,"event":"CarrierShipPack","Operation":"BuyPack","PackTheme":"Zorgon Peterson","PackTier":1,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierModulePack","CarrierID":3700000000,"Operation":"SellPack","PackTheme":"Limpets","PackTier":1,"Refund":null})",
         R"({"CarrierID":3700000000,"event":"CarrierModulePack","Operation":"SellPack","PackTheme":"Limpets","PackTier":1,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierTradeOrder","CarrierID":3700000000,"BlackMarket":false,"Commodity":"steel","PurchaseOrder":500,"Price":3000})",
         R"({"BlackMarket":false,"CarrierID":3700000000,"Commodity":"steel","event":"CarrierTradeOrder","Price":3000,"PurchaseOrder":500,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierTradeOrder","CarrierID":3700000000,"BlackMarket":true,"Commodity":"tobacco","Commodity_Localised":"Tobacco","CancelTrade":true})",
         R"({"BlackMarket":true,"CancelTrade":true,"CarrierID":3700000000,"Commodity":"tobacco","Commodity_Localised":"Tobacco","event":"CarrierTradeOrder","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"FCMaterials","MarketID":3700000000,"CarrierName":"VELKA","CarrierID":"X9Z-B0B","Items":[{"id":128961533,"Name":"$aerogel_name;","Name_Localised":"Aerogel","Price":500,"Stock":20,"Demand":0}]})",
         R"({"CarrierID":"X9Z-B0B","CarrierName":"VELKA","event":"FCMaterials","Items":[{"Demand":0,"id":128961533,"Name":"$aerogel_name;","Name_Localised":"Aerogel","Price":500,"Stock":20}],"MarketID":3700000000,"timestamp":"2024-05-01T12:00:00Z"})"},
        // An empty list of items is left out.
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"FCMaterials","MarketID":1,"CarrierName":"N","CarrierID":"X","Items":[]})",
         R"({"CarrierID":"X","CarrierName":"N","event":"FCMaterials","MarketID":1,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"ColonisationConstructionDepot","MarketID":3960000000,"ConstructionProgress":0.25,"ConstructionComplete":false,"ConstructionFailed":false,"ResourcesRequired":[{"Name":"$steel_name;","Name_Localised":"Steel","RequiredAmount":100,"ProvidedAmount":25,"Payment":1234,"Note":{"x":[1]}}]})",
         R"({"ConstructionComplete":false,"ConstructionFailed":false,"ConstructionProgress":0.25,"event":"ColonisationConstructionDepot","MarketID":3960000000,"ResourcesRequired":[{"Name":"$steel_name;","Name_Localised":"Steel","Payment":1234,"ProvidedAmount":25,"RequiredAmount":100}],"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"ColonisationContribution","MarketID":3960000000,"Contributions":[{"Name":"$steel_name;","Name_Localised":"Steel","Amount":25,"Extra":1,"Extra":"again"}]})",
         R"({"Contributions":[{"Amount":25,"Name":"$steel_name;","Name_Localised":"Steel"}],"event":"ColonisationContribution","MarketID":3960000000,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"ColonisationSystemClaim","StarSystem":"Col 285 Sector AB-C d1","SystemAddress":123})",
         R"({"event":"ColonisationSystemClaim","StarSystem":"Col 285 Sector AB-C d1","SystemAddress":123,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"ColonisationSystemClaimRelease","StarSystem":"Col 285 Sector AB-C d1","SystemAddress":123})",
         R"({"event":"ColonisationSystemClaimRelease","StarSystem":"Col 285 Sector AB-C d1","SystemAddress":123,"timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"ColonisationBeaconDeployed","StarSystem":"Sol","SystemAddress":10477373803,"Body":{"id":1},"List":[1,2],"Flag":null})",
         R"({"event":"ColonisationBeaconDeployed","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CompleteConstruction","Skipped":1,"Skipped":true,"Timestamp":5})",
         R"({"event":"CompleteConstruction","timestamp":"2024-05-01T12:00:00Z"})"},
    };
    expect_written(cases);
}

// The jump records hold `callsign`, which no entry supplies: read as the
// empty text, written right after "CarrierID", and unknown as an input key.
TEST(CarrierRecords, JumpRecordsWriteTheirNeverReadCallsignAfterTheCarrierId) {
    // Cases come as objects and as arrays. DepartureTime is written in UTC: 12:30 at +02:00
    // becomes 10:30Z, and a half second written .5Z becomes .500Z. An array lists values after the
    // event name in key-list order. For a request that is Body, BodyID, CarrierID, CarrierType,
    // DepartureTime, SystemAddress, SystemName, timestamp; for a cancellation it is CarrierID,
    // CarrierType, timestamp. Null stands for an absent optional value, so Body "Earth" takes the
    // first slot.
    const LineCase cases[] = {
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierJumpRequest","CarrierID":3700000000,"SystemName":"Sol","SystemAddress":10477373803,"BodyID":-1})",
         R"({"BodyID":-1,"CarrierID":3700000000,"callsign":"","event":"CarrierJumpRequest","SystemAddress":10477373803,"SystemName":"Sol","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierJumpRequest","CarrierType":"FleetCarrier","CarrierID":3700000000,"SystemName":"Sol","Body":"Earth","SystemAddress":10477373803,"BodyID":3,"DepartureTime":"2024-05-01T12:30:00+02:00"})",
         R"({"Body":"Earth","BodyID":3,"CarrierID":3700000000,"callsign":"","CarrierType":"FleetCarrier","DepartureTime":"2024-05-01T10:30:00Z","event":"CarrierJumpRequest","SystemAddress":10477373803,"SystemName":"Sol","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierJumpRequest","CarrierID":1,"SystemName":"Sol","SystemAddress":2,"BodyID":3,"Body":null,"DepartureTime":null,"CarrierType":null})",
         R"({"BodyID":3,"CarrierID":1,"callsign":"","event":"CarrierJumpRequest","SystemAddress":2,"SystemName":"Sol","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"(["CarrierJumpRequest","Earth",3,1,null,"2024-05-01T12:30:00.5Z",2,"Sol","2024-05-01T12:00:00Z"])",
         R"({"Body":"Earth","BodyID":3,"CarrierID":1,"callsign":"","DepartureTime":"2024-05-01T12:30:00.500Z","event":"CarrierJumpRequest","SystemAddress":2,"SystemName":"Sol","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierJumpCancelled","CarrierID":-3700000000})",
         R"({"CarrierID":-3700000000,"callsign":"","event":"CarrierJumpCancelled","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"(["CarrierJumpCancelled",1,"FleetCarrier","2024-05-01T12:00:00Z"])",
         R"({"CarrierID":1,"callsign":"","CarrierType":"FleetCarrier","event":"CarrierJumpCancelled","timestamp":"2024-05-01T12:00:00Z"})"},
    };
    // In the written form, callsign sits right after CarrierID and before CarrierType.
    // Case-insensitive order would put it before CarrierID, since "callsign" sorts ahead of
    // "carrierid".
    expect_written(cases);

    // The tree orders the keys by bytes: the lower-case key after the others.
    EXPECT_EQ(tree(read_event(R"({"timestamp":"2024-05-01T12:00:00Z","event":"CarrierJumpCancelled","CarrierID":1,"CarrierType":"FleetCarrier"})")),
              R"({"CarrierID":1,"CarrierType":"FleetCarrier","callsign":"","event":"CarrierJumpCancelled","timestamp":"2024-05-01T12:00:00Z"})");
}

// Only the first fault of a line is reported. A line holding just an event and one unknown key
// reports that key, not the members it lacks.
TEST(CarrierRecords, JumpRecordsRefuseMalformedLines) {
    // The keys CarrierJumpRequest accepts, as the error text lists them; two cases share this
    // list. It holds no callsign, because that member is never an input key.
    const std::string request_keys =
        "expected one of `Body`, `BodyID`, `CarrierID`, `CarrierType`, `DepartureTime`, `SystemAddress`, `SystemName`, "
        "`timestamp`";
    // An array stops at the first required value that is missing, and the length reported is that
    // value's position. For ["CarrierJumpRequest"], Body is optional, so BodyID at position 1 is
    // missing: length 1. For null,1,2, CarrierType and DepartureTime are optional, so
    // SystemAddress at position 5 is missing: length 5. A cancellation [] fails on CarrierID at 0,
    // and [1] skips the optional CarrierType and fails on timestamp at 2. One value too many gives
    // the full-length message instead.
    const ErrorCase cases[] = {
        {R"({"event":"CarrierJumpRequest","callsign":"X9Z-B0B"})", "unknown field `callsign`, " + request_keys},
        {R"({"event":"CarrierJumpCancelled","callsign":""})",
         "unknown field `callsign`, expected one of `CarrierID`, `CarrierType`, `timestamp`"},
        {R"({"event":"CarrierJumpRequest","StarSystem":"Sol"})", "unknown field `StarSystem`, " + request_keys},
        {R"({"event":"CarrierLocation","SystemName":"Sol"})",
         "unknown field `SystemName`, expected one of `BodyID`, `CarrierID`, `CarrierType`, `StarSystem`, `SystemAddress`, "
         "`timestamp`"},
        {R"({"event":"CarrierJumpRequest","CarrierID":1,"SystemAddress":2,"SystemName":"S","timestamp":"2024-05-01T12:00:00Z"})",
         "missing field `BodyID`"},
        {R"({"event":"CarrierJumpRequest","BodyID":1,"CarrierID":1,"SystemAddress":2,"timestamp":"2024-05-01T12:00:00Z"})",
         "missing field `SystemName`"},
        {R"({"event":"CarrierJumpCancelled","CarrierType":"FleetCarrier"})", "missing field `CarrierID`"},
        {R"({"event":"CarrierJumpCancelled","CarrierID":1})", "missing field `timestamp`"},
        {R"({"event":"CarrierJumpCancelled","CarrierType":null,"CarrierType":"FleetCarrier"})",
         "duplicate field `CarrierType`"},
        {R"({"event":"CarrierJumpRequest","DepartureTime":5})",
         "invalid type: integer `5`, expected an RFC 3339 formatted date and time string"},
        {R"({"event":"CarrierJumpRequest","DepartureTime":"2024-05-01"})", "premature end of input"},
        {R"({"event":"CarrierJumpRequest","BodyID":3.0})", "invalid type: floating point `3.0`, expected i64"},
        {R"({"event":"CarrierJumpRequest","SystemAddress":18446744073709551615})",
         "invalid value: integer `18446744073709551615`, expected i64"},
        {R"({"event":"CarrierJumpCancelled","CarrierID":"1"})", R"(invalid type: string "1", expected i64)"},
        // Positions count the key list, which holds no `callsign`.
        {R"(["CarrierJumpRequest"])", "invalid length 1, expected struct CarrierJumpRequest with 8 elements"},
        {R"(["CarrierJumpRequest",null,1])", "invalid length 2, expected struct CarrierJumpRequest with 8 elements"},
        {R"(["CarrierJumpRequest",null,1,2])", "invalid length 5, expected struct CarrierJumpRequest with 8 elements"},
        {R"(["CarrierJumpRequest",null,1,2,null,null,3,"S","2024-05-01T12:00:00Z",""])",
         "invalid length 9, expected 8 elements in sequence"},
        {R"(["CarrierJumpCancelled"])", "invalid length 0, expected struct CarrierJumpCancelled with 3 elements"},
        {R"(["CarrierJumpCancelled",1])", "invalid length 2, expected struct CarrierJumpCancelled with 3 elements"},
        {R"(["CarrierJumpCancelled",1,"","2024-05-01T12:00:00Z",""])", "invalid length 4, expected 3 elements in sequence"},
    };
    // Other rules the cases show. An RFC 3339 time needs its time part, so "2024-05-01" ends
    // early, and 5 is refused for not being a string. An integral float 3.0 is refused where i64
    // is due, and so is 18446744073709551615, which lies above i64's range. A repeated CarrierType
    // counts as a duplicate even when its first value is null.
    expect_error(cases);
}

// "FCMaterials.json" is read whole, pretty-printed, as the same record as a
// journal line with the same members.
TEST(CarrierRecords, MaterialsCompanionFileReadsAsTheJournalEntry) {
    using velk_core::schema2::fc_materials::FCMaterials;
    // The file is pretty-printed, with spaces, CR LF line ends and keys in game order. Its second
    // item has no Name_Localised, which is an optional member.
    const char* file =
        "{ \"timestamp\":\"2024-05-01T12:00:00Z\", \"event\":\"FCMaterials\", \"MarketID\":3700000000,\r\n"
        "  \"CarrierName\":\"VELKA\", \"CarrierID\":\"X9Z-B0B\",\r\n"
        "  \"Items\":[ { \"id\":128961533, \"Name\":\"$aerogel_name;\", \"Name_Localised\":\"Aerogel\",\r\n"
        "      \"Price\":500, \"Stock\":20, \"Demand\":0 },\r\n"
        "    { \"id\":2, \"Name\":\"b\", \"Price\":1, \"Stock\":0, \"Demand\":4 } ]\r\n"
        "}\r\n";
    // read_file receives the file contents rather than a path. The result tests false on failure
    // and then carries an error with text.
    auto from_file = velk_test::read_file(file);
    // ASSERT stops the test here on failure and prints the error text, because the lines below
    // dereference the result.
    ASSERT_TRUE(from_file) << from_file.error().text();
    // The file must yield the FCMaterials alternative, not some other record that happens to read.
    ASSERT_NE(from_file->get_if<FCMaterials>(), nullptr);
    // The same members as one compact journal line, with the keys in the same order as the file.
    auto from_line = read_event(
        R"({"timestamp":"2024-05-01T12:00:00Z","event":"FCMaterials","MarketID":3700000000,"CarrierName":"VELKA",)"
        R"("CarrierID":"X9Z-B0B","Items":[{"id":128961533,"Name":"$aerogel_name;","Name_Localised":"Aerogel",)"
        R"("Price":500,"Stock":20,"Demand":0},{"id":2,"Name":"b","Price":1,"Stock":0,"Demand":4}]})");
    ASSERT_NE(from_line.get_if<FCMaterials>(), nullptr);
    // Equal written text shows that the file's whitespace and CR LF ends leave no trace in the
    // record read.
    EXPECT_EQ(written(*from_file), written(from_line));
    // The tree orders keys bytewise, so capitalised keys come first and "id", "event" and
    // "timestamp" come last in their objects. Member order, by contrast, puts id between Demand
    // and Name. Name_Localised appears only on the first item, the one that supplied it.
    EXPECT_EQ(tree(*from_file),
              R"({"CarrierID":"X9Z-B0B","CarrierName":"VELKA","Items":[{"Demand":0,"Name":"$aerogel_name;",)"
              R"("Name_Localised":"Aerogel","Price":500,"Stock":20,"id":128961533},{"Demand":4,"Name":"b","Price":1,)"
              R"("Stock":0,"id":2}],"MarketID":3700000000,"event":"FCMaterials","timestamp":"2024-05-01T12:00:00Z"})");
}

// Errors whose cause belongs to one record: the carrier id that is a text in
// one record only, counts that share their names with lists, keys in other
// capitals, and the lenient records with their required localised names.
TEST(CarrierRecords, RefuseRecordSpecificMistakes) {
    // Every member here is valid but out of member order, with ResourcesRequired last holding the
    // slot, so a reported error comes from the item put there. ConstructionProgress 0 shows that
    // an integer is accepted for a number member.
    const std::string depot =
        R"({"event":"ColonisationConstructionDepot","ConstructionComplete":false,"ConstructionFailed":false,)"
        R"("ConstructionProgress":0,"MarketID":1,"timestamp":"2024-05-01T12:00:00Z","ResourcesRequired":[@]})";
    // Same idea for contributions: three valid members, then a slot as the only item of
    // Contributions.
    const std::string contribution =
        R"({"event":"ColonisationContribution","MarketID":1,"timestamp":"2024-05-01T12:00:00Z","Contributions":[@]})";
    // The first "Crew":3 in stats_line is SpaceUsage's count, since the top-level Crew is written
    // "Crew":[]. That case therefore puts a list where an i64 is due. A float with an integral
    // value, whether 12.0 or 1.2e1, is refused for an i64 and reported as 12.0, and "-0" is read
    // as the float -0.0. Keys match case exactly: TaxRate_Shipyard, packTier, blackmarket and
    // callsign are all unknown. The lenient items still type-check the keys they know, so
    // ProvidedAmount 12.0 fails.
    const ErrorCase cases[] = {
        {R"({"event":"FCMaterials","CarrierID":3700000000})", "invalid type: integer `3700000000`, expected a string"},
        {R"({"event":"CarrierTradeOrder","CarrierID":"X9Z-B0B"})", R"(invalid type: string "X9Z-B0B", expected i64)"},
        {R"({"event":"FCMaterials","Items":[{"ID":1}]})",
         "unknown field `ID`, expected one of `Demand`, `id`, `Name`, `Name_Localised`, `Price`, `Stock`"},
        {stats_with(R"("Crew":3)", R"("Crew":[])"), "invalid type: sequence, expected i64"},
        {stats_with(R"("Finance":{)", R"("Finance":{"ReservePercent":12.5,)"),
         "invalid type: floating point `12.5`, expected i64"},
        {stats_with(R"("Finance":{)", R"("Finance":{"ReservePercent":1.2e1,)"),
         "invalid type: floating point `12.0`, expected i64"},
        {stats_with(R"("Finance":{)", R"("Finance":{"TaxRate_Shipyard":1,)"),
         "unknown field `TaxRate_Shipyard`, expected one of `AvailableBalance`, `CarrierBalance`, `ReserveBalance`, "
         "`ReservePercent`, `TaxRate`, `TaxRate_outfitting`, `TaxRate_pioneersupplies`, `TaxRate_rearm`, `TaxRate_refuel`, "
         "`TaxRate_repair`, `TaxRate_shipyard`"},
        {stats_with(R"("CarrierID":3700000000)", R"("CarrierID":18446744073709551615)"),
         "invalid value: integer `18446744073709551615`, expected i64"},
        {stats_with(R"("PendingDecommission":false)", R"("PendingDecommission":0)"),
         "invalid type: integer `0`, expected a boolean"},
        {R"({"event":"CarrierStats","Callsign":"a","Callsign":"a"})", "duplicate field `Callsign`"},
        {R"({"event":"CarrierFinance","TaxRate_Shipyard":1})",
         "unknown field `TaxRate_Shipyard`, expected one of `AvailableBalance`, `CarrierBalance`, `CarrierID`, "
         "`CarrierType`, `ReserveBalance`, `ReservePercent`, `TaxRate`, `TaxRate_outfitting`, `TaxRate_pioneersupplies`, "
         "`TaxRate_rearm`, `TaxRate_refuel`, `TaxRate_repair`, `TaxRate_shipyard`, `timestamp`"},
        {R"({"event":"CarrierFinance","ReservePercent":12.0})", "invalid type: floating point `12.0`, expected i64"},
        {R"({"event":"CarrierDecommission","ScrapTime":"2024-05-01T12:00:00Z"})",
         R"(invalid type: string "2024-05-01T12:00:00Z", expected i64)"},
        {R"({"event":"CarrierDecommission","ScrapTime":-0})", "invalid type: floating point `-0.0`, expected i64"},
        {R"({"event":"CarrierBuy","callsign":"X"})",
         "unknown field `callsign`, expected one of `BoughtAtMarket`, `Callsign`, `CarrierID`, `CarrierType`, `Location`, "
         "`Price`, `SystemAddress`, `timestamp`, `Variant`"},
        {R"({"event":"CarrierNameChange","callsign":"X"})",
         "unknown field `callsign`, expected one of `Callsign`, `CarrierID`, `CarrierType`, `Name`, `timestamp`"},
        {R"({"event":"CarrierDockingPermission","AllowNotorious":"true"})",
         R"(invalid type: string "true", expected a boolean)"},
        {R"({"event":"CarrierShipPack","packTier":1})",
         "unknown field `packTier`, expected one of `CarrierID`, `CarrierType`, `Cost`, `Operation`, `PackTheme`, "
         "`PackTier`, `Refund`, `timestamp`"},
        {R"({"event":"CarrierTradeOrder","blackmarket":true})",
         "unknown field `blackmarket`, expected one of `BlackMarket`, `CancelTrade`, `CarrierID`, `CarrierType`, "
         "`Commodity`, `Commodity_Localised`, `Price`, `PurchaseOrder`, `SaleOrder`, `timestamp`"},
        // The lenient items skip unknown keys, so a key in other capitals
        // leaves its member missing.
        {fill_marker(depot, R"({"name":"n","Name_Localised":"N","Payment":1,"ProvidedAmount":2,"RequiredAmount":3})"),
         "missing field `Name`"},
        {fill_marker(depot, R"({"ProvidedAmount":12.0})"), "invalid type: floating point `12.0`, expected i64"},
        {fill_marker(contribution, R"({"Name":"n","Extra":1})"), "missing field `Amount`"},
        // The lenient events know only "timestamp", in exactly that spelling.
        {R"({"event":"ColonisationBeaconDeployed","Timestamp":"2024-05-01T12:00:00Z"})", "missing field `timestamp`"},
        {R"({"event":"ColonisationBeaconDeployed","timestamp":"yesterday"})", "input contains invalid characters"},
        {R"({"event":"ColonisationSystemClaim","SystemAddress":"1"})", R"(invalid type: string "1", expected i64)"},
    };
    expect_error(cases);
}

}  // namespace
