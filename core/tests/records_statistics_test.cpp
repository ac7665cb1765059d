// The commander statistics record: its sections read by name and by
// position, written back in member order, and refused with the texts that
// their required members, types and lengths call for.
#include <gtest/gtest.h>

#include <ostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "record_test_support.hpp"
#include "schema2/journal_event.hpp"

namespace {

using namespace velk_test;

// The ten required members, keys out of member order and inside each
// section too; numbers given as integers where the member is a float.
const Members required_members = {
    {"timestamp", R"("2024-05-01T12:00:00+02:00")"},
    {"Trading",
     R"({"Resources_Traded":5,"Markets_Traded_With":4,"Market_Profits":3,"Highest_Single_Transaction":2,"Average_Profit":1500})"},
    {"Smuggling",
     R"({"Resources_Smuggled":5,"Highest_Single_Transaction":4,"Black_Markets_Traded_With":3,"Black_Markets_Profits":2,"Average_Profit":750})"},
    {"Search_And_Rescue", R"({"SearchRescue_Traded":3,"SearchRescue_Profit":-1,"SearchRescue_Count":1})"},
    {"Passengers",
     R"({"Passengers_Missions_VIP":4,"Passengers_Missions_Ejected":3,"Passengers_Missions_Delivered":2,"Passengers_Missions_Bulk":1})"},
    {"Mining", R"({"Quantity_Mined":20,"Mining_Profits":-3})"},
    {"Exploration",
     R"({"Total_Hyperspace_Jumps":9,"Total_Hyperspace_Distance":8,"Time_Played":-3,"Systems_Visited":6,"Planets_Scanned_To_Level_3":5,"Planets_Scanned_To_Level_2":4,"Highest_Payout":3,"Greatest_Distance_From_Start":100,"Exploration_Profits":1})"},
    {"Crime", R"({"Total_Fines":-250,"Total_Bounties":4,"Highest_Bounty":3,"Fines":2,"Bounties_Received":1})"},
    {"Combat",
     R"({"Highest_Single_Reward":7,"Combat_Bonds":6,"Combat_Bond_Profits":120000,"Bounty_Hunting_Profit":120000,"Bounties_Claimed":3,"Assassinations":2,"Assassination_Profits":1})"},
    {"Bank_Account",
     R"({"Spent_On_Ships":8,"Spent_On_Repairs":7,"Spent_On_Outfitting":6,"Spent_On_Insurance":5,"Spent_On_Fuel":4,"Spent_On_Ammo_Consumables":3,"Insurance_Claims":2,"Current_Wealth":1})"},
};

// The same members as written: floats as floats, timestamp in UTC.
const std::string bank_written =
    R"({"Current_Wealth":1,"Insurance_Claims":2,"Spent_On_Ammo_Consumables":3,"Spent_On_Fuel":4,"Spent_On_Insurance":5,"Spent_On_Outfitting":6,"Spent_On_Repairs":7,"Spent_On_Ships":8})";
// Combat_Bond_Profits keeps 120000, while Bounty_Hunting_Profit, given the same integer, becomes
// 120000.0. Bounty_Hunting_Profit is Combat's float member, and float members are written with a
// fraction even when whole. A line holding only these seven of Combat's 27 members reads.
const std::string combat_written =
    R"({"Assassination_Profits":1,"Assassinations":2,"Bounties_Claimed":3,"Bounty_Hunting_Profit":120000.0,"Combat_Bond_Profits":120000,"Combat_Bonds":6,"Highest_Single_Reward":7})";
// Crime has 23 members. Only these five are given, and the optional rest are written as absent,
// not as zero or null. Total_Fines keeps its negative sign.
const std::string crime_written =
    R"({"Bounties_Received":1,"Fines":2,"Highest_Bounty":3,"Total_Bounties":4,"Total_Fines":-250})";
// Greatest_Distance_From_Start is a float member, so 100 becomes 100.0. Total_Hyperspace_Distance
// is an i64, and a fractional value there is refused in the error cases. Time_Played -3 shows
// integers keep their sign.
const std::string exploration_written =
    R"({"Exploration_Profits":1,"Greatest_Distance_From_Start":100.0,"Highest_Payout":3,"Planets_Scanned_To_Level_2":4,"Planets_Scanned_To_Level_3":5,"Systems_Visited":6,"Time_Played":-3,"Total_Hyperspace_Distance":8,"Total_Hyperspace_Jumps":9})";
// Mining is written without Materials_Collected, the optional member at position 0 of its
// positional form.
const std::string mining_written = R"({"Mining_Profits":-3,"Quantity_Mined":20})";
// Passengers has six members. Positions 0 and 3 of its positional form are optional, so these four
// are the ones it requires.
const std::string passengers_written =
    R"({"Passengers_Missions_Bulk":1,"Passengers_Missions_Delivered":2,"Passengers_Missions_Ejected":3,"Passengers_Missions_VIP":4})";
// Search_And_Rescue has eleven members. These three sit at positions 6 to 8, so a positional list
// that stops before 6 is reported as length 6.
const std::string rescue_written = R"({"SearchRescue_Count":1,"SearchRescue_Profit":-1,"SearchRescue_Traded":3})";
// Average_Profit is Smuggling's float member, so 750 becomes 750.0; the other four members are
// integers.
const std::string smuggling_written =
    R"({"Average_Profit":750.0,"Black_Markets_Profits":2,"Black_Markets_Traded_With":3,"Highest_Single_Transaction":4,"Resources_Smuggled":5})";
// Trading's Average_Profit is a float too. Assets_Sold, Data_Sold and Goods_Sold (positions 0, 2
// and 3) are optional and absent here.
const std::string trading_written =
    R"({"Average_Profit":1500.0,"Highest_Single_Transaction":2,"Market_Profits":3,"Markets_Traded_With":4,"Resources_Traded":5})";

// The optional sections, each given in reverse member order.
const std::string squadron_input =
    R"({"Squadron_Leaderboard_trade_illicit_highestcontribution":24,"Squadron_Leaderboard_trade_highestcontribution":23,"Squadron_Leaderboard_powerplay_highestcontribution":22,"Squadron_Leaderboard_podiums":21,"Squadron_Leaderboard_mining_highestcontribution":20,"Squadron_Leaderboard_exploration_highestcontribution":19,"Squadron_Leaderboard_cqc_highestcontribution":18,"Squadron_Leaderboard_combat_highestcontribution":17,"Squadron_Leaderboard_colonisation_contribution_highestcontribution":16,"Squadron_Leaderboard_bounty_highestcontribution":15,"Squadron_Leaderboard_bgs_highestcontribution":14,"Squadron_Leaderboard_aegis_highestcontribution":13,"Squadron_Bank_Ships_Deposited_Value":12,"Squadron_Bank_Ships_Deposited_Num":11,"Squadron_Bank_PersonalAssets_Withdrawn_Value":10,"Squadron_Bank_PersonalAssets_Withdrawn_Num":9,"Squadron_Bank_PersonalAssets_Deposited_Value":8,"Squadron_Bank_PersonalAssets_Deposited_Num":7,"Squadron_Bank_Credits_Withdrawn":6,"Squadron_Bank_Credits_Deposited":5,"Squadron_Bank_Commodities_Withdrawn_Value":4,"Squadron_Bank_Commodities_Withdrawn_Num":3,"Squadron_Bank_Commodities_Deposited_Value":2,"Squadron_Bank_Commodities_Deposited_Num":1})";
// The written text is the input in reverse. Values 1 to 24 rise along member order, so a member
// written out of place shows at once.
const std::string squadron_written =
    R"({"Squadron_Bank_Commodities_Deposited_Num":1,"Squadron_Bank_Commodities_Deposited_Value":2,"Squadron_Bank_Commodities_Withdrawn_Num":3,"Squadron_Bank_Commodities_Withdrawn_Value":4,"Squadron_Bank_Credits_Deposited":5,"Squadron_Bank_Credits_Withdrawn":6,"Squadron_Bank_PersonalAssets_Deposited_Num":7,"Squadron_Bank_PersonalAssets_Deposited_Value":8,"Squadron_Bank_PersonalAssets_Withdrawn_Num":9,"Squadron_Bank_PersonalAssets_Withdrawn_Value":10,"Squadron_Bank_Ships_Deposited_Num":11,"Squadron_Bank_Ships_Deposited_Value":12,"Squadron_Leaderboard_aegis_highestcontribution":13,"Squadron_Leaderboard_bgs_highestcontribution":14,"Squadron_Leaderboard_bounty_highestcontribution":15,"Squadron_Leaderboard_colonisation_contribution_highestcontribution":16,"Squadron_Leaderboard_combat_highestcontribution":17,"Squadron_Leaderboard_cqc_highestcontribution":18,"Squadron_Leaderboard_exploration_highestcontribution":19,"Squadron_Leaderboard_mining_highestcontribution":20,"Squadron_Leaderboard_podiums":21,"Squadron_Leaderboard_powerplay_highestcontribution":22,"Squadron_Leaderboard_trade_highestcontribution":23,"Squadron_Leaderboard_trade_illicit_highestcontribution":24})";

// Exobiology's eleven members in reverse member order, all of them given.
const std::string exobiology_input =
    R"({"Organic_Variant_Encountered":11,"Organic_Systems":10,"Organic_Species_Encountered":9,"Organic_Species":8,"Organic_Planets":7,"Organic_Genus_Encountered":6,"Organic_Genus":5,"Organic_Data_Profits":4,"Organic_Data":3,"First_Logged_Profits":2,"First_Logged":1})";
// The input reversed, with values 1 to 11 ascending along member order.
const std::string exobiology_written =
    R"({"First_Logged":1,"First_Logged_Profits":2,"Organic_Data":3,"Organic_Data_Profits":4,"Organic_Genus":5,"Organic_Genus_Encountered":6,"Organic_Planets":7,"Organic_Species":8,"Organic_Species_Encountered":9,"Organic_Systems":10,"Organic_Variant_Encountered":11})";

// A fleet-carrier section whose distance travelled is `distance` (raw JSON).
std::string fleetcarrier_input(const std::string& distance) {
    // The seventeen other members come in reverse member order, and the distance is appended last
    // even though it is first in member order. Its text is spliced in raw, so it can be a number,
    // a quoted string, or a null, boolean, array or object; those last four match no alternative
    // of the distance and are refused with the untagged-enum text.
    return R"({"FLEETCARRIER_VOUCHERS_REDEEMED":17,"FLEETCARRIER_VOUCHERS_PROFIT":16,"FLEETCARRIER_TRADESPEND_TOTAL":15,"FLEETCARRIER_TRADEPROFIT_TOTAL":14,"FLEETCARRIER_TOTAL_JUMPS":13,"FLEETCARRIER_STOLENSPEND_TOTAL":12,"FLEETCARRIER_STOLENPROFIT_TOTAL":11,"FLEETCARRIER_SHIPYARD_SOLD":10,"FLEETCARRIER_SHIPYARD_PROFIT":9,"FLEETCARRIER_REPAIRS_TOTAL":8,"FLEETCARRIER_REFUEL_TOTAL":7,"FLEETCARRIER_REFUEL_PROFIT":6,"FLEETCARRIER_REARM_TOTAL":5,"FLEETCARRIER_OUTFITTING_SOLD":4,"FLEETCARRIER_OUTFITTING_PROFIT":3,"FLEETCARRIER_IMPORT_TOTAL":2,"FLEETCARRIER_EXPORT_TOTAL":1,"FLEETCARRIER_DISTANCE_TRAVELLED":)" +
           distance + "}";
}
// Expected written form of the section built by fleetcarrier_input.
std::string fleetcarrier_written(const std::string& distance) {
    // The distance leads because it is first in member order. Callers pass its written text, which
    // need not match the read text: 12345 becomes 12345.0.
    return R"({"FLEETCARRIER_DISTANCE_TRAVELLED":)" + distance +
           R"(,"FLEETCARRIER_EXPORT_TOTAL":1,"FLEETCARRIER_IMPORT_TOTAL":2,"FLEETCARRIER_OUTFITTING_PROFIT":3,"FLEETCARRIER_OUTFITTING_SOLD":4,"FLEETCARRIER_REARM_TOTAL":5,"FLEETCARRIER_REFUEL_PROFIT":6,"FLEETCARRIER_REFUEL_TOTAL":7,"FLEETCARRIER_REPAIRS_TOTAL":8,"FLEETCARRIER_SHIPYARD_PROFIT":9,"FLEETCARRIER_SHIPYARD_SOLD":10,"FLEETCARRIER_STOLENPROFIT_TOTAL":11,"FLEETCARRIER_STOLENSPEND_TOTAL":12,"FLEETCARRIER_TOTAL_JUMPS":13,"FLEETCARRIER_TRADEPROFIT_TOTAL":14,"FLEETCARRIER_TRADESPEND_TOTAL":15,"FLEETCARRIER_VOUCHERS_PROFIT":16,"FLEETCARRIER_VOUCHERS_REDEEMED":17})";
}

// Crafting's seven required members, without braces so that cases can append a member. The
// full-section test adds an optional rank, and a duplicate case repeats Recipes_Generated_Rank_3.
const std::string crafting_required =
    R"("Recipes_Generated_Rank_5":7,"Recipes_Generated_Rank_4":6,"Recipes_Generated_Rank_3":5,"Recipes_Generated_Rank_2":4,"Recipes_Generated_Rank_1":3,"Recipes_Generated":2,"Count_Of_Used_Engineers":1)";

// A Statistics line: the required members with `changes` applied.
std::string statistics_line(const Members& changes = {}) {
    // Every case starts from the ten required sections. The changes replace a section, add an
    // optional one, or, in the missing-field cases, leave one out.
    return event_line("Statistics", with_changes(required_members, changes));
}

// The written text of one section of a Statistics line, or "absent". Every
// section's keys are in byte order, so the value tree shows member order.
std::string written_section(const std::string& line, const std::string& key) {
    // Reads the line and serializes the record to its JSON value tree, then looks the section up
    // by key. A null pointer from find means the record holds no such section.
    auto tree = read_event(line).serialize();
    const auto* section = tree.find(key);
    return section ? velk_core::json::to_string(*section) : "absent";
}

TEST(StatisticsRecord, RequiredSectionsOnlyAreWrittenInMemberOrder) {
    // No optional section is written. Top-level keys follow member order, so event falls between
    // Crime and Exploration, and the +02:00 timestamp is written as 10:00:00Z.
    EXPECT_EQ(round_trip(statistics_line()),
              R"({"Bank_Account":)" + bank_written + R"(,"Combat":)" + combat_written + R"(,"Crime":)" + crime_written +
                  R"(,"event":"Statistics","Exploration":)" + exploration_written + R"(,"Mining":)" + mining_written +
                  R"(,"Passengers":)" + passengers_written + R"(,"Search_And_Rescue":)" + rescue_written +
                  R"(,"Smuggling":)" + smuggling_written + R"(,"timestamp":"2024-05-01T10:00:00Z","Trading":)" +
                  trading_written + "}");
}

TEST(StatisticsRecord, EverySectionIsWrittenInMemberOrder) {
    // Every optional section is added, most with their keys in reverse member order.
    // TG_ENCOUNTER_WAKES is null and so written as absent, CQC_KD 2 becomes 2.0, the fleet-carrier
    // distance read as a string stays a string, and Crew read as {} is written as {}.
    const std::string line = statistics_line({
        {"TG_ENCOUNTERS",
         R"({"TG_ENCOUNTER_WAKES":null,"TG_ENCOUNTER_TOTAL_LAST_TIMESTAMP":"3305-06-01 12:00","TG_ENCOUNTER_TOTAL_LAST_SYSTEM":"Maia","TG_ENCOUNTER_TOTAL_LAST_SHIP":"Krait","TG_ENCOUNTER_TOTAL":3,"TG_ENCOUNTER_KILLED":1})"},
        {"Squadron", squadron_input},
        {"Multicrew",
         R"({"Multicrew_Time_Total":5,"Multicrew_Gunner_Time_Total":4,"Multicrew_Fines_Total":3,"Multicrew_Fighter_Time_Total":2,"Multicrew_Credits_Total":1})"},
        {"Material_Trader_Stats", R"({"Trades_Completed":2,"Materials_Traded":1,"Grade_1_Materials_Traded":9})"},
        {"FLEETCARRIER", fleetcarrier_input(R"("12345")")},
        {"Exobiology", exobiology_input},
        {"Crew", "{}"},
        {"Crafting", "{" + crafting_required + R"(,"Recipes_Applied_Rank_1":8})"},
        {"CQC", R"({"CQC_WL":0.5,"CQC_Time_Played":3600,"CQC_Kills":7,"CQC_KD":2,"CQC_Credits_Earned":100})"},
    });
    // The fixed required-section texts are interleaved with the optional sections in member order:
    // CQC after Combat, Crafting and Crew before Crime, then event, Exobiology, Exploration,
    // FLEETCARRIER, and so on to Trading.
    EXPECT_EQ(
        round_trip(line),
        R"({"Bank_Account":)" + bank_written + R"(,"Combat":)" + combat_written +
            R"(,"CQC":{"CQC_Credits_Earned":100,"CQC_KD":2.0,"CQC_Kills":7,"CQC_Time_Played":3600,"CQC_WL":0.5})" +
            R"(,"Crafting":{"Count_Of_Used_Engineers":1,"Recipes_Applied_Rank_1":8,"Recipes_Generated":2,"Recipes_Generated_Rank_1":3,"Recipes_Generated_Rank_2":4,"Recipes_Generated_Rank_3":5,"Recipes_Generated_Rank_4":6,"Recipes_Generated_Rank_5":7})" +
            R"(,"Crew":{},"Crime":)" + crime_written + R"(,"event":"Statistics","Exobiology":)" + exobiology_written +
            R"(,"Exploration":)" + exploration_written + R"(,"FLEETCARRIER":)" + fleetcarrier_written(R"("12345")") +
            R"(,"Material_Trader_Stats":{"Grade_1_Materials_Traded":9,"Materials_Traded":1,"Trades_Completed":2})" +
            R"(,"Mining":)" + mining_written +
            R"(,"Multicrew":{"Multicrew_Credits_Total":1,"Multicrew_Fighter_Time_Total":2,"Multicrew_Fines_Total":3,"Multicrew_Gunner_Time_Total":4,"Multicrew_Time_Total":5})" +
            R"(,"Passengers":)" + passengers_written + R"(,"Search_And_Rescue":)" + rescue_written +
            R"(,"Smuggling":)" + smuggling_written + R"(,"Squadron":)" + squadron_written +
            R"(,"TG_ENCOUNTERS":{"TG_ENCOUNTER_KILLED":1,"TG_ENCOUNTER_TOTAL":3,"TG_ENCOUNTER_TOTAL_LAST_SHIP":"Krait","TG_ENCOUNTER_TOTAL_LAST_SYSTEM":"Maia","TG_ENCOUNTER_TOTAL_LAST_TIMESTAMP":"3305-06-01 12:00"})" +
            R"(,"timestamp":"2024-05-01T10:00:00Z","Trading":)" + trading_written + "}");
}

// Compares key order in the value tree, not in the written record.
TEST(StatisticsRecord, ValueTreeKeepsKeysInByteOrder) {
    // A CQC section is added so the tree holds a key that byte order places before Combat, the
    // reverse of member order.
    auto text = tree(read_event(statistics_line({{"CQC", R"({"CQC_KD":1,"CQC_Kills":1,"CQC_Time_Played":1,"CQC_WL":1})"}})));
    // Capitals first: "CQC" before "Combat", "Trading" before "event".
    EXPECT_LT(text.find(R"("CQC":)"), text.find(R"("Combat":)"));
    // By byte, 'T' (0x54) sorts before 'e' (0x65). Member order ignores case and puts event far
    // ahead of Trading.
    EXPECT_LT(text.find(R"("Trading":)"), text.find(R"("event":)"));
    // Both keys start lowercase, so byte order agrees with member order here.
    EXPECT_LT(text.find(R"("event":)"), text.find(R"("timestamp":)"));
}

// Every section, and the record itself, must refuse keys it does not declare.
TEST(StatisticsRecord, EveryRecordIsStrict) {
    // All eighteen sections, required and optional alike.
    const char* sections[] = {"Bank_Account", "Combat", "CQC", "Crafting", "Crew", "Crime", "Exobiology",
                              "Exploration", "FLEETCARRIER", "Material_Trader_Stats", "Mining", "Multicrew",
                              "Passengers", "Search_And_Rescue", "Smuggling", "Squadron", "TG_ENCOUNTERS", "Trading"};
    // rfind(prefix, 0) == 0 tests that the error starts with the prefix. In sections that have
    // required members, {"Foo":1} lacks them all, so passing needs the unknown key to be reported
    // before any missing one. The key is streamed so a failure names its section.
    for (const char* key : sections)
        EXPECT_EQ(read_error(statistics_line({{key, R"({"Foo":1})"}})).rfind("unknown field `Foo`, expected ", 0), 0u)
            << key;
    // An unknown top-level key is refused with the same kind of text.
    EXPECT_EQ(read_error(statistics_line({{"Foo", "1"}})).rfind("unknown field `Foo`, expected ", 0), 0u);
}

TEST(StatisticsRecord, PositionalFormReadsLikeTheObjectForm) {
    // The 19 members in member order, nulls at the optional sections.
    std::string array = R"(["Statistics",)";
    // Returns a required section's JSON text. Every other key, meaning each optional section, gets
    // null, which the positional form reads as absent.
    auto value_of = [](const std::string& key) {
        // Linear search over the ten required members.
        for (const auto& [k, v] : required_members)
            if (k == key) return v;
        return std::string("null");
    };
    // Positional order is member order without event: nineteen entries, with timestamp between
    // TG_ENCOUNTERS and Trading.
    const char* keys[] = {"Bank_Account", "Combat", "CQC", "Crafting", "Crew", "Crime", "Exobiology",
                          "Exploration", "FLEETCARRIER", "Material_Trader_Stats", "Mining", "Multicrew",
                          "Passengers", "Search_And_Rescue", "Smuggling", "Squadron", "TG_ENCOUNTERS",
                          "timestamp", "Trading"};
    // A comma goes before each value except the first, because the event name already opened the
    // array.
    for (std::size_t i = 0; i < std::size(keys); ++i) array += (i ? "," : "") + value_of(keys[i]);
    // The positional and object forms must write the same record.
    EXPECT_EQ(round_trip(array + "]"), round_trip(statistics_line()));
    // Lists longer than the record get the generic sequence-length text, counting 20 values here,
    // not the struct text used for short lists.
    EXPECT_EQ(read_error(array + ",1]"), "invalid length 20, expected 19 elements in sequence");
    // Bank_Account and Combat fill positions 0 and 1. CQC, Crafting and Crew at 2 to 4 are
    // optional, so reading stops at Crime, the required member at 5, reported as length 5.
    EXPECT_EQ(read_error(R"(["Statistics",)" + value_of("Bank_Account") + "," + value_of("Combat") + "]"),
              "invalid length 5, expected struct Statistics with 19 elements");
}

// A section given by name or by position, and what it is written as.
struct SectionCase {
    // Becomes the suffix of the generated test name, so it may hold only letters, digits and
    // underscores.
    std::string label;
    // The section key, given to statistics_line as a change and then looked up in the written
    // tree.
    std::string key;
    // Raw JSON for the section: an object, a positional array or null.
    std::string value;
    std::string written;  // "absent" when the section is left out
};
// gtest prints a parameter through this overload when a case fails. The expected text is left out,
// since the assertion already shows it.
void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.key << ": " << c.value; }

