#!/usr/bin/env bash
# Fails, naming the files, when a CMake file is not laid out as .cmake-format.yaml says.
# Fix with: cmake-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CMAKE_FORMAT:-cmake-format}
mapfile -t files < <(git ls-files '*CMakeLists.txt' '*.cmake' 2>/dev/null ||
  find . -path ./build -prune -o \( -name CMakeLists.txt -o -name '*.cmake' \) -print)
status=0
for f in "${files[@]}"; do
  "$format" --check "$f" >/dev/null 2>&1 || { echo "not formatted: $f" >&2; status=1; }
done
[ "$status" -eq 0 ] && echo "${#files[@]} CMake files formatted"
exit "$status"
