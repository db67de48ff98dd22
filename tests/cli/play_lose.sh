#!/usr/bin/env bash
# A fresh profile starts in the Play scene; nobody is served, the level's 90 seconds run out and
# the level finish popup shows "YOU LOSE!" with no coins and no time bonus. The refused
# transaction of 0 is reported, and the profile keeps its coins and its level.
source "$(dirname "$0")/../support/cli.sh"
source "$(dirname "$0")/../support/play.sh"

printf 'wait 60\ndump %s/running.json\nwait 35\ndump %s/finish.json\nquit\n' "$work" "$work" > "$work/script.txt"
"$cafe" --headless --seed 2 --scene Scenes/Play --data-dir "$work/data" --script "$work/script.txt" 2> "$work/err" ||
    fail "the run exited $?: $(cat "$work/err")"

[ "$(dump_count "$work/running.json" LevelFinishPopup)" = 0 ] || fail "the level ended before its time"
[ "$(dump_text "$work/finish.json" LevelFinishPopup/Card/Result)" = "YOU LOSE!" ] || fail "no loss after 95 s"
[ "$(dump_text "$work/finish.json" LevelFinishPopup/Card/Guests/Amount)" = "+ 0" ] || fail "coins from guests without a serve"
[ "$(dump_text "$work/finish.json" LevelFinishPopup/Card/TimeBonus/Amount)" = "+ 0" ] || fail "a time bonus after the time ran out"
[ "$(dump_text "$work/finish.json" LevelFinishPopup/Card/Total/Amount)" = "= 0" ] || fail "a total other than 0"
[ "$(dump_text "$work/finish.json" PlayHUD/TimerPill/Text)" = "0" ] || fail "the HUD's countdown does not end on 0"
grep -q "Unable to make transaction of 0 Coins" "$work/err" || fail "the refused transaction of 0 was not reported"
[ "$(profile_value Stars)" = 0 ] && [ "$(profile_value LevelIndex)" = 0 ] || fail "the profile changed: $(cat "$work/data/playerProfile.json")"
echo "play lose: ok"
