#!/usr/bin/env bash
# In the Play scene the pause button opens the leave-game popup, which shows the coins of the
# level so far; Stay closes it and the level goes on; a second popup's Leave switches to the Home
# scene, and the coins of the abandoned level are lost.
source "$(dirname "$0")/../support/cli.sh"
source "$(dirname "$0")/../support/play.sh"

{
    printf 'wait 3\n'
    coffee_rounds 3
    printf 'tap PlayHUD/PauseButton\nwait 0.5\ndump %s/first.json\n' "$work"
    printf 'tap LeaveGamePopup/Card/StayButton\nwait 1\ndump %s/stayed.json\n' "$work"
    printf 'tap PlayHUD/PauseButton\nwait 0.5\ndump %s/second.json\n' "$work"
    printf 'tap LeaveGamePopup/Card/LeaveButton\n'
    printf 'wait 2\ndump %s/home.json\nquit\n' "$work"
} > "$work/script.txt"
"$cafe" --headless --seed 1 --scene Scenes/Play --data-dir "$work/data" --script "$work/script.txt" 2> "$work/err" ||
    fail "the run exited $?: $(cat "$work/err")"

[ "$(dump_count "$work/first.json" LeaveGamePopup)" = 1 ] || fail "the pause button opened no leave-game popup"
coins=$(dump_text "$work/first.json" LeaveGamePopup/Card/Coins/Amount)
[ "$coins" = "$(dump_text "$work/first.json" PlayHUD/CoinsPill/Amount)" ] || fail "the popup shows $coins, the HUD another sum"
[ "$coins" -gt 0 ] || fail "no order was served before the pause"
[ "$(dump_count "$work/stayed.json" LeaveGamePopup)" = 0 ] || fail "Stay did not close the popup"
[ "$(dump_count "$work/second.json" LeaveGamePopup)" = 1 ] || fail "the second pause opened no popup"
[ "$(dump_count "$work/home.json" HomeHUD)" = 1 ] || fail "Leave did not switch to the Home scene"
[ "$(dump_count "$work/home.json" PlayHUD)" = 0 ] || fail "the Play scene is still there after Leave"
[ "$(profile_value Stars)" = 0 ] && [ "$(profile_value LevelIndex)" = 0 ] ||
    fail "leaving changed the profile: $(cat "$work/data/playerProfile.json")"
echo "play leave: ok ($coins coins left behind)"
