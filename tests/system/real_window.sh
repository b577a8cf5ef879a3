#!/usr/bin/env bash
# Drives the built program in a real window, as a user would: the window
# shows centred, frame included; types a loan, clicks "Calculate EMI", copies
# the results and reads the clipboard from outside the program, then saves them
# through the real save dialog; a selection in a box outlives the box's context
# menu. With MG_WINDOW_MANAGER=openbox it all runs under openbox, and at the
# end the window is closed during an export into an office of the test's own,
# which must end the program.
# Run under a virtual display: on_display.sh real_window.sh PROGRAM [SCREENSHOT]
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
start_program "$program"
check_frame_centred
type_loan
calculate
[ -n "$screenshot" ] && import -window "$wid" "$screenshot"
copy_results "$work/clipboard.txt"
check_worked_example "$work/clipboard.txt"

click_at 664 204 # Save Results As Text File
save_through_dialog '^Save$' "$work/schedule.txt"
lines=$(grep -c $'\r$' "$work/schedule.txt" || true)
[ "$lines" = 14 ] || fail "file has $lines lines, want 14"
header=$(head -n 1 "$work/schedule.txt" | tr -d '\r')
[ "$header" = $'# \tDate      \tOpening Bal.\tPrinciple Amt.\tInterest Amt.\tClosing Bal.\t' ] ||
  fail "header: '$header'"
# The file's rows are the clipboard's, with the padding kept.
diff <(tail -n +2 "$work/schedule.txt" | tr -s ' \t\r' ' ' | sed 's/ $//') \
     <(tr -s ' \t\r' ' ' <"$work/clipboard.txt" | sed 's/ $//') || fail "file and clipboard differ"

grep -q 'Text1=100000' "$XDG_CONFIG_HOME/Varnholt.conf" || fail "typed principal not remembered"
check_selection_after_context_menu
if [ -n "$window_manager" ]; then
  close_during_export
else
  quit_program
fi
echo "real window${window_manager:+ under $window_manager}: centred, calculate, copy, save and" \
  "selection passed"
