# Runs the core tests of the Windows build under wine, in a wine prefix of this test's own that it
# makes on its first run (no display: wine's boot makes no window with WINEDEBUG=-all and the
# browser and .NET installers turned off). Arguments: the wine program, core_tests.exe, a folder
# for the prefix and the test's temporary files.
set -euo pipefail
WINE=$1
EXE=$2
DIR=$3
mkdir -p "$DIR"

export WINEPREFIX=$DIR/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
WINESERVER=$(dirname "$WINE")/wineserver
[[ -x $WINESERVER ]] || WINESERVER=wineserver
trap '"$WINESERVER" -k >/dev/null 2>&1 || true' EXIT

if [[ ! -f $WINEPREFIX/system.reg ]]; then
    rm -rf "$WINEPREFIX"
    "$WINE" wineboot --init >"$DIR/wineboot.log" 2>&1 || { cat "$DIR/wineboot.log"; exit 1; }
fi
"$WINESERVER" -w

# The tests' temporary folders are in the prefix's own C: drive, and the program folder is the
# test program's own, where the build put the provider and its data.
unset DDS_PROGRAM_DIR
cd "$(dirname "$EXE")"
"$WINE" "$EXE" --gtest_brief=1 2>&1 | tr -d '\r'
