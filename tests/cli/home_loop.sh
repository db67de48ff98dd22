#!/usr/bin/env bash
# The whole loop from outside, on the game's own assets: the game opens on Home with its first
# tutorial on the play button; a level is played and won and Home shows the saved level and
# coins; a producer is upgraded for coins (the location file and the row's dots change); a
# diamond upgrade without diamonds lands in the bank, where a pack is bought in the sandbox
# store; the settings screen opens, both sliders move the profile's volumes and it closes; both
# service buttons act. Screenshots of every Home screen go to $HOME_SHOTS when it is set.
source "$(dirname "$0")/../support/cli.sh"
shots="${HOME_SHOTS:-$work}"

# One served Cup + Espresso order: the cup goes to the first container, the espresso is brewed,
# handed out onto it, and the container serves the seated guest who ordered it.
serve() {
    cat <<STEPS
tap ProducerCup/CollectButton
frames 2
tap ProducerEspresso/ProduceButton
wait 3.2
tap ProducerEspresso/CollectButton
frames 2
tap Container1
frames 20
STEPS
}

{
    echo "frames 10"
    echo "screenshot $shots/home_first.png"
    echo "dump $work/first.json"
    # The first tutorial's tap on PLAY also starts the level.
    echo "tap PlayButton"
    echo "frames 10"
    # The level's coffee tutorial: the same taps (cup, brew, pour, tray) while its first guest
    # walks in. The tray's step shows once the guest has sat down, so the later tap on the tray
    # serves it when the first one came too early; the level starts with that serve, and the
    # other guests come in the next 20 seconds.
    echo "wait 3"
    serve
    echo "wait 20"
    echo "tap Container1"
    echo "frames 20"
    echo "wait 20"
    serve; serve; serve
    echo "wait 3"
    echo "tap HomeButton"
    echo "frames 20"
    echo "screenshot $shots/home_after_win.png"
    echo "dump $work/after_win.json"
    echo "tap LocationUpgradeButton"
    echo "frames 5"
    echo "screenshot $shots/upgrade_before.png"
    echo "tap CoinsButton"
    echo "frames 2"
    echo "screenshot $shots/upgrade_after.png"
    echo "dump $work/upgraded.json"
    echo "tap DiamondsButton"
    echo "frames 5"
    echo "screenshot $shots/bank.png"
    echo "dump $work/bank.json"
    echo "tap Pack2/BuyButton"
    echo "wait 1"
    echo "dump $work/bought.json"
    # Beside the bank's window: the veil closes it.
    echo "click 60 540"
    echo "frames 3"
    echo "tap SettingsButton"
    echo "frames 5"
    # A quarter along the sounds slider, three quarters along the music slider.
    echo "click 1020 380"
    echo "frames 1"
    echo "click 1220 500"
    echo "frames 1"
    echo "tap SupportButton"
    echo "frames 2"
    echo "screenshot $shots/settings.png"
    echo "dump $work/settings.json"
    echo "tap CloseButton"
    echo "frames 3"
    echo "dump $work/closed.json"
    echo "quit"
} > "$work/script.txt"

"$cafe" --headless --seed 1 --data-dir "$work/data" --script "$work/script.txt" 2> "$work/err" ||
    fail "the run exited $?: $(cat "$work/err")"
if grep -q "\[error\]" "$work/err"; then fail "errors were logged: $(cat "$work/err")"; fi
grep -q "IAPManager: credited 20 Diamond for product diamonds_small" "$work/err" || fail "the store service did not log the credit"
grep -q "Purchase credited: 20 Diamond for diamonds_small" "$work/err" || fail "the bank row did not hear of the credit"

# Reads a dump: "text PATH" prints the text of the object at PATH, "has PATH" answers whether an
# active object ends with PATH, "value PATH" the slider value.
query() {
    python3 - "$@" <<'PY'
import json, sys
dump, what, path = sys.argv[1], sys.argv[2], sys.argv[3]
objects = [o for s in json.load(open(dump))["scenes"] for o in s["objects"]]
found = [o for o in objects if o["active"] and (o["path"] == path or o["path"].endswith("/" + path))]
if what == "has":
    sys.exit(0 if found else 1)
if not found:
    sys.exit("no active object " + path)
for c in found[0]["components"]:
    if what == "text" and c["type"] == "Text": print(c["text"])
    if what == "value" and c["type"] == "Slider": print(c["value"])
PY
}
profile() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$work/data/playerProfile.json" "$1"; }

