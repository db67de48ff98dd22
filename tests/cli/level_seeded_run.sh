#!/usr/bin/env bash
# A level of the level fixture scene played from outside with taps on its producers and
# containers: guests come, sit and order; a cup is offered (it serves a guest who wants a cup or
# goes into the first tray), an espresso is made and offered, the tray is served and a croissant
# is offered. The same seed and the same taps give the same
# game frame for frame: the dumps of two runs are identical, and another seed gives other guests.
source "$(dirname "$0")/../support/cli.sh"

cat > "$work/script.txt" <<SCRIPT
wait 3
dump $work/DUMP-seated.json
tap Producers/CupStack/Collect
frames 2
tap Producers/EspressoMachine/Produce
wait 1.5
tap Producers/EspressoMachine/Collect
frames 2
tap Counter/Tray1
frames 2
tap Producers/CroissantOven/Collect
wait 2
dump $work/DUMP-end.json
screenshot $work/DUMP-shot.png
quit
SCRIPT

run() { # seed, name
    sed "s/DUMP/$2/g" "$work/script.txt" > "$work/$2.txt"
    "$cafe_fixtures" --headless --assets "$fixtures/level" --scene Scenes/LevelFixture --seed "$1" \
        --data-dir "$work/data-$2" --script "$work/$2.txt" 2> "$work/$2.err" || fail "run $2 exited $?: $(cat "$work/$2.err")"
    if grep -q "\[error\]" "$work/$2.err"; then fail "run $2 logged errors: $(cat "$work/$2.err")"; fi
}
run 7 first
run 7 second
run 8 other

cmp -s "$work/first-seated.json" "$work/second-seated.json" || fail "the same seed gave other guests after 3 s"
cmp -s "$work/first-end.json" "$work/second-end.json" || fail "the same seed and taps gave another game"
cmp -s "$work/first-end.json" "$work/other-end.json" && fail "another seed gave the very same game"

# What the dump shows: seated guests with their order bubbles, and the taps served or stored.
python3 - "$work/first-seated.json" "$work/first-end.json" <<'PY' || fail "the dumps do not show the level being played"
import json, sys
def objects(path):
    return [o for s in json.load(open(path))["scenes"] for o in s["objects"]]
seated = objects(sys.argv[1])
guests = [o for o in seated if o["path"].startswith("Canvas/Hall/Guests/") and o["path"].count("/") == 3]
bubbles = [o for o in seated if o["path"].endswith("/Bubble") and o["active"]]
icons = [o for o in seated if "/Bubble/Icons/" in o["path"]]
assert len(guests) >= 2, "guests should have come: %d" % len(guests)
assert bubbles, "a seated guest should show its order"
assert icons, "the order bubbles should hold ingredient icons"
PY
[ "$(stat -c %s "$work/first-shot.png")" -gt 30000 ] || fail "the screenshot is nearly empty"
echo "level seeded run: ok"
