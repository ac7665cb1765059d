/*
 * Builds, as JSON text, the journal lines that leave a late-game state, plus single lines to apply
 * to it. The helpers in the anonymous namespace turn fixed name tables into nested lists:
 * materials, engineers, and fitted modules with their engineering. `line` wraps each event's
 * members with a timestamp and the event name. `late_game_session_lines` stamps its lines with
 * consecutive seconds from zero, while the single-line builders take the second from the caller.
 * No line ends in a line feed, and equal arguments always give equal text.
 */
#include "late_game_session.hpp"

#include <array>
#include <cstdio>
#include <string_view>

namespace {

// Maps a second count to a time of day starting at 10:00:00, with the hour wrapping every 12
// hours. For example, 3725 gives 11:02:05 and 43200 gives 10:00:00 again.
std::string timestamp(int second) {
    char text[32];
    std::snprintf(text, sizeof text, "2024-05-01T%02d:%02d:%02dZ", 10 + second / 3600 % 12, second / 60 % 60,
                  second % 60);
    return text;
}

// The members go after the event name, behind a comma that is always written. They must therefore
// be one or more fields, never empty.
std::string line(int second, std::string_view event, std::string_view members) {
    return R"({ "timestamp":")" + timestamp(second) + R"(", "event":")" + std::string(event) + R"(", )" +
           std::string(members) + " }";
}

// The array sizes are written out. With the other two tables they give the 27 + 51 + 33 = 111
// materials that the header states.
constexpr std::array<std::string_view, 27> raw_names = {
    "carbon",  "vanadium",  "niobium", "yttrium",  "phosphorus", "chromium",  "molybdenum", "technetium", "sulphur",
    "manganese", "cadmium", "ruthenium", "iron",   "zinc",       "tin",       "selenium",   "nickel",     "germanium",
    "tungsten", "tellurium", "rhenium", "arsenic", "mercury",    "polonium",  "lead",       "zirconium",  "boron",
};

constexpr std::array<std::string_view, 51> manufactured_names = {
    "chemicalstorageunits", "chemicalprocessors",   "chemicaldistillery",   "chemicalmanipulators",
    "pharmaceuticalisolators", "temperedalloys",    "heatresistantceramics", "precipitatedalloys",
    "thermicalloys",        "militarygradealloys",  "heatconductionwiring", "heatdispersionplate",
    "heatexchangers",       "heatvanes",            "protoheatradiators",   "basicconductors",
    "conductivecomponents", "conductiveceramics",   "conductivepolymers",   "biotechconductors",
    "mechanicalscrap",      "mechanicalequipment",  "mechanicalcomponents", "configurablecomponents",
    "improvisedcomponents", "gridresistors",        "hybridcapacitors",     "electrochemicalarrays",
    "polymercapacitors",    "militarysupercapacitors", "wornshieldemitters", "shieldemitters",
    "shieldingsensors",     "compoundshielding",    "imperialshielding",    "compactcomposites",
    "filamentcomposites",   "highdensitycomposites", "fedproprietarycomposites", "fedcorecomposites",
    "crystalshards",        "uncutfocuscrystals",   "focuscrystals",        "refinedfocuscrystals",
    "exquisitefocuscrystals", "salvagedalloys",     "galvanisingalloys",    "phasealloys",
    "protolightalloys",     "protoradiolicalloys",  "guardian_sentinel_weaponparts",
};

constexpr std::array<std::string_view, 33> encoded_names = {
    "bulkscandata",          "scanarchives",          "scandatabanks",        "encodedscandata",
    "classifiedscandata",    "shieldcyclerecordings", "shieldsoakanalysis",   "shielddensityreports",
    "shieldpatternanalysis", "shieldfrequencydata",   "emissiondata",         "decodedemissiondata",
    "compactemissionsdata",  "scrambledemissiondata", "archivedemissiondata", "legacyfirmware",
    "consumerfirmware",      "industrialfirmware",    "securityfirmware",     "embeddedfirmware",
    "disruptedwakeechoes",   "fsdtelemetry",          "wakesolutions",        "hyperspacetrajectories",
    "dataminedwake",         "encryptioncodes",       "symmetrickeys",        "encryptionarchives",
    "adaptiveencryptors",    "encryptedfiles",        "ancienthistoricaldata", "ancientculturaldata",
    "ancientbiologicaldata",
};

// Returns the list body without brackets; the caller adds them. Count is 3 + (i * 7 % 250), so
// index 40 gives 3 + 30 = 33, and counts stay within 3 to 252.
template <std::size_t N>
std::string material_list(const std::array<std::string_view, N>& names, bool localised) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) list += ", ";
        list += R"({ "Name":")" + std::string(names[i]) + '"';
        // Only the manufactured and encoded lists ask for the localised form, which is the name
        // followed by " (localised)".
        if (localised) list += R"(, "Name_Localised":")" + std::string(names[i]) + " (localised)\"";
        list += R"(, "Count":)" + std::to_string(3 + i * 7 % 250) + " }";
    }
    return list;
}

