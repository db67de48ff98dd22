#!/usr/bin/env bash
# Start-up refusals that name what is wrong: a folder given as the script, a data folder that is
# a file or cannot be written (exit 2, with the folder, the reason and what to do), and a note
# on where the data goes when the system names no per-user folder; the per-user folder follows
# the base directory rules, and one data folder serves one copy at a time. Script errors name their file
# and line in one form, and a click outside the screen is a failed step naming the screen size.
source "$(dirname "$0")/../support/cli.sh"

printf 'frames 1\nquit\n' > "$work/steps.txt"

"$cafe" --headless --data-dir "$work/data" --script "$work" 2> "$work/err"
status=$?
[ "$status" -eq 2 ] || fail "--script with a folder exited $status, expected 2"
grep -q "'$work' is a folder, not a script file" "$work/err" || fail "the message: $(cat "$work/err")"

touch "$work/file"
"$cafe" --headless --data-dir "$work/file" --script "$work/steps.txt" 2> "$work/err"
status=$?
[ "$status" -eq 2 ] || fail "a file as the data folder exited $status, expected 2"
grep -q "'$work/file'.*choose another with --data-dir" "$work/err" || fail "the message: $(cat "$work/err")"

# A folder that exists and that even root may not write to: sysfs refuses new files.
readonly_dir=/sys/kernel
[ -d "$readonly_dir" ] || fail "$readonly_dir is missing; the test needs a folder no one may write to"
"$cafe" --headless --data-dir "$readonly_dir" --script "$work/steps.txt" 2> "$work/err"
status=$?
[ "$status" -eq 2 ] || fail "a data folder that cannot be written exited $status, expected 2: $(cat "$work/err")"
grep -q "cannot write to the data folder '$readonly_dir': .*; choose another with --data-dir" "$work/err" \
    || fail "the message does not give the folder, the reason and the way out: $(cat "$work/err")"

mkdir "$work/here"
(cd "$work/here" && env -u HOME -u XDG_DATA_HOME "$cafe" --headless --script "$work/steps.txt") 2> "$work/err" \
    || fail "a start without HOME exited $?: $(cat "$work/err")"
grep -q "saved files go to the current folder $work/here" "$work/err" || fail "no word on the data folder: $(cat "$work/err")"
[ -f "$work/here/playerProfile.json" ] || fail "the profile is not where the note says"

# The base directory rules: an empty XDG_DATA_HOME counts as unset and a relative one is ignored,
# so the data goes under HOME, never to the root of the file system or the current folder.
mkdir "$work/home" "$work/elsewhere"
root_had_cafe=$([ -e /cafe ] && echo yes)
for xdg in "" "relative/share"; do
  rm -rf "$work/home/.local"
  (cd "$work/elsewhere" && env XDG_DATA_HOME="$xdg" HOME="$work/home" "$cafe" --headless --script "$work/steps.txt") \
    2> "$work/err" || fail "a start with XDG_DATA_HOME='$xdg' exited $?: $(cat "$work/err")"
  if [ -z "$root_had_cafe" ] && [ -e /cafe ]; then
    rm -rf /cafe
    fail "with XDG_DATA_HOME='$xdg' the data went to the root of the file system, in /cafe"
  fi
  [ -f "$work/home/.local/share/cafe/cafe/playerProfile.json" ] ||
    fail "with XDG_DATA_HOME='$xdg' the profile is not under HOME: $(find "$work/elsewhere" | head)"
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "with XDG_DATA_HOME='$xdg' files went to the current folder"
done

# An empty --data-dir names no folder: refused, nothing saved in the current folder.
(cd "$work/elsewhere" && "$cafe" --headless --data-dir "" --script "$work/steps.txt") 2> "$work/err"
status=$?
[ "$status" -eq 2 ] || fail "--data-dir '' exited $status, expected 2: $(cat "$work/err")"
grep -q -- "--data-dir: the folder name is empty" "$work/err" || fail "the message: $(cat "$work/err")"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "--data-dir '' saved into the current folder"

# Two copies on one data folder would save over each other's files: while one runs, a second
# start is refused, naming the folder; once the first has ended, the folder can be used again.
mkfifo "$work/hold"
"$cafe" --headless --data-dir "$work/shared" --script - < "$work/hold" > "$work/first.out" 2> "$work/first.err" &
first=$!
exec 3> "$work/hold"
echo "frames 1" >&3
for _ in $(seq 100); do grep -q "^ok 1" "$work/first.out" && break; sleep 0.1; done
grep -q "^ok 1" "$work/first.out" || fail "the first copy did not start: $(cat "$work/first.err")"
"$cafe" --headless --data-dir "$work/shared" --script "$work/steps.txt" 2> "$work/err"
status=$?
echo "quit" >&3
exec 3>&-
wait "$first" || fail "the first copy exited $?: $(cat "$work/first.err")"
[ "$status" -eq 2 ] || fail "a second copy on the same folder exited $status, expected 2: $(cat "$work/err")"
grep -q "the data folder '$work/shared' is in use by another copy" "$work/err" || fail "the message: $(cat "$work/err")"
"$cafe" --headless --data-dir "$work/shared" --script "$work/steps.txt" 2> "$work/err" ||
  fail "the folder stays locked after the first copy ended: $(cat "$work/err")"

printf 'frames 1\ntap NoSuchObject\n' > "$work/failing.txt"
"$cafe" --headless --data-dir "$work/data" --script "$work/failing.txt" 2> "$work/err"
[ $? -eq 1 ] || fail "a failing step did not exit 1"
grep -q "failing.txt:2: 'tap NoSuchObject' failed: no active object" "$work/err" \
    || fail "a failing step is not named by file and line: $(cat "$work/err")"

printf 'click 2000 500\nframes 5\n' > "$work/outside.txt"
"$cafe" --headless --data-dir "$work/data" --script "$work/outside.txt" 2> "$work/err"
[ $? -eq 1 ] || fail "a click outside the screen did not fail the step"
grep -q "outside.txt:1: 'click 2000 500' failed: (2000, 500) is outside the screen.*1920 x 1080" "$work/err" \
    || fail "the message does not name the screen size: $(cat "$work/err")"
echo "data folder: ok"
