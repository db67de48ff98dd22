#!/usr/bin/env python3
"""Times the game's start to its first interactive Home frame in the window against the floor
program (build/cafe_start_floor: the same libraries, SDL started, one font opened, the game's
window opened at its size with one frame shown), alternately in the same run, and prints both
medians, wall and CPU, and their ratios (the target is at most 1.3).

Each is measured at the moment it is ready, not at its end. The game runs FRAMES frames and
then dumps its objects into a FIFO: it is ready when it opens the FIFO, and the dump then shows
that Home's Play button is there and active, so that the figure ends at a frame the player can
tap in. The floor, run with `hold`, is ready when it says so, and waits for its input to end.
The CPU is that of all the process's threads until then, read from /proc.

Run it on a display, e.g.:  xvfb-run -a -s "-screen 0 1920x1080x24" tools/start_time.py build
"""
import glob
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROUNDS = 11
FRAMES = 3


def cpu_seconds(pid):
    """The CPU time of all the process's threads so far."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as stat:
                total += int(stat.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return total * 1e-9


def floor_until_ready(floor):
    """Wall and CPU seconds from starting the floor to its saying it is ready."""
    start = time.monotonic()
    process = subprocess.Popen([floor, "hold"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    try:
        for line in process.stderr:
            if "start floor: ready" in line:
                return time.monotonic() - start, cpu_seconds(process.pid)
        raise SystemExit("the floor ended before it was ready")
    finally:
        process.stdin.close()
        process.wait()


def find(objects, name):
    """The first object of the dump's list whose path ends with /name."""
    return next((item for item in objects if item.get("path", "").endswith("/" + name)), None)


def game_until_interactive(game, folder):
    """Wall and CPU seconds from starting the game, on a fresh data folder as on a first start,
    to the end of its FRAMES-th frame, which must show Home's Play button."""
    fifo = os.path.join(folder, "ready")
    script = os.path.join(folder, "start.txt")
    if not os.path.exists(fifo):
        os.mkfifo(fifo)
        with open(script, "w") as out:
            out.write(f"frames {FRAMES}\ndump {fifo}\nquit\n")
    with tempfile.TemporaryDirectory() as data:
        start = time.monotonic()
        process = subprocess.Popen([game, "--data-dir", data, "--script", script], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            with open(fifo) as dump:
                wall, cpu = time.monotonic() - start, cpu_seconds(process.pid)
                state = json.loads(dump.read())
        finally:
            process.wait()
    for scene in state["scenes"]:
        button = find(scene.get("objects", []), "PlayButton")
        if button is not None and button.get("active", False):
            return wall, cpu
    raise SystemExit(f"Home's Play button is not active after {FRAMES} frames: change FRAMES")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    game = os.path.join(build, "cafe")
    floor = os.path.join(build, "cafe_start_floor")
    with tempfile.TemporaryDirectory() as folder:
        game_until_interactive(game, folder)  # warms the caches for both
        floor_until_ready(floor)
        games, floors = [], []
        for _ in range(ROUNDS):
            games.append(game_until_interactive(game, folder))
            floors.append(floor_until_ready(floor))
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
