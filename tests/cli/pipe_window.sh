#!/usr/bin/env bash
# Steps from standard input in a real window on a virtual X display: the window keeps drawing
# while it waits for a line, each step is answered when it has run, and 'quit' ends the run.
source "$(dirname "$0")/../support/cli.sh"
for tool in Xvfb; do
    command -v "$tool" > /dev/null || fail "$tool is missing (tools/setup.sh installs it)"
done

# The second step comes a while after the first: the window draws frames meanwhile.
(printf 'frames 2\n'; sleep 2; printf 'dump -\nquit\n') | bash "$(dirname "$0")/../support/on_display.sh" timeout 60 \
    "$cafe" --assets "$fixtures/ui" --scene Scenes/Demo --data-dir "$work/data" --script - \
    > "$work/out" 2> "$work/err"
status=$?
[ "$status" -eq 0 ] || fail "the window run exited $status: $(cat "$work/err")"
[ "$(sed -n 1p "$work/out")" = "ok 1" ] || fail "the first answer: $(head -c 300 "$work/out")"
grep -q '^{"frame":[0-9]*,.*"path":"Canvas/Side/PlayButton"' <(sed -n 2p "$work/out") \
    || fail "the dump is not one line of the window's tree: $(sed -n 2p "$work/out" | head -c 300)"
frame=$(sed -n 2p "$work/out" | grep -o '^{"frame":[0-9]*' | grep -o '[0-9]*$')
[ "$frame" -gt 5 ] || fail "the window drew only $frame frames while it waited for the second line"
[ "$(sed -n 3,4p "$work/out")" = "$(printf 'ok 2\nok 3')" ] || fail "the last answers: $(sed -n 3,4p "$work/out")"
[ "$(wc -l < "$work/out")" -eq 4 ] || fail "standard output carries more than the answers"
echo "pipe window: ok"
