// Mission, passenger and community-goal records: each kind read from a line
// and written back, nested items by name and by position, and the errors
// where a declaration could go wrong (types, required flags, item names).
#include <gtest/gtest.h>

#include <string>

#include "record_test_support.hpp"

namespace {

using namespace velk_test;

// One line per kind at least, with keys out of order, nulls for optional
// members and offsets on date-times.
const LineCase kinds[] = {
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"MissionAccepted","Faction":"Pilots Federation","Name":"Mission_Delivery","LocalisedName":"Deliver 20 units","Commodity":"$Gold_Name;","Commodity_Localised":"Gold","Count":20,"DestinationSystem":"Sol","DestinationStation":"Abraham Lincoln","Expiry":"2024-05-02T12:00:00+02:00","Wing":false,"Influence":"++","Reputation":"+","Reward":0,"PassengerVIPs":false,"PassengerWanted":null,"MissionID":-5})",
     R"({"Commodity":"$Gold_Name;","Commodity_Localised":"Gold","Count":20,"DestinationStation":"Abraham Lincoln","DestinationSystem":"Sol","event":"MissionAccepted","Expiry":"2024-05-02T10:00:00Z","Faction":"Pilots Federation","Influence":"++","LocalisedName":"Deliver 20 units","MissionID":-5,"Name":"Mission_Delivery","PassengerVIPs":false,"Reputation":"+","Reward":0,"timestamp":"2024-05-01T10:00:00Z","Wing":false})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"MissionAccepted","Faction":"F","Name":"N","LocalisedName":"L","MissionID":1,"Influence":"","Reputation":"","Wing":true,"Donation":"1000","KillCount":3,"PassengerCount":4,"PassengerType":"Tourist","PassengerWanted":true,"Target":"t","TargetFaction":"tf","Target_Localised":"tl","TargetType":"tt","TargetType_Localised":"ttl","NewDestinationStation":"ns","NewDestinationSystem":"ny","DestinationSettlement":"ds"})",
     R"({"DestinationSettlement":"ds","Donation":"1000","event":"MissionAccepted","Faction":"F","Influence":"","KillCount":3,"LocalisedName":"L","MissionID":1,"Name":"N","NewDestinationStation":"ns","NewDestinationSystem":"ny","PassengerCount":4,"PassengerType":"Tourist","PassengerWanted":true,"Reputation":"","Target":"t","TargetFaction":"tf","Target_Localised":"tl","TargetType":"tt","TargetType_Localised":"ttl","timestamp":"2024-05-01T10:00:00Z","Wing":true})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"MissionCompleted","Faction":"F","Name":"Mission_Delivery_name","MissionID":7,"Reward":1000,"Donated":500,"CommodityReward":[{"Name":"Gold","Count":2}],"MaterialsReward":[{"Name":"iron","Category":"$MICRORESOURCE_CATEGORY_Raw;","Category_Localised":"Raw","Count":3,"Name_Localised":"Iron"}],"PermitsAwarded":["Sol","Achenar"],"FactionEffects":[{"Faction":"F","Effects":[{"Effect":"$MISSIONUTIL_Interaction_Summary_EP_up;","Effect_Localised":"Up","Trend":"UpGood"}],"Influence":[{"SystemAddress":10477373803,"Trend":"UpGood","Influence":"+++"}],"ReputationTrend":"UpGood","Reputation":"++"}],"TargetFaction":"T","Target_Localised":"tl"})",
     R"({"CommodityReward":[{"Count":2,"Name":"Gold"}],"Donated":500,"event":"MissionCompleted","Faction":"F","FactionEffects":[{"Effects":[{"Effect":"$MISSIONUTIL_Interaction_Summary_EP_up;","Effect_Localised":"Up","Trend":"UpGood"}],"Faction":"F","Influence":[{"Influence":"+++","SystemAddress":10477373803,"Trend":"UpGood"}],"Reputation":"++","ReputationTrend":"UpGood"}],"MaterialsReward":[{"Category":"$MICRORESOURCE_CATEGORY_Raw;","Category_Localised":"Raw","Count":3,"Name":"iron","Name_Localised":"Iron"}],"MissionID":7,"Name":"Mission_Delivery_name","PermitsAwarded":["Sol","Achenar"],"Reward":1000,"TargetFaction":"T","Target_Localised":"tl","timestamp":"2024-05-01T10:00:00Z"})"},
    // Empty optional lists and a null reward leave nothing behind; a
    // faction effect keeps its required lists even when empty.
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"MissionCompleted","Faction":"F","Name":"N","MissionID":7,"Reward":null,"CommodityReward":[],"PermitsAwarded":[],"MaterialsReward":[],"Donation":"","FactionEffects":[{"Faction":"","Effects":[],"Influence":[],"Reputation":"","ReputationTrend":""}]})",
     R"({"Donation":"","event":"MissionCompleted","Faction":"F","FactionEffects":[{"Effects":[],"Faction":"","Influence":[],"Reputation":"","ReputationTrend":""}],"MissionID":7,"Name":"N","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"Missions","Active":[{"MissionID":1,"Name":"A","PassengerMission":false,"Expires":3600}],"Failed":[],"Complete":[{"MissionID":2,"Name":"C","Name_Localised":"Cee","PassengerMission":true,"Expires":0}]})",
     R"({"Active":[{"Expires":3600,"MissionID":1,"Name":"A","PassengerMission":false}],"Complete":[{"Expires":0,"MissionID":2,"Name":"C","Name_Localised":"Cee","PassengerMission":true}],"event":"Missions","Failed":[],"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"MissionFailed","Name":"M","MissionID":3,"Fine":0})",
     R"({"event":"MissionFailed","Fine":0,"MissionID":3,"Name":"M","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"MissionAbandoned","Name":"M","MissionID":3,"Fine":null,"LocalisedName":"L"})",
     R"({"event":"MissionAbandoned","LocalisedName":"L","MissionID":3,"Name":"M","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"MissionRedirected","MissionID":4,"Name":"M","LocalisedName_Localised":"X","NewDestinationStation":"NS","NewDestinationSystem":"NY","OldDestinationStation":"OS","OldDestinationSystem":"OY"})",
     R"({"event":"MissionRedirected","LocalisedName_Localised":"X","MissionID":4,"Name":"M","NewDestinationStation":"NS","NewDestinationSystem":"NY","OldDestinationStation":"OS","OldDestinationSystem":"OY","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"CommunityGoal","CurrentGoals":[{"CGID":726,"Title":"T","SystemName":"S","MarketName":"M","Expiry":"2024-05-08T06:00:00+02:00","IsComplete":false,"CurrentTotal":100,"PlayerContribution":10,"NumContributors":5,"TopTier":{"Name":"Tier 5","Bonus":""},"TopRankSize":10,"PlayerInTopRank":false,"TierReached":null,"PlayerPercentileBand":50,"Bonus":2000}]})",
     R"({"CurrentGoals":[{"Bonus":2000,"CGID":726,"CurrentTotal":100,"Expiry":"2024-05-08T04:00:00Z","IsComplete":false,"MarketName":"M","NumContributors":5,"PlayerContribution":10,"PlayerInTopRank":false,"PlayerPercentileBand":50,"SystemName":"S","Title":"T","TopRankSize":10,"TopTier":{"Bonus":"","Name":"Tier 5"}}],"event":"CommunityGoal","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"CommunityGoal","CurrentGoals":[]})",
     R"({"CurrentGoals":[],"event":"CommunityGoal","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"CommunityGoalJoin","CGID":726,"Name":"N","System":"S"})",
     R"({"CGID":726,"event":"CommunityGoalJoin","Name":"N","System":"S","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"CommunityGoalDiscard","System":"S","Name":"N","CGID":726})",
     R"({"CGID":726,"event":"CommunityGoalDiscard","Name":"N","System":"S","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"CommunityGoalReward","CGID":726,"Name":"N","System":"S","Reward":0})",
     R"({"CGID":726,"event":"CommunityGoalReward","Name":"N","Reward":0,"System":"S","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"Passengers","Manifest":[{"MissionID":9,"Type":"Tourist","VIP":true,"Wanted":false,"Count":3}]})",
     R"({"event":"Passengers","Manifest":[{"Count":3,"MissionID":9,"Type":"Tourist","VIP":true,"Wanted":false}],"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"Passengers","Manifest":[]})",
     R"({"event":"Passengers","Manifest":[],"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"SearchAndRescue","MarketID":128,"Name":"occupiedcryopod","Name_Localised":"Occupied Escape Pod","Count":2,"Reward":5000})",
     R"({"Count":2,"event":"SearchAndRescue","MarketID":128,"Name":"occupiedcryopod","Name_Localised":"Occupied Escape Pod","Reward":5000,"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"CargoDepot","MissionID":5,"UpdateType":"Collect","CargoType":"Gold","Count":4,"StartMarketID":1,"EndMarketID":2,"ItemsCollected":4,"ItemsDelivered":0,"TotalItemsToDeliver":8,"Progress":1})",
     R"({"CargoType":"Gold","Count":4,"EndMarketID":2,"event":"CargoDepot","ItemsCollected":4,"ItemsDelivered":0,"MissionID":5,"Progress":1.0,"StartMarketID":1,"timestamp":"2024-05-01T10:00:00Z","TotalItemsToDeliver":8,"UpdateType":"Collect"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"CargoDepot","MissionID":5,"UpdateType":"WingUpdate","CargoType_Localised":"g","Count":null,"StartMarketID":1,"EndMarketID":2,"ItemsCollected":4,"ItemsDelivered":2,"TotalItemsToDeliver":8,"Progress":0.25})",
     R"({"CargoType_Localised":"g","EndMarketID":2,"event":"CargoDepot","ItemsCollected":4,"ItemsDelivered":2,"MissionID":5,"Progress":0.25,"StartMarketID":1,"timestamp":"2024-05-01T10:00:00Z","TotalItemsToDeliver":8,"UpdateType":"WingUpdate"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"RedeemVoucher","Type":"bounty","Amount":1500,"Factions":[{"Faction":"A","Amount":1000},{"Faction":"B","Amount":500}],"BrokerPercentage":25})",
     R"({"Amount":1500,"BrokerPercentage":25.0,"event":"RedeemVoucher","Factions":[{"Amount":1000,"Faction":"A"},{"Amount":500,"Faction":"B"}],"timestamp":"2024-05-01T10:00:00Z","Type":"bounty"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"RedeemVoucher","Type":"CombatBond","Amount":10,"Faction":"A","Factions":[],"BrokerPercentage":null})",
     R"({"Amount":10,"event":"RedeemVoucher","Faction":"A","timestamp":"2024-05-01T10:00:00Z","Type":"CombatBond"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"DatalinkVoucher","Reward":100,"VictimFaction":"V","PayeeFaction":"P"})",
     R"({"event":"DatalinkVoucher","PayeeFaction":"P","Reward":100,"timestamp":"2024-05-01T10:00:00Z","VictimFaction":"V"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"PayFines","Amount":-10,"AllFines":false,"ShipID":3,"Faction":"$faction_none;","Faction_Localised":"None","BrokerPercentage":null})",
     R"({"AllFines":false,"Amount":-10,"event":"PayFines","Faction":"$faction_none;","Faction_Localised":"None","ShipID":3,"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"PayBounties","Amount":100,"BrokerPercentage":25,"ShipID":1})",
     R"({"Amount":100,"BrokerPercentage":25.0,"event":"PayBounties","ShipID":1,"timestamp":"2024-05-01T10:00:00Z"})"},
};

