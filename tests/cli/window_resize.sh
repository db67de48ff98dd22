#!/usr/bin/env bash
# A window resized to a bigger or a smaller size, once or several times in a row, shows all of
# the game at its new size on the next frames: at the start (before Home is first drawn), on
# Home, under a screen on Home, in the middle of a level and under the leave-game popup. What
# the window really shows (read from the X server) is compared with the game's own screenshot
# of the same moment, edges included, where a picture drawn for the old size leaves a flat band.
source "$(dirname "$0")/../support/cli.sh"
source "$(dirname "$0")/../support/window.sh"
on_virtual_display "$@"

mkdir -p "$work/data"
printf '%s\n' '{"LevelIndex": 0, "Stars": 0, "Diamonds": 0, "ShownTutorials": ["FirstGameOpen",
    "LocationUpgrade_Home_HomeHUD", "LocationUpgrade_Home_UpgradePopup", "AssemblingCoffeeIntro"]}' \
    > "$work/data/playerProfile.json"

checks=0
# resize WxH...: resizes the window to each size in turn, then checks what it shows. The game
# is paused for the comparison, so that nothing moves between its screenshot and the capture.
# On a busy machine the X server's size change can reach the game some frames later than
# usual, so the check is made again a few times until the window has its new size; a picture
# drawn for the old size stays wrong however long it is looked at.
resize() {
    local size attempt
    for size in "$@"; do
        xdotool windowsize "$window" "${size%x*}" "${size#*x}"
    done
    for attempt in 1 2 3 4 5; do
        step "frames 10"
        step "pause"
        step "frames 2"
        step "screenshot $work/game.bmp"
        if probe check "$window" "$work/game.bmp" > "$work/checked" 2>&1 && grep -q "^${*: -1}: " "$work/checked"; then
            step "resume"
            step "frames 5" # a slow build (the sanitizers) takes the last size change in late
            checks=$((checks + 1))
            return
        fi
        step "resume"
        sleep 0.2
    done
    fail "after the resizes to $* (the window should be ${*: -1}): $(cat "$work/checked")"
}

game_start --seed 1 --data-dir "$work/data"
xdotool windowmove "$window" 0 0 # all of it on the screen, where the X server keeps its pixels
resize 700x400 # at once, most likely before the first frame
step "frames 5"
resize 1000x620
resize 900x500
resize 1100x700 760x480
step "tap TopBar/SettingsButton"
step "frames 5"
resize 1200x750
step "tap SettingsScreen/Window/CloseButton"
step "tap PlayButton"
step "wait 3"
resize 800x450
step "tap PlayHUD/PauseButton"
step "frames 5"
resize 1150x640
game_end
echo "window resize: ok ($checks checks)"
