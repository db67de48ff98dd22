#!/usr/bin/env python3
"""Writes the level table, assets/config/LevelConfig.json, from the levels authored below.

Each ingredient first shows up in the orders at its producer's UnlockLevel in
assets/config/LocationConfig.json, the level whose tutorial introduces it; the script refuses a
level that orders an ingredient before its producer unlocks. Later levels bring more guests,
quicker, with longer dishes.

    python3 tools/make_levels.py [REPOSITORY]
"""
import json, os, sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
A = os.path.join(ROOT, "assets")

ORDER_OF_TYPES = ["Cup", "Espresso", "MilkCow", "MilkPlant", "SyrupCaramel", "SyrupVanilla", "Croissant", "Cake"]
GUESTS = ["Play/Guests/Guest01", "Play/Guests/Guest02", "Play/Guests/Guest03", "Play/Guests/Guest04"]

# The dishes. Every dish of two or more ingredients starts with a cup and an espresso.
ESPRESSO = ["Cup", "Espresso"]
DOPPIO = ["Cup", "Espresso", "Espresso"]
LATTE = ["Cup", "Espresso", "MilkCow"]
OAT = ["Cup", "Espresso", "MilkPlant"]
CARAMEL = ["Cup", "Espresso", "MilkCow", "SyrupCaramel"]
CARAMEL_OAT = ["Cup", "Espresso", "MilkPlant", "SyrupCaramel"]
VANILLA = ["Cup", "Espresso", "MilkCow", "SyrupVanilla"]
VANILLA_OAT = ["Cup", "Espresso", "MilkPlant", "SyrupVanilla"]
CROISSANT = ["Croissant"]
CAKE = ["Cake"]

# (orders, level time in seconds). The order queue is shuffled when a level starts, so the order
# written here does not matter. Guests come quicker level by level (spawn_rates).
LEVELS = [
    # The first coffees: cups and espresso only, with the coffee tutorial.
    ([ESPRESSO] * 4, 90),
    # Milk.
    ([ESPRESSO] * 3 + [LATTE] * 2, 105),
    ([ESPRESSO, ESPRESSO, LATTE, LATTE, LATTE, DOPPIO], 115),
    # Oat milk.
    ([OAT, OAT, LATTE, LATTE, ESPRESSO, ESPRESSO], 105),
    ([OAT, LATTE, LATTE, DOPPIO, ESPRESSO, OAT, LATTE], 125),
    # Caramel syrup.
    ([CARAMEL, CARAMEL, LATTE, OAT, ESPRESSO, CARAMEL], 110),
    ([CARAMEL, CARAMEL, LATTE, LATTE, OAT, DOPPIO, ESPRESSO], 110),
    ([CARAMEL, CARAMEL, CARAMEL_OAT, LATTE, OAT, OAT, DOPPIO, ESPRESSO], 110),
    # Vanilla syrup.
    ([VANILLA, VANILLA, CARAMEL, LATTE, OAT, VANILLA, ESPRESSO], 100),
    ([VANILLA, VANILLA, CARAMEL, CARAMEL, VANILLA_OAT, LATTE, OAT, DOPPIO], 100),
    ([VANILLA, VANILLA, VANILLA_OAT, CARAMEL, CARAMEL, CARAMEL_OAT, LATTE, ESPRESSO, OAT], 110),
    # Croissants.
    ([CROISSANT, CROISSANT, CROISSANT, LATTE, CARAMEL, VANILLA, ESPRESSO, OAT], 100),
    ([CROISSANT, CROISSANT, CROISSANT, VANILLA, CARAMEL, CARAMEL, VANILLA_OAT, LATTE, DOPPIO], 90),
    ([CROISSANT, CROISSANT, CROISSANT, CARAMEL, VANILLA, VANILLA, CARAMEL_OAT, LATTE, OAT, ESPRESSO], 95),
    # Cake.
    ([CAKE, CAKE, CAKE, CROISSANT, CARAMEL, VANILLA, LATTE, OAT, ESPRESSO], 80),
    ([CAKE, CAKE, CROISSANT, CROISSANT, CARAMEL, CARAMEL, VANILLA, VANILLA_OAT, LATTE, DOPPIO], 90),
    ([CAKE, CAKE, CROISSANT, CROISSANT, CARAMEL, VANILLA, VANILLA, CARAMEL_OAT, LATTE, OAT, ESPRESSO], 100),
    # The busy days: everything on the menu.
    ([CAKE, CAKE, CROISSANT, CROISSANT, CARAMEL, CARAMEL, VANILLA, VANILLA_OAT, CARAMEL_OAT, LATTE, DOPPIO, OAT], 90),
    ([CAKE, CROISSANT, CROISSANT, CAKE, CARAMEL, VANILLA, VANILLA, VANILLA_OAT, CARAMEL_OAT, LATTE, LATTE, OAT, ESPRESSO], 100),
    ([CAKE, CAKE, CAKE, CROISSANT, CROISSANT, CARAMEL, CARAMEL, VANILLA, VANILLA_OAT, CARAMEL_OAT, LATTE, DOPPIO, OAT], 85),
    ([CAKE, CAKE, CROISSANT, CROISSANT, CROISSANT, CARAMEL, CARAMEL, VANILLA, VANILLA, VANILLA_OAT, CARAMEL_OAT, LATTE, DOPPIO, OAT], 90),
    ([CAKE, CAKE, CAKE, CROISSANT, CROISSANT, CARAMEL, CARAMEL, CARAMEL_OAT, VANILLA, VANILLA, VANILLA_OAT, LATTE, LATTE, DOPPIO, OAT], 90),
]


