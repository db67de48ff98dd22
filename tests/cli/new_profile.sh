#!/usr/bin/env bash
# A first start writes the new profile with its exact bytes; a second start reads it and
# keeps the same values. A broken profile is kept aside and the game starts with a new one.
source "$(dirname "$0")/../support/cli.sh"

# One frame: the profile is written as the project starts, before the Home scene is set up (its
# first tutorial would be recorded in the profile as soon as it starts).
printf 'frames 1\nquit\n' > "$work/script.txt"

"$cafe" --headless --data-dir "$work/data" --script "$work/script.txt" 2> "$work/err" || fail "first start exited $?: $(cat "$work/err")"
cmp -s "$work/data/playerProfile.json" "$fixtures/saves/newProfile.json" ||
  fail "first start wrote: $(cat "$work/data/playerProfile.json")"

"$cafe" --headless --data-dir "$work/data" --script "$work/script.txt" 2> "$work/err" || fail "second start exited $?: $(cat "$work/err")"
cmp -s "$work/data/playerProfile.json" "$fixtures/saves/newProfile.json" ||
  fail "second start changed the profile: $(cat "$work/data/playerProfile.json")"

printf '{"Stars": 5,' > "$work/data/playerProfile.json"
"$cafe" --headless --data-dir "$work/data" --script "$work/script.txt" 2> "$work/err" || fail "start with a broken profile exited $?: $(cat "$work/err")"
grep -q "playerProfile.json" "$work/err" || fail "the broken profile was not reported: $(cat "$work/err")"
[ "$(cat "$work/data/playerProfile.json.broken")" = '{"Stars": 5,' ] || fail "the broken profile was not kept aside"
cmp -s "$work/data/playerProfile.json" "$fixtures/saves/newProfile.json" || fail "no new profile after a broken one"
echo "new profile: ok"
