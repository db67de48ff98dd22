# The shared start of the whole-program test scripts in tests/cli, sourced by each of them.
# It reads the script's own arguments: $1 the cafe executable, $2 the test fixtures folder,
# $3 the source folder, $4 the executable with the fixture scenes' types (cafe_fixtures) and $5
# the build folder. It gives $cafe, $fixtures, $source, $cafe_fixtures, $build, a scratch folder
# $work that is removed at exit, fail(), skip() and $sanitize: the sanitizers the binaries are
# built with (CAFE_SANITIZE, which the sanitizer build's tests are given; empty otherwise).
set -u
cafe="$1"
fixtures="${2:-}"
source="${3:-}"
cafe_fixtures="${4:-}"
build="${5:-}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# For a test that cannot run here: it says why, and ctest counts it as skipped (SKIP_RETURN_CODE).
skip() { echo "SKIP: $*"; exit 77; }
sanitize="${CAFE_SANITIZE:-}"
