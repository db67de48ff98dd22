#!/usr/bin/env bash
# A long session stays flat: 50 visits of Play from Home (each after opening and closing the
# settings screen), each left through the leave-game popup after the level has started, keep the number of objects, entities, presenters and
# signal subscriptions level, and the memory in use within a small margin. The counts of the
# first and the last visit are printed at the end.
source "$(dirname "$0")/../support/cli.sh"

mkdir -p "$work/data"
# A profile whose first tutorial has been shown, so that no overlay waits for a tap.
cat > "$work/data/playerProfile.json" <<'JSON'
{
  "SoundsVolume": 1.0,
  "MusicVolume": 1.0,
  "LevelIndex": 0,
  "Stars": 0,
  "Diamonds": 0,
  "ShownTutorials": [
    "FirstGameOpen"
  ]
}
JSON

loop() {
    cat <<STEPS
tap SettingsButton
frames 3
tap CloseButton
frames 2
tap PlayButton
frames 10
wait 4
tap PauseButton
frames 3
tap LeaveButton
frames 10
STEPS
}
{
    echo "frames 10"
    loop
    echo "dump $work/first.json"
    for i in $(seq 2 50); do loop; done
    echo "dump $work/last.json"
    echo "quit"
} > "$work/script.txt"

"$cafe" --headless --seed 7 --data-dir "$work/data" --script "$work/script.txt" 2> "$work/err" ||
    fail "the run exited $?: $(tail -5 "$work/err")"
if grep -q "\[error\]" "$work/err"; then fail "errors were logged: $(grep "\[error\]" "$work/err" | head -5)"; fi

python3 - "$work/first.json" "$work/last.json" <<'PY' || fail "the session does not stay flat"
import json, sys
def counts(path):
    dump = json.load(open(path))
    objects = [o for s in dump["scenes"] for o in s["objects"]]
    home = [o for o in objects if o["path"].endswith("HomeHUD")]
    assert home, path + ": the visit did not end on Home"
    session = [c for o in objects for c in o["components"] if c["type"] == "SessionCounts"][0]
    return {"objects": len(objects), "entities": session["entities"], "presenters": session["presenters"],
            "subscriptions": session["subscriptions"], "memoryKiB": session["memoryKiB"]}
first, last = counts(sys.argv[1]), counts(sys.argv[2])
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
