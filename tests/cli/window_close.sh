#!/usr/bin/env bash
# Closing the window ends the game within 0.2 s, with its saves in place, also while a sound
# server holds a second or more of the game's sound (as it does early in a stream). The test
# runs a sound server of its own, with an output that plays into nothing.
source "$(dirname "$0")/../support/cli.sh"
source "$(dirname "$0")/../support/window.sh"
on_virtual_display "$@"
command -v pulseaudio > /dev/null || fail "pulseaudio is missing (tools/setup.sh installs it)"

mkdir -p "$work/sound" "$work/data"
HOME="$work/sound" XDG_RUNTIME_DIR="$work/sound" XDG_CONFIG_HOME="$work/sound" pulseaudio -n --daemonize=no \
    --exit-idle-time=-1 --use-pid-file=no --log-target=stderr -L module-null-sink \
    -L "module-native-protocol-unix socket=$work/sound/socket auth-anonymous=1" 2> "$work/sound.err" &
server=$!
background_pids+=("$server")
for _ in $(seq 100); do [ -S "$work/sound/socket" ] && break; sleep 0.05; done
[ -S "$work/sound/socket" ] || fail "the sound server did not start: $(tail -3 "$work/sound.err")"
export PULSE_SERVER="unix:$work/sound/socket"

# close WHEN: starts the game, lets it run until WHEN has been answered, closes the window and
# prints how long the game took to end.
close() {
    game_start --seed 1 --data-dir "$work/data"
    step "$1"
    grep -q "runs without sound" "$work/err" && fail "the game found no sound output: $(grep audio "$work/err")"
    local sent ended
    sent=$(probe close "$window") || fail "cannot close the window"
    exec 3>&-
    wait "$game" || fail "the game exited $? after the close: $(grep -v '^\[info\]' "$work/err" | head -5)"
    ended=$(date +%s.%N)
    awk -v a="$sent" -v b="$ended" 'BEGIN { printf "%.3f", b - a }'
}

early=$(close "frames 1") || fail "${early#FAIL: }"
late=$(close "wait 2") || fail "${late#FAIL: }"
kill "$server"
wait "$server" 2> /dev/null
# Under the sanitizers the leak check at the exit alone takes about a quarter of a second, so
# there the bound only tells a wait for the sound server (a second or more) from none.
limit=0.2
[ -n "$sanitize" ] && limit=0.8
for took in "$early" "$late"; do
    awk -v t="$took" -v limit="$limit" 'BEGIN { exit !(t < limit) }' ||
        fail "the game ended $early s (at once) and $late s (after 2 s) after the close, not within $limit s"
done
[ -s "$work/data/playerProfile.json" ] && [ -s "$work/data/settings.json" ] || fail "the saves are missing: $(ls "$work/data")"
echo "window close: ok (ended $early s after a close at once, $late s after one 2 s in)"
