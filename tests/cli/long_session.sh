#!/usr/bin/env bash
# A long session stays flat: 50 visits of Play from Home (each after opening and closing the
# settings screen), each left through the leave-game popup after the level has started, keep the
# number of objects, entities, presenters and signal subscriptions level, and the resident memory
# of the process within a small margin. The game is driven through its standard input, so that
# its memory can be read from outside after the first and the last visit; both are printed.
source "$(dirname "$0")/../support/cli.sh"

mkdir -p "$work/data"
# A profile whose first tutorials (Home's and the first level's) have been shown, so that no
# overlay waits for a tap.
cat > "$work/data/playerProfile.json" <<'JSON'
{
  "SoundsVolume": 1.0,
  "MusicVolume": 1.0,
  "LevelIndex": 0,
  "Stars": 0,
  "Diamonds": 0,
  "ShownTutorials": [
    "FirstGameOpen",
    "AssemblingCoffeeIntro"
  ]
}
JSON

# The address sanitizer holds freed blocks back (256 MB by default) to catch their use after
# free; that would read as growth, so this run gives it 1 MB to hold.
if [ -n "$sanitize" ]; then
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=1"
fi

python3 - "$cafe" "$work" <<'PY' || fail "the session does not stay flat"
import json, subprocess, sys
cafe, work = sys.argv[1], sys.argv[2]
LOOP = ["tap SettingsButton", "frames 3", "tap CloseButton", "frames 2", "tap PlayButton", "frames 10",
        "wait 4", "tap PauseButton", "frames 3", "tap LeaveButton", "frames 10"]
game = subprocess.Popen([cafe, "--headless", "--seed", "7", "--data-dir", work + "/data", "--script", "-"],
                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=open(work + "/err", "w"), text=True)

def step(line):
    game.stdin.write(line + "\n"); game.stdin.flush()
    answer = game.stdout.readline()
    dump = None
    if line == "dump -":
        dump, answer = json.loads(answer), game.stdout.readline()
    if not answer.startswith("ok "):
        sys.exit("FAIL: '%s' was answered %r; log: %s" % (line, answer, open(work + "/err").read()[-600:]))
    return dump

def resident_kib():
    for row in open("/proc/%d/status" % game.pid):
        if row.startswith("VmRSS:"):
            return int(row.split()[1])
    return 0

def counts():
    dump = step("dump -")
    objects = [o for s in dump["scenes"] for o in s["objects"]]
    assert [o for o in objects if o["path"].endswith("HomeHUD")], "the visit did not end on Home"
    session = [c for o in objects for c in o["components"] if c["type"] == "SessionCounts"][0]
    return {"objects": len(objects), "entities": session["entities"], "presenters": session["presenters"],
            "subscriptions": session["subscriptions"], "memoryKiB": resident_kib()}

step("frames 10")
for line in LOOP: step(line)
first = counts()
for visit in range(2, 51):
    for line in LOOP: step(line)
last = counts()
step("quit")
game.wait()
errors = [row for row in open(work + "/err") if "[error]" in row]
if errors:
    sys.exit("FAIL: errors were logged: " + "".join(errors[:5]))
print("after visit  1:", "  ".join("%s %s" % item for item in first.items()))
print("after visit 50:", "  ".join("%s %s" % item for item in last.items()))
ok = True
for key in ("objects", "entities", "presenters", "subscriptions"):
    if last[key] != first[key]:
        print("FAIL: %s went from %s to %s" % (key, first[key], last[key])); ok = False
# The allocator keeps some freed memory; a leak of a scene per visit would add far more.
if last["memoryKiB"] > first["memoryKiB"] + 8192:
    print("FAIL: the memory in use grew from %s KiB to %s KiB" % (first["memoryKiB"], last["memoryKiB"])); ok = False
sys.exit(0 if ok else 1)
PY
echo "long session: ok"
