#!/usr/bin/env python3
"""Times the game's start to its first Home frame in the window against the floor program
(build/cafe_start_floor: the same libraries, SDL started, one font opened), alternately in the
same run, and prints both medians and their ratio (the target is at most 1.3).

Run it on a display, e.g.:  xvfb-run -a -s "-screen 0 1920x1080x24" tools/start_time.py build
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROUNDS = 7


def time_to_line(command, marker, env):
    """Seconds from starting the command to the first line of its standard error holding marker."""
    start = time.monotonic()
    process = subprocess.Popen(command, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, env=env, text=True)
    try:
        for line in process.stderr:
            if marker in line:
                return time.monotonic() - start
        raise SystemExit(f"{command[0]} ended without printing '{marker}'")
    finally:
        if process.poll() is None:
            process.terminate()
        process.wait()


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    game = os.path.join(build, "cafe")
    floor = os.path.join(build, "cafe_start_floor")
    env = dict(os.environ)
    games, floors = [], []
    for _ in range(ROUNDS):
        with tempfile.TemporaryDirectory() as data:
            # A fresh profile each time, as on a first start.
            games.append(time_to_line([game, "--data-dir", data], "scene 'Scenes/Home' first drawn", env))
        floors.append(time_to_line([floor], "start floor: ready", env))
    game_ms = statistics.median(games) * 1000.0
    floor_ms = statistics.median(floors) * 1000.0
    print("game  (ms):", " ".join(f"{t * 1000.0:.0f}" for t in games))
    print("floor (ms):", " ".join(f"{t * 1000.0:.0f}" for t in floors))
    print(f"start to the first Home frame: {game_ms:.0f} ms; floor {floor_ms:.0f} ms; "
          f"ratio {game_ms / floor_ms:.2f} (target at most 1.3)")


if __name__ == "__main__":
    main()
