#!/usr/bin/env python3
"""A seeded monkey that plays the real game headless for a set amount of game time.

It drives the game through its steps from standard input (`--script -`): before each move it
reads the object tree (`dump -`), then clicks a random point of a random interactable button or
slider, clicks a random point of the screen, plays a producer into a container in the Play scene,
or pauses and resumes the game, and lets a random amount of game time pass. It goes wherever the
buttons lead: Home and its screens (settings, upgrades, the bank and its sandbox store), the
levels (won, lost, left), the service buttons.

It fails when a step fails, the game ends before its time, its log shows a sanitizer report, an
error or an unobserved task failure, or a saved file does not parse (checked every few moves
and at the end); the next start must then load the saves without moving anything aside. It
prints what it covered: game minutes, moves, levels won and lost, screens opened, purchases.

Usage: monkey.py --cafe build/cafe --minutes 5 --seed 1 [--work DIR]
"""

import argparse
import json
import os
import random
import re
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time

SAVED = ["playerProfile.json", "locationData.json", "settings.json", "sandboxStore.json"]
LINES = ["analytics.jsonl", "social_events.jsonl"]
# The screens and popups whose opening is counted, by the path of an object they show.
SCREENS = {
    "Canvas/HomeHUD": "Home",
    "Canvas/PlayHUD": "Play",
    "Canvas/SettingsScreen/Window": "settings",
    "Canvas/BankScreen/Window": "bank",
    "Canvas/LocationUpgradeScreen/Window": "upgrades",
    "Canvas/LevelIntroPopup": "level intro",
    "Canvas/LevelFinishPopup": "level finish",
    "Canvas/LeaveGamePopup": "leave game",
    "Canvas/TutorialRoot": "tutorial",
}
# The screens and popups that cover the ones below them.
OVERLAYS = ["Canvas/SettingsScreen", "Canvas/BankScreen", "Canvas/LocationUpgradeScreen", "Canvas/LevelFinishPopup",
            "Canvas/LeaveGamePopup", "Canvas/TutorialRoot"]
# What in a log is a fault: a sanitizer's report, an error, a failure nobody awaited.
FAULTS = re.compile(r"ERROR: \w+Sanitizer|runtime error:|SUMMARY: \w+Sanitizer|unobserved task failure|\[error\]")


class GameGone(Exception):
    pass


