#!/usr/bin/env bash
# The seeded monkey soak under the address and undefined-behaviour sanitizers: builds the game
# with them (tools/sanitize_build.sh, into build-sanitize) and lets tests/support/monkey.py play
# it for the given game minutes (default 60). Every sanitizer report ends the game at once
# (-fno-sanitize-recover=all, halt_on_error) and fails the soak, and so does a leak at exit,
# an error or an unobserved task failure in the log, or a saved file that does not parse.
# Usage: tools/monkey_soak.sh [--minutes N] [--seed N] [--work DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
minutes=60
seed=1
work=""
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) minutes="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --work) work="$2"; shift 2 ;;
    *) echo "monkey_soak.sh: unknown flag '$1' (known: --minutes, --seed, --work)" >&2; exit 2 ;;
  esac
done
"$top/tools/sanitize_build.sh" --target cafe
dir="${SANITIZE_BUILD_DIR:-$top/build-sanitize}"
# Full stacks at each allocation, so that a leak report shows whose code made the leaked block,
# and the suppressions of leaks inside the SDL and font libraries (tools/lsan.supp).
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:fast_unwind_on_malloc=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$top/tools/lsan.supp:print_suppressions=1"
args=(--cafe "$dir/cafe" --minutes "$minutes" --seed "$seed")
# Half an hour of play or more goes everywhere: each screen opened, levels won and lost, packs bought.
if [ "${minutes%.*}" -ge 30 ]; then
  args+=(--require "Home,Play,settings,bank,upgrades,level finish,leave game,won,lost,purchase")
fi
[ -n "$work" ] && args+=(--work "$work")
python3 "$top/tests/support/monkey.py" "${args[@]}"
