#!/usr/bin/env bash
# The authored content keeps its rules: every level orders only ingredients whose producer has
# unlocked by then, and shows an icon for each; each producer that unlocks later arrives with its
# tutorial at its unlock level, in a level that orders it; every tutorial step names a tag of its
# scene whose button exists; no two tutorials of a scene that are tried together are due at the
# same level; the coffee tutorial serves the dish its first level orders; each ingredient has one
# name and one picture wherever it shows; the product catalog sells exactly the bank's packs;
# every upgrade is felt, and a player who serves every order affords one at least every second
# level.
source "$(dirname "$0")/../support/cli.sh"
assets="$(dirname "$0")/../../assets"

python3 - "$assets" <<'PY' || fail "the content breaks a rule"
import json, os, sys
assets = sys.argv[1]
load = lambda rel: json.load(open(os.path.join(assets, rel)))
TYPES = ["Cup", "Espresso", "MilkCow", "MilkPlant", "SyrupCaramel", "SyrupVanilla", "Croissant", "Cake"]
TUTORIAL_OF = {"MilkPlant": "UnlockMilkPlant", "SyrupCaramel": "UnlockCaramelSyrup", "SyrupVanilla": "UnlockVanillaSyrup",
               "Croissant": "UnlockCroissant", "Cake": "UnlockCake"}
name = lambda t: TYPES[t] if isinstance(t, int) else t
problems = []

unlock = {name(p["Type"]): p["UnlockLevel"] for p in load("config/LocationConfig.json")["ProducerDatas"]}
levels = load("config/LevelConfig.json")["_levelDatas"]
if len(levels) < 20:
    problems.append("only %d levels" % len(levels))
for index, level in enumerate(levels):
    used = {name(i) for o in level["_ordersData"]["Orders"] for i in o["Ingredients"]}
    for ingredient in sorted(used):
        if unlock[ingredient] > index:
            problems.append("level %d orders %s, which unlocks at %d" % (index + 1, ingredient, unlock[ingredient]))
    icons = {name(v["Type"]) for v in level["_viewsData"]["IngredientViews"]}
    if not used <= icons:
        problems.append("level %d has no icon for %s" % (index + 1, sorted(used - icons)))

def scene_parts(rel):
    tutorials, tags, paths = [], {}, set()
    def walk(node, parent):
        path = parent + node["name"]
        paths.add(path)
        for c in node.get("components", []):
            if c["type"] == "TutorialSceneData":
                tutorials.extend(c["TutorialItems"])
            if c["type"] == "TutorialObjectTag":
                tags[c["TagID"]] = c
        for child in node.get("children", []):
            walk(child, path + "/")
    for root in load(rel)["objects"]:
        walk(root, "")
    return tutorials, tags, paths

play_tutorials, play_tags, play_paths = scene_parts("scenes/Play.json")
due = {t["ID"]: t["LevelIndex"] for t in play_tutorials}
if due.get("AssemblingCoffeeIntro") != 0:
    problems.append("the coffee tutorial is not due on the first level")
for ingredient, tutorial in TUTORIAL_OF.items():
    at = unlock[ingredient]
    if due.get(tutorial) != at:
        problems.append("%s is due at %s, while %s unlocks at %d" % (tutorial, due.get(tutorial), ingredient, at))
    elif at < len(levels) and not any(ingredient in map(name, o["Ingredients"]) for o in levels[at]["_ordersData"]["Orders"]):
        problems.append("%s unlocks at level %d, which does not order it" % (ingredient, at + 1))
level_start = [t for t in play_tutorials if t["ID"] in ["AssemblingCoffeeIntro"] + list(TUTORIAL_OF.values())]
if len({t["LevelIndex"] for t in level_start}) != len(level_start):
    problems.append("two level tutorials are due at one level")
home_tutorials, home_tags, home_paths = scene_parts("scenes/Home.json")
home_due = {t["ID"]: t["LevelIndex"] for t in home_tutorials}
if home_due.get("FirstGameOpen") == home_due.get("LocationUpgrade_Home_HomeHUD"):
    problems.append("both Home HUD tutorials are due at one level")
for tutorials, tags, paths, scene in ((play_tutorials, play_tags, play_paths, "Play"),):
    for t in tutorials:
        for step in t["TutorialSteps"]:
            tag = tags.get(step["TagID"])
            if tag is None:
                problems.append("%s: the step %s of %s has no tag" % (scene, step["TagID"], t["ID"]))
            elif tag["Button"] not in paths or tag["TutorialBubble"] not in paths:
                problems.append("%s: the tag %s names a missing object" % (scene, step["TagID"]))

# The coffee tutorial makes a cup with an espresso and serves it to the guest whose arrival its
# steps wait for: the first level orders only that dish, and the last step taps a container.
coffee = next((t for t in play_tutorials if t["ID"] == "AssemblingCoffeeIntro"), None)
if coffee is not None:
    dishes = {tuple(map(name, o["Ingredients"])) for o in levels[coffee["LevelIndex"]]["_ordersData"]["Orders"]}
    if dishes != {("Cup", "Espresso")}:
        problems.append("the coffee tutorial's level orders %s, not only the coffee its steps make" % sorted(dishes))
    last = play_tags.get(coffee["TutorialSteps"][-1]["TagID"], {})
    if not last.get("Button", "").startswith("Canvas/Counter/Container"):
        problems.append("the coffee tutorial does not end by serving from a container")

