#!/usr/bin/env bash
# Saves that cannot be used as they are: a profile that cannot be read stops the start with
# status 2 and is left alone; one nested past the readers' limit is kept aside like any broken
# profile; values outside their range are mended with a warning; a temporary file left by a
# save cut short is removed.
source "$(dirname "$0")/../support/cli.sh"

# One frame: the profile is written as the project starts, before the Home scene records its
# first tutorial.
printf 'frames 1\nquit\n' > "$work/script.txt"
data="$work/data"
profile="$data/playerProfile.json"
mkdir -p "$data"

# A folder in the profile's place: no one can read it as a file, not even the superuser.
mkdir "$profile"
"$cafe" --headless --data-dir "$data" --script "$work/script.txt" > "$work/out" 2> "$work/err"
status=$?
[ "$status" -eq 2 ] || fail "an unreadable profile exited $status, expected 2: $(cat "$work/err")"
grep -q "playerProfile.json: cannot read the file: Is a directory" "$work/err" ||
  fail "the message does not name the file and the reason: $(cat "$work/err")"
[ -d "$profile" ] && [ ! -e "$profile.broken" ] || fail "the unreadable profile was not left as it was"
rmdir "$profile"

# A profile without read permission, for a player who may not read it.
printf '{"Stars": 77}' > "$profile"
chmod 000 "$profile"
if [ "$(id -u)" -ne 0 ]; then
  "$cafe" --headless --data-dir "$data" --script "$work/script.txt" > "$work/out" 2> "$work/err"
  status=$?
elif command -v setpriv > /dev/null && setpriv --reuid=nobody --regid=nogroup --clear-groups true 2> /dev/null; then
  # The superuser reads every file; the game runs as an ordinary user instead.
  chmod 777 "$work" "$data"
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "$cafe" --headless --data-dir "$data" --script "$work/script.txt" > "$work/out" 2> "$work/err"
  status=$?
else
  status=skip
fi
if [ "$status" != skip ]; then
  [ "$status" -eq 2 ] || fail "a profile without read permission exited $status, expected 2: $(cat "$work/err")"
  grep -q "playerProfile.json: cannot open the file: Permission denied" "$work/err" ||
    fail "the message does not name the file and the reason: $(cat "$work/err")"
  chmod 644 "$profile"
  [ "$(cat "$profile")" = '{"Stars": 77}' ] && [ ! -e "$profile.broken" ] ||
    fail "the profile without read permission was changed or moved"
fi
rm -f "$profile"

# 65,000 nested arrays: the start goes on with a new profile and keeps the file aside.
head -c 65000 /dev/zero | tr '\0' '[' > "$profile"
head -c 65000 /dev/zero | tr '\0' ']' >> "$profile"
cp "$profile" "$work/nested"
"$cafe" --headless --data-dir "$data" --script "$work/script.txt" > "$work/out" 2> "$work/err" ||
  fail "a deeply nested profile exited $?: $(cat "$work/err")"
cmp -s "$profile.broken" "$work/nested" || fail "the nested profile was not kept aside"
cmp -s "$profile" "$fixtures/saves/newProfile.json" || fail "no new profile after the nested one"
grep -q "limit of 512 levels" "$work/out" "$work/err" || fail "no message names the limit: $(cat "$work/out" "$work/err")"
rm -f "$profile.broken"

# A negative level index becomes 0; the rest of the progress stays. The temporary file of a
# save cut short goes.
printf '{"LevelIndex": -4, "Stars": 250, "ShownTutorials": ["Intro"]}' > "$profile"
printf '{"Stars": 1' > "$profile.tmp"
"$cafe" --headless --data-dir "$data" --script "$work/script.txt" > "$work/out" 2> "$work/err" ||
  fail "a negative level index exited $?: $(cat "$work/err")"
grep -q '"LevelIndex": 0,' "$profile" && grep -q '"Stars": 250,' "$profile" && grep -q '"Intro"' "$profile" ||
  fail "the mended profile reads: $(cat "$profile")"
grep -q "warning.*playerProfile.json.*LevelIndex" "$work/err" || fail "no warning names the value: $(cat "$work/err")"
[ ! -e "$profile.tmp" ] || fail "the stale temporary file was not removed"
echo "saved data faults: ok"