constexpr std::array<std::string_view, 37> engineer_names = {
    "Felicity Farseer", "Elvira Martuuk",   "The Dweller",      "Liz Ryder",        "Tod McQuinn",
    "Zacariah Nemo",    "Lei Cheung",       "Hera Tani",        "Juri Ishmaak",     "Selene Jean",
    "Marco Qwent",      "Ram Tah",          "Broo Tarquin",     "Colonel Bris Dekker", "Didi Vatermann",
    "Professor Palin",  "Lori Jameson",     "Tiana Fortune",    "The Sarge",        "Bill Turner",
    "Mel Brandon",      "Marsha Hicks",     "Etienne Dorn",     "Petra Olmanova",   "Chloe Sedesi",
    "Domino Green",     "Hero Ferrari",     "Jude Navarro",     "Kit Fowler",       "Oden Geiger",
    "Terra Velasquez",  "Uma Laszlo",       "Wellington Beck",  "Yarden Bond",      "Baltanos",
    "Eleanor Bresa",    "Rosa Dayette",
};

// Seven engineers, at indices 4, 9, ..., 34, are only Known and carry no rank. The other 30 are
// Unlocked with Rank 1 + i % 5, which stays within 1 to 4 because i % 5 is never 4 in that branch.
// For example, index 7 gives RankProgress 21 and Rank 3.
std::string engineer_list() {
    std::string list;
    for (std::size_t i = 0; i < engineer_names.size(); ++i) {
        if (i) list += ", ";
        list += R"({ "Engineer":")" + std::string(engineer_names[i]) + R"(", "EngineerID":)" +
                std::to_string(300000 + i * 10);
        if (i % 5 == 4)
            list += R"(, "Progress":"Known" })";
        else
            list += R"(, "Progress":"Unlocked", "RankProgress":)" + std::to_string(i * 3 % 100) + R"(, "Rank":)" +
                    std::to_string(1 + i % 5) + " }";
    }
    return list;
}

// The loadout has one module per entry. Module_list gives ammunition to the first five entries,
// and index 12, FrameShiftDrive, is the slot that engineer_craft_line re-engineers.
constexpr std::array<std::string_view, 34> slots = {
    "HugeHardpoint1",   "LargeHardpoint1",  "LargeHardpoint2",  "MediumHardpoint1", "MediumHardpoint2",
    "TinyHardpoint1",   "TinyHardpoint2",   "TinyHardpoint3",   "TinyHardpoint4",   "Armour",
    "PowerPlant",       "MainEngines",      "FrameShiftDrive",  "LifeSupport",      "PowerDistributor",
    "Radar",            "FuelTank",         "Slot01_Size7",     "Slot02_Size6",     "Slot03_Size6",
    "Slot04_Size5",     "Slot05_Size5",     "Slot06_Size4",     "Slot07_Size4",     "Slot08_Size3",
    "Slot09_Size3",     "Slot10_Size2",     "Military01",       "Military02",       "PlanetaryApproachSuite",
    "ShipCockpit",      "CargoHatch",       "DataLinkScanner",  "CodexScanner",
};

// Engineering takes the first 3 to 8 of these labels in this order, so all eight entries are
// needed.
constexpr std::array<std::string_view, 8> modifier_labels = {
    "Integrity", "PowerDraw", "Mass", "ThermalLoad", "DamagePerSecond", "Damage", "DistributorDraw", "ShieldGenStrength",
};

// The slot index is part of the item name, so every fitted module has its own name. Slot 12 gives
// "int_module_of_slot_12_size5_class5".
std::string module_item(std::size_t i) { return "int_module_of_slot_" + std::to_string(i) + "_size5_class5"; }

