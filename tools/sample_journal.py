#!/usr/bin/env python3
"""Writes a journal file shaped like the journals the game writes.

The file starts with the prefix of a long late-game session (file header,
commander, 111 materials, ranks, 37 engineers, game load, location, the
ship's loadout with 34 fitted modules, many of them engineered, friends
online, cargo, ship locker ...) so that replaying it builds a late-game
state; then come LINES lines in the kind mix of real play: the commonest
kinds at their real shares and sizes, the rest spread over other kinds,
including those that change the state. Lines are written as the game writes
them: "timestamp" first, then "event", the game's spacing, CR LF line ends,
increasing timestamps, some non-ASCII text in names and chat. The same seed
always gives the same file.

Prints the figures of the file written (lines, bytes, kind shares, keys and
values per KB) to compare with real journals.

    python3 tools/sample_journal.py OUT.log [--lines N] [--seed S]

Benchmarks import `read_lines` and `split_prefix` from here to find where the
session prefix ends.
"""
import argparse
import collections
import datetime
import json
import random
import sys

DEFAULT_LINES = 40000
DEFAULT_SEED = 1

# The kinds of the session prefix, in the order they are written.
PREFIX_KINDS = (
    "Fileheader", "Commander", "Materials", "Rank", "Progress", "Reputation", "EngineerProgress",
    "LoadGame", "Location", "Powerplay", "Music", "SuitLoadout", "Backpack", "ShipLocker", "Missions",
    "Loadout", "Cargo", "Friends", "Friends",
)

# ---------------------------------------------------------------------------
# Writing lines as the game does.


def text_of(value):
    """A value in the game's JSON form: "{ ", ", " between members, ":"
    without blanks, "[ ... ]" for arrays, UTF-8 written as it is."""
    if isinstance(value, bool):
        return "true" if value else "false"
    if value is None:
        return "null"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        return repr(value)
    if isinstance(value, str):
        return json.dumps(value, ensure_ascii=False)
    if isinstance(value, dict):
        if not value:
            return "{ }"
        return "{ " + ", ".join(json.dumps(key) + ":" + text_of(item) for key, item in value.items()) + " }"
    if isinstance(value, list):
        if not value:
            return "[  ]"
        return "[ " + ", ".join(text_of(item) for item in value) + " ]"
    raise TypeError(f"no journal form for {value!r}")


def line_of(event):
    return text_of(event) + "\r\n"


def read_lines(path):
    """The lines of a journal file, each with its line end."""
    with open(path, "rb") as journal:
        return [line.decode("utf-8") for line in journal.read().splitlines(keepends=True)]


def event_name(line):
    """The "event" member of a line written like the game's."""
    start = line.index('"event":"') + 9
    return line[start:line.index('"', start)]


def split_prefix(lines):
    """(session prefix, mix) of a file written by this script."""
    count = len(PREFIX_KINDS)
    found = [event_name(line) for line in lines[:count]]
    if found != list(PREFIX_KINDS):
        raise ValueError("the file does not start with the session prefix of tools/sample_journal.py")
    return lines[:count], lines[count:]


# ---------------------------------------------------------------------------
# Names and numbers of the game's world.

COMMANDERS = ["Zoë Kovač", "Jürgen Weiß", "Ørjan Håland", "Łukasz Wójcik", "Сергей Волков", "李明", "Amélie Duval",
              "Tamsin Kovac", "Rook Halloran", "Yuki Tanaka", "Mateus Conceição", "Niamh O'Brien", "Dax Moreno",
              "Ingrid Sørensen", "Kwame Mensah", "Selin Yılmaz", "Aarav Patel", "Hana Novák", "Olu Adeyemi"]
SYSTEMS = ["Wregoe TC-X b29-0", "Shinrarta Dezhra", "Col 285 Sector AB-C d14-23", "HIP 22460", "Kowal", "Lave",
           "Synuefe EN-H d11-96", "Pleiades Sector HR-W d1-79", "Deciat", "Sol", "Colonia", "Jameson Memorial",
           "Eol Prou RS-T d3-94", "Prua Phoe AA-A h0", "Tau-1 Eridani", "LTT 1873", "Njambalba", "Ngalinn"]
STATIONS = [("Jameson Memorial", "Orbis"), ("Ramelli Terminal", "Coriolis"), ("Kowal Hub", "Coriolis"),
            ("Garay Terminal", "Ocellus"), ("Ohm City", "Outpost"), ("Macdonald Settlement", "CraterOutpost"),
            ("Jaques Station", "Bernal"), ("Bresa Vision", "Orbis"), ("Dekker's Yard", "Coriolis")]
FACTIONS = ["Purple Council", "Ruling Union", "Crimson Gang", "Pilots' Federation Local Branch", "Alliance Office",
            "Labour Party", "Brotherhood of the Void", "Nova Paresa"]
POWERS = ["Felicia Winters", "Zachary Hudson", "Aisling Duval", "Edmund Mahon", "Li Yong-Rui", "Archon Delaine"]
MUSIC_TRACKS = ["Supercruise", "Exploration", "NoTrack", "DestinationFromHyperspace", "DestinationFromSupercruise",
                "Starport", "SystemMap", "GalaxyMap", "Combat_Dogfight", "OnFoot", "DockingComputer",
                "SystemAndSurfaceScanner", "Unknown_Encounter", "MainMenu"]
SHIPS = [("python", "Python"), ("anaconda", "Anaconda"), ("krait_mkii", "Krait Mk II"), ("type9", "Type-9 Heavy"),
         ("asp", "Asp Explorer"), ("federation_corvette", "Federal Corvette"), ("cutter", "Imperial Cutter"),
         ("viper_mkiv", "Viper Mk IV"), ("cobramkiii", "Cobra Mk III"), ("dolphin", "Dolphin")]
RANKS = ["Harmless", "Mostly Harmless", "Novice", "Competent", "Expert", "Master", "Dangerous", "Deadly", "Elite"]
SIGNALS = [("$MULTIPLAYER_SCENARIO42_TITLE;", "Nav Beacon", "NavBeacon"),
           ("$MULTIPLAYER_SCENARIO14_TITLE;", "Resource Extraction Site [High]", "ResourceExtraction"),
           ("$MULTIPLAYER_SCENARIO77_TITLE;", "Resource Extraction Site [Low]", "ResourceExtraction"),
           ("$MULTIPLAYER_SCENARIO80_TITLE;", "Compromised Nav Beacon", "NavBeacon"),
           ("$Warzone_PointRace_Med:#index=1;", "Conflict Zone [Medium Intensity]", "Combat"),
           ("$Fixed_Event_Life_Cloud;", "Notable stellar phenomena", "Generic")]
USS_TYPES = [("$USS_Type_Salvage;", "Degraded emissions"), ("$USS_Type_ValuableSalvage;", "Encoded emissions"),
             ("$USS_Type_VeryValuableSalvage;", "High grade emissions"), ("$USS_Type_Ceremonial;", "Ceremonial comms"),
             ("$USS_Type_Convoy;", "Convoy dispersal pattern"), ("$USS_Type_DistressSignal;", "Distress call")]
FACTION_STATES = ["Boom", "None", "Election", "War", "CivilWar", "Expansion", "Outbreak", "Investment", "Bust"]
NPC_MESSAGES = [("$Pirate_OnStartScanCargo07;", "Nice cargo you have there, shame if something happened to it."),
                ("$Military_Passthrough04;", "This is a restricted area. Leave immediately or be fired upon."),
                ("$STATION_NoFireZone_entered;", "No fire zone entered."),
                ("$STATION_NoFireZone_exited;", "No fire zone exited."),
                ("$DockingChatter_Allied;", "An ally like yourself is always welcome here."),
                ("$CruiseLiner_SCPatrol04;", "Passengers may see the galaxy's wonders from the observation deck."),
                ("$Commuter_AuthorityScan01;", "Please co-operate with the scan, Commander.")]
PLAYER_MESSAGES = ["o7", "o7 cmdr, fly safe", "anyone selling tritium near Colonia?", "gg, that was close",
                   "Привет, пилоты! Кто летит в Колонию?", "wing up for the CZ? need 2 more", "danke für die Hilfe!",
                   "「星の海」へようこそ", "¿Alguien en Deciat? necesito ingenieros", "the \"big\" one is in slot 3",
                   "carrier jumping in 15 min, all aboard", "merci, bon vol o7", "tack för hjälpen, kompis"]
