#!/usr/bin/env python3
"""Crash safety of the saved files over the real game.

Plays the game headless through save-heavy play (a level won and one lost, a level left, every
volume slider step of the settings screen, packs bought in the sandbox store, producer upgrades,
pauses that store the session counters, a data reset) and kills it with SIGKILL at random
moments. After each kill:

- every watched file (the profile, the location data, the settings, the analytics record, the
  sandbox store's purchases and the social events) parses, and holds byte for byte one of the
  contents the killed run gave it: the save library (SaveRecorder.cpp, preloaded) records each
  content a file is about to get and then has, so a torn or mixed file is found;
- the files hold a content that a run without kills also gave them (the record itself is
  checked against the real game; transaction IDs, which hold the clock, are compared without it);
- the files that must agree hold, together, what the run without kills had on disk together at
  one moment: the profile with the location data (and never a price paid whose level is not yet
  saved), and the profile's balances with the store's unconfirmed purchases;
- the next start loads them: it exits cleanly, logs no error, moves nothing aside, leaves no
  temporary file, credits no purchase a second time, leaves the profile and the location data
  agreeing as above, and the Home screen shows the coins and diamonds of the saved profile.

The kill times and moments come from --seed; without one a seed is drawn and printed, so that
a failing run can be played again with it.

Usage: crash_kills.py --cafe build/cafe --recorder build/libcafe_save_recorder.so --kills N [--seed S]
"""

import argparse
import concurrent.futures
import functools
import itertools
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

FILES = ["playerProfile.json", "locationData.json", "settings.json", "sandboxStore.json",
         "analytics.jsonl", "social_events.jsonl"]
JSON_FILES = {"playerProfile.json", "locationData.json", "settings.json", "sandboxStore.json"}
# The purchases file names each purchase by the run's start time, and the profile holds those
# names while a credited purchase waits for the store's confirmation; compared without it.
CLOCKED = {"sandboxStore.json", "playerProfile.json"}
# The files whose contents must agree, checked as pairs of contents on disk at one moment.
PAIRS = [("playerProfile.json", "locationData.json"), ("playerProfile.json", "sandboxStore.json")]
UPGRADE_ITEMS = ["Cup", "Espresso", "MilkCow", "MilkPlant", "SyrupCaramel", "SyrupVanilla", "Croissant", "Cake"]


def serve():
    """One served Cup + Espresso order of the first level."""
    return ["tap ProducerCup/CollectButton", "frames 2", "tap ProducerEspresso/ProduceButton", "wait 3.2",
            "tap ProducerEspresso/CollectButton", "frames 2", "tap Container1", "frames 20"]


def win_first_level():
    # The first serve follows the level's coffee tutorial (the same taps) while its first guest
    # walks in; the tray's step shows once the guest has sat down, so the later tap serves it.
    # The level starts with that serve, and the other guests come in the next 20 seconds.
    return (["tap PlayButton", "frames 10", "wait 3"] + serve() + ["wait 20", "tap Container1", "frames 20", "wait 20"] +
            serve() * 3 + ["wait 3", "tap HomeButton", "frames 20"])


def play_script():
    steps = ["frames 10"]
    steps += win_first_level()
    # Each slider step is a save of the profile.
    steps += ["tap SettingsButton", "frames 5"]
    for x in range(930, 1320, 30):
        steps += ["click %d 380" % x, "frames 1", "click %d 500" % (2250 - x), "frames 1"]
    steps += ["tap CloseButton", "frames 3"]
    # Every pack of the bank, each a purchase kept by the store until the game confirms it.
    steps += ["tap BankButton", "frames 5"]
    for pack in range(4):
        steps += ["tap Pack%d/BuyButton" % pack, "wait 0.5"]
    steps += ["click 60 540", "frames 3"]
    # Producer upgrades for coins and diamonds.
    steps += ["tap LocationUpgradeButton", "frames 5"]
    for item in UPGRADE_ITEMS:
        steps += ["tap Items/UpgradeItem%s" % item, "frames 2", "tap CoinsButton", "frames 2", "tap CoinsButton",
                  "frames 2", "tap DiamondsButton", "frames 2"]
    steps += ["click 60 540", "frames 3"]
    # The session counters are stored at each pause.
    for _ in range(3):
        steps += ["pause", "frames 2", "resume", "frames 5"]
    # A level lost, then one left through the pause popup.
    steps += ["tap PlayButton", "frames 10", "wait 130", "tap HomeButton", "frames 20"]
    steps += ["tap PlayButton", "frames 10", "wait 5", "pause", "frames 2", "resume", "tap PauseButton", "frames 3",
              "tap LeaveButton", "frames 20"]
    # A reset of every saved value, and the first level won again.
    steps += ["tap ResetData", "frames 5"]
    steps += win_first_level()
    steps += ["quit"]
    return "\n".join(steps) + "\n"


