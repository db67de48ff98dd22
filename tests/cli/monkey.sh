#!/usr/bin/env bash
# The seeded monkey (tests/support/monkey.py) plays the real game for 20 game minutes across
# Home and Play: random taps on interactable buttons and sliders, random clicks, producers played
# into containers, pauses. No step may fail, the log shows no error and no unobserved task
# failure, the saves parse all along and the next start loads them; the run opens every Home
# screen, wins and loses levels and buys in the sandbox store. The sanitized hour is
# tools/monkey_soak.sh (make soak-monkey).
source "$(dirname "$0")/../support/cli.sh"
python3 "$source/tests/support/monkey.py" --cafe "$cafe" --minutes 20 --seed 3 --work "$work/monkey" \
    --require "Home,Play,settings,bank,upgrades,level finish,leave game,won,lost,purchase" > "$work/out" 2>&1
status=$?
cat "$work/out"
[ "$status" -eq 0 ] || fail "the monkey found a fault: $(grep -v '^\[info\]' "$work/monkey/game.log" | tail -20)"
echo "monkey: ok"