ONFOOT_ITEMS = [("healthpack", "Medkit", "Consumables"), ("energycell", "Energy Cell", "Consumables"),
                ("amm_grenade_emp", "Shield Disruptor", "Consumables"), ("amm_grenade_frag", "Frag Grenade", "Consumables"),
                ("bypass", "E-Breach", "Consumables"), ("graphene", "Graphene", "Components"),
                ("carbonfibreplating", "Carbon Fibre Plating", "Components"), ("circuitswitch", "Circuit Switch", "Components"),
                ("electricalwiring", "Electrical Wiring", "Components"), ("epoxyadhesive", "Epoxy Adhesive", "Components"),
                ("microsupercapacitor", "Micro Supercapacitor", "Components"), ("scrambler", "Scrambler", "Components"),
                ("weaponcomponent", "Weapon Component", "Components"), ("titaniumplating", "Titanium Plating", "Components"),
                ("chemicalcatalyst", "Chemical Catalyst", "Components"), ("ionbattery", "Ion Battery", "Components"),
                ("agriculturalprocessdata", "Agricultural Process Data", "Data"),
                ("biometricdata", "Biometric Data", "Data"), ("employeedirectory", "Employee Directory", "Data"),
                ("genesequencingdata", "Gene Sequencing Data", "Data"), ("manufacturinginstructions", "Manufacturing Instructions", "Data"),
                ("networksecurityprotocols", "Network Security Protocols", "Data"), ("shareholderinformation", "Shareholder Information", "Data"),
                ("stellaractivitylogs", "Stellar Activity Logs", "Data"), ("topographicalsurveys", "Topographical Surveys", "Data"),
                ("operationalmanual", "Operational Manual", "Data"), ("geneticresearch", "Genetic Research", "Data"),
                ("compactlibrary", "Compact Library", "Items"), ("surveillanceequipment", "Surveillance Equipment", "Items"),
                ("largecapacitypowerregulator", "Power Regulator", "Items"), ("hush", "Hush", "Items"),
                ("push", "Push", "Items"), ("insightentertainmentsuite", "Insight Entertainment Suite", "Items"),
                ("buildingschematic", "Building Schematic", "Items"), ("geneticsample", "Biological Sample", "Items"),
                ("powerpowercell", "Power Cell", "Items"), ("smearcampaignplans", "Smear Campaign Plans", "Items")]
GENUSES = [("$Codex_Ent_Bacterial_Genus_Name;", "Bacterium", "$Codex_Ent_Bacterial_06_Name;", "Bacterium Alcyoneum"),
           ("$Codex_Ent_Stratum_Genus_Name;", "Stratum", "$Codex_Ent_Stratum_07_Name;", "Stratum Tectonicas"),
           ("$Codex_Ent_Osseus_Genus_Name;", "Osseus", "$Codex_Ent_Osseus_02_Name;", "Osseus Discus"),
           ("$Codex_Ent_Tussocks_Genus_Name;", "Tussock", "$Codex_Ent_Tussocks_08_Name;", "Tussock Ventusa"),
           ("$Codex_Ent_Fungoids_Genus_Name;", "Fungoida", "$Codex_Ent_Fungoids_03_Name;", "Fungoida Setisis")]
RAW = ["carbon", "vanadium", "niobium", "yttrium", "phosphorus", "chromium", "molybdenum", "technetium", "sulphur",
       "manganese", "cadmium", "ruthenium", "iron", "zinc", "tin", "selenium", "nickel", "germanium", "tungsten",
       "tellurium", "rhenium", "arsenic", "mercury", "polonium", "lead", "zirconium", "boron"]
MANUFACTURED = [
    "chemicalstorageunits", "chemicalprocessors", "chemicaldistillery", "chemicalmanipulators",
    "pharmaceuticalisolators", "temperedalloys", "heatresistantceramics", "precipitatedalloys", "thermicalloys",
    "militarygradealloys", "heatconductionwiring", "heatdispersionplate", "heatexchangers", "heatvanes",
    "protoheatradiators", "basicconductors", "conductivecomponents", "conductiveceramics", "conductivepolymers",
    "biotechconductors", "mechanicalscrap", "mechanicalequipment", "mechanicalcomponents", "configurablecomponents",
    "improvisedcomponents", "gridresistors", "hybridcapacitors", "electrochemicalarrays", "polymercapacitors",
    "militarysupercapacitors", "wornshieldemitters", "shieldemitters", "shieldingsensors", "compoundshielding",
    "imperialshielding", "compactcomposites", "filamentcomposites", "highdensitycomposites",
    "proprietarycomposites", "fedproprietarycomposites", "fedcorecomposites", "crystalshards", "uncutfocuscrystals",
    "focuscrystals", "refinedfocuscrystals", "exquisitefocuscrystals", "salvagedalloys", "galvanisingalloys",
    "phasealloys", "protolightalloys", "protoradiolicalloys"]
ENCODED = [
    "scrambledemissiondata", "archivedemissiondata", "emissiondata", "decodedemissiondata", "compactemissionsdata",
    "disruptedwakeechoes", "fsdtelemetry", "wakesolutions", "hyperspacetrajectories", "dataminedwake",
    "shieldcyclerecordings", "shieldsoakanalysis", "shielddensityreports", "shieldpatternanalysis",
    "shieldfrequencydata", "encryptedfiles", "encryptioncodes", "symmetrickeys", "encryptionarchives",
    "adaptiveencryptors", "legacyfirmware", "consumerfirmware", "industrialfirmware", "securityfirmware",
    "embeddedfirmware", "bulkscandata", "scanarchives", "scandatabanks", "encodedscandata", "classifiedscandata",
    "ancienthistoricaldata", "ancientculturaldata", "ancientbiologicaldata"]
ENGINEERS = [
    ("Didi Vatermann", 300000), ("Bill Turner", 300010), ("Broo Tarquin", 300030), ("The Sarge", 300040),
    ("Zacariah Nemo", 300050), ("Liz Ryder", 300080), ("Hera Tani", 300090), ("Felicity Farseer", 300100),
    ("Ram Tah", 300110), ("Lei Cheung", 300120), ("Petra Olmanova", 300130), ("Colonel Bris Dekker", 300140),
    ("Marsha Hicks", 300150), ("Elvira Martuuk", 300160), ("The Dweller", 300180), ("Marco Qwent", 300200),
    ("Selene Jean", 300210), ("Professor Palin", 300220), ("Lori Jameson", 300230), ("Juri Ishmaakova", 300250),
    ("Tod 'The Blaster' McQuinn", 300260), ("Tiana Fortune", 300270), ("Mel Brandon", 300280),
    ("Etienne Dorn", 300290), ("Chloe Sedesi", 300300), ("Jude Navarro", 400001), ("Domino Green", 400002),
    ("Hero Ferrari", 400003), ("Kit Fowler", 400004), ("Uma Laszlo", 400005), ("Terra Velasquez", 400006),
    ("Wellington Beck", 400007), ("Yarden Bond", 400008), ("Oden Geiger", 400009), ("Baltanos", 400010),
    ("Eleanor Bresa", 400011), ("Rosa Dayette", 400012)]
COMMODITIES = [("gold", "Gold"), ("silver", "Silver"), ("tritium", "Tritium"), ("painite", "Painite"),
               ("lowtemperaturediamond", "Low Temperature Diamonds"), ("agronomictreatment", "Agronomic Treatment"),
               ("drones", "Limpet"), ("bertrandite", "Bertrandite"), ("palladium", "Palladium")]

# The ship the session flies: slot, item, whether engineered and how.
# (blueprint, engineer id, level, modifier labels)
ENGINEERING = {
    "weapon": ("Weapon_Overcharged", 300260, 5, ["DamagePerSecond", "Damage", "DistributorDraw", "ThermalLoad",
                                                 "AmmoClipSize", "BurstRateOfFire", "Integrity", "Mass"]),
    "armour": ("Armour_HeavyDuty", 300220, 5, ["Mass", "DefenceModifierHealthMultiplier",
                                               "KineticResistance", "ThermicResistance", "ExplosiveResistance"]),
    "power": ("PowerPlant_Boosted", 300100, 5, ["Integrity", "PowerCapacity", "HeatEfficiency"]),
    "engine": ("Engine_Dirty", 300100, 5, ["Integrity", "PowerDraw", "EngineOptimalMass", "EngineOptPerformance",
                                           "EngineHeatRate"]),
    "fsd": ("FSD_LongRange", 300100, 5, ["Mass", "Integrity", "PowerDraw", "FSDOptimalMass"]),
    "distributor": ("PowerDistributor_HighFrequency", 300120, 5, ["WeaponsCapacity", "WeaponsRecharge",
                                                                 "EnginesCapacity", "EnginesRecharge",
                                                                 "SystemsCapacity", "SystemsRecharge"]),
    "sensors": ("Sensor_LightWeight", 300120, 3, ["Mass", "Integrity", "SensorTargetScanAngle"]),
    "shield": ("ShieldGenerator_Reinforced", 300120, 5, ["Integrity", "RegenRate", "BrokenRegenRate",
                                                         "EnergyPerRegen", "ShieldGenStrength",
                                                         "KineticResistance", "ThermicResistance",
                                                         "ExplosiveResistance"]),
    "booster": ("ShieldBooster_HeavyDuty", 300120, 5, ["Integrity", "DefenceModifierShieldMultiplier",
                                                      "KineticResistance", "ThermicResistance"]),
    "hullreinforcement": ("HullReinforcement_HeavyDuty", 300220, 5, ["Mass", "DefenceModifierHealthAddition",
                                                                     "KineticResistance", "ThermicResistance",
                                                                     "ExplosiveResistance"]),
    "fuelscoop": ("Misc_LightWeight", 300220, 3, ["Mass", "Integrity", "PowerDraw"]),
}
EXPERIMENTAL = {"weapon": ("special_thermalshock", "Thermal Shock"), "fsd": ("special_fsd_heavy", "Mass Manager"),
                "shield": ("special_shield_thermic", "Thermo Block"), "engine": ("special_engine_overloaded", "Drag Drives"),
                "armour": ("special_armour_chunky", "Deep Plating"), "distributor": ("special_powerdistributor_efficient", "Cluster Capacitors")}
