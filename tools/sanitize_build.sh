#!/usr/bin/env bash
# Configures (once) and builds the game and its tests with the address and undefined-behaviour
# sanitizers into ./build-sanitize (or $SANITIZE_BUILD_DIR), each report ending the program
# (-fno-sanitize-recover=all). The monkey soak (tools/monkey_soak.sh) runs this build.
# Extra arguments go to `cmake --build` (e.g. --target cafe).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir="${SANITIZE_BUILD_DIR:-$top/build-sanitize}"
if [ ! -f "$dir/CMakeCache.txt" ]; then
  launcher=()
  command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCAFE_SANITIZE=address,undefined "${launcher[@]}" > /dev/null
fi
cmake --build "$dir" -j "${JOBS:-5}" "$@"
