#!/usr/bin/env bash
# The executable's flags: help and version succeed, a wrong flag or script line fails with
# status 2 and a message that names it.
source "$(dirname "$0")/../support/cli.sh"

"$cafe" --help > "$work/help" || fail "--help exited $?"
grep -q -- "--headless" "$work/help" || fail "--help does not list --headless"
"$cafe" --version > "$work/version" || fail "--version exited $?"
grep -q "^cafe " "$work/version" || fail "--version printed: $(cat "$work/version")"

"$cafe" --bogus 2> "$work/err"
status=$?
[ "$status" -eq 2 ] || fail "--bogus exited $status, expected 2"
grep -q -- "--bogus" "$work/err" || fail "the message does not name --bogus: $(cat "$work/err")"

printf 'frames 2\nfly away\n' > "$work/bad.txt"
"$cafe" --headless --script "$work/bad.txt" 2> "$work/err"
status=$?
[ "$status" -eq 2 ] || fail "a bad script line exited $status, expected 2"
grep -q "bad.txt:2: 'fly away'" "$work/err" || fail "the message does not name the line: $(cat "$work/err")"

"$cafe" --headless --data-dir "$work/data" --scene NoSuchScene 2> "$work/err"
status=$?
[ "$status" -eq 2 ] || fail "an unknown scene exited $status, expected 2"
grep -q "NoSuchScene" "$work/err" || fail "the message does not name the scene: $(cat "$work/err")"
echo "command line: ok"
