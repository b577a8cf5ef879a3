#!/usr/bin/env bash
# Drives the built program in a real window, as a user would, finding its
# controls by accessible name: the window shows centred, frame included;
# types a loan, presses "Calculate EMI" and reads the EMI as a screen reader
# does; copies the results and reads the clipboard from outside the program,
# then saves them through the real save dialog; a selection in a box outlives
# the box's context menu. With MG_WINDOW_MANAGER=openbox it all runs under
# openbox, and at the end the window is closed during an export into an
# office of the test's own, which must end the program.
# Run on a virtual display with the accessibility bus:
#   on_display.sh with_a11y.sh real_window.sh PROGRAM [SCREENSHOT]
set -euo pipefail
program=$1
screenshot=${2:-}
window_manager=${MG_WINDOW_MANAGER:-}
work=$(mktemp -d)
pid=
wm_pid=
office_pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  stop_test_office
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/drive.sh"
if [ -n "$window_manager" ]; then
  [ "$window_manager" = openbox ] || fail "unknown window manager $window_manager"
  start_window_manager
  start_test_office
fi
steps=(centred loan calculate)
[ -n "$screenshot" ] && steps+=("screenshot=$screenshot")
steps+=(copy save-text remembered selection)
if [ -n "$window_manager" ]; then steps+=(close-during-export); else steps+=(quit); fi
start_program "$program"
drive "${steps[@]}"
finish_program
echo "real window${window_manager:+ under $window_manager}: centred, calculate, copy, save and" \
  "selection passed"
