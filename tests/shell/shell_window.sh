#!/usr/bin/env bash
# The program in real X windows on a virtual display (Xvfb), run from a folder
# of its own as a user would have it:
#   1. with nothing beside it: the main window appears, centred, and closing
#      it ends the program;
#   2. with the example skin, splash picture and hand cursor beside it: the
#      splash appears first, alone and centred; ticking its check box is
#      stored at once; the main window follows once the splash has gone;
#   3. started again: the splash stays off;
#   4. with the time of day frozen (faketime) at a second whose draw visits
#      the home page: the stand-in browser is started; with no browser to
#      start the failure is logged and the window appears all the same.
# Usage: shell_window.sh <marrowgate> <examples folder> <close_window helper>
set -euo pipefail

if [ -z "${MG_INSIDE_XVFB:-}" ]; then
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps.sh)"; exit 1; }
  done
  MG_INSIDE_XVFB=1 exec "$(dirname "$0")/../system/on_display.sh" "$0" "$@"
fi

program=$1
examples=$2
close_window=$3
screen_w=1280
screen_h=1024
main_size=1064x259   # 15960 x 3885 twips
splash_size=400x320  # the 400 x 300 picture and its 300-twip band

work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A stand-in browser, for the start in a hundred that visits the home page.
mkdir -p "$work/bin" "$work/home"
printf '#!/bin/sh\necho "$1" >> "%s/browser.log"\n' "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The visible windows named Marrowgate, one "id WxH X Y" line each.
visible() {
  local id WIDTH HEIGHT X Y SCREEN WINDOW
  for id in $(xdotool search --onlyvisible --name '^Marrowgate$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$id ${WIDTH}x${HEIGHT} $X $Y"
  done
}

# Waits (30 s at most) until some window is visible; prints the lines.
wait_visible() {
  local lines
  for _ in $(seq 300); do
    lines=$(visible)
    if [ -n "$lines" ]; then echo "$lines"; return 0; fi
    kill -0 "$pid" 2>/dev/null || fail "the program ended before showing a window"
    sleep 0.1
  done
  fail "no window appeared"
}

# Waits (30 s at most) until a window of the size is visible; prints its line.
# Fails when a window of the unwanted size shows meanwhile.
wait_for() {
  local size=$1 unwanted=${2:-none} lines
  for _ in $(seq 300); do
    lines=$(visible)
    if grep -q " $unwanted " <<<"$lines"; then fail "a $unwanted window showed"; fi
    if grep -q " $size " <<<"$lines"; then grep " $size " <<<"$lines"; return 0; fi
    kill -0 "$pid" 2>/dev/null || fail "the program ended before a $size window appeared"
    sleep 0.1
  done
  fail "no $size window appeared"
}

# The window of the line lies in the middle of the screen (to a pixel).
check_centred() {
  local id size x y w h
  read -r id size x y <<<"$1"
  w=${size%x*}
  h=${size#*x}
  local dx=$(( x - (screen_w - x - w) )) dy=$(( y - (screen_h - y - h) ))
  if (( dx < -1 || dx > 1 || dy < -1 || dy > 1 )); then
    fail "$size window at $x,$y is not centred"
  fi
}

# Closes the window as a window manager would; the program must end cleanly.
close_and_wait() {
  local id=${1%% *} status=0
  "$close_window" "$id"
  for _ in $(seq 150); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || status=$?
      pid=
      [ "$status" -eq 0 ] || fail "the program ended with status $status"
      return 0
    fi
    sleep 0.1
  done
  fail "closing the main window did not end the program"
}

start() {
  "$1/marrowgate" &
  pid=$!
}

# 1. Nothing beside the program.
mkdir -p "$work/bare"
cp "$program" "$work/bare/"
start "$work/bare"
main=$(wait_for "$main_size" "$splash_size")
check_centred "$main"
close_and_wait "$main"
echo "ok: bare start, centred, ended by closing the window"

# 2. Skin, splash and cursor beside it.
mkdir -p "$work/full"
cp "$program" "$work/full/"
cp -r "$examples/x" "$examples/Splash" "$examples/HAND-M.CUR" "$work/full/"
start "$work/full"
first=$(wait_visible)
[ "$(wc -l <<<"$first")" -eq 1 ] || fail "more than one window at first: $first"
grep -q " $splash_size " <<<"$first" || fail "the first window is not the splash: $first"
check_centred "$first"
read -r _ _ sx sy <<<"$first"
# Tick "Hide this at next startup": its box is 8 px in, its row 293 to 318 px down.
xdotool mousemove $(( sx + 14 )) $(( sy + 305 )) click 1
for _ in $(seq 50); do
  grep -qx 'ShowAgain=1' "$XDG_CONFIG_HOME/Varnholt.conf" 2>/dev/null && break
  sleep 0.1
done
grep -qx 'ShowAgain=1' "$XDG_CONFIG_HOME/Varnholt.conf" || fail "ticking the box stored nothing"
main=$(wait_for "$main_size")
[ "$(visible | wc -l)" -eq 1 ] || fail "the splash is still up beside the main window"
check_centred "$main"
close_and_wait "$main"
echo "ok: splash first and alone, its choice stored, then the main window"

# 3. Started again: no splash.
start "$work/full"
main=$(wait_for "$main_size" "$splash_size")
close_and_wait "$main"
echo "ok: no splash once turned off"

# 4. The home page drawn: at 00:04:50 the draw gives 7.
if ! command -v faketime >/dev/null; then
  echo "skip: faketime is not installed, the drawn home page is not tried"
  exit 0
fi
faketime=$(command -v faketime)
start_frozen() {
  local path=$1
  # The clock's library goes in front of the program's own: a sanitizer's
  # runtime must be told that it does not come first.
  PATH=$path TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$faketime" -f '2024-01-01 00:04:50' "$work/bare/marrowgate" 2>"$work/frozen.log" &
  pid=$!
}
rm -f "$work/browser.log"
start_frozen "$work/bin"
main=$(wait_for "$main_size")
for _ in $(seq 50); do [ -s "$work/browser.log" ] && break; sleep 0.1; done
grep -q '^https\?://' "$work/browser.log" 2>/dev/null ||
  fail "the draw at 00:04:50 did not open the home page"
close_and_wait "$main"
mkdir -p "$work/no-browser"
start_frozen "$work/no-browser"
main=$(wait_for "$main_size")
grep -q 'the home page was not opened' "$work/frozen.log" ||
  fail "the failed visit was not logged: $(cat "$work/frozen.log")"
close_and_wait "$main"
echo "ok: the drawn home page opened; without a browser the window starts all the same"
