#!/usr/bin/env python3
"""Times the game's start to its first interactive Home frame in the window against the floor
program (build/cafe_start_floor: the same libraries, SDL started, one font opened, the game's
window opened at its size with one frame shown), alternately in the same run, and prints both
medians (wall and CPU of the whole process) and their ratios (the target is at most 1.3).

The game runs a script of FRAMES frames and quits: a first check run dumps the objects after
them and makes sure Home's Play button is there and active, so that the figure is the start to
a frame the player can tap in.

Run it on a display, e.g.:  xvfb-run -a -s "-screen 0 1920x1080x24" tools/start_time.py build
"""
import json
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

ROUNDS = 11
FRAMES = 3


def run(command, env):
    """Wall and CPU seconds (all threads, user and system) of the whole command."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    status = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env).returncode
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if status != 0:
        raise SystemExit(f"{command[0]} ended with status {status}")
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def find(objects, name):
    """The first object whose path ends with /name, in the dump's tree."""
    for item in objects:
        if item.get("path", "").endswith("/" + name):
            return item
        found = find(item.get("children", []), name)
        if found is not None:
            return found
    return None


def check_interactive(game, env, folder):
    """Makes sure Home's Play button is active after FRAMES frames."""
    script = os.path.join(folder, "check.txt")
    dump = os.path.join(folder, "check.json")
    with open(script, "w") as out:
        out.write(f"frames {FRAMES}\ndump {dump}\nquit\n")
    with tempfile.TemporaryDirectory() as data:
        run([game, "--data-dir", data, "--script", script], env)
    with open(dump) as source:
        state = json.load(source)
    for scene in state["scenes"]:
        button = find(scene.get("objects", []), "PlayButton")
        if button is not None and button.get("active", False):
            return
    raise SystemExit(f"Home's Play button is not active after {FRAMES} frames: change FRAMES")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    game = os.path.join(build, "cafe")
    floor = os.path.join(build, "cafe_start_floor")
    env = dict(os.environ)
    with tempfile.TemporaryDirectory() as folder:
        check_interactive(game, env, folder)
        script = os.path.join(folder, "start.txt")
        with open(script, "w") as out:
            out.write(f"frames {FRAMES}\nquit\n")
        games, floors = [], []
        run([floor], env)  # warms the caches for both
        for _ in range(ROUNDS):
            with tempfile.TemporaryDirectory() as data:
                # A fresh profile each time, as on a first start.
                games.append(run([game, "--data-dir", data, "--script", script], env))
            floors.append(run([floor], env))
    for index, what in ((0, "wall"), (1, "CPU")):
        game_ms = statistics.median(g[index] for g in games) * 1000.0
        floor_ms = statistics.median(f[index] for f in floors) * 1000.0
        ratios = sorted(g[index] / f[index] for g, f in zip(games, floors))
        print(f"{what:4} game  (ms):", " ".join(f"{g[index] * 1000.0:.0f}" for g in games))
        print(f"{what:4} floor (ms):", " ".join(f"{f[index] * 1000.0:.0f}" for f in floors))
        print(f"start to the first interactive Home frame, {what}: {game_ms:.0f} ms; floor {floor_ms:.0f} ms; "
              f"ratio of medians {game_ms / floor_ms:.2f}, median of paired ratios "
              f"{statistics.median(ratios):.2f} (target at most 1.3)")


if __name__ == "__main__":
    main()
