# Shared steps for the tests that run the program in a real window.
# Source it, then: start_program PROGRAM; drive STEP...; finish_program.
# The steps (marrowgate.py) find the controls by accessible name, so the
# script runs under with_a11y.sh. Under a window manager: start_window_manager
# first. Expects: work (a temporary folder), pid (empty).

fail() {
  echo "FAIL: $*" >&2
  if [ -s "${work:-}/program.log" ]; then
    echo "--- the program's output:" >&2
    cat "$work/program.log" >&2
  fi
  exit 1
}

[ -n "${QT_LINUX_ACCESSIBILITY_ALWAYS_ON:-}" ] || fail "run under with_a11y.sh"

# Starts the program with a home of the test's own, remembering the start
# date of the worked example; the numbers are typed. Arguments after the
# program go to it.
start_program() {
  export HOME=$work XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8 LANG=C.UTF-8
  mkdir -p "$XDG_CONFIG_HOME"
  printf '[Marrowgate]\nDateTimePicker1=1/31/2024\n' >"$XDG_CONFIG_HOME/Varnholt.conf"
  "$@" >"$work/program.log" 2>&1 &
  pid=$!
}

# Waits for the program's window and runs the steps of marrowgate.py on it.
drive() {
  "$MG_A11Y_PYTHON" -B "$(dirname "${BASH_SOURCE[0]}")/marrowgate.py" --pid "$pid" \
    --work "$work" "$@" || fail "driving the program failed"
}

# The program, which a step ended, ended well.
finish_program() {
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# Starts openbox on the display and waits until it manages windows: it names
# a window of its own on the root, which names itself in turn. Its output goes
# to openbox.log in the work folder.
start_window_manager() {
  command -v openbox >/dev/null || fail "openbox is not installed"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  local check
  for _ in $(seq 300); do
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    if [ -n "$check" ] &&
       xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "# $check\$"; then
      return 0
    fi
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended: $(cat "$work/openbox.log")"
    sleep 0.1
  done
  fail "openbox does not manage windows after 30 s"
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
  fail "the office does not accept on its pipe after 90 s"
}

stop_test_office() {
  if [ -n "${office_pid:-}" ]; then kill -- "-$office_pid" 2>/dev/null || true; fi
  office_pid=
  rm -f "/tmp/OSL_PIPE_$(id -u)_${office_pipe:-none}"
}