// Each pair in kinds is an input line and the text it must become once read and written back. The
// expected texts show the written member order: keys sorted without regard to case, so "Reward"
// comes before "timestamp" and "timestamp" before "Wing", and "event" sits among the E's rather
// than first. A date-time with an offset is written in UTC: 2024-05-02T12:00:00+02:00 becomes
// 2024-05-02T10:00:00Z, and a goal expiry of 06:00:00+02:00 becomes 04:00:00Z. A null optional,
// such as "PassengerWanted":null or "Fine":null, leaves no key behind, but zero is a value and
// stays, as "Reward":0 and "Fine":0.
TEST(MissionRecords, EveryKindReadsAndWritesInMemberOrder) {
    // Empty lists do not all behave alike. MissionCompleted drops an empty "CommodityReward",
    // "PermitsAwarded" or "MaterialsReward", and RedeemVoucher drops "Factions":[], so those lists
    // are optional. Missions keeps "Failed":[], CommunityGoal keeps "CurrentGoals":[], Passengers
    // keeps "Manifest":[], and a faction effect keeps "Effects":[] and "Influence":[], so those
    // are required. Moving a list between the two kinds changes these expected texts. An f64
    // member read from an integer is written with a fraction: "Progress":1 becomes 1.0 and
    // "BrokerPercentage":25 becomes 25.0. Negative integers such as "MissionID":-5 and
    // "Amount":-10 pass unchanged, and "Donation":"1000" stays a text.
    expect_round_trip(kinds);
}

