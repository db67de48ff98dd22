#!/usr/bin/env bash
# The game in a real window on a virtual X display: the demo scene opens at 1280 x 720, a mouse
# click made by xdotool on the play button reaches the button (its listener starts the click
# sound), and the run ends when the script quits.
source "$(dirname "$0")/../support/cli.sh"
for tool in Xvfb xdotool; do
    command -v "$tool" > /dev/null || fail "$tool is missing (tools/setup.sh installs it)"
done

# The script marks the moment the window is up (ready.json), then gives the click time to
# arrive before it looks again (after.json).
cat > "$work/script.txt" <<SCRIPT
frames 10
dump $work/ready.json
wait 8
dump $work/after.json
quit
SCRIPT

cat > "$work/inside.sh" <<INSIDE
set -u
"$cafe" --assets "$fixtures/ui" --scene Scenes/Demo --data-dir "$work/data" --script "$work/script.txt" \
    2> "$work/err" &
game=\$!
for _ in \$(seq 100); do [ -s "$work/ready.json" ] && break; sleep 0.1; done
[ -s "$work/ready.json" ] || { echo "the window never came up: \$(cat "$work/err")"; kill \$game; exit 1; }
window=\$(xdotool search --sync --name '^cafe\$' | head -1)
[ -n "\$window" ] || { echo "no window named cafe"; kill \$game; exit 1; }
xdotool getwindowgeometry "\$window" > "$work/geometry"
rect=\$(tr -d ' \n' < "$work/ready.json" | grep -o '"path":"Canvas/Side/PlayButton".*' \
    | grep -o '"screenRect":\[[^]]*\]' | head -1 | tr -d '"screenRect:[]')
x=\$(awk -F, '{ printf "%d", \$1 + \$3 / 2 }' <<< "\$rect")
y=\$(awk -F, '{ printf "%d", \$2 + \$4 / 2 }' <<< "\$rect")
echo "\$x \$y" > "$work/clicked"
xdotool mousemove --window "\$window" "\$x" "\$y" click 1
wait \$game
INSIDE

bash "$(dirname "$0")/../support/on_display.sh" timeout 60 bash "$work/inside.sh" > "$work/out" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "the window run exited $status: $(cat "$work/out") $(cat "$work/err" 2> /dev/null)"

grep -q "Geometry: 1280x720" "$work/geometry" || fail "the window is not 1280 x 720: $(cat "$work/geometry")"
ready=$(tr -d ' \n' < "$work/ready.json")
after=$(tr -d ' \n' < "$work/after.json")
# In the window the screen is the window: the play button's rectangle is laid out for 1280 x 720.
grep -q '"screenRect":\[820\.0,460\.0,280\.0,80\.0000\?[0-9]*\]' <<< "$ready" \
    || fail "the play button is not laid out for a 1280 x 720 window: $(grep -o '"path":"Canvas/Side/PlayButton".\{300\}' <<< "$ready")"
grep -q '"clip":"Sounds/Click","volume":0.6,"loop":false,"playing":false' <<< "$ready" \
    || fail "the click sound played before the click"
grep -q '"clip":"Sounds/Click","volume":0.6,"loop":false,"playing":true' <<< "$after" \
    || fail "the mouse click at $(cat "$work/clicked") did not reach the play button"
grep -q "median frame time" "$work/err" || fail "the window did not report its frame time: $(cat "$work/err")"
# A virtual display's only OpenGL is drawn by the CPU, so the window draws in software, into itself.
grep -q "window: drawing with the 'software' renderer straight into the window, only what changed: " "$work/err" \
    || fail "the window did not choose the software renderer, or did not say why: $(grep 'window:' "$work/err")"
grep -q "median CPU per frame" "$work/err" || fail "the window did not report its CPU per frame"
grep "median frame time" "$work/err"
echo "window click: ok"
