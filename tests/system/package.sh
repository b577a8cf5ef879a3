#!/usr/bin/env bash
# Builds the Debian package from a build tree, checks it with lintian, its
# manual pages, copyright, metadata and desktop files, starts the packaged
# program on the virtual display, calculates the worked example and closes it,
# then removes it again. The packaged program is driven by accessible name.
# As root under CI the package is really installed with apt-get and removed;
# elsewhere it is unpacked into a scratch root.
# Run: on_display.sh with_a11y.sh package.sh BUILD_DIR BARE_WINDOW
#   BARE_WINDOW: a bare Qt window, whose leftovers in a home folder are the
#   desktop's rather than the program's
set -euo pipefail
build=$1
bare_window=$2
work=$(mktemp -d)
pid=
installed=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$installed" ] && apt-get remove -y -qq marrowgate >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/drive.sh"

cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/pkg/marrowgate_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins fonts-liberation; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

# Debian's own checks: any error or warning fails the test.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian reports errors or warnings"; }

root=$work/root
dpkg-deb -x "$deb" "$root"
for page in marrowgate marrowgate-schedule; do
  man=$root/usr/share/man/man1/$page.1.gz
  [ -f "$man" ] || fail "manual page $page(1) missing"
  warnings=$(MANWIDTH=80 man --warnings -l "$man" 2>&1 >"$work/$page.txt") ||
    fail "man cannot render $page(1): $warnings"
  [ -z "$warnings" ] || fail "$page(1) renders with warnings: $warnings"
  grep -q "^NAME" "$work/$page.txt" || fail "$page(1) has no NAME section"
done
copyright=$root/usr/share/doc/marrowgate/copyright
[ -f "$copyright" ] || fail "no copyright file"
grep -q '^License: GPL-3.0-or-later$' "$copyright" || fail "the copyright file names no licence"
for f in usr/bin/marrowgate usr/bin/marrowgate-schedule; do
  [ -x "$root/$f" ] || fail "$f missing from the package"
done
for size in 16 24 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/org.example.Marrowgate.png" ] ||
    fail "icon ${size}x${size} missing"
done
desktop-file-validate "$root/usr/share/applications/org.example.Marrowgate.desktop" ||
  fail "desktop entry invalid"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.Marrowgate.metainfo.xml" >/dev/null ||
  fail "AppStream metainfo invalid"

program=$root/usr/bin/marrowgate
if [ "$(id -u)" = 0 ] && [ "${CI:-}" = true ]; then
  # Without what it only recommends: the window must start on its Depends alone.
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" \
    >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get install failed"; }
  installed=yes
  program=/usr/bin/marrowgate
fi

# What a bare Qt window leaves in a home folder of its own on this display.
desktop_home=$work/desktop-home
mkdir -p "$desktop_home/config"
HOME=$desktop_home XDG_CONFIG_HOME=$desktop_home/config "$bare_window" >"$work/bare.log" 2>&1 ||
  { cat "$work/bare.log"; fail "the bare Qt window did not run"; }
left_by_desktop=$(cd "$desktop_home" && find . -type f | sort)

start_program "$program"
drive loan calculate copy quit
finish_program

if [ -n "$installed" ]; then
  apt-get remove -y -qq marrowgate >/dev/null 2>&1 || fail "apt-get remove failed"
  installed=
  [ ! -e /usr/bin/marrowgate ] || fail "/usr/bin/marrowgate left behind"
  [ ! -e /usr/share/applications/org.example.Marrowgate.desktop ] || fail "desktop entry left behind"
fi
# Of the program's own, nothing but the user's settings is left in the home
# folder; what any Qt window leaves there on this desktop is not the program's.
left=$(cd "$work" && find . -path ./pkg -prune -o -path ./root -prune -o -path ./desktop-home -prune \
         -o -type f -print |
       grep -v '^\./[a-z-]*\.\(log\|txt\)$' |
       sort | comm -23 - <(printf '%s\n' "$left_by_desktop"))
[ "$left" = "./config/Varnholt.conf" ] || fail "left in the home folder: $left"
echo "package: built, validated, ran and removed"
