#!/usr/bin/env bash
# Drives the built program in a real window, as a user would: types a loan,
# clicks "Calculate EMI", copies the results and reads the clipboard from
# outside the program, then saves them through the real save dialog.
# Run under a virtual display: xvfb-run -a real_window.sh PROGRAM [SCREENSHOT]
set -euo pipefail
program=$1
screenshot=${2:-}
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export HOME=$work XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8 LANG=C.UTF-8
mkdir -p "$XDG_CONFIG_HOME"
# The start date as the picker remembers it; the numbers are typed below.
printf '[Marrowgate]\nDateTimePicker1=1/31/2024\n' >"$XDG_CONFIG_HOME/Varnholt.conf"

"$program" >"$work/program.log" 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^Marrowgate$' | head -n 1) || fail "no window"
sleep 0.5

at() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep 0.2; }
typein() { at "$1" "$2"; xdotool type --delay 15 "$3"; }

# Positions inside the window (pixels at 96 dpi): the three boxes, then the buttons.
typein 328 35 "100000"
typein 328 64 "12"
typein 328 96 "12"
at 268 226 # Calculate EMI
sleep 0.5
[ -n "$screenshot" ] && import -window "$wid" "$screenshot"

at 664 238 # Copy Results To Clipboard
sleep 0.3
xclip -o -selection clipboard >"$work/clipboard.txt" || fail "clipboard unreadable"
lines=$(grep -c $'\r$' "$work/clipboard.txt" || true)
[ "$lines" = 13 ] || fail "clipboard has $lines lines, want 13"
first=$(head -n 1 "$work/clipboard.txt" | tr -d '\r' | tr -s ' \t' ' ')
[ "$first" = "1 2/29/2024 100000 7884.88 1000 92115.12" ] || fail "first line: '$first'"
last=$(tail -n 1 "$work/clipboard.txt" | tr -d '\r' | tr -s ' \t' ' ')
[ "$last" = " 0 100000.01 6618.53 106618.54" ] || fail "totals line: '$last'"

at 664 204 # Save Results As Text File
dialog=$(timeout 10 xdotool search --sync --name '^Save$' | head -n 1) || fail "no save dialog"
sleep 0.5
xdotool type --delay 15 "$work/schedule.txt"
xdotool key Return
for _ in $(seq 50); do [ -s "$work/schedule.txt" ] && break; sleep 0.1; done
[ -s "$work/schedule.txt" ] || fail "nothing saved (dialog $dialog)"
lines=$(grep -c $'\r$' "$work/schedule.txt" || true)
[ "$lines" = 14 ] || fail "file has $lines lines, want 14"
header=$(head -n 1 "$work/schedule.txt" | tr -d '\r')
[ "$header" = $'# \tDate      \tOpening Bal.\tPrinciple Amt.\tInterest Amt.\tClosing Bal.\t' ] ||
  fail "header: '$header'"
# The file's rows are the clipboard's, with the padding kept.
diff <(tail -n +2 "$work/schedule.txt" | tr -s ' \t\r' ' ' | sed 's/ $//') \
     <(tr -s ' \t\r' ' ' <"$work/clipboard.txt" | sed 's/ $//') || fail "file and clipboard differ"

grep -q 'Text1=100000' "$XDG_CONFIG_HOME/Varnholt.conf" || fail "typed principal not remembered"
echo "real window: calculate, copy and save passed"