// Records and nested items given by position: optional members before a
// required one take nulls or are passed over at the end of the array.
const LineCase positional[] = {
    {R"(["MissionFailed",null,null,3,"M","2024-05-01T10:00:00Z"])",
     R"({"event":"MissionFailed","MissionID":3,"Name":"M","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"(["MissionRedirected",null,"X",4,"M","ns","ny","os","oy","2024-05-01T10:00:00Z"])",
     R"({"event":"MissionRedirected","LocalisedName_Localised":"X","MissionID":4,"Name":"M","NewDestinationStation":"ns","NewDestinationSystem":"ny","OldDestinationStation":"os","OldDestinationSystem":"oy","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"(["SearchAndRescue",2,128,"n",null,5,"2024-05-01T10:00:00Z"])",
     R"({"Count":2,"event":"SearchAndRescue","MarketID":128,"Name":"n","Reward":5,"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"(["PayFines",null,10,null,null,null,3,"2024-05-01T10:00:00Z"])",
     R"({"Amount":10,"event":"PayFines","ShipID":3,"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"(["CommunityGoalReward",1,"N",5,"S","2024-05-01T10:00:00Z"])",
     R"({"CGID":1,"event":"CommunityGoalReward","Name":"N","Reward":5,"System":"S","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"(["RedeemVoucher",10,null,null,[[5,"A"]],"2024-05-01T10:00:00Z","bounty"])",
     R"({"Amount":10,"event":"RedeemVoucher","Factions":[{"Amount":5,"Faction":"A"}],"timestamp":"2024-05-01T10:00:00Z","Type":"bounty"})"},
    {R"(["Passengers",[[1,2,"Criminal",false,true]],"2024-05-01T10:00:00Z"])",
     R"({"event":"Passengers","Manifest":[{"Count":1,"MissionID":2,"Type":"Criminal","VIP":false,"Wanted":true}],"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"MissionCompleted","Faction":"F","Name":"N","MissionID":1,"CommodityReward":[[5,"Gold"]],"MaterialsReward":[["Raw",null,3,"iron"]],"FactionEffects":[[[["E",null,"Up"],{"Effect":"E2","Trend":"Up"}],"F",[["+",1,"Up"]],"+","Up"]]})",
     R"({"CommodityReward":[{"Count":5,"Name":"Gold"}],"event":"MissionCompleted","Faction":"F","FactionEffects":[{"Effects":[{"Effect":"E","Trend":"Up"},{"Effect":"E2","Trend":"Up"}],"Faction":"F","Influence":[{"Influence":"+","SystemAddress":1,"Trend":"Up"}],"Reputation":"+","ReputationTrend":"Up"}],"MaterialsReward":[{"Category":"Raw","Count":3,"Name":"iron"}],"MissionID":1,"Name":"N","timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"Missions","Active":[[1,2,"A",null,false]],"Complete":[],"Failed":[[1,2,"F","Eff",true]]})",
     R"({"Active":[{"Expires":1,"MissionID":2,"Name":"A","PassengerMission":false}],"Complete":[],"event":"Missions","Failed":[{"Expires":1,"MissionID":2,"Name":"F","Name_Localised":"Eff","PassengerMission":true}],"timestamp":"2024-05-01T10:00:00Z"})"},
    {R"({"timestamp":"2024-05-01T10:00:00Z","event":"CommunityGoal","CurrentGoals":[[null,1,2,"2024-05-08T00:00:00Z",true,"M",3,4,null,5,"S",null,"T",null,["b","n"]]]})",
     R"({"CurrentGoals":[{"CGID":1,"CurrentTotal":2,"Expiry":"2024-05-08T00:00:00Z","IsComplete":true,"MarketName":"M","NumContributors":3,"PlayerContribution":4,"PlayerPercentileBand":5,"SystemName":"S","Title":"T","TopTier":{"Bonus":"b","Name":"n"}}],"event":"CommunityGoal","timestamp":"2024-05-01T10:00:00Z"})"},
};

