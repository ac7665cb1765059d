// Exploration records: body and barycentre scans, scanner signals, codex
// entries, organic scans and the trade in exploration data.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "record_test_support.hpp"

namespace {

using namespace velk_test;

// TS is a macro and not a std::string so it can join adjacent string literals at compile time, in
// SCAN_REQUIRED and in the raw-string lines below; it expands to quoted JSON text.
#define TS "\"2024-03-01T12:30:05Z\""

// A Scan of its required members only; the lines below add to it.
#define SCAN_REQUIRED                                                                              \
    "\"event\":\"Scan\",\"BodyID\":1,\"BodyName\":\"B\",\"DistanceFromArrivalLS\":0,"            \
    "\"ScanType\":\"Detailed\",\"StarSystem\":\"S\",\"SystemAddress\":1,\"timestamp\":" TS ","    \
    "\"WasDiscovered\":true,\"WasMapped\":false"
// The text expected back for a Scan made of SCAN_REQUIRED alone. The keys come in member order
// with case ignored ("DistanceFromArrivalLS","event","ScanType"), and DistanceFromArrivalLS, given
// 0, is written as 0.0 because it is a float member. The positional Scan case expects the same
// text.
#define SCAN_REQUIRED_WRITTEN                                                                      \
    "{\"BodyID\":1,\"BodyName\":\"B\",\"DistanceFromArrivalLS\":0.0,\"event\":\"Scan\","         \
    "\"ScanType\":\"Detailed\",\"StarSystem\":\"S\",\"SystemAddress\":1,\"timestamp\":" TS ","    \
    "\"WasDiscovered\":true,\"WasMapped\":false}"

// One full line per kind (every member given, in shuffled order), then the
// departures: lists left out when empty or kept when required, optional
// members given null, nested records by position, events by position.
const LineCase round_trips[] = {
    // Every member of Scan and of its five nested records.
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"Scan","ScanType":"Detailed","BodyName":"Col 1 a",)"
     R"("BodyID":12,"Parents":[{"Planet":9},{"Null":0},{"Star":0}],"StarSystem":"Col 1",)"
     R"("SystemAddress":83718442,"DistanceFromArrivalLS":1203.5,"TidalLock":true,"TerraformState":"",)"
     R"("PlanetClass":"Rocky body","Atmosphere":"thin argon atmosphere","AtmosphereType":"Argon",)"
     R"("AtmosphereComposition":[{"Name":"Argon","Percent":100}],"Volcanism":"","MassEM":0.002,)"
     R"("Radius":640000.5,"SurfaceGravity":0.5,"SurfaceTemperature":75.25,"SurfacePressure":0.25,)"
     R"("Landable":true,"Materials":[{"Name":"iron","Percent":20.5},)"
     R"({"Name":"arsenic","Name_Localised":"Arsenic","Percent":1.5}],)"
     R"("Composition":{"Ice":0.25,"Rock":0.5,"Metal":0.25},"SemiMajorAxis":1.5e9,"Eccentricity":0.125,)"
     R"("OrbitalInclination":-0.5,"Periapsis":12.5,"OrbitalPeriod":86400.5,"AscendingNode":2.5,)"
     R"("MeanAnomaly":3.5,"RotationPeriod":86400.25,"AxialTilt":0.75,)"
     R"("Rings":[{"Name":"Col 1 A Ring","RingClass":"eRingClass_Icy","MassMT":1.5,"InnerRad":1000.5,)"
     R"("OuterRad":2000.5}],"ReserveLevel":"PristineResources","WasDiscovered":false,"WasMapped":true,)"
     R"("WasFootfalled":false,"StarType":"K","Subclass":3,"StellarMass":0.875,"AbsoluteMagnitude":6.5,)"
     R"("Age_MY":4000,"Luminosity":"Va"})",
     R"({"AbsoluteMagnitude":6.5,"Age_MY":4000,"AscendingNode":2.5,"Atmosphere":"thin argon atmosphere",)"
     R"("AtmosphereComposition":[{"Name":"Argon","Percent":100.0}],"AtmosphereType":"Argon",)"
     R"("AxialTilt":0.75,"BodyID":12,"BodyName":"Col 1 a","Composition":{"Ice":0.25,"Metal":0.25,"Rock":0.5},)"
     R"("DistanceFromArrivalLS":1203.5,"Eccentricity":0.125,"event":"Scan","Landable":true,)"
     R"("Luminosity":"Va","MassEM":0.002,"Materials":[{"Name":"iron","Percent":20.5},)"
     R"({"Name":"arsenic","Name_Localised":"Arsenic","Percent":1.5}],"MeanAnomaly":3.5,)"
     R"("OrbitalInclination":-0.5,"OrbitalPeriod":86400.5,"Parents":[{"Planet":9},{"Null":0},{"Star":0}],)"
     R"("Periapsis":12.5,"PlanetClass":"Rocky body","Radius":640000.5,"ReserveLevel":"PristineResources",)"
     R"("Rings":[{"InnerRad":1000.5,"MassMT":1.5,"Name":"Col 1 A Ring","OuterRad":2000.5,)"
     R"("RingClass":"eRingClass_Icy"}],"RotationPeriod":86400.25,"ScanType":"Detailed",)"
     R"("SemiMajorAxis":1500000000.0,"StarSystem":"Col 1","StarType":"K","StellarMass":0.875,"Subclass":3,)"
     R"("SurfaceGravity":0.5,"SurfacePressure":0.25,"SurfaceTemperature":75.25,"SystemAddress":83718442,)"
     R"("TerraformState":"","TidalLock":true,"timestamp":"2024-03-01T12:30:05Z","Volcanism":"",)"
     R"("WasDiscovered":false,"WasFootfalled":false,"WasMapped":true})"},
    // Null optional members are absent, empty lists are left out, any subset of a parent's keys stands.
    {"{" SCAN_REQUIRED R"(,"Atmosphere":null,"Composition":null,"Rings":[],"Materials":[],)"
     R"("Parents":[{},{"Star":0},[null,null,2]]})",
     R"({"BodyID":1,"BodyName":"B","DistanceFromArrivalLS":0.0,"event":"Scan",)"
     R"("Parents":[{},{"Star":0},{"Ring":2}],"ScanType":"Detailed","StarSystem":"S","SystemAddress":1,)"
     R"("timestamp":"2024-03-01T12:30:05Z","WasDiscovered":true,"WasMapped":false})"},
    // Nested records by position, an optional member in the middle left null.
    {"{" SCAN_REQUIRED R"(,"Composition":[0.25,0.5,0.25],"Materials":[["iron",null,20]],)"
     R"("Rings":[[1,2,"R",3,"eRingClass_Metalic"]],"AtmosphereComposition":[["Argon",99.5]]})",
     R"({"AtmosphereComposition":[{"Name":"Argon","Percent":99.5}],"BodyID":1,"BodyName":"B",)"
     R"("Composition":{"Ice":0.25,"Metal":0.5,"Rock":0.25},"DistanceFromArrivalLS":0.0,"event":"Scan",)"
     R"("Materials":[{"Name":"iron","Percent":20.0}],"Rings":[{"InnerRad":1.0,"MassMT":2.0,"Name":"R",)"
     R"("OuterRad":3.0,"RingClass":"eRingClass_Metalic"}],"ScanType":"Detailed","StarSystem":"S",)"
     R"("SystemAddress":1,"timestamp":"2024-03-01T12:30:05Z","WasDiscovered":true,"WasMapped":false})"},
    // By position: 43 elements, null at every optional place, [] for the four lists.
    {R"(["Scan",null,null,null,null,[],null,null,1,"B",null,0,null,null,null,null,[],null,null,null,[],)"
     R"(null,null,null,null,[],null,"Detailed",null,"S",null,null,null,null,null,null,1,null,null,)"
     R"("2024-03-01T12:30:05Z",null,true,null,false])",
     SCAN_REQUIRED_WRITTEN},

    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"ScanBaryCentre","StarSystem":"Wregoe","SystemAddress":1,)"
     R"("BodyID":5,"SemiMajorAxis":2,"Eccentricity":0,"OrbitalInclination":1.5,"Periapsis":-2.5,)"
     R"("OrbitalPeriod":3,"AscendingNode":4.5,"MeanAnomaly":6})",
     R"({"AscendingNode":4.5,"BodyID":5,"Eccentricity":0.0,"event":"ScanBaryCentre","MeanAnomaly":6.0,)"
     R"("OrbitalInclination":1.5,"OrbitalPeriod":3.0,"Periapsis":-2.5,"SemiMajorAxis":2.0,)"
     R"("StarSystem":"Wregoe","SystemAddress":1,"timestamp":"2024-03-01T12:30:05Z"})"},
    {R"(["ScanBaryCentre",4.5,5,0,6,1.5,3,-2.5,2,"Wregoe",1,"2024-03-01T12:30:05Z"])",
     R"({"AscendingNode":4.5,"BodyID":5,"Eccentricity":0.0,"event":"ScanBaryCentre","MeanAnomaly":6.0,)"
     R"("OrbitalInclination":1.5,"OrbitalPeriod":3.0,"Periapsis":-2.5,"SemiMajorAxis":2.0,)"
     R"("StarSystem":"Wregoe","SystemAddress":1,"timestamp":"2024-03-01T12:30:05Z"})"},

    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"FSSDiscoveryScan","Progress":1,"BodyCount":-3,)"
     R"("NonBodyCount":4,"SystemName":"Sol","SystemAddress":10477373803})",
     R"({"BodyCount":-3,"event":"FSSDiscoveryScan","NonBodyCount":4,"Progress":1.0,)"
     R"("SystemAddress":10477373803,"SystemName":"Sol","timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"FSSAllBodiesFound","SystemName":"Sol",)"
     R"("SystemAddress":10477373803,"Count":7})",
     R"({"Count":7,"event":"FSSAllBodiesFound","SystemAddress":10477373803,"SystemName":"Sol",)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"FSSBodySignals","BodyName":"Sol 3","BodyID":3,)"
     R"("SystemAddress":10,"Signals":[{"Type":"$SAA_SignalType_Biological;","Type_Localised":"Biological",)"
     R"("Count":1},[2,"$SAA_SignalType_Geological;"],{"Type":"X","Type_Localised":null,"Count":0}]})",
     R"({"BodyID":3,"BodyName":"Sol 3","event":"FSSBodySignals","Signals":[{"Count":1,)"
     R"("Type":"$SAA_SignalType_Biological;","Type_Localised":"Biological"},)"
     R"({"Count":2,"Type":"$SAA_SignalType_Geological;"},{"Count":0,"Type":"X"}],"SystemAddress":10,)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},
    // A required list is written also when empty.
    {R"({"event":"FSSBodySignals","BodyName":"Sol 3","BodyID":3,"SystemAddress":10,"Signals":[],)"
     R"("timestamp":"2024-03-01T12:30:05Z"})",
     R"({"BodyID":3,"BodyName":"Sol 3","event":"FSSBodySignals","Signals":[],"SystemAddress":10,)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},

    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"FSSSignalDiscovered","SystemAddress":5,)"
     R"("SignalName":"$USS_ThreatA;","SignalName_Localised":"Unidentified signal source","SignalType":"USS",)"
     R"("USSType":"$USS_Type_Aftermath;","USSType_Localised":"Combat aftermath",)"
     R"("SpawningState":"$FactionState_War_desc;","SpawningState_Localised":"War",)"
     R"("SpawningFaction":"$faction_none;","SpawningFaction_Localised":"None","SpawningPower":"A. Duval",)"
     R"("OpposingPower":"Z. Hudson","ThreatLevel":0,"TimeRemaining":600,"IsStation":false})",
     R"({"event":"FSSSignalDiscovered","IsStation":false,"OpposingPower":"Z. Hudson",)"
     R"("SignalName":"$USS_ThreatA;","SignalName_Localised":"Unidentified signal source","SignalType":"USS",)"
     R"("SpawningFaction":"$faction_none;","SpawningFaction_Localised":"None","SpawningPower":"A. Duval",)"
     R"("SpawningState":"$FactionState_War_desc;","SpawningState_Localised":"War","SystemAddress":5,)"
     R"("ThreatLevel":0,"TimeRemaining":600.0,"timestamp":"2024-03-01T12:30:05Z",)"
     R"("USSType":"$USS_Type_Aftermath;","USSType_Localised":"Combat aftermath"})"},
    {R"({"event":"FSSSignalDiscovered","SignalName":"S","SystemAddress":5,"IsStation":null,)"
     R"("USSType_Localised":"Degraded emissions","ThreatLevel":-2,"timestamp":"2024-03-01T12:30:05Z"})",
     R"({"event":"FSSSignalDiscovered","SignalName":"S","SystemAddress":5,"ThreatLevel":-2,)"
     R"("timestamp":"2024-03-01T12:30:05Z","USSType_Localised":"Degraded emissions"})"},
    {R"(["FSSSignalDiscovered",null,null,"S",null,null,null,null,null,null,null,5,null,null,)"
     R"("2024-03-01T12:30:05Z",null,null])",
     R"({"event":"FSSSignalDiscovered","SignalName":"S","SystemAddress":5,"timestamp":"2024-03-01T12:30:05Z"})"},

    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"SAAScanComplete","BodyName":"Sol 3","SystemAddress":10,)"
     R"("BodyID":3,"ProbesUsed":5,"EfficiencyTarget":6})",
     R"({"BodyID":3,"BodyName":"Sol 3","EfficiencyTarget":6,"event":"SAAScanComplete","ProbesUsed":5,)"
     R"("SystemAddress":10,"timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"SAASignalsFound","BodyName":"Sol 3","SystemAddress":10,)"
     R"("BodyID":3,"Signals":[{"Type":"$SAA_SignalType_Biological;","Type_Localised":"Biological","Count":2},)"
     R"([1,"$SAA_SignalType_Human;"]],"Genuses":[{"Genus":"$Codex_Ent_Stratum_Genus_Name;",)"
     R"("Genus_Localised":"Stratum"},["$Codex_Ent_Bacterial_Genus_Name;"]]})",
     R"({"BodyID":3,"BodyName":"Sol 3","event":"SAASignalsFound","Genuses":[{)"
     R"("Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum"},)"
     R"({"Genus":"$Codex_Ent_Bacterial_Genus_Name;"}],"Signals":[{"Count":2,)"
     R"("Type":"$SAA_SignalType_Biological;","Type_Localised":"Biological"},)"
     R"({"Count":1,"Type":"$SAA_SignalType_Human;"}],"SystemAddress":10,"timestamp":"2024-03-01T12:30:05Z"})"},
    // Genuses is left out when empty, Signals is not.
    {R"({"event":"SAASignalsFound","BodyName":"B","SystemAddress":10,"BodyID":3,"Signals":[],"Genuses":[],)"
     R"("timestamp":"2024-03-01T12:30:05Z"})",
     R"({"BodyID":3,"BodyName":"B","event":"SAASignalsFound","Signals":[],"SystemAddress":10,)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},

    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"CodexEntry","EntryID":2100401,)"
     R"("Name":"$Codex_Ent_Stratum_07_M_Name;","Name_Localised":"Stratum Tectonicas - Green",)"
     R"("SubCategory":"$Codex_SubCategory_Organic_Structures;","SubCategory_Localised":"Organic structures",)"
     R"("Category":"$Codex_Category_Biology;","Category_Localised":"Biological and Geological",)"
     R"("Region":"$Codex_RegionName_18;","Region_Localised":"Inner Orion Spur","System":"Synuefe",)"
     R"("SystemAddress":-5,"BodyID":0,"NearestDestination":"$SAA_Unknown_Signal:#index=1;",)"
     R"("NearestDestination_Localised":"Surface signal: 1","Latitude":12,"Longitude":-45.5,)"
     R"("IsNewEntry":true,"NewTraitsDiscovered":false,"Traits":["b","a"],"VoucherAmount":-2500})",
     R"({"BodyID":0,"Category":"$Codex_Category_Biology;","Category_Localised":"Biological and Geological",)"
     R"("EntryID":2100401,"event":"CodexEntry","IsNewEntry":true,"Latitude":12.0,"Longitude":-45.5,)"
     R"("Name":"$Codex_Ent_Stratum_07_M_Name;","Name_Localised":"Stratum Tectonicas - Green",)"
     R"("NearestDestination":"$SAA_Unknown_Signal:#index=1;","NearestDestination_Localised":"Surface signal: 1",)"
     R"("NewTraitsDiscovered":false,"Region":"$Codex_RegionName_18;","Region_Localised":"Inner Orion Spur",)"
     R"("SubCategory":"$Codex_SubCategory_Organic_Structures;","SubCategory_Localised":"Organic structures",)"
     R"("System":"Synuefe","SystemAddress":-5,"timestamp":"2024-03-01T12:30:05Z","Traits":["b","a"],)"
     R"("VoucherAmount":-2500})"},
    {R"({"event":"CodexEntry","EntryID":1,"Name":"N","SubCategory":"SC","Category":"C","Region":"R",)"
     R"("System":"S","SystemAddress":2,"BodyID":null,"Traits":[],"timestamp":"2024-03-01T12:30:05Z"})",
     R"({"Category":"C","EntryID":1,"event":"CodexEntry","Name":"N","Region":"R","SubCategory":"SC",)"
     R"("System":"S","SystemAddress":2,"timestamp":"2024-03-01T12:30:05Z"})"},
    {R"(["CodexEntry",null,"C",null,1,null,null,null,"N",null,null,null,null,"R",null,"SC",null,"S",2,)"
     R"("2024-03-01T12:30:05Z",[],null])",
     R"({"Category":"C","EntryID":1,"event":"CodexEntry","Name":"N","Region":"R","SubCategory":"SC",)"
     R"("System":"S","SystemAddress":2,"timestamp":"2024-03-01T12:30:05Z"})"},

    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"ScanOrganic","ScanType":"Log",)"
     R"("Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum",)"
     R"("Species":"$Codex_Ent_Stratum_07_Name;","Species_Localised":"Stratum Tectonicas",)"
     R"("Variant":"$Codex_Ent_Stratum_07_M_Name;","Variant_Localised":"Stratum Tectonicas - Green",)"
     R"("WasLogged":false,"SystemAddress":7,"Body":-9})",
     R"({"Body":-9,"event":"ScanOrganic","Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum",)"
     R"("ScanType":"Log","Species":"$Codex_Ent_Stratum_07_Name;","Species_Localised":"Stratum Tectonicas",)"
     R"("SystemAddress":7,"timestamp":"2024-03-01T12:30:05Z","Variant":"$Codex_Ent_Stratum_07_M_Name;",)"
     R"("Variant_Localised":"Stratum Tectonicas - Green","WasLogged":false})"},
    {R"(["ScanOrganic",1,"G",null,"Log","S",null,7,"2024-03-01T12:30:05Z"])",
     R"({"Body":1,"event":"ScanOrganic","Genus":"G","ScanType":"Log","Species":"S","SystemAddress":7,)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"SellOrganicData","MarketID":3228342528,"BioData":[)"
     R"({"Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum",)"
     R"("Species":"$Codex_Ent_Stratum_07_Name;","Species_Localised":"Stratum Tectonicas",)"
     R"("Variant":"$Codex_Ent_Stratum_07_M_Name;","Variant_Localised":"Stratum Tectonicas - Green",)"
     R"("Value":19010800,"Bonus":-1},[0,"G",null,"S",null,5]]})",
     R"({"BioData":[{"Bonus":-1,"Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum",)"
     R"("Species":"$Codex_Ent_Stratum_07_Name;","Species_Localised":"Stratum Tectonicas","Value":19010800,)"
     R"("Variant":"$Codex_Ent_Stratum_07_M_Name;","Variant_Localised":"Stratum Tectonicas - Green"},)"
     R"({"Bonus":0,"Genus":"G","Species":"S","Value":5}],"event":"SellOrganicData","MarketID":3228342528,)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"event":"SellOrganicData","MarketID":1,"BioData":[],"timestamp":"2024-03-01T12:30:05Z"})",
     R"({"BioData":[],"event":"SellOrganicData","MarketID":1,"timestamp":"2024-03-01T12:30:05Z"})"},

    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"SellExplorationData","Systems":["HIP 1","HIP 2"],)"
     R"("Discovered":["HIP 1 A"],"BaseValue":100,"Bonus":-5,"TotalEarnings":95})",
     R"({"BaseValue":100,"Bonus":-5,"Discovered":["HIP 1 A"],"event":"SellExplorationData",)"
     R"("Systems":["HIP 1","HIP 2"],"timestamp":"2024-03-01T12:30:05Z","TotalEarnings":95})"},
    {R"({"event":"SellExplorationData","Systems":[],"Discovered":[],"BaseValue":0,"Bonus":0,"TotalEarnings":0,)"
     R"("timestamp":"2024-03-01T12:30:05Z"})",
     R"({"BaseValue":0,"Bonus":0,"Discovered":[],"event":"SellExplorationData","Systems":[],)"
     R"("timestamp":"2024-03-01T12:30:05Z","TotalEarnings":0})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"MultiSellExplorationData","Discovered":[)"
     R"({"SystemName":"HIP 1","SystemName_Localised":"Hip One","NumBodies":3},[4,"HIP 2"],)"
     R"({"SystemName":"HIP 3","SystemName_Localised":null,"NumBodies":0}],"BaseValue":100,"Bonus":20,)"
     R"("TotalEarnings":120})",
     R"({"BaseValue":100,"Bonus":20,"Discovered":[{"NumBodies":3,"SystemName":"HIP 1",)"
     R"("SystemName_Localised":"Hip One"},{"NumBodies":4,"SystemName":"HIP 2"},)"
     R"({"NumBodies":0,"SystemName":"HIP 3"}],"event":"MultiSellExplorationData",)"
     R"("timestamp":"2024-03-01T12:30:05Z","TotalEarnings":120})"},
    {R"({"event":"MultiSellExplorationData","Discovered":[],"BaseValue":1,"Bonus":2,"TotalEarnings":3,)"
     R"("timestamp":"2024-03-01T12:30:05Z"})",
     R"({"BaseValue":1,"Bonus":2,"Discovered":[],"event":"MultiSellExplorationData",)"
     R"("timestamp":"2024-03-01T12:30:05Z","TotalEarnings":3})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"BuyExplorationData","System":"Sol","Cost":-5})",
     R"({"Cost":-5,"event":"BuyExplorationData","System":"Sol","timestamp":"2024-03-01T12:30:05Z"})"},

    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"DiscoveryScan","SystemAddress":-9223372036854775808,)"
     R"("Bodies":4})",
     R"({"Bodies":4,"event":"DiscoveryScan","SystemAddress":-9223372036854775808,)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"NavBeaconScan","SystemAddress":9223372036854775807,)"
     R"("NumBodies":21})",
     R"({"event":"NavBeaconScan","NumBodies":21,"SystemAddress":9223372036854775807,)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"DataScanned","Type":"$Datascan_ShipUplink;",)"
     R"("Type_Localised":"Ship data uplink"})",
     R"({"event":"DataScanned","timestamp":"2024-03-01T12:30:05Z","Type":"$Datascan_ShipUplink;",)"
     R"("Type_Localised":"Ship data uplink"})"},
    {R"(["DataScanned","2024-03-01T12:30:05Z","$Datascan_DataLink;"])",
     R"({"event":"DataScanned","timestamp":"2024-03-01T12:30:05Z","Type":"$Datascan_DataLink;"})"},

    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"MaterialDiscovered","Category":"Manufactured",)"
     R"("Name":"fedcorecomposites","Name_Localised":"Core Dynamics Composites","DiscoveryNumber":2})",
     R"({"Category":"Manufactured","DiscoveryNumber":2,"event":"MaterialDiscovered","Name":"fedcorecomposites",)"
     R"("Name_Localised":"Core Dynamics Composites","timestamp":"2024-03-01T12:30:05Z"})"},
    {R"({"timestamp":"2024-03-01T12:30:05Z","event":"ScientificResearch","MarketID":128666762,)"
     R"("Name":"nickel","Name_Localised":"Nickel","Category":"Raw","Count":5})",
     R"({"Category":"Raw","Count":5,"event":"ScientificResearch","MarketID":128666762,"Name":"nickel",)"
     R"("Name_Localised":"Nickel","timestamp":"2024-03-01T12:30:05Z"})"},
    {R"(["ScientificResearch","Raw",5,128666762,"nickel",null,"2024-03-01T12:30:05Z"])",
     R"({"Category":"Raw","Count":5,"event":"ScientificResearch","MarketID":128666762,"Name":"nickel",)"
     R"("timestamp":"2024-03-01T12:30:05Z"})"},
};

