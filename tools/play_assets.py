#!/usr/bin/env python3
"""Writes the Play scene's authored assets: the scene (assets/scenes/Play.json), the play HUD,
the level intro, leave-game and level finish popups, the flying coin, the level table and the
Play settings installer's asset, and their catalog entries.

The producer, container and timer objects of the scene are copies of the authored objects in
assets/play/views, placed on the shelf and the counter: run this again after changing those.

    python3 tools/play_assets.py [REPOSITORY]
"""
import json, os, sys, copy

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
A = os.path.join(ROOT, 'assets')

def rt(size=None, pos=None, amin=None, amax=None, pivot=None):
    c = {"type": "RectTransform"}
    if amin is not None: c["AnchorMin"] = amin
    if amax is not None: c["AnchorMax"] = amax
    if pivot is not None: c["Pivot"] = pivot
    if size is not None: c["SizeDelta"] = size
    return c

def stretch():
    return rt([0, 0], amin=[0, 0], amax=[1, 1])

def obj(name, comps, children=None, pos=None, active=None):
    o = {"name": name}
    if active is not None: o["active"] = active
    if pos is not None: o["position"] = pos
    o["components"] = comps
    if children: o["children"] = children
    return o

def img(sprite, color=None, raycast=False, **kw):
    c = {"type": "Image", "Sprite": sprite}
    if color: c["Color"] = color
    c["RaycastTarget"] = raycast
    c.update(kw)
    return c

def emoji(name, e, size, pos=None):
    return obj(name, [rt([size, size]), img("emoji:" + e, PreserveAspect=True)], pos=pos)

def text(t, size, color="#4A2C1A", bold=True, align=None):
    c = {"type": "Text", "Text": t, "FontSize": size, "Color": color, "Font": "Bold" if bold else "Regular", "RaycastTarget": False}
    if align: c["Alignment"] = align
    return c

def label(name, t, size, box, pos=None, color="#4A2C1A", bold=True, align=None):
    return obj(name, [rt(box), text(t, size, color, bold, align)], pos=pos)

def button(name, path, box, color, caption, icon=None, pos=None, sound_target=None, font=44, pop=True):
    comps = [rt(box), img("rounded:36", color, raycast=True), {"type": "Button"}]
    if pop:
        # A button that closes its own screen has no tap pop: the pop would start on an object
        # that the click has just switched off.
        comps.append({"type": "ButtonTapAnimation", "button": path})
    if sound_target:
        comps[2]["OnClick"] = [sound_target]
    children = []
    if icon:
        children.append(emoji("Icon", icon, int(box[1] * 0.6), pos=[-box[0] / 2 + box[1] * 0.55, 0]))
        children.append(label("Caption", caption, font, [box[0] - box[1], box[1]], pos=[box[1] * 0.3, 0], color="#FFFFFF"))
    else:
        children.append(label("Caption", caption, font, box, color="#FFFFFF"))
    return obj(name, comps, children, pos=pos)

def view_root(name, view, sorting, extra=None):
    comps = [stretch(), {"type": "Canvas", "OverrideSorting": True, "SortingOrder": sorting},
             {"type": "CanvasScaler", "ReferenceResolution": [1920, 1080], "MatchWidthOrHeight": 0.5},
             {"type": "GraphicRaycaster"}, view]
    if extra: comps += extra
    return comps

