#!/usr/bin/env bash
# The installed game runs on its own: `cmake --install` into a scratch prefix, the prefix then
# renamed, and the installed binary started headless from another folder, with the source and
# build folders out of its sight. It finds its assets beside itself, so it neither names nor
# needs the source folder. The build-tree binary runs from any folder too.
source "$(dirname "$0")/../support/cli.sh"
[ -n "$source" ] && [ -n "$build" ] || fail "usage: install.sh CAFE FIXTURES SOURCE CAFE_FIXTURES BUILD"

cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" 2>&1 || fail "the install failed: $(cat "$work/install.log")"
[ -x "$work/prefix/bin/cafe" ] || fail "no bin/cafe was installed"
[ -f "$work/prefix/share/cafe/assets/catalog.json" ] || fail "the assets were not installed beside it"
mv "$work/prefix" "$work/moved"

# Neither folder is written into the installed binary. A binary built with the sanitizers names
# its source files by design (their reports point at the source lines), so there it is not asked.
if [ -n "$sanitize" ]; then
    echo "install: built with the sanitizers ($sanitize), whose reports name the source files;" \
        "whether the binary names the source and build folders is not checked"
else
    for folder in "$source" "$build"; do
        if grep -q -F "$folder" "$work/moved/bin/cafe"; then fail "the installed binary names $folder"; fi
    done
fi

printf 'frames 5\ndump %s\nquit\n' "$work/dump.json" > "$work/script.txt"
mkdir -p "$work/elsewhere"

# Runs the moved binary from another folder; where the system lets a test hide folders (a mount
# namespace of its own), the source and build folders are covered by empty ones first.
run_installed() {
    (cd "$work/elsewhere" && "$work/moved/bin/cafe" --headless --data-dir "$work/data" --script "$work/script.txt")
}
if unshare -rm sh -c "mount -t tmpfs none '$source'" 2> /dev/null; then
    export -f run_installed
    export work
    unshare -rm bash -c "mount -t tmpfs none '$source' && { mount -t tmpfs none '$build' 2> /dev/null || true; } \
        && [ ! -e '$source/assets/catalog.json' ] && [ ! -e '$build/cafe' ] || exit 90; run_installed" \
        > "$work/out" 2>&1
    status=$?
    [ "$status" -ne 90 ] || fail "the source and build folders could not be hidden"
    echo "install: ran with the source and build folders hidden"
else
    run_installed > "$work/out" 2>&1
    status=$?
    echo "install: this system cannot hide folders; ran with the source folder in place"
fi
[ "$status" -eq 0 ] || fail "the installed binary exited $status: $(cat "$work/out")"
if grep -q "\[error\]" "$work/out"; then fail "errors were logged: $(cat "$work/out")"; fi
[ -f "$work/data/playerProfile.json" ] || fail "the installed game started no profile: $(cat "$work/out")"
python3 -c 'import json,sys
paths = [o["path"] for s in json.load(open(sys.argv[1]))["scenes"] for o in s["objects"]]
sys.exit(0 if "ProjectContext/BackgroundMusic" in paths else 1)' "$work/dump.json" \
    || fail "the installed game did not build its first scene from its assets"

# Without its assets beside it, the binary says so and how to give them.
mkdir -p "$work/alone/bin" && cp "$work/moved/bin/cafe" "$work/alone/bin/"
if (cd "$work/elsewhere" && "$work/alone/bin/cafe" --headless --data-dir "$work/data3" --script "$work/script.txt") \
    > "$work/alone.out" 2>&1; then
    fail "a binary without assets ran"
fi
grep -q "give one with --assets" "$work/alone.out" || fail "no clear message without assets: $(cat "$work/alone.out")"

# The build-tree binary, started from another folder, finds the repository's assets.
(cd "$work/elsewhere" && "$cafe" --headless --data-dir "$work/data2" --script "$work/script.txt") > "$work/out2" 2>&1 \
    || fail "the build-tree binary failed from another folder: $(cat "$work/out2")"
[ -f "$work/data2/playerProfile.json" ] || fail "the build-tree binary started no profile"
echo "install: ok"