TEST(ExplorationRecords, ReadAndWrittenInMemberOrder) {
    // In the nested positional case, ["iron",null,20] maps to Name, Name_Localised (null, so left
    // out) and Percent 20.0. The ring array maps InnerRad, MassMT, Name, OuterRad and RingClass.
    // Required lists (Signals, BioData, Systems, both Discovered) are written when empty, and
    // optional ones (Scan's lists, Genuses, Traits) are left out. Shorter positional arrays such
    // as ScanOrganic's 8 of 11 may stop before trailing optional members. The i64 extremes and
    // negative counts are kept as given.
    expect_written(round_trips);
}

// Byte order also reaches nested objects: the Signals item given Type_Localised, Type, Count holds
// Count, Type, Type_Localised, and in both cases "event" and "timestamp" follow every capitalised
// key.
TEST(ExplorationRecords, ValueTreeKeepsKeysInByteOrder) {
    // Each case pairs the input with the expected tree text.
    const LineCase cases[] = {
        {R"({"event":"ScanOrganic","Body":1,"Genus":"G","ScanType":"Log","Species":"S","SystemAddress":7,)"
         R"("timestamp":"2024-03-01T12:30:05Z"})",
         R"({"Body":1,"Genus":"G","ScanType":"Log","Species":"S","SystemAddress":7,"event":"ScanOrganic",)"
         R"("timestamp":"2024-03-01T12:30:05Z"})"},
        {R"({"event":"SAASignalsFound","BodyName":"B","SystemAddress":10,"BodyID":3,)"
         R"("Signals":[{"Type_Localised":"L","Type":"T","Count":2}],"timestamp":"2024-03-01T12:30:05Z"})",
         R"({"BodyID":3,"BodyName":"B","Signals":[{"Count":2,"Type":"T","Type_Localised":"L"}],)"
         R"("SystemAddress":10,"event":"SAASignalsFound","timestamp":"2024-03-01T12:30:05Z"})"},
    };
    // Both cases are checked in one call.
    expect_tree(cases);
}

