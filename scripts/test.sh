#!/usr/bin/env bash
# Builds Marrowgate and runs the whole test suite.
#   scripts/test.sh            the everyday build (the CI build when CI=true)
#   scripts/test.sh asan       the same suite under AddressSanitizer + UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."
default=dev
[ "${CI:-}" = true ] && default=ci
preset=${1:-$default}

scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