query "$work/first.json" has "TutorialRoot/PlayButton" || fail "the game did not open on Home with the play button highlighted"
[ "$(query "$work/first.json" text "PlayButton/Text")" = "PLAY 1-1" ] || fail "a new profile's play button is not PLAY 1-1"

[ "$(query "$work/after_win.json" text "HomeHUD/PlayButton/Text")" = "PLAY 1-2" ] || fail "after the win Home does not offer level 1-2"
coins=$(query "$work/after_win.json" text "CoinsPanel/Amount")
[ "$coins" -gt 0 ] || fail "the won level credited no coins"

query "$work/upgraded.json" has "UpgradeItemEspresso/Progress/Slot1/Dot" || fail "the upgraded row does not show two dots"
[ "$(query "$work/upgraded.json" text "CoinsPanel/Amount")" = "$((coins - 40))" ] || fail "the upgrade did not cost 40 coins"

query "$work/bank.json" has "BankScreen/Window" || fail "a diamond upgrade without diamonds did not open the bank"
if query "$work/bank.json" has "LocationUpgradeScreen/Window"; then fail "the upgrade screen stayed open"; fi
[ "$(query "$work/bought.json" text "DiamondsPanel/Amount")" = "20" ] || fail "the bought pack did not credit 20 diamonds"

[ -n "$(query "$work/settings.json" text "Window/SupportText")" ] || fail "the support button showed no message"
[ "$(query "$work/settings.json" value "Sounds/Slider")" = "0.25" ] || fail "the sounds slider did not move"
if query "$work/closed.json" has "SettingsScreen/Window"; then fail "the close button did not close the settings"; fi

python3 - "$work/data" "$coins" <<'PY' || fail "the saved files do not hold the level, the purchases and the volumes: $(cat "$work/data/playerProfile.json" "$work/data/locationData.json")"
import json, sys
profile = json.load(open(sys.argv[1] + "/playerProfile.json"))
location = json.load(open(sys.argv[1] + "/locationData.json"))
assert profile["LevelIndex"] == 1, profile
assert profile["Stars"] == int(sys.argv[2]) - 40 and profile["Diamonds"] == 20, profile
assert profile["SoundsVolume"] == 0.25 and profile["MusicVolume"] == 0.75, profile
assert profile["ShownTutorials"] == ["FirstGameOpen", "AssemblingCoffeeIntro"], profile
espresso = [p for p in location["ProducerDatas"] if p["ID"] == "Espresso"][0]
assert espresso["Level"] == 1, espresso
PY

# The service buttons, on the next start: the reset zeroes the counters at once and empties
# both files' values; the level jump stores index 15.
printf 'frames 10\ntap ResetData\nframes 2\ndump %s\ntap SetMaxLevel\nframes 2\nquit\n' "$work/reset.json" > "$work/service.txt"
"$cafe" --headless --seed 1 --data-dir "$work/data" --script "$work/service.txt" 2> "$work/err" ||
    fail "the second run exited $?: $(cat "$work/err")"
[ "$(query "$work/reset.json" text "CoinsPanel/Amount")" = "0" ] || fail "the reset did not zero the coins counter"
[ "$(query "$work/reset.json" text "DiamondsPanel/Amount")" = "0" ] || fail "the reset did not zero the diamonds counter"
python3 - "$work/data" <<'PY' || fail "the saved files are not as the steps left them: $(cat "$work/data/playerProfile.json" "$work/data/locationData.json")"
import json, sys
profile = json.load(open(sys.argv[1] + "/playerProfile.json"))
location = json.load(open(sys.argv[1] + "/locationData.json"))
assert profile["LevelIndex"] == 15, profile          # the last step: set the level index to 15
assert profile["Stars"] == 0 and profile["Diamonds"] == 0, profile
assert profile["SoundsVolume"] == 0.3 and profile["MusicVolume"] == 0.25, profile
assert location["ID"] is None and location["ProducerDatas"] is None, location
PY
echo "home loop: ok"