// Every record of the family with its required members. Each must read with
// exactly these, fail naming the one left out, and reject a key of its own.
struct RequiredMembers {
    // Used only as a label in failure output.
    const char* record;
    // Every entry holds an "@", because line_of replaces it unchecked. For nested records the
    // outer line already holds all of its own required members, so a read error can only come from
    // the nested object.
    std::string around;  // the line, with "@" where the record's object stands
    // Empty for nested records, which carry no event key. Being outside `required`, the head is
    // never left out.
    std::string head;    // members given before the required ones (the event name)
    // Each pair is a key and its value as JSON text; ParentsItem has none, so every Parents key is
    // optional.
    std::vector<std::pair<const char*, const char*>> required;  // in member order
};

// Puts the record's object as the one item of Scan's list member `list`; Composition is an object,
// not a list, so its entry writes its line out by hand.
#define SCAN_AROUND(list) "{" SCAN_REQUIRED ",\"" list "\":[@]}"

// Built once on first use as a function-local static, and shared by the three loops below.
const std::vector<RequiredMembers>& required_members() {
    // The GenusesItem line carries "Signals":[] because Signals is required in SAASignalsFound.
    // The two SignalsItem entries take a prefix in their label so failure output tells them apart,
    // while the reader's own messages call both "struct SignalsItem".
    static const std::vector<RequiredMembers> records = {
        {"Scan", "@", R"("event":"Scan")",
         {{"BodyID", "1"}, {"BodyName", R"("B")"}, {"DistanceFromArrivalLS", "0"}, {"ScanType", R"("D")"},
          {"StarSystem", R"("S")"}, {"SystemAddress", "1"}, {"timestamp", TS}, {"WasDiscovered", "true"},
          {"WasMapped", "false"}}},
        {"AtmosphereCompositionItem", SCAN_AROUND("AtmosphereComposition"), "",
         {{"Name", R"("Argon")"}, {"Percent", "1"}}},
        {"Composition", "{" SCAN_REQUIRED ",\"Composition\":@}", "",
         {{"Ice", "0.25"}, {"Metal", "0.5"}, {"Rock", "0.25"}}},
        {"MaterialsItem", SCAN_AROUND("Materials"), "", {{"Name", R"("iron")"}, {"Percent", "1.5"}}},
        {"ParentsItem", SCAN_AROUND("Parents"), "", {}},
        {"RingsItem", SCAN_AROUND("Rings"), "",
         {{"InnerRad", "1"}, {"MassMT", "2"}, {"Name", R"("R")"}, {"OuterRad", "3"}, {"RingClass", R"("C")"}}},
        {"ScanBaryCentre", "@", R"("event":"ScanBaryCentre")",
         {{"AscendingNode", "1"}, {"BodyID", "2"}, {"Eccentricity", "0.5"}, {"MeanAnomaly", "3"},
          {"OrbitalInclination", "4"}, {"OrbitalPeriod", "5"}, {"Periapsis", "6"}, {"SemiMajorAxis", "7"},
          {"StarSystem", R"("S")"}, {"SystemAddress", "8"}, {"timestamp", TS}}},
        {"FSSDiscoveryScan", "@", R"("event":"FSSDiscoveryScan")",
         {{"BodyCount", "1"}, {"NonBodyCount", "2"}, {"Progress", "0.5"}, {"SystemAddress", "3"},
          {"SystemName", R"("S")"}, {"timestamp", TS}}},
        {"FSSAllBodiesFound", "@", R"("event":"FSSAllBodiesFound")",
         {{"Count", "1"}, {"SystemAddress", "2"}, {"SystemName", R"("S")"}, {"timestamp", TS}}},
        {"FSSBodySignals", "@", R"("event":"FSSBodySignals")",
         {{"BodyID", "1"}, {"BodyName", R"("B")"}, {"Signals", "[]"}, {"SystemAddress", "2"}, {"timestamp", TS}}},
        {"fss_body_signals::SignalsItem",
         R"({"event":"FSSBodySignals","BodyID":1,"BodyName":"B","SystemAddress":2,"timestamp":)" TS
         R"(,"Signals":[@]})",
         "", {{"Count", "1"}, {"Type", R"("T")"}}},
        {"FSSSignalDiscovered", "@", R"("event":"FSSSignalDiscovered")",
         {{"SignalName", R"("S")"}, {"SystemAddress", "1"}, {"timestamp", TS}}},
        {"SAAScanComplete", "@", R"("event":"SAAScanComplete")",
         {{"BodyID", "1"}, {"BodyName", R"("B")"}, {"EfficiencyTarget", "2"}, {"ProbesUsed", "3"},
          {"SystemAddress", "4"}, {"timestamp", TS}}},
        {"SAASignalsFound", "@", R"("event":"SAASignalsFound")",
         {{"BodyID", "1"}, {"BodyName", R"("B")"}, {"Signals", "[]"}, {"SystemAddress", "2"}, {"timestamp", TS}}},
        {"GenusesItem",
         R"({"event":"SAASignalsFound","BodyID":1,"BodyName":"B","Signals":[],"SystemAddress":2,"timestamp":)" TS
         R"(,"Genuses":[@]})",
         "", {{"Genus", R"("G")"}}},
        {"saa_signals_found::SignalsItem",
         R"({"event":"SAASignalsFound","BodyID":1,"BodyName":"B","SystemAddress":2,"timestamp":)" TS
         R"(,"Signals":[@]})",
         "", {{"Count", "1"}, {"Type", R"("T")"}}},
        {"CodexEntry", "@", R"("event":"CodexEntry")",
         {{"Category", R"("C")"}, {"EntryID", "1"}, {"Name", R"("N")"}, {"Region", R"("R")"},
          {"SubCategory", R"("SC")"}, {"System", R"("S")"}, {"SystemAddress", "2"}, {"timestamp", TS}}},
        {"ScanOrganic", "@", R"("event":"ScanOrganic")",
         {{"Body", "1"}, {"Genus", R"("G")"}, {"ScanType", R"("Log")"}, {"Species", R"("S")"},
          {"SystemAddress", "2"}, {"timestamp", TS}}},
        {"SellOrganicData", "@", R"("event":"SellOrganicData")",
         {{"BioData", "[]"}, {"MarketID", "1"}, {"timestamp", TS}}},
        {"BioDataItem", R"({"event":"SellOrganicData","MarketID":1,"timestamp":)" TS R"(,"BioData":[@]})", "",
         {{"Bonus", "1"}, {"Genus", R"("G")"}, {"Species", R"("S")"}, {"Value", "2"}}},
        {"SellExplorationData", "@", R"("event":"SellExplorationData")",
         {{"BaseValue", "1"}, {"Bonus", "2"}, {"Discovered", "[]"}, {"Systems", "[]"}, {"timestamp", TS},
          {"TotalEarnings", "3"}}},
        {"MultiSellExplorationData", "@", R"("event":"MultiSellExplorationData")",
         {{"BaseValue", "1"}, {"Bonus", "2"}, {"Discovered", "[]"}, {"timestamp", TS}, {"TotalEarnings", "3"}}},
        {"DiscoveredItem",
         R"({"event":"MultiSellExplorationData","BaseValue":1,"Bonus":2,"timestamp":)" TS
         R"(,"TotalEarnings":3,"Discovered":[@]})",
         "", {{"NumBodies", "1"}, {"SystemName", R"("S")"}}},
        {"BuyExplorationData", "@", R"("event":"BuyExplorationData")",
         {{"Cost", "1"}, {"System", R"("S")"}, {"timestamp", TS}}},
        {"DiscoveryScan", "@", R"("event":"DiscoveryScan")",
         {{"Bodies", "1"}, {"SystemAddress", "2"}, {"timestamp", TS}}},
        {"NavBeaconScan", "@", R"("event":"NavBeaconScan")",
         {{"NumBodies", "1"}, {"SystemAddress", "2"}, {"timestamp", TS}}},
        {"DataScanned", "@", R"("event":"DataScanned")", {{"timestamp", TS}, {"Type", R"("T")"}}},
        {"MaterialDiscovered", "@", R"("event":"MaterialDiscovered")",
         {{"Category", R"("Raw")"}, {"DiscoveryNumber", "1"}, {"Name", R"("iron")"}, {"timestamp", TS}}},
        {"ScientificResearch", "@", R"("event":"ScientificResearch")",
         {{"Category", R"("Raw")"}, {"Count", "1"}, {"MarketID", "2"}, {"Name", R"("iron")"}, {"timestamp", TS}}},
    };
    return records;
}

