# Shared steps of the tests in tests/cli that play the game in a real window, sourced after
# cli.sh. on_virtual_display runs the whole test again on a virtual X display of its own; game_start starts the game there with its steps read from a pipe, and
# step sends one and waits for its answer. probe runs support/window_probe.py, which looks at
# the window from outside (with the system's Python and its X client library).
probe_py="$(dirname "${BASH_SOURCE[0]}")/window_probe.py"

# Processes the test started on the display, ended with it (whatever way the test ends).
background_pids=()
end_background() {
    local pid
    for pid in "${background_pids[@]}"; do kill "$pid" 2> /dev/null; done
    rm -rf "$work"
}

on_virtual_display() {
    if [ -n "${CAFE_ON_VIRTUAL_DISPLAY:-}" ]; then
        trap end_background EXIT
        return 0
    fi
    for tool in Xvfb xdotool /usr/bin/python3; do
        command -v "$tool" > /dev/null || fail "$tool is missing (tools/setup.sh installs it)"
    done
    /usr/bin/python3 -c 'import Xlib' 2> /dev/null || fail "python3-xlib is missing (tools/setup.sh installs it)"
    CAFE_ON_VIRTUAL_DISPLAY=1 bash "$(dirname "${BASH_SOURCE[0]}")/on_display.sh" timeout 120 bash "$0" "$@"
    exit $?
}

probe() { /usr/bin/python3 "$probe_py" "$@"; }

# game_start FLAGS...: the game in a window, steps from $work/steps, answers in $work/answers,
# its log in $work/err; $game is its process and $window its window once it is there.
game_start() {
    rm -f "$work/steps" "$work/answers"
    mkfifo "$work/steps"
    "$cafe" --script - "$@" < "$work/steps" > "$work/answers" 2> "$work/err" &
    game=$!
    background_pids+=("$game")
    exec 3> "$work/steps"
    steps_sent=0
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name '^cafe$' 2> /dev/null | head -1)
        [ -n "$window" ] && break
        kill -0 "$game" 2> /dev/null || break
        sleep 0.1
    done
    [ -n "$window" ] || fail "the window never came up: $(cat "$work/err")"
}

# step LINE: sends one step and waits (at most 30 s) until it is answered with 'ok'.
step() {
    steps_sent=$((steps_sent + 1))
    printf '%s\n' "$1" >&3
    for _ in $(seq 600); do
        if grep -q "^\(ok\|failed\|bad\) $steps_sent\b" "$work/answers"; then
            grep -q "^ok $steps_sent\$" "$work/answers" || fail "'$1': $(grep "^[a-z]* $steps_sent\b" "$work/answers")"
            return 0
        fi
        kill -0 "$game" 2> /dev/null || fail "the game ended before it answered '$1': $(tail -5 "$work/err")"
        sleep 0.05
    done
    fail "no answer to '$1' within 30 s"
}

# game_end: quits the game and checks that it ended with status 0.
game_end() {
    printf 'quit\n' >&3
    exec 3>&-
    wait "$game" || fail "the game exited $?: $(grep -v '^\[info\]' "$work/err" | head -5)"
}
