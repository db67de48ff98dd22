#!/usr/bin/env bash
# A window sent to the background pauses the game: while the window is hidden (unmapped) or has
# lost the keyboard focus to another window, the level's clock stands still, and once it is
# shown or focused again the level goes on. A window that never had the focus runs.
source "$(dirname "$0")/../support/cli.sh"
source "$(dirname "$0")/../support/window.sh"
on_virtual_display "$@"

mkdir -p "$work/data"
printf '{"LevelIndex": 0, "Stars": 0, "Diamonds": 0, "ShownTutorials": ["AssemblingCoffeeIntro"]}\n' \
    > "$work/data/playerProfile.json"

# clock NAME: dumps the tree and sets $now to the game time, the level timer's text and the
# seconds until that text changes (the bar under it holds the time left of the level's 90 s; the text
# shows it rounded).
clock() {
    step "dump $work/$1.json"
    now=$(python3 - "$work/$1.json" <<'PY'
import json, math, sys
dump = json.load(open(sys.argv[1]))
def find(node, suffix, kind, field):
    if node["path"].endswith(suffix):
        return next(c[field] for c in node["components"] if c["type"] == kind)
    for child in node.get("children", []):
        found = find(child, suffix, kind, field)
        if found is not None:
            return found
def first(suffix, kind, field):
    return next(v for s in dump["scenes"] for r in s["objects"] for v in [find(r, suffix, kind, field)] if v is not None)
left = first("LevelTimer/Bar/Fill", "Image", "fillAmount") * 90.0
fraction = left - math.floor(left)
print("%.2f %s %.2f" % (dump["time"], first("PlayHUD/TimerPill/Text", "Text", "text"),
                        fraction - 0.5 if fraction > 0.5 else fraction + 0.5))
PY
    ) || fail "no level timer in $1.json"
}

# settled NAME: like clock, at a moment when the timer's text keeps for most of a second more
# (just after it changed), so that the moments the game runs on outside the pause (starting the
# probe, the system's delay of a focus change) cannot change it.
settled() {
    clock "$1"
    if awk -v s="${now##* }" 'BEGIN { exit !(s < 0.75) }'; then
        step "wait $(awk -v s="${now##* }" 'BEGIN { printf "%.2f", s + 0.05 }')"
        clock "$1"
    fi
}

# still BEFORE AFTER WHAT: the timer shows the same and game time has hardly moved.
still() {
    read -r time1 timer1 _ <<< "$1"
    read -r time2 timer2 _ <<< "$2"
    [ "$timer1" = "$timer2" ] || fail "$3: the level timer went from $timer1 to $timer2"
    awk -v a="$time1" -v b="$time2" 'BEGIN { exit !(b - a < 0.7) }' ||
        fail "$3: game time went from $time1 to $time2 s"
}

game_start --seed 1 --scene Scenes/Play --data-dir "$work/data"
step "wait 3.5" # the intro's 2.5 s, then the level runs: a window that never lost the focus runs
settled running
running=$now

xdotool windowunmap "$window"
sleep 1.5
xdotool windowmap "$window"
clock shown
shown=$now
still "$running" "$shown" "hidden for 1.5 s"
step "wait 1.2" # fails after 10 s of real time when the game stays paused
clock resumed
resumed=$now
[ "$(cut -d' ' -f2 <<< "$resumed")" != "$(cut -d' ' -f2 <<< "$shown")" ] ||
    fail "the level timer did not go on once the window was shown: $shown, then $resumed"

probe focus "$window"
sleep 0.3
settled focused
focused=$now
probe unfocus "$window"
sleep 1.5
clock unfocused
unfocused=$now
still "$focused" "$unfocused" "without the focus for 1.5 s"
probe focus "$window"
sleep 0.3
step "wait 1.2"
clock refocused
refocused=$now
[ "$(cut -d' ' -f2 <<< "$refocused")" != "$(cut -d' ' -f2 <<< "$unfocused")" ] ||
    fail "the level timer did not go on with the focus back: $unfocused, then $refocused"
game_end
grep -q '"name":"playtime_min"' "$work/data/analytics.jsonl" || fail "no play time was reported at the end"
echo "window background: ok (game time, timer: running $running, after hiding $shown, shown again $resumed; focused $focused, after losing the focus $unfocused, focused again $refocused)"
