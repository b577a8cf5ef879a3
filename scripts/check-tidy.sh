#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the program's sources with the compile
# commands of a configured build, two at a time, and fails naming every
# finding. Usage: scripts/check-tidy.sh [BUILD_DIR]   (default build/ci)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}
tidy=${CLANG_TIDY:-clang-tidy}
[ -f "$build/compile_commands.json" ] ||
  { echo "check-tidy: no $build/compile_commands.json; configure that build first" >&2; exit 2; }
command -v "$tidy" >/dev/null || { echo "check-tidy: $tidy is not installed" >&2; exit 2; }
report=$(mktemp)
trap 'rm -f "$report"' EXIT
mapfile -t files < <(find src -name '*.cpp' -type f | sort)
# A file that does not compile is a finding too: clang-tidy then exits non-zero.
if ! printf '%s\0' "${files[@]}" |
  xargs -0 -P2 -n4 "$tidy" -p "$build" --quiet --warnings-as-errors='*' >"$report" 2>&1; then
  grep -E 'error:|warning:' "$report" >&2 || cat "$report" >&2
  echo "check-tidy: findings in the sources (above)" >&2
  exit 1
fi
echo "${#files[@]} sources clean under clang-tidy"