LOADOUT_SLOTS = [
    ("HugeHardpoint1", "hpt_multicannon_gimbal_huge", "weapon"), ("LargeHardpoint1", "hpt_beamlaser_gimbal_large", "weapon"),
    ("LargeHardpoint2", "hpt_beamlaser_gimbal_large", None), ("LargeHardpoint3", "hpt_multicannon_gimbal_large", None),
    ("MediumHardpoint1", "hpt_pulselaser_gimbal_medium", None), ("MediumHardpoint2", "hpt_pulselaser_gimbal_medium", None),
    ("TinyHardpoint1", "hpt_shieldbooster_size0_class5", "booster"), ("TinyHardpoint2", "hpt_shieldbooster_size0_class5", None),
    ("TinyHardpoint3", "hpt_shieldbooster_size0_class5", None), ("TinyHardpoint4", "hpt_heatsinklauncher_turret_tiny", None),
    ("TinyHardpoint5", "hpt_chafflauncher_tiny", None), ("TinyHardpoint6", "hpt_plasmapointdefence_turret_tiny", None),
    ("Armour", "python_armour_grade3", "armour"), ("PowerPlant", "int_powerplant_size7_class5", "power"),
    ("MainEngines", "int_engine_size6_class5", "engine"), ("FrameShiftDrive", "int_hyperdrive_size5_class5", "fsd"),
    ("LifeSupport", "int_lifesupport_size4_class2", None), ("PowerDistributor", "int_powerdistributor_size7_class5", "distributor"),
    ("Radar", "int_sensors_size6_class2", None), ("FuelTank", "int_fueltank_size5_class3", None),
    ("Slot01_Size6", "int_shieldgenerator_size6_class5", "shield"), ("Slot02_Size6", "int_cargorack_size5_class1", None),
    ("Slot03_Size6", "int_fuelscoop_size6_class5", None), ("Slot04_Size5", "int_hullreinforcement_size5_class2", None),
    ("Slot05_Size5", "int_hullreinforcement_size5_class2", None), ("Slot06_Size4", "int_repairer_size4_class5", None),
    ("Slot07_Size3", "int_dronecontrol_collection_size3_class5", None), ("Slot08_Size2", "int_detailedsurfacescanner_tiny", None),
    ("Slot09_Size1", "int_dockingcomputer_advanced", None), ("PlanetaryApproachSuite", "int_planetapproachsuite_advanced", None),
    ("ShipCockpit", "python_cockpit", None), ("CargoHatch", "modularcargobaydoor", None),
    ("PaintJob", "paintjob_python_vibrant_blue", None), ("VesselVoice", "voicepack_verity", None)]
assert len(LOADOUT_SLOTS) == 34

# ---------------------------------------------------------------------------
# The session: what the events say, kept consistent enough to look real.


