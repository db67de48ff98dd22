#!/usr/bin/env python3
"""Writes the café's producer table, assets/config/LocationConfig.json.

One row per upgrade level of a producer: (seconds to prepare, coins per ingredient, coins to
upgrade, diamonds to upgrade). The first upgrades cost about what a level or two pays at that
point of the game; each upgrade cuts the preparation time of the espresso machine and the two
milks noticeably and raises what the ingredient adds to an order. Producers are listed in the
order in which they unlock (the Home screen's unlock bar reads them in that order); the espresso
machine comes first, so the upgrade screen opens on it and its tutorial's upgrade is one that the
next level feels.

    python3 tools/make_location.py [REPOSITORY]
"""
import json, os, sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
A = os.path.join(ROOT, "assets")

TYPES = ["Cup", "Espresso", "MilkCow", "MilkPlant", "SyrupCaramel", "SyrupVanilla", "Croissant", "Cake"]

# (ID, unlock level, instant, upgrade rows). The last row's upgrade prices are never asked.
PRODUCERS = [
    ("Espresso", 0, False, [(3.0, 5, 40, 2), (2.4, 6, 110, 4), (1.9, 7, 200, 6), (1.5, 9, 340, 8), (1.2, 11, 0, 0)]),
    ("Cup", 0, True, [(0.0, 1, 40, 2), (0.0, 2, 90, 4), (0.0, 4, 180, 6), (0.0, 6, 0, 0)]),
    ("MilkCow", 1, False, [(2.5, 3, 60, 2), (2.0, 4, 130, 4), (1.6, 5, 240, 6), (1.3, 7, 0, 0)]),
    ("MilkPlant", 3, False, [(2.5, 4, 90, 3), (2.0, 5, 170, 5), (1.6, 6, 300, 7), (1.3, 8, 0, 0)]),
    ("SyrupCaramel", 5, True, [(0.0, 3, 100, 3), (0.0, 4, 200, 5), (0.0, 6, 350, 7), (0.0, 8, 0, 0)]),
    ("SyrupVanilla", 8, True, [(0.0, 3, 120, 4), (0.0, 4, 230, 6), (0.0, 6, 400, 8), (0.0, 8, 0, 0)]),
    ("Croissant", 11, True, [(0.0, 8, 150, 4), (0.0, 10, 280, 6), (0.0, 12, 450, 8), (0.0, 15, 0, 0)]),
    ("Cake", 14, True, [(0.0, 10, 180, 5), (0.0, 12, 320, 7), (0.0, 15, 520, 9), (0.0, 18, 0, 0)]),
]


def location():
    assert [p[1] for p in PRODUCERS] == sorted(p[1] for p in PRODUCERS) and PRODUCERS[0][1] == 0
    return {
        "ID": "CoffeeCorner",
        "SecondsToCoinsMultiplier": 1.0,
        "ProducerDatas": [{
            "ID": pid, "Type": TYPES.index(pid), "UnlockLevel": unlock, "Instant": instant, "Level": 0,
            "UpgradeItems": [{"ProducingTiming": t, "IngredientPrice": price, "UpgradePriceStars": coins,
                              "UpgradePriceDiamonds": diamonds} for t, price, coins, diamonds in rows],
        } for pid, unlock, instant, rows in PRODUCERS],
    }


if __name__ == "__main__":
    with open(os.path.join(A, "config", "LocationConfig.json"), "w") as f:
        json.dump(location(), f, indent=2, ensure_ascii=False)
        f.write("\n")