// Parameterised fixture with no state of its own; the instantiations below supply the cases.
class StatisticsSections : public testing::TestWithParam<SectionCase> {};

TEST_P(StatisticsSections, ReadsAndWrites) {
    const auto& c = GetParam();
    // The line carries just this one change on top of the required sections. The input is streamed
    // again so a failure shows it beside the compared texts.
    EXPECT_EQ(written_section(statistics_line({{c.key, c.value}}), c.key), c.written) << c.value;
}

// Bank_Account_ByPosition gives eleven of sixteen values: nulls at 2 and 8 leave those optional
// members out, 4 at position 3 is Premium_Stock_Bought, and positions 11 to 15 are omitted as
// optional. Combat_ByPosition likewise nulls 6 to 16 and puts Highest_Single_Reward at 17. A null
// optional section is absent, as is any member given null. Whole numbers in float members gain .0.
// The TG timestamp is plain text, so any string is kept.
INSTANTIATE_TEST_SUITE_P(
    Statistics, StatisticsSections,
    testing::Values(
        SectionCase{"CQC_Null", "CQC", "null", "absent"},
        SectionCase{"FLEETCARRIER_Null", "FLEETCARRIER", "null", "absent"},
        SectionCase{"Crew_Empty", "Crew", "{}", "{}"},
        SectionCase{"Crew_ByPosition", "Crew", "[null,3]", R"({"NpcCrew_Fired":3})"},
        SectionCase{"Crew_NullMemberLeftOut",
                    "Crew", R"({"NpcCrew_TotalWages":null,"NpcCrew_Hired":2})", R"({"NpcCrew_Hired":2})"},
        SectionCase{"Bank_Account_LargestWealth", "Bank_Account",
                    R"({"Current_Wealth":9223372036854775807,"Insurance_Claims":2,"Spent_On_Ammo_Consumables":3,"Spent_On_Fuel":4,"Spent_On_Insurance":5,"Spent_On_Outfitting":6,"Spent_On_Repairs":7,"Spent_On_Ships":8,"Suits_Owned":null})",
                    R"({"Current_Wealth":9223372036854775807,"Insurance_Claims":2,"Spent_On_Ammo_Consumables":3,"Spent_On_Fuel":4,"Spent_On_Insurance":5,"Spent_On_Outfitting":6,"Spent_On_Repairs":7,"Spent_On_Ships":8})"},
        SectionCase{"Bank_Account_ByPosition", "Bank_Account", "[1,2,null,4,5,6,7,8,null,10,11]",
                    R"({"Current_Wealth":1,"Insurance_Claims":2,"Premium_Stock_Bought":4,"Spent_On_Ammo_Consumables":5,"Spent_On_Fuel":6,"Spent_On_Insurance":7,"Spent_On_Outfitting":8,"Spent_On_Repairs":10,"Spent_On_Ships":11})"},
        // The distance travelled keeps the alternative it was read as.
        SectionCase{"FLEETCARRIER_IntegerDistance",
                    "FLEETCARRIER", fleetcarrier_input("12345"), fleetcarrier_written("12345.0")},
        SectionCase{"FLEETCARRIER_NegativeDistance",
                    "FLEETCARRIER", fleetcarrier_input("-3"), fleetcarrier_written("-3.0")},
        SectionCase{"FLEETCARRIER_FractionDistance",
                    "FLEETCARRIER", fleetcarrier_input("0.5"), fleetcarrier_written("0.5")},
        SectionCase{"FLEETCARRIER_StringDistance",
                    "FLEETCARRIER", fleetcarrier_input(R"("0.5")"), fleetcarrier_written(R"("0.5")")},
        SectionCase{"Combat_ByPosition",
                    "Combat", "[1,2,3,4,5,6,null,null,null,null,null,null,null,null,null,null,null,7]",
                    R"({"Assassination_Profits":1,"Assassinations":2,"Bounties_Claimed":3,"Bounty_Hunting_Profit":4.0,"Combat_Bond_Profits":5,"Combat_Bonds":6,"Highest_Single_Reward":7})"},
        SectionCase{"Crime_ByPosition", "Crime", "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17]",
                    R"({"Bounties_Received":1,"Citizens_Murdered":2,"Data_Stolen":3,"Fines":4,"Goods_Stolen":5,"Guards_Murdered":6,"Highest_Bounty":7,"Malware_Uploaded":8,"Notoriety":9,"Omnipol_Murdered":10,"Production_Sabotage":11,"Production_Theft":12,"Profiles_Cloned":13,"Sample_Stolen":14,"Settlements_State_Shutdown":15,"Total_Bounties":16,"Total_Fines":17})"},
        SectionCase{"Smuggling_ByPosition", "Smuggling", "[1.5,2,3,4,5]",
                    R"({"Average_Profit":1.5,"Black_Markets_Profits":2,"Black_Markets_Traded_With":3,"Highest_Single_Transaction":4,"Resources_Smuggled":5})"},
        SectionCase{"TG_ENCOUNTERS_ByPosition", "TG_ENCOUNTERS", R"([1,2,3,"Krait","Maia","not a date"])",
                    R"({"TG_ENCOUNTER_IMPRINT":1,"TG_ENCOUNTER_KILLED":2,"TG_ENCOUNTER_TOTAL":3,"TG_ENCOUNTER_TOTAL_LAST_SHIP":"Krait","TG_ENCOUNTER_TOTAL_LAST_SYSTEM":"Maia","TG_ENCOUNTER_TOTAL_LAST_TIMESTAMP":"not a date"})"},
        SectionCase{"CQC_ByPosition", "CQC", "[100,1.5,7,3600,0.5]",
                    R"({"CQC_Credits_Earned":100,"CQC_KD":1.5,"CQC_Kills":7,"CQC_Time_Played":3600,"CQC_WL":0.5})"},
        SectionCase{"Crafting_ByPosition", "Crafting", "[1,2,3,4,5,6,7,8,9,10,11,12,13,14]",
                    R"({"Count_Of_Used_Engineers":1,"Recipes_Applied":2,"Recipes_Applied_On_Previously_Modified_Modules":3,"Recipes_Applied_Rank_1":4,"Recipes_Applied_Rank_2":5,"Recipes_Applied_Rank_3":6,"Recipes_Applied_Rank_4":7,"Recipes_Applied_Rank_5":8,"Recipes_Generated":9,"Recipes_Generated_Rank_1":10,"Recipes_Generated_Rank_2":11,"Recipes_Generated_Rank_3":12,"Recipes_Generated_Rank_4":13,"Recipes_Generated_Rank_5":14})"},
        SectionCase{"Material_Trader_Stats_ByPosition",
                    "Material_Trader_Stats", "[null,null,null,null,null,null,null,null,1,2,3]",
                    R"({"Materials_Traded":1,"Raw_Materials_Traded":2,"Trades_Completed":3})"},
        SectionCase{"Exploration_ByPosition", "Exploration", "[null,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19]",
                    R"({"Exploration_Profits":2,"First_Footfalls":3,"Fuel_Purchased":4,"Fuel_Scooped":5,"Greatest_Distance_From_Start":6.0,"Highest_Payout":7,"OnFoot_Distance_Travelled":8,"Planet_Footfalls":9,"Planets_Scanned_To_Level_2":10,"Planets_Scanned_To_Level_3":11,"Settlements_Visited":12,"Shuttle_Distance_Travelled":13.0,"Shuttle_Journeys":14,"Spent_On_Shuttles":15,"Systems_Visited":16,"Time_Played":17,"Total_Hyperspace_Distance":18,"Total_Hyperspace_Jumps":19})"},
        SectionCase{"Mining_ByPositionWithoutMaterials",
                    "Mining", "[null,10,20]", R"({"Mining_Profits":10,"Quantity_Mined":20})"},
        SectionCase{"Mining_ByPosition",
                    "Mining", "[5,10,20]", R"({"Materials_Collected":5,"Mining_Profits":10,"Quantity_Mined":20})"},
        SectionCase{"Trading_ByPosition", "Trading", "[null,1,null,null,2,3,4,5]",
                    R"({"Average_Profit":1.0,"Highest_Single_Transaction":2,"Market_Profits":3,"Markets_Traded_With":4,"Resources_Traded":5})"},
        SectionCase{"Search_And_Rescue_ByPosition", "Search_And_Rescue", "[1,2,3,4,5,6,7,8,9]",
                    R"({"Maglocks_Opened":1,"Panels_Opened":2,"Salvage_Illegal_POI":3,"Salvage_Illegal_Settlements":4,"Salvage_Legal_POI":5,"Salvage_Legal_Settlements":6,"SearchRescue_Count":7,"SearchRescue_Profit":8,"SearchRescue_Traded":9})"},
        SectionCase{"Passengers_ByPosition", "Passengers", "[null,1,2,null,3,4]", passengers_written}),
    [](const auto& test) { return std::string(test.param.label); });

