# Shared steps for driving the program in a real window with xdotool.
# Source it, then: start_program PROGRAM; type_loan; calculate; copy_results FILE; quit_program.
# Under a window manager: start_window_manager first; outer_frame tells where
# the window's frame lies. Expects: work (a temporary folder).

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
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Marrowgate$' | head -n 1) ||
    fail "no window"
  first_frame=$(outer_frame "$wid")
  sleep 0.5
}

# Starts openbox on the display and waits until it manages windows: it names
# a window of its own on the root, which names itself in turn. Its output goes
# to openbox.log in the work folder.
start_window_manager() {
  command -v openbox >/dev/null || fail "openbox is not installed"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  local check
  for _ in $(seq 100); do
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    if [ -n "$check" ] &&
       xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "# $check\$"; then
      return 0
    fi
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended: $(cat "$work/openbox.log")"
    sleep 0.1
  done
  fail "openbox does not manage windows"
}

# The window's outer rectangle as "WIDTH HEIGHT LEFT TOP": its client area
# grown by the frame the window manager gives it (_NET_FRAME_EXTENTS: left,
# right, top, bottom; none without a window manager).
outer_frame() {
  local x y w h l=0 r=0 t=0 b=0 extents
  eval "$(xwininfo -id "$1" | sed -n -e 's/^ *Absolute upper-left X: *\(-*[0-9]*\)$/x=\1/p' \
    -e 's/^ *Absolute upper-left Y: *\(-*[0-9]*\)$/y=\1/p' \
    -e 's/^ *Width: *\([0-9]*\)$/w=\1/p' -e 's/^ *Height: *\([0-9]*\)$/h=\1/p')"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^.*= *//p' | tr -d ' ')
  [ -n "$extents" ] && IFS=, read -r l r t b <<<"$extents"
  echo "$((w + l + r)) $((h + t + b)) $((x - l)) $((y - t))"
}

# The window's outer frame lies in the middle of the screen, to 2 pixels, and
# has not moved since the window first showed.
check_frame_centred() {
  local w h x y sw sh
  read -r w h x y <<<"$(outer_frame "$wid")"
  read -r sw sh <<<"$(xwininfo -root | sed -n 's/^ *Width: *//p; s/^ *Height: *//p' | tr '\n' ' ')"
  local dx=$((2 * x + w - sw)) dy=$((2 * y + h - sh))
  if ((dx < -4 || dx > 4 || dy < -4 || dy > 4)); then
    fail "the ${w}x${h} frame at $x,$y is not centred on the ${sw}x${sh} screen"
  fi
  [ "$first_frame" = "$w $h $x $y" ] || fail "the window moved after it showed: $first_frame, then $w $h $x $y"
}

# Clicks at a position inside the window (pixels at 96 dpi).
click_at() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep 0.2; }
# A click in a box that already has the focus places the cursor: the text is
# then selected with Ctrl+A, so that typing replaces it.
type_at() {
  click_at "$1" "$2"
  xdotool key ctrl+a
  xdotool type --delay 15 "$3"
}

type_loan() {
  type_at 328 35 "100000"
  type_at 328 64 "12"
  type_at 328 96 "12"
}
calculate() { click_at 268 226; sleep 0.5; }

# Visible windows of the program: the main window, its menus and boxes.
program_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }

# In Text1: 123456 with 56 selected; the box's context menu opened and closed
# without a choice; Ctrl+C copies what is still selected. Tab to Text2 selects
# its whole text.
check_selection_after_context_menu() {
  type_at 328 35 "123456"
  xdotool key End shift+Left shift+Left
  local before
  before=$(program_windows)
  xdotool mousemove --window "$wid" 328 35 click 3
  wait_more_windows "$before"
  xdotool key Escape
  for _ in $(seq 30); do [ "$(program_windows)" -eq "$before" ] && break; sleep 0.1; done
  xdotool key ctrl+c
  sleep 0.3
  local copied
  copied=$(xclip -o -selection clipboard) || fail "clipboard unreadable"
  [ "$copied" = 56 ] || fail "after the context menu Ctrl+C copied '$copied', want 56"
  xdotool key Tab ctrl+c
  sleep 0.3
  copied=$(xclip -o -selection clipboard) || fail "clipboard unreadable"
  [ "$copied" = 12 ] || fail "Tab into Text2 and Ctrl+C copied '$copied', want 12"
}

