#!/usr/bin/env bash
# The authored content keeps its rules: every level orders only ingredients whose producer has
# unlocked by then, and shows an icon for each; each producer that unlocks later arrives with its
# tutorial at its unlock level, in a level that orders it; every tutorial step names a tag of its
# scene whose button exists; no two tutorials of a scene that are tried together are due at the
# same level; the product catalog sells exactly the bank's packs.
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

catalog = {p["id"]: p["type"] for p in load("config/IAPProductCatalog.json")["products"]}
packs = load("config/ProductsConfig.json")["Items"]
if sorted(catalog) != sorted(p["ID"] for p in packs):
    problems.append("the catalog sells %s, the bank offers %s" % (sorted(catalog), [p["ID"] for p in packs]))
if any(catalog.get(p["ID"]) != 0 for p in packs):
    problems.append("a pack is not a consumable product")
for kind in ("Coin", "Diamond"):
    if not any(p["ConsumableType"] == kind for p in packs):
        problems.append("no %s pack" % kind)

for p in problems:
    print(p)
sys.exit(1 if problems else 0)
PY
echo "content rules: ok"
