#!/usr/bin/env bash
# Builds Marrowgate in release mode and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
program=build/release/src/app/marrowgate
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Built $program, but there is no display to show it on."
  echo "Start it from a desktop session, or try: build/release/src/cli/marrowgate-schedule --help"
  exit 0
fi
exec "$program" "$@"