// In a positional array the first element is the event name and the rest follow the written member
// order. MissionFailed's order is Fine, LocalisedName, MissionID, Name, timestamp, so in
// ["MissionFailed",null,null,3,"M",timestamp] the two nulls fill the optional Fine and
// LocalisedName, 3 becomes MissionID and "M" the Name. A null in an optional slot leaves nothing
// in the output, just as in object form. PayFines works the same way: its nulls fall on AllFines,
// BrokerPercentage, Faction and Faction_Localised, while 10 lands on Amount and 3 on ShipID. Every
// output here is in object form, whatever form the input took.
TEST(MissionRecords, ReadByPosition) {
    // Nested items take positions too, even inside a record given as an object. CommodityReward
    // [5,"Gold"] reads as Count then Name, with the trailing Name_Localised left off. One Effects
    // list may mix an array item with an object item. A Missions item [1,2,"F","Eff",true] is
    // Expires 1, MissionID 2, Name, Name_Localised, PassengerMission. The fifteen CommunityGoal
    // item members run Bonus, CGID, CurrentTotal, Expiry, IsComplete, MarketName, NumContributors,
    // PlayerContribution, PlayerInTopRank, PlayerPercentileBand, SystemName, TierReached, Title,
    // TopRankSize, TopTier. So the leading null is Bonus, and ["b","n"] gives TopTier its Bonus
    // and Name.
    expect_written(positional);
}

