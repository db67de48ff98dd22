#!/usr/bin/env bash
# The content generators of tools/ reproduce the committed assets byte for byte: each runs over a
# copy of assets/ in a scratch folder, and the copy must end as the committed tree is, with every
# file that a generator writes written again. A generator changed without its output committed,
# or an asset edited by hand that a generator owns, fails here with the files named.
source "$(dirname "$0")/../support/cli.sh"
top="$(cd "$(dirname "$0")/../.." && pwd)"

mkdir -p "$work/repo"
cp -r "$top/assets" "$work/repo/assets"
# Every copied file is older than the mark, so the files the generators write are told apart.
find "$work/repo/assets" -type f -exec touch -d '2000-01-01 00:00' {} +
touch -d '2000-01-02 00:00' "$work/mark"

python3 "$top/tools/make_location.py" "$work/repo" >/dev/null || fail "tools/make_location.py failed"
python3 "$top/tools/make_levels.py" "$work/repo" >/dev/null || fail "tools/make_levels.py failed"
python3 "$top/tools/play_assets.py" "$work/repo" >/dev/null || fail "tools/play_assets.py failed"
python3 "$top/tools/make_sounds.py" "$work/repo/assets/sounds" >/dev/null || fail "tools/make_sounds.py failed"

changed=$(diff -rq "$top/assets" "$work/repo/assets") ||
  fail "the generators' output differs from the committed assets (run the generator and commit its output):
$changed"
for expected in config/LocationConfig.json config/LevelConfig.json scenes/Play.json catalog.json \
  sounds/button_click.wav; do
  [ "$work/repo/assets/$expected" -nt "$work/mark" ] || fail "no generator wrote assets/$expected"
done
echo "generated assets: ok"
