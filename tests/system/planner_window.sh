#!/usr/bin/env bash
# Drives the planner window and the results grid's context menu in the real
# program under openbox, as a user would: a right click on the grid opens the
# menu, whose first entry copies the results; the Menu key opens it too; its
# "Save As PDF…" saves the grid's report; Ctrl+L opens "Loan Planner -
# Marrowgate", whose PDF reads back with the EMI and the totals; Ctrl+P
# opens the print preview. With QT_SCALE_FACTOR=2 set it all runs at twice the
# pixel density.
# Run under a virtual display: on_display.sh planner_window.sh PROGRAM (at
# twice the density the main window is twice as wide: MG_SCREEN=2560x1600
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
# Positions in the window, in pixels at 96 dpi, grown with the scale.
at() { echo $(($1 * scale)) $(($2 * scale)); }

start_window_manager
start_program "$program"
if [ "$scale" = 1 ]; then
  type_loan
  calculate
else
  # By the keyboard: the first box has the focus, Enter in a box calculates.
  xdotool windowactivate --sync "$wid"
  xdotool key ctrl+a && xdotool type --delay 15 100000 && xdotool key Tab
  xdotool type --delay 15 12 && xdotool key Tab # Tab selects the whole box
  xdotool type --delay 15 12 && xdotool key Return
  sleep 0.5
fi

echo '- the context menu copies'
# A right click on a row of the grid opens the menu; Down and Enter choose
# its first entry, "Copy Results To Clipboard".
printf 'before' | xclip -selection clipboard
before=$(program_windows)
read -r x y <<<"$(at 600 60)"
xdotool mousemove --window "$wid" "$x" "$y" click 3
wait_more_windows "$before"
sleep 0.2 # the menu takes the keyboard once it shows
xdotool key Down Return
for _ in $(seq 30); do
  [ "$(xclip -o -selection clipboard 2>/dev/null)" != before ] && break
  sleep 0.1
done
xclip -o -selection clipboard >"$work/clipboard.txt" || fail "clipboard unreadable"
check_worked_example "$work/clipboard.txt"

echo '- the Menu key'
# The Menu key opens it from the keyboard, on the grid that has the focus.
xdotool mousemove --window "$wid" "$x" "$y" click 1
sleep 0.3
before=$(program_windows)
xdotool key Menu
wait_more_windows "$before"
sleep 0.2
xdotool key Escape
sleep 0.3

echo '- the grid saved as PDF'
# "Save As PDF…", the sixth entry, saves the grid's report.
before=$(program_windows)
xdotool mousemove --window "$wid" "$x" "$y" click 3
wait_more_windows "$before"
sleep 0.2
xdotool key Down Down Down Down Down Down Return
save_through_dialog '^Save As PDF$' "$work/schedule.pdf"
pdftotext -layout "$work/schedule.pdf" "$work/schedule.txt"
for figure in '8,?884\.88' '6,?618\.53' '106,?618\.54' 'Loan Schedule'; do
  grep -Eq "$figure" "$work/schedule.txt" || fail "the grid's PDF lacks $figure"
done

echo '- Ctrl+L and the planner PDF'
# Ctrl+L opens the planner with the window's inputs; its own PDF has the EMI
# and the totals.
xdotool windowactivate --sync "$wid"
xdotool key ctrl+l
planner=$(wait_for_window '^Loan Planner - Marrowgate$')
xdotool windowactivate --sync "$planner"
sleep 0.5
xdotool key alt+f # "Save As PDF…"
save_through_dialog '^Save As PDF$' "$work/plan.pdf"
pdftotext -layout "$work/plan.pdf" "$work/plan.txt"
for figure in 'Loan Plan' '8,?884\.88' '6,?618\.53' '106,?618\.54' 'Months saved'; do
  grep -Eq "$figure" "$work/plan.txt" || fail "the planner's PDF lacks $figure"
done
xdotool key Escape
wait_window_gone '^Loan Planner - Marrowgate$'

echo '- Ctrl+P'
# Ctrl+P opens the print preview of the grid; Escape closes it.
xdotool windowactivate --sync "$wid"
xdotool key ctrl+p
preview=$(wait_for_window '^Print Preview')
xdotool windowactivate --sync "$preview" 2>/dev/null || true
sleep 1
xdotool key Escape
wait_window_gone '^Print Preview'
[ "$(error_boxes)" -eq 0 ] || fail "a command reported a failure"

quit_program
echo "planner window under openbox (scale $scale): context menu, Menu key, Ctrl+L, Ctrl+P and" \
  "both PDFs passed"