// A line and the error that refuses it.
class StatisticsErrors : public testing::TestWithParam<Labelled<ErrorCase>> {};

// Each parameter holds one line and the error it must give; the label only names the case.
TEST_P(StatisticsErrors, RefusesTheLine) { expect_error(GetParam().c); }

// Errors about whole sections. A null is refused for the required Combat, though an optional
// section given null reads as absent. MissingCombat leaves out both Combat and Mining, and Combat
// is named because it comes first in member order. The expected-one-of lists hold all nineteen
// members in member order, but not event.
INSTANTIATE_TEST_SUITE_P(
    Event, StatisticsErrors,
    testing::Values(
        Labelled<ErrorCase>{"NullCombat",
                            {statistics_line({{"Combat", "null"}}), "invalid type: null, expected struct Combat"}},
        Labelled<ErrorCase>{"MissingCombat",
                            {statistics_line({{"Combat", ""}, {"Mining", ""}}), "missing field `Combat`"}},
        // "timestamp" comes before "Trading" in member order.
        Labelled<ErrorCase>{"MissingTimestampBeforeTrading",
                            {statistics_line({{"Trading", ""}, {"timestamp", ""}}), "missing field `timestamp`"}},
        Labelled<ErrorCase>{"UnknownCqc",
                            {statistics_line({{"Cqc", "{}"}}),
                             "unknown field `Cqc`, expected one of `Bank_Account`, `Combat`, `CQC`, `Crafting`, "
                             "`Crew`, `Crime`, `Exobiology`, `Exploration`, `FLEETCARRIER`, "
                             "`Material_Trader_Stats`, `Mining`, `Multicrew`, `Passengers`, `Search_And_Rescue`, "
                             "`Smuggling`, `Squadron`, `TG_ENCOUNTERS`, `timestamp`, `Trading`"}},
        Labelled<ErrorCase>{"DuplicateSquadron",
                            {with_extra(statistics_line({{"Squadron", squadron_input}}), "Squadron", squadron_input),
                             "duplicate field `Squadron`"}},
        // The first problem in input order wins over a missing member.
        Labelled<ErrorCase>{"UnknownTimestampBeforeMissingCombat",
                            {with_extra(statistics_line({{"Combat", ""}}), "Timestamp", "1"),
                             "unknown field `Timestamp`, expected one of `Bank_Account`, `Combat`, `CQC`, "
                             "`Crafting`, `Crew`, `Crime`, `Exobiology`, `Exploration`, `FLEETCARRIER`, "
                             "`Material_Trader_Stats`, `Mining`, `Multicrew`, `Passengers`, `Search_And_Rescue`, "
                             "`Smuggling`, `Squadron`, `TG_ENCOUNTERS`, `timestamp`, `Trading`"}}),
    [](const auto& test) { return std::string(test.param.label); });

