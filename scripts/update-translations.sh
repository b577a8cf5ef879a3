#!/usr/bin/env bash
# Brings every translation (translations/marrowgate_*.ts) up to date with the
# texts in the sources: new texts come in unfinished, texts no longer in the
# sources are dropped. Translate the unfinished ones (Qt Linguist, or by hand:
# fill <translation> and remove type="unfinished"), then build: the test
# translations_complete fails while any is left.
#   scripts/update-translations.sh [LUPDATE]
# or: cmake --build --preset dev --target update_translations
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${1:-}
if [ -z "$lupdate" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
      lupdate=$candidate
      break
    fi
  done
fi
[ -n "$lupdate" ] || { echo "update-translations: no lupdate (package qt6-l10n-tools)" >&2; exit 1; }
for ts in translations/marrowgate_*.ts; do
  language=$(basename "$ts" .ts)
  language=${language#marrowgate_}
  "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h -source-language en \
    -target-language "$language" src -ts "$ts"
  unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
  echo "$ts: $unfinished unfinished"
done
