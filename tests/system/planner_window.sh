#!/usr/bin/env bash
# Drives the planner window and the results grid's context menu in the real
# program under openbox, as a user would, finding the controls by accessible
# name: a right click on the grid opens the menu, whose "Copy Results To
# Clipboard" copies the results; the Menu key opens it too; its "Save As
# PDF…" saves the grid's report; Ctrl+L opens "Loan Planner - Marrowgate",
# whose EMI reads as the window's and whose PDF reads back with the EMI and
# the totals; Ctrl+P opens the print preview. With QT_SCALE_FACTOR=2 set it
# all runs at twice the pixel density, the loan typed by the keyboard alone.
# Run on a virtual display with the accessibility bus:
#   on_display.sh with_a11y.sh planner_window.sh PROGRAM
# (at twice the density the main window is twice as wide: MG_SCREEN=2560x1600
# gives on_display.sh a screen to hold it).
set -euo pipefail
program=$1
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
scale=${QT_SCALE_FACTOR:-1}

# At scale 1 the boxes are typed into and Calculate EMI pressed; at twice
# the density the loan is typed by the keyboard alone, ending with Enter.
entry=(loan calculate)
[ "$scale" = 1 ] || entry=(loan-by-keyboard)

start_window_manager
start_program "$program"
drive "${entry[@]}" menu-copy menu-key menu-pdf planner-pdf preview no-error-boxes quit
finish_program
echo "planner window under openbox (scale $scale): context menu, Menu key, Ctrl+L, Ctrl+P and" \
  "both PDFs passed"