class Session:
    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.now = datetime.datetime(2024, 5, 1, 18, 4, 11, tzinfo=datetime.timezone.utc)
        self.commander = "Zoë Kovač"
        self.fid = "F%07d" % self.rng.randrange(10 ** 7)
        self.system_index = 0
        self.address = 10477373803
        self.ship_id = 42
        self.friends = ["Ingrid Sørensen", "Сергей Волков"]
        self.loadout_modules = self.build_modules()
        self.mission_id = 960000000

    # Helpers ------------------------------------------------------------
    def event(self, kind, **members):
        """An event of `kind` at the next instant: timestamp, event, members."""
        if self.rng.random() < 0.6:
            self.now += datetime.timedelta(seconds=self.rng.randrange(1, 12))
        return {"timestamp": self.now.strftime("%Y-%m-%dT%H:%M:%SZ"), "event": kind, **members}

    def real(self, low, high, digits=6):
        return round(self.rng.uniform(low, high), digits)

    def pick(self, items):
        return items[self.rng.randrange(len(items))]

    @property
    def system(self):
        return SYSTEMS[self.system_index % len(SYSTEMS)]

    def body(self, suffix=None):
        return self.system + " " + (suffix or self.pick(["A 1", "A 2 a", "B 3", "4 c", "AB 1 b", "5"]))

    def jump_away(self):
        self.system_index += 1
        self.address = 10477373803 + self.rng.randrange(10 ** 12)

    def localised_station(self):
        name, kind = self.pick(STATIONS)
        return name, kind, 3228000000 + STATIONS.index((name, kind))

    # Engineering --------------------------------------------------------
    def modifiers(self, labels, count):
        chosen = labels[:count]
        result = []
        for label in chosen:
            original = self.real(1, 400, 6)
            modifier = {"Label": label, "Value": round(original * self.rng.uniform(0.6, 1.9), 6),
                        "OriginalValue": original, "LessIsGood": self.rng.randrange(2)}
            result.append(modifier)
        return result

    def engineering(self, kind, experimental):
        blueprint, engineer_id, level, labels = ENGINEERING[kind]
        engineer = dict((eid, name) for name, eid in ENGINEERS)[engineer_id]
        count = self.rng.randrange(3, min(len(labels), 8) + 1)
        engineering = {"Engineer": engineer, "EngineerID": engineer_id,
                       "BlueprintID": 128673000 + self.rng.randrange(1000), "BlueprintName": blueprint,
                       "Level": level, "Quality": self.real(0, 1)}
        if experimental and kind in EXPERIMENTAL:
            effect, localised = EXPERIMENTAL[kind]
            engineering["ExperimentalEffect"] = effect
            engineering["ExperimentalEffect_Localised"] = localised
        engineering["Modifiers"] = self.modifiers(labels, count)
        return engineering

    def build_modules(self):
        modules = []
        for slot, item, kind in LOADOUT_SLOTS:
            module = {"Slot": slot, "Item": item, "On": True, "Priority": self.rng.randrange(4),
                      "Health": 1.0}
            if "Hardpoint" in slot and not slot.startswith("TinyHardpoint"):
                module["AmmoInClip"] = self.rng.choice([1, 90, 100, 12])
                module["AmmoInHopper"] = self.rng.choice([1, 2100, 1000, 240])
            if slot not in ("PaintJob", "VesselVoice", "ShipCockpit", "CargoHatch"):
                module["Value"] = self.rng.randrange(10000, 40000000)
            if kind:
                module["Engineering"] = self.engineering(kind, self.rng.random() < 0.7)
            modules.append(module)
        return modules

    # The session prefix ------------------------------------------------
    def fileheader(self):
        return self.event("Fileheader", part=1, language="English/UK", Odyssey=True,
                          gameversion="4.0.0.1800", build="r302347/r0 ")

    def commander_line(self):
        return self.event("Commander", FID=self.fid, Name=self.commander)

    def materials(self):
        def stock(names, localised):
            items = []
            for name in names:
                item = {"Name": name}
                if localised:
                    item["Name_Localised"] = name.replace("data", " Data").title()
                item["Count"] = self.rng.randrange(3, 300)
                items.append(item)
            return items
        return self.event("Materials", Raw=stock(RAW, False), Manufactured=stock(MANUFACTURED, True),
                          Encoded=stock(ENCODED, True))

    def rank(self):
        return self.event("Rank", Combat=6, Trade=8, Explore=7, Soldier=2, Exobiologist=4, Empire=12, Federation=9,
                          CQC=1)

    def progress(self):
        return self.event("Progress", Combat=46, Trade=100, Explore=38, Soldier=11, Exobiologist=73, Empire=7,
                          Federation=64, CQC=2)

    def reputation(self):
        return self.event("Reputation", Empire=100.0, Federation=91.3452, Independent=43.0281, Alliance=100.0)

    def engineer_progress(self):
        engineers = []
        for index, (name, engineer_id) in enumerate(ENGINEERS):
            if index % 9 == 8:
                engineers.append({"Engineer": name, "EngineerID": engineer_id, "Progress": "Known"})
            elif index % 11 == 10:
                engineers.append({"Engineer": name, "EngineerID": engineer_id, "Progress": "Invited"})
            else:
                engineers.append({"Engineer": name, "EngineerID": engineer_id, "Progress": "Unlocked",
                                  "RankProgress": 0, "Rank": 5 if index % 4 else 3})
        return self.event("EngineerProgress", Engineers=engineers)

    def load_game(self):
        return self.event("LoadGame", FID=self.fid, Commander=self.commander, Horizons=True, Odyssey=True,
                          Ship="Python", Ship_Localised="Python", ShipID=self.ship_id, ShipName="Ørnen",
                          ShipIdent="ZK-07", FuelLevel=32.0, FuelCapacity=32.0, GameMode="Open",
                          Credits=1843276412, Loan=0, language="English/UK", gameversion="4.0.0.1800",
                          build="r302347/r0 ")

    def factions(self):
        factions = []
        for index in range(self.rng.randrange(4, 8)):
            state = self.pick(FACTION_STATES)
            faction = {"Name": self.system + " " + FACTIONS[index], "FactionState": state,
                       "Government": self.pick(["Democracy", "Corporate", "Anarchy", "Dictatorship"]),
                       "Influence": self.real(0, 0.6), "Allegiance": self.pick(["Federation", "Independent", "Empire"]),
                       "Happiness": "$Faction_HappinessBand2;", "Happiness_Localised": "Happy",
                       "MyReputation": self.real(-10, 100)}
            if state != "None":
                faction["ActiveStates"] = [{"State": state}]
            if self.rng.random() < 0.4:
                faction["PendingStates"] = [{"State": self.pick(FACTION_STATES), "Trend": 0}]
            factions.append(faction)
        return factions

    def system_members(self):
        return {"StarSystem": self.system, "SystemAddress": self.address,
                "StarPos": [self.real(-1000, 1000, 5), self.real(-100, 100, 5), self.real(-1000, 30000, 5)],
                "SystemAllegiance": "Federation", "SystemEconomy": "$economy_Industrial;",
                "SystemEconomy_Localised": "Industrial", "SystemSecondEconomy": "$economy_Refinery;",
                "SystemSecondEconomy_Localised": "Refinery", "SystemGovernment": "$government_Democracy;",
                "SystemGovernment_Localised": "Democracy", "SystemSecurity": "$SYSTEM_SECURITY_high;",
                "SystemSecurity_Localised": "High Security", "Population": self.rng.randrange(10 ** 10)}

    def location(self):
        name, kind, market = self.localised_station()
        members = {"DistFromStarLS": self.real(10, 5000), "Docked": True, "StationName": name, "StationType": kind,
                   "MarketID": market, "StationFaction": {"Name": self.system + " " + FACTIONS[0], "FactionState": "Boom"},
                   "StationGovernment": "$government_Democracy;", "StationGovernment_Localised": "Democracy",
                   "StationServices": ["dock", "autodock", "commodities", "contacts", "exploration", "missions",
                                       "outfitting", "crewlounge", "rearm", "refuel", "repair", "shipyard",
                                       "engineer", "missionsgenerated", "facilitator", "flightcontroller",
                                       "stationoperations", "powerplay", "searchrescue", "stationMenu", "shop"],
                   "StationEconomy": "$economy_Industrial;", "StationEconomy_Localised": "Industrial",
                   "StationEconomies": [{"Name": "$economy_Industrial;", "Name_Localised": "Industrial",
                                         "Proportion": 0.8}, {"Name": "$economy_Refinery;",
                                                              "Name_Localised": "Refinery", "Proportion": 0.2}],
                   "Taxi": False, "Multicrew": False}
        members.update(self.system_members())
        members.update({"Body": name, "BodyID": self.rng.randrange(60), "BodyType": "Station",
                        "ControllingPower": self.pick(POWERS), "Powers": POWERS[:2], "PowerplayState": "Fortified",
                        "Factions": self.factions(),
                        "SystemFaction": {"Name": self.system + " " + FACTIONS[0], "FactionState": "Boom"}})
        return self.event("Location", **members)

    def powerplay(self):
        return self.event("Powerplay", Power="Felicia Winters", Rank=self.rng.randrange(1, 100),
                          Merits=self.rng.randrange(10 ** 6), TimePledged=self.rng.randrange(10 ** 8))

    def music(self):
        return self.music_track(self.pick(MUSIC_TRACKS[:-1]))

    def music_track(self, track):
        return self.event("Music", MusicTrack=track)

    def suit_loadout(self):
        modules = []
        for slot, name, localised in [("PrimaryWeapon1", "wpn_m_assaultrifle_laser_fauto", "TK Aphelion"),
                                      ("PrimaryWeapon2", "wpn_m_shotgun_plasma_doublebarrel", "Manticore Intimidator"),
                                      ("SecondaryWeapon", "wpn_s_pistol_kinetic_sauto", "Karma P-15")]:
            modules.append({"SlotName": slot, "SuitModuleID": 1700000000000 + self.rng.randrange(10 ** 9),
                            "ModuleName": name, "ModuleName_Localised": localised, "Class": 5,
                            "WeaponMods": ["weapon_stability", "weapon_handling", "weapon_clipsize"][:self.rng.randrange(4)]})
        return self.event("SuitLoadout", SuitID=1700000000000 + self.rng.randrange(10 ** 9),
                          SuitName="tacticalsuit_class5", SuitName_Localised="$TacticalSuit_Class1_Name;",
                          SuitMods=["suit_improvedbatteries", "suit_increasedammoreserves", "suit_reducedtoolbatteryconsumption"],
                          LoadoutID=4293000000 + self.rng.randrange(100), LoadoutName="Zoë's dropper",
                          Modules=modules)

    def inventory(self, size):
        """The on-foot inventory lists of a backpack or ship locker, `size` entries in all."""
        lists = {"Items": [], "Components": [], "Consumables": [], "Data": []}
        for _ in range(size):
            name, localised, kind = self.pick(ONFOOT_ITEMS)
            item = {"Name": name}
            if self.rng.random() < 0.8:
                item["Name_Localised"] = localised
            item["OwnerID"] = 0 if self.rng.random() < 0.9 else self.rng.randrange(10 ** 7)
            if kind != "Consumables" and self.rng.random() < 0.05:
                item["MissionID"] = self.mission_id + self.rng.randrange(1000)
            item["Count"] = self.rng.randrange(1, 40)
            lists[kind].append(item)
        return lists

    def backpack(self):
        return self.event("Backpack", **self.inventory(self.rng.choice([0, 0, 3, 6, 8, 10])))

    def ship_locker(self, full=None):
        if full is None:
            full = self.rng.random() < 0.72
        if not full:
            return self.event("ShipLocker")
        return self.event("ShipLocker", **self.inventory(self.rng.randrange(48, 85)))

    def missions(self):
        def mission():
            self.mission_id += 1
            return {"MissionID": self.mission_id, "Name": "Mission_Courier_Elections_name",
                    "PassengerMission": False, "Expires": self.rng.randrange(10 ** 6)}
        return self.event("Missions", Active=[mission() for _ in range(4)], Failed=[], Complete=[])

    def loadout(self):
        modules = self.loadout_modules
        for module in modules:
            module["Health"] = 1.0 if self.rng.random() < 0.7 else self.real(0.6, 1)
        return self.event("Loadout", Ship="python", ShipID=self.ship_id, ShipName="Ørnen", ShipIdent="ZK-07",
                          HullValue=55171395, ModulesValue=self.rng.randrange(10 ** 8, 2 * 10 ** 8),
                          HullHealth=self.real(0.7, 1), UnladenMass=self.real(500, 700), CargoCapacity=32,
                          MaxJumpRange=self.real(20, 40), FuelCapacity={"Main": 32.0, "Reserve": 0.83},
                          Rebuy=self.rng.randrange(10 ** 7), Modules=modules)

    def cargo(self):
        if self.rng.random() < 0.85:
            return self.event("Cargo", Vessel="Ship", Count=0, Inventory=[])
        name, localised = self.pick(COMMODITIES)
        return self.event("Cargo", Vessel="Ship", Count=4,
                          Inventory=[{"Name": name, "Name_Localised": localised, "Count": 4, "Stolen": 0}])

    def friends_line(self, online=True, name=None):
        return self.event("Friends", Status="Online" if online else "Offline", Name=name or self.pick(self.friends))

    # The commonest kinds ---------------------------------------------
    def fss_signal_discovered(self):
        roll = self.rng.random()
        if roll < 0.30:
            name, localised, kind = self.pick(SIGNALS)
            return self.event("FSSSignalDiscovered", SystemAddress=self.address, SignalName=name,
                              SignalName_Localised=localised, SignalType=kind)
        if roll < 0.70:
            name, kind, _ = self.localised_station()
            return self.event("FSSSignalDiscovered", SystemAddress=self.address, SignalName=name,
                              SignalType="Station" + kind, IsStation=True)
        if roll < 0.95:
            callsign = "%s%d%s-%d%s%s" % (self.pick("KQXVTB"), self.rng.randrange(10), self.pick("ZWQH"),
                                          self.rng.randrange(10), self.pick("XZKM"), self.pick("Z12"))
            return self.event("FSSSignalDiscovered", SystemAddress=self.address,
                              SignalName=self.pick(["THE WANDERER", "Ørnens rede", "DEEP SPACE NINE", "ARGO"]) + " " + callsign,
                              SignalType="FleetCarrier", IsStation=True)
        uss, localised = self.pick(USS_TYPES)
        state = self.pick(FACTION_STATES)
        return self.event("FSSSignalDiscovered", SystemAddress=self.address, SignalName="$USS;",
                          SignalName_Localised="Unidentified signal source", SignalType="USS", USSType=uss,
                          USSType_Localised=localised, SpawningState="$FactionState_%s_desc;" % state,
                          SpawningState_Localised=state, SpawningFaction=self.system + " " + self.pick(FACTIONS),
                          ThreatLevel=self.rng.randrange(5), TimeRemaining=self.real(100, 3000))

    def receive_text(self):
        roll = self.rng.random()
        if roll < 0.55:
            message, localised = self.pick(NPC_MESSAGES)
            return self.event("ReceiveText", From="$npc_name_decorated;#name=%s;" % self.pick(COMMANDERS),
                              From_Localised=self.pick(COMMANDERS), Message=message, Message_Localised=localised,
                              Channel="npc")
        if roll < 0.75:
            station, _, _ = self.localised_station()
            message, localised = self.pick(NPC_MESSAGES)
            return self.event("ReceiveText", From=station, Message=message, Message_Localised=localised,
                              Channel="npc")
        return self.event("ReceiveText", From=self.pick(COMMANDERS), Message=self.pick(PLAYER_MESSAGES),
                          Channel=self.pick(["local", "player", "wing", "squadron", "starsystem"]))

    def scan(self):
        parents = [{"Planet": self.rng.randrange(1, 40)}, {"Null": self.rng.randrange(1, 20)}, {"Star": 0}]
        roll = self.rng.random()
        common = {"ScanType": self.pick(["Detailed", "AutoScan", "Detailed", "NavBeaconDetail"])}
        if roll < 0.2:  # a belt cluster
            return self.event("Scan", **common, BodyName=self.body("A Belt Cluster %d" % self.rng.randrange(1, 9)),
                              BodyID=self.rng.randrange(60), Parents=[{"Ring": 3}, {"Star": 0}], StarSystem=self.system,
                              SystemAddress=self.address, DistanceFromArrivalLS=self.real(0, 4000),
                              WasDiscovered=True, WasMapped=False)
        if roll < 0.38:  # a star
            return self.event("Scan", **common, BodyName=self.body("A"), BodyID=0, StarSystem=self.system,
                              SystemAddress=self.address, DistanceFromArrivalLS=0.0,
                              StarType=self.pick(["K", "M", "G", "F", "DA", "TTS"]), Subclass=self.rng.randrange(10),
                              StellarMass=self.real(0.1, 3), Radius=self.real(1e8, 9e8, 1),
                              AbsoluteMagnitude=self.real(3, 12), Age_MY=self.rng.randrange(13000),
                              SurfaceTemperature=self.real(2000, 9000), Luminosity="Va",
                              RotationPeriod=self.real(1e5, 1e6, 3), AxialTilt=0.0,
                              Rings=[{"Name": self.body("A A Belt"), "RingClass": "eRingClass_MetalRich",
                                      "MassMT": float(self.rng.randrange(10 ** 9, 10 ** 12)),
                                      "InnerRad": self.real(1e9, 2e9, 1), "OuterRad": self.real(2e9, 4e9, 1)}],
                              WasDiscovered=True, WasMapped=False)
        materials = [{"Name": name, "Percent": self.real(1, 25)} for name in
                     self.rng.sample(RAW[:20], self.rng.randrange(6, 10))]
        members = {"BodyName": self.body(), "BodyID": self.rng.randrange(60), "Parents": parents,
                   "StarSystem": self.system, "SystemAddress": self.address,
                   "DistanceFromArrivalLS": self.real(10, 9000), "TidalLock": self.rng.random() < 0.5,
                   "TerraformState": self.pick(["", "Terraformable"]),
                   "PlanetClass": self.pick(["Rocky body", "High metal content body", "Icy body", "Water world"]),
                   "Atmosphere": self.pick(["", "thin sulphur dioxide atmosphere", "thin argon atmosphere"]),
                   "AtmosphereType": self.pick(["None", "SulphurDioxide", "Argon"]),
                   "AtmosphereComposition": [{"Name": "SulphurDioxide", "Percent": 100.0}],
                   "Volcanism": self.pick(["", "minor silicate vapour geysers volcanism"]),
                   "MassEM": self.real(0.0001, 3), "Radius": self.real(1e6, 9e6, 3),
                   "SurfaceGravity": self.real(0.1, 20), "SurfaceTemperature": self.real(40, 900),
                   "SurfacePressure": self.real(0, 1e5), "Landable": self.rng.random() < 0.5}
        if members["Landable"]:
            members["Materials"] = materials
        members.update({"Composition": {"Ice": 0.0, "Rock": self.real(0.6, 0.9), "Metal": self.real(0.1, 0.4)},
                        "SemiMajorAxis": self.real(1e9, 1e12, 2), "Eccentricity": self.real(0, 0.3),
                        "OrbitalInclination": self.real(-5, 5), "Periapsis": self.real(0, 360),
                        "OrbitalPeriod": self.real(1e5, 1e8, 3), "AscendingNode": self.real(-180, 180),
                        "MeanAnomaly": self.real(0, 360), "RotationPeriod": self.real(1e4, 1e7, 3),
                        "AxialTilt": self.real(-1, 1), "WasDiscovered": True, "WasMapped": self.rng.random() < 0.3,
                        "WasFootfalled": False})
        return self.event("Scan", **common, **members)

    def ship_targeted(self):
        ship, localised = self.pick(SHIPS)
        stage = self.rng.choice([0, 0, 0, 1, 3, 3, -1])
        if stage < 0:
            return self.event("ShipTargeted", TargetLocked=False)
        members = {"TargetLocked": True, "Ship": ship, "Ship_Localised": localised, "ScanStage": stage}
        if stage >= 1:
            pilot = self.pick(COMMANDERS)
            members.update(PilotName="$npc_name_decorated;#name=%s;" % pilot, PilotName_Localised=pilot,
                           PilotRank=self.pick(RANKS))
        if stage >= 3:
            members.update(ShieldHealth=self.real(0, 100), HullHealth=self.real(0, 100),
                           Faction=self.system + " " + self.pick(FACTIONS), LegalStatus=self.pick(["Clean", "Wanted"]))
        return self.event("ShipTargeted", **members)

    def under_attack(self):
        return self.event("UnderAttack", Target=self.pick(["You", "You", "Fighter", "Wingman"]))

    def start_jump(self):
        if self.rng.random() < 0.5:
            return self.event("StartJump", JumpType="Supercruise", Taxi=False)
        return self.event("StartJump", JumpType="Hyperspace", StarSystem=SYSTEMS[(self.system_index + 1) % len(SYSTEMS)],
                          SystemAddress=self.address + 1, StarClass=self.pick(["K", "M", "G"]), Taxi=False)

    def scanned(self):
        return self.event("Scanned", ScanType=self.pick(["Cargo", "Crime", "Cargo", "Data"]))

    def fsd_target(self):
        return self.event("FSDTarget", Name=SYSTEMS[(self.system_index + 1) % len(SYSTEMS)], SystemAddress=self.address + 1,
                          StarClass=self.pick(["K", "M", "G", "F"]), RemainingJumpsInRoute=self.rng.randrange(30))

    def scan_organic(self):
        genus, genus_localised, species, species_localised = self.pick(GENUSES)
        members = {"ScanType": self.pick(["Log", "Sample", "Analyse"]), "Genus": genus,
                   "Genus_Localised": genus_localised, "Species": species, "Species_Localised": species_localised}
        if self.rng.random() < 0.6:
            members.update(Variant=species[:-6] + "_Tin_Name;", Variant_Localised=species_localised + " - Green")
        return self.event("ScanOrganic", **members, SystemAddress=self.address, Body=self.rng.randrange(60))

    def fuel_scoop(self):
        return self.event("FuelScoop", Scooped=self.real(0.1, 5), Total=self.real(5, 32))

    def fsd_jump(self):
        self.jump_away()
        members = self.system_members()
        members.update({"Body": self.system + " A", "BodyID": 1, "BodyType": "Star"})
        if self.rng.random() < 0.35:
            members.update({"ControllingPower": self.pick(POWERS), "Powers": POWERS[:2], "PowerplayState": "Exploited",
                            "Factions": self.factions()[:self.rng.randrange(3, 6)],
                            "SystemFaction": {"Name": self.system + " " + FACTIONS[0], "FactionState": "Boom"}})
        members.update({"JumpDist": self.real(5, 60, 3), "FuelUsed": self.real(1, 8), "FuelLevel": self.real(5, 32),
                        "Taxi": False, "Multicrew": False})
        return self.event("FSDJump", **members)

    def backpack_change(self):
        name, localised, kind = self.pick(ONFOOT_ITEMS)
        entry = {"Name": name, "Name_Localised": localised, "OwnerID": 0, "Count": self.rng.randrange(1, 5),
                 "Type": kind.rstrip("s") if kind != "Data" else "Data"}
        return self.event("BackpackChange", **{self.pick(["Added", "Removed"]): [entry]})

    def disembark_or_embark(self, kind):
        name, station_type, market = self.localised_station()
        on_station = self.rng.random() < 0.5
        members = {"SRV": False, "Taxi": False, "Multicrew": False, "ID": self.ship_id, "StarSystem": self.system,
                   "SystemAddress": self.address, "Body": self.body(), "BodyID": self.rng.randrange(60),
                   "OnStation": on_station, "OnPlanet": not on_station}
        if on_station:
            members.update(StationName=name, StationType=station_type, MarketID=market)
        return self.event(kind, **members)

    def bounty(self):
        ship, localised = self.pick(SHIPS)
        pilot = self.pick(COMMANDERS)
        reward = self.rng.randrange(10 ** 4, 10 ** 6)
        members = {"Rewards": [{"Faction": self.system + " " + self.pick(FACTIONS), "Reward": reward}]}
        if self.rng.random() < 0.5:
            members.update(PilotName="$npc_name_decorated;#name=%s;" % pilot, PilotName_Localised=pilot)
        return self.event("Bounty", **members, Target=ship, Target_Localised=localised, TotalReward=reward,
                          VictimFaction=self.system + " " + self.pick(FACTIONS))

    def material_collected(self):
        category, names = self.pick([("Raw", RAW), ("Manufactured", MANUFACTURED), ("Encoded", ENCODED)])
        name = self.pick(names)
        members = {"Category": category, "Name": name}
        if category != "Raw":
            members["Name_Localised"] = name.title()
        members["Count"] = self.rng.randrange(1, 7)
        return self.event("MaterialCollected", **members)

    def fss_discovery_scan(self):
        return self.event("FSSDiscoveryScan", Progress=self.real(0, 1), BodyCount=self.rng.randrange(1, 60),
                          NonBodyCount=self.rng.randrange(40), SystemName=self.system, SystemAddress=self.address)

    def supercruise_exit(self):
        station = self.rng.random() < 0.4
        return self.event("SupercruiseExit", Taxi=False, Multicrew=False, StarSystem=self.system,
                          SystemAddress=self.address,
                          Body=self.localised_station()[0] if station else self.body(),
                          BodyID=self.rng.randrange(60), BodyType="Station" if station else "Planet")

    def touchdown_or_liftoff(self, kind):
        members = {"PlayerControlled": self.rng.random() < 0.8, "Taxi": False, "Multicrew": False,
                   "StarSystem": self.system, "SystemAddress": self.address, "Body": self.body(),
                   "BodyID": self.rng.randrange(60), "OnStation": False, "OnPlanet": True,
                   "Latitude": self.real(-90, 90), "Longitude": self.real(-180, 180)}
        if self.rng.random() < 0.25:
            index = self.rng.randrange(1, 30)
            members["NearestDestination"] = "$SAA_Unknown_Signal:#type=$SAA_SignalType_Geological;:#index=%d;" % index
            members["NearestDestination_Localised"] = "Surface signal: Geological (%d)" % index
        return self.event(kind, **members)

    def docking_requested(self):
        name, kind, market = self.localised_station()
        return self.event("DockingRequested", MarketID=market, StationName=name, StationType=kind,
                          LandingPads={"Small": self.rng.randrange(20), "Medium": self.rng.randrange(20),
                                       "Large": self.rng.randrange(10)})

    def npc_crew_paid_wage(self):
        return self.event("NpcCrewPaidWage", NpcCrewName=self.pick(COMMANDERS), NpcCrewId=self.rng.randrange(10 ** 9),
                          Amount=self.rng.randrange(10 ** 5))

    def reservoir_replenished(self):
        return self.event("ReservoirReplenished", FuelMain=self.real(5, 32), FuelReservoir=self.real(0.1, 0.9))

    def supercruise_entry(self):
        return self.event("SupercruiseEntry", Taxi=False, Multicrew=False, StarSystem=self.system,
                          SystemAddress=self.address)

    def scan_bary_centre(self):
        return self.event("ScanBaryCentre", StarSystem=self.system, SystemAddress=self.address,
                          BodyID=self.rng.randrange(60), SemiMajorAxis=self.real(1e9, 1e12, 3),
                          Eccentricity=self.real(0, 0.3), OrbitalInclination=self.real(-5, 5),
                          Periapsis=self.real(0, 360), OrbitalPeriod=self.real(1e5, 1e9, 3),
                          AscendingNode=self.real(-180, 180), MeanAnomaly=self.real(0, 360))

    def fss_body_signals(self):
        signals = [{"Type": "$SAA_SignalType_Biological;", "Type_Localised": "Biological",
                    "Count": self.rng.randrange(1, 6)}]
        if self.rng.random() < 0.5:
            signals.append({"Type": "$SAA_SignalType_Geological;", "Type_Localised": "Geological",
                            "Count": self.rng.randrange(1, 9)})
        return self.event("FSSBodySignals", BodyName=self.body(), BodyID=self.rng.randrange(60),
                          SystemAddress=self.address, Signals=signals)

    def fss_all_bodies_found(self):
        return self.event("FSSAllBodiesFound", SystemName=self.system, SystemAddress=self.address,
                          Count=self.rng.randrange(1, 60))

    def nav_route(self):
        return self.event("NavRoute")

    def nav_route_clear(self):
        return self.event("NavRouteClear", Route=[])

    def collect_items(self):
        name, localised, kind = self.pick(ONFOOT_ITEMS)
        return self.event("CollectItems", Name=name, Name_Localised=localised,
                          Type=kind.rstrip("s") if kind != "Data" else "Data", OwnerID=0,
                          Count=self.rng.randrange(1, 5), Stolen=self.rng.random() < 0.2)

    def docking_denied(self):
        name, kind, market = self.localised_station()
        return self.event("DockingDenied", Reason=self.pick(["NoSpace", "Distance", "TooLarge", "Hostile"]),
                          MarketID=market, StationName=name, StationType=kind)

    def engineer_craft(self):
        slot, item, kind = self.pick([entry for entry in LOADOUT_SLOTS if entry[2]])
        blueprint, engineer_id, level, labels = ENGINEERING[kind]
        engineer = dict((eid, name) for name, eid in ENGINEERS)[engineer_id]
        members = {"Slot": slot, "Module": item,
                   "Ingredients": [{"Name": self.pick(MANUFACTURED), "Count": 1} for _ in range(3)],
                   "Engineer": engineer, "EngineerID": engineer_id, "BlueprintID": 128673000 + self.rng.randrange(1000),
                   "BlueprintName": blueprint, "Level": level, "Quality": self.real(0, 1)}
        modifiers = self.modifiers(labels, self.rng.randrange(3, min(len(labels), 8) + 1))
        members["Modifiers"] = modifiers
        for module in self.loadout_modules:  # the next loadout shows the new blueprint
            if module["Slot"] == slot and "Engineering" in module:
                module["Engineering"]["Modifiers"] = [dict(modifier) for modifier in modifiers]
        return self.event("EngineerCraft", **members)

    # Other kinds -----------------------------------------------------
    def docked(self):
        name, kind, market = self.localised_station()
        return self.event("Docked", StationName=name, StationType=kind, Taxi=False, Multicrew=False,
                          StarSystem=self.system, SystemAddress=self.address, MarketID=market,
                          StationFaction={"Name": self.system + " " + FACTIONS[0], "FactionState": "Boom"},
                          StationGovernment="$government_Democracy;", StationGovernment_Localised="Democracy",
                          StationAllegiance="Federation",
                          StationServices=["dock", "autodock", "commodities", "contacts", "exploration", "missions",
                                           "outfitting", "crewlounge", "rearm", "refuel", "repair", "shipyard",
                                           "engineer", "flightcontroller", "stationoperations", "searchrescue",
                                           "stationMenu", "shop", "livery", "socialspace", "bartender"],
                          StationEconomy="$economy_Industrial;", StationEconomy_Localised="Industrial",
                          StationEconomies=[{"Name": "$economy_Industrial;", "Name_Localised": "Industrial",
                                             "Proportion": 0.8},
                                            {"Name": "$economy_Refinery;", "Name_Localised": "Refinery",
                                             "Proportion": 0.2}],
                          DistFromStarLS=self.real(10, 5000),
                          LandingPads={"Small": self.rng.randrange(20), "Medium": self.rng.randrange(20),
                                       "Large": self.rng.randrange(10)})

    def undocked(self):
        name, kind, market = self.localised_station()
        return self.event("Undocked", StationName=name, StationType=kind, MarketID=market, Taxi=False,
                          Multicrew=False)

    def approach_or_leave_body(self, kind):
        return self.event(kind, StarSystem=self.system, SystemAddress=self.address, Body=self.body(),
                          BodyID=self.rng.randrange(60))

    def market_buy(self):
        name, localised = self.pick(COMMODITIES)
        count, price = self.rng.randrange(1, 32), self.rng.randrange(100, 9000)
        return self.event("MarketBuy", MarketID=3228000000 + self.rng.randrange(9), Type=name, Type_Localised=localised,
                          Count=count, BuyPrice=price, TotalCost=count * price)

    def market_sell(self):
        name, localised = self.pick(COMMODITIES)
        count, price = self.rng.randrange(1, 32), self.rng.randrange(100, 9000)
        return self.event("MarketSell", MarketID=3228000000 + self.rng.randrange(9), Type=name, Type_Localised=localised,
                          Count=count, SellPrice=price, TotalSale=count * price, AvgPricePaid=price - 50)

    def mission_completed(self):
        self.mission_id += 1
        faction = self.system + " " + self.pick(FACTIONS)
        return self.event("MissionCompleted", Faction=faction, Name="Mission_Delivery_Boom_name",
                          LocalisedName="Deliver 12 units of Gold", MissionID=self.mission_id, Commodity="$Gold_Name;",
                          Commodity_Localised="Gold", Count=12, DestinationSystem=self.pick(SYSTEMS),
                          DestinationStation=self.localised_station()[0], Reward=self.rng.randrange(10 ** 6),
                          MaterialsReward=[{"Name": "Tellurium", "Category": "$MICRORESOURCE_CATEGORY_Elements;",
                                            "Category_Localised": "Elements", "Count": 3}],
                          FactionEffects=[{"Faction": faction,
                                           "Effects": [{"Effect": "$MISSIONUTIL_Interaction_Summary_EP_up;",
                                                        "Effect_Localised": "The economic status of $#MinorFaction; has improved in the $#System; system.",
                                                        "Trend": "UpGood"}],
                                           "Influence": [{"SystemAddress": self.address, "Trend": "UpGood",
                                                          "Influence": "+++++"}],
                                           "ReputationTrend": "UpGood", "Reputation": "++"}])

    def redeem_voucher(self):
        amount = self.rng.randrange(10 ** 4, 10 ** 7)
        return self.event("RedeemVoucher", Type="bounty", Amount=amount,
                          Factions=[{"Faction": self.system + " " + self.pick(FACTIONS), "Amount": amount}])

    def refuel_all(self):
        return self.event("RefuelAll", Cost=self.rng.randrange(10, 2000), Amount=self.real(1, 32))

    def repair(self):
        return self.event("Repair", Items=["Wear"], Cost=self.rng.randrange(10, 20000))

    def buy_ammo(self):
        return self.event("BuyAmmo", Cost=self.rng.randrange(10, 20000))

    def material_trade(self):
        return self.event("MaterialTrade", MarketID=3228000000 + self.rng.randrange(9), TraderType="manufactured",
                          Paid={"Material": "mechanicalscrap", "Material_Localised": "Mechanical Scrap",
                                "Category": "Manufactured", "Quantity": 6},
                          Received={"Material": "mechanicalequipment", "Material_Localised": "Mechanical Equipment",
                                    "Category": "Manufactured", "Quantity": 1})

    def synthesis(self):
        return self.event("Synthesis", Name="FSD Basic",
                          Materials=[{"Name": "vanadium", "Count": 1}, {"Name": "germanium", "Count": 1}])

    def mining_refined(self):
        name, localised = self.pick(COMMODITIES)
        return self.event("MiningRefined", Type="$%s_name;" % name, Type_Localised=localised)

    def collect_cargo(self):
        name, localised = self.pick(COMMODITIES)
        return self.event("CollectCargo", Type=name, Type_Localised=localised, Stolen=False)

    def eject_cargo(self):
        name, localised = self.pick(COMMODITIES)
        return self.event("EjectCargo", Type=name, Type_Localised=localised, Count=1, Abandoned=True)

    def progress_line(self):
        return self.event("Progress", Combat=self.rng.randrange(100), Trade=100, Explore=self.rng.randrange(100),
                          Soldier=11, Exobiologist=73, Empire=7, Federation=64, CQC=2)

    def saa_signals_found(self):
        genus, localised, _, _ = self.pick(GENUSES)
        return self.event("SAASignalsFound", BodyName=self.body(), SystemAddress=self.address,
                          BodyID=self.rng.randrange(60),
                          Signals=[{"Type": "$SAA_SignalType_Biological;", "Type_Localised": "Biological", "Count": 2},
                                   {"Type": "$SAA_SignalType_Geological;", "Type_Localised": "Geological", "Count": 4}],
                          Genuses=[{"Genus": genus, "Genus_Localised": localised}])

    def codex_entry(self):
        return self.event("CodexEntry", EntryID=2100000 + self.rng.randrange(10 ** 5),
                          Name="$Codex_Ent_Stratum_07_M_Name;", Name_Localised="Stratum Tectonicas - Green",
                          SubCategory="$Codex_SubCategory_Organic_Structures;",
                          SubCategory_Localised="Organic structures", Category="$Codex_Category_Biology;",
                          Category_Localised="Biological and Geological", Region="$Codex_RegionName_18;",
                          Region_Localised="Inner Orion Spur", System=self.system, SystemAddress=self.address,
                          BodyID=self.rng.randrange(60), NearestDestination="$SAA_Unknown_Signal:#type=$SAA_SignalType_Biological;:#index=3;",
                          NearestDestination_Localised="Surface signal: Biological (3)",
                          Latitude=self.real(-90, 90), Longitude=self.real(-180, 180),
                          IsNewEntry=self.rng.random() < 0.1, VoucherAmount=2500)

    def mission_accepted(self):
        self.mission_id += 1
        return self.event("MissionAccepted", Faction=self.system + " " + self.pick(FACTIONS),
                          Name="Mission_Courier_Elections_name",
                          LocalisedName="Courier job: deliver election documents to %s" % self.pick(SYSTEMS),
                          TargetFaction=self.pick(FACTIONS), DestinationSystem=self.pick(SYSTEMS),
                          DestinationStation=self.localised_station()[0], Expiry="2024-05-09T17:50:12Z",
                          Wing=False, Influence="++", Reputation="++", Reward=self.rng.randrange(10 ** 6),
                          MissionID=self.mission_id)

    def hull_damage(self):
        return self.event("HullDamage", Health=self.real(0.2, 1), PlayerPilot=True, Fighter=False)

    def shield_state(self):
        return self.event("ShieldState", ShieldsUp=self.rng.random() < 0.5)

    def launch_drone(self):
        return self.event("LaunchDrone", Type=self.pick(["Prospector", "Collection"]))

    def prospected_asteroid(self):
        return self.event("ProspectedAsteroid",
                          Materials=[{"Name": "Bertrandite", "Proportion": self.real(5, 30)},
                                     {"Name": "Gold", "Proportion": self.real(1, 10)},
                                     {"Name": "Silver", "Proportion": self.real(1, 10)}],
                          Content="$AsteroidMaterialContent_Medium;", Content_Localised="Material Content: Medium",
                          Remaining=100.0)

    def saa_scan_complete(self):
        return self.event("SAAScanComplete", BodyName=self.body(), SystemAddress=self.address,
                          BodyID=self.rng.randrange(60), ProbesUsed=self.rng.randrange(3, 12),
                          EfficiencyTarget=self.rng.randrange(3, 12))

    def send_text(self):
        return self.event("SendText", To=self.pick(["local", "wing", self.pick(self.friends)]),
                          Message=self.pick(PLAYER_MESSAGES), Sent=True)

    def sell_organic_data(self):
        genus, genus_localised, species, species_localised = self.pick(GENUSES)
        return self.event("SellOrganicData", MarketID=3228000000 + self.rng.randrange(9),
                          BioData=[{"Genus": genus, "Genus_Localised": genus_localised, "Species": species,
                                    "Species_Localised": species_localised, "Value": self.rng.randrange(10 ** 7),
                                    "Bonus": 0} for _ in range(self.rng.randrange(1, 6))])

    def heat_warning(self):
        return self.event("HeatWarning")

    def stored_modules(self):
        name, _, market = self.localised_station()
        items = []
        for slot in range(self.rng.randrange(15, 40)):
            _, item, kind = self.pick(LOADOUT_SLOTS)
            stored = {"Name": item, "Name_Localised": item.replace("_", " ").title(), "StorageSlot": slot + 1,
                      "StarSystem": self.pick(SYSTEMS), "MarketID": 3228000000 + self.rng.randrange(9),
                      "TransferCost": self.rng.randrange(10 ** 5), "TransferTime": self.rng.randrange(10 ** 4),
                      "BuyPrice": self.rng.randrange(10 ** 7), "Hot": False}
            if kind:
                stored.update(EngineerModifications=ENGINEERING[kind][0], Level=ENGINEERING[kind][2],
                              Quality=self.real(0, 1))
            items.append(stored)
        return self.event("StoredModules", MarketID=market, StationName=name, StarSystem=self.system, Items=items)

    def stored_ships(self):
        name, _, market = self.localised_station()
        here = [{"ShipID": self.ship_id + 1 + index, "ShipType": ship, "ShipType_Localised": localised,
                 "Name": self.pick(["Ørnen II", "Wayfarer", "Ponderosa", "Kleiner Bär"]),
                 "Value": self.rng.randrange(10 ** 8), "Hot": False}
                for index, (ship, localised) in enumerate(self.rng.sample(SHIPS, 3))]
        remote = [{"ShipID": self.ship_id + 10 + index, "ShipType": ship, "ShipType_Localised": localised,
                   "StarSystem": self.pick(SYSTEMS), "ShipMarketID": 3228000000 + self.rng.randrange(9),
                   "TransferPrice": self.rng.randrange(10 ** 6), "TransferTime": self.rng.randrange(10 ** 4),
                   "Value": self.rng.randrange(10 ** 8), "Hot": False}
                  for index, (ship, localised) in enumerate(self.rng.sample(SHIPS, 5))]
        return self.event("StoredShips", StationName=name, MarketID=market, StarSystem=self.system,
                          ShipsHere=here, ShipsRemote=remote)

    def game_load(self):
        """The lines of a return to the game from the main menu."""
        return [self.music_track("MainMenu"), self.commander_line(), self.materials(), self.rank(),
                self.progress(), self.reputation(), self.engineer_progress(), self.load_game(), self.location(),
                self.powerplay(), self.missions()]


