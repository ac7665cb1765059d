/*
 * Declares the Statistics event as one top-level record that nests one section record per journal
 * object. Each section is a struct followed by a VELK_RECORD list marking every member as required
 * or optional. Every section is declared before Statistics, so the member types are complete where
 * they are used. Only Statistics is given VELK_EVENT_RECORD; the sections have no event name or
 * timestamp of their own and are read only as members of it. Several sections are themselves
 * optional in Statistics, so a missing object leaves that member empty, while a present one must
 * still carry its own required keys.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::statistics {

// The commander's lifetime counters, one section record per journal object.
// Fields whose type shares their key's name are qualified (`statistics::Combat
// Combat`) so that the member does not change what the type name means.

// The carrier's distance travelled: the game writes it as text or as a number.
using FleetcarrierDistanceTravelled = TextOrNumber<"FleetcarrierDistanceTravelled">;

// Money and ownership counters. Every field is a whole-number int64, and the Spent_On_ totals
// split spending by kind, with no member holding their sum.
struct BankAccount {
    // Required, and Statistics requires Bank_Account, so a Statistics object whose bank section
    // lacks this key does not read.
    std::int64_t Current_Wealth;
    std::int64_t Insurance_Claims;
    // Optional members such as this one hold an empty std::optional when the key is absent, and
    // that has to be tested before use rather than treated as zero.
    std::optional<std::int64_t> Owned_Ship_Count;
    std::optional<std::int64_t> Premium_Stock_Bought;
    std::int64_t Spent_On_Ammo_Consumables;
    std::int64_t Spent_On_Fuel;
    std::int64_t Spent_On_Insurance;
    std::int64_t Spent_On_Outfitting;
    std::optional<std::int64_t> Spent_On_Premium_Stock;
    std::int64_t Spent_On_Repairs;
    std::int64_t Spent_On_Ships;
    std::optional<std::int64_t> Spent_On_Suit_Consumables;
    std::optional<std::int64_t> Spent_On_Suits;
    std::optional<std::int64_t> Spent_On_Weapons;
    std::optional<std::int64_t> Suits_Owned;
    std::optional<std::int64_t> Weapons_Owned;
};
// Keys are listed in the same order as the members. Every record here pairs VELK_REQUIRED with
// plain members and VELK_OPTIONAL with std::optional ones; eight of BankAccount's sixteen keys are
// required.
VELK_RECORD(BankAccount, strict,
    VELK_REQUIRED(Current_Wealth),
    VELK_REQUIRED(Insurance_Claims),
    VELK_OPTIONAL(Owned_Ship_Count),
    VELK_OPTIONAL(Premium_Stock_Bought),
    VELK_REQUIRED(Spent_On_Ammo_Consumables),
    VELK_REQUIRED(Spent_On_Fuel),
    VELK_REQUIRED(Spent_On_Insurance),
    VELK_REQUIRED(Spent_On_Outfitting),
    VELK_OPTIONAL(Spent_On_Premium_Stock),
    VELK_REQUIRED(Spent_On_Repairs),
    VELK_REQUIRED(Spent_On_Ships),
    VELK_OPTIONAL(Spent_On_Suit_Consumables),
    VELK_OPTIONAL(Spent_On_Suits),
    VELK_OPTIONAL(Spent_On_Weapons),
    VELK_OPTIONAL(Suits_Owned),
    VELK_OPTIONAL(Weapons_Owned))

struct Combat {
    std::int64_t Assassination_Profits;
    std::int64_t Assassinations;
    std::int64_t Bounties_Claimed;
    // A double, the one non-integer member of Combat, so this profit may carry a fractional part
    // that the other profit fields cannot.
    double Bounty_Hunting_Profit;
    std::int64_t Combat_Bond_Profits;
    std::int64_t Combat_Bonds;
    // The eight ConflictZone keys, each count with a _Wins partner, are all optional.
    // ConflictZone_Total is read from its own key and never computed here from High, Medium and
    // Low.
    std::optional<std::int64_t> ConflictZone_High;
    std::optional<std::int64_t> ConflictZone_High_Wins;
    std::optional<std::int64_t> ConflictZone_Low;
    std::optional<std::int64_t> ConflictZone_Low_Wins;
    std::optional<std::int64_t> ConflictZone_Medium;
    std::optional<std::int64_t> ConflictZone_Medium_Wins;
    std::optional<std::int64_t> ConflictZone_Total;
    std::optional<std::int64_t> ConflictZone_Total_Wins;
    std::optional<std::int64_t> Dropships_Booked;
    std::optional<std::int64_t> Dropships_Cancelled;
    std::optional<std::int64_t> Dropships_Taken;
    // Required among mostly optional neighbours. It is read as written, not kept up to date from
    // rewards by this code.
    std::int64_t Highest_Single_Reward;
    // The six OnFoot_ counters are optional and kept apart from the ship counters above; for
    // example, OnFoot_Combat_Bonds is not added into Combat_Bonds.
    std::optional<std::int64_t> OnFoot_Combat_Bonds;
    std::optional<std::int64_t> OnFoot_Combat_Bonds_Profits;
    std::optional<std::int64_t> OnFoot_Scavs_Killed;
    std::optional<std::int64_t> OnFoot_Ships_Destroyed;
    std::optional<std::int64_t> OnFoot_Skimmers_Killed;
    std::optional<std::int64_t> OnFoot_Vehicles_Destroyed;
    std::optional<std::int64_t> Settlement_Conquered;
    std::optional<std::int64_t> Settlement_Defended;
    std::optional<std::int64_t> Skimmers_Killed;
};
// Seven keys are required: the six assassination, bounty and bond totals, and
// Highest_Single_Reward. The other twenty are optional.
VELK_RECORD(Combat, strict,
    VELK_REQUIRED(Assassination_Profits),
    VELK_REQUIRED(Assassinations),
    VELK_REQUIRED(Bounties_Claimed),
    VELK_REQUIRED(Bounty_Hunting_Profit),
    VELK_REQUIRED(Combat_Bond_Profits),
    VELK_REQUIRED(Combat_Bonds),
    VELK_OPTIONAL(ConflictZone_High),
    VELK_OPTIONAL(ConflictZone_High_Wins),
    VELK_OPTIONAL(ConflictZone_Low),
    VELK_OPTIONAL(ConflictZone_Low_Wins),
    VELK_OPTIONAL(ConflictZone_Medium),
    VELK_OPTIONAL(ConflictZone_Medium_Wins),
    VELK_OPTIONAL(ConflictZone_Total),
    VELK_OPTIONAL(ConflictZone_Total_Wins),
    VELK_OPTIONAL(Dropships_Booked),
    VELK_OPTIONAL(Dropships_Cancelled),
    VELK_OPTIONAL(Dropships_Taken),
    VELK_REQUIRED(Highest_Single_Reward),
    VELK_OPTIONAL(OnFoot_Combat_Bonds),
    VELK_OPTIONAL(OnFoot_Combat_Bonds_Profits),
    VELK_OPTIONAL(OnFoot_Scavs_Killed),
    VELK_OPTIONAL(OnFoot_Ships_Destroyed),
    VELK_OPTIONAL(OnFoot_Skimmers_Killed),
    VELK_OPTIONAL(OnFoot_Vehicles_Destroyed),
    VELK_OPTIONAL(Settlement_Conquered),
    VELK_OPTIONAL(Settlement_Defended),
    VELK_OPTIONAL(Skimmers_Killed))

struct Cqc {
    // Optional, while the four other CQC members are required, so a CQC object lacking credits
    // still reads.
    std::optional<std::int64_t> CQC_Credits_Earned;
    // CQC_KD and CQC_WL are held as doubles and read as written; nothing here computes them from
    // CQC_Kills or any other count.
    double CQC_KD;
    std::int64_t CQC_Kills;
    std::int64_t CQC_Time_Played;
    double CQC_WL;
};
// The whole section is optional in Statistics, so a journal object with no CQC key leaves that
// member empty instead of failing on these required keys.
VELK_RECORD(Cqc, strict,
    VELK_OPTIONAL(CQC_Credits_Earned),
    VELK_REQUIRED(CQC_KD),
    VELK_REQUIRED(CQC_Kills),
    VELK_REQUIRED(CQC_Time_Played),
    VELK_REQUIRED(CQC_WL))

struct Crafting {
    // Required, as are Recipes_Generated and its five rank keys. The Recipes_Applied family and
    // all suit and weapon counters are optional.
    std::int64_t Count_Of_Used_Engineers;
    std::optional<std::int64_t> Recipes_Applied;
    std::optional<std::int64_t> Recipes_Applied_On_Previously_Modified_Modules;
    // The applied counts per rank are five separate optional keys, and no check ties their values
    // to Recipes_Applied.
    std::optional<std::int64_t> Recipes_Applied_Rank_1;
    std::optional<std::int64_t> Recipes_Applied_Rank_2;
    std::optional<std::int64_t> Recipes_Applied_Rank_3;
    std::optional<std::int64_t> Recipes_Applied_Rank_4;
    std::optional<std::int64_t> Recipes_Applied_Rank_5;
    // The generated total and its rank splits are all required and read independently. For
    // instance, 10 here with ranks summing to 9 is kept as is.
    std::int64_t Recipes_Generated;
    std::int64_t Recipes_Generated_Rank_1;
    std::int64_t Recipes_Generated_Rank_2;
    std::int64_t Recipes_Generated_Rank_3;
    std::int64_t Recipes_Generated_Rank_4;
    std::int64_t Recipes_Generated_Rank_5;
    std::optional<std::int64_t> Spent_On_Crafting;
    // Each suit or weapon counter has a _Full partner; both are optional and read on their own.
    std::optional<std::int64_t> Suit_Mods_Applied;
    std::optional<std::int64_t> Suit_Mods_Applied_Full;
    std::optional<std::int64_t> Suits_Upgraded;
    std::optional<std::int64_t> Suits_Upgraded_Full;
    std::optional<std::int64_t> Weapon_Mods_Applied;
    std::optional<std::int64_t> Weapon_Mods_Applied_Full;
    std::optional<std::int64_t> Weapons_Upgraded;
    std::optional<std::int64_t> Weapons_Upgraded_Full;
};
// Seven of the twenty-three keys are required, and the section itself is optional in Statistics.
VELK_RECORD(Crafting, strict,
    VELK_REQUIRED(Count_Of_Used_Engineers),
    VELK_OPTIONAL(Recipes_Applied),
    VELK_OPTIONAL(Recipes_Applied_On_Previously_Modified_Modules),
    VELK_OPTIONAL(Recipes_Applied_Rank_1),
    VELK_OPTIONAL(Recipes_Applied_Rank_2),
    VELK_OPTIONAL(Recipes_Applied_Rank_3),
    VELK_OPTIONAL(Recipes_Applied_Rank_4),
    VELK_OPTIONAL(Recipes_Applied_Rank_5),
    VELK_REQUIRED(Recipes_Generated),
    VELK_REQUIRED(Recipes_Generated_Rank_1),
    VELK_REQUIRED(Recipes_Generated_Rank_2),
    VELK_REQUIRED(Recipes_Generated_Rank_3),
    VELK_REQUIRED(Recipes_Generated_Rank_4),
    VELK_REQUIRED(Recipes_Generated_Rank_5),
    VELK_OPTIONAL(Spent_On_Crafting),
    VELK_OPTIONAL(Suit_Mods_Applied),
    VELK_OPTIONAL(Suit_Mods_Applied_Full),
    VELK_OPTIONAL(Suits_Upgraded),
    VELK_OPTIONAL(Suits_Upgraded_Full),
    VELK_OPTIONAL(Weapon_Mods_Applied),
    VELK_OPTIONAL(Weapon_Mods_Applied_Full),
    VELK_OPTIONAL(Weapons_Upgraded),
    VELK_OPTIONAL(Weapons_Upgraded_Full))

// The one section without a required member: an empty object reads.
struct Crew {
    std::optional<std::int64_t> NpcCrew_Died;
    std::optional<std::int64_t> NpcCrew_Fired;
    std::optional<std::int64_t> NpcCrew_Hired;
    std::optional<std::int64_t> NpcCrew_TotalWages;
};
// With every key optional, an absent Crew key leaves the Statistics member empty, while an empty
// {} object gives a Crew whose four counters are all unset.
VELK_RECORD(Crew, strict,
    VELK_OPTIONAL(NpcCrew_Died),
    VELK_OPTIONAL(NpcCrew_Fired),
    VELK_OPTIONAL(NpcCrew_Hired),
    VELK_OPTIONAL(NpcCrew_TotalWages))

struct Crime {
    // Required, as are Fines, Highest_Bounty, Total_Bounties and Total_Fines; the eighteen other
    // Crime members are optional.
    std::int64_t Bounties_Received;
    std::optional<std::int64_t> Citizens_Murdered;
    std::optional<std::int64_t> Data_Stolen;
    std::int64_t Fines;
    std::optional<std::int64_t> Goods_Stolen;
    std::optional<std::int64_t> Guards_Murdered;
    std::int64_t Highest_Bounty;
    std::optional<std::int64_t> Malware_Uploaded;
    std::optional<std::int64_t> Notoriety;
    std::optional<std::int64_t> Omnipol_Murdered;
    std::optional<std::int64_t> Production_Sabotage;
    std::optional<std::int64_t> Production_Theft;
    std::optional<std::int64_t> Profiles_Cloned;
    std::optional<std::int64_t> Sample_Stolen;
    std::optional<std::int64_t> Settlements_State_Shutdown;
    std::int64_t Total_Bounties;
    std::int64_t Total_Fines;
    // Optional, although Total_Bounties and Total_Fines are required. The total is read from its
    // key and not derived from Citizens_Murdered, Guards_Murdered or Omnipol_Murdered.
    std::optional<std::int64_t> Total_Murders;
    std::optional<std::int64_t> Total_Stolen;
    std::optional<std::int64_t> Turrets_Destroyed;
    std::optional<std::int64_t> Turrets_Overloaded;
    // Like Total_Murders, this is read from its own key rather than summed from Turrets_Destroyed
    // and Turrets_Overloaded.
    std::optional<std::int64_t> Turrets_Total;
    std::optional<std::int64_t> Value_Stolen_StateChange;
};
// Five required keys out of twenty-three. Crime is required in Statistics, so these five must
// appear in every Statistics object.
VELK_RECORD(Crime, strict,
    VELK_REQUIRED(Bounties_Received),
    VELK_OPTIONAL(Citizens_Murdered),
    VELK_OPTIONAL(Data_Stolen),
    VELK_REQUIRED(Fines),
    VELK_OPTIONAL(Goods_Stolen),
    VELK_OPTIONAL(Guards_Murdered),
    VELK_REQUIRED(Highest_Bounty),
    VELK_OPTIONAL(Malware_Uploaded),
    VELK_OPTIONAL(Notoriety),
    VELK_OPTIONAL(Omnipol_Murdered),
    VELK_OPTIONAL(Production_Sabotage),
    VELK_OPTIONAL(Production_Theft),
    VELK_OPTIONAL(Profiles_Cloned),
    VELK_OPTIONAL(Sample_Stolen),
    VELK_OPTIONAL(Settlements_State_Shutdown),
    VELK_REQUIRED(Total_Bounties),
    VELK_REQUIRED(Total_Fines),
    VELK_OPTIONAL(Total_Murders),
    VELK_OPTIONAL(Total_Stolen),
    VELK_OPTIONAL(Turrets_Destroyed),
    VELK_OPTIONAL(Turrets_Overloaded),
    VELK_OPTIONAL(Turrets_Total),
    VELK_OPTIONAL(Value_Stolen_StateChange))

struct Exobiology {
    // All eleven members are required int64 counters; this section has no optional field.
    std::int64_t First_Logged;
    std::int64_t First_Logged_Profits;
    std::int64_t Organic_Data;
    std::int64_t Organic_Data_Profits;
    std::int64_t Organic_Genus;
    std::int64_t Organic_Genus_Encountered;
    std::int64_t Organic_Planets;
    std::int64_t Organic_Species;
    std::int64_t Organic_Species_Encountered;
    std::int64_t Organic_Systems;
    std::int64_t Organic_Variant_Encountered;
};
// Every key is required, yet Exobiology is optional in Statistics: the object may be absent, but
// once present it must carry all eleven.
VELK_RECORD(Exobiology, strict,
    VELK_REQUIRED(First_Logged),
    VELK_REQUIRED(First_Logged_Profits),
    VELK_REQUIRED(Organic_Data),
    VELK_REQUIRED(Organic_Data_Profits),
    VELK_REQUIRED(Organic_Genus),
    VELK_REQUIRED(Organic_Genus_Encountered),
    VELK_REQUIRED(Organic_Planets),
    VELK_REQUIRED(Organic_Species),
    VELK_REQUIRED(Organic_Species_Encountered),
    VELK_REQUIRED(Organic_Systems),
    VELK_REQUIRED(Organic_Variant_Encountered))

struct Exploration {
    std::optional<std::int64_t> Efficient_Scans;
    std::int64_t Exploration_Profits;
    std::optional<std::int64_t> First_Footfalls;
    std::optional<std::int64_t> Fuel_Purchased;
    std::optional<std::int64_t> Fuel_Scooped;
    // A double, while Total_Hyperspace_Distance below is an integer, so comparing the two
    // distances needs a conversion.
    double Greatest_Distance_From_Start;
    std::int64_t Highest_Payout;
    // An integer, unlike Shuttle_Distance_Travelled and Greatest_Distance_From_Start, which are
    // doubles.
    std::optional<std::int64_t> OnFoot_Distance_Travelled;
    std::optional<std::int64_t> Planet_Footfalls;
    std::int64_t Planets_Scanned_To_Level_2;
    std::int64_t Planets_Scanned_To_Level_3;
    std::optional<std::int64_t> Settlements_Visited;
    std::optional<double> Shuttle_Distance_Travelled;
    std::optional<std::int64_t> Shuttle_Journeys;
    std::optional<std::int64_t> Spent_On_Shuttles;
    std::int64_t Systems_Visited;
    // Required and integral; it holds whatever number the game writes, and nothing here converts
    // its unit.
    std::int64_t Time_Played;
    std::int64_t Total_Hyperspace_Distance;
    std::int64_t Total_Hyperspace_Jumps;
};
// Nine required keys out of nineteen, and Exploration is required in Statistics.
VELK_RECORD(Exploration, strict,
    VELK_OPTIONAL(Efficient_Scans),
    VELK_REQUIRED(Exploration_Profits),
    VELK_OPTIONAL(First_Footfalls),
    VELK_OPTIONAL(Fuel_Purchased),
    VELK_OPTIONAL(Fuel_Scooped),
    VELK_REQUIRED(Greatest_Distance_From_Start),
    VELK_REQUIRED(Highest_Payout),
    VELK_OPTIONAL(OnFoot_Distance_Travelled),
    VELK_OPTIONAL(Planet_Footfalls),
    VELK_REQUIRED(Planets_Scanned_To_Level_2),
    VELK_REQUIRED(Planets_Scanned_To_Level_3),
    VELK_OPTIONAL(Settlements_Visited),
    VELK_OPTIONAL(Shuttle_Distance_Travelled),
    VELK_OPTIONAL(Shuttle_Journeys),
    VELK_OPTIONAL(Spent_On_Shuttles),
    VELK_REQUIRED(Systems_Visited),
    VELK_REQUIRED(Time_Played),
    VELK_REQUIRED(Total_Hyperspace_Distance),
    VELK_REQUIRED(Total_Hyperspace_Jumps))

struct Fleetcarrier {
    // Typed with the TextOrNumber alias declared above, since the game writes this value as text
    // or as a number. All seventeen other carrier members are plain integers.
    FleetcarrierDistanceTravelled FLEETCARRIER_DISTANCE_TRAVELLED;
    std::int64_t FLEETCARRIER_EXPORT_TOTAL;
    std::int64_t FLEETCARRIER_IMPORT_TOTAL;
    std::int64_t FLEETCARRIER_OUTFITTING_PROFIT;
    std::int64_t FLEETCARRIER_OUTFITTING_SOLD;
    std::int64_t FLEETCARRIER_REARM_TOTAL;
    std::int64_t FLEETCARRIER_REFUEL_PROFIT;
    std::int64_t FLEETCARRIER_REFUEL_TOTAL;
    std::int64_t FLEETCARRIER_REPAIRS_TOTAL;
    std::int64_t FLEETCARRIER_SHIPYARD_PROFIT;
    std::int64_t FLEETCARRIER_SHIPYARD_SOLD;
    std::int64_t FLEETCARRIER_STOLENPROFIT_TOTAL;
    std::int64_t FLEETCARRIER_STOLENSPEND_TOTAL;
    std::int64_t FLEETCARRIER_TOTAL_JUMPS;
    std::int64_t FLEETCARRIER_TRADEPROFIT_TOTAL;
    std::int64_t FLEETCARRIER_TRADESPEND_TOTAL;
    std::int64_t FLEETCARRIER_VOUCHERS_PROFIT;
    std::int64_t FLEETCARRIER_VOUCHERS_REDEEMED;
};
// All eighteen keys are required. Statistics holds the section as an optional member under the
// upper-case key FLEETCARRIER.
VELK_RECORD(Fleetcarrier, strict,
    VELK_REQUIRED(FLEETCARRIER_DISTANCE_TRAVELLED),
    VELK_REQUIRED(FLEETCARRIER_EXPORT_TOTAL),
    VELK_REQUIRED(FLEETCARRIER_IMPORT_TOTAL),
    VELK_REQUIRED(FLEETCARRIER_OUTFITTING_PROFIT),
    VELK_REQUIRED(FLEETCARRIER_OUTFITTING_SOLD),
    VELK_REQUIRED(FLEETCARRIER_REARM_TOTAL),
    VELK_REQUIRED(FLEETCARRIER_REFUEL_PROFIT),
    VELK_REQUIRED(FLEETCARRIER_REFUEL_TOTAL),
    VELK_REQUIRED(FLEETCARRIER_REPAIRS_TOTAL),
    VELK_REQUIRED(FLEETCARRIER_SHIPYARD_PROFIT),
    VELK_REQUIRED(FLEETCARRIER_SHIPYARD_SOLD),
    VELK_REQUIRED(FLEETCARRIER_STOLENPROFIT_TOTAL),
    VELK_REQUIRED(FLEETCARRIER_STOLENSPEND_TOTAL),
    VELK_REQUIRED(FLEETCARRIER_TOTAL_JUMPS),
    VELK_REQUIRED(FLEETCARRIER_TRADEPROFIT_TOTAL),
    VELK_REQUIRED(FLEETCARRIER_TRADESPEND_TOTAL),
    VELK_REQUIRED(FLEETCARRIER_VOUCHERS_PROFIT),
    VELK_REQUIRED(FLEETCARRIER_VOUCHERS_REDEEMED))

struct MaterialTraderStats {
    // Assets traded in and out are optional and kept as separate counts; nothing nets one against
    // the other.
    std::optional<std::int64_t> Assets_Traded_In;
    std::optional<std::int64_t> Assets_Traded_Out;
    std::optional<std::int64_t> Encoded_Materials_Traded;
    // The five grade counts and the raw and encoded counts are separate optional keys.
    // Materials_Traded is read as written, not checked against their sum.
    std::optional<std::int64_t> Grade_1_Materials_Traded;
    std::optional<std::int64_t> Grade_2_Materials_Traded;
    std::optional<std::int64_t> Grade_3_Materials_Traded;
    std::optional<std::int64_t> Grade_4_Materials_Traded;
    std::optional<std::int64_t> Grade_5_Materials_Traded;
    std::int64_t Materials_Traded;
    std::optional<std::int64_t> Raw_Materials_Traded;
    std::int64_t Trades_Completed;
};
// Only Materials_Traded and Trades_Completed are required among the eleven keys. Statistics holds
// the section under the key Material_Trader_Stats, which differs from the type name.
VELK_RECORD(MaterialTraderStats, strict,
    VELK_OPTIONAL(Assets_Traded_In),
    VELK_OPTIONAL(Assets_Traded_Out),
    VELK_OPTIONAL(Encoded_Materials_Traded),
    VELK_OPTIONAL(Grade_1_Materials_Traded),
    VELK_OPTIONAL(Grade_2_Materials_Traded),
    VELK_OPTIONAL(Grade_3_Materials_Traded),
    VELK_OPTIONAL(Grade_4_Materials_Traded),
    VELK_OPTIONAL(Grade_5_Materials_Traded),
    VELK_REQUIRED(Materials_Traded),
    VELK_OPTIONAL(Raw_Materials_Traded),
    VELK_REQUIRED(Trades_Completed))

struct Mining {
    // The only optional Mining member. Mining_Profits and Quantity_Mined must be present, since
    // Mining is required in Statistics.
    std::optional<std::int64_t> Materials_Collected;
    std::int64_t Mining_Profits;
    std::int64_t Quantity_Mined;
};
VELK_RECORD(Mining, strict,
    VELK_OPTIONAL(Materials_Collected),
    VELK_REQUIRED(Mining_Profits),
    VELK_REQUIRED(Quantity_Mined))

struct Multicrew {
    // All five Multicrew members are required integers, and the four time totals are read as
    // written.
    std::int64_t Multicrew_Credits_Total;
    std::int64_t Multicrew_Fighter_Time_Total;
    std::int64_t Multicrew_Fines_Total;
    std::int64_t Multicrew_Gunner_Time_Total;
    std::int64_t Multicrew_Time_Total;
};
// Every key is required, but Multicrew is optional in Statistics, so an absent object leaves the
// member empty.
VELK_RECORD(Multicrew, strict,
    VELK_REQUIRED(Multicrew_Credits_Total),
    VELK_REQUIRED(Multicrew_Fighter_Time_Total),
    VELK_REQUIRED(Multicrew_Fines_Total),
    VELK_REQUIRED(Multicrew_Gunner_Time_Total),
    VELK_REQUIRED(Multicrew_Time_Total))

// The passenger section; not the "Passengers" event record.
struct Passengers {
    std::optional<std::int64_t> Passengers_Missions_Accepted;
    // Required, as are Delivered, Ejected and VIP; only Accepted and Disgruntled may be absent.
    std::int64_t Passengers_Missions_Bulk;
    std::int64_t Passengers_Missions_Delivered;
    std::optional<std::int64_t> Passengers_Missions_Disgruntled;
    std::int64_t Passengers_Missions_Ejected;
    std::int64_t Passengers_Missions_VIP;
};
// Four of the six keys are required, and Passengers is required in Statistics.
VELK_RECORD(Passengers, strict,
    VELK_OPTIONAL(Passengers_Missions_Accepted),
    VELK_REQUIRED(Passengers_Missions_Bulk),
    VELK_REQUIRED(Passengers_Missions_Delivered),
    VELK_OPTIONAL(Passengers_Missions_Disgruntled),
    VELK_REQUIRED(Passengers_Missions_Ejected),
    VELK_REQUIRED(Passengers_Missions_VIP))

// The search-and-rescue section; not the "SearchAndRescue" event record.
struct SearchAndRescue {
    // The six maglock, panel and salvage counters are optional; only the three SearchRescue_
    // totals must be present.
    std::optional<std::int64_t> Maglocks_Opened;
    std::optional<std::int64_t> Panels_Opened;
    std::optional<std::int64_t> Salvage_Illegal_POI;
    std::optional<std::int64_t> Salvage_Illegal_Settlements;
    std::optional<std::int64_t> Salvage_Legal_POI;
    std::optional<std::int64_t> Salvage_Legal_Settlements;
    std::int64_t SearchRescue_Count;
    std::int64_t SearchRescue_Profit;
    std::int64_t SearchRescue_Traded;
    std::optional<std::int64_t> Settlements_State_FireOut;
    std::optional<std::int64_t> Settlements_State_Reboot;
};
// Three required keys out of eleven. Statistics holds this section under Search_And_Rescue, with
// underscores that the type name lacks.
VELK_RECORD(SearchAndRescue, strict,
    VELK_OPTIONAL(Maglocks_Opened),
    VELK_OPTIONAL(Panels_Opened),
    VELK_OPTIONAL(Salvage_Illegal_POI),
    VELK_OPTIONAL(Salvage_Illegal_Settlements),
    VELK_OPTIONAL(Salvage_Legal_POI),
    VELK_OPTIONAL(Salvage_Legal_Settlements),
    VELK_REQUIRED(SearchRescue_Count),
    VELK_REQUIRED(SearchRescue_Profit),
    VELK_REQUIRED(SearchRescue_Traded),
    VELK_OPTIONAL(Settlements_State_FireOut),
    VELK_OPTIONAL(Settlements_State_Reboot))

struct Smuggling {
    // A double, as is Trading's Average_Profit. The two sections are distinct types, so a change
    // to one never alters the other.
    double Average_Profit;
    std::int64_t Black_Markets_Profits;
    std::int64_t Black_Markets_Traded_With;
    std::int64_t Highest_Single_Transaction;
    std::int64_t Resources_Smuggled;
};
// All five keys are required, and Smuggling is required in Statistics.
VELK_RECORD(Smuggling, strict,
    VELK_REQUIRED(Average_Profit),
    VELK_REQUIRED(Black_Markets_Profits),
    VELK_REQUIRED(Black_Markets_Traded_With),
    VELK_REQUIRED(Highest_Single_Transaction),
    VELK_REQUIRED(Resources_Smuggled))

struct Squadron {
    // Every Squadron member is a required int64. Most bank keys come in _Num and _Value pairs; the
    // two credit totals are the exception.
    std::int64_t Squadron_Bank_Commodities_Deposited_Num;
    std::int64_t Squadron_Bank_Commodities_Deposited_Value;
    std::int64_t Squadron_Bank_Commodities_Withdrawn_Num;
    std::int64_t Squadron_Bank_Commodities_Withdrawn_Value;
    std::int64_t Squadron_Bank_Credits_Deposited;
    std::int64_t Squadron_Bank_Credits_Withdrawn;
    std::int64_t Squadron_Bank_PersonalAssets_Deposited_Num;
    std::int64_t Squadron_Bank_PersonalAssets_Deposited_Value;
    std::int64_t Squadron_Bank_PersonalAssets_Withdrawn_Num;
    std::int64_t Squadron_Bank_PersonalAssets_Withdrawn_Value;
    std::int64_t Squadron_Bank_Ships_Deposited_Num;
    std::int64_t Squadron_Bank_Ships_Deposited_Value;
    // The leaderboard keys keep the game's lower-case segments, and the member names are spelled
    // exactly the same, since the record list names each key through its member.
    std::int64_t Squadron_Leaderboard_aegis_highestcontribution;
    std::int64_t Squadron_Leaderboard_bgs_highestcontribution;
    std::int64_t Squadron_Leaderboard_bounty_highestcontribution;
    std::int64_t Squadron_Leaderboard_colonisation_contribution_highestcontribution;
    std::int64_t Squadron_Leaderboard_combat_highestcontribution;
    std::int64_t Squadron_Leaderboard_cqc_highestcontribution;
    std::int64_t Squadron_Leaderboard_exploration_highestcontribution;
    std::int64_t Squadron_Leaderboard_mining_highestcontribution;
    std::int64_t Squadron_Leaderboard_podiums;
    std::int64_t Squadron_Leaderboard_powerplay_highestcontribution;
    std::int64_t Squadron_Leaderboard_trade_highestcontribution;
    std::int64_t Squadron_Leaderboard_trade_illicit_highestcontribution;
};
// All twenty-four keys are required, though the section is optional in Statistics.
VELK_RECORD(Squadron, strict,
    VELK_REQUIRED(Squadron_Bank_Commodities_Deposited_Num),
    VELK_REQUIRED(Squadron_Bank_Commodities_Deposited_Value),
    VELK_REQUIRED(Squadron_Bank_Commodities_Withdrawn_Num),
    VELK_REQUIRED(Squadron_Bank_Commodities_Withdrawn_Value),
    VELK_REQUIRED(Squadron_Bank_Credits_Deposited),
    VELK_REQUIRED(Squadron_Bank_Credits_Withdrawn),
    VELK_REQUIRED(Squadron_Bank_PersonalAssets_Deposited_Num),
    VELK_REQUIRED(Squadron_Bank_PersonalAssets_Deposited_Value),
    VELK_REQUIRED(Squadron_Bank_PersonalAssets_Withdrawn_Num),
    VELK_REQUIRED(Squadron_Bank_PersonalAssets_Withdrawn_Value),
    VELK_REQUIRED(Squadron_Bank_Ships_Deposited_Num),
    VELK_REQUIRED(Squadron_Bank_Ships_Deposited_Value),
    VELK_REQUIRED(Squadron_Leaderboard_aegis_highestcontribution),
    VELK_REQUIRED(Squadron_Leaderboard_bgs_highestcontribution),
    VELK_REQUIRED(Squadron_Leaderboard_bounty_highestcontribution),
    VELK_REQUIRED(Squadron_Leaderboard_colonisation_contribution_highestcontribution),
    VELK_REQUIRED(Squadron_Leaderboard_combat_highestcontribution),
    VELK_REQUIRED(Squadron_Leaderboard_cqc_highestcontribution),
    VELK_REQUIRED(Squadron_Leaderboard_exploration_highestcontribution),
    VELK_REQUIRED(Squadron_Leaderboard_mining_highestcontribution),
    VELK_REQUIRED(Squadron_Leaderboard_podiums),
    VELK_REQUIRED(Squadron_Leaderboard_powerplay_highestcontribution),
    VELK_REQUIRED(Squadron_Leaderboard_trade_highestcontribution),
    VELK_REQUIRED(Squadron_Leaderboard_trade_illicit_highestcontribution))

struct TgEncounters {
    // Optional, like KILLED, WAKES and SCOUT_COUNT; the total and its three LAST_ fields are
    // required.
    std::optional<std::int64_t> TG_ENCOUNTER_IMPRINT;
    std::optional<std::int64_t> TG_ENCOUNTER_KILLED;
    std::int64_t TG_ENCOUNTER_TOTAL;
    // Text read as written; nothing here resolves the ship or the system to an id.
    Text TG_ENCOUNTER_TOTAL_LAST_SHIP;
    Text TG_ENCOUNTER_TOTAL_LAST_SYSTEM;
    // Kept as the game wrote it; never read as a date-time.
    Text TG_ENCOUNTER_TOTAL_LAST_TIMESTAMP;
    std::optional<std::int64_t> TG_ENCOUNTER_WAKES;
    std::optional<std::int64_t> TG_SCOUT_COUNT;
};
// Four of the eight keys are required. Statistics holds the section under the upper-case key
// TG_ENCOUNTERS.
VELK_RECORD(TgEncounters, strict,
    VELK_OPTIONAL(TG_ENCOUNTER_IMPRINT),
    VELK_OPTIONAL(TG_ENCOUNTER_KILLED),
    VELK_REQUIRED(TG_ENCOUNTER_TOTAL),
    VELK_REQUIRED(TG_ENCOUNTER_TOTAL_LAST_SHIP),
    VELK_REQUIRED(TG_ENCOUNTER_TOTAL_LAST_SYSTEM),
    VELK_REQUIRED(TG_ENCOUNTER_TOTAL_LAST_TIMESTAMP),
    VELK_OPTIONAL(TG_ENCOUNTER_WAKES),
    VELK_OPTIONAL(TG_SCOUT_COUNT))

struct Trading {
    // The three _Sold counters are optional, and the five other Trading members are required.
    std::optional<std::int64_t> Assets_Sold;
    // A double, the only non-integer member of Trading.
    double Average_Profit;
    std::optional<std::int64_t> Data_Sold;
    std::optional<std::int64_t> Goods_Sold;
    std::int64_t Highest_Single_Transaction;
    std::int64_t Market_Profits;
    std::int64_t Markets_Traded_With;
    std::int64_t Resources_Traded;
};
// Five required keys out of eight, and Trading is required in Statistics.
VELK_RECORD(Trading, strict,
    VELK_OPTIONAL(Assets_Sold),
    VELK_REQUIRED(Average_Profit),
    VELK_OPTIONAL(Data_Sold),
    VELK_OPTIONAL(Goods_Sold),
    VELK_REQUIRED(Highest_Single_Transaction),
    VELK_REQUIRED(Market_Profits),
    VELK_REQUIRED(Markets_Traded_With),
    VELK_REQUIRED(Resources_Traded))

struct Statistics {
    // The key Bank_Account keeps the game's underscore, unlike the type BankAccount. Each section
    // type is named through statistics:: in the same way throughout.
    statistics::BankAccount Bank_Account;
    statistics::Combat Combat;
    // Optional sections like this one leave the member empty when the key is absent. A present
    // object still has to meet the section's own required keys.
    std::optional<statistics::Cqc> CQC;
    std::optional<statistics::Crafting> Crafting;
    std::optional<statistics::Crew> Crew;
    statistics::Crime Crime;
    // Listed through VELK_EVENT_NAME rather than VELK_REQUIRED, at the position event takes among
    // the members.
    Text event;
    std::optional<statistics::Exobiology> Exobiology;
    statistics::Exploration Exploration;
    std::optional<statistics::Fleetcarrier> FLEETCARRIER;
    std::optional<statistics::MaterialTraderStats> Material_Trader_Stats;
    statistics::Mining Mining;
    std::optional<statistics::Multicrew> Multicrew;
    statistics::Passengers Passengers;
    statistics::SearchAndRescue Search_And_Rescue;
    statistics::Smuggling Smuggling;
    std::optional<statistics::Squadron> Squadron;
    std::optional<statistics::TgEncounters> TG_ENCOUNTERS;
    // The top-level timestamp is required, and no section carries one of its own.
    Timestamp timestamp;
    statistics::Trading Trading;
};
// Nine sections are required and nine optional, plus the required timestamp. Keys are listed in
// member order, which here follows the keys' case-insensitive alphabetical order.
VELK_RECORD(Statistics, strict,
    VELK_REQUIRED(Bank_Account),
    VELK_REQUIRED(Combat),
    VELK_OPTIONAL(CQC),
    VELK_OPTIONAL(Crafting),
    VELK_OPTIONAL(Crew),
    VELK_REQUIRED(Crime),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Exobiology),
    VELK_REQUIRED(Exploration),
    VELK_OPTIONAL(FLEETCARRIER),
    VELK_OPTIONAL(Material_Trader_Stats),
    VELK_REQUIRED(Mining),
    VELK_OPTIONAL(Multicrew),
    VELK_REQUIRED(Passengers),
    VELK_REQUIRED(Search_And_Rescue),
    VELK_REQUIRED(Smuggling),
    VELK_OPTIONAL(Squadron),
    VELK_OPTIONAL(TG_ENCOUNTERS),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Trading))
VELK_EVENT_RECORD(Statistics)

}  // namespace velk_core::schema2::statistics