def write(rel, data):
    path = os.path.join(A, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")

CARD = "#FFF8EE"
BROWN = "#6B3E26"

# ---------------------------------------------------------------- play HUD
def pill(name, pos, box, children, color="#6B3E26E6"):
    return obj(name, [rt(box), img("rounded:%d" % (box[1] // 2), color)], children, pos=pos)

hud = obj("PlayHUD", view_root("PlayHUD", {
        "type": "PlayHUDView", "Animator": "PlayHUD/GuestsPill", "ConsumablePanelReceiver": "PlayHUD/CoinReceiver",
        "PauseButton": "PlayHUD/PauseButton", "TimerText": "PlayHUD/TimerPill/Text",
        "CoinsAmount": "PlayHUD/CoinsPill/Amount", "GuestsAmount": "PlayHUD/GuestsPill/Amount"}, 20), [
    pill("CoinsPill", [-790, 478], [260, 84], [
        emoji("Icon", "🪙", 64, pos=[-88, 0]),
        label("Amount", "0", 46, [160, 80], pos=[30, 0], color="#FFF3D6", align="MiddleLeft")]),
    obj("GuestsPill", [rt([260, 84]), img("rounded:42", "#6B3E26E6"),
                       {"type": "Animator", "States": [{"Name": "PopGuestsCounter", "Kind": "ScalePop", "Duration": 0.35, "Amount": 0.25}]}], [
        emoji("Icon", "🙋", 64, pos=[-88, 0]),
        label("Amount", "0/0", 46, [160, 80], pos=[30, 0], color="#FFF3D6", align="MiddleLeft")], pos=[-500, 478]),
    pill("TimerPill", [430, 478], [170, 84], [
        label("Text", "0", 46, [150, 80], color="#FFF3D6")]),
    obj("PauseButton", [rt([100, 100]), img("rounded:50", "#6B3E26E6", raycast=True),
                        {"type": "Button", "OnClick": [{"target": "PlayHUD", "component": "PlayHUDView", "method": "PlayButtonSound"}]},
                        {"type": "ButtonTapAnimation", "button": "PlayHUD/PauseButton"}],
        [emoji("Icon", "⏸️", 62)], pos=[860, 478]),
    obj("CoinReceiver", [stretch(), {"type": "FlyingConsumablePanelReceiver", "_flyingConsumable": "Templates/FlyingCoin",
                                     "_receiverTransform": "PlayHUD/CoinReceiver/Target", "_consumableTravelTime": 0.6}],
        [obj("Target", [rt([60, 60])], pos=[-878, 478])]),
], active=False)
write("play/ui/PlayHUD.json", {"objects": [hud]})

write("play/ui/FlyingCoin.json", {"objects": [obj("FlyingCoin", [rt([56, 56]), img("emoji:🪙", PreserveAspect=True), {"type": "FlyingConsumable"}])]})

# ---------------------------------------------------------------- level intro popup
def card(box, children, pos=None, color=CARD):
    return obj("Card", [rt(box), img("rounded:48", color, raycast=True)], children, pos=pos)

def shadowed(box, children, pos=[0, 0]):
    return [obj("Shadow", [rt(box), img("rounded:48", "#00000033")], pos=[pos[0] + 10, pos[1] - 14]), card(box, children, pos=pos)]

intro = obj("LevelIntroPopup", view_root("LevelIntroPopup", {
        "type": "LevelIntroPopupView", "OrdersAmount": "LevelIntroPopup/Card/Guests/Amount",
        "TimeToComplete": "LevelIntroPopup/Card/Time/Amount"}, 30), [
    obj("Dim", [stretch(), img("rounded:0", "#2B180C66", raycast=True)]),
] + shadowed([760, 470], [
    label("Title", "Get ready!", 68, [700, 100], pos=[0, 160], color=BROWN),
    label("Subtitle", "The café opens in a moment", 34, [700, 50], pos=[0, 95], color="#8B5A3C", bold=False),
    obj("Guests", [rt([620, 100]), img("rounded:30", "#F3DFC4")], [
        emoji("Icon", "🙋", 76, pos=[-250, 0]),
        label("Label", "Guests", 40, [260, 90], pos=[-70, 0], align="MiddleLeft"),
        label("Amount", "0/0", 56, [220, 90], pos=[190, 0], color="#C0562B")], pos=[0, 0]),
    obj("Time", [rt([620, 100]), img("rounded:30", "#F3DFC4")], [
        emoji("Icon", "⏱️", 76, pos=[-250, 0]),
        label("Label", "Time", 40, [260, 90], pos=[-70, 0], align="MiddleLeft"),
        label("Amount", "0", 56, [160, 90], pos=[160, 0], color="#C0562B", align="MiddleRight"),
        label("Unit", "s", 40, [50, 90], pos=[270, -4], color="#C0562B", align="MiddleLeft")], pos=[0, -120]),
]), active=False)
write("play/ui/LevelIntroPopup.json", {"objects": [intro]})

# ---------------------------------------------------------------- leave-game popup
leave = obj("LeaveGamePopup", view_root("LeaveGamePopup", {
        "type": "LeaveGamePopupView", "Veil": "LeaveGamePopup/Veil", "StayButton": "LeaveGamePopup/Card/StayButton",
        "LeaveButton": "LeaveGamePopup/Card/LeaveButton", "CoinsText": "LeaveGamePopup/Card/Coins/Amount"}, 40), [
    obj("Veil", [stretch(), img("rounded:0", "#2B180C99", raycast=True), {"type": "Button"}]),
] + shadowed([860, 560], [
    label("Title", "Leave the café?", 64, [800, 100], pos=[0, 190], color=BROWN),
    label("Message", "The coins of this level will be lost", 36, [800, 60], pos=[0, 110], color="#8B5A3C", bold=False),
    obj("Coins", [rt([360, 110]), img("rounded:55", "#F3DFC4")], [
        emoji("Icon", "🪙", 80, pos=[-110, 0]),
        label("Amount", "0", 60, [200, 100], pos=[40, 0], color="#C0562B", align="MiddleLeft")], pos=[0, 0]),
    button("StayButton", "LeaveGamePopup/Card/StayButton", [320, 120], "#5FA55A", "Stay", icon="☕", pos=[-185, -170], pop=False),
    button("LeaveButton", "LeaveGamePopup/Card/LeaveButton", [320, 120], "#D2603A", "Leave", icon="🚪", pos=[185, -170]),
]), active=False)
write("play/ui/LeaveGamePopup.json", {"objects": [leave]})

# ---------------------------------------------------------------- level finish popup
def row(name, icon, caption, pos, value_color="#C0562B", big=False):
    return obj(name, [rt([640, 96]), img("rounded:30", "#F3DFC4")], [
        emoji("Icon", icon, 70, pos=[-260, 0]),
        label("Label", caption, 40, [300, 90], pos=[-60, 0], align="MiddleLeft"),
        label("Amount", "0", 54 if not big else 60, [220, 90], pos=[195, 0], color=value_color, align="MiddleRight")], pos=pos)

finish = obj("LevelFinishPopup", view_root("LevelFinishPopup", {
        "type": "LevelFinishPopupView", "LevelResultText": "LevelFinishPopup/Card/Result",
        "CoinsAmountGuests": "LevelFinishPopup/Card/Guests/Amount", "CoinsAmountTimeLeft": "LevelFinishPopup/Card/TimeBonus/Amount",
        "CoinsAmountTotal": "LevelFinishPopup/Card/Total/Amount", "HomeButton": "LevelFinishPopup/Card/HomeButton",
        "MultiplicateRewardButton": "LevelFinishPopup/Card/MultiplyButton",
        "MultiplicatorText": "LevelFinishPopup/Card/MultiplyButton/Caption"}, 45), [
    # Covers the whole screen and takes every tap, so nothing reaches the level behind it.
    obj("Blocker", [stretch(), img("rounded:0", "#2B180CAA", raycast=True)]),
] + shadowed([900, 760], [
    emoji("Cup", "☕", 110, pos=[0, 300]),
    label("Result", "", 84, [860, 110], pos=[0, 200], color="#D9682E"),
    row("Guests", "🙋", "Guests", [0, 90]),
    row("TimeBonus", "⏱️", "Time bonus", [0, -15]),
    obj("Line", [rt([640, 6]), img("rounded:3", "#C99A6B")], pos=[0, -75]),
    row("Total", "🪙", "Total", [0, -135], big=True),
    button("MultiplyButton", "LevelFinishPopup/Card/MultiplyButton", [420, 120], "#8D6AC0", "", icon="🎬", pos=[-215, -285], font=38),
    button("HomeButton", "LevelFinishPopup/Card/HomeButton", [320, 120], "#5FA55A", "Home", icon="🏠", pos=[230, -285]),
]), active=False)
write("play/ui/LevelFinishPopup.json", {"objects": [finish]})

# ---------------------------------------------------------------- levels
# The level table is written by tools/make_levels.py; the unlock levels come from the location.
ICONS = ["Cup", "Espresso", "MilkCow", "MilkPlant", "SyrupCaramel", "SyrupVanilla", "Croissant", "Cake"]
UNLOCK = {ICONS[p["Type"]]: p["UnlockLevel"]
          for p in json.load(open(os.path.join(A, "config", "LocationConfig.json")))["ProducerDatas"]}
write("config/PlaySettingsInstaller.json", {"levelConfig": "Config/LevelConfig"})

# ---------------------------------------------------------------- the Play scene
VIEWS = os.path.join(A, "play", "views")

def load_view(file, new_name, parent_path, pos):
    o = json.load(open(os.path.join(VIEWS, file + ".json")))["objects"][0]
    old = o["name"]
    o = copy.deepcopy(o)
    o["name"] = new_name
    full = parent_path + "/" + new_name
    def fix(v):
        if isinstance(v, str):
            if v == old:
                return full
            if v.startswith(old + "/"):
                return full + v[len(old):]
            return v
        if isinstance(v, list):
            return [fix(x) for x in v]
        if isinstance(v, dict):
            return {k: (fix(x) if k != "name" else x) for k, x in v.items()}
        return v
    def walk(node):
        node["components"] = [fix(c) for c in node.get("components", [])]
        for ch in node.get("children", []):
            walk(ch)
    walk(o)
    o["position"] = pos
    return o, full

PRODUCERS = ["Cup", "Espresso", "MilkCow", "MilkPlant", "SyrupCaramel", "SyrupVanilla", "Croissant", "Cake"]
NAMES = {"Cup": "Cups", "Espresso": "Espresso", "MilkCow": "Milk", "MilkPlant": "Oat milk", "SyrupCaramel": "Caramel",
         "SyrupVanilla": "Vanilla", "Croissant": "Croissant", "Cake": "Cake"}
TUTORIAL_OF = {"MilkPlant": "UnlockMilkPlant", "SyrupCaramel": "UnlockCaramelSyrup", "SyrupVanilla": "UnlockVanillaSyrup",
               "Croissant": "UnlockCroissant", "Cake": "UnlockCake"}
PRODUCER_Y = -385
# The first level's tutorial walks through one coffee: a cup, an espresso brewed and poured, and
# the tray that serves it. Each step waits for the tap on the button that shows at that moment;
# the steps begin once the level's first guest sits waiting for a coffee (LevelStateHandler), so
# the last one serves it.
INTRO_STEPS = {
    "Cup": [("IntroCup", "_collectButton", "A guest wants a coffee! It starts with a cup: tap the cups")],
    "Espresso": [("IntroBrew", "_produceButton", "Now brew an espresso: tap the machine"),
                 ("IntroPour", "_collectButton", "When it is ready, tap it to pour it into the cup")],
}

def intro_bubble(name, hint, pos):
    return obj(name, [rt([560, 150]), img("rounded:36", "#FFFFFF")], [
        label("Hint", hint, 34, [440, 130], pos=[-50, 0]),
        emoji("Pointer", "👇", 80, pos=[215, 0])], pos=pos, active=False)

producers, bubbles, tutorials = [], [], []
for i, pid in enumerate(PRODUCERS):
    x = -770 + 220 * i
    o, path = load_view("Producer" + pid, "Producer" + pid, "Canvas/Producers", [x, PRODUCER_Y])
    behaviour = next(c for c in o["components"] if c["type"] == "IngredientProducerViewBehaviour")
    if pid in TUTORIAL_OF:
        # The button that shows when the level starts is the one the step waits for.
        tapped = behaviour["_produceButton"] if behaviour["_prepareTime"] != 0 else behaviour["_collectButton"]
        o["components"].append({"type": "TutorialObjectTag", "TagID": pid, "Button": tapped,
                                "TutorialBubble": "Canvas/Producers/Bubble" + pid})
        bubbles.append(obj("Bubble" + pid, [rt([420, 130]), img("rounded:36", "#FFFFFF")], [
            label("Hint", "New: %s! Tap it" % NAMES[pid].lower(), 34, [320, 110], pos=[-40, 0]),
            emoji("Pointer", "👇", 80, pos=[165, 0])], pos=[max(-740, min(740, x)), PRODUCER_Y + 215], active=False))
        tutorials.append({"ID": TUTORIAL_OF[pid], "LevelIndex": UNLOCK[pid], "TutorialSteps": [{"TagID": pid}]})
    for tag, button_field, hint in INTRO_STEPS.get(pid, []):
        o["components"].append({"type": "TutorialObjectTag", "TagID": tag, "Button": behaviour[button_field],
                                "TutorialBubble": "Canvas/Producers/Bubble" + tag})
        bubbles.append(intro_bubble("Bubble" + tag, hint, [max(-650, x), PRODUCER_Y + 225]))
    producers.append(o)

containers = []
for i, x in enumerate([-450, 0, 450]):
    o, path = load_view("IngredientsContainer", "Container%d" % (i + 1), "Canvas/Counter", [x, -12])
    containers.append(o)
    if i == 0:
        o["components"].append({"type": "TutorialObjectTag", "TagID": "IntroServe", "Button": path,
                                "TutorialBubble": "Canvas/Counter/BubbleIntroServe"})
        serve_bubble = intro_bubble("BubbleIntroServe", "The coffee is ready! Tap the tray to serve your guest",
                                    [x + 80, 190])
tutorials.insert(0, {"ID": "AssemblingCoffeeIntro", "LevelIndex": 0, "TutorialSteps": [
    {"TagID": "IntroCup"}, {"TagID": "IntroBrew"}, {"TagID": "IntroPour"}, {"TagID": "IntroServe"}]})
timer, _ = load_view("LevelTimer", "LevelTimer", "Canvas", [0, 478])

SEATS = [-560, -190, 180, 550]
SEAT_Y = 60

def window(name, x):
    return obj(name, [rt([360, 250]), img("rounded:26", "#8B5A3C")], [
        obj("Glass", [rt([330, 220]), img("rounded:18", "#BFE3F2")], [
            obj("Sun", [rt([330, 70]), img("rounded:18", "#E4F4FA")], pos=[0, 75]),
            obj("Bar", [rt([12, 220]), img("rounded:0", "#8B5A3C")])])], pos=[x, 215])

# The canvas fits the whole reference on any screen shape, its match set by the adjuster.
canvas = obj("Canvas", [
    stretch(), {"type": "Canvas"},
    {"type": "CanvasScaler", "ReferenceResolution": [1920, 1080]},
    {"type": "GraphicRaycaster"},
    {"type": "PlayUIRoot", "TutorialRoot": "Canvas/TutorialRoot", "_guestSpawnPoint": "Canvas/Guests/SpawnPoint",
     "GuestsRoot": "Canvas/Guests",
     "GuestsSeats": [{"_transform": "Canvas/Guests/Seat%d" % (i + 1), "Available": True} for i in range(len(SEATS))]},
    {"type": "CanvasScalerAspectAdjuster", "canvasScaler": "Canvas"}], [
    obj("Wall", [stretch(), img("rounded:0", "#F6E2C6")]),
    obj("Stripe", [rt([0, 26], amin=[0, 0.5], amax=[1, 0.5]), img("rounded:0", "#E9CBA3")], pos=[0, 380]),
    window("WindowLeft", -620),
    window("WindowRight", 620),
    emoji("Plant", "🪴", 150, pos=[-870, 100]),
    obj("Guests", [stretch()],
        [obj("SpawnPoint", [rt([10, 10])], pos=[-1120, SEAT_Y])] +
        [obj("Seat%d" % (i + 1), [rt([10, 10])], pos=[x, SEAT_Y]) for i, x in enumerate(SEATS)]),
    obj("Floor", [rt([0, 375], amin=[0, 0], amax=[1, 0], pivot=[0.5, 0]), img("rounded:0", "#D8B48A")]),
    obj("Counter", [rt([0, 200], amin=[0, 0.5], amax=[1, 0.5]), img("rounded:0", "#8C5535")], [
        obj("Top", [rt([0, 34], amin=[0, 1], amax=[1, 1], pivot=[0.5, 1]), img("rounded:0", "#B27447")]),
        obj("Edge", [rt([0, 8], amin=[0, 0], amax=[1, 0], pivot=[0.5, 0]), img("rounded:0", "#5E3820")])]
        + containers + [
        obj("Sign", [rt([300, 110]), img("rounded:26", "#5A331D")], [
            emoji("Cup", "☕", 56, pos=[-105, 0]),
            label("Name", "Coffee\nCorner", 34, [190, 100], pos=[35, 0], color="#FFF3D6")], pos=[-795, -12]),
        emoji("Flowers", "🌷", 96, pos=[800, 40]), serve_bubble], pos=[0, -65]),
    obj("Shelf", [rt([1800, 300]), img("rounded:40", "#B98558")], pos=[0, PRODUCER_Y]),
    # A locked producer is switched off for the level; its place on the shelf shows a lock.
    obj("Slots", [stretch()], [obj("Slot%d" % (i + 1), [rt([190, 240]), img("rounded:30", "#A77547")],
                                   [emoji("Lock", "🔒", 70)], pos=[-770 + 220 * i, PRODUCER_Y])
                               for i in range(len(PRODUCERS))]),
    obj("Producers", [stretch()], producers + bubbles),
    timer,
    obj("TutorialRoot", [stretch(), {"type": "Canvas", "OverrideSorting": True, "SortingOrder": 60},
                         {"type": "GraphicRaycaster"}], [
        obj("Shade", [stretch(), img("rounded:0", "#1E100880", raycast=True)])], active=False),
])

scene = {"objects": [
    obj("SceneContext", [{"type": "SceneContext",
                          "Installers": ["SceneContext/PlaySceneInstaller", "SceneContext/PlayEcsSystemsInstaller"],
                          "AssetInstallers": [{"Type": "PlaySettingsInstaller", "Address": "Config/PlaySettingsInstaller"}]}], [
        obj("PlaySceneInstaller", [{"type": "PlaySceneInstaller", "_tutorialTagObjectFinder": "TutorialTagObjectFinder",
                                    "_uiCamera": "UICamera", "_uiRoot": "Canvas", "PlayUIRoot": "Canvas",
                                    "TutorialSceneData": "TutorialData"}]),
        obj("PlayEcsSystemsInstaller", [{"type": "PlayEcsSystemsInstaller"}])]),
    obj("Main Camera", [{"type": "Camera", "BackgroundColor": "#F6E2C6"}]),
    obj("UICamera", [{"type": "UICamera", "Camera": "Main Camera"}]),
    obj("TutorialTagObjectFinder", [{"type": "TutorialTagObjectFinder"}]),
    obj("TutorialData", [{"type": "TutorialSceneData", "TutorialItems": tutorials}]),
    canvas,
]}
write("scenes/Play.json", scene)

catalog_path = os.path.join(A, "catalog.json")
catalog = json.load(open(catalog_path))
catalog.update({
    "Scenes/Play": "scenes/Play.json",
    "Config/LevelConfig": "config/LevelConfig.json",
    "Config/PlaySettingsInstaller": "config/PlaySettingsInstaller.json",
    "Templates/PlayHUD": "play/ui/PlayHUD.json",
    "Templates/LevelIntroPopup": "play/ui/LevelIntroPopup.json",
    "Templates/LeaveGamePopup": "play/ui/LeaveGamePopup.json",
    "Templates/LevelFinishPopup": "play/ui/LevelFinishPopup.json",
    "Templates/FlyingCoin": "play/ui/FlyingCoin.json",
})
with open(catalog_path, "w") as f:
    json.dump(catalog, f, indent=2, ensure_ascii=False)
    f.write("\n")