def records(path):
    """The records of a history file, in order: (kind, name, content or None); a record cut short
    by the kill ends them."""
    if not os.path.exists(path):
        return
    with open(path, "rb") as f:
        data = f.read()
    at = 0
    while True:
        end = data.find(b"\n", at)
        if end < 0:
            return
        kind, name, size = data[at:end].decode().split(" ")
        size = int(size)
        at = end + 1
        content = None
        if size >= 0:
            if at + size + 1 > len(data):
                return
            content = data[at:at + size]
            at += size + 1
        yield kind, name, content


def read_history(path):
    """The contents each file was given, in order: {name: [content or None, ...]}, and whether
    the run ended inside a wrapped call (its last record is the content a call was about to
    give)."""
    history = {name: [] for name in FILES}
    inside = False
    if not os.path.exists(path):
        # Killed before the recorder started: no file was touched yet.
        return {name: [None] for name in FILES}, False
    for kind, name, content in records(path):
        history[name].append(content)
        inside = kind == "B"
    # A kill while the recorder notes the files as they were at the start cuts that short: a file
    # without a record was not touched yet, and each run starts without files.
    for name in FILES:
        if not history[name]:
            history[name].append(None)
    return history, inside


def unclocked(content):
    return None if content is None else re.sub(rb'"\d+-(\d+)"', rb'"RUN-\1"', content)


def parse_problem(name, content, earlier):
    """Why a file's content does not parse, or None."""
    if content is None:
        return None
    text = content.decode("utf-8", errors="strict")
    if name in JSON_FILES:
        # The game creates an empty profile or location file just before its first save.
        if text.strip() == "" and all(not c for c in earlier):
            return None
        json.loads(text)
        return None
    if text and not text.endswith("\n"):
        return "the last line is cut short"
    for line in text.splitlines():
        json.loads(line)
    return None


def joint_states(path):
    """The contents the watched files had on disk together, after each change of a run:
    [{name: content or None}], the clock taken out of the clocked files."""
    states = []
    current = {name: None for name in FILES}
    for kind, name, content in records(path):
        if kind == "A":
            current[name] = unclocked(content) if name in CLOCKED else content
            states.append(dict(current))
    return states or [dict(current)]


def loads(content):
    try:
        return json.loads(content) if content and content.strip() else None
    except ValueError:
        return None


def levels(location):
    """{producer ID: level} of a location file's content, or None."""
    data = loads(location)
    try:
        return {p["ID"]: p["Level"] for p in data["ProducerDatas"]}
    except (TypeError, KeyError):
        return None


def raise_of(before, after):
    """The upgrade that takes one location content to the next, as {"Stars": price, "Diamonds":
    price}, or None when the change is not one producer raised by one level."""
    old, new = levels(before), levels(after)
    if old is None or new is None or old.keys() != new.keys():
        return None
    raised = [p for p in old if new[p] != old[p]]
    if len(raised) != 1 or new[raised[0]] != old[raised[0]] + 1:
        return None
    producer = next(p for p in loads(before)["ProducerDatas"] if p["ID"] == raised[0])
    item = producer["UpgradeItems"][old[raised[0]]]
    return {"Stars": item["UpgradePriceStars"], "Diamonds": item["UpgradePriceDiamonds"]}


