#!/usr/bin/env bash
# The first level played in a real window on a virtual X display: the game starts in the Play
# scene, and xdotool clicks the cup and espresso producers and the containers at their places
# on the screen (read from the game's dump of its object tree, in window pixels) until every
# order is served and the level finish popup shows "YOU WIN!".
source "$(dirname "$0")/../support/cli.sh"
source "$(dirname "$0")/../support/play.sh"
for tool in Xvfb xdotool; do
    command -v "$tool" > /dev/null || fail "$tool is missing (tools/setup.sh installs it)"
done

# The game dumps its tree once a second of game time, so that the clicker outside can see
# where things are and when the level has ended.
{
    printf 'frames 10\ndump %s/ready.json\n' "$work"
    for i in $(seq 50); do printf 'wait 1\ndump %s/state.json\n' "$work"; done
    printf 'quit\n'
} > "$work/script.txt"

# The centre of the first active object whose path ends with $1, in window pixels.
cat > "$work/centre.py" <<'PY'
import json, sys
dump, suffix = json.load(open(sys.argv[1])), sys.argv[2]
def walk(node):
    if node.get("active") and node["path"].endswith(suffix):
        for c in node["components"]:
            if "screenRect" in c:
                x, y, w, h = c["screenRect"]
                return "%d %d" % (x + w / 2, y + h / 2)
    for child in node.get("children", []):
        found = walk(child)
        if found:
            return found
for scene in dump["scenes"]:
    for root in scene["objects"]:
        found = walk(root)
        if found:
            print(found)
            sys.exit(0)
sys.exit(1)
PY

cat > "$work/inside.sh" <<INSIDE
set -u
"$cafe" --scene Scenes/Play --seed 1 --data-dir "$work/data" --script "$work/script.txt" 2> "$work/err" &
game=\$!
for _ in \$(seq 150); do [ -s "$work/ready.json" ] && break; sleep 0.1; done
[ -s "$work/ready.json" ] || { echo "the window never came up: \$(cat "$work/err")"; kill \$game; exit 1; }
window=\$(xdotool search --sync --name '^cafe\$' | head -1)
[ -n "\$window" ] || { echo "no window named cafe"; kill \$game; exit 1; }
centre() { python3 "$work/centre.py" "$work/ready.json" "\$1"; }
cup=\$(centre Producers/ProducerCup)
espresso=\$(centre Producers/ProducerEspresso)
containers="\$(centre Counter/Container1),\$(centre Counter/Container2),\$(centre Counter/Container3)"
echo "cup \$cup espresso \$espresso containers \$containers" > "$work/places"
click() { xdotool mousemove --window "\$window" \$1 click 1; sleep 0.15; }
# The intro's 2.5 s.
sleep 3.5
for round in \$(seq 12); do
    grep -q '"text": *"YOU WIN!"' "$work/state.json" 2> /dev/null && break
    click "\$cup"; click "\$espresso"; sleep 3.5; click "\$espresso"; sleep 0.4
    IFS=, read -r a b c <<< "\$containers"
    click "\$a"; click "\$b"; click "\$c"
    sleep 2.5
done
echo "\$round" > "$work/rounds"
wait \$game
INSIDE

bash "$(dirname "$0")/../support/on_display.sh" timeout 150 bash "$work/inside.sh" > "$work/out" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "the window run exited $status: $(cat "$work/out") $(grep -v '^\[info\]' "$work/err" 2> /dev/null | head -5)"

[ "$(dump_text "$work/state.json" LevelFinishPopup/Card/Result)" = "YOU WIN!" ] ||
    fail "the clicks at $(cat "$work/places") served $(dump_text "$work/state.json" PlayHUD/GuestsPill/Amount) in $(cat "$work/rounds") rounds"
total=$(dump_text "$work/state.json" LevelFinishPopup/Card/Total/Amount)
[ "= $(profile_value Stars)" = "$total" ] || fail "the profile holds $(profile_value Stars) coins, the popup shows '$total'"
grep "median frame time" "$work/err" || true
echo "play window: ok (won with $total coins after $(cat "$work/rounds") rounds of clicks at $(cat "$work/places"))"