// The line with the record's object built from its required members, all
// but `left_out` (an index, or -1 for none), plus `extra` members.
std::string line_of(const RequiredMembers& record, int left_out, std::string_view extra = "") {
    // For nested records the head is empty, so the object is only "{" at this point.
    std::string object = "{" + record.head;
    for (std::size_t i = 0; i < record.required.size(); ++i) {
        // left_out of -1 never matches, so every member is written; skipping one keeps the rest in
        // member order.
        if (static_cast<int>(i) == left_out) continue;
        // A comma goes in only once the object holds more than "{". For Composition with left_out
        // 0 the object is {"Metal":0.5,"Rock":0.25}, with no leading comma.
        if (object.size() > 1) object += ',';
        object += '"';
        object += record.required[i].first;
        object += "\":";
        object += record.required[i].second;
    }
    // The extra member goes last. For ParentsItem, with no head and no members, the object becomes
    // {"Foo":1}.
    if (!extra.empty()) {
        if (object.size() > 1) object += ',';
        object += extra;
    }
    object += '}';
    // Starts from the surrounding line; for event records it is "@" alone, so the result is the
    // object itself.
    std::string line = record.around;
    // std::string::find gives npos when there is no "@", and replace then throws
    // std::out_of_range, so each `around` needs one; only the first "@" is replaced.
    line.replace(line.find('@'), 1, object);
    return line;
}