// Each case pairs a malformed line with the whole error text it must fail with, and the texts
// follow fixed rules. A missing member names the first required one in member order:
// MissionCompleted with only timestamp and MissionID reports Faction, not Name. A short positional
// array reports the index of the first required member it lacks. ["MissionAccepted"] gives 8
// because Faction, the first required member, follows eight optional ones. Adding eight nulls, "F"
// and "+" gives 11, the index of LocalisedName. An array that is too long reports its own length
// against the member count, as 6 against 5 for CommunityGoalReward.
const ErrorCase errors[] = {
    // MissionAccepted: texts that stay texts, the one required flag, integer range.
    {R"({"event":"MissionAccepted","timestamp":"2024-05-01T10:00:00Z","Faction":"F","Name":"N","LocalisedName":"L","MissionID":1,"Influence":"+","Reputation":"+","Wing":true,"Donation":1000})",
     "invalid type: integer `1000`, expected a string"},
    {R"({"event":"MissionAccepted","timestamp":"2024-05-01T10:00:00Z","Faction":"F","Name":"N","LocalisedName":"L","MissionID":1,"Influence":2,"Reputation":"+","Wing":true})",
     "invalid type: integer `2`, expected a string"},
    {R"({"event":"MissionAccepted","timestamp":"2024-05-01T10:00:00Z","Faction":"F","Name":"N","LocalisedName":"L","MissionID":1,"Influence":"+","Reputation":"+","Wing":null})",
     "invalid type: null, expected a boolean"},
    {R"({"event":"MissionAccepted","timestamp":"2024-05-01T10:00:00Z","Faction":"F","Name":"N","LocalisedName":"L","MissionID":1,"Reputation":"+"})",
     "missing field `Influence`"},
    {R"({"event":"MissionAccepted","timestamp":"2024-05-01T10:00:00Z","Faction":"F","Name":"N","LocalisedName":"L","MissionID":9223372036854775808,"Influence":"+","Reputation":"+","Wing":true})",
     "invalid value: integer `9223372036854775808`, expected i64"},
    {R"({"event":"MissionAccepted","timestamp":"2024-05-01T10:00:00Z","Faction":"F","Name":"N","LocalisedName":"L","MissionID":1.0,"Influence":"+","Reputation":"+","Wing":true})",
     "invalid type: floating point `1.0`, expected i64"},
    {R"({"event":"MissionAccepted","Expiry":null,"Expiry":"2024-05-01T10:00:00Z"})", "duplicate field `Expiry`"},
    {R"({"event":"MissionAccepted","expiry":"2024-05-01T10:00:00Z"})",
     "unknown field `expiry`, expected one of `Commodity`, `Commodity_Localised`, `Count`, `DestinationSettlement`, `DestinationStation`, `DestinationSystem`, `Donation`, `Expiry`, `Faction`, `Influence`, `KillCount`, `LocalisedName`, `MissionID`, `Name`, `NewDestinationStation`, `NewDestinationSystem`, `PassengerCount`, `PassengerType`, `PassengerVIPs`, `PassengerWanted`, `Reputation`, `Reward`, `Target`, `TargetFaction`, `Target_Localised`, `TargetType`, `TargetType_Localised`, `timestamp`, `Wing`"},
    {R"(["MissionAccepted"])", "invalid length 8, expected struct MissionAccepted with 29 elements"},
    {R"(["MissionAccepted",null,null,null,null,null,null,null,null,"F","+"])",
     "invalid length 11, expected struct MissionAccepted with 29 elements"},

    // MissionCompleted and its items.
    {R"({"event":"MissionCompleted","timestamp":"2024-05-01T10:00:00Z","Faction":"F","Name":"N","MissionID":1,"PermitsAwarded":null})",
     "invalid type: null, expected a sequence"},
    {R"({"event":"MissionCompleted","timestamp":"2024-05-01T10:00:00Z","Faction":"F","Name":"N","MissionID":1,"Donation":1000})",
     "invalid type: integer `1000`, expected a string"},
    {R"({"event":"MissionCompleted","timestamp":"2024-05-01T10:00:00Z","MissionID":1})", "missing field `Faction`"},
    {R"({"event":"MissionCompleted","FactionEffects":[7]})", "invalid type: integer `7`, expected struct FactionEffectsItem"},
    {R"({"event":"MissionCompleted","FactionEffects":[{"Faction":"F","Reputation":"+","ReputationTrend":"Up"}]})",
     "missing field `Effects`"},
    {R"({"event":"MissionCompleted","FactionEffects":[{"Faction":"F","Effects":null}]})",
     "invalid type: null, expected a sequence"},
    {R"({"event":"MissionCompleted","FactionEffects":[{"Effects":[],"Faction":"F","Influence":{},"Reputation":"+","ReputationTrend":"Up"}]})",
     "invalid type: map, expected a sequence"},
    {R"({"event":"MissionCompleted","FactionEffects":[{"Effects":[],"Faction":"F","Influence":[{"Influence":"+","SystemAddress":12.5,"Trend":"Up"}],"Reputation":"+","ReputationTrend":"Up"}]})",
     "invalid type: floating point `12.5`, expected i64"},
    {R"({"event":"MissionCompleted","FactionEffects":[{"Influence":[{"System":"Sol"}]}]})",
     "unknown field `System`, expected one of `Influence`, `SystemAddress`, `Trend`"},
    {R"({"event":"MissionCompleted","FactionEffects":[{"Effects":[["E"]]}]})",
     "invalid length 2, expected struct EffectsItem with 3 elements"},
    {R"({"event":"MissionCompleted","FactionEffects":[["E"]]})",
     "invalid type: string \"E\", expected a sequence"},
    {R"({"event":"MissionCompleted","MaterialsReward":[["iron"]]})",
     "invalid length 2, expected struct MaterialsRewardItem with 5 elements"},
    {R"({"event":"MissionCompleted","MaterialsReward":[["Raw",null,3]]})",
     "invalid length 3, expected struct MaterialsRewardItem with 5 elements"},
    {R"({"event":"MissionCompleted","CommodityReward":[[5,"x",null,1]]})",
     "invalid length 4, expected 3 elements in sequence"},
    {R"({"event":"MissionCompleted","CommodityReward":[{"Name":"x","Count":1,"Name_Localised":null,"Name_Localised":"X"}]})",
     "duplicate field `Name_Localised`"},
    {R"(["MissionCompleted",null,null,[],null,null,null,null,null,null,"F"])",
     "invalid length 14, expected struct MissionCompleted with 26 elements"},

    // Missions: three required lists of three distinct item types.
    {R"({"event":"Missions","timestamp":"2024-05-01T10:00:00Z","Active":[]})", "missing field `Complete`"},
    {R"({"event":"Missions","Active":["x"]})", R"(invalid type: string "x", expected struct ActiveItem)"},
    {R"({"event":"Missions","Complete":[5]})", "invalid type: integer `5`, expected struct CompleteItem"},
    {R"({"event":"Missions","Failed":[null]})", "invalid type: null, expected struct FailedItem"},
    {R"({"event":"Missions","Failed":[{"Expires":1,"MissionID":2,"PassengerMission":false}]})", "missing field `Name`"},
    {R"({"event":"Missions","Complete":[[1,2,"n"]]})", "invalid length 4, expected struct CompleteItem with 5 elements"},
    {R"({"event":"Missions","Active":[{"Expires":1.5}]})", "invalid type: floating point `1.5`, expected i64"},
    {R"({"event":"Missions","Active":[{"PassengerMission":1}]})", "invalid type: integer `1`, expected a boolean"},
    {R"({"event":"Missions","active":[]})", "unknown field `active`, expected one of `Active`, `Complete`, `Failed`, `timestamp`"},
    {R"({"event":"Missions","Active":[{"Status":"x"}]})",
     "unknown field `Status`, expected one of `Expires`, `MissionID`, `Name`, `Name_Localised`, `PassengerMission`"},
    {R"(["Missions",[],[],[]])", "invalid length 3, expected struct Missions with 4 elements"},

    // Failure, abandonment, redirection.
    {R"({"event":"MissionAbandoned","Reward":5})",
     "unknown field `Reward`, expected one of `Fine`, `LocalisedName`, `MissionID`, `Name`, `timestamp`"},
    {R"({"event":"MissionFailed","Fine":1.5})", "invalid type: floating point `1.5`, expected i64"},
    {R"({"event":"MissionFailed","Fine":null,"Fine":3})", "duplicate field `Fine`"},
    {R"(["MissionAbandoned",null,null])", "invalid length 2, expected struct MissionAbandoned with 5 elements"},
    {R"({"event":"MissionRedirected","MissionID":1,"Name":"N","NewDestinationStation":"a","NewDestinationSystem":"b","OldDestinationStation":"c"})",
     "missing field `OldDestinationSystem`"},
    {R"(["MissionRedirected"])", "invalid length 2, expected struct MissionRedirected with 9 elements"},

    // Community goals.
    {R"({"event":"CommunityGoal","CurrentGoals":[{"TopTier":null}]})", "invalid type: null, expected struct TopTier"},
    {R"({"event":"CommunityGoal","CurrentGoals":[{"CGID":1,"CurrentTotal":2,"Expiry":"2024-05-08T00:00:00Z","IsComplete":true,"MarketName":"M","NumContributors":3,"PlayerContribution":4,"PlayerPercentileBand":5,"SystemName":"S","Title":"T"}]})",
     "missing field `TopTier`"},
    {R"({"event":"CommunityGoal","CurrentGoals":[{"Bonus":"5"}]})", R"(invalid type: string "5", expected i64)"},
    {R"({"event":"CommunityGoal","CurrentGoals":[{"TopTier":{"Bonus":5,"Name":"n"}}]})", "invalid type: integer `5`, expected a string"},
    {R"({"event":"CommunityGoal","CurrentGoals":[{"TopTier":{"Bonus":"b","Tier":"n"}}]})", "unknown field `Tier`, expected `Bonus` or `Name`"},
    {R"({"event":"CommunityGoal","CurrentGoals":[{"TierReached":null,"TierReached":"Tier 1"}]})", "duplicate field `TierReached`"},
    {R"({"event":"CommunityGoal","CurrentGoals":[{"IsComplete":0}]})", "invalid type: integer `0`, expected a boolean"},
    {R"({"event":"CommunityGoal","CurrentGoals":[{"Expiry":"2024-05-08"}]})", "premature end of input"},
    {R"({"event":"CommunityGoal","CurrentGoals":[[]]})", "invalid length 1, expected struct CurrentGoalsItem with 15 elements"},
    {R"({"event":"CommunityGoal","CurrentGoals":[[null,1,2,"2024-05-08T00:00:00Z",true,"M",3,4,null,5,"S",null,"T"]]})",
     "invalid length 14, expected struct CurrentGoalsItem with 15 elements"},
    {R"({"event":"CommunityGoal","CurrentGoals":[{"TopTier":["b"]}]})", "invalid length 1, expected struct TopTier with 2 elements"},
    {R"({"event":"CommunityGoal","CurrentGoals":null})", "invalid type: null, expected a sequence"},
    {R"({"event":"CommunityGoal","Goals":[]})", "unknown field `Goals`, expected `CurrentGoals` or `timestamp`"},
    {R"(["CommunityGoal",[]])", "invalid length 1, expected struct CommunityGoal with 2 elements"},
    {R"({"event":"CommunityGoal","timestamp":"2024-05-01T10:00:00Z","CurrentGoals":[{"CGID":1,"CurrentTotal":2,"Expiry":"2024-05-08T00:00:00Z","IsComplete":true,"MarketName":"M","NumContributors":3,"PlayerContribution":4,"PlayerPercentileBand":5,"SystemName":"S","Title":"T","TopTier":{"Bonus":"b","Name":"n"}},{"CGID":1,"CurrentTotal":2,"Expiry":"2024-05-08T00:00:00Z","IsComplete":true,"MarketName":"M","NumContributors":3,"PlayerContribution":4,"PlayerPercentileBand":5,"SystemName":"S","TopTier":{"Bonus":"b","Name":"n"}}]})",
     "missing field `Title`"},
    {R"({"event":"CommunityGoalDiscard","Reward":5})", "unknown field `Reward`, expected one of `CGID`, `Name`, `System`, `timestamp`"},
    {R"({"event":"CommunityGoalReward","CGID":1,"Name":"N","timestamp":"2024-05-01T10:00:00Z"})", "missing field `Reward`"},
    {R"({"event":"CommunityGoalReward","Reward":1.5})", "invalid type: floating point `1.5`, expected i64"},
    {R"({"event":"CommunityGoalJoin","timestamp":"2024-05-01T10:00:00Z"})", "missing field `CGID`"},
    {R"(["CommunityGoalJoin",1,"N","S"])", "invalid length 3, expected struct CommunityGoalJoin with 4 elements"},
    {R"(["CommunityGoalReward",1,"N",5,"S","2024-05-01T10:00:00Z",0])", "invalid length 6, expected 5 elements in sequence"},

    // Passengers.
    {R"({"event":"Passengers","Manifest":[{"VIP":1}]})", "invalid type: integer `1`, expected a boolean"},
    {R"({"event":"Passengers","Manifest":[{"MissionID":1,"Type":"T","VIP":true}]})", "missing field `Count`"},
    {R"({"event":"Passengers","Manifest":{}})", "invalid type: map, expected a sequence"},
    {R"({"event":"Passengers","Total":3})", "unknown field `Total`, expected `Manifest` or `timestamp`"},
    {R"({"event":"Passengers","Manifest":[[1,2,"T",true]]})", "invalid length 4, expected struct ManifestItem with 5 elements"},
    {R"({"event":"Passengers","Manifest":[[1,2,"T",true,false,0]]})", "invalid length 6, expected 5 elements in sequence"},

    // Search and rescue, cargo depot.
    {R"({"event":"SearchAndRescue","count":1})",
     "unknown field `count`, expected one of `Count`, `MarketID`, `Name`, `Name_Localised`, `Reward`, `timestamp`"},
    {R"({"event":"SearchAndRescue","Name":"n","Reward":1,"timestamp":"2024-05-01T10:00:00Z"})", "missing field `Count`"},
    {R"(["SearchAndRescue",1,2,"n"])", "invalid length 4, expected struct SearchAndRescue with 6 elements"},
    {R"({"event":"CargoDepot","EndMarketID":1,"ItemsCollected":1,"ItemsDelivered":1,"Progress":0.5,"StartMarketID":1,"TotalItemsToDeliver":1,"timestamp":"2024-05-01T10:00:00Z"})",
     "missing field `MissionID`"},
    {R"({"event":"CargoDepot","Count":1,"Count":2})", "duplicate field `Count`"},
    {R"({"event":"CargoDepot","Progress":"half"})", R"(invalid type: string "half", expected f64)"},
    {R"(["CargoDepot"])", "invalid length 3, expected struct CargoDepot with 12 elements"},
    {R"(["CargoDepot",null,null,null,1,1])", "invalid length 5, expected struct CargoDepot with 12 elements"},

    // Vouchers.
    {R"({"event":"RedeemVoucher","Factions":null})", "invalid type: null, expected a sequence"},
    {R"({"event":"RedeemVoucher","Amount":1,"Type":"bounty"})", "missing field `timestamp`"},
    {R"({"event":"RedeemVoucher","Factions":[{"Faction":"A","Amount":1,"Reward":2}]})", "unknown field `Reward`, expected `Amount` or `Faction`"},
    {R"({"event":"RedeemVoucher","Factions":["A"]})", R"(invalid type: string "A", expected struct FactionsItem)"},
    {R"({"event":"RedeemVoucher","BrokerPercentage":"25"})", R"(invalid type: string "25", expected f64)"},
    {R"(["RedeemVoucher",1])", "invalid length 4, expected struct RedeemVoucher with 6 elements"},
    {R"(["RedeemVoucher",1,null,null,[],"2024-05-01T10:00:00Z"])", "invalid length 5, expected struct RedeemVoucher with 6 elements"},
    {R"({"event":"DatalinkVoucher","timestamp":"2024-05-01T10:00:00Z"})", "missing field `PayeeFaction`"},
    {R"({"event":"DatalinkVoucher","Amount":1})",
     "unknown field `Amount`, expected one of `PayeeFaction`, `Reward`, `timestamp`, `VictimFaction`"},

    // Fines and bounties paid.
    {R"({"event":"PayFines","AllFines":1})", "invalid type: integer `1`, expected a boolean"},
    {R"({"event":"PayBounties","Amount":1.5})", "invalid type: floating point `1.5`, expected i64"},
    {R"({"event":"PayBounties","Faction_Localised":null,"Faction_Localised":"x"})", "duplicate field `Faction_Localised`"},
    {R"({"event":"PayFines","timestamp":"2024-05-01T10:00:00Z"})", "missing field `Amount`"},
    {R"({"event":"PayBounties","Fine":1})",
     "unknown field `Fine`, expected one of `AllFines`, `Amount`, `BrokerPercentage`, `Faction`, `Faction_Localised`, `ShipID`, `timestamp`"},
    {R"(["PayFines",true,1,2.5])", "invalid length 5, expected struct PayFines with 7 elements"},
    {R"(["PayBounties",null])", "invalid length 1, expected struct PayBounties with 7 elements"},
};

