#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Marrowgate needs.
# Idempotent: when everything is present it only checks and exits.
set -euo pipefail

packages=(
  # build
  build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  libx11-dev libxcb1-dev libfontconfig-dev
  # the translations: lupdate and lrelease, and CMake's Qt6LinguistTools
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
  # the layer check, the spreadsheet file's second reader and the desktop tests' driver
  python3
  # run: platform plugins (xcb, offscreen, Wayland), a metric-compatible "Arial", and Qt's
  # own translations for its dialogs
  qt6-qpa-plugins qt6-wayland fonts-liberation qt6-translations-l10n
  # tests in a real window, on a virtual display, its controls found by accessible name on a
  # session and an accessibility bus of their own (the system's Python drives them through gi)
  xvfb xauth xdotool xclip x11-utils imagemagick
  dbus-daemon dbus-bin at-spi2-core gir1.2-atspi-2.0 python3-gi
  # a real window manager for placement and closing, a frozen clock for the start-up draw,
  # and a session bus started on demand, as on most desktops
  openbox faketime dbus-x11
  # the Wayland test: a real compositor, its clipboard, and the program driven by name over
  # the accessibility bus (a session bus of its own, at-spi, Python's Atspi bindings)
  weston wl-clipboard
  # the README's dark-theme picture (scripts/readme-screenshots.sh)
  qt6ct
  # spreadsheet export through LibreOffice Calc over UNO; the locales its tests run under
  libreoffice-calc libreoffice-dev locales
  # benchmarks, fuzzing, static checks, packaging
  libbenchmark-dev clang libclang-rt-14-dev clang-format clang-tidy cmake-format
  dpkg-dev file desktop-file-utils shared-mime-info appstream lintian man-db groff-base
  # the package test's hardening-check
  devscripts
  # the spreadsheet file (.xlsx) without an office
  libxlsxwriter-dev
  # the PDF report's tests read it back
  poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The locales the export's tests start an office under.
locales=(de_DE.UTF-8 en_US.UTF-8)
missing_locales=()
for l in "${locales[@]}"; do
  # locale -a spells them in lower case without the dash: de_DE.utf8
  short="${l%%.*}.utf8"
  locale -a 2>/dev/null | grep -qx "$short" || missing_locales+=("$l")
done

[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: run as root or install sudo" >&2; exit 1; }
  sudo=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ ${#missing_locales[@]} -gt 0 ]; then
  echo "install-deps: generating the locales ${missing_locales[*]}"
  for l in "${missing_locales[@]}"; do
    # Uncommented where /etc/locale.gen lists it, added where it does not.
    if grep -Eq "^[# ]*${l//./\\.} UTF-8\$" /etc/locale.gen 2>/dev/null; then
      "${sudo[@]}" sed -i -E "s/^[# ]*(${l//./\\.} UTF-8)\$/\1/" /etc/locale.gen
    else
      echo "$l UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${sudo[@]}" locale-gen >/dev/null
fi