# ---------------------------------------------------------------------------
# The kind mix: share of lines in percent and the line's maker. The first
# forty are the commonest kinds of real journals; the rest, 9.6% in all, are
# the less common kinds, those that change the state among them.

def mix_table(session):
    s = session
    return [
        ("FSSSignalDiscovered", 21.9, s.fss_signal_discovered), ("Music", 12.6, s.music),
        ("ReceiveText", 10.7, s.receive_text), ("ShipLocker", 8.1, s.ship_locker), ("Scan", 6.0, s.scan),
        ("ShipTargeted", 5.2, s.ship_targeted), ("UnderAttack", 2.9, s.under_attack), ("StartJump", 1.4, s.start_jump),
        ("Scanned", 1.4, s.scanned), ("FSDTarget", 1.2, s.fsd_target), ("ScanOrganic", 1.1, s.scan_organic),
        ("FuelScoop", 1.0, s.fuel_scoop), ("FSDJump", 1.0, s.fsd_jump), ("Loadout", 0.9, s.loadout),
        ("SuitLoadout", 0.9, s.suit_loadout), ("Backpack", 0.9, s.backpack), ("Cargo", 0.9, s.cargo),
        ("Disembark", 0.9, lambda: s.disembark_or_embark("Disembark")),
        ("Embark", 0.9, lambda: s.disembark_or_embark("Embark")), ("Bounty", 0.9, s.bounty),
        ("MaterialCollected", 0.8, s.material_collected), ("FSSDiscoveryScan", 0.7, s.fss_discovery_scan),
        ("SupercruiseExit", 0.6, s.supercruise_exit), ("Touchdown", 0.6, lambda: s.touchdown_or_liftoff("Touchdown")),
        ("Liftoff", 0.6, lambda: s.touchdown_or_liftoff("Liftoff")), ("DockingRequested", 0.6, s.docking_requested),
        ("NpcCrewPaidWage", 0.5, s.npc_crew_paid_wage), ("Powerplay", 0.5, s.powerplay),
        ("ReservoirReplenished", 0.5, s.reservoir_replenished), ("BackpackChange", 0.5, s.backpack_change),
        ("SupercruiseEntry", 0.5, s.supercruise_entry), ("ScanBaryCentre", 0.4, s.scan_bary_centre),
        ("FSSBodySignals", 0.4, s.fss_body_signals),
        ("Friends", 0.4, lambda: s.friends_line(online=s.rng.random() < 0.5)),
        ("FSSAllBodiesFound", 0.4, s.fss_all_bodies_found), ("NavRoute", 0.4, s.nav_route),
        ("CollectItems", 0.3, s.collect_items), ("DockingDenied", 0.3, s.docking_denied),
        ("EngineerCraft", 0.3, s.engineer_craft), ("NavRouteClear", 0.3, s.nav_route_clear),
        # Less common kinds that change the state.
        ("Docked", 0.3, s.docked), ("Undocked", 0.3, s.undocked), ("Location", 0.25, s.location),
        ("ApproachBody", 0.15, lambda: s.approach_or_leave_body("ApproachBody")),
        ("LeaveBody", 0.15, lambda: s.approach_or_leave_body("LeaveBody")),
        ("MarketBuy", 0.1, s.market_buy), ("MarketSell", 0.1, s.market_sell),
        ("MissionCompleted", 0.25, s.mission_completed), ("RedeemVoucher", 0.1, s.redeem_voucher),
        ("RefuelAll", 0.1, s.refuel_all), ("Repair", 0.1, s.repair), ("BuyAmmo", 0.05, s.buy_ammo),
        ("MaterialTrade", 0.05, s.material_trade), ("Synthesis", 0.1, s.synthesis),
        ("MiningRefined", 0.1, s.mining_refined), ("CollectCargo", 0.1, s.collect_cargo),
        ("EjectCargo", 0.05, s.eject_cargo), ("Progress", 0.05, s.progress_line),
        # Less common kinds that leave the state alone.
        ("SAASignalsFound", 1.0, s.saa_signals_found), ("CodexEntry", 0.7, s.codex_entry),
        ("MissionAccepted", 0.5, s.mission_accepted), ("HullDamage", 0.4, s.hull_damage),
        ("ShieldState", 0.3, s.shield_state), ("LaunchDrone", 0.2, s.launch_drone),
        ("ProspectedAsteroid", 0.5, s.prospected_asteroid), ("SAAScanComplete", 0.5, s.saa_scan_complete),
        ("SendText", 0.4, s.send_text), ("SellOrganicData", 0.1, s.sell_organic_data),
        ("HeatWarning", 0.3, s.heat_warning), ("Missions", 0.2, s.missions),
        ("StoredModules", 0.3, s.stored_modules), ("StoredShips", 0.3, s.stored_ships),
        # A return to the game from the main menu writes a block of lines.
        ("LoadGame", 0.12, s.game_load),
    ]


