#!/usr/bin/env bash
# Every level of the game can be won: a quick player who makes no mistakes (tests/support/
# level_bot.py, which looks at the tree and taps over the standard-input protocol) plays each
# authored level from a profile at that level, following the level's tutorial where one is due,
# with no upgrades bought, and wins it with at least a fifth of its time left. The table of
# orders, coins and times goes to the test's output.
source "$(dirname "$0")/../support/cli.sh"

python3 "$(dirname "$0")/../support/level_bot.py" "$cafe" "$(dirname "$0")/../../assets" "$work" | tee "$work/table.txt"
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || fail "not every level was won with time to spare (exit $status)"
rows=$(grep -c '^[0-9]' "$work/table.txt")
levels=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["_levelDatas"]))' \
    "$(dirname "$0")/../../assets/config/LevelConfig.json")
[ "$rows" = "$levels" ] || fail "$rows levels played of $levels"
echo "levels won: ok ($levels levels)"