def charge_of(before, after):
    """The price one profile content pays to become the next, as (member, amount), or None when
    the change is not one balance lowered with nothing else changed."""
    old, new = loads(before), loads(after)
    if not isinstance(old, dict) or not isinstance(new, dict):
        return None
    changed = {k for k in set(old) | set(new) if k != "CreditedPurchases" and old.get(k) != new.get(k)}
    if len(changed) != 1:
        return None
    member = changed.pop()
    if member not in ("Stars", "Diamonds") or not isinstance(old[member], int) or new.get(member, 0) >= old[member]:
        return None
    return member, old[member] - new[member]


def torn_upgrades(states):
    """The (profile, location) pairs of a run at which an upgrade's price was saved and its level
    not yet: a charge followed by the raise it pays for; and the balance ("Stars" or "Diamonds")
    that paid each upgrade. A raise followed by its charge (the level
    saved first) leaves the upgrade not yet paid for a moment, which loses the player nothing."""
    torn = set()
    pending = None
    upgrades = []
    previous = None
    for state in states:
        pair = (state["playerProfile.json"], state["locationData.json"])
        if previous is None or pair == previous:
            previous = pair
            continue
        if pair[1] != previous[1]:
            price = raise_of(previous[1], pair[1])
            if price and pending and pending[0] == "charge" and price[pending[1][0]] == pending[1][1]:
                torn.add(pending[2])
                upgrades.append(pending[1][0])
                pending = None
            else:
                pending = ("raise", price, pair) if price else None
        else:
            charge = charge_of(previous[0], pair[0])
            if charge and pending and pending[0] == "raise" and pending[1][charge[0]] == charge[1]:
                upgrades.append(charge[0])
                pending = None
            else:
                pending = ("charge", charge, pair) if charge else None
        previous = pair
    return torn, upgrades


@functools.lru_cache(maxsize=None)
def preloads(recorder):
    """What LD_PRELOAD names for the recorder: the recorder itself, after the address or thread
    sanitizer's runtime when it was built with one (the sanitizer build), as that runtime has to
    come first among the process's libraries."""
    try:
        listed = subprocess.run(["ldd", recorder], capture_output=True, text=True, check=False).stdout
    except OSError:
        return recorder
    runtimes = []
    for line in listed.splitlines():
        parts = line.split()
        if len(parts) >= 3 and parts[1] == "=>" and re.match(r"lib[at]san\.so", parts[0]):
            runtimes.append(parts[2])
    return " ".join(runtimes + [recorder])


def run_game(cafe, data, script, recorder=None, history=None, kill_after=None, kill_at=None, log=None):
    """Runs the game; kill_after kills it after that many seconds, kill_at makes the recorder
    kill it at that moment around a change of a file. Answers the exit status, whether it was
    killed and the seconds it ran."""
    env = dict(os.environ)
    os.makedirs(data, exist_ok=True)
    if recorder:
        env.update(LD_PRELOAD=preloads(recorder), CAFE_RECORD_DIR=os.path.realpath(data),
                   CAFE_RECORD_FILES=":".join(FILES), CAFE_RECORD_OUT=history)
    if kill_at is not None:
        env["CAFE_RECORD_KILL_AT"] = str(kill_at)
    with open(log, "wb") as err:
        started = time.monotonic()
        game = subprocess.Popen([cafe, "--headless", "--seed", "1", "--data-dir", data, "--script", script],
                                stdout=subprocess.DEVNULL, stderr=err, env=env)
        killed = False
        if kill_after is not None:
            try:
                game.wait(timeout=kill_after)
            except subprocess.TimeoutExpired:
                game.send_signal(signal.SIGKILL)
        status = game.wait()
        killed = status == -signal.SIGKILL
        return status, killed, time.monotonic() - started


