#!/usr/bin/env bash
# The UI demo scene of the test fixtures, driven from outside: taps reach the buttons, a click
# moves the slider, the dump shows the widgets' state and the screenshot is a full-size PNG.
source "$(dirname "$0")/../support/cli.sh"

cat > "$work/script.txt" <<SCRIPT
frames 2
tap PlayButton
tap Croissant
# the music slider spans x 1180..1700 at y 630: three quarters along
click 1570 630
frames 1
dump $work/dump.json
screenshot $work/shot.png
quit
SCRIPT

"$cafe" --headless --assets "$fixtures/ui" --scene Scenes/Demo --data-dir "$work/data" \
    --script "$work/script.txt" 2> "$work/err" || fail "the run exited $?: $(cat "$work/err")"

flat=$(tr -d ' \n' < "$work/dump.json")
grep -q '"clip":"Sounds/Click","volume":0.6,"loop":false,"playing":true' <<< "$flat" \
    || fail "the play button's template binding did not start the sound"
grep -q '"type":"Slider","enabled":true,"interactable":true,"tint":"#[0-9A-F]*","value":0.75' <<< "$flat" \
    || fail "the click did not set the slider to 0.75"
grep -q '"type":"Button","enabled":true,"interactable":false' <<< "$flat" \
    || fail "the dump does not show the locked button as not interactable"
grep -q '"text":"PLAY1-1"' <<< "$flat" || fail "the dump does not show the play button's text"
grep -q '"sprite":"emoji:☕"' <<< "$flat" || fail "the dump does not show the cup's sprite"
grep -q '"sprite":"Sprites/Latte"' <<< "$flat" || fail "the dump does not show the PNG sprite"

[ -s "$work/shot.png" ] || fail "no screenshot was written"
[ "$(head -c 4 "$work/shot.png" | od -An -c | tr -d ' ')" = "211PNG" ] || fail "the screenshot is not a PNG"
size=$(od -An -tu1 -j16 -N8 "$work/shot.png" | tr -s ' ')
[ "$size" = " 0 0 7 128 0 0 4 56" ] || fail "the screenshot is not 1920 x 1080 (IHDR:$size)"
[ "$(stat -c %s "$work/shot.png")" -gt 50000 ] || fail "the screenshot is nearly empty"
echo "ui demo: ok"