// The test passes when read_event accepts the line built from the required members alone.
TEST(ExplorationRecords, ReadWithTheirRequiredMembersOnly) {
    for (const auto& record : required_members()) {
        auto line = line_of(record, -1);
        // Nested records are read through their outer event line.
        auto event = read_event(line);
        // An event record then writes those members and `event`, nothing more.
        if (record.around == "@") {
            // Only event records are counted, because for nested ones the written object is the
            // outer event. For Scan: 9 required members plus "event" make 10.
            EXPECT_EQ(event.serialize().as_object().size(), record.required.size() + 1) << line;
        }
    }
}

// Each required member is left out in turn, and its key must be the one named.
TEST(ExplorationRecords, MissingRequiredMemberIsNamed) {
    // ParentsItem has no required members, so its inner loop runs zero times.
    for (const auto& record : required_members())
        for (std::size_t i = 0; i < record.required.size(); ++i)
            EXPECT_EQ(read_error(line_of(record, static_cast<int>(i))),
                      "missing field `" + std::string(record.required[i].first) + "`")
                << record.record;
}

// "Foo" is in no record's table, so every record must refuse it.
TEST(ExplorationRecords, EveryRecordRejectsUnlistedKeys) {
    for (const auto& record : required_members()) {
        // The extra member is added to an otherwise complete object.
        auto error = read_error(line_of(record, -1, R"("Foo":1)"));
        // Only the prefix is compared, since the list of expected keys after it differs per
        // record; rfind with position 0 checks whether the message starts with it.
        EXPECT_EQ(error.rfind("unknown field `Foo`, expected ", 0), 0u) << record.record << ": " << error;
    }
}

