#!/usr/bin/env bash
# Every control a player can press lies inside the screen, whatever its shape: on 4:3, 16:10,
# 16:9 and 21:9 screens the Home scene (with and without its first tutorial), each of its
# screens, and the Play scene from the level intro through the coffee tutorial, the level, the
# leave-game popup and the level finish popup are dumped, and each active, interactable button
# and slider has its whole screen rectangle on the screen.
source "$(dirname "$0")/../support/cli.sh"

shapes=(1024x768 1280x800 1920x1080 2520x1080)

# A player who has seen every tutorial visits every screen; a new player gets the tutorials.
cat > "$work/seen.txt" <<'SCRIPT'
wait 1
dump DIR/home.json
tap TopBar/SettingsButton
frames 5
dump DIR/settings.json
tap SettingsScreen/Window/CloseButton
frames 5
tap HomeHUD/BankButton
frames 5
dump DIR/bank.json
click 10 540
frames 5
tap HomeHUD/LocationUpgradeButton
frames 5
dump DIR/upgrade.json
click 10 540
frames 5
tap PlayButton
frames 10
dump DIR/intro.json
wait 4
dump DIR/level.json
tap PlayHUD/PauseButton
frames 5
dump DIR/leave.json
tap LeaveGamePopup/Card/StayButton
wait 95
dump DIR/finish.json
quit
SCRIPT
cat > "$work/new.txt" <<'SCRIPT'
wait 1
dump DIR/first-home.json
tap PlayButton
frames 10
wait 4
dump DIR/tutorial.json
quit
SCRIPT
seen='{"LevelIndex": 0, "Stars": 5000, "Diamonds": 500, "ShownTutorials": ["FirstGameOpen", "LocationUpgrade_Home_HomeHUD", "LocationUpgrade_Home_UpgradePopup", "AssemblingCoffeeIntro"]}'

# The two players on every shape, all at once.
pids=()
for shape in "${shapes[@]}"; do
    for player in seen new; do
        dir="$work/$shape-$player"
        mkdir -p "$dir/data"
        [ "$player" = seen ] && printf '%s\n' "$seen" > "$dir/data/playerProfile.json"
        sed "s#DIR#$dir#g" "$work/$player.txt" > "$dir/script.txt"
        "$cafe" --headless --seed 3 --size "$shape" --data-dir "$dir/data" --script "$dir/script.txt" \
            > "$dir/out" 2> "$dir/err" &
        pids+=($!)
    done
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for shape in "${shapes[@]}"; do
    for player in seen new; do
        dir="$work/$shape-$player"
        grep -q "^\[error\]" "$dir/err" && fail "the $player player's run at $shape logged errors: $(grep '^\[error\]' "$dir/err" | head -3)"
    done
done
[ "$status" -eq 0 ] || fail "a run failed: $(grep -h -i "failed\|error" "$work"/*/err | head -5)"

# Each dump at WxH: the screens it must show, and every pressable control inside the screen.
cat > "$work/inside.py" <<'PY'
import json, sys
path, width, height, expected = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), sys.argv[4:]
dump = json.load(open(path))
found, outside, controls = set(), [], 0
def walk(node, active):
    global controls
    active = active and node.get("active", False)
    if not active:
        return
    found.add(node["path"].split("/")[-1])
    kinds = {c["type"]: c for c in node["components"]}
    pressable = any(kinds.get(k, {}).get("enabled") and kinds[k].get("interactable") for k in ("Button", "Slider"))
    rect = next((c["screenRect"] for c in node["components"] if "screenRect" in c), None)
    if pressable and rect is not None:
        controls += 1
        x, y, w, h = rect
        if x < -0.5 or y < -0.5 or x + w > width + 0.5 or y + h > height + 0.5:
            outside.append("%s at [%.0f, %.0f, %.0f, %.0f]" % (node["path"], x, y, w, h))
    for child in node.get("children", []):
        walk(child, active)
for scene in dump["scenes"]:
    for root in scene["objects"]:
        walk(root, True)
missing = [name for name in expected if name not in found]
if missing:
    sys.exit("%s shows no %s" % (path, ", ".join(missing)))
if outside:
    sys.exit("%s: %d of %d controls reach out of the %dx%d screen: %s"
             % (path, len(outside), controls, width, height, "; ".join(outside)))
print("%s: %d controls inside" % (path.split("/")[-2] + "/" + path.split("/")[-1], controls))
PY
checks=(
    "seen/home.json HomeHUD"
    "seen/settings.json SettingsScreen"
    "seen/bank.json BankScreen"
    "seen/upgrade.json LocationUpgradeScreen"
    "seen/intro.json PlayHUD LevelIntroPopup"
    "seen/level.json PlayHUD ProducerCup"
    "seen/leave.json LeaveGamePopup"
    "seen/finish.json LevelFinishPopup"
    "new/first-home.json HomeHUD"
    "new/tutorial.json PlayHUD"
)
for shape in "${shapes[@]}"; do
    for check in "${checks[@]}"; do
        read -r file names <<< "$check"
        python3 "$work/inside.py" "$work/$shape-${file%%/*}/${file#*/}" "${shape%x*}" "${shape#*x}" $names > /dev/null \
            || fail "at $shape"
    done
done
echo "screen shapes: ok (${#checks[@]} moments at each of ${shapes[*]})"
