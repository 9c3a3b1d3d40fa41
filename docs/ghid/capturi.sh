#!/usr/bin/env bash
# Makes again the screenshots of the user guide (docs/ghid/imagini) and of the README's navigator
# (docs/screenshots/navigator.png) from the real program under Xvfb: the demo archive with annex 2
# of March of the paragraph 51.02.01 opened from the navigator, and a 20-unit archive with the
# combined quarter annexes of the last unit reached with the keyboard. The build copies the
# committed images, so it needs no display.
# Usage: docs/ghid/capturi.sh [PROGRAM-FOLDER]   (default: build/release/bin)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:-$here/build/release/bin}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# A sanitized build would report the display libraries' own allocations at exit; they are not ours.
export LSAN_OPTIONS=suppressions=$here/tests/lsan-display.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}

captura() { # PROGRAM-DIR OUT.png UNIT CODE ANNEX
    DDS_PROGRAM_DIR=$1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1500x950x24" \
        "$bin/dds_captura_navigator" "$2" "$3" "$4" "$5"
    echo "$2"
}

mkdir -p "$work/demo" "$work/unu" "$work/multe"
# The classification library beside the archive, so that every item shows its name.
for d in "$work/unu" "$work/multe"; do
    cp -r "$bin/libClasificatii.so" "$bin/clasificatii" "$bin/maparebuget.txt" "$d/" 2>/dev/null || true
done
DEMO_OUT=$work/demo "$here/scripts/demo.sh" "$bin/dds-cli" >/dev/null
cp "$work/demo/DDSDB.ch17" "$work/unu/"
captura "$work/unu" "$here/docs/ghid/imagini/fereastra.png" 1 51.02.01 "Anexa 2"

"$here/tests/arhiva-unitati.sh" "$work/multe/DDSDB.ch17" 20 "$bin/dds-cli" >/dev/null
captura "$work/multe" "$here/docs/screenshots/navigator.png" 0 51.02.01 "Anexele 2a, 2b si 2c"
cp "$here/docs/screenshots/navigator.png" "$here/docs/ghid/imagini/navigator.png"
