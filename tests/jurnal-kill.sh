#!/usr/bin/env bash
# A figure typed into dds survives `kill -9`: dds runs under Xvfb on the demo archive (made by
# scripts/demo.sh), a figure is typed with xdotool into annex 2 of January of the paragraph
# 51.02.01, dds is killed with SIGKILL, started again and the recovery question is answered; with
# "Da" the figure is back, with "Nu" the archive is as last saved. The archive is then checked with
# dds-cli. Screenshots of every step are left in OUT-FOLDER.
# Usage: tests/jurnal-kill.sh [PROGRAM-FOLDER [OUT-FOLDER]]   (default: build/release/bin, a temp folder)
# Needs Xvfb, xdotool and ImageMagick's import.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$here/build/release/bin}
work=$(mktemp -d)
# A sanitized build's leak report at a SIGKILL or at exit is not what this test looks at.
export ASAN_OPTIONS=detect_leaks=0
out=${2:-$work/shots}
display=:${DDS_XVFB_DISPLAY:-81}
mkdir -p "$out" "$work/demo" "$work/program" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"

DEMO_OUT=$work/demo "$here/scripts/demo.sh" "$bin/dds-cli" >/dev/null
archive=$work/program/DDSDB.ch17
cp "$work/demo/DDSDB.ch17" "$archive"

Xvfb "$display" -screen 0 1700x950x24 >/dev/null 2>&1 &
xvfb=$!
dds_pid=
keep=${2:-}
cleanup() {
    if [ -n "$dds_pid" ]; then kill -9 "$dds_pid" 2>/dev/null || true; fi
    kill "$xvfb" 2>/dev/null || true
    if [ -z "$keep" ]; then rm -rf "$work"; fi
}
trap cleanup EXIT
export DISPLAY=$display DDS_PROGRAM_DIR=$work/program XDG_CONFIG_HOME=$work/config \
    XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb DDS_SPLASH_MS=0
export LSAN_OPTIONS=suppressions=$here/tests/lsan-display.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}
sleep 2

shot() { import -window root "$out/$1.png"; }
start_dds() {
    "$bin/dds" >"$work/dds-$1.log" 2>&1 &
    dds_pid=$!
    sleep 15
}
# Opens annex 2 of January of 51.02.01: a click on the unit's menu (the fourth of the menu bar on
# a 1700x950 screen), then its last entry "Ianuarie - Buget local" and its second one, 51.02.01.
open_annex() {
    # Without a window manager the first click into a new window only gives it the focus: it
    # goes to the empty welcome panel.
    xdotool mousemove 900 600 click 1 sleep 1 mousemove 350 23 sleep 1 click 1
    sleep 2
    xdotool key --delay 700 Up Right Down Return
    sleep 5
}
# Line 10.01.01, column "plati in luna pentru care se face raportarea": a click selects it, a digit
# starts the edit, Enter writes the figure.
type_figure() {
    xdotool mousemove 1228 214 click 1
    sleep 1
    xdotool type --delay 150 "$1"
    xdotool key Return
    sleep 2
}
amount() { # the figure of line 10.01.01 of January for 51.02.01, as the archive holds it
    "$bin/dds-cli" annex "$archive" 0000 --month 1 --item 02/51.02.01 --annex 2 |
        awk -F'\t' '$3 == "10.01.01" { print $8; exit }'
}

before=$(amount)
start_dds typed
open_annex
shot 1-annex
type_figure 4321
shot 2-typed
kill -9 "$dds_pid"
wait "$dds_pid" 2>/dev/null || true
dds_pid=
test -s "$archive.jurnal"

start_dds da
shot 3-question
xdotool key Return # "Da", the default button
sleep 3
shot 4-recovered
xdotool key Return # "Am recuperat 1 modificari."
sleep 3
open_annex
shot 5-annex-da
# "Fisier" > "Exit": the default archive is saved on close.
xdotool mousemove 40 23 sleep 1 click 1 sleep 2 key Up Return
sleep 10
kill -9 "$dds_pid" 2>/dev/null || true
wait "$dds_pid" 2>/dev/null || true
dds_pid=
after_da=$(amount)
echo "before: $before, after Da and a close: $after_da"
[ "$after_da" = "4.321,00" ]

# Typed again, killed again, answered Nu: the archive stays as last saved.
start_dds typed2
open_annex
type_figure 999
kill -9 "$dds_pid"
wait "$dds_pid" 2>/dev/null || true
dds_pid=
test -s "$archive.jurnal"
start_dds nu
xdotool mousemove 1030 453 click 1 # "Nu"
sleep 3
open_annex
shot 6-annex-nu
kill -9 "$dds_pid" 2>/dev/null || true
wait "$dds_pid" 2>/dev/null || true
dds_pid=
after_nu=$(amount)
echo "after Nu: $after_nu"
[ "$after_nu" = "4.321,00" ]
ls "$archive".jurnal.* >/dev/null
echo "OK: screenshots in $out"