// Keys are matched by case, so "expiry", "active" and "count" are unknown keys. The list after an
// unknown key gives every member in member order, written "expected `A` or `B`" when there are two
// and "one of" when there are more. A duplicate key is refused even when its first value was null,
// and it is reported as soon as it is met, ahead of any missing member. A bad nested item such as
// FactionEffects [7] is likewise reported even though the line also lacks its timestamp. Every
// item in a list is checked, so the second CommunityGoal item's missing Title still fails the
// line.
TEST(MissionRecords, RefuseMalformedLinesWithTheirOwnTexts) {
    // 9223372036854775808, one past the largest i64, is refused as a value, while 1.0, 1.5 and
    // 12.5 are refused as types, since integer members take no fraction even when it is zero. A
    // date with no time part, as "2024-05-08", fails with "premature end of input". Booleans take
    // only true or false, so Wing:null, IsComplete:0 and PassengerMission:1 fail. A list given as
    // null fails with "expected a sequence" even when the list is optional, as PermitsAwarded and
    // Factions are, although optional scalars such as Reward and Fine accept null. TopTier:null
    // fails for the same reason against its struct.
    expect_error(errors);
}

// Twin records read the same members and write them alike; only "event"
// tells them apart.
TEST(MissionRecords, TwinsDifferOnlyInTheirEventName) {
    // Each entry names two events and the members they share, written as an object tail: the text
    // has no opening brace and no "event" key, only the members and the closing brace.
    // MissionFailed and MissionAbandoned share Fine, LocalisedName, MissionID, Name and timestamp.
    // The two community-goal records share CGID, Name, System and timestamp. PayFines and
    // PayBounties share AllFines, Amount, BrokerPercentage, Faction, Faction_Localised, ShipID and
    // timestamp. Each tail sets every member its pair declares, optional ones included, matching
    // the member lists the unknown-field errors print for these records.
    const SharedMembers twins[] = {
        {{"MissionFailed", "MissionAbandoned"},
         R"("timestamp":"2024-05-01T10:00:00Z","MissionID":3,"Name":"M","Fine":7,"LocalisedName":"L"})"},
        {{"CommunityGoalJoin", "CommunityGoalDiscard"}, R"("timestamp":"2024-05-01T10:00:00Z","CGID":3,"Name":"N","System":"S"})"},
        {{"PayFines", "PayBounties"},
         R"("timestamp":"2024-05-01T10:00:00Z","Amount":3,"ShipID":1,"AllFines":true,"BrokerPercentage":5,"Faction":"F","Faction_Localised":"f"})"},
    };
    // The two records read from one tail must write the same text apart from their event name. A
    // member that only one twin gains, loses or renames, or a different type for a shared member,
    // would break this. The positional lengths for each pair agree: 5 for the mission pair and 7
    // for the payment pair.
    expect_alike_but_event(twins);
}

