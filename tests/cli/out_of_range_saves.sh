#!/usr/bin/env bash
# Found by fuzzing: a number past the range of JSON numbers in a save or the settings file ended
# the program at every start. Now each such file is kept aside with a message naming it and the
# game starts with a new one.
source "$(dirname "$0")/../support/cli.sh"

printf 'frames 2\nquit\n' > "$work/script.txt"
data="$work/data"
mkdir -p "$data"
for name in playerProfile.json settings.json; do
  rm -rf "${data:?}"/*
  printf '{"Stars": 1e400, "volume": -1e999}' > "$data/$name"
  "$cafe" --headless --data-dir "$data" --script "$work/script.txt" > "$work/out" 2> "$work/err"
  status=$?
  [ "$status" -eq 0 ] || fail "$name with a number past the range exited $status: $(tail -5 "$work/err")"
  grep -q "$data/$name.*number overflow" "$work/out" "$work/err" ||
    fail "no message names $name and the fault: $(cat "$work/out" "$work/err" | tail -5)"
  [ "$(cat "$data/$name.broken")" = '{"Stars": 1e400, "volume": -1e999}' ] || fail "$name was not kept aside"
  python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$data/$name" || fail "no new $name was written"
done
echo "out_of_range_saves: ok"
