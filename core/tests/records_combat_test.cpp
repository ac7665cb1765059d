// Combat, crime and vehicle records: each declaration checked against its
// member table, then real journal lines and the cases the tables cannot
// show (lenient records, the nested killers and rewards, missing members in
// member order, value errors).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_sample_checks.hpp"
#include "record_test_support.hpp"

namespace {

using namespace velk_test;

// Samples that give only this time expect the same text back, since it is already in UTC with a Z
// suffix; most record samples and line cases use it.
const std::string time_in = R"("2024-05-01T12:00:00Z")";
// An offset on input is written back as the same instant in UTC.
const std::string time_offset_in = R"("2024-05-01T14:00:00+02:00")";
// The written form of time_offset_in: 14:00 at +02:00, less the two-hour offset, is 12:00 in UTC.
// This is the same text as time_in, so both spellings of the instant end up as one output.
const std::string time_out = R"("2024-05-01T12:00:00Z")";

// Wraps a value in double quotes to make a JSON string literal, so text("viper") gives
// "\"viper\"". It adds no escaping, so it only suits values with no quote, backslash or control
// character, which holds for every value passed here.
std::string text(const char* value) { return std::string("\"") + value + "\""; }

// Member tables for the bounty, bond and crime records. Each sample gives a record name, a flag,
// and the members, each marked required or optional, with a type and an input text. A fourth text
// is given only where the written form differs from the input. Rewards mixes a keyed object with
// its keys out of order and a positional ["B",500]; both are expected back as keyed objects in
// member order. CrimeVictim's Bounty of 9223372036854775807 is the largest i64, one below the
// 9223372036854775808 that the error cases refuse.
std::vector<RecordSample> bounty_and_crime_samples() {
    // A whole Bounty line with @ in its Rewards list. The RewardsItem sample gets this line as
    // both of its last two values, because RewardsItem's table has no event or timestamp member
    // and is checked inside a Bounty instead of on its own.
    const std::string bounty_around =
        R"({"event":"Bounty","Rewards":[@],"Target":"viper","timestamp":"2024-05-01T12:00:00Z","VictimFaction":"V"})";
    // The flag in second place is false for every record in this list. The error cases show such
    // records refusing unknown keys, as CapShipBond does with AwardingFaction_Localised.
    // RewardsItem takes a Reward of -5 and FactionKillBond a Reward of 0, so these integers need
    // no sign or lower bound beyond the i64 range.
    return {
        {"Bounty", false,
         {event_member(), optional("Faction", text_type, text("$faction_Federation;")),
          optional("PilotName", text_type, text("$npc_name_decorate:#name=Jameson;")),
          optional("PilotName_Localised", text_type, text("Jameson")), optional("Reward", integer_type, "2000"),
          // One reward by name with its keys out of order, one by position.
          optional("Rewards", list_type, R"([{"Reward":1000,"Faction":"A"},["B",500]])",
                   R"([{"Faction":"A","Reward":1000},{"Faction":"B","Reward":500}])"),
          optional("SharedWithOthers", integer_type, "1"), required("Target", text_type, text("viper")),
          optional("Target_Localised", text_type, text("Viper Mk III")),
          required("timestamp", time_type, time_offset_in, time_out), optional("TotalReward", integer_type, "1500"),
          required("VictimFaction", text_type, text("$faction_Pirate;")),
          optional("VictimFaction_Localised", text_type, text("Pirates"))}},
        {"RewardsItem", false,
         {required("Faction", text_type, text("Pilots Federation")), required("Reward", integer_type, "-5")},
         bounty_around, bounty_around},
        {"CapShipBond", false,
         {required("AwardingFaction", text_type, text("Federation")), event_member(),
          required("Reward", integer_type, "50000"), required("timestamp", time_type, time_in),
          required("VictimFaction", text_type, text("Empire"))}},
        {"FactionKillBond", false,
         {required("AwardingFaction", text_type, text("$faction_Federation;")),
          optional("AwardingFaction_Localised", text_type, text("Federation")), event_member(),
          required("Reward", integer_type, "0"), required("timestamp", time_type, time_in),
          required("VictimFaction", text_type, text("$faction_Empire;")),
          optional("VictimFaction_Localised", text_type, text("Empire"))}},
        {"PVPKill", false,
         {required("CombatRank", integer_type, "0"), event_member(), required("timestamp", time_type, time_in),
          required("Victim", text_type, text("Cmdr Other"))}},
        {"CommitCrime", false,
         {optional("Bounty", integer_type, "400"), required("CrimeType", text_type, text("assault")), event_member(),
          required("Faction", text_type, text("Pirates")), optional("Fine", integer_type, "-100"),
          required("timestamp", time_type, time_in), optional("Victim", text_type, text("Cmdr Other")),
          optional("Victim_Localised", text_type, text("Other"))}},
        {"CrimeVictim", false,
         {optional("Bounty", integer_type, "9223372036854775807"), required("CrimeType", text_type, text("assault")),
          event_member(), optional("Fine", integer_type, "100"), required("Offender", text_type, text("$npc;")),
          optional("Offender_Localised", text_type, text("Pirate")), required("timestamp", time_type, time_in)}},
    };
}

// Member tables for death, self-destruct and rebuy records. Died's Killers list mixes two forms.
// The keyed killer, given as KillerShip, KillerName, KillerRank, comes back in member order. The
// positional ["Cmdr C","C","Master","eagle"] fills KillerName, KillerName_Localised, KillerRank
// and KillerShip in that order.
std::vector<RecordSample> death_samples() {
    // The surrounding Died line for the KillersItem sample, with @ in its Killers list.
    // KillersItem's table holds no event member, so its members are checked within this line.
    const std::string died_around = R"({"event":"Died","Killers":[@],"timestamp":"2024-05-01T12:00:00Z"})";
    // The flag is true on KillersItem and SelfDestruct. For KillersItem the game lines show the
    // effect: a killer's Name, Ship, Rank and Extra keys are dropped rather than refused.
    // SelfDestruct uses the offset timestamp to check the UTC conversion on a record with no other
    // members. Resurrect's Bankrupt false and Cost 0 are values and are written back; unlike
    // nulls, they are not left out.
    return {
        {"Died", false,
         {event_member(), optional("KillerName", text_type, text("$ShipName_Police_Federation;")),
          optional("KillerName_Localised", text_type, text("Federal Security Service")),
          optional("KillerRank", text_type, text("Elite")), optional("KillerShip", text_type, text("viper")),
          optional("Killers", list_type,
                   R"([{"KillerShip":"viper","KillerName":"Cmdr B","KillerRank":"Dangerous"},["Cmdr C","C","Master","eagle"]])",
                   R"([{"KillerName":"Cmdr B","KillerRank":"Dangerous","KillerShip":"viper"},{"KillerName":"Cmdr C","KillerName_Localised":"C","KillerRank":"Master","KillerShip":"eagle"}])"),
          required("timestamp", time_type, time_in)}},
        {"KillersItem", true,
         {required("KillerName", text_type, text("Cmdr B")), optional("KillerName_Localised", text_type, text("B")),
          required("KillerRank", text_type, text("Elite")), required("KillerShip", text_type, text("anaconda"))},
         died_around, died_around},
        {"SelfDestruct", true, {event_member(), required("timestamp", time_type, time_offset_in, time_out)}},
        {"Resurrect", false,
         {required("Bankrupt", flag_type, "false"), required("Cost", integer_type, "0"), event_member(),
          required("Option", text_type, text("rebuy")), required("timestamp", time_type, time_in)}},
    };
}

// Member tables for interdiction, targeting, scan and hack records. ShipTargeted has the most
// optional members of these, with only TargetLocked and timestamp required, so a bare line with
// only TargetLocked false is complete. Its number members show how floats are written: "100" and
// "1e2" both come back as "100.0", while "42.5" stays as given.
std::vector<RecordSample> encounter_samples() {
    // CombatRank is an integer member in both interdiction records and in PVPKill, so a rank given
    // as text, such as "Elite" or "3", is refused in the error cases even when the text holds
    // digits.
    return {
        {"Interdiction", false,
         {optional("CombatRank", integer_type, "3"), event_member(), optional("Faction", text_type, text("Empire")),
          required("Interdicted", text_type, text("Cmdr Other")),
          optional("Interdicted_Localised", text_type, text("Other")), required("IsPlayer", flag_type, "true"),
          optional("Power", text_type, text("Arissa Lavigny-Duval")), optional("Submitted", flag_type, "false"),
          required("Success", flag_type, "true"), required("timestamp", time_type, time_in)}},
        {"Interdicted", false,
         {optional("CombatRank", integer_type, "7"), event_member(), optional("Faction", text_type, text("Pirates")),
          optional("Interdictor", text_type, text("$npc_name;")),
          optional("Interdictor_Localised", text_type, text("Jameson")), required("IsPlayer", flag_type, "false"),
          optional("IsThargoid", flag_type, "false"), optional("Power", text_type, text("Zachary Hudson")),
          required("Submitted", flag_type, "true"), required("timestamp", time_type, time_in)}},
        {"EscapeInterdiction", false,
         {event_member(), required("Interdictor", text_type, text("$npc_name;")),
          optional("Interdictor_Localised", text_type, text("Jameson")), required("IsPlayer", flag_type, "false"),
          optional("IsThargoid", flag_type, "false"), required("timestamp", time_type, time_in)}},
        {"ShipTargeted", false,
         {optional("Bounty", integer_type, "-5"), event_member(), optional("Faction", text_type, text("Pirates")),
          optional("HullHealth", number_type, "100", "100.0"), optional("LegalStatus", text_type, text("Wanted")),
          optional("PilotName", text_type, text("$npc_name;")),
          optional("PilotName_Localised", text_type, text("Jameson")), optional("PilotRank", text_type, text("Deadly")),
          optional("Power", text_type, text("Aisling Duval")), optional("ScanStage", integer_type, "3"),
          optional("ShieldHealth", number_type, "42.5"), optional("Ship", text_type, text("viper_mkiv")),
          optional("Ship_Localised", text_type, text("Viper Mk IV")), optional("SquadronID", text_type, text("ABCD")),
          optional("Subsystem", text_type, text("$int_powerplant_size4_class3_name;")),
          optional("SubsystemHealth", number_type, "1e2", "100.0"),
          optional("Subsystem_Localised", text_type, text("Power Plant")), required("TargetLocked", flag_type, "true"),
          required("timestamp", time_type, time_in)}},
        {"UnderAttack", false,
         {event_member(), optional("Target", text_type, text("Fighter")), required("timestamp", time_type, time_in)}},
        {"Scanned", false,
         {event_member(), required("ScanType", text_type, text("Cargo")), required("timestamp", time_type, time_in)}},
        {"DatalinkScan", false,
         {event_member(), required("Message", text_type, text("$DATALINK_SCAN_MSG;")),
          optional("Message_Localised", text_type, text("Data link scanned")),
          required("timestamp", time_type, time_in)}},
        {"HoloscreenHacked", false,
         {event_member(), required("PowerAfter", text_type, text("Edmund Mahon")),
          required("PowerBefore", text_type, text("Zachary Hudson")), required("timestamp", time_type, time_in)}},
    };
}

// Member tables for hull, heat, shield, breach and shutdown records. HullDamage's Health is a
// number, so "1" is written back as "1.0". HeatDamage's ID is an integer and takes -1. The three
// records flagged true carry only event and timestamp, and SystemsShutdown uses the offset
// timestamp to check its conversion to UTC.
std::vector<RecordSample> condition_samples() {
    // ShieldsUp is a required flag sampled as false. A false flag counts as given and is written
    // back, unlike a null optional member, which is left out.
    return {
        {"HullDamage", false,
         {event_member(), optional("Fighter", flag_type, "false"), required("Health", number_type, "1", "1.0"),
          required("PlayerPilot", flag_type, "true"), required("timestamp", time_type, time_in)}},
        {"HeatDamage", false,
         {event_member(), optional("ID", integer_type, "-1"), required("timestamp", time_type, time_in)}},
        {"ShieldState", false,
         {event_member(), required("ShieldsUp", flag_type, "false"), required("timestamp", time_type, time_in)}},
        {"CockpitBreached", true, {event_member(), required("timestamp", time_type, time_in)}},
        {"HeatWarning", true, {event_member(), required("timestamp", time_type, time_in)}},
        {"SystemsShutdown", true, {event_member(), required("timestamp", time_type, time_offset_in, time_out)}},
    };
}

// Member tables for fighter, SRV and vehicle-switch records. The IDs run from -3 to 53, all plain
// i64 values. Among these records only FighterDestroyed makes ID optional, so its game line with
// ID null is written without the key. Every other record here refuses the line without it, as
// LaunchSRV's missing-ID error shows.
std::vector<RecordSample> vehicle_samples() {
    // FighterRebuilt shares LaunchFighter's ID and Loadout but has no PlayerControlled member; the
    // error cases show FighterRebuilt refusing that key as unknown.
    return {
        {"LaunchFighter", false,
         {event_member(), required("ID", integer_type, "13"), required("Loadout", text_type, text("zero")),
          required("PlayerControlled", flag_type, "false"), required("timestamp", time_type, time_in)}},
        {"DockFighter", false,
         {event_member(), required("ID", integer_type, "-3"), required("timestamp", time_type, time_in)}},
        {"FighterDestroyed", false,
         {event_member(), optional("ID", integer_type, "0"), required("timestamp", time_type, time_in)}},
        {"FighterRebuilt", false,
         {event_member(), required("ID", integer_type, "13"), required("Loadout", text_type, text("zero")),
          required("timestamp", time_type, time_in)}},
        {"LaunchSRV", false,
         {event_member(), required("ID", integer_type, "53"), required("Loadout", text_type, text("starter")),
          required("PlayerControlled", flag_type, "true"), optional("SRVType", text_type, text("testbuggy")),
          optional("SRVType_Localised", text_type, text("SRV Scarab")), required("timestamp", time_type, time_in)}},
        {"DockSRV", false,
         {event_member(), required("ID", integer_type, "53"), optional("SRVType", text_type, text("testbuggy")),
          optional("SRVType_Localised", text_type, text("SRV Scarab")), required("timestamp", time_type, time_in)}},
        {"SRVDestroyed", false,
         {event_member(), required("ID", integer_type, "53"), optional("SRVType", text_type, text("combat_multicrew_srv_01")),
          optional("SRVType_Localised", text_type, text("SRV Scorpion")), required("timestamp", time_type, time_in)}},
        {"VehicleSwitch", false,
         {event_member(), required("timestamp", time_type, time_in), required("To", text_type, text("Mothership"))}},
    };
}

// Runs check_record_samples over the seven bounty, bond and crime samples, the nested RewardsItem
// included.
TEST(CombatRecords, BountiesBondsAndCrimesFollowTheirMemberTables) {
    check_record_samples(bounty_and_crime_samples());
}

// Covers Died, the nested KillersItem, SelfDestruct and Resurrect, four samples in all.
TEST(CombatRecords, DeathRecordsFollowTheirMemberTables) {
    check_record_samples(death_samples());
}

// Covers the eight interdiction, targeting, attack, scan and hack samples.
TEST(CombatRecords, InterdictionTargetingAndScanRecordsFollowTheirMemberTables) {
    check_record_samples(encounter_samples());
}

// Covers the six hull, heat, shield, breach, warning and shutdown samples.
TEST(CombatRecords, ShipConditionRecordsFollowTheirMemberTables) {
    check_record_samples(condition_samples());
}

// Covers the eight fighter, SRV and vehicle-switch samples.
TEST(CombatRecords, FighterAndVehicleRecordsFollowTheirMemberTables) {
    check_record_samples(vehicle_samples());
}

// Lines as the game writes them, keys in the game's order.
const LineCase game_lines[] = {
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"Bounty", "Rewards":[ { "Faction":"Independent Values Party", "Reward":26520 } ], "PilotName":"$npc_name_decorate:#name=Kaiden Ward;", "PilotName_Localised":"Kaiden Ward", "Target":"adder", "TotalReward":26520, "VictimFaction":"HIP 1504 Crimson Syndicate" })",
     R"({"event":"Bounty","PilotName":"$npc_name_decorate:#name=Kaiden Ward;","PilotName_Localised":"Kaiden Ward","Rewards":[{"Faction":"Independent Values Party","Reward":26520}],"Target":"adder","timestamp":"2024-05-01T12:00:00Z","TotalReward":26520,"VictimFaction":"HIP 1504 Crimson Syndicate"})"},
    // An empty reward list is left out, as if it had not been given.
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"Bounty", "Rewards":[], "Target":"Skimmer", "VictimFaction":"Bandits", "SharedWithOthers":1 })",
     R"({"event":"Bounty","SharedWithOthers":1,"Target":"Skimmer","timestamp":"2024-05-01T12:00:00Z","VictimFaction":"Bandits"})"},
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"Died", "Killers":[ { "Name":"Cmdr HRC1", "Ship":"Vulture", "Rank":"Competent", "KillerName":"Cmdr HRC1", "KillerShip":"vulture", "KillerRank":"Competent" }, { "KillerName":"Cmdr HRC2", "KillerShip":"viper", "KillerRank":"Master", "Extra":[1,{}] } ] })",
     R"({"event":"Died","Killers":[{"KillerName":"Cmdr HRC1","KillerRank":"Competent","KillerShip":"vulture"},{"KillerName":"Cmdr HRC2","KillerRank":"Master","KillerShip":"viper"}],"timestamp":"2024-05-01T12:00:00Z"})"},
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"Died", "KillerName":"$ShipName_Police_Independent;", "KillerName_Localised":"System Authority Vessel", "KillerShip":"viper", "KillerRank":"Deadly", "Killers":[] })",
     R"({"event":"Died","KillerName":"$ShipName_Police_Independent;","KillerName_Localised":"System Authority Vessel","KillerRank":"Deadly","KillerShip":"viper","timestamp":"2024-05-01T12:00:00Z"})"},
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"ShipTargeted", "TargetLocked":true, "Ship":"federation_dropship_mkii", "Ship_Localised":"Federal Assault Ship", "ScanStage":3, "PilotName":"$npc_name_decorate:#name=Ann;", "PilotName_Localised":"Ann", "PilotRank":"Master", "SquadronID":"TRUE", "ShieldHealth":0.000000, "HullHealth":94.3, "Faction":"Pirates", "LegalStatus":"Wanted", "Bounty":315400, "Subsystem":"$int_hyperdrive_size5_class5_name;", "Subsystem_Localised":"FSD", "SubsystemHealth":100.000000 })",
     R"({"Bounty":315400,"event":"ShipTargeted","Faction":"Pirates","HullHealth":94.3,"LegalStatus":"Wanted","PilotName":"$npc_name_decorate:#name=Ann;","PilotName_Localised":"Ann","PilotRank":"Master","ScanStage":3,"ShieldHealth":0.0,"Ship":"federation_dropship_mkii","Ship_Localised":"Federal Assault Ship","SquadronID":"TRUE","Subsystem":"$int_hyperdrive_size5_class5_name;","SubsystemHealth":100.0,"Subsystem_Localised":"FSD","TargetLocked":true,"timestamp":"2024-05-01T12:00:00Z"})"},
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"ShipTargeted", "TargetLocked":false })",
     R"({"event":"ShipTargeted","TargetLocked":false,"timestamp":"2024-05-01T12:00:00Z"})"},
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"Interdicted", "Submitted":false, "Interdictor":"Dread Pirate Roberts", "IsPlayer":false, "CombatRank":7, "Faction":"Timocani Purple Posse" })",
     R"({"CombatRank":7,"event":"Interdicted","Faction":"Timocani Purple Posse","Interdictor":"Dread Pirate Roberts","IsPlayer":false,"Submitted":false,"timestamp":"2024-05-01T12:00:00Z"})"},
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"Interdiction", "Success":true, "Interdicted":"Fred Flintstone", "IsPlayer":true, "CombatRank":5 })",
     R"({"CombatRank":5,"event":"Interdiction","Interdicted":"Fred Flintstone","IsPlayer":true,"Success":true,"timestamp":"2024-05-01T12:00:00Z"})"},
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"EscapeInterdiction", "Interdictor":"Thargoid", "IsPlayer":false, "IsThargoid":true })",
     R"({"event":"EscapeInterdiction","Interdictor":"Thargoid","IsPlayer":false,"IsThargoid":true,"timestamp":"2024-05-01T12:00:00Z"})"},
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"HullDamage", "Health":0.79, "PlayerPilot":true, "Fighter":null })",
     R"({"event":"HullDamage","Health":0.79,"PlayerPilot":true,"timestamp":"2024-05-01T12:00:00Z"})"},
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"Resurrect", "Option":"rebuy", "Cost":36479, "Bankrupt":false })",
     R"({"Bankrupt":false,"Cost":36479,"event":"Resurrect","Option":"rebuy","timestamp":"2024-05-01T12:00:00Z"})"},
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"CommitCrime", "CrimeType":"fireInNoFireZone", "Faction":"Jarildekald Public Industry", "Fine":100 })",
     R"({"CrimeType":"fireInNoFireZone","event":"CommitCrime","Faction":"Jarildekald Public Industry","Fine":100,"timestamp":"2024-05-01T12:00:00Z"})"},
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"LaunchSRV", "SRVType":null, "Loadout":"starter", "ID":53, "PlayerControlled":true })",
     R"({"event":"LaunchSRV","ID":53,"Loadout":"starter","PlayerControlled":true,"timestamp":"2024-05-01T12:00:00Z"})"},
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"DockSRV", "SRVType_Localised":"SRV Scarab", "ID":53 })",
     R"({"event":"DockSRV","ID":53,"SRVType_Localised":"SRV Scarab","timestamp":"2024-05-01T12:00:00Z"})"},
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"FighterDestroyed", "ID":null })",
     R"({"event":"FighterDestroyed","timestamp":"2024-05-01T12:00:00Z"})"},
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"VehicleSwitch", "To":"Fighter" })",
     R"({"event":"VehicleSwitch","timestamp":"2024-05-01T12:00:00Z","To":"Fighter"})"},
    // The lenient records keep nothing of what they skip, however often a
    // key repeats and whatever its value.
    {R"({ "timestamp":"2024-05-01T12:00:00Z", "event":"CockpitBreached", "Foo":null, "Foo":[1,{"a":2}], "Timestamp":"x" })",
     R"({"event":"CockpitBreached","timestamp":"2024-05-01T12:00:00Z"})"},
    {R"({ "event":"HeatWarning", "Temperature":1.5, "timestamp":"2024-05-01T12:00:00Z", "event2":{} })",
     R"({"event":"HeatWarning","timestamp":"2024-05-01T12:00:00Z"})"},
    // By position: an array first, then the elements in key-list order.
    {R"(["FactionKillBond","Federation",null,500,"2024-05-01T12:00:00Z","Empire"])",
     R"({"AwardingFaction":"Federation","event":"FactionKillBond","Reward":500,"timestamp":"2024-05-01T12:00:00Z","VictimFaction":"Empire"})"},
    {R"(["VehicleSwitch","2024-05-01T12:00:00Z","Mothership"])",
     R"({"event":"VehicleSwitch","timestamp":"2024-05-01T12:00:00Z","To":"Mothership"})"},
    {R"(["HeatDamage",null,"2024-05-01T12:00:00Z"])", R"({"event":"HeatDamage","timestamp":"2024-05-01T12:00:00Z"})"},
};

