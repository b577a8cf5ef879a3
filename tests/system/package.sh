#!/usr/bin/env bash
# Builds the Debian package from a build tree, checks it with lintian, its
# manual pages, copyright, metadata and desktop files, its layout (the
# programs alone in /usr/bin, the examples with the documentation) and, for a
# hardened build, its programs and plug-in with hardening-check; that both
# programs carry their German translation; starts the packaged program on the
# virtual display, checks that its window carries the application id,
# calculates the worked example and closes it, then removes it again.
# As root under CI the package is really installed with apt-get and removed;
# elsewhere it is unpacked into a scratch root. The packaged program is driven by
# accessible name.
# Run: on_display.sh with_a11y.sh package.sh BUILD_DIR BARE_WINDOW APP_ID HARDENED
#   BARE_WINDOW: a bare Qt window, whose leftovers in a home folder are the
#   desktop's rather than the program's
#   APP_ID: the application id the build was configured with
#   HARDENED: ON when the build took Debian's hardening flags
set -euo pipefail
build=$1
bare_window=$2
app_id=$3
hardened=$4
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
# The programs' folder holds the programs alone (the FHS has no subfolders
# there); the optional files' examples are documentation.
in_bin=$(cd "$root/usr/bin" && find . -mindepth 1 ! -type f | sort)
[ -z "$in_bin" ] || fail "/usr/bin holds more than programs: $in_bin"
examples=$root/usr/share/doc/marrowgate/examples
for f in x/o.cjs Splash/marrowgate-splash.png HAND-M.CUR README.md; do
  [ -f "$examples/$f" ] || fail "example $f missing from /usr/share/doc/marrowgate/examples"
done

# One application id for the menu entry, the AppStream data, the icon and
# the window (StartupWMClass).
for size in 16 24 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] ||
    fail "icon ${size}x${size} missing"
done
desktop=$root/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop entry invalid"
for key in "Icon=$app_id" "StartupWMClass=$app_id"; do
  grep -qx "$key" "$desktop" || fail "the desktop entry lacks $key"
done
# The loan file's type: declared for the desktop's database, which takes it,
# and opened with the program.
grep -qx "MimeType=application/x-marrowgate-loan;" "$desktop" ||
  fail "the desktop entry opens no loan file"
grep -q "^Exec=marrowgate %f$" "$desktop" || fail "the desktop entry passes no file to the program"
mime=$root/usr/share/mime/packages/$app_id.xml
[ -f "$mime" ] || fail "the loan file's type is not declared"
mkdir -p "$work/mime/packages"
cp "$mime" "$work/mime/packages/"
update-mime-database "$work/mime" >"$work/mime.log" 2>&1 &&
  grep -q 'pattern="\*.mgloan"' "$work/mime/application/x-marrowgate-loan.xml" ||
  { cat "$work/mime.log"; fail "the loan file's type does not build into a MIME database"; }
rm -rf "$work/mime"
[ -f "$examples/fixed-30-year.mgloan" ] || fail "the loan file examples are not installed"
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "AppStream metainfo invalid"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the AppStream id is not $app_id"
grep -q ">$app_id.desktop</launchable>" "$metainfo" || fail "AppStream launches no $app_id.desktop"

# Debian's hardening: stack protector, _FORTIFY_SOURCE, RELRO and BIND_NOW
# (and PIE) on both programs and the plug-in.
if [ "$hardened" = ON ]; then
  command -v hardening-check >/dev/null || fail "hardening-check is not installed (devscripts)"
  mapfile -t binaries < <(cd "$root" && find usr/bin usr/lib -type f \( -perm -u+x -o -name '*.so' \) | sort)
  [ "${#binaries[@]}" -ge 3 ] || fail "not both programs and the plug-in: ${binaries[*]}"
  for f in "${binaries[@]}"; do
    # Debian 12's dpkg-buildflags adds no control-flow protection (-fcf-protection):
    # that check is left out. hardening-check's _FORTIFY_SOURCE test looks for a
    # checked call (__memcpy_chk, ...) in the binary; the compiler makes one only
    # where it knows the buffer's size, and the window program has no such call
    # (only memcpy, memmove and memset of sizes known at run time), so that test
    # cannot tell of it. The compile commands below tell for every binary.
    hardening-check --nocfprotection --nofortify "$root/$f" >"$work/hardening.log" 2>&1 ||
      { cat "$work/hardening.log"; fail "$f is not hardened"; }
    { hardening-check --nocfprotection "$root/$f" || true; } |
      sed -n "s|^ Fortify Source functions:|$f: _FORTIFY_SOURCE checked calls:|p"
  done
  # Every source of the programs, the plug-in and their libraries compiled
  # with _FORTIFY_SOURCE=2 and optimised, without which it does nothing.
  python3 - "$build/compile_commands.json" <<'PY' || fail "sources built without _FORTIFY_SOURCE=2"
import json, re, sys
commands = json.load(open(sys.argv[1]))
sources = [c for c in commands if "/src/" in c["file"]]
bad = [c["file"] for c in sources
       if "-D_FORTIFY_SOURCE=2" not in c["command"] or not re.search(r" -O[1-3s]( |$)", c["command"])]
print("\n".join(bad), file=sys.stderr)
print(f"{len(sources) - len(bad)} of {len(sources)} sources compiled with _FORTIFY_SOURCE=2 and -O")
sys.exit(1 if bad or not sources else 0)
PY
  echo "hardening-check passed: ${binaries[*]}"
else
  echo "not a hardened build (MG_HARDENING off): hardening-check skipped"
fi

# The programs carry their translations: a German user's help is German.
for p in marrowgate marrowgate-schedule; do
  help=$(env -u LANGUAGE LC_ALL=de_DE.UTF-8 "$root/usr/bin/$p" --help 2>&1) ||
    fail "$p --help failed: $help"
  grep -q 'Rückgabewert' <<<"$help" || fail "$p --help is not German under de_DE: $help"
done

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
# Its X11 class names the application id (StartupWMClass).
drive "window-class=$app_id" loan calculate copy quit
finish_program

if [ -n "$installed" ]; then
  apt-get remove -y -qq marrowgate >/dev/null 2>&1 || fail "apt-get remove failed"
  installed=
  [ ! -e /usr/bin/marrowgate ] || fail "/usr/bin/marrowgate left behind"
  [ ! -e "/usr/share/applications/$app_id.desktop" ] || fail "desktop entry left behind"
fi
# Of the program's own, nothing but the user's settings is left in the home
# folder; what any Qt window leaves there on this desktop is not the program's.
left=$(cd "$work" && find . -path ./pkg -prune -o -path ./root -prune -o -path ./desktop-home -prune \
         -o -type f -print |
       grep -v '^\./[a-z-]*\.\(log\|txt\)$' |
       sort | comm -23 - <(printf '%s\n' "$left_by_desktop"))
[ "$left" = "./config/Varnholt.conf" ] || fail "left in the home folder: $left"
echo "package: built, validated, ran and removed"
