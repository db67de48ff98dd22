#!/usr/bin/env python3
"""Plays levels of the game headless, the way a quick player who makes no mistakes would.

For each level it starts the Play scene with a profile at that level index (producers at their
first upgrade level), follows the level's tutorial when one is due, talks to the game over the standard-input
protocol (`--script -`), and every 0.3 s of game time looks at the tree (`dump -`) and taps:
it brews whatever needs brewing, hands out a ready ingredient that continues a dish a seated
guest waits for (one offer a look, as a player's finger would), serves a finished tray, and
empties a tray that no guest can use any more. It prints one row per level and exits non-zero
when a level is lost or won with less than a fifth of its time left. With LEVEL_SHOTS set to a
folder it also takes a screenshot 20 s into levels 1, 5 and 12.

    level_bot.py CAFE ASSETS WORKDIR [FIRST [LAST]]
"""
import json, os, re, subprocess, sys

# BOT_TICK sets the game time between two looks (more plays a slower player); LEVEL_SHOTS names
# a folder for a screenshot of levels 1, 5 and 12, 20 s into each.
TICK = float(os.environ.get("BOT_TICK", "0.3"))
SPARE = 0.2
SHOTS = os.environ.get("LEVEL_SHOTS")
SHOT_LEVELS = {1, 5, 12}
# The tutorials of Home and of the level finish popup count as seen; a level's own tutorial is
# followed by tapping what it highlights, and the level's time counts from its end.
TUTORIALS = ["FirstGameOpen", "LocationUpgrade_Play", "LocationUpgrade_Home_HomeHUD", "LocationUpgrade_Home_UpgradePopup"]
TYPES = ["Cup", "Espresso", "MilkCow", "MilkPlant", "SyrupCaramel", "SyrupVanilla", "Croissant", "Cake"]