// Null is a type error for every list, the required Signals and the optional Rings, Genuses and
// Traits alike, although an optional list that is empty or left out reads fine. List items are
// checked as well: the 1 in Traits fails.
TEST(ExplorationRecords, ErrorTexts) {
    // Integer members take only JSON integers. 4000.5, 3.0, 2.5 and 1000.5 fail as floating point,
    // "2" fails as a string, and 9223372036854775808, one above the largest i64, fails as a value.
    // A required float given null (Periapsis) fails on its type instead of counting as missing.
    // SCAN_REQUIRED already holds BodyID, so appending it repeats the key, and a null first copy
    // still counts as a duplicate.
    const ErrorCase cases[] = {
        // Lists take only arrays: null is no empty list, for required and optional lists alike.
        {"{" SCAN_REQUIRED R"(,"Rings":null})", "invalid type: null, expected a sequence"},
        {R"({"event":"SAASignalsFound","BodyID":1,"BodyName":"B","Signals":[],"SystemAddress":2,)"
         R"("timestamp":"2024-03-01T12:30:05Z","Genuses":null})",
         "invalid type: null, expected a sequence"},
        {R"({"event":"FSSBodySignals","BodyID":1,"BodyName":"B","SystemAddress":2,)"
         R"("timestamp":"2024-03-01T12:30:05Z","Signals":null})",
         "invalid type: null, expected a sequence"},
        {R"({"event":"CodexEntry","Category":"C","EntryID":1,"Name":"N","Region":"R","SubCategory":"SC",)"
         R"("System":"S","SystemAddress":2,"timestamp":"2024-03-01T12:30:05Z","Traits":null})",
         "invalid type: null, expected a sequence"},
        {R"({"event":"CodexEntry","Category":"C","EntryID":1,"Name":"N","Region":"R","SubCategory":"SC",)"
         R"("System":"S","SystemAddress":2,"timestamp":"2024-03-01T12:30:05Z","Traits":["a",1]})",
         "invalid type: integer `1`, expected a string"},

        // Member types.
        {"{" SCAN_REQUIRED R"(,"Age_MY":4000.5})", "invalid type: floating point `4000.5`, expected i64"},
        {R"({"event":"Scan","BodyID":1,"BodyName":"B","DistanceFromArrivalLS":0,"ScanType":"D","StarSystem":"S",)"
         R"("SystemAddress":1,"timestamp":"2024-03-01T12:30:05Z","WasDiscovered":1,"WasMapped":false})",
         "invalid type: integer `1`, expected a boolean"},
        {"{" SCAN_REQUIRED R"(,"Composition":"rocky"})", "invalid type: string \"rocky\", expected struct Composition"},
        {R"({"event":"ScanBaryCentre","AscendingNode":1,"BodyID":3.0,"Eccentricity":0,"MeanAnomaly":3,)"
         R"("OrbitalInclination":4,"OrbitalPeriod":5,"Periapsis":6,"SemiMajorAxis":7,"StarSystem":"S",)"
         R"("SystemAddress":8,"timestamp":"2024-03-01T12:30:05Z"})",
         "invalid type: floating point `3.0`, expected i64"},
        {R"({"event":"ScanBaryCentre","AscendingNode":1,"BodyID":3,"Eccentricity":0,"MeanAnomaly":3,)"
         R"("OrbitalInclination":4,"OrbitalPeriod":5,"Periapsis":null,"SemiMajorAxis":7,"StarSystem":"S",)"
         R"("SystemAddress":8,"timestamp":"2024-03-01T12:30:05Z"})",
         "invalid type: null, expected f64"},
        {R"({"event":"FSSDiscoveryScan","BodyCount":9223372036854775808,"NonBodyCount":2,"Progress":0.5,)"
         R"("SystemAddress":3,"SystemName":"S","timestamp":"2024-03-01T12:30:05Z"})",
         "invalid value: integer `9223372036854775808`, expected i64"},
        {R"({"event":"FSSSignalDiscovered","SignalName":"S","SystemAddress":1,"ThreatLevel":2.5,)"
         R"("timestamp":"2024-03-01T12:30:05Z"})",
         "invalid type: floating point `2.5`, expected i64"},
        {R"({"event":"DiscoveryScan","Bodies":1,"SystemAddress":"2","timestamp":"2024-03-01T12:30:05Z"})",
         "invalid type: string \"2\", expected i64"},
        {R"({"event":"BuyExplorationData","Cost":1000.5,"System":"S","timestamp":"2024-03-01T12:30:05Z"})",
         "invalid type: floating point `1000.5`, expected i64"},
        // The two Discovered lists: texts in one, records in the other.
        {R"({"event":"SellExplorationData","BaseValue":1,"Bonus":2,"Discovered":[{"SystemName":"S"}],"Systems":[],)"
         R"("timestamp":"2024-03-01T12:30:05Z","TotalEarnings":3})",
         "invalid type: map, expected a string"},
        {R"({"event":"MultiSellExplorationData","BaseValue":1,"Bonus":2,"Discovered":["HIP 1"],)"
         R"("timestamp":"2024-03-01T12:30:05Z","TotalEarnings":3})",
         "invalid type: string \"HIP 1\", expected struct DiscoveredItem"},
        {R"({"event":"SellOrganicData","MarketID":1,"BioData":[5],"timestamp":"2024-03-01T12:30:05Z"})",
         "invalid type: integer `5`, expected struct BioDataItem"},

        // Repeated keys, also after a null.
        {"{" SCAN_REQUIRED R"(,"BodyID":2})", "duplicate field `BodyID`"},
        {"{" SCAN_REQUIRED R"(,"Landable":null,"Landable":true})", "duplicate field `Landable`"},
        {R"({"event":"DataScanned","Type":"T","Type_Localised":null,"Type_Localised":"L",)"
         R"("timestamp":"2024-03-01T12:30:05Z"})",
         "duplicate field `Type_Localised`"},

        // The first missing member in member order is named.
        {R"({"event":"Scan","BodyName":"B","DistanceFromArrivalLS":0,"ScanType":"D","StarSystem":"S",)"
         R"("SystemAddress":1,"WasDiscovered":true,"WasMapped":false})",
         "missing field `BodyID`"},
        {R"({"event":"ScanBaryCentre","AscendingNode":1,"BodyID":3,"MeanAnomaly":3,"OrbitalInclination":4,)"
         R"("OrbitalPeriod":5,"Periapsis":6,"SemiMajorAxis":7,"SystemAddress":8,"timestamp":"2024-03-01T12:30:05Z"})",
         "missing field `Eccentricity`"},

        // Unknown keys list the record's keys in member order; keys match case and all.
        {"{" SCAN_REQUIRED R"(,"bodyname":"B"})",
         "unknown field `bodyname`, expected one of `AbsoluteMagnitude`, `Age_MY`, `AscendingNode`, `Atmosphere`, "
         "`AtmosphereComposition`, `AtmosphereType`, `AxialTilt`, `BodyID`, `BodyName`, `Composition`, "
         "`DistanceFromArrivalLS`, `Eccentricity`, `Landable`, `Luminosity`, `MassEM`, `Materials`, "
         "`MeanAnomaly`, `OrbitalInclination`, `OrbitalPeriod`, `Parents`, `Periapsis`, `PlanetClass`, "
         "`Radius`, `ReserveLevel`, `Rings`, `RotationPeriod`, `ScanType`, `SemiMajorAxis`, `StarSystem`, "
         "`StarType`, `StellarMass`, `Subclass`, `SurfaceGravity`, `SurfacePressure`, `SurfaceTemperature`, "
         "`SystemAddress`, `TerraformState`, `TidalLock`, `timestamp`, `Volcanism`, `WasDiscovered`, "
         "`WasFootfalled`, `WasMapped`"},
        {"{" SCAN_REQUIRED R"(,"Parents":[{"Moon":1}]})",
         "unknown field `Moon`, expected one of `Null`, `Planet`, `Ring`, `Star`"},
        {R"({"event":"FSSSignalDiscovered","SignalName":"S","SystemAddress":1,"Name":"N",)"
         R"("timestamp":"2024-03-01T12:30:05Z"})",
         "unknown field `Name`, expected one of `IsStation`, `OpposingPower`, `SignalName`, "
         "`SignalName_Localised`, `SignalType`, `SpawningFaction`, `SpawningFaction_Localised`, `SpawningPower`, "
         "`SpawningState`, `SpawningState_Localised`, `SystemAddress`, `ThreatLevel`, `TimeRemaining`, "
         "`timestamp`, `USSType`, `USSType_Localised`"},
        {R"({"event":"CodexEntry","Body":"B","Category":"C","EntryID":1,"Name":"N","Region":"R",)"
         R"("SubCategory":"SC","System":"S","SystemAddress":2,"timestamp":"2024-03-01T12:30:05Z"})",
         "unknown field `Body`, expected one of `BodyID`, `Category`, `Category_Localised`, `EntryID`, "
         "`IsNewEntry`, `Latitude`, `Longitude`, `Name`, `Name_Localised`, `NearestDestination`, "
         "`NearestDestination_Localised`, `NewTraitsDiscovered`, `Region`, `Region_Localised`, `SubCategory`, "
         "`SubCategory_Localised`, `System`, `SystemAddress`, `timestamp`, `Traits`, `VoucherAmount`"},
        {R"({"event":"SAASignalsFound","BodyID":1,"BodyName":"B","Signals":[],"SystemAddress":2,)"
         R"("timestamp":"2024-03-01T12:30:05Z","Genuses":[{"Genus":"G","Count":1}]})",
         "unknown field `Count`, expected `Genus` or `Genus_Localised`"},
        {R"({"event":"MultiSellExplorationData","BaseValue":1,"Bonus":2,"timestamp":"2024-03-01T12:30:05Z",)"
         R"("TotalEarnings":3,"Discovered":[{"NumBodies":1,"SystemName":"S","Bodies":1}]})",
         "unknown field `Bodies`, expected one of `NumBodies`, `SystemName`, `SystemName_Localised`"},
        {R"({"event":"MaterialDiscovered","Category":"Raw","DiscoveryNumber":1,"Name":"iron","Count":1,)"
         R"("timestamp":"2024-03-01T12:30:05Z"})",
         "unknown field `Count`, expected one of `Category`, `DiscoveryNumber`, `Name`, `Name_Localised`, "
         "`timestamp`"},
    };
    // The first Scan line lacks both BodyID and timestamp, and BodyID is named because it comes
    // first in member order; ScanBaryCentre names Eccentricity before StarSystem the same way.
    // Unknown-field messages list every key of the record, and two keys read "`Genus` or
    // `Genus_Localised`". CodexEntry takes "BodyID" but not the "Body" that ScanOrganic uses.
    expect_error(cases);
}

