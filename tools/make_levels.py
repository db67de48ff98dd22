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

# (orders, seconds between guests from, to, level time in seconds). The order queue is shuffled
# when a level starts, so the order written here does not matter.
LEVELS = [
    # The first coffees: cups and espresso only, with the coffee tutorial.
    ([ESPRESSO] * 4, 5.0, 7.0, 90),
    # Milk.
    ([ESPRESSO] * 3 + [LATTE] * 2, 5.0, 7.0, 100),
    ([ESPRESSO, ESPRESSO, LATTE, LATTE, LATTE, DOPPIO], 4.5, 6.5, 105),
    # Oat milk.
    ([OAT, OAT, LATTE, LATTE, ESPRESSO, ESPRESSO], 4.5, 6.5, 105),
    ([OAT, LATTE, LATTE, DOPPIO, ESPRESSO, OAT, LATTE], 4.2, 6.0, 110),
    # Caramel syrup.
    ([CARAMEL, CARAMEL, LATTE, OAT, ESPRESSO, CARAMEL], 4.2, 6.0, 100),
    ([CARAMEL, CARAMEL, LATTE, LATTE, OAT, DOPPIO, ESPRESSO], 4.0, 5.8, 105),
    ([CARAMEL, CARAMEL, CARAMEL_OAT, LATTE, OAT, OAT, DOPPIO, ESPRESSO], 3.8, 5.6, 115),
    # Vanilla syrup.
    ([VANILLA, VANILLA, CARAMEL, LATTE, OAT, VANILLA, ESPRESSO], 3.8, 5.6, 105),
    ([VANILLA, VANILLA, CARAMEL, CARAMEL, VANILLA_OAT, LATTE, OAT, DOPPIO], 3.6, 5.4, 115),
    ([VANILLA, VANILLA, VANILLA_OAT, CARAMEL, CARAMEL, CARAMEL_OAT, LATTE, ESPRESSO, OAT], 3.5, 5.2, 120),
    # Croissants.
    ([CROISSANT, CROISSANT, CROISSANT, LATTE, CARAMEL, VANILLA, ESPRESSO, OAT], 3.5, 5.2, 100),
    ([CROISSANT, CROISSANT, CROISSANT, VANILLA, CARAMEL, CARAMEL, VANILLA_OAT, LATTE, DOPPIO], 3.4, 5.0, 110),
    ([CROISSANT, CROISSANT, CROISSANT, CARAMEL, VANILLA, VANILLA, CARAMEL_OAT, LATTE, OAT, ESPRESSO], 3.3, 4.9, 115),
    # Cake.
    ([CAKE, CAKE, CAKE, CROISSANT, CARAMEL, VANILLA, LATTE, OAT, ESPRESSO], 3.3, 4.9, 100),
    ([CAKE, CAKE, CROISSANT, CROISSANT, CARAMEL, CARAMEL, VANILLA, VANILLA_OAT, LATTE, DOPPIO], 3.2, 4.7, 110),
    ([CAKE, CAKE, CROISSANT, CROISSANT, CARAMEL, VANILLA, VANILLA, CARAMEL_OAT, LATTE, OAT, ESPRESSO], 3.1, 4.6, 115),
    # The busy days: everything on the menu.
    ([CAKE, CAKE, CROISSANT, CROISSANT, CARAMEL, CARAMEL, VANILLA, VANILLA_OAT, CARAMEL_OAT, LATTE, DOPPIO, OAT], 3.0, 4.4, 120),
    ([CAKE, CROISSANT, CROISSANT, CAKE, CARAMEL, VANILLA, VANILLA, VANILLA_OAT, CARAMEL_OAT, LATTE, LATTE, OAT, ESPRESSO], 2.9, 4.3, 125),
    ([CAKE, CAKE, CAKE, CROISSANT, CROISSANT, CARAMEL, CARAMEL, VANILLA, VANILLA_OAT, CARAMEL_OAT, LATTE, DOPPIO, OAT], 2.8, 4.2, 125),
    ([CAKE, CAKE, CROISSANT, CROISSANT, CROISSANT, CARAMEL, CARAMEL, VANILLA, VANILLA, VANILLA_OAT, CARAMEL_OAT, LATTE, DOPPIO, OAT], 2.7, 4.0, 130),
    ([CAKE, CAKE, CAKE, CROISSANT, CROISSANT, CARAMEL, CARAMEL, CARAMEL_OAT, VANILLA, VANILLA, VANILLA_OAT, LATTE, LATTE, DOPPIO, OAT], 2.6, 3.9, 135),
]


def unlock_levels():
    location = json.load(open(os.path.join(A, "config", "LocationConfig.json")))
    return {ORDER_OF_TYPES[p["Type"]]: p["UnlockLevel"] for p in location["ProducerDatas"]}


def check(unlock):
    """Refuses orders of locked ingredients and an unlock level whose ingredient is not ordered."""
    for index, (orders, rate_from, rate_to, seconds) in enumerate(LEVELS):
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
    for orders, rate_from, rate_to, seconds in LEVELS:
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