// Each line pairs game text, with spaces and keys in the game's order, with its expected output.
// The output is compact, with keys in member order, and leaves out optional members that were null
// or empty lists. The two Died lines show both sides: killers with extra keys keep only their four
// known members, and an empty Killers list is dropped while the flat Killer keys stay. The
// positional lines at the end fill the same members, and a null in a slot leaves that optional
// member out, as HeatDamage's ID shows.
TEST(CombatRecords, GameLinesReadAndWriteInMemberOrder) {
    // Among these lines, ShipTargeted's ShieldHealth of 0.000000 comes back as 0.0, and its
    // SquadronID "TRUE" stays a string because that member is text, not a flag.
    expect_round_trip(game_lines);
}

// Each case pairs a bad line with the exact error text expected. Missing members are traced in
// member order. A Bounty with only event and timestamp lacks both Target and VictimFaction, and
// names Target. A PVPKill lacking timestamp and Victim names timestamp, which comes first in its
// table. Integers are limited to i64, so both 9223372036854775808 and 18446744073709551615 fail.
// Positional lengths count the leading event name among the entries read: CommitCrime's four
// entries, the name plus three values, are reported against its seven members.
const ErrorCase errors[] = {
    // Several required members missing: the first in member order is named.
    {R"({"event":"Bounty","timestamp":"2024-05-01T12:00:00Z"})", "missing field `Target`"},
    {R"({"event":"CapShipBond","AwardingFaction":"A","timestamp":"2024-05-01T12:00:00Z"})", "missing field `Reward`"},
    {R"({"event":"PVPKill","CombatRank":1})", "missing field `timestamp`"},
    {R"({"event":"CommitCrime","timestamp":"2024-05-01T12:00:00Z"})", "missing field `CrimeType`"},
    {R"({"event":"CrimeVictim","Offender_Localised":"x","timestamp":"2024-05-01T12:00:00Z"})", "missing field `CrimeType`"},
    {R"({"event":"HullDamage","Fighter":true})", "missing field `Health`"},
    {R"({"event":"Interdicted","timestamp":"2024-05-01T12:00:00Z"})", "missing field `IsPlayer`"},
    {R"({"event":"Interdiction","IsPlayer":true})", "missing field `Interdicted`"},
    {R"({"event":"EscapeInterdiction","timestamp":"2024-05-01T12:00:00Z"})", "missing field `Interdictor`"},
    {R"({"event":"ShipTargeted","Ship":"viper"})", "missing field `TargetLocked`"},
    {R"({"event":"ShieldState"})", "missing field `ShieldsUp`"},
    {R"({"event":"LaunchSRV","Loadout":"starter"})", "missing field `ID`"},
    {R"({"event":"VehicleSwitch"})", "missing field `timestamp`"},
    // An unknown key is met before the members are counted.
    {R"({"event":"SRVDestroyed","Extra":1})",
     "unknown field `Extra`, expected one of `ID`, `SRVType`, `SRVType_Localised`, `timestamp`"},
    // Keys match exactly: other capitals are other keys.
    {R"({"event":"Bounty","Victimfaction":"V"})",
     "unknown field `Victimfaction`, expected one of `Faction`, `PilotName`, `PilotName_Localised`, `Reward`, `Rewards`, "
     "`SharedWithOthers`, `Target`, `Target_Localised`, `timestamp`, `TotalReward`, `VictimFaction`, "
     "`VictimFaction_Localised`"},
    {R"({"event":"UnderAttack","Target_Localised":"x"})", "unknown field `Target_Localised`, expected `Target` or `timestamp`"},
    {R"({"event":"CapShipBond","AwardingFaction_Localised":"x"})",
     "unknown field `AwardingFaction_Localised`, expected one of `AwardingFaction`, `Reward`, `timestamp`, `VictimFaction`"},
    {R"({"event":"FighterRebuilt","PlayerControlled":true})",
     "unknown field `PlayerControlled`, expected one of `ID`, `Loadout`, `timestamp`"},
    {R"({"event":"SystemsShutdown","Timestamp":"2024-05-01T12:00:00Z"})", "missing field `timestamp`"},
    // A member counts as given once its key is met, null or not.
    {R"({"event":"LaunchSRV","SRVType":null,"SRVType":null})", "duplicate field `SRVType`"},
    {R"({"event":"CrimeVictim","Bounty":null,"Bounty":5})", "duplicate field `Bounty`"},
    {R"({"event":"Died","Killers":[{"KillerName_Localised":null,"KillerName_Localised":"a"}]})",
     "duplicate field `KillerName_Localised`"},
    // Killers: a killer is read by its own four keys and no others.
    {R"({"event":"Died","Killers":[{"Name":"Cmdr B","Ship":"viper","Rank":"Elite"}]})", "missing field `KillerName`"},
    {R"({"event":"Died","Killers":[{"KillerName":"Cmdr B","KillerRank":"Elite"}]})", "missing field `KillerShip`"},
    {R"({"event":"Died","Killers":[{"KillerName":"a","KillerRank":5,"KillerShip":"b"}]})",
     "invalid type: integer `5`, expected a string"},
    {R"({"event":"Died","Killers":{}})", "invalid type: map, expected a sequence"},
    {R"({"event":"Died","KillerRank":7})", "invalid type: integer `7`, expected a string"},
    {R"({"event":"Bounty","Rewards":[{"Faction":"A","Reward":2.5}]})", "invalid type: floating point `2.5`, expected i64"},
    {R"({"event":"Bounty","Rewards":[{"Faction":"A","Reward":1,"Amount":1}]})",
     "unknown field `Amount`, expected `Faction` or `Reward`"},
    // Value types: integers stay integers, flags stay flags, numbers are numbers.
    {R"({"event":"DockFighter","ID":2.5})", "invalid type: floating point `2.5`, expected i64"},
    {R"({"event":"DockSRV","ID":1.0})", "invalid type: floating point `1.0`, expected i64"},
    {R"({"event":"DockFighter","ID":18446744073709551615})",
     "invalid value: integer `18446744073709551615`, expected i64"},
    {R"({"event":"HeatDamage","ID":7.0})", "invalid type: floating point `7.0`, expected i64"},
    {R"({"event":"CrimeVictim","Bounty":9223372036854775808})",
     "invalid value: integer `9223372036854775808`, expected i64"},
    {R"({"event":"CommitCrime","Bounty":true})", "invalid type: boolean `true`, expected i64"},
    {R"({"event":"PVPKill","CombatRank":"Elite"})", R"(invalid type: string "Elite", expected i64)"},
    {R"({"event":"Interdicted","CombatRank":"3"})", R"(invalid type: string "3", expected i64)"},
    {R"({"event":"CapShipBond","Reward":1.5})", "invalid type: floating point `1.5`, expected i64"},
    {R"({"event":"ShipTargeted","ScanStage":1.5})", "invalid type: floating point `1.5`, expected i64"},
    {R"({"event":"ShipTargeted","ShieldHealth":"100"})", R"(invalid type: string "100", expected f64)"},
    {R"({"event":"ShipTargeted","TargetLocked":0})", "invalid type: integer `0`, expected a boolean"},
    {R"({"event":"HullDamage","PlayerPilot":1})", "invalid type: integer `1`, expected a boolean"},
    {R"({"event":"Interdicted","IsThargoid":0})", "invalid type: integer `0`, expected a boolean"},
    {R"({"event":"ShieldState","ShieldsUp":"true"})", R"(invalid type: string "true", expected a boolean)"},
    {R"({"event":"LaunchFighter","PlayerControlled":1})", "invalid type: integer `1`, expected a boolean"},
    {R"({"event":"Resurrect","Bankrupt":null})", "invalid type: null, expected a boolean"},
    {R"({"event":"Scanned","ScanType":null})", "invalid type: null, expected a string"},
    {R"({"event":"HeatWarning","timestamp":5})",
     "invalid type: integer `5`, expected an RFC 3339 formatted date and time string"},
    {R"({"event":"SelfDestruct","timestamp":"2024-05-01"})", "premature end of input"},
    // By position the order is the key list's: the timestamp before `To`.
    {R"(["VehicleSwitch","Mothership","2024-05-01T12:00:00Z"])", "input contains invalid characters"},
    {R"(["CommitCrime",null,"assault","Pirates"])", "invalid length 4, expected struct CommitCrime with 7 elements"},
    {R"(["Died","a","b","c","d"])", "invalid length 5, expected struct Died with 6 elements"},
    {R"(["Died",null,null,null,null,[["a",null,"c"]]])", "invalid length 3, expected struct KillersItem with 4 elements"},
};

