#!/usr/bin/env bash
# Runs a command with a session bus and an accessibility bus of its own, on
# the display it is given: both buses, the accessibility registry and an
# event listener are answering before the command starts, and end with it.
#
#   on_display.sh with_a11y.sh COMMAND [ARGS...]
#
# The command gets QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, without which Qt 6
# joins the accessibility bus only when the desktop says a screen reader
# runs; that setting would switch on every other toolkit too (the office the
# export starts). MG_A11Y_PYTHON names a Python with the gi module and the
# Atspi typelib (the system one, /usr/bin/python3, unless told).
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
elapsed() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", b - a }'; }

if [ -z "${MG_A11Y_SESSION_STARTED:-}" ]; then
  command -v dbus-run-session >/dev/null || fail "dbus-run-session is not installed (dbus-bin)"
  [ -n "${DISPLAY:-}" ] || fail "no DISPLAY: run under on_display.sh"
  xprop -root >/dev/null 2>&1 || fail "the display $DISPLAY does not answer"
  # A runtime folder of this run's own: the accessibility bus puts its socket
  # there (else in ~/.cache/at-spi of whoever runs the tests, shared by every
  # run on the same display number). The session bus passes it on to the
  # services it starts.
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  export XDG_RUNTIME_DIR=$runtime MG_A11Y_SESSION_STARTED=$EPOCHREALTIME
  status=0
  dbus-run-session -- "$0" "$@" || status=$?
  rm -rf "$runtime"
  exit "$status"
fi

# Inside the session bus. Asking it for the accessibility bus's address
# starts at-spi-bus-launcher and answers once it runs; a ping of the registry
# starts at-spi2-registryd on that bus and answers once it has its name.
address=$(dbus-send --session --print-reply=literal --reply-timeout=60000 \
  --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>&1) ||
  fail "the accessibility bus did not start (at-spi2-core): $address"
address=$(tr -d ' \n' <<<"$address")
[ -n "$address" ] || fail "the accessibility bus gave no address"
reply=$(dbus-send --bus="$address" --print-reply --reply-timeout=60000 \
  --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry org.freedesktop.DBus.Peer.Ping 2>&1) ||
  fail "the accessibility registry did not start: $reply"

# A listener registered before any program starts: a Qt program asks the
# registry once, when it starts, which events are listened for, and may miss
# a listener registered at that moment; pop-up menus are seen only through
# their events.
python=${MG_A11Y_PYTHON:-/usr/bin/python3}
ready=$XDG_RUNTIME_DIR/a11y-listener-ready
"$python" -B "$(dirname "$0")/a11ydrive.py" --keep-listening "$ready" &
listener=$!
trap 'kill "$listener" 2>/dev/null || true' EXIT
for _ in $(seq 600); do
  [ -s "$ready" ] && break
  kill -0 "$listener" 2>/dev/null || fail "the event listener ended before it was ready"
  sleep 0.05
done
[ -s "$ready" ] || fail "the event listener was not ready in 30 s"
events=$(dbus-send --bus="$address" --print-reply --reply-timeout=60000 \
  --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry \
  org.a11y.atspi.Registry.GetRegisteredEvents 2>&1) ||
  fail "the registry does not list its listeners: $events"
grep -qi 'state-\?changed' <<<"$events" || fail "the registry lacks the event listener: $events"
echo "a11y: buses and event listener ready in $(elapsed "$MG_A11Y_SESSION_STARTED") s" >&2

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 MG_A11Y_PYTHON=$python
unset MG_A11Y_SESSION_STARTED
status=0
"$@" || status=$?
exit "$status"
