#!/usr/bin/env bash
# The fuzz targets of tests/fuzz (the save files, the settings store, the sandbox store's file of
# unconfirmed purchases, the authored assets and the driver's script and command line).
#
#   tools/fuzz.sh replay NAME BINARY   feed target NAME's seed corpus to BINARY (the normal
#                                      build's replaying executable; a test of `make test`)
#   tools/fuzz.sh run [SECONDS] [NAMES...]
#                                      build the targets with clang, libFuzzer, ASan and UBSan in
#                                      build-fuzz/, then fuzz each for SECONDS (default 600), at
#                                      most FUZZ_JOBS (default 4) at a time; prints executions and
#                                      crashes per target and fails when any crashed
#   tools/fuzz.sh smoke                the same for a few seconds each (FUZZ_SMOKE_SECONDS, 5)
#
# Inputs go up to 1 MB and mutations use tests/fuzz/formats.dict, so deep nesting and long keys
# are reached. Crashes are kept in build-fuzz/crashes/NAME/; replay one with
# `build/fuzz/fuzz_NAME FILE` (or build-fuzz/fuzz/fuzz_NAME FILE under the sanitizers).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
TARGETS=(Profile Location Settings Catalog Config ObjectTree Script CommandLine SandboxStore)

# The real files each target starts from.
seeds_of() {
  cd "$top"
  case "$1" in
    Profile) ls tests/fuzz/seeds/profile/* tests/fixtures/saves/*.json ;;
    Location) ls tests/fuzz/seeds/location/* ;;
    Settings) ls tests/fuzz/seeds/settings/* ;;
    Catalog) ls assets/catalog.json tests/fixtures/*/catalog.json ;;
    Config) ls assets/config/*.json tests/fixtures/location/*.json tests/fixtures/*/config/*.json ;;
    ObjectTree) find assets/scenes assets/play assets/templates tests/fixtures/*/scenes tests/fixtures/*/templates \
                  -name '*.json' 2>/dev/null | sort ;;
    Script) ls tests/fuzz/seeds/script/* ;;
    CommandLine) ls tests/fuzz/seeds/commandline/* ;;
    SandboxStore) ls tests/fuzz/seeds/sandboxstore/* ;;
    *) echo "fuzz: unknown target $1" >&2; return 1 ;;
  esac | sed "s|^|$top/|"
}

# Inputs past the loaders' limits: nesting far past the JSON limit, a long key, a wide array.
write_limit_seeds() {
  local dir=$1
  mkdir -p "$dir"
  { printf '%.0s[' $(seq 1 100000); } > "$dir/limit-deep-arrays.json"
  { printf '%.0s{"a":' $(seq 1 600); printf '1'; printf '%.0s}' $(seq 1 600); } > "$dir/limit-deep-objects.json"
  { printf '{"'; head -c 200000 /dev/zero | tr '\0' k; printf '": 1}'; } > "$dir/limit-long-key.json"
  { printf '['; for _ in $(seq 1 1000); do printf '123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789,'; done; printf '0]'; } > "$dir/limit-wide.json"
}

fill_corpus() {
  local name=$1 dir=$2
  mkdir -p "$dir"
  seeds_of "$name" | while read -r f; do cp "$f" "$dir/$(echo "${f#$top/}" | tr '/' '_')"; done
  write_limit_seeds "$dir"
}

case "${1:-}" in
  replay)
    name=$2 binary=$3
    corpus=$(mktemp -d)
    trap 'rm -rf "$corpus"' EXIT
    fill_corpus "$name" "$corpus"
    "$binary" "$corpus"
    ;;
  run|smoke)
    if [ "$1" = smoke ]; then seconds=${FUZZ_SMOKE_SECONDS:-5}; shift; else shift; seconds=${1:-600}; shift || true; fi
    names=("$@")
    [ ${#names[@]} -eq 0 ] && names=("${TARGETS[@]}")
    jobs=${FUZZ_JOBS:-4}
    [ "$jobs" -gt 4 ] && jobs=4
    if ! command -v clang++ >/dev/null; then
      echo "fuzz: clang++ is not installed (tools/setup.sh installs it)" >&2
      exit 1
    fi
    out="$top/build-fuzz"
    if [ ! -f "$out/CMakeCache.txt" ]; then
      cmake -S "$top" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCAFE_FUZZ=ON \
        $(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache) >/dev/null
    fi
    cmake --build "$out" -j "${BUILD_JOBS:-5}" --target $(printf 'fuzz_%s ' "${names[@]}") >"$out/build.log" 2>&1 ||
      { tail -40 "$out/build.log"; exit 1; }
    mkdir -p "$out/logs" "$out/crashes"
    # The targets save through fsync on every input: in memory that costs nothing, so the
    # scratch folders go there when it can be had.
    [ -w /dev/shm ] && export TMPDIR=/dev/shm
    run_one() {
      local name=$1 corpus="$out/corpus/$1" crashes="$out/crashes/$1"
      [ -d "$corpus" ] || fill_corpus "$name" "$corpus"
      mkdir -p "$crashes"
      (cd "$crashes" && ASAN_OPTIONS=detect_leaks=0 "$out/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=1048576 \
        -rss_limit_mb=2048 -timeout=30 -dict="$top/tests/fuzz/formats.dict" -print_final_stats=1 \
        -artifact_prefix="$crashes/" "$corpus" >"$out/logs/$name.log" 2>&1) || true
    }
    running=0
    for name in "${names[@]}"; do
      run_one "$name" &
      running=$((running + 1))
      if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
    done
    wait
    total=0 failed=0
    for name in "${names[@]}"; do
      execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$name.log" | grep -o '[0-9]*$' || echo 0)
      found=$(find "$out/crashes/$name" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
      total=$((total + ${execs:-0}))
      printf 'fuzz %-12s %12s executions in %ss, %s crashes\n' "$name" "${execs:-0}" "$seconds" "$found"
      if [ "$found" -gt 0 ] || [ "${execs:-0}" -eq 0 ]; then
        failed=$((failed + 1))
        grep -m5 -E 'ERROR|finding|SUMMARY' "$out/logs/$name.log" || true
      fi
    done
    echo "fuzz: $total executions over ${#names[@]} targets, $failed failing"
    [ "$failed" -eq 0 ]
    ;;
  *)
    sed -n '2,19p' "$0"
    exit 2
    ;;
esac
