#!/usr/bin/env bash
# The program under a real Wayland compositor, Debian's weston, with Qt's
# Wayland platform and no X11 display to fall back to; driven over AT-SPI by
# wayland_walk.py, since weston takes no input from outside.
#   headless: weston's headless back-end, which has no seat (no keyboard,
#     pointer or clipboard for any client): the program starts, calculates
#     and reports that the copy found no clipboard.
#   seat: weston's X11 back-end, a compositor in a window of the virtual
#     display, whose seat takes the display's keyboard: the copy reaches the
#     compositor's clipboard, read back with wl-paste; Ctrl+L opens the
#     planner and Ctrl+P the print preview.
# Run: on_display.sh with_a11y.sh wayland.sh headless|seat PROGRAM
set -euo pipefail
mode=$1
program=$2
here=$(cd "$(dirname "$0")" && pwd)

fail() {
  echo "FAIL: $*" >&2
  if [ -s "${work:-}/program.log" ]; then
    echo "--- the program's output" >&2
    cat "$work/program.log" >&2
  fi
  exit 1
}
for tool in weston wl-paste; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (weston, wl-clipboard)"
done
[ -n "${XDG_RUNTIME_DIR:-}" ] || fail "no XDG_RUNTIME_DIR: run under with_a11y.sh"

work=$(mktemp -d)
weston_pid=
program_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

socket=mg-wayland-$$
case $mode in
headless) backend=(--backend=headless-backend.so) ;;
seat) backend=(--backend=x11-backend.so --use-pixman) ;;
*) fail "mode $mode: headless or seat" ;;
esac
weston "${backend[@]}" --socket="$socket" --idle-time=0 --no-config --width=1280 --height=1000 \
  >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 300); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$work/weston.log" >&2; fail "weston ended at start"; }
  sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston made no socket in 15 s"

mkdir -p "$work/home/config"
# Only Wayland: no X11 display for the program to fall back to.
env -u DISPLAY HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" LC_ALL=C.UTF-8 LANG=C.UTF-8 \
  WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$program" >"$work/program.log" 2>&1 &
program_pid=$!

status=0
WAYLAND_DISPLAY=$socket "${MG_A11Y_PYTHON:-/usr/bin/python3}" -B "$here/wayland_walk.py" \
  "$mode" "$program_pid" "$work" || status=$?
if [ "$status" -eq 0 ] && [ "$mode" = headless ]; then
  # Nothing can type Ctrl+Q without a seat: the program is ended from outside.
  kill "$program_pid"
  wait "$program_pid" || true
  program_pid=
elif [ "$status" -eq 0 ]; then
  # The walk ended the program with Ctrl+Q.
  for _ in $(seq 300); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$program_pid" 2>/dev/null && fail "the program did not end"
  wait "$program_pid" || fail "the program ended with status $?"
  program_pid=
fi
echo "--- the program's output" >&2
cat "$work/program.log" >&2
[ "$status" -eq 0 ] || { echo "--- weston's log" >&2; tail -20 "$work/weston.log" >&2; }
exit "$status"