class Game:
    def __init__(self, cafe, data_dir, seed, scene="Scenes/Play"):
        start = ["--scene", scene] if scene else []
        self.proc = subprocess.Popen([cafe, "--headless", "--seed", str(seed)] + start +
                                     ["--data-dir", data_dir, "--script", "-"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=open(os.path.join(data_dir, "err.txt"), "w"), text=True, bufsize=1)

    def step(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline().strip()
        if not answer.startswith("ok"):
            raise RuntimeError("'%s' was answered '%s'" % (line, answer))

    def dump(self):
        self.proc.stdin.write("dump -\n")
        self.proc.stdin.flush()
        tree = json.loads(self.proc.stdout.readline())
        answer = self.proc.stdout.readline().strip()
        if not answer.startswith("ok"):
            raise RuntimeError("'dump -' was answered '%s'" % answer)
        return tree

    def close(self):
        try:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        self.proc.wait(timeout=30)


def component(o, kind):
    return next((c for c in o["components"] if c["type"] == kind), None)


def text_of(objects, suffix):
    for o in objects:
        if o["active"] and o["path"].endswith(suffix):
            c = component(o, "Text")
            if c:
                return c["text"]
    return None


class View:
    """What the player sees: seated guests' orders, the trays' contents, the producers' states."""

    def __init__(self, tree):
        self.time = tree["time"]
        self.objects = [o for s in tree["scenes"] for o in s["objects"] if o["active"]]
        self.guests, self.containers, self.producers = [], {}, {}
        guest = None
        for o in self.objects:
            p = o["path"]
            if re.fullmatch(r"Canvas/Guests/Guest\d+", p):
                behaviour = component(o, "GuestViewBehaviour")
                guest = {"path": p, "ordered": behaviour and behaviour["state"] == "Ordered", "order": []}
                self.guests.append(guest)
            elif guest and p.startswith(guest["path"] + "/SpeechBubble/Icons/Icon"):
                guest["order"].append(p.rsplit("/Icon", 1)[1])
            m = re.fullmatch(r"Canvas/(?:TutorialRoot/)?(?:Counter/)?(Container\d)", p)
            if m:
                self.containers[m.group(1)] = list(component(o, "IngredientsContainerViewBehaviour")["content"])
            m = re.fullmatch(r"Canvas/(?:TutorialRoot/)?(?:Producers/)?Producer(\w+)", p)
            if m and component(o, "IngredientProducerViewBehaviour"):
                self.producers[m.group(1)] = component(o, "IngredientProducerViewBehaviour")["state"]
        self.orders = [g["order"] for g in self.guests if g["ordered"] and g["order"]]
        self.intro = any(o["path"].endswith("/LevelIntroPopup") for o in self.objects)
        self.tutorial = any(o["path"].endswith("/TutorialRoot") for o in self.objects)
        # The button a tutorial step waits for, when it can be tapped now.
        self.highlighted = next((o["path"] for o in self.objects if "/TutorialRoot/" in o["path"] and (
            component(o, "Button") or {}).get("interactable")), None)
        self.result = text_of(self.objects, "LevelFinishPopup/Card/Result")


class Player:
    def __init__(self, dishes):
        self.dishes = dishes
        self.multi = [d for d in dishes if len(d) > 1]

    def accepts(self, content):
        """The ingredients a tray with this content takes next, by the game's rule."""
        n = len(content)
        return {d[n] for d in self.multi if len(d) > n and d[:n] == content}

    def decide(self, view, left):
        """The taps for one look: brews, at most one hand-out and at most one tray."""
        taps = [("Producer%s/ProduceButton" % p) for p, s in view.producers.items() if s == "Empty"]
        waiting = [list(o) for o in view.orders]
        trays = dict(view.containers)
        names = sorted(trays)
        # A finished tray a guest waits for is served first.
        serve = next((c for c in names if len(trays[c]) > 1 and trays[c] in waiting), None)
        if serve:
            waiting.remove(trays[serve])
            del trays[serve]
            return taps + ["Container%s" % serve[-1]]
        # A single-ingredient order is handed out straight from its producer.
        for order in waiting:
            if len(order) == 1 and view.producers.get(order[0]) == "Done":
                return taps + ["Producer%s/CollectButton" % order[0]]
        # Each tray works towards one waiting dish that its content begins; the longest first.
        wanted = [o for o in waiting if len(o) > 1]
        target = {}
        for c in sorted(names, key=lambda c: -len(trays[c])):
            match = next((o for o in wanted if o[:len(trays[c])] == trays[c] and len(o) > len(trays[c])), None)
            if match is not None:
                target[c] = match
                wanted.remove(match)
        # Trays left without a dish: a cup and an espresso suit every coffee still to come.
        coffees_to_come = left - len([o for o in view.orders if len(o) == 1])
        for c in names:
            if c not in target and len(trays[c]) < 2 and trays[c] == ["Cup", "Espresso"][:len(trays[c])] \
                    and coffees_to_come > len(target):
                target[c] = ["Cup", "Espresso"]
        needed = {c: target[c][len(trays[c])] for c in target}
        for ingredient in TYPES:
            if view.producers.get(ingredient) != "Done":
                continue
            # The ingredient goes to the first tray that accepts it; hand it out only when that
            # tray is one that needs it.
            goes_to = next((c for c in names if ingredient in self.accepts(trays[c])), None)
            if goes_to is not None and needed.get(goes_to) == ingredient:
                return taps + ["Producer%s/CollectButton" % ingredient]
        # A tray that no dish of the level continues, or one in the way of a waiting dish that has
        # no tray, is emptied with a double tap.
        for c in names:
            if trays[c] and c not in target:
                if wanted or not any(d[:len(trays[c])] == trays[c] for d in self.multi):
                    return taps + ["double Container%s" % c[-1]]
        return taps


def send_taps(game, taps):
    """Sends the taps of one look; a double tap is two taps two frames apart."""
    for tap in taps:
        if tap.startswith("double "):
            game.step("tap " + tap[7:])
            game.step("frames 2")
            game.step("tap " + tap[7:])
        else:
            game.step("tap " + tap)


def play(cafe, assets, work, index, level):
    data = os.path.join(work, "level%02d" % (index + 1))
    os.makedirs(data, exist_ok=True)
    with open(os.path.join(data, "playerProfile.json"), "w") as f:
        json.dump({"SoundsVolume": 1.0, "MusicVolume": 1.0, "LevelIndex": index, "Stars": 0, "Diamonds": 0,
                   "ShownTutorials": TUTORIALS}, f)
    dishes = [o["Ingredients"] for o in level["_ordersData"]["Orders"]]
    player = Player(dishes)
    game = Game(cafe, data, seed=index + 1)
    started, tutorial, intro_seen = None, [], False
    try:
        game.step("frames 2")
        while True:
            view = View(game.dump())
            if view.result:
                break
            if view.highlighted:
                tutorial.append("/".join(view.highlighted.rsplit("/", 2)[-2:]))
                game.step("tap " + view.highlighted)
                game.step("frames 3")
                continue
            # Nothing is tapped before the level's intro has shown and gone (the scene may still be
            # setting up), nor while a tutorial holds the level.
            intro_seen = intro_seen or view.intro
            if view.intro or view.tutorial or not intro_seen:
                game.step("frames 1" if not intro_seen else "wait %g" % TICK)
                continue
            if started is None:
                started = view.time
            if started is not None and view.time - started > level["_levelTimer"] + 5:
                raise RuntimeError("the level did not end in its time")
            if SHOTS and index + 1 in SHOT_LEVELS and started is not None and view.time - started > 20:
                SHOT_LEVELS.remove(index + 1)
                game.step("screenshot %s" % os.path.join(SHOTS, "level%02d.png" % (index + 1)))
            served = text_of(view.objects, "PlayHUD/GuestsPill/Amount") or "0/%d" % len(dishes)
            done, total = (int(x) for x in served.split("/"))
            send_taps(game, player.decide(view, total - done))
            game.step("wait %g" % TICK)
        guests = text_of(view.objects, "LevelFinishPopup/Card/Guests/Amount")
        bonus = text_of(view.objects, "LevelFinishPopup/Card/TimeBonus/Amount")
        total = text_of(view.objects, "LevelFinishPopup/Card/Total/Amount")
        needed = view.time - started
        return view.result, len(dishes), guests, bonus, total, needed, "+".join(tutorial)
    finally:
        game.close()


def main():
    cafe, assets, work = sys.argv[1:4]
    levels = json.load(open(os.path.join(assets, "config", "LevelConfig.json")))["_levelDatas"]
    first = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    last = int(sys.argv[5]) if len(sys.argv) > 5 else len(levels)
    failures = []
    print("%-5s %-7s %-9s %-7s %-7s %-7s %-7s %-6s %s" % (
        "level", "orders", "result", "guests", "bonus", "total", "needed", "given", "tutorial taps"))
    for index in range(first - 1, last):
        level = levels[index]
        result, orders, guests, bonus, total, needed, tutorial = play(cafe, assets, work, index, level)
        given = level["_levelTimer"]
        print("%-5d %-7d %-9s %-7s %-7s %-7s %-7.1f %-6.0f %s" % (
            index + 1, orders, result, guests, bonus, total, needed, given, tutorial or "-"), flush=True)
        if result != "YOU WIN!" or needed > given * (1 - SPARE):
            failures.append(index + 1)
    if failures:
        print("levels not won with time to spare: %s" % failures)
        sys.exit(1)


if __name__ == "__main__":
    main()
