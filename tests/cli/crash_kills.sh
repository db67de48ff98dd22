#!/usr/bin/env bash
# Crash safety over the real game, a bounded run: the save-heavy play of
# tests/support/crash_kills.py is killed with SIGKILL 300 times, half at random moments of the
# run and half at random moments around a change of a saved file; after each kill every saved
# file parses and holds one of the contents the game gave it, and the next start loads them
# without moving anything aside; the files that must agree (the profile and the location, the
# balances and the store's purchases) hold together what the play had together, and no purchase is
# credited twice. `make soak-kills` runs a thousand kills. The harness prints its seed; CRASH_SEED
# plays a failing run again.
source "$(dirname "$0")/../support/cli.sh"
recorder="$build/libcafe_save_recorder.so"
[ -f "$recorder" ] || fail "the save recorder $recorder is not built"
python3 "$source/tests/support/crash_kills.py" --cafe "$cafe" --recorder "$recorder" --kills "${CRASH_KILLS:-300}" \
    --jobs 3 ${CRASH_SEED:+--seed "$CRASH_SEED"} --keep "$build/crash_kills_failed" > "$work/out" 2>&1
status=$?
cat "$work/out"
[ "$status" -eq 0 ] || fail "a kill lost or damaged saved data (files of the failed kills: $build/crash_kills_failed)"
echo "crash kills: ok"