// Errors inside sections. Short positional lists report the position of the first required member
// they lack. Crime [1..7] fills 0 to 6, skips the optional 7 to 14, and stops at Total_Bounties,
// 15. Trading [] reports 1 because Assets_Sold at 0 is optional. Integer members refuse floats
// even when whole (Fines 1500.0). Numbers beyond i64 are value errors, not type errors. A lone
// member with a bad type fails on its type before any missing member is named.
INSTANTIATE_TEST_SUITE_P(
    Sections, StatisticsErrors,
    testing::Values(
        Labelled<ErrorCase>{"Bank_Account_Integer",
                            {statistics_line({{"Bank_Account", "5"}}),
                             "invalid type: integer `5`, expected struct BankAccount"}},
        Labelled<ErrorCase>{"Bank_Account_Length2",
                            {statistics_line({{"Bank_Account", "[1,2]"}}),
                             "invalid length 4, expected struct BankAccount with 16 elements"}},
        Labelled<ErrorCase>{"Bank_Account_Length17",
                            {statistics_line({{"Bank_Account", "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17]"}}),
                             "invalid length 17, expected 16 elements in sequence"}},
        Labelled<ErrorCase>{"Bank_Account_WealthOutOfRange",
                            {statistics_line({{"Bank_Account", R"({"Current_Wealth":9223372036854775808})"}}),
                             "invalid value: integer `9223372036854775808`, expected i64"}},
        Labelled<ErrorCase>{"Bank_Account_FloatWealth",
                            {statistics_line({{"Bank_Account", R"({"Current_Wealth":1.5})"}}),
                             "invalid type: floating point `1.5`, expected i64"}},
        Labelled<ErrorCase>{"Bank_Account_NullWealth",
                            {statistics_line({{"Bank_Account", R"({"Current_Wealth":null})"}}),
                             "invalid type: null, expected i64"}},
        Labelled<ErrorCase>{"Bank_Account_MissingSpentOnFuel",
                            {statistics_line({{"Bank_Account",
                                               R"({"Current_Wealth":1,"Insurance_Claims":2,"Spent_On_Ammo_Consumables":3,"Spent_On_Insurance":5,"Spent_On_Outfitting":6,"Spent_On_Repairs":7})"}}),
                             "missing field `Spent_On_Fuel`"}},
        Labelled<ErrorCase>{"FLEETCARRIER_NullDistance",
                            {statistics_line({{"FLEETCARRIER", fleetcarrier_input("null")}}),
                             "data did not match any variant of untagged enum FleetcarrierDistanceTravelled"}},
        Labelled<ErrorCase>{"FLEETCARRIER_BooleanDistance",
                            {statistics_line({{"FLEETCARRIER", fleetcarrier_input("true")}}),
                             "data did not match any variant of untagged enum FleetcarrierDistanceTravelled"}},
        Labelled<ErrorCase>{"FLEETCARRIER_ArrayDistance",
                            {statistics_line({{"FLEETCARRIER", fleetcarrier_input("[1]")}}),
                             "data did not match any variant of untagged enum FleetcarrierDistanceTravelled"}},
        Labelled<ErrorCase>{"FLEETCARRIER_ObjectDistance",
                            {statistics_line({{"FLEETCARRIER", fleetcarrier_input("{}")}}),
                             "data did not match any variant of untagged enum FleetcarrierDistanceTravelled"}},
        Labelled<ErrorCase>{"FLEETCARRIER_MissingExportTotal",
                            {statistics_line({{"FLEETCARRIER", R"({"FLEETCARRIER_DISTANCE_TRAVELLED":1})"}}),
                             "missing field `FLEETCARRIER_EXPORT_TOTAL`"}},
        Labelled<ErrorCase>{"FLEETCARRIER_Length17",
                            {statistics_line({{"FLEETCARRIER", "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17]"}}),
                             "invalid length 17, expected struct Fleetcarrier with 18 elements"}},
        Labelled<ErrorCase>{"Combat_NullBountyHuntingProfit",
                            {statistics_line({{"Combat", R"({"Bounty_Hunting_Profit":null})"}}),
                             "invalid type: null, expected f64"}},
        Labelled<ErrorCase>{"Combat_FloatCombatBonds",
                            {statistics_line({{"Combat", R"({"Combat_Bonds":12.5})"}}),
                             "invalid type: floating point `12.5`, expected i64"}},
        Labelled<ErrorCase>{"Combat_DuplicateConflictZoneHigh",
                            {statistics_line({{"Combat", R"({"ConflictZone_High":null,"ConflictZone_High":1})"}}),
                             "duplicate field `ConflictZone_High`"}},
        Labelled<ErrorCase>{"Combat_Length17",
                            {statistics_line({{"Combat", "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17]"}}),
                             "invalid length 17, expected struct Combat with 27 elements"}},
        Labelled<ErrorCase>{"Combat_Length3",
                            {statistics_line({{"Combat", "[1,2,3]"}}),
                             "invalid length 3, expected struct Combat with 27 elements"}},
        Labelled<ErrorCase>{"Crime_Integer",
                            {statistics_line({{"Crime", "7"}}), "invalid type: integer `7`, expected struct Crime"}},
        Labelled<ErrorCase>{"Crime_Length7",
                            {statistics_line({{"Crime", "[1,2,3,4,5,6,7]"}}),
                             "invalid length 15, expected struct Crime with 23 elements"}},
        Labelled<ErrorCase>{"Crime_FloatFines",
                            {statistics_line({{"Crime", R"({"Fines":1500.0})"}}),
                             "invalid type: floating point `1500.0`, expected i64"}},
        Labelled<ErrorCase>{"Crime_LowercaseNotoriety",
                            {statistics_line({{"Crime", R"({"notoriety":1})"}}),
                             "unknown field `notoriety`, expected one of `Bounties_Received`, `Citizens_Murdered`, "
                             "`Data_Stolen`, `Fines`, `Goods_Stolen`, `Guards_Murdered`, `Highest_Bounty`, "
                             "`Malware_Uploaded`, `Notoriety`, `Omnipol_Murdered`, `Production_Sabotage`, "
                             "`Production_Theft`, `Profiles_Cloned`, `Sample_Stolen`, "
                             "`Settlements_State_Shutdown`, `Total_Bounties`, `Total_Fines`, `Total_Murders`, "
                             "`Total_Stolen`, `Turrets_Destroyed`, `Turrets_Overloaded`, `Turrets_Total`, "
                             "`Value_Stolen_StateChange`"}},
        Labelled<ErrorCase>{"Smuggling_Boolean",
                            {statistics_line({{"Smuggling", "true"}}),
                             "invalid type: boolean `true`, expected struct Smuggling"}},
        Labelled<ErrorCase>{"Smuggling_Length6",
                            {statistics_line({{"Smuggling", "[1.5,2,3,4,5,6]"}}),
                             "invalid length 6, expected 5 elements in sequence"}},
        Labelled<ErrorCase>{"Smuggling_UnknownGoodsStolen",
                            {statistics_line({{"Smuggling", R"({"Goods_Stolen":1})"}}),
                             "unknown field `Goods_Stolen`, expected one of `Average_Profit`, `Black_Markets_Profits`, "
                             "`Black_Markets_Traded_With`, `Highest_Single_Transaction`, `Resources_Smuggled`"}},
        Labelled<ErrorCase>{"Squadron_String",
                            {statistics_line({{"Squadron", "\"x\""}}),
                             R"(invalid type: string "x", expected struct Squadron)"}},
        Labelled<ErrorCase>{"Squadron_MissingCommoditiesDeposited",
                            {statistics_line({{"Squadron", R"({"Squadron_Leaderboard_podiums":1})"}}),
                             "missing field `Squadron_Bank_Commodities_Deposited_Num`"}},
        Labelled<ErrorCase>{"Squadron_StringPodiums",
                            {statistics_line({{"Squadron", R"({"Squadron_Leaderboard_podiums":"12"})"}}),
                             R"(invalid type: string "12", expected i64)"}},
        Labelled<ErrorCase>{"Squadron_PodiumsOutOfRange",
                            {statistics_line({{"Squadron", R"({"Squadron_Leaderboard_podiums":18446744073709551615})"}}),
                             "invalid value: integer `18446744073709551615`, expected i64"}},
        Labelled<ErrorCase>{"TG_ENCOUNTERS_IntegerTimestamp",
                            {statistics_line({{"TG_ENCOUNTERS", R"({"TG_ENCOUNTER_TOTAL_LAST_TIMESTAMP":5})"}}),
                             "invalid type: integer `5`, expected a string"}},
        Labelled<ErrorCase>{"TG_ENCOUNTERS_Length2",
                            {statistics_line({{"TG_ENCOUNTERS", "[1,2]"}}),
                             "invalid length 2, expected struct TgEncounters with 8 elements"}},
        Labelled<ErrorCase>{"TG_ENCOUNTERS_DuplicateKilled",
                            {statistics_line({{"TG_ENCOUNTERS", R"({"TG_ENCOUNTER_KILLED":null,"TG_ENCOUNTER_KILLED":1})"}}),
                             "duplicate field `TG_ENCOUNTER_KILLED`"}},
        Labelled<ErrorCase>{"Crew_Length5",
                            {statistics_line({{"Crew", "[1,2,3,4,5]"}}),
                             "invalid length 5, expected 4 elements in sequence"}},
        Labelled<ErrorCase>{"Crew_FloatWages",
                            {statistics_line({{"Crew", R"({"NpcCrew_TotalWages":1.5})"}}),
                             "invalid type: floating point `1.5`, expected i64"}},
        Labelled<ErrorCase>{"Multicrew_Length4",
                            {statistics_line({{"Multicrew", "[1,2,3,4]"}}),
                             "invalid length 4, expected struct Multicrew with 5 elements"}},
        Labelled<ErrorCase>{"CQC_Length1",
                            {statistics_line({{"CQC", "[100]"}}),
                             "invalid length 1, expected struct Cqc with 5 elements"}},
        Labelled<ErrorCase>{"CQC_StringKD",
                            {statistics_line({{"CQC", R"({"CQC_KD":"1.2"})"}}),
                             R"(invalid type: string "1.2", expected f64)"}},
        Labelled<ErrorCase>{"Trading_Length0",
                            {statistics_line({{"Trading", "[]"}}),
                             "invalid length 1, expected struct Trading with 8 elements"}},
        Labelled<ErrorCase>{"Trading_UnknownMiningProfits",
                            {statistics_line({{"Trading", R"({"Mining_Profits":1})"}}),
                             "unknown field `Mining_Profits`, expected one of `Assets_Sold`, `Average_Profit`, "
                             "`Data_Sold`, `Goods_Sold`, `Highest_Single_Transaction`, `Market_Profits`, "
                             "`Markets_Traded_With`, `Resources_Traded`"}},
        Labelled<ErrorCase>{"Mining_Length2",
                            {statistics_line({{"Mining", "[5,10]"}}),
                             "invalid length 2, expected struct Mining with 3 elements"}},
        Labelled<ErrorCase>{"Mining_MissingQuantityMined",
                            {statistics_line({{"Mining", R"({"Mining_Profits":1})"}}),
                             "missing field `Quantity_Mined`"}},
        Labelled<ErrorCase>{"Crafting_Length1",
                            {statistics_line({{"Crafting", "[1]"}}),
                             "invalid length 8, expected struct Crafting with 23 elements"}},
        Labelled<ErrorCase>{"Crafting_DuplicateRank3",
                            {statistics_line({{"Crafting", "{" + crafting_required + R"(,"Recipes_Generated_Rank_3":5})"}}),
                             "duplicate field `Recipes_Generated_Rank_3`"}},
        Labelled<ErrorCase>{"Material_Trader_Stats_Length9",
                            {statistics_line({{"Material_Trader_Stats", "[1,2,3,4,5,6,7,8,9]"}}),
                             "invalid length 10, expected struct MaterialTraderStats with 11 elements"}},
        Labelled<ErrorCase>{"Exploration_Length2",
                            {statistics_line({{"Exploration", "[7,8]"}}),
                             "invalid length 5, expected struct Exploration with 19 elements"}},
        Labelled<ErrorCase>{"Exploration_FloatHyperspaceDistance",
                            {statistics_line({{"Exploration", R"({"Total_Hyperspace_Distance":1234.5})"}}),
                             "invalid type: floating point `1234.5`, expected i64"}},
        Labelled<ErrorCase>{"Exploration_MissingHighestPayout",
                            {statistics_line({{"Exploration", R"({"Exploration_Profits":1,"Greatest_Distance_From_Start":1,"Planets_Scanned_To_Level_2":1,"Planets_Scanned_To_Level_3":1,"Systems_Visited":1,"Total_Hyperspace_Distance":1,"Total_Hyperspace_Jumps":1})"}}),
                             "missing field `Highest_Payout`"}},
        Labelled<ErrorCase>{"Exobiology_Length10",
                            {statistics_line({{"Exobiology", "[1,2,3,4,5,6,7,8,9,10]"}}),
                             "invalid length 10, expected struct Exobiology with 11 elements"}},
        Labelled<ErrorCase>{"Passengers_Length3",
                            {statistics_line({{"Passengers", "[1,2,3]"}}),
                             "invalid length 4, expected struct Passengers with 6 elements"}},
        Labelled<ErrorCase>{"Search_And_Rescue_Null",
                            {statistics_line({{"Search_And_Rescue", "null"}}),
                             "invalid type: null, expected struct SearchAndRescue"}},
        Labelled<ErrorCase>{"Search_And_Rescue_Length1",
                            {statistics_line({{"Search_And_Rescue", "[1]"}}),
                             "invalid length 6, expected struct SearchAndRescue with 11 elements"}}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
