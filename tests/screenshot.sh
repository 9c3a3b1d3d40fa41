#!/usr/bin/env bash
# Takes the README's screenshot: dds under Xvfb on the demo archive (the headless demo's, made by
# scripts/demo.sh) with annex 2 of March of the paragraph 51.02.01 open, saved as a PNG.
# Usage: tests/screenshot.sh [PROGRAM-FOLDER [OUT.png]]
#   (defaults: build/release/bin, docs/screenshots/anexa2-martie.png)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$here/build/release/bin}
out=${2:-$here/docs/screenshots/anexa2-martie.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The demo archive, made in a folder of our own so that a build's demo is left alone.
mkdir -p "$work/demo" "$work/program"
DEMO_OUT=$work/demo "$here/scripts/demo.sh" "$bin/dds-cli" >/dev/null
cp "$work/demo/DDSDB.ch17" "$work/program/"

export DDS_PROGRAM_DIR=$work/program XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
mkdir -p "$(dirname "$out")"
# A sanitized build would report the display libraries' own allocations at exit; they are not ours.
LSAN_OPTIONS=suppressions=$here/tests/lsan-display.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS} QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1700x950x24" \
    "$bin/dds_captura" "$out" "Primaria Comunei Demo" "51.02.01"
echo "$out"
