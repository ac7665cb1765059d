"""One readable line per event: its time, its kind and the members that matter."""


def credits(amount):
    return f"{amount:,} cr"


def named(event, key):
    """A member's localised text where the game gives one, else the member itself."""
    return event.get(f"{key}_Localised") or event.get(key, "?")


def location(event):
    if event["Docked"]:
        return f"{event['StarSystem']}, docked at {event.get('StationName', '?')}"
    return f"{event['StarSystem']}, near {event['Body']} ({event['BodyType']})"


def start_jump(event):
    if "StarSystem" not in event:
        return event["JumpType"]
    star = f" ({event['StarClass']} star)" if "StarClass" in event else ""
    return f"{event['JumpType']} to {event['StarSystem']}{star}"


def load_game(event):
    ship = f"{named(event, 'Ship')} \"{event['ShipName']}\"" if "ShipName" in event else named(event, "Ship")
    mode = f", {event['GameMode']}" if "GameMode" in event else ""
    return f"{event['Commander']} in a {ship}, {credits(event['Credits'])}{mode}"


def mission(event):
    reward = f", reward {credits(event['Reward'])}" if "Reward" in event else ""
    return f"{event.get('LocalisedName') or event['Name']} for {event['Faction']}{reward}"


def market(event):
    where = f"{event['StationName']}, {event['StarSystem']}"
    items = event.get("Items")
    return f"{where}: {len(items)} commodities" if items else f"{where} (price list in Market.json)"


SUMMARIES = {
    "Fileheader": lambda e: f"game {e['gameversion']} ({e['build'].strip()}), {e['language']}, part {e['part']}",
    "Commander": lambda e: f"{e['Name']} ({e['FID']})",
    "LoadGame": load_game,
    "Location": location,
    "StartJump": start_jump,
    "FSDJump": lambda e: f"arrived in {e['StarSystem']} after {e['JumpDist']:.2f} ly, fuel {e['FuelLevel']:.1f} t",
    "Docked": lambda e: f"{e['StationName']} ({e['StationType']}), {e['StarSystem']}",
    "Undocked": lambda e: f"left {e['StationName']}",
    "Market": market,
    "MarketBuy": lambda e: f"bought {e['Count']} {named(e, 'Type')} at {credits(e['BuyPrice'])}, "
                           f"{credits(e['TotalCost'])} in all",
    "MarketSell": lambda e: f"sold {e['Count']} {named(e, 'Type')} at {credits(e['SellPrice'])} "
                            f"(paid {credits(e['AvgPricePaid'])}), {credits(e['TotalSale'])} in all",
    "MissionAccepted": mission,
    "MissionCompleted": mission,
    "Music": lambda e: e["MusicTrack"],
    "Shutdown": lambda e: "the game has closed",
}

LEAVE_OUT = {"timestamp", "event"}


def generic(event, count=3):
    """The first few plain members, for kinds without a summary of their own."""
    shown = [f"{key}={value}" for key, value in event.items()
             if key not in LEAVE_OUT and isinstance(value, (str, int, float))]
    return ", ".join(shown[:count])


def event_line(event):
    summary = SUMMARIES.get(event["event"], generic)(event)
    return f"{event['timestamp'][11:19]}  {event['event']:<17} {summary}"


def error_line(error):
    return f"{'':8}  {'RuntimeError':<17} {error}"


def note_line(note):
    return f"{'':8}  ({note})"
