#!/usr/bin/env bash
# Makes the README's pictures from a built program, each in a real window on a
# virtual display under openbox: the planner in German (docs/planner-de.png),
# both windows under a dark Qt theme (docs/dark-theme.png, qt6ct's "darker"
# colours with Fusion) and a plan's spreadsheet file open in LibreOffice Calc
# (docs/spreadsheet-calc.png, its summary sheet in docs/spreadsheet-calc-summary.png); the
# loan terms and a comparison of the example loans in English and German, offscreen
# (docs/terms-en.png, docs/compare-de.png ...).
# Look at each before committing it.
#   scripts/readme-screenshots.sh [BUILD_DIR]      (build/dev by default)
# Needs what install-deps.sh installs, qt6ct included.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
if [ -z "${MG_SCREENSHOTS_ON_DISPLAY:-}" ]; then
  MG_SCREENSHOTS_ON_DISPLAY=1 MG_SCREEN=1600x1000 exec tests/system/on_display.sh "$0" "$@"
fi
program=$build/src/app/marrowgate
schedule=$build/src/cli/marrowgate-schedule
[ -x "$program" ] && [ -x "$schedule" ] || { echo "build the programs first: $build" >&2; exit 1; }
command -v import >/dev/null || { echo "imagemagick is not installed" >&2; exit 1; }
[ -f /usr/share/qt6ct/colors/darker.conf ] || { echo "qt6ct is not installed" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# The window titled exactly so, once it is shown (the splash picture, as
# wide as its picture, is passed over), after it has had time to draw.
window() {
  local id width
  for _ in $(seq 300); do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      width=$(xwininfo -id "$id" | awk '/Width:/ { print $2 }')
      if [ "${width:-0}" -ge 600 ]; then
        xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
        sleep 1.5
        echo "$id"
        return
      fi
    done
    sleep 0.1
  done
  echo "no window $1" >&2
  exit 1
}

# Ends the program: Ctrl+Q in its main window, else after 10 s a signal.
quit_program() {
  local pid=$1 main=$2
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  xdotool key ctrl+q
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
}

# A home of its own with the loan of the README's planner pictures remembered.
home() {
  local dir=$work/$1 principal=$2 rate=$3 start=$4 amount=$5
  mkdir -p "$dir/config"
  cat >"$dir/config/Varnholt.conf" <<EOF
[Marrowgate]
Text1="$principal"
Text2=180
Text3="$rate"
DateTimePicker1="$start"

[Planner]
Extras=2
Extra1=100\t1\t60
Extra2=$amount\t12\t
EOF
  echo "$dir"
}

# The planner in German: its captions, buttons and figures in German, the
# schedule's column titles as the program's design has them.
dir=$(home de 200000 "7,5" 31.01.2024 5000)
env HOME="$dir" XDG_CONFIG_HOME="$dir/config" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 \
  QT_QPA_PLATFORM=xcb "$program" >"$work/de.log" 2>&1 &
pids+=($!)
main=$(window Marrowgate)
xdotool windowactivate --sync "$main"
xdotool key ctrl+l
planner=$(window 'Darlehensplaner - Marrowgate')
import -window "$planner" docs/planner-de.png
xdotool key Escape
quit_program "${pids[-1]}" "$main"

# Both windows under a dark theme: the main window keeps its fixed colours,
# the planner follows the palette.
dir=$(home dark 200000 7.5 1/31/2024 5000)
mkdir -p "$dir/config/qt6ct"
cat >"$dir/config/qt6ct/qt6ct.conf" <<EOF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
EOF
env HOME="$dir" XDG_CONFIG_HOME="$dir/config" LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 \
  QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=qt6ct "$program" >"$work/dark.log" 2>&1 &
pids+=($!)
main=$(window Marrowgate)
xdotool key Return # Enter in a box calculates
sleep 1
import -window "$main" "$work/dark-main.png"
xdotool windowactivate --sync "$main"
xdotool key ctrl+l
planner=$(window 'Loan Planner - Marrowgate')
import -window "$planner" "$work/dark-planner.png"
# Side by side, the main window first, 16 pixels apart.
convert "$work/dark-main.png" -background '#2e2e2e' -gravity east -splice 16x0 "$work/dark-gap.png"
convert "$work/dark-gap.png" "$work/dark-planner.png" -background '#2e2e2e' -gravity north \
  +append docs/dark-theme.png
xdotool key Escape
quit_program "${pids[-1]}" "$main"

# A plan's spreadsheet file, written by the command line, open in LibreOffice.
LC_ALL=en_US.UTF-8 "$schedule" --format xlsx --extra 100@1-60 --extra 5000@12 \
  200000 180 7.5 2024-01-31 >"$work/plan.xlsx"
env HOME="$work/office" soffice --calc --norestore --nologo \
  "-env:UserInstallation=file://$work/office/profile" "$work/plan.xlsx" >"$work/office.log" 2>&1 &
pids+=($!)
calc=$(xdotool search --sync --onlyvisible --name 'plan.xlsx' | head -1)
xdotool windowsize "$calc" 1500 950
sleep 6 # the office draws its sheet and chart in the background
import -window "$calc" docs/spreadsheet-calc.png
# The second sheet: the inputs, the summary and the chart of the balance.
xdotool windowactivate --sync "$calc" >/dev/null 2>&1 || true
xdotool key ctrl+Next
sleep 4
import -window "$calc" docs/spreadsheet-calc-summary.png
# The loan terms and a comparison of the example loans, in English and German,
# drawn offscreen from the example files.
for locale in en_US de_DE; do
  for kind in terms compare; do
    QT_QPA_PLATFORM=offscreen "$build/tests/planner_window/loans_screenshot" "$locale" "$kind" \
      examples "docs/$kind-${locale%_*}.png"
  done
done
echo "made docs/planner-de.png docs/dark-theme.png docs/spreadsheet-calc.png" \
  "docs/spreadsheet-calc-summary.png docs/terms-{en,de}.png docs/compare-{en,de}.png"
