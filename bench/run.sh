#!/usr/bin/env bash
# Builds the benchmarks (preset "bench": Release, no tests), runs them and
# prints one table: each figure beside its limit from the same run, the ratio
# and the budget, "MISSED" where a budget is missed. Takes a few minutes.
#
#   bench/run.sh
#
# Without a display it runs itself on a virtual one (xvfb-run), where the
# start-up figure and the office's windows live; the window benchmarks run on
# Qt's offscreen platform either way. The export through a real office uses a
# LibreOffice of its own (temporary profile and pipe), ended when the run ends.
# The raw results (JSON and logs) stay in build/bench/results.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

if [[ -z "${DISPLAY:-}" && -z "${MG_BENCH_NO_XVFB:-}" ]] && command -v xvfb-run > /dev/null; then
  export MG_BENCH_NO_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi

results="$root/build/bench/results"
mkdir -p "$results"
rm -f "$results"/*.json "$results"/*.log

echo "building (preset bench)..." >&2
{ cmake --preset bench && cmake --build --preset bench --target benchmarks; } \
  > "$results/build.log" 2>&1 || { tail -n 30 "$results/build.log" >&2; exit 1; }
bin="$root/build/bench/bench"

# Medians of five repetitions, interleaved at random so that a slow spell of
# the machine falls on figures and limits alike.
common=(--benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
        --benchmark_report_aggregates_only=true --benchmark_min_time=0.2
        --benchmark_out_format=json)
run() {
  local name=$1
  echo "running $name..." >&2
  "$bin/$name" "${common[@]}" --benchmark_out="$results/$name.json" > "$results/$name.log" 2>&1 \
    || echo "$name failed; see $results/$name.log" >&2
}

QT_QPA_PLATFORM=offscreen run bench_engine
QT_QPA_PLATFORM=offscreen run bench_planner
run bench_cli
QT_QPA_PLATFORM=offscreen run bench_window
QT_QPA_PLATFORM=offscreen run bench_planner_window
QT_QPA_PLATFORM=offscreen run bench_compare_window
if [[ -n "${DISPLAY:-}" ]]; then
  run bench_process
else
  QT_QPA_PLATFORM=offscreen run bench_process
fi

# The office: in a process group of its own, so that the whole of it ends here.
office_group=""
office_profile=""
pipe=""
stop_office() {
  if [[ -n "$office_group" ]]; then
    kill -TERM -- "-$office_group" 2> /dev/null || true
    for _ in $(seq 50); do
      kill -0 -- "-$office_group" 2> /dev/null || break
      sleep 0.2
    done
    kill -KILL -- "-$office_group" 2> /dev/null || true
    office_group=""
  fi
  [[ -n "$office_profile" ]] && rm -rf "$office_profile"
  office_profile=""
  # The socket of the office's pipe outlives a terminated office.
  [[ -n "$pipe" && -S "/tmp/OSL_PIPE_$(id -u)_$pipe" ]] && rm -f "/tmp/OSL_PIPE_$(id -u)_$pipe"
  return 0
}
trap stop_office EXIT

if command -v soffice > /dev/null; then
  office_profile="$(mktemp -d)"
  pipe="marrowgate-bench-$$"
  visibility=()
  [[ -z "${DISPLAY:-}" ]] && visibility=(--headless)
  setsid soffice "${visibility[@]}" --norestore --nologo --nodefault \
    "--accept=pipe,name=$pipe;urp;" "-env:UserInstallation=file://$office_profile" \
    < /dev/null > "$results/office.log" 2>&1 &
  office_group=$!
  # The export connects to this office alone: it waits for it to accept and
  # never starts one of its own ("true" in place of the office program). The
  # figures of an office start use soffice on a profile and pipe of their own.
  MARROWGATE_OFFICE="$(command -v true)" MARROWGATE_OFFICE_PIPE="$pipe" \
    MARROWGATE_OFFICE_PROFILE="$office_profile" MG_BENCH_SOFFICE="$(command -v soffice)" \
    QT_QPA_PLATFORM=offscreen run bench_export
  stop_office
else
  echo "no soffice: the export through a real office is not measured" >&2
  QT_QPA_PLATFORM=offscreen run bench_export
fi

"$bin/bench_table" --date "$(date -u '+%Y-%m-%d %H:%M UTC')" --cores "$(nproc)" "$results"/*.json