// By position, a short array fails at the first required member it lacks,
// counted over all members; optional ones before it may be missing.
TEST(ExplorationRecords, PositionalFormLengths) {
    // After the event name, Scan's indices 0 to 6 are optional and BodyID at 7 is required, so
    // ["Scan"] reports 7. Filling 0 to 7 reports 8, for BodyName. Adding "B" reports 10, since
    // Composition at 9 is optional and DistanceFromArrivalLS at 10 is required. Arrays that are
    // too long report their own length against "N elements in sequence".
    const ErrorCase cases[] = {
        {R"(["Scan"])", "invalid length 7, expected struct Scan with 43 elements"},
        {R"(["Scan",null,null,null,null,[],null,null,1])", "invalid length 8, expected struct Scan with 43 elements"},
        {R"(["Scan",null,null,null,null,[],null,null,1,"B"])",
         "invalid length 10, expected struct Scan with 43 elements"},
        {R"(["ScanBaryCentre",1,2,0.5,3,4,5,6,7,"S",8])",
         "invalid length 10, expected struct ScanBaryCentre with 11 elements"},
        {R"(["ScanBaryCentre",1,2,0.5,3,4,5,6,7,"S",8,"2024-03-01T12:30:05Z",9])",
         "invalid length 12, expected 11 elements in sequence"},
        {R"(["FSSSignalDiscovered",null,null])", "invalid length 2, expected struct FSSSignalDiscovered with 16 elements"},
        {R"(["FSSSignalDiscovered",null,null,"S"])",
         "invalid length 10, expected struct FSSSignalDiscovered with 16 elements"},
        {R"(["FSSSignalDiscovered",null,null,"S",null,null,null,null,null,null,null,1])",
         "invalid length 13, expected struct FSSSignalDiscovered with 16 elements"},
        {R"(["CodexEntry"])", "invalid length 1, expected struct CodexEntry with 21 elements"},
        {R"(["CodexEntry",null,"C"])", "invalid length 3, expected struct CodexEntry with 21 elements"},
        {R"(["ScanOrganic",1,"G"])", "invalid length 3, expected struct ScanOrganic with 11 elements"},
        {R"(["ScanOrganic",1,"G",null,"Log","S",null,7,"2024-03-01T12:30:05Z",null,null,null,"x"])",
         "invalid length 12, expected 11 elements in sequence"},
        {R"(["SAASignalsFound",1,"B"])", "invalid length 3, expected struct SAASignalsFound with 6 elements"},
        {R"(["MaterialDiscovered","Raw",1,"iron"])", "invalid length 4, expected struct MaterialDiscovered with 5 elements"},
        {R"(["ScientificResearch","Raw",1,2,"iron"])",
         "invalid length 5, expected struct ScientificResearch with 6 elements"},
        {R"(["DataScanned","2024-03-01T12:30:05Z"])", "invalid length 1, expected struct DataScanned with 3 elements"},
        {R"(["DiscoveryScan",1,2,"2024-03-01T12:30:05Z",3])", "invalid length 4, expected 3 elements in sequence"},

        // Nested records by position.
        {"{" SCAN_REQUIRED R"(,"Parents":[[1,2,3,4,5]]})", "invalid length 5, expected 4 elements in sequence"},
        {"{" SCAN_REQUIRED R"(,"Rings":[[]]})", "invalid length 0, expected struct RingsItem with 5 elements"},
        {"{" SCAN_REQUIRED R"(,"Materials":[["iron"]]})", "invalid length 2, expected struct MaterialsItem with 3 elements"},
        {"{" SCAN_REQUIRED R"(,"Composition":[0.5]})", "invalid length 1, expected struct Composition with 3 elements"},
        {"{" SCAN_REQUIRED R"(,"AtmosphereComposition":[["Argon"]]})",
         "invalid length 1, expected struct AtmosphereCompositionItem with 2 elements"},
        {R"({"event":"FSSBodySignals","BodyID":1,"BodyName":"B","SystemAddress":2,)"
         R"("timestamp":"2024-03-01T12:30:05Z","Signals":[[1]]})",
         "invalid length 1, expected struct SignalsItem with 3 elements"},
        {R"({"event":"FSSBodySignals","BodyID":1,"BodyName":"B","SystemAddress":2,)"
         R"("timestamp":"2024-03-01T12:30:05Z","Signals":[[1,"T","L","x"]]})",
         "invalid length 4, expected 3 elements in sequence"},
        {R"({"event":"SAASignalsFound","BodyID":1,"BodyName":"B","Signals":[],"SystemAddress":2,)"
         R"("timestamp":"2024-03-01T12:30:05Z","Genuses":[[]]})",
         "invalid length 0, expected struct GenusesItem with 2 elements"},
        {R"({"event":"MultiSellExplorationData","BaseValue":1,"Bonus":2,"timestamp":"2024-03-01T12:30:05Z",)"
         R"("TotalEarnings":3,"Discovered":[[3]]})",
         "invalid length 1, expected struct DiscoveredItem with 3 elements"},
        {R"({"event":"SellOrganicData","MarketID":1,"timestamp":"2024-03-01T12:30:05Z","BioData":[[0,"G",null,"S"]]})",
         "invalid length 5, expected struct BioDataItem with 8 elements"},
    };
    // FSSSignalDiscovered requires index 2 (SignalName), 10 (SystemAddress) and 13 (timestamp),
    // hence 2, 10 and 13. CodexEntry and ScanOrganic skip an optional index 2 and report 3. For
    // BioDataItem, four values fill Bonus to Species_Localised, so Value at 5 reports 5. For
    // MaterialsItem, "iron" alone passes over Name_Localised and Percent at 2 reports 2. A Parents
    // item has four members, so five values are too many.
    expect_error(cases);
}

}  // namespace
