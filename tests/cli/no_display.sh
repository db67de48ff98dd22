#!/usr/bin/env bash
# Without a display, starting the game in a window stops with status 1 and a message that says
# no display was found and how to run headless; the help text says so too.
source "$(dirname "$0")/../support/cli.sh"

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work" \
    "$cafe" --data-dir "$work/data" --scene AnyScene 2> "$work/err"
status=$?
[ "$status" -eq 1 ] || fail "without a display the window exited $status, expected 1: $(cat "$work/err")"
grep -q "no display found" "$work/err" || fail "the message does not say no display was found: $(cat "$work/err")"
grep -q -- "--headless" "$work/err" || fail "the message does not name --headless: $(cat "$work/err")"

"$cafe" --help > "$work/help" || fail "--help exited $?"
grep -q "no display is found" "$work/help" || fail "--help does not give the no-display exit status"
echo "no display: ok"
