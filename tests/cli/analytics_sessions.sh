#!/usr/bin/env bash
# Two headless starts of the real game in one data folder: the settings file counts both starts
# ("PlayerSessionNumber" 2) and each quit leaves one "playtime_min" record in the analytics file,
# with "session_number" 1 and then 2. A pause of two minutes in the first run is counted.
source "$(dirname "$0")/../support/cli.sh"

printf 'frames 5\nwait 120\npause\nframes 2\nresume\nframes 5\nquit\n' > "$work/first.txt"
printf 'frames 5\nquit\n' > "$work/second.txt"

"$cafe" --headless --data-dir "$work/data" --script "$work/first.txt" 2> "$work/err" || fail "first start exited $?: $(cat "$work/err")"
"$cafe" --headless --data-dir "$work/data" --script "$work/second.txt" 2> "$work/err" || fail "second start exited $?: $(cat "$work/err")"
if grep -q "\[error\]" "$work/err"; then fail "errors were logged: $(cat "$work/err")"; fi

python3 - "$work/data" <<'PY' || fail "the counters or records are wrong"
import json, sys
data = sys.argv[1]
settings = json.load(open(data + "/settings.json"))
assert settings["PlayerSessionNumber"] == 2, settings
assert abs(settings["TotalPlaytime"] - 120) < 1, settings
records = [json.loads(line) for line in open(data + "/analytics.jsonl")]
playtimes = [r["parameters"] for r in records if r["name"] == "playtime_min"]
assert [p["session_number"] for p in playtimes] == [1, 2], records
assert list(playtimes[0]) == ["time", "session_number", "session_duration"], playtimes[0]
assert abs(playtimes[0]["time"] - 2.0) < 0.02, playtimes[0]
assert abs(playtimes[1]["time"] - 2.0) < 0.02, playtimes[1]
PY
echo "analytics sessions: ok"
