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
cleanup() {
    [ -n "$dds_pid" ] && kill -9 "$dds_pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    [ -n "${2:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display DDS_PROGRAM_DIR=$work/program XDG_CONFIG_HOME=$work/config \
    XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb DDS_SPLASH_MS=0
export LSAN_OPTIONS=suppressions=$here/tests/lsan-display.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}
export ASAN_OPTIONS=detect_leaks=0
sleep 1

shot() { import -window root "$out/$1.png"; }
start_dds() {
    "$bin/dds" >"$work/dds-$1.log" 2>&1 &
    dds_pid=$!
    xdotool search --sync --onlyvisible --name "Redezuveri|DDSDB" >/dev/null
    sleep 3
}
# Opens annex 2 of January of 51.02.01 through the unit's generated menu, from the keyboard.
open_annex() {
    xdotool search --sync --onlyvisible --name "Redezuveri|DDSDB" windowactivate --sync
    xdotool key --delay 150 ${DDS_MENU_KEYS:-alt+p Down Return Down Return}
    sleep 3
}
amount() { # the figure of line 10.01.01 of January for 51.02.01, as the archive holds it
    "$bin/dds-cli" annex "$archive" 0000 --month 1 --item 02/51.02.01 --annex 2 |
        awk -F'\t' '$1 ~ /10\.01\.01|100101/ { print $4; exit }'
}

before=$(amount)
start_dds typed
open_annex
shot 1-annex
# Line 10.01.01, column "plati in luna": a digit starts the edit, Enter confirms.
xdotool key --delay 100 ${DDS_CELL_KEYS:-}
xdotool type --delay 100 "4321"
xdotool key Return
sleep 1
shot 2-typed
kill -9 "$dds_pid"
wait "$dds_pid" 2>/dev/null || true
dds_pid=
test -s "$archive.jurnal"

answer() { # starts dds, answers the recovery question with $1 (Return = Da, n = Nu)
    start_dds "$2"
    shot "3-question-$2"
    xdotool key "$1"
    sleep 2
    shot "4-after-$2"
}
answer Return da
open_annex
shot 5-annex-da
xdotool search --sync --onlyvisible --name "Redezuveri|DDSDB" windowactivate --sync key alt+F4
sleep 3
kill -9 "$dds_pid" 2>/dev/null || true
wait "$dds_pid" 2>/dev/null || true
dds_pid=
after_da=$(amount)
echo "before: $before, after Da and a close: $after_da"
[ "$after_da" = "4.321,00" ]

# Typed again, killed again, answered Nu: the archive stays as last saved.
start_dds typed2
open_annex
xdotool key --delay 100 ${DDS_CELL_KEYS:-}
xdotool type --delay 100 "999"
xdotool key Return
sleep 1
kill -9 "$dds_pid"
wait "$dds_pid" 2>/dev/null || true
dds_pid=
answer n nu
kill -9 "$dds_pid" 2>/dev/null || true
wait "$dds_pid" 2>/dev/null || true
dds_pid=
after_nu=$(amount)
echo "after Nu: $after_nu"
[ "$after_nu" = "4.321,00" ]
ls "$archive".jurnal.* >/dev/null
echo "OK: screenshots in $out"
