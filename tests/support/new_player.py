#!/usr/bin/env python3
"""Plays the game as a new player: from the normal start, with a new profile, it taps whatever a
tutorial highlights, plays the levels the way level_bot.py does, goes Home after each win, and
after the third win looks into the bank and the settings. It takes a screenshot of every screen
the first time it shows (and of each tutorial step) into SHOTS, and prints what it did. It
exits non-zero when a level is lost, a tutorial never lets go or three wins take too long.

    new_player.py CAFE WORKDIR SHOTS
"""
import json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level_bot import Game, Player, View, component, send_taps, text_of  # noqa: E402

TICK = 0.3
WINS = 3


def highlighted(view):
    """The path of the button a tutorial step waits for, when it can be tapped now."""
    for o in view.objects:
        button = component(o, "Button")
        if "/TutorialRoot/" in o["path"] and button and button.get("interactable"):
            return o["path"]
    return None


def has(view, path):
    return any(o["path"] == path or o["path"].endswith("/" + path) for o in view.objects)


def main():
    cafe, work, shots = sys.argv[1:4]
    os.makedirs(shots, exist_ok=True)
    data = os.path.join(work, "new_player")
    os.makedirs(data, exist_ok=True)
    levels = json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "config",
                                         "LevelConfig.json")))["_levelDatas"]
    game = Game(cafe, data, seed=7, scene=None)
    # The player acts in a level once its intro has shown and gone.
    seen, wins, steps, player, visited, intro_seen = set(), 0, 0, None, False, False

    def shot(name):
        if name not in seen:
            seen.add(name)
            game.step("screenshot %s" % os.path.join(shots, name + ".png"))

    try:
        game.step("frames 10")
        while True:
            steps += 1
            if steps > 3000:
                raise RuntimeError("three wins took too long")
            view = View(game.dump())
            level = text_of(view.objects, "HomeHUD/PlayButton/Text")
            target = highlighted(view)
            if target:
                # No step asks for what cannot have its effect: a tray's step serves a guest
                # who sits waiting for an order.
                if "/Container" in target and not any(
                        (component(o, "GuestViewBehaviour") or {}).get("state") == "Ordered" for o in view.objects):
                    raise RuntimeError("the tutorial asks to serve from %s while no guest waits" % target)
                name = "tutorial_" + target.rsplit("/", 2)[-2] + "_" + target.rsplit("/", 1)[-1]
                shot(name)
                print("tutorial: tap", target)
                game.step("tap " + target)
                game.step("frames 3")
                continue
            if view.result:
                shot("level%d_finish" % (wins + 1))
                print("level %d: %s, %s from guests, %s time bonus" % (
                    wins + 1, view.result, text_of(view.objects, "Card/Guests/Amount"),
                    text_of(view.objects, "Card/TimeBonus/Amount")))
                if view.result != "YOU WIN!":
                    raise RuntimeError("level %d lost" % (wins + 1))
                wins += 1
                player, intro_seen = None, False
                game.step("tap HomeButton")
                game.step("frames 20")
                continue
            if has(view, "LocationUpgradeScreen"):
                shot("upgrade_screen")
                print("upgrade screen: closed by the veil")
                game.step("click 60 540")
                game.step("frames 5")
                continue
            if has(view, "Canvas/HomeHUD") and not has(view, "LevelFinishPopup"):
                shot("home_after_%d_wins" % wins)
                if wins == WINS:
                    if not visited:
                        visited = True
                        game.step("tap BankButton")
                        game.step("frames 10")
                        shot("bank_screen")
                        game.step("click 60 540")
                        game.step("frames 5")
                        game.step("tap SettingsButton")
                        game.step("frames 10")
                        shot("settings_screen")
                        game.step("tap CloseButton")
                        game.step("frames 5")
                        print("bank and settings: opened and closed")
                        continue
                    break
                print("home: %s" % level)
                game.step("tap PlayButton")
                game.step("frames 10")
                continue
            if has(view, "LevelIntroPopup"):
                shot("level%d_intro" % (wins + 1))
                intro_seen = True
            elif has(view, "PlayHUD") and intro_seen:
                if player is None:
                    index = min(wins, len(levels) - 1)
                    player = Player([o["Ingredients"] for o in levels[index]["_ordersData"]["Orders"]])
                    start = view.time
                if view.time - start > 12:
                    shot("level%d_playing" % (wins + 1))
                served = text_of(view.objects, "PlayHUD/GuestsPill/Amount") or "0/0"
                done, total = (int(x) for x in served.split("/"))
                send_taps(game, player.decide(view, total - done))
            game.step("wait %g" % TICK)
        profile = json.load(open(os.path.join(data, "playerProfile.json")))
        print("profile: level index %d, %d coins, tutorials seen: %s" % (
            profile["LevelIndex"], profile["Stars"], ", ".join(profile["ShownTutorials"])))
        if profile["LevelIndex"] != WINS:
            raise RuntimeError("the profile is at level index %d" % profile["LevelIndex"])
    finally:
        game.close()


if __name__ == "__main__":
    main()
