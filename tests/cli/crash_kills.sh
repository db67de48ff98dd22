#!/usr/bin/env bash
# Crash safety over the real game, a bounded run: the save-heavy play of
# tests/support/crash_kills.py is killed with SIGKILL 300 times, half at random moments of the
# run and half at random moments around a change of a saved file; after each kill every saved
# file parses and holds one of the contents the game gave it, and the next start loads them
# without moving anything aside. `make soak-kills` runs a thousand kills.
source "$(dirname "$0")/../support/cli.sh"
recorder="$build/libcafe_save_recorder.so"
[ -f "$recorder" ] || fail "the save recorder $recorder is not built"
python3 "$source/tests/support/crash_kills.py" --cafe "$cafe" --recorder "$recorder" --kills "${CRASH_KILLS:-300}" \
    --jobs 3 --seed "${CRASH_SEED:-$RANDOM}" --allow-credited-twice --keep "$build/crash_kills_failed" > "$work/out" 2>&1
status=$?
cat "$work/out"
[ "$status" -eq 0 ] || fail "a kill lost or damaged saved data (files of the failed kills: $build/crash_kills_failed)"
echo "crash kills: ok"