// Each case must fail with its own text. Leniency shapes the message: SystemsShutdown skips a
// capitalised Timestamp and so reports the lowercase timestamp as missing, while a strict record
// such as SRVDestroyed names the unknown key. A date with no time, as in SelfDestruct's
// "2024-05-01", fails as premature end of input. Unknown-key errors list the table's keys without
// event, and a table with two such keys is written as `A` or `B`.
TEST(CombatRecords, RefuseMalformedLinesWithTheirOwnTexts) {
    expect_error(errors);
}

// The value tree holds every object's keys in byte order, nested killers
// and rewards included, so "event" follows every capitalised key.
TEST(CombatRecords, ValueTreeHoldsKeysInByteOrder) {
    // Each expected tree is the same record with its keys in byte order. Capital letters (0x41 to
    // 0x5A) and '_' (0x5F) sort before lower-case letters, so TargetLocked and Killers come before
    // event and timestamp. SubsystemHealth comes before Subsystem_Localised because 'H' is 0x48.
    // Inside the killer, KillerName comes before KillerName_Localised, since a key sorts before
    // any longer key it begins.
    const LineCase cases[] = {
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"DockFighter","ID":7})",
         R"({"ID":7,"event":"DockFighter","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"VehicleSwitch","To":"Fighter"})",
         R"({"To":"Fighter","event":"VehicleSwitch","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"ShipTargeted","TargetLocked":true,"Subsystem_Localised":"FSD","SubsystemHealth":1,"Subsystem":"fsd"})",
         R"({"Subsystem":"fsd","SubsystemHealth":1.0,"Subsystem_Localised":"FSD","TargetLocked":true,"event":"ShipTargeted","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"Died","Killers":[{"KillerShip":"viper","KillerName_Localised":"B","KillerRank":"Elite","KillerName":"b"}]})",
         R"({"Killers":[{"KillerName":"b","KillerName_Localised":"B","KillerRank":"Elite","KillerShip":"viper"}],"event":"Died","timestamp":"2024-05-01T12:00:00Z"})"},
        {R"({"timestamp":"2024-05-01T12:00:00Z","event":"CrimeVictim","Offender_Localised":"o","Offender":"O","Fine":1,"CrimeType":"c","Bounty":2})",
         R"({"Bounty":2,"CrimeType":"c","Fine":1,"Offender":"O","Offender_Localised":"o","event":"CrimeVictim","timestamp":"2024-05-01T12:00:00Z"})"},
    };
    // The tree holds each value as its member's type reads it, so SubsystemHealth given as the
    // integer 1 is expected as 1.0, while the integer members ID, Fine and Bounty keep their
    // integer form.
    expect_tree(cases);
}

}  // namespace