def spawn_rates(index):
    """Seconds from one guest to the next: 5 to 7 on the first level, down to 2.2 to 3.4 on the last."""
    share = index / (len(LEVELS) - 1)
    return round(5.0 - 2.8 * share, 1), round(7.0 - 3.6 * share, 1)


def unlock_levels():
    location = json.load(open(os.path.join(A, "config", "LocationConfig.json")))
    return {ORDER_OF_TYPES[p["Type"]]: p["UnlockLevel"] for p in location["ProducerDatas"]}


def check(unlock):
    """Refuses orders of locked ingredients and an unlock level whose ingredient is not ordered."""
    for index, (orders, seconds) in enumerate(LEVELS):
        rate_from, rate_to = spawn_rates(index)
        assert orders and seconds > 0 and 0 < rate_from <= rate_to, "level %d" % index
        for order in orders:
            for ingredient in order:
                assert unlock[ingredient] <= index, "level %d orders %s, which unlocks at %d" % (
                    index, ingredient, unlock[ingredient])
    for ingredient, level in unlock.items():
        # A producer that unlocks at a level is used there, so the level's tutorial has a point.
        if level > 0 and level < len(LEVELS):
            assert any(ingredient in o for o in LEVELS[level][0]), "%s unlocks at %d, which does not order it" % (
                ingredient, level)


def level_table():
    levels = []
    for index, (orders, seconds) in enumerate(LEVELS):
        rate_from, rate_to = spawn_rates(index)
        used = sorted({i for o in orders for i in o}, key=ORDER_OF_TYPES.index)
        levels.append({
            "_viewsData": {"GuestViewTemplates": GUESTS,
                           "IngredientViews": [{"Type": i, "Template": "Play/Icons/" + i} for i in used]},
            "_guestSpawnRateData": {"SpawnRateFrom": rate_from, "SpawnRateTo": rate_to},
            "_ordersData": {"Orders": [{"Ingredients": o, "RewardAmount": 0} for o in orders]},
            "_levelTimer": float(seconds),
        })
    return {"_levelDatas": levels}


if __name__ == "__main__":
    check(unlock_levels())
    with open(os.path.join(A, "config", "LevelConfig.json"), "w") as f:
        json.dump(level_table(), f, indent=1, ensure_ascii=False)
        f.write("\n")