// The value tree holds every object's keys in byte order, at any depth.
TEST(MissionRecords, ValueTreeHoldsKeysInByteOrder) {
    // The Passengers line lists timestamp first and event second, and its Manifest item also
    // arrives out of order, with Count last. A tree that merely kept input order would therefore
    // not match the expected text.
    auto event = read_event(
        R"({"timestamp":"2024-05-01T10:00:00Z","event":"Passengers","Manifest":[{"MissionID":9,"Type":"Tourist","VIP":true,"Wanted":false,"Count":3}]})");
    // Byte order puts every upper-case key ahead of every lower-case one, so "Manifest" precedes
    // "event" and "timestamp" comes last. The written text in kinds instead sorts without regard
    // to case and places "event" before "Manifest". Inside the item, Count, MissionID, Type, VIP
    // and Wanted all begin with upper case, so the two orders agree there. A change that made the
    // tree follow member order, or member order follow bytes, would show up in one of these two
    // places.
    EXPECT_EQ(tree(event),
              R"({"Manifest":[{"Count":3,"MissionID":9,"Type":"Tourist","VIP":true,"Wanted":false}],"event":"Passengers","timestamp":"2024-05-01T10:00:00Z"})");
    // The CargoDepot line gives "Progress" as the integer 1 and omits the optional Count and
    // CargoType. This tests number typing and key order together on a record whose members mix
    // cases.
    auto depot = read_event(
        R"({"timestamp":"2024-05-01T10:00:00Z","event":"CargoDepot","MissionID":5,"UpdateType":"Deliver","StartMarketID":1,"EndMarketID":2,"ItemsCollected":4,"ItemsDelivered":4,"TotalItemsToDeliver":4,"Progress":1})");
    // Here "TotalItemsToDeliver" and "UpdateType" sort before "event" and "timestamp". The written
    // form in kinds places both after "timestamp", because "ti" precedes "to" and "up" when case
    // is ignored. "Progress", read from the integer 1, appears as 1.0, so the tree carries the
    // member's f64 type rather than the number's form in the input. The omitted optional members
    // leave no keys in the tree either.
    EXPECT_EQ(tree(depot),
              R"({"EndMarketID":2,"ItemsCollected":4,"ItemsDelivered":4,"MissionID":5,"Progress":1.0,"StartMarketID":1,"TotalItemsToDeliver":4,"UpdateType":"Deliver","event":"CargoDepot","timestamp":"2024-05-01T10:00:00Z"})");
}

}  // namespace
