#!/usr/bin/env bash
# Fails when a translation is not complete and current: lupdate, run over the
# sources into a copy of each .ts, must leave the copy as it is, with no
# entry unfinished (a new or changed text) nor obsolete or vanished (a text
# gone from the sources). scripts/update-translations.sh brings them up to date.
# Run: check_translations.sh LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail
lupdate=$1
source_dir=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  (cd "$source_dir" && "$lupdate" -silent -locations none -extensions cpp,h src -ts "$work/$name")
  for kind in unfinished obsolete vanished; do
    count=$(grep -c "type=\"$kind\"" "$work/$name" || true)
    if [ "$count" -gt 0 ]; then
      echo "$name: $count $kind entries:" >&2
      grep -B2 "type=\"$kind\"" "$work/$name" | grep -o '<source>.*</source>' | head -20 >&2
      status=1
    fi
  done
  if ! diff -u "$ts" "$work/$name" >"$work/$name.diff"; then
    echo "$name is not what lupdate makes of the sources:" >&2
    head -40 "$work/$name.diff" >&2
    status=1
  fi
  # Every entry has a translation, which is no copy of an empty one.
  empty=$(grep -c '<translation></translation>\|<translation/>' "$work/$name" || true)
  [ "$empty" -eq 0 ] || { echo "$name: $empty empty translations" >&2; status=1; }
  entries=$(grep -c '<message' "$work/$name" || true)
  [ "$entries" -gt 0 ] || { echo "$name: no entries at all" >&2; status=1; }
  echo "$name: $entries entries checked"
done
[ "$status" -eq 0 ] || echo "run scripts/update-translations.sh, then translate what is unfinished" >&2
exit $status
