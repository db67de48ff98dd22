#!/usr/bin/env bash
# Steps from standard input, answered one by one: a player outside the process looks at the
# tree before it acts. It dumps the tutorial fixture scene, finds the interactable button the
# tutorial highlights, taps it by the path it read, and sees in the next dump that the step moved
# on. Standard output carries only the answers (and the dumps); the end of the input ends the run.
source "$(dirname "$0")/../support/cli.sh"

coproc GAME { "$cafe_fixtures" --headless --assets "$fixtures/uiframework" --scene Scenes/TutorialDemo \
    --data-dir "$work/data" --script - 2> "$work/err"; }
game_pid=$GAME_PID
to_game=${GAME[1]}
from_game=${GAME[0]}

# Reads one line of the game's standard output into $line.
receive() {
    IFS= read -r -t 30 line <&"$from_game" || fail "no answer after '$1': $(cat "$work/err")"
    echo "$line" >> "$work/stdout"
}
# Sends a step and expects the given answer.
step() {
    echo "$1" >&"$to_game"
    receive "$1"
    [ "$line" = "$2" ] || fail "'$1' was answered '$line', expected '$2'"
}
# Sends 'dump -' as line $1 and leaves the tree in $work/dump$1.json.
dump() {
    echo "dump -" >&"$to_game"
    receive "dump -"
    printf '%s\n' "$line" > "$work/dump$1.json"
    receive "dump -"
    [ "$line" = "ok $1" ] || fail "'dump -' was answered '$line', expected 'ok $1'"
}
# The path of the first active object of a dump with an interactable button under the overlay.
highlighted_button() { python3 -c 'import json,sys
for s in json.load(open(sys.argv[1]))["scenes"]:
    for o in s["objects"]:
        if o["active"] and o["path"].startswith("Canvas/TutorialRoot/") and any(
                c["type"] == "Button" and c.get("interactable") for c in o["components"]):
            print(o["path"]); break' "$1"; }
active() { python3 -c 'import json,sys
for s in json.load(open(sys.argv[1]))["scenes"]:
    for o in s["objects"]:
        if o["active"]: print(o["path"])' "$1"; }

step "frames 2" "ok 1"
dump 2
target=$(highlighted_button "$work/dump2.json")
[ "$target" = "Canvas/TutorialRoot/EspressoButton" ] || fail "the first dump shows no highlighted button: '$target'"

# A comment and a blank line get no answer, but count as lines.
printf '# tap what the dump showed\n\n' >&"$to_game"
step "tap $target" "ok 5"
step "frames 1" "ok 6"
dump 7
active "$work/dump7.json" > "$work/after.txt"
grep -qx "Canvas/Counter/EspressoButton" "$work/after.txt" || fail "the tapped button is not back in its place"
[ "$(highlighted_button "$work/dump7.json")" = "Canvas/TutorialRoot/ServeButton" ] \
    || fail "the tap did not move the tutorial on to the serve button"

# The end of the input ends the run like quit.
exec {to_game}>&-
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || fail "the end of the input ended the run with $status: $(cat "$work/err")"
grep -q "tutorial 'FirstGameOpen' started" "$work/err" || fail "the log did not go to standard error"
if grep -qv '^ok [0-9]*$\|^{"frame":' "$work/stdout"; then
    fail "standard output carries more than the answers: $(grep -v '^ok [0-9]*$\|^{"frame":' "$work/stdout")"
fi
echo "pipe steps: ok"
