#!/usr/bin/env bash
# A new player from the normal start: every tutorial is followed by tapping what it highlights
# (the play button, the first coffee's cup, brew, pour and tray, the upgrade button and the
# upgrade), and the first three levels are won with quick, correct taps (tests/support/
# new_player.py); the bank and the settings are opened and closed. Screenshots of every screen
# go to $NEW_PLAYER_SHOTS when it is set.
source "$(dirname "$0")/../support/cli.sh"
shots="${NEW_PLAYER_SHOTS:-$work/shots}"

python3 "$(dirname "$0")/../support/new_player.py" "$cafe" "$work" "$shots" > "$work/out.txt" 2>&1 ||
    fail "the new player did not get through: $(tail -5 "$work/out.txt")"
cat "$work/out.txt"
for tutorial in FirstGameOpen AssemblingCoffeeIntro LocationUpgrade_Home_HomeHUD LocationUpgrade_Home_UpgradePopup; do
    grep -q "tutorials seen: .*$tutorial" "$work/out.txt" || fail "the tutorial $tutorial was not seen"
done
[ "$(grep -c 'YOU WIN!' "$work/out.txt")" = 3 ] || fail "not three wins"
echo "new player: ok"
