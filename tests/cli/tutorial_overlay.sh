#!/usr/bin/env bash
# A two-step tutorial in the tutorial fixture scene, played from outside by tapping the
# highlighted buttons: the first step is highlighted on the dimmed overlay at once, a tap beside
# it changes nothing, each tap on the highlighted button moves on, and at the end the overlay is
# gone, every button is back in its place and the profile lists the tutorial as shown.
source "$(dirname "$0")/../support/cli.sh"

cat > "$work/script.txt" <<SCRIPT
frames 2
screenshot $work/step1.png
dump $work/step1.json
tap MilkButton
frames 1
dump $work/beside.json
tap EspressoButton
frames 1
dump $work/step2.json
tap ServeButton
frames 20
dump $work/end.json
quit
SCRIPT

"$cafe_fixtures" --headless --assets "$fixtures/uiframework" --scene Scenes/TutorialDemo --data-dir "$work/data" \
    --script "$work/script.txt" 2> "$work/err" || fail "the run exited $?: $(cat "$work/err")"
grep -q "tutorial 'FirstGameOpen' started" "$work/err" || fail "the tutorial did not start: $(cat "$work/err")"
if grep -q "\[error\]" "$work/err"; then fail "errors were logged: $(cat "$work/err")"; fi

# The paths of the active objects of a dump, one a line.
active() { python3 -c 'import json,sys
for s in json.load(open(sys.argv[1]))["scenes"]:
    for o in s["objects"]:
        if o["active"]: print(o["path"])' "$1"; }

active "$work/step1.json" > "$work/step1.txt"
grep -qx "Canvas/TutorialRoot/EspressoButton" "$work/step1.txt" || fail "step 1 does not highlight the espresso button"
grep -qx "Canvas/TutorialRoot/EspressoButtonBubble" "$work/step1.txt" || fail "step 1 shows no hint bubble"
grep -qx "Canvas/TutorialRoot/Dim" "$work/step1.txt" || fail "step 1 shows no dimmed backdrop"
grep -qx "Canvas/Counter/ServeButton" "$work/step1.txt" || fail "the serve button left its place too early"

active "$work/beside.json" | grep -qx "Canvas/TutorialRoot/EspressoButton" || fail "a tap beside the highlight ended the step"

active "$work/step2.json" > "$work/step2.txt"
grep -qx "Canvas/Counter/EspressoButton" "$work/step2.txt" || fail "the espresso button did not go back after its tap"
grep -qx "Canvas/TutorialRoot/ServeButton" "$work/step2.txt" || fail "step 2 does not highlight the serve button"

active "$work/end.json" > "$work/end.txt"
if grep -q "TutorialRoot" "$work/end.txt"; then fail "the overlay is still shown at the end"; fi
grep -qx "Canvas/Counter/ServeButton" "$work/end.txt" || fail "the serve button did not go back"
python3 -c 'import json,sys; sys.exit(0 if json.load(open(sys.argv[1]))["ShownTutorials"] == ["FirstGameOpen"] else 1)' \
    "$work/data/playerProfile.json" || fail "the profile does not list the tutorial: $(cat "$work/data/playerProfile.json")"

[ "$(head -c 4 "$work/step1.png" | od -An -c | tr -d ' ')" = "211PNG" ] || fail "the screenshot is not a PNG"
[ "$(stat -c %s "$work/step1.png")" -gt 30000 ] || fail "the screenshot is nearly empty"

# The shipping binary has no fixture types: it refuses the fixture scene, naming the type.
printf 'frames 1\nquit\n' > "$work/one.txt"
if "$cafe" --headless --assets "$fixtures/uiframework" --scene Scenes/TutorialDemo --data-dir "$work/data2" \
    --script "$work/one.txt" > "$work/out2" 2>&1; then
    fail "build/cafe ran the fixture scene, so it still has the test fixtures"
fi
grep -q "FixtureSceneInstaller" "$work/out2" || fail "the refusal does not name the fixture type: $(cat "$work/out2")"
echo "tutorial overlay: ok"
