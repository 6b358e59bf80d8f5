#!/bin/bash
# Renders the pictures of the user guide (docs/bilder/) from the bundled examples: pages through
# `tramino --rechnen --seiten`, the reinforced-concrete tool from the window under a virtual display.
# Run it again whenever the drawing changes. With --pruefen it renders the pages into a scratch
# folder and fails when a committed page picture differs from the fresh one by more than 0.5 %
# of its pixels (CI runs it so; the window picture is not compared). The date on the pages and the input's folder are fixed, so the pictures repeat.
set -euo pipefail
cd "$(dirname "$0")/.."
pruefen=0
[ "${1:-}" = "--pruefen" ] && pruefen=1
bash scripts/install-deps.sh
need=()
for p in xvfb:Xvfb xdotool:xdotool openbox:openbox imagemagick:convert x11-utils:xdpyinfo bc:bc; do
  command -v "${p#*:}" >/dev/null || need+=("${p%%:*}")
done
if ((${#need[@]})); then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}" >/dev/null
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tramino >/dev/null
prog=$(readlink -f build/tramino)
# One fixed folder for the inputs: the window's title names it.
work=/tmp/tramino-anleitung
rm -rf "$work"; mkdir -p "$work"
ziel=$(readlink -m docs/bilder)
if ((pruefen)); then ziel="$work/neu"; fi
mkdir -p "$ziel"
xpid=""; wmpid=""; ppid_=""
aufraeumen() {
  for p in "$ppid_" "$wmpid" "$xpid"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap aufraeumen EXIT
export TEMP="$work" SOURCE_DATE_EPOCH=1766016000 TZ=UTC LC_ALL=C.UTF-8

# The sheet after F1 and the loads of the combination: pages 1 and 3 of the Rahmen.
cp beispiele/Rahmen.txt "$work/"
(cd "$work" && "$prog" --rechnen Rahmen.txt --seiten Rahmen.pdf >/dev/null)
pdftoppm -r 80 -f 1 -l 1 -png -singlefile "$work/Rahmen.pdf" "$ziel/blatt-f1"
pdftoppm -r 150 -f 3 -l 3 -png -singlefile "$work/Rahmen.pdf" "$work/kombination"
# the loads cell is the upper right picture of the sheet
convert "$work/kombination.png" -gravity NorthWest -crop 50%x36%+620+130 +repage "$ziel/lasten.png"

# An eigenform: the Rahmen with its member mass (0.375 t/m for 30/50 cm concrete), job 5.
sed -e 's/^    job0 1 /    job0 5 /' -e 's/^PARA/MASS\nST 0.375 1..3\nPARA/' beispiele/Rahmen.txt >"$work/Rahmen_eigen.txt"
(cd "$work" && "$prog" --rechnen Rahmen_eigen.txt --seiten Rahmen_eigen.pdf >/dev/null)
pdftoppm -r 150 -f 1 -l 1 -png -singlefile "$work/Rahmen_eigen.pdf" "$work/eigen"
convert "$work/eigen.png" -gravity NorthWest -crop 50%x40%+90+880 +repage "$ziel/eigenform.png"

# The reinforced-concrete tool after "Rechnen", in the window; the check (--pruefen) compares the
# pages only, which need no display.
if ((pruefen == 0)); then
# The tool after "Rechnen", in the window (1600 x 1000 screen; the main
# window stands at 100, 60 and its menu "Extras" at 654, 68).
disp=""
for n in $(seq 90 140); do [ -e /tmp/.X$n-lock ] || { disp=":$n"; break; }; done
[ -n "$disp" ] || { echo "guide-pictures: no free display" >&2; exit 1; }
Xvfb "$disp" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
export DISPLAY="$disp"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 & wmpid=$!
(cd "$work" && exec "$prog" Rahmen.txt) >"$work/fenster.txt" 2>&1 & ppid_=$!
# Each step waits for the window it needs, so a loaded machine only makes it slower.
timeout 60 xdotool search --sync --onlyvisible --name "Rahmen.txt" >/dev/null; sleep 1
xdotool mousemove 654 68 click 1; sleep 1
xdotool mousemove 725 133 click 1
dialog=$(timeout 60 xdotool search --sync --onlyvisible --name "Rechteck-Querschnitt" | head -1); sleep 1
xdotool key --clearmodifiers Return; sleep 2
# the dialog alone, wherever the window manager put it
import -window "$dialog" "$ziel/stahlbeton.png"
fi
if ((pruefen)); then
  falsch=0
  for neu in "$ziel"/*.png; do
    alt="docs/bilder/$(basename "$neu")"
    groesse=$(identify -format '%w %h' "$neu")
    if [ "$(identify -format '%w %h' "$alt")" != "$groesse" ]; then
      echo "guide-pictures: $alt: size differs from a fresh rendering ($groesse)" >&2; falsch=1; continue
    fi
    anders=$(compare -metric AE -fuzz 10% "$alt" "$neu" null: 2>&1 || true)
    set -- $groesse
    if [ "$(echo "${anders%% *} * 200 > $1 * $2" | bc)" = 1 ]; then
      echo "guide-pictures: $alt differs from a fresh rendering in ${anders%% *} pixels (run scripts/guide-pictures.sh)" >&2
      falsch=1
    fi
  done
  exit $falsch
fi
echo "guide-pictures: $(ls "$ziel" | tr '\n' ' ')"