class Harness:
    def __init__(self, args):
        self.args = args
        self.work = tempfile.mkdtemp(prefix="crash_kills.")
        self.script = os.path.join(self.work, "play.txt")
        with open(self.script, "w") as f:
            f.write(play_script())
        config = os.path.join(os.path.dirname(args.cafe), "assets", "config", "ProductsConfig.json")
        self.products = {item["ID"]: (item["ConsumableType"], item["ConsumableAmount"])
                         for item in json.load(open(config))["Items"]}

    def reference(self):
        data = os.path.join(self.work, "reference")
        history = os.path.join(self.work, "reference.history")
        status, _, seconds = run_game(self.args.cafe, data, self.script, self.args.recorder, history,
                                      log=os.path.join(self.work, "reference.err"))
        err = open(os.path.join(self.work, "reference.err"), errors="replace").read()
        if status != 0 or "[error]" in err:
            sys.exit("FAIL: the run without kills exited %d: %s" % (status, err[-2000:]))
        contents, _ = read_history(history)
        self.moments = 2 * sum(1 for line in open(history, "rb") if line.startswith(b"B "))
        self.valid = {name: {c if name not in CLOCKED else unclocked(c) for c in contents[name]} for name in FILES}
        self.valid_profiles = [json.loads(c) for c in self.valid["playerProfile.json"] if c and c.strip()]
        states = joint_states(history)
        self.torn, upgrades = torn_upgrades(states)
        self.valid_pairs = {pair: {(state[pair[0]], state[pair[1]]) for state in states} for pair in PAIRS}
        changes = sum(len(v) for v in contents.values())
        print("seed %d (play it again with --seed %d, or CRASH_SEED=%d for the test)" %
              (self.args.seed, self.args.seed, self.args.seed))
        print("run without kills: %.2f s, %d recorded contents, %d moments around a change, %d upgrades paid "
              "in coins and %d in diamonds" % (seconds, changes, self.moments, upgrades.count("Stars"),
                                               upgrades.count("Diamonds")))
        for name in FILES:
            if len(self.valid[name]) < 2:
                sys.exit("FAIL: the play never changed %s" % name)
        if set(upgrades) != {"Stars", "Diamonds"}:
            sys.exit("FAIL: the play did not upgrade for both coins and diamonds: %s" % upgrades)
        if self.torn:
            print("FAIL: the run without kills saved the price of %d upgrades before their level" % len(self.torn))
        return seconds

    def pair_problems(self, files, when):
        """Why the contents of the files that must agree are not a state the play had."""
        problems = []
        for pair in PAIRS:
            held = tuple(unclocked(files[name]) if name in CLOCKED else files[name] for name in pair)
            if held not in self.valid_pairs[pair]:
                problems.append("%s %s and %s hold contents the play never had together: %r / %r" %
                                (when, pair[0], pair[1], (held[0] or b"")[:200], (held[1] or b"")[:200]))
            elif pair == PAIRS[0] and held in self.torn:
                problems.append("%s %s holds an upgrade's price paid and %s lacks its level" % (when, *pair))
        return problems

    def one(self, index, delay, moment):
        """One run killed after delay seconds, or at the given moment around a change, and the
        start after it; answers (killed, inside a call, temporary left, problems)."""
        folder = os.path.join(self.work, "kill%d" % index)
        data = os.path.join(folder, "data")
        history = os.path.join(folder, "history")
        # A run that ends before its kill is played again with an earlier one.
        for _ in range(4):
            shutil.rmtree(folder, ignore_errors=True)
            os.makedirs(data)
            _, killed, _ = run_game(self.args.cafe, data, self.script, self.args.recorder, history, kill_after=delay,
                                    kill_at=moment, log=os.path.join(folder, "killed.err"))
            if killed or moment is not None:
                break
            delay *= 0.8
        contents, inside = read_history(history)
        problems = []
        before = {}
        for name in FILES:
            path = os.path.join(data, name)
            now = open(path, "rb").read() if os.path.isfile(path) else None
            before[name] = now
            given = contents[name]
            if now not in given:
                problems.append("%s holds content the run never gave it: %r" % (name, (now or b"")[:300]))
                continue
            earlier = given[:given.index(now)]
            try:
                problem = parse_problem(name, now, earlier)
            except (ValueError, UnicodeDecodeError) as error:
                problem = str(error)
            if problem:
                problems.append("%s does not parse (%s): %r" % (name, problem, now[:300]))
            compared = unclocked(now) if name in CLOCKED else now
            if compared not in self.valid[name]:
                problems.append("%s holds content the run without kills never had: %r" % (name, now[:300]))
        if not problems:
            problems += self.pair_problems(before, "at the kill")
        temporary = any(n.endswith(".tmp") for n in os.listdir(data))
        twice = False

        # The next start loads what the kill left.
        dump = os.path.join(folder, "restart.json")
        with open(os.path.join(folder, "restart.txt"), "w") as f:
            f.write("frames 10\nwait 1\ndump %s\nquit\n" % dump)
        status, _, _ = run_game(self.args.cafe, data, os.path.join(folder, "restart.txt"),
                                log=os.path.join(folder, "restart.err"))
        err = open(os.path.join(folder, "restart.err"), errors="replace").read()
        if status != 0:
            problems.append("the next start exited %d: %s" % (status, err[-1500:]))
        for line in err.splitlines():
            if "[error]" in line or "cannot load" in line or "cannot be read" in line:
                problems.append("the next start logged: " + line)
        left = sorted(n for n in os.listdir(data) if ".broken" in n or n.endswith(".tmp"))
        if left:
            problems.append("the next start left %s in the data folder" % left)
        if status == 0 and not problems:
            problems += self.check_loaded(data, dump)
            # What the next start made of the files is a state the play has too: a purchase
            # credited twice, or a save undone, gives a profile the play never had.
            after = {}
            for name in ("playerProfile.json", "locationData.json", "sandboxStore.json"):
                path = os.path.join(data, name)
                after[name] = open(path, "rb").read() if os.path.isfile(path) else None
            for name in ("playerProfile.json", "locationData.json"):
                now = after[name]
                if (unclocked(now) if name in CLOCKED else now) in self.valid[name]:
                    continue
                if name == "playerProfile.json" and self.credited_twice(now, before["sandboxStore.json"]):
                    twice = True
                    problems.append("after the next start a purchase is credited a second time (killed after "
                                    "its credit was saved, before the store confirmed it)")
                    continue
                if name == "playerProfile.json" and self.first_tutorial_added(now):
                    # Compared together as the profile the play had before the tutorial was added.
                    profile = json.loads(now)
                    profile["ShownTutorials"] = profile["ShownTutorials"][:-1]
                    after[name] = next(c for c in self.valid[name] if loads(c) == profile)
                    continue
                problems.append("after the next start %s holds what the play never had: %r" % (name, now[:300]))
            if not problems:
                problems += [p for p in self.pair_problems(after, "after the next start")
                             if "sandboxStore.json" not in p]
        if problems:
            keep = os.path.join(self.args.keep, "kill%d" % index) if self.args.keep else None
            if keep:
                shutil.copytree(folder, keep, dirs_exist_ok=True)
                for name, content in before.items():
                    if content is not None:
                        open(os.path.join(keep, "killed-" + name), "wb").write(content)
        else:
            shutil.rmtree(folder, ignore_errors=True)
        return killed, inside, temporary, twice, problems

    def first_tutorial_added(self, profile):
        """Whether the profile is a state of the play at the first level to which the next start
        added the Home screen's first tutorial, as it does for a profile that has not seen it (a
        kill after the reset, before the play came Home again)."""
        try:
            profile = json.loads(profile)
            shown = profile["ShownTutorials"]
        except (ValueError, KeyError, TypeError):
            return False
        if profile.get("LevelIndex") != 0 or not shown or shown[-1] != "FirstGameOpen":
            return False
        return dict(profile, ShownTutorials=shown[:-1]) in self.valid_profiles

    def credited_twice(self, profile, store):
        """Whether the profile is a state of the play with some of the purchases that the store
        still held unconfirmed at the kill credited a second time: the game credits a purchase
        and saves the profile, and the store confirms it just after; a kill in between has the
        next start hand the purchase in again."""
        try:
            profile = json.loads(unclocked(profile))
            pending = [p["ProductId"] for p in json.loads(store)["UnconfirmedPurchases"]] if store else []
        except (ValueError, KeyError, TypeError):
            return False
        for count in range(1, len(pending) + 1):
            for products in itertools.combinations(pending, count):
                earlier = dict(profile)
                for product in products:
                    currency, amount = self.products[product]
                    key = "Stars" if currency == "Coin" else "Diamonds"
                    earlier[key] -= amount
                if earlier in self.valid_profiles:
                    return True
        return False

    @staticmethod
    def check_loaded(data, dump):
        """The Home screen of the next start shows what its profile holds."""
        profile = json.load(open(os.path.join(data, "playerProfile.json")))
        objects = [o for s in json.load(open(dump))["scenes"] for o in s["objects"] if o["active"]]

        def text(suffix):
            for o in objects:
                if o["path"].endswith(suffix):
                    for c in o["components"]:
                        if c["type"] == "Text":
                            return c["text"]
            return None

        problems = []
        for panel, key in (("CoinsPanel/Amount", "Stars"), ("DiamondsPanel/Amount", "Diamonds")):
            shown = text(panel)
            if shown is None:
                problems.append("the next start shows no %s" % panel)
            elif shown != str(profile[key]):
                problems.append("the next start shows %s %s, its profile holds %s" % (panel, shown, profile[key]))
        return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cafe", required=True)
    parser.add_argument("--recorder", required=True, help="the preloaded save recorder library")
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, help="the seed of the kill times and moments (default: drawn and "
                        "printed)")
    parser.add_argument("--keep", help="folder that keeps the files of every failed kill")
    args = parser.parse_args()
    args.cafe = os.path.realpath(args.cafe)
    args.recorder = os.path.realpath(args.recorder)
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1, 2 ** 31)

    harness = Harness(args)
    try:
        seconds = harness.reference()
        rng = random.Random(args.seed)
        # Every other kill comes at a random moment of the whole run, start-up included (a few
        # land past its end); the others at a random moment just before or after a change of a
        # file, where a save that is not atomic would be caught.
        # The save moments are drawn without repeating one until all have been drawn, so that a
        # long run kills the game at every one of them.
        kills = []
        moments = []
        for index in range(args.kills):
            if index % 2 == 0:
                kills.append((index, rng.uniform(0.0, seconds * 1.05), None))
            else:
                if not moments:
                    moments = list(range(1, harness.moments + 1))
                    rng.shuffle(moments)
                kills.append((index, None, moments.pop()))
        started = time.monotonic()
        counts = {"clock": [0, 0, 0, 0], "save": [0, 0, 0, 0]}
        failed = doubled = 0
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            results = pool.map(lambda kill: harness.one(*kill), kills)
            for (index, delay, moment), (was_killed, was_inside, had_temporary, twice, problems) in zip(kills, results):
                doubled += twice
                count = counts["clock" if moment is None else "save"]
                count[0] += 1
                count[1] += was_killed
                count[2] += was_killed and was_inside
                count[3] += was_killed and had_temporary
                if problems:
                    failed += 1
                    print("FAIL: run %d, killed %s:" % (index, "after %.3f s" % delay if moment is None
                                                          else "at moment %d" % moment))
                    for problem in problems[:5]:
                        print("  " + problem)
        aimed = len({moment for _, _, moment in kills if moment is not None})
        print("%d of the %d moments around a change were aimed at" % (aimed, harness.moments))
        for kind, label in (("clock", "at a random time"), ("save", "at a random save moment")):
            runs, killed, inside, temporary = counts[kind]
            print("%d runs killed %s: %d killed (%d inside a save call, %d with a temporary file left), "
                  "%d ended first" % (runs, label, killed, inside, temporary, runs - killed))
        if doubled:
            print("%d next starts credited a purchase a second time" % doubled)
        if harness.torn:
            failed += 1
        if counts["save"][0] and not counts["save"][2]:
            # The aimed kills must land inside the calls that change the files, or the recorder
            # no longer sees the game's saves and the check above proves nothing.
            print("FAIL: no aimed kill landed inside a save call")
            failed += 1
        total = counts["clock"][1] + counts["save"][1]
        print("%d kills in %.0f s, %d with a fault%s" % (total, time.monotonic() - started, failed,
                                                     "" if failed else ": nothing lost"))
        if failed:
            print("play it again with --seed %d" % args.seed)
        sys.exit(1 if failed else 0)
    finally:
        shutil.rmtree(harness.work, ignore_errors=True)


if __name__ == "__main__":
    main()
