#!/usr/bin/env bash
# Checks that every C++ file of the repository is laid out as .clang-format says, and names each
# file that is not, with the command that lays it out. It uses Debian's clang-format (the version
# that tools/setup.sh installs), since another version can lay out the same file differently.
#   tools/format_check.sh          check every tracked .cpp and .h file
#   tools/format_check.sh FILE...  check only these files
set -euo pipefail

top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

if ! command -v clang-format >/dev/null; then
  echo "format_check: clang-format is missing; install it with tools/setup.sh (Debian's clang-format)" >&2
  exit 2
fi

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi

# clang-format names each line it would change as "FILE:LINE:COL: warning: ...". Four batches
# at a time keep the check to a few seconds over the whole tree; each batch writes its own file
# so that the names of two batches cannot run into each other.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
printf '%s\0' "${files[@]}" |
  xargs -0 -P 4 -n 40 sh -c 'clang-format --dry-run --style=file "$@" > "$(mktemp -p "$0")" 2>&1 || true' "$scratch"
mapfile -t unformatted < <(cat "$scratch"/* /dev/null |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: .*clang-format-violations.*/\1/p' | sort -u)

if [ ${#unformatted[@]} -gt 0 ]; then
  printf 'format_check: %s\n' "${unformatted[@]}" >&2
  echo "format_check: ${#unformatted[@]} file(s) are not laid out as .clang-format says;" \
    "lay them out with: clang-format -i --style=file FILE..." >&2
  exit 1
fi
echo "format_check: ok (${#files[@]} files)"
