# The shared start of the whole-program test scripts in tests/cli, sourced by each of them.
# It reads the script's own arguments: $1 the cafe executable, $2 the test fixtures folder.
# It gives $cafe, $fixtures, a scratch folder $work that is removed at exit, and fail().
set -u
cafe="$1"
fixtures="${2:-}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