// Returns the whole Engineering member, key included, closed by its own brace; the caller then
// closes the module object. BlueprintID is 128673000 + i, so each index gets a distinct blueprint.
std::string engineering(std::size_t i) {
    std::string text = R"("Engineering":{ "Engineer":"Felicity Farseer", "EngineerID":300100, "BlueprintID":)" +
                       std::to_string(128673000 + i) + R"(, "BlueprintName":"Blueprint_)" + std::to_string(i) +
                       R"(", "Level":5, "Quality":0.875)";
    // Only indices divisible by 3 get an experimental effect.
    if (i % 3 == 0) text += R"(, "ExperimentalEffect":"special_effect", "ExperimentalEffect_Localised":"Special Effect")";
    text += R"(, "Modifiers":[ )";
    // This gives 3 to 8 modifiers, never more than the eight labels, so modifier_labels[m] stays
    // in range. For example, index 4 takes the first 7 labels.
    const std::size_t count = 3 + i % 6;
    for (std::size_t m = 0; m < count; ++m) {
        if (m) text += ", ";
        // Each value is the integer text followed by a fixed fraction. For m = 2 this gives Value
        // 12.25, OriginalValue 10.5 and LessIsGood 0.
        text += R"({ "Label":")" + std::string(modifier_labels[m]) + R"(", "Value":)" + std::to_string(10 + m) +
                R"(.25, "OriginalValue":)" + std::to_string(8 + m) + R"(.5, "LessIsGood":)" +
                std::to_string(m % 2) + " }";
    }
    // The first bracket closes Modifiers and the brace closes the Engineering object.
    return text + " ] }";
}

// Every third slot from index 2 (2, 5, ..., 32, eleven slots) has no engineering, so 23 of the 34
// modules are engineered. Priority cycles 0 to 3. Value is 100000 + i * 4321, which gives 151852
// for slot 12.
std::string module_list() {
    std::string list;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i) list += ", ";
        list += R"({ "Slot":")" + std::string(slots[i]) + R"(", "Item":")" + module_item(i) +
                R"(", "On":true, "Priority":)" + std::to_string(i % 4) + R"(, "Health":1.000000, "Value":)" +
                std::to_string(100000 + i * 4321);
        // Only the first five slots, the largest hardpoints, carry ammunition fields.
        if (i < 5) list += R"(, "AmmoInClip":90, "AmmoInHopper":2100)";
        if (i % 3 != 2) list += ", " + engineering(i);
        list += " }";
    }
    return list;
}

}  // namespace

// Returns twelve lines stamped 0 to 11. Second++ inside the braced list relies on a braced
// initialiser evaluating its elements left to right, so the stamps follow the line order. The
// loadout, at second 7, comes from same_loadout_line, so a later call to it repeats this line
// apart from the timestamp.
std::vector<std::string> late_game_session_lines() {
    int second = 0;
    return {
        line(second++, "Fileheader",
             R"("part":1, "language":"English/UK", "Odyssey":true, "gameversion":"4.0.0.1904", "build":"r308767/r0 ")"),
        line(second++, "Commander", R"("FID":"F1234567", "Name":"Jameson")"),
        line(second++, "Materials",
             R"("Raw":[ )" + material_list(raw_names, false) + R"( ], "Manufactured":[ )" +
                 material_list(manufactured_names, true) + R"( ], "Encoded":[ )" + material_list(encoded_names, true) +
                 " ]"),
        line(second++, "Rank",
             R"("Combat":7, "Trade":8, "Explore":8, "Soldier":3, "Exobiologist":4, "Empire":12, "Federation":14, "CQC":1)"),
        line(second++, "Progress",
             R"("Combat":41, "Trade":100, "Explore":100, "Soldier":12, "Exobiologist":66, "Empire":3, "Federation":87, "CQC":0)"),
        line(second++, "EngineerProgress", R"("Engineers":[ )" + engineer_list() + " ]"),
        line(second++, "LoadGame",
             R"("FID":"F1234567", "Commander":"Jameson", "Horizons":true, "Odyssey":true, "Ship":"Krait_MkII", "Ship_Localised":"Krait Mk II", "ShipID":7, "ShipName":"Long Haul", "ShipIdent":"LH-07", "FuelLevel":32.0, "FuelCapacity":32.0, "GameMode":"Open", "Credits":2291578421, "Loan":0, "language":"English/UK", "gameversion":"4.0.0.1904", "build":"r308767/r0 ")"),
        same_loadout_line(second++),
        line(second++, "Location",
             R"("DistFromStarLS":512.25, "Docked":true, "StationName":"Kowal Hub", "StationType":"Coriolis", "MarketID":3228342528, "Taxi":false, "Multicrew":false, "StarSystem":"Col 285 Sector AB-C d14-23", "SystemAddress":8055311864186, "StarPos":[-41.3125,-103.8125,62.5], "SystemAllegiance":"Federation", "SystemEconomy":"$economy_Industrial;", "SystemSecondEconomy":"$economy_Refinery;", "SystemGovernment":"$government_Democracy;", "SystemSecurity":"$SYSTEM_SECURITY_high;", "Population":2102364885, "Body":"Kowal Hub", "BodyID":44, "BodyType":"Station")"),
        line(second++, "Powerplay",
             R"("Power":"Felicia Winters", "Rank":3, "Merits":1200, "TimePledged":8640000)"),
        line(second++, "Friends", R"("Status":"Online", "Name":"Cmdr Arvid Lunde")"),
        line(second++, "Friends", R"("Status":"Online", "Name":"Cmdr Oona Hale")"),
    };
}

