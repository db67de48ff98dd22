#!/usr/bin/env bash
# A fresh profile starts in the Play scene (--scene): the intro shows the first level's four
# orders and its 90 seconds, then every order (a coffee: cup, then espresso) is served by taps on
# the producers and the containers, and the level finish popup shows "YOU WIN!" with the coins
# from guests, the time bonus and their total, which the saved profile then holds, with the
# next level.
source "$(dirname "$0")/../support/cli.sh"
source "$(dirname "$0")/../support/play.sh"

{
    printf 'frames 3\ndump %s/intro.json\n' "$work"
    # The intro's 2.5 s, then the level.
    printf 'wait 3\ndump %s/running.json\n' "$work"
    coffee_rounds 9
    printf 'wait 1\ndump %s/finish.json\nquit\n' "$work"
} > "$work/script.txt"

"$cafe" --headless --seed 1 --scene Scenes/Play --data-dir "$work/data" --script "$work/script.txt" 2> "$work/err" ||
    fail "the run exited $?: $(cat "$work/err")"

[ "$(dump_text "$work/intro.json" LevelIntroPopup/Card/Guests/Amount)" = "0/4" ] || fail "the intro does not show 0/4"
[ "$(dump_text "$work/intro.json" LevelIntroPopup/Card/Time/Amount)" = "90" ] || fail "the intro does not show 90"
[ "$(dump_count "$work/running.json" LevelIntroPopup)" = 0 ] || fail "the intro is still there after 3 s"
[ "$(dump_text "$work/running.json" PlayHUD/GuestsPill/Amount)" = "0/4" ] || fail "the HUD does not start at 0/4"

[ "$(dump_text "$work/finish.json" LevelFinishPopup/Card/Result)" = "YOU WIN!" ] ||
    fail "no win: $(dump_text "$work/finish.json" PlayHUD/GuestsPill/Amount) served; $(grep -v '^\[info\]' "$work/err" | head -5)"
[ "$(dump_text "$work/finish.json" PlayHUD/GuestsPill/Amount)" = "4/4" ] || fail "the HUD does not show 4/4"
guests=$(dump_text "$work/finish.json" LevelFinishPopup/Card/Guests/Amount)
bonus=$(dump_text "$work/finish.json" LevelFinishPopup/Card/TimeBonus/Amount)
total=$(dump_text "$work/finish.json" LevelFinishPopup/Card/Total/Amount)
# Four coffees at the first upgrade level: a cup of 1 and an espresso of 5 each.
[ "$guests" = "+ 24" ] || fail "the coins from guests read '$guests'"
[[ "$bonus" =~ ^\+\ ([0-9]+)$ ]] || fail "the time bonus reads '$bonus'"
seconds=${BASH_REMATCH[1]}
[ "$seconds" -gt 0 ] && [ "$seconds" -lt 90 ] || fail "a time bonus of $seconds for a level of 90 s"
[ "$total" = "= $((24 + seconds))" ] || fail "the total reads '$total' for + 24 and + $seconds"
[ "$(dump_text "$work/finish.json" LevelFinishPopup/Card/MultiplyButton/Caption)" = "Get x2 more!" ] ||
    fail "the multiplier text reads '$(dump_text "$work/finish.json" LevelFinishPopup/Card/MultiplyButton/Caption)'"

[ "$(profile_value Stars)" = $((24 + seconds)) ] || fail "the profile holds $(profile_value Stars) coins, not $((24 + seconds))"
[ "$(profile_value LevelIndex)" = 1 ] || fail "the profile's level index is $(profile_value LevelIndex) after a win"
echo "play win: ok (+ 24 + $seconds = $((24 + seconds)))"
