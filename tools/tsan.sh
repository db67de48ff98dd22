#!/usr/bin/env bash
# The stand-in SDKs (store, ads, crash reporting, analytics) deliver from their own threads:
# builds the engine's tests with clang and ThreadSanitizer in build-tsan/ and runs their tests,
# the bulk deliveries of SdkDeliveryStressTests among them, failing on the first race reported.
#   tools/tsan.sh [GTEST_FILTER]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out="$top/build-tsan"
filter=${1:-'*Sdk*:*SandboxStore*:*CrashReporter*:*Analytics*'}
if ! command -v clang++ >/dev/null; then
  echo "tsan: clang++ is not installed (tools/setup.sh installs it)" >&2
  exit 1
fi
if [ ! -f "$out/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCAFE_SANITIZE=thread \
    $(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache) >/dev/null
fi
cmake --build "$out" -j "${BUILD_JOBS:-5}" --target engine_tests >"$out/build.log" 2>&1 || { tail -40 "$out/build.log"; exit 1; }
# Repeated, so that the threads meet in many orders.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}" \
  "$out/tests/engine_tests" --gtest_filter="$filter" --gtest_repeat="${TSAN_REPEAT:-5}" --gtest_brief=1 2>&1 | tee "$out/tsan.log" | tail -20
status=${PIPESTATUS[0]}
races=$(grep -c 'WARNING: ThreadSanitizer' "$out/tsan.log" || true)
echo "tsan: $races race reports; exit status $status"
[ "$status" -eq 0 ] && [ "$races" -eq 0 ]
