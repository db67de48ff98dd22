#!/usr/bin/env bash
# on_display.sh COMMAND [ARG...]: runs the command on a virtual X display of its own (1920x1080)
# and answers its exit status. The server picks a free display number itself and writes it to a
# file once it takes connections, so that tests running side by side never share a display, nor
# start a second server on a number in use (a server that fails to start on a busy number can
# take the running one's socket away with it).
scratch=$(mktemp -d)
Xvfb -displayfd 9 -screen 0 1920x1080x24 -nolisten tcp 9> "$scratch/display" 2> "$scratch/xvfb.err" &
server=$!
number=""
for _ in $(seq 100); do
    number=$(head -1 "$scratch/display" 2> /dev/null)
    [ -n "$number" ] && break
    kill -0 "$server" 2> /dev/null || break
    sleep 0.05
done
if [ -z "$number" ]; then
    echo "the virtual display did not start: $(cat "$scratch/xvfb.err")" >&2
    kill "$server" 2> /dev/null
    rm -rf "$scratch"
    exit 1
fi
DISPLAY=":$number" "$@"
status=$?
kill "$server" 2> /dev/null
wait "$server" 2> /dev/null
rm -rf "$scratch"
exit "$status"