# One name and one picture per ingredient: the producer on the shelf, its row in the upgrade
# list, its icon in the orders and containers and the Home screen's unlock card show the same,
# and the unlock tutorials name it as the shelf does.
def parts(rel):
    found = {}
    def walk(node, path):
        path = path + "/" + node["name"] if path else node["name"]
        for c in node.get("components", []):
            if c["type"] == "Text":
                found[path] = c["Text"]
            if c["type"] == "Image":
                found[path] = c["Sprite"]
        for child in node.get("children", []):
            walk(child, path)
    root = load(rel)["objects"][0]
    walk(root, "")
    return root["name"], found
unlock_icons = {name(i["type"]): i["sprite"] for i in load("config/IngredientUnlockingIconsConfig.json")["_items"]}
hints = {}
def bubbles(node):
    if node["name"].startswith("Bubble"):
        hints[node["name"][len("Bubble"):]] = " ".join(
            c["Text"] for ch in node.get("children", []) for c in ch["components"] if c["type"] == "Text")
    for child in node.get("children", []):
        bubbles(child)
for root in load("scenes/Play.json")["objects"]:
    bubbles(root)
for ingredient in TYPES:
    shelf_root, shelf = parts("play/views/Producer%s.json" % ingredient)
    row_root, row = parts("templates/home/items/%s.json" % ingredient)
    icon_root, icon = parts("play/icons/%s.json" % ingredient)
    names = {shelf.get(shelf_root + "/Label"), row.get(row_root + "/Name")}
    pictures = {shelf.get(shelf_root + "/Icon"), row.get(row_root + "/Icon"), icon.get(icon_root)}
    if ingredient in unlock_icons:
        pictures.add(unlock_icons[ingredient])
    if len(names) != 1 or None in names:
        problems.append("%s is called %s" % (ingredient, " and ".join(sorted(map(str, names)))))
    if len(pictures) != 1 or None in pictures:
        problems.append("%s is shown as %s" % (ingredient, " and ".join(sorted(map(str, pictures)))))
    hint = hints.get(ingredient)
    if hint is not None and next(iter(names)).lower() not in hint.lower():
        problems.append("the %s tutorial says '%s', while the shelf says %s" % (ingredient, hint, sorted(names)))

catalog = {p["id"]: p["type"] for p in load("config/IAPProductCatalog.json")["products"]}
packs = load("config/ProductsConfig.json")["Items"]
if sorted(catalog) != sorted(p["ID"] for p in packs):
    problems.append("the catalog sells %s, the bank offers %s" % (sorted(catalog), [p["ID"] for p in packs]))
if any(catalog.get(p["ID"]) != 0 for p in packs):
    problems.append("a pack is not a consumable product")
prices = {p["id"]: p.get("priceText") for p in load("config/IAPProductCatalog.json")["products"]}
for p in packs:
    if prices.get(p["ID"]) != "$%.2f" % p["PriceUSD"]:
        problems.append("the store prices %s at %s, the bank at $%.2f" % (p["ID"], prices.get(p["ID"]), p["PriceUSD"]))
for kind in ("Coin", "Diamond"):
    if not any(p["ConsumableType"] == kind for p in packs):
        problems.append("no %s pack" % kind)

# Upgrades are felt: every level of a producer brews quicker or pays more than the one before,
# and the last level of a machine brews in little more than half the time of the first and pays
# well over half as much again.
producers = load("config/LocationConfig.json")["ProducerDatas"]
for p in producers:
    items = p["UpgradeItems"]
    for a, b in zip(items, items[1:]):
        if not (b["ProducingTiming"] < a["ProducingTiming"] or b["IngredientPrice"] > a["IngredientPrice"]):
            problems.append("an upgrade of %s changes nothing" % p["ID"])
    if not p["Instant"] and items[-1]["ProducingTiming"] > 0.55 * items[0]["ProducingTiming"]:
        problems.append("the upgrades of %s hardly cut its time" % p["ID"])
    if items[-1]["IngredientPrice"] < 1.8 * items[0]["IngredientPrice"]:
        problems.append("the upgrades of %s hardly raise its price" % p["ID"])

# A player who serves every order and keeps a quarter of each level's time as bonus affords an
# upgrade at least every second level, buying the cheapest one each time.
price_of = {name(p["Type"]): p for p in producers}
level_of = {p["ID"]: 0 for p in producers}
coins, dry = 0, 0
for index, level in enumerate(levels):
    coins += sum(price_of[name(i)]["UpgradeItems"][level_of[price_of[name(i)]["ID"]]]["IngredientPrice"]
                 for o in level["_ordersData"]["Orders"] for i in o["Ingredients"])
    coins += int(0.25 * level["_levelTimer"])
    bought = 0
    while True:
        offers = sorted((p["UpgradeItems"][level_of[p["ID"]]]["UpgradePriceStars"], p["ID"]) for p in producers
                        if p["UnlockLevel"] <= index + 1 and level_of[p["ID"]] < len(p["UpgradeItems"]) - 1)
        if not offers or offers[0][0] > coins:
            break
        coins -= offers[0][0]
        level_of[offers[0][1]] += 1
        bought += 1
    dry = 0 if bought else dry + 1
    if dry >= 2 and any(level_of[p["ID"]] < len(p["UpgradeItems"]) - 1 for p in producers):
        problems.append("no upgrade affordable after levels %d and %d" % (index, index + 1))

for p in problems:
    print(p)
sys.exit(1 if problems else 0)
PY
echo "content rules: ok"