# The kinds whose events the state tracker applies (core/src/journal/rules/).
STATE_KINDS = {
    "ApproachBody", "BackpackChange", "BuyAmmo", "CollectCargo", "Commander", "Disembark", "Docked", "EjectCargo",
    "Embark", "EngineerCraft", "EngineerProgress", "FSDJump", "Fileheader", "Friends", "LeaveBody", "LoadGame",
    "Loadout", "Location", "MarketBuy", "MarketSell", "MaterialCollected", "MaterialTrade", "Materials",
    "MiningRefined", "MissionCompleted", "Powerplay", "Progress", "Promotion", "Rank", "RedeemVoucher", "RefuelAll",
    "Repair", "SupercruiseEntry", "SupercruiseExit", "Synthesis", "Undocked",
}


def session_prefix(session):
    s = session
    return [s.fileheader(), s.commander_line(), s.materials(), s.rank(), s.progress(), s.reputation(),
            s.engineer_progress(), s.load_game(), s.location(), s.powerplay(), s.music(), s.suit_loadout(),
            s.backpack(), s.ship_locker(full=True), s.missions(), s.loadout(), s.cargo(),
            s.friends_line(name=s.friends[0]), s.friends_line(name=s.friends[1])]


def journal_lines(count, seed):
    """The session prefix, then `count` lines of the mix."""
    session = Session(seed)
    lines = [line_of(event) for event in session_prefix(session)]
    table = mix_table(session)
    makers = [maker for _, _, maker in table]
    weights = [share for _, share, _ in table]
    while len(lines) < len(PREFIX_KINDS) + count:
        made = session.rng.choices(makers, weights=weights)[0]()
        for event in made if isinstance(made, list) else [made]:
            lines.append(line_of(event))
    return lines[:len(PREFIX_KINDS) + count]


