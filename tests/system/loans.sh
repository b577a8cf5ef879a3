#!/usr/bin/env bash
# Drives the planner's loan terms, its loan files and the comparison in the
# real program under openbox, finding the controls by accessible name: the
# program started with a loan file (as the desktop opens one) shows it in the
# planner; a rate change is added with the keyboard alone; Ctrl+K compares
# the loan with a copy that the planner then edits. With QT_SCALE_FACTOR=2 it
# all runs at twice the pixel density.
# Run on a virtual display with the accessibility bus:
#   on_display.sh with_a11y.sh loans.sh PROGRAM LOAN-FILE PRINCIPAL
set -euo pipefail
program=$1
loan_file=$2
principal=$3
work=$(mktemp -d)
pid=
wm_pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/drive.sh"
export QT_QPA_PLATFORM=xcb

start_window_manager
start_program "$program" "$loan_file"
drive "opened-file=$principal" rate-change-by-keyboard compare-two no-error-boxes close-planner quit
finish_program
echo "loans under openbox (scale ${QT_SCALE_FACTOR:-1}): a loan file opened from the command" \
  "line, a rate change by the keyboard and two loans compared passed"