std::string music_line(int second) { return line(second, "Music", R"("MusicTrack":"Exploration")"); }

// Both the system name suffix and SystemAddress follow the second, so different seconds give
// different systems. For example, second 1234 gives suffix 234 and address 3107509475236. The
// suffix repeats every 1000 seconds, but the address does not.
std::string fsd_jump_line(int second) {
    return line(second, "FSDJump",
                R"("Taxi":false, "Multicrew":false, "StarSystem":"Synuefe EN-H d11-)" + std::to_string(second % 1000) +
                    R"(", "SystemAddress":)" + std::to_string(3107509474002 + second) +
                    R"(, "StarPos":[-41.3125,-103.8125,62.5], "SystemAllegiance":"Federation", "SystemEconomy":"$economy_Industrial;", "SystemSecondEconomy":"$economy_Refinery;", "SystemGovernment":"$government_Democracy;", "SystemSecurity":"$SYSTEM_SECURITY_high;", "Population":2102364885, "Body":"Synuefe A", "BodyID":1, "BodyType":"Star", "JumpDist":21.5, "FuelUsed":4.118233, "FuelLevel":27.88)");
}

// Tellurium is one of the raw materials, so applying this line changes an existing count.
std::string material_collected_line(int second) {
    return line(second, "MaterialCollected", R"("Category":"Raw", "Name":"tellurium", "Count":1)");
}

// The module name is module_item(12), the module the loadout fits in the FrameShiftDrive slot.
// Quality is second % 100 written as an integer, so second 1234 gives Quality 34.
std::string engineer_craft_line(int second) {
    return line(second, "EngineerCraft",
                R"("Slot":"FrameShiftDrive", "Module":")" + module_item(12) +
                    R"(", "Ingredients":[ ], "Engineer":"Felicity Farseer", "EngineerID":300100, "BlueprintID":128673694, "BlueprintName":"FSD_LongRange", "Level":5, "Quality":)" +
                    std::to_string(second % 100) +
                    R"(, "Modifiers":[ { "Label":"Mass", "Value":26.0, "OriginalValue":20.0, "LessIsGood":1 }, { "Label":"Integrity", "Value":93.5, "OriginalValue":110.0, "LessIsGood":0 }, { "Label":"PowerDraw", "Value":0.69, "OriginalValue":0.6, "LessIsGood":1 }, { "Label":"FSDOptimalMass", "Value":1627.5, "OriginalValue":1050.0, "LessIsGood":0 } ])");
}

// The Modules list is rebuilt from the same tables on every call.
std::string same_loadout_line(int second) {
    return line(second, "Loadout",
                R"("Ship":"krait_mkii", "ShipID":7, "ShipName":"Long Haul", "ShipIdent":"LH-07", "ModulesValue":140810357, "HullValue":44152080, "HullHealth":1.000000, "UnladenMass":523.25, "CargoCapacity":32, "MaxJumpRange":31.75, "FuelCapacity":{ "Main":32.000000, "Reserve":0.630000 }, "Rebuy":9258341, "Modules":[ )" +
                    module_list() + " ]");
}
