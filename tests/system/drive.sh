# Shared steps for driving the program in a real window with xdotool.
# Source it, then: start_program PROGRAM; type_loan; calculate; copy_results FILE; quit_program.
# Expects: work (a temporary folder).

fail() {
  echo "FAIL: $*" >&2
  if [ -s "${work:-}/program.log" ]; then
    echo "--- the program's output:" >&2
    cat "$work/program.log" >&2
  fi
  exit 1
}

start_program() {
  export HOME=$work XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8 LANG=C.UTF-8
  mkdir -p "$XDG_CONFIG_HOME"
  # The start date as the picker remembers it; the numbers are typed.
  printf '[Marrowgate]\nDateTimePicker1=1/31/2024\n' >"$XDG_CONFIG_HOME/Varnholt.conf"
  "$1" >"$work/program.log" 2>&1 &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --name '^Marrowgate$' | head -n 1) || fail "no window"
  sleep 0.5
}

# Clicks at a position inside the window (pixels at 96 dpi).
click_at() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep 0.2; }
type_at() { click_at "$1" "$2"; xdotool type --delay 15 "$3"; }

type_loan() {
  type_at 328 35 "100000"
  type_at 328 64 "12"
  type_at 328 96 "12"
}
calculate() { click_at 268 226; sleep 0.5; }

# Copies the results and reads the clipboard from outside the program.
copy_results() {
  click_at 664 238
  sleep 0.3
  xclip -o -selection clipboard >"$1" || fail "clipboard unreadable"
}

check_worked_example() {
  local lines first last
  lines=$(grep -c $'\r$' "$1" || true)
  [ "$lines" = 13 ] || fail "clipboard has $lines lines, want 13"
  first=$(head -n 1 "$1" | tr -d '\r' | tr -s ' \t' ' ')
  [ "$first" = "1 2/29/2024 100000 7884.88 1000 92115.12" ] || fail "first line: '$first'"
  last=$(tail -n 1 "$1" | tr -d '\r' | tr -s ' \t' ' ')
  [ "$last" = " 0 100000.01 6618.53 106618.54" ] || fail "totals line: '$last'"
}

# Ctrl+Q closes the window, which ends the program.
quit_program() {
  xdotool mousemove --window "$wid" 500 250 click 1
  xdotool key ctrl+q
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then fail "program still running after Ctrl+Q"; fi
  wait "$pid" || fail "program exited with $?"
  pid=
}
