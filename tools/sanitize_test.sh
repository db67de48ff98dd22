#!/usr/bin/env bash
# The whole test suite under the address and undefined-behaviour sanitizers, leaks included
# (`make test-sanitize`): builds ./build-sanitize (tools/sanitize_build.sh) and runs every test
# there, JOBS (default 5) at a time. Each sanitizer report ends its program, so it fails its
# test; the leak checker ignores only the third-party start-up code of tools/lsan.supp. A
# whole-program test that cannot run under the sanitizers says why and counts as skipped.
#
# After ctest's own summary, each failed test is listed with the first line that tells why (the
# sanitizer's error, a FAIL: line or a test failure) and, for a leak, the first frame of our own
# code that allocated it. The whole output is in build-sanitize/Testing/Temporary/LastTest.log.
# Extra arguments go to ctest (e.g. -R IAPManager).
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir="${SANITIZE_BUILD_DIR:-$top/build-sanitize}"
"$top/tools/sanitize_build.sh" || exit 1
cd "$dir" || exit 1
ctest -j "${JOBS:-5}" --timeout 900 --output-on-failure "$@"
status=$?
if [ "$status" -ne 0 ] && [ -f Testing/Temporary/LastTest.log ]; then
  echo
  echo "sanitizer suite: why each failed test failed (full output: $dir/Testing/Temporary/LastTest.log)"
  awk '
    function trim(text) { sub(/^[ \t]*(#[0-9]+ 0x[0-9a-f]+ in )?/, "", text); return substr(text, 1, 240) }
    /^[0-9]+\/[0-9]+ Test: / { name = $3; why = ""; report = ""; where = ""; next }
    why == "" && /^FAIL:|: Failure$|^SKIP:|fuzz finding:/ { why = trim($0) }
    report == "" && /ERROR: [A-Za-z]+Sanitizer|runtime error:|ASan runtime/ { report = trim($0) }
    where == "" && report ~ /LeakSanitizer/ && / in .*(^|[ \/])(engine|game|app|tests)\/[^ ]*:[0-9]+/ &&
      !/AsyncOperation\.h|new_allocator|shared_ptr|std_function/ { where = trim($0) }
    /^Test Failed\./ {
      printf "  %s\n", name
      if (why != "") printf "      %s\n", why
      if (report != "" && index(why, substr(report, 1, 80)) == 0) printf "      %s\n", report
      if (where != "") printf "      first allocation in our code: %s\n", where
      if (why == "" && report == "") printf "      (no report line found; see the log)\n"
    }
  ' Testing/Temporary/LastTest.log
fi
exit "$status"