# ---------------------------------------------------------------------------
# The figures of the lines written.


def value_counts(value, counts):
    if isinstance(value, dict):
        counts["objects"] += 1
        counts["keys"] += len(value)
        for item in value.values():
            value_counts(item, counts)
    elif isinstance(value, list):
        counts["arrays"] += 1
        for item in value:
            value_counts(item, counts)
    elif isinstance(value, str):
        counts["strings"] += 1
        if len(value.encode("utf-8")) > 15:
            counts["strings longer than 15 bytes"] += 1
    elif isinstance(value, bool) or value is None:
        counts["booleans or nulls"] += 1
    elif isinstance(value, int):
        counts["integers"] += 1
    else:
        counts["floats"] += 1


def print_figures(prefix, mix, out=sys.stdout):
    lines = prefix + mix
    sizes = [len(line.encode("utf-8")) for line in lines]
    total = sum(sizes)
    print(f"lines: {len(lines)} ({len(prefix)} of the session prefix, {len(mix)} of the mix); "
          f"bytes: {total}; average {total / len(lines):.0f} bytes per line", file=out)
    kinds = collections.Counter()
    kind_bytes = collections.Counter()
    counts = collections.Counter()
    state_changing = 0
    for line in mix:
        kind = event_name(line)
        kinds[kind] += 1
        kind_bytes[kind] += len(line.encode("utf-8"))
        state_changing += kind in STATE_KINDS
    for line in lines:
        value_counts(json.loads(line), counts)
    print("mix: kind, share of lines, average bytes per line (the commonest 40)", file=out)
    for kind, number in kinds.most_common(40):
        print(f"  {kind:<22} {100 * number / len(mix):5.1f}% {kind_bytes[kind] / number:7.0f}", file=out)
    print(f"mix: {len(kinds)} kinds; {100 * state_changing / len(mix):.1f}% of the lines are of kinds the state "
          f"tracker applies", file=out)
    non_ascii = sum(1 for line in lines if not line.isascii())
    print(f"lines with non-ASCII text: {non_ascii}", file=out)
    per_kb = ", ".join(f"{counts[name] * 1000 / total:.1f} {name}" for name in
                       ["keys", "objects", "arrays", "strings", "strings longer than 15 bytes", "integers", "floats",
                        "booleans or nulls"])
    print(f"per KB: {per_kb}", file=out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", help="the journal file to write")
    parser.add_argument("--lines", type=int, default=DEFAULT_LINES,
                        help=f"lines of the kind mix after the session prefix (default {DEFAULT_LINES})")
    parser.add_argument("--seed", type=int, default=DEFAULT_SEED, help=f"random seed (default {DEFAULT_SEED})")
    parser.add_argument("--quiet", action="store_true", help="print no figures")
    options = parser.parse_args()

    lines = journal_lines(options.lines, options.seed)
    with open(options.out, "w", encoding="utf-8", newline="") as journal:
        journal.write("".join(lines))
    if not options.quiet:
        prefix, mix = split_prefix(lines)
        print(f"wrote {options.out}")
        print_figures(prefix, mix)


if __name__ == "__main__":
    main()