class Game:
    def __init__(self, cafe, data, seed, log):
        self.log = open(log, "wb")
        self.process = subprocess.Popen([cafe, "--headless", "--seed", str(seed), "--data-dir", data, "--script", "-"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log)
        self.steps = 0
        # The answers are read on a thread of their own, so that a game that hangs is noticed.
        self.answers = queue.Queue()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for text in self.process.stdout:
            self.answers.put(text)
        self.answers.put(None)

    def line(self, timeout):
        try:
            text = self.answers.get(timeout=timeout)
        except queue.Empty:
            raise GameGone("no answer within %d s" % timeout)
        if text is None:
            raise GameGone("the game ended (exit status %s)" % self.process.wait())
        return text.decode().rstrip("\n")

    def step(self, text, timeout=120):
        self.steps += 1
        self.process.stdin.write((text + "\n").encode())
        self.process.stdin.flush()
        answer = self.line(timeout)
        dump = None
        if text == "dump -":
            dump, answer = json.loads(answer), self.line(timeout)
        if answer != "ok %d" % self.steps:
            raise GameGone("'%s' was answered '%s'" % (text, answer))
        return dump

    def quit(self):
        self.process.stdin.write(b"quit\n")
        self.process.stdin.flush()
        try:
            return self.process.wait(timeout=120)
        finally:
            self.log.close()


def targets(dump):
    """The active objects with an interactable button or slider, and their screen rectangles."""
    found = []
    for scene in dump["scenes"]:
        for o in scene["objects"]:
            if not o["active"]:
                continue
            kinds = [c for c in o["components"] if c["type"] in ("Button", "Slider", "Toggle") and c.get("interactable")]
            rects = [c["screenRect"] for c in o["components"] if "screenRect" in c]
            if kinds and rects and rects[0][2] > 0 and rects[0][3] > 0:
                found.append((o["path"], rects[0]))
    return found


def active_paths(dump):
    return {o["path"] for s in dump["scenes"] for o in s["objects"] if o["active"]}


def text_of(dump, suffix):
    for scene in dump["scenes"]:
        for o in scene["objects"]:
            if o["active"] and o["path"].endswith(suffix):
                for c in o["components"]:
                    if c["type"] == "Text":
                        return c["text"]
    return None


def saves_problems(data):
    problems = []
    for name in SAVED + LINES:
        path = os.path.join(data, name)
        if not os.path.isfile(path):
            continue
        text = open(path, "rb").read().decode("utf-8", errors="replace")
        try:
            if name in SAVED:
                if text.strip():
                    json.loads(text)
            else:
                if text and not text.endswith("\n"):
                    raise ValueError("the last line is cut short")
                for line in text.splitlines():
                    json.loads(line)
        except ValueError as error:
            problems.append("%s does not parse: %s" % (name, error))
    return problems


def point_in(rng, rect):
    x, y, w, h = rect
    return int(x + rng.uniform(0.1, 0.9) * w), int(y + rng.uniform(0.1, 0.9) * h)


def play(args, data, log):
    rng = random.Random(args.seed)
    game = Game(args.cafe, data, args.seed, log)
    seen = {}
    results = {"YOU WIN!": 0, "YOU LOSE!": 0}
    finish_open = False
    moves = 0
    minutes = 0.0
    limit = args.minutes * 60.0
    problems = []
    try:
        game.step("frames 5")
        while True:
            dump = game.step("dump -")
            minutes = dump["time"] / 60.0
            if dump["time"] >= limit:
                break
            paths = active_paths(dump)
            for path, name in SCREENS.items():
                if path in paths:
                    seen[name] = seen.get(name, 0) + 1
            result = text_of(dump, "LevelFinishPopup/Card/Result")
            if result in results and not finish_open:
                results[result] += 1
            finish_open = result is not None

            buttons = targets(dump)
            roll = rng.random()
            if "Canvas/PlayHUD" in paths and roll < 0.45:
                # A move a player would make: a producer, then a container.
                producers = [b for b in buttons if "/Producers/" in b[0]]
                containers = [b for b in buttons if "/Counter/Container" in b[0]]
                if producers and containers:
                    game.step("click %d %d" % point_in(rng, rng.choice(producers)[1]))
                    game.step("wait %.2f" % rng.uniform(0.1, 3.5))
                    game.step("click %d %d" % point_in(rng, rng.choice(producers)[1]))
                    game.step("frames 2")
                    game.step("click %d %d" % point_in(rng, rng.choice(containers)[1]))
            elif roll < 0.80 and buttons:
                # The buttons behind an open screen's veil mostly miss: the screen's own are
                # picked more often, as a player would.
                front = [b for b in buttons if any(b[0].startswith(p + "/") for p in OVERLAYS)]
                pool = front if front and rng.random() < 0.8 else buttons
                game.step("click %d %d" % point_in(rng, rng.choice(pool)[1]))
            elif roll < 0.97:
                game.step("click %d %d" % (rng.randrange(1920), rng.randrange(1080)))
            else:
                game.step("pause")
                game.step("frames %d" % rng.randint(1, 5))
                game.step("resume")
            moves += 1
            if rng.random() < 0.5:
                game.step("frames %d" % rng.randint(1, 20))
            else:
                game.step("wait %.2f" % rng.uniform(0.2, 4.0))
            if moves % 40 == 0:
                # The screen is drawn now and then, so that the renderer runs too.
                game.step("screenshot " + os.path.join(os.path.dirname(data), "screen.png"))
            if moves % 25 == 0:
                problems += saves_problems(data)
                if problems:
                    break
        status = game.quit()
        if status != 0:
            problems.append("the game exited %d at the end" % status)
    except GameGone as gone:
        problems.append("the monkey lost the game after %d moves at %.1f game minutes: %s" % (moves, minutes, gone))
        game.process.kill()
        game.process.wait()
    return {"minutes": minutes, "moves": moves, "won": results["YOU WIN!"], "lost": results["YOU LOSE!"],
            "seen": seen, "problems": problems}


def log_faults(log):
    text = open(log, "rb").read().decode("utf-8", errors="replace")
    return [line for line in text.splitlines() if FAULTS.search(line)], text


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cafe", required=True)
    parser.add_argument("--minutes", type=float, default=5.0, help="game minutes to play")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--work", help="folder for the data and the log, kept (default: a temporary one, removed)")
    parser.add_argument("--require", default="", help="comma-separated screens (or 'won', 'lost', 'purchase') "
                        "that the run must have seen")
    args = parser.parse_args()
    work = args.work or tempfile.mkdtemp(prefix="monkey.")
    os.makedirs(work, exist_ok=True)
    data = os.path.join(work, "data")
    log = os.path.join(work, "game.log")
    started = time.monotonic()
    try:
        run = play(args, data, log)
        problems = run["problems"]
        faults, text = log_faults(log)
        problems += ["the log shows: " + line for line in faults[:20]]
        problems += saves_problems(data)
        purchases = len(re.findall(r"Purchase initiated for product", text))
        credits = len(re.findall(r"IAPManager: credited ", text))

        # The next start loads what the monkey left, moving nothing aside.
        restart_log = os.path.join(work, "restart.log")
        with open(restart_log, "wb") as err:
            status = subprocess.run([args.cafe, "--headless", "--data-dir", data, "--script", "-"], input=b"frames 10\nquit\n",
                                    stdout=subprocess.DEVNULL, stderr=err, timeout=300).returncode
        restart_faults, _ = log_faults(restart_log)
        if status != 0:
            problems.append("the next start exited %d" % status)
        problems += ["the next start logged: " + line for line in restart_faults[:10]]
        left = sorted(n for n in os.listdir(data) if ".broken" in n or n.endswith(".tmp"))
        if left:
            problems.append("the next start left %s in the data folder" % left)

        seen = run["seen"]
        covered = dict(seen, won=run["won"], lost=run["lost"], purchase=credits)
        for need in filter(None, args.require.split(",")):
            if not covered.get(need):
                problems.append("the run never saw '%s'" % need)
        print("monkey seed %d: %.1f game minutes in %.0f s, %d moves; levels won %d, lost %d; purchases %d (%d credited)"
              % (args.seed, run["minutes"], time.monotonic() - started, run["moves"], run["won"], run["lost"],
                 purchases, credits))
        print("screens seen (moves on them): " + ", ".join("%s %d" % item for item in sorted(seen.items())))
        for problem in problems:
            print("FAIL: " + problem)
        if problems:
            print("the log and the data are in " + work)
            args.work = work  # keep them
        else:
            print("no sanitizer report, no error, no unobserved task failure; the saves are valid")
        sys.exit(1 if problems else 0)
    finally:
        if not args.work:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
