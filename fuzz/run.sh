#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs each for a bounded time.
#   fuzz/run.sh [seconds]     seconds per target, 60 by default
# Starts from the seeds in fuzz/corpus/<target>/ (which it never changes) and
# keeps what it finds in build/fuzz/corpus/<target>/. Exits non-zero as soon as
# a target crashes, hangs past the timeout, runs out of memory or trips a
# sanitizer; the reproducer is left in build/fuzz/artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
case $seconds in
  '' | *[!0-9]*) echo "usage: fuzz/run.sh [seconds]" >&2; exit 2 ;;
esac

scripts/install-deps.sh
build=build/fuzz
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2

# Per target: longest input in bytes, seconds before an input counts as hung.
# The calculation's slowest legitimate input, a tenure of 32766 months, takes
# about 1.5 s under the sanitizers, a loan model of 32767 rows with its cost
# about as long; the timeout leaves room for a slow machine.
# The targets on Qt's GUI (settings_restore, cursor_file, skin) make a window
# or a picture for each input, the restore calculating up to 32767 rows.
# Their leak check stays off, during the run and at its end: Qt keeps caches
# (fonts, styles, pictures) and the offscreen platform's objects for the
# whole run, which the check would take for leaks.
declare -A max_len=([text_to_number]=512 [calculate]=512 [loan_terms]=1024 [loan_file]=4096
                    [settings_restore]=4096 [cursor_file]=8192 [skin]=4096)
declare -A timeout=([text_to_number]=10 [calculate]=30 [loan_terms]=30 [loan_file]=10
                    [settings_restore]=60 [cursor_file]=10 [skin]=30)
declare -A leaks=([text_to_number]=1 [calculate]=1 [loan_terms]=1 [loan_file]=1
                  [settings_restore]=0 [cursor_file]=0 [skin]=0)

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:allocator_may_return_null=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

for target in text_to_number calculate loan_terms loan_file settings_restore cursor_file skin; do
  corpus=$build/corpus/$target
  artifacts=$build/artifacts/$target
  mkdir -p "$corpus" "$artifacts"
  echo "fuzz: $target for ${seconds}s"
  if ! ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=${leaks[$target]}" \
      "$build/$target" "$corpus" "fuzz/corpus/$target" \
      -max_total_time="$seconds" -max_len="${max_len[$target]}" \
      -timeout="${timeout[$target]}" -rss_limit_mb=2048 \
      -artifact_prefix="$artifacts/" -print_final_stats=1; then
    echo "fuzz: $target failed; reproduce with $build/$target $artifacts/<file>" >&2
    exit 1
  fi
done
echo "fuzz: no failures"
