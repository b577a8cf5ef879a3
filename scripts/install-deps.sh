#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Marrowgate needs.
# Idempotent: when everything is present it only checks and exits.
set -euo pipefail

packages=(
  # build
  build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  libx11-dev libxcb1-dev
  # run: platform plugins (xcb, offscreen) and a metric-compatible "Arial"
  qt6-qpa-plugins fonts-liberation
  # tests in a real window, on a virtual display
  xvfb xauth xdotool xclip x11-utils imagemagick
  # a real window manager for placement and closing, a frozen clock for the start-up draw
  openbox faketime
  # spreadsheet export through LibreOffice Calc over UNO
  libreoffice-calc libreoffice-dev
  # benchmarks, fuzzing, static checks, packaging
  libbenchmark-dev clang libclang-rt-14-dev clang-format clang-tidy
  dpkg-dev file desktop-file-utils appstream
  # the PDF report's tests read it back
  poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: run as root or install sudo" >&2; exit 1; }
  sudo=(sudo)
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
