#!/usr/bin/env bash
# Steps from standard input that go wrong: a line that does not parse is answered 'bad N: ...'
# and ends the run with status 2, a step that fails is answered 'failed N: ...' and ends it with
# status 1; nothing after them runs, and standard error names the line the same way a script
# file's errors do.
source "$(dirname "$0")/../support/cli.sh"

run() {
    "$cafe" --headless --assets "$fixtures/ui" --scene Scenes/Demo --data-dir "$work/data" --script - \
        > "$work/out" 2> "$work/err"
}

printf 'frames 1\nfly away\nframes 5\n' | run
status=$?
[ "$status" -eq 2 ] || fail "a bad line ended the run with $status, expected 2: $(cat "$work/err")"
printf 'ok 1\nbad 2: unknown step (known: frames, wait, tap, click, pause, resume, screenshot, dump, quit)\n' \
    > "$work/expected"
cmp -s "$work/out" "$work/expected" || fail "the bad line was answered: $(cat "$work/out")"
grep -q "stdin:2: 'fly away': unknown step" "$work/err" || fail "standard error does not name the line: $(cat "$work/err")"

printf 'frames 1\ntap NoSuchObject\nframes 5\n' | run
status=$?
[ "$status" -eq 1 ] || fail "a failing step ended the run with $status, expected 1: $(cat "$work/err")"
printf "ok 1\nfailed 2: no active object at 'NoSuchObject'\n" > "$work/expected"
cmp -s "$work/out" "$work/expected" || fail "the failing step was answered: $(cat "$work/out")"
grep -q "stdin:2: 'tap NoSuchObject' failed: no active object" "$work/err" \
    || fail "standard error does not name the step: $(cat "$work/err")"

printf 'frames 1\nquit\nframes 5\n' | run
status=$?
[ "$status" -eq 0 ] || fail "quit ended the run with $status: $(cat "$work/err")"
[ "$(cat "$work/out")" = "$(printf 'ok 1\nok 2')" ] || fail "quit was answered: $(cat "$work/out")"
echo "pipe answers: ok"