# A LibreOffice of the test's own, headless, on a pipe and a profile of its
# own and in a process group of its own (stop_test_office ends it). The
# program reaches it through the MARROWGATE_OFFICE_* variables and never
# starts an office itself: its office program is a stand-in that does nothing.
start_test_office() {
  office_pipe="mg-real-window-$$"
  mkdir -p "$work/office-profile"
  export MARROWGATE_OFFICE="$(command -v true)" MARROWGATE_OFFICE_PIPE="$office_pipe" \
    MARROWGATE_OFFICE_PROFILE="$work/office-profile"
  setsid soffice --headless --invisible --nologo --norestore --nodefault \
    "--accept=pipe,name=$office_pipe;urp;" "-env:UserInstallation=file://$work/office-profile" \
    </dev/null >"$work/office.log" 2>&1 &
  office_pid=$!
  # The office's pipe is a socket named after it in /tmp once it accepts.
  local socket="/tmp/OSL_PIPE_$(id -u)_$office_pipe"
  for _ in $(seq 900); do
    [ -S "$socket" ] && return 0
    kill -0 "$office_pid" 2>/dev/null || fail "the office ended: $(cat "$work/office.log")"
    sleep 0.1
  done
  fail "the office does not accept on its pipe"
}

stop_test_office() {
  if [ -n "${office_pid:-}" ]; then kill -- "-$office_pid" 2>/dev/null || true; fi
  office_pid=
  rm -f "/tmp/OSL_PIPE_$(id -u)_${office_pipe:-none}"
}

# The processor time a process used so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

error_boxes() { xdotool search --onlyvisible --name '^Application Error$' 2>/dev/null | wc -l; }

# Waits until the program has used no processor time for 0.3 s.
wait_until_idle() {
  local last now quiet=0
  last=$(cpu_ticks "$pid")
  for _ in $(seq 300); do
    sleep 0.1
    now=$(cpu_ticks "$pid")
    if ((now == last)); then quiet=$((quiet + 1)); else quiet=0; fi
    ((quiet >= 3)) && return 0
    last=$now
  done
  fail "the program never became idle"
}

# The longest schedule exported into the office; once the export has kept the
# program busy for 0.3 s, the window is closed as its window manager closes it
# (Alt+F4). How long the export takes depends on the machine, so the close
# follows what the program does rather than a fixed wait. The program must end
# at once, with no message, and say how long it took.
close_during_export() {
  type_at 328 64 "32766"
  calculate
  wait_until_idle
  local before after busy=0
  before=$(cpu_ticks "$pid")
  xdotool mousemove --window "$wid" 928 205 click 1 # Save Results As Excel File
  for _ in $(seq 300); do
    sleep 0.1
    kill -0 "$pid" 2>/dev/null || fail "the program ended during the export"
    after=$(cpu_ticks "$pid")
    if ((after > before)); then busy=$((busy + 1)); else busy=0; fi
    before=$after
    ((busy >= 3)) && break
  done
  ((busy >= 3)) || fail "the export is not under way"
  [ "$(error_boxes)" -eq 0 ] || fail "the export reported a failure"
  echo "busy for 0.3 s, processor time $after ticks, when the window was closed"
  local start=$EPOCHREALTIME
  xdotool key alt+F4
  for _ in $(seq 1000); do kill -0 "$pid" 2>/dev/null || break; sleep 0.01; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "the program still runs 10 s after its window was closed during the export"
  fi
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  echo "closed during the export: the program ended $(awk -v a="$start" -v b="$EPOCHREALTIME" \
    'BEGIN { printf "%.3f", b - a }') s after the close"
}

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

# The id of the program's visible window whose name matches the pattern,
# waited for up to 10 s; fails naming it when none comes.
wait_for_window() {
  local id
  id=$(timeout 10 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1) ||
    fail "no window named like '$1'"
  [ -n "$id" ] || fail "no window named like '$1'"
  echo "$id"
}

# Waits up to 10 s until no visible window's name matches the pattern.
wait_window_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window named like '$1' is still open"
}

# Waits up to 3 s until the program shows more visible windows than given
# (a menu opened); fails otherwise.
wait_more_windows() {
  for _ in $(seq 30); do [ "$(program_windows)" -gt "$1" ] && return 0; sleep 0.1; done
  fail "no new window (menu) opened"
}

# Types a path into the save dialog named like the pattern and waits for the
# file to be written.
save_through_dialog() {
  wait_for_window "$1" >/dev/null
  sleep 0.5
  xdotool type --delay 15 "$2"
  xdotool key Return
  for _ in $(seq 100); do [ -s "$2" ] && return 0; sleep 0.1; done
  fail "nothing saved to $2"
}
