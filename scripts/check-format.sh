#!/usr/bin/env bash
# Fails, naming the files, when a C++ source is not laid out as .clang-format says.
# Fix with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
mapfile -t files < <(find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -type f | sort)
if ! report=$("$format" --dry-run -Werror "${files[@]}" 2>&1); then
  printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/not formatted: \1/p' | sort -u >&2
  exit 1
fi
echo "${#files[@]} files formatted"
