#!/usr/bin/env bash
# The README's picture of a printed page: annex 2 of March of the paragraph 02/51.02.01 of the
# demo archive (made by scripts/demo.sh), printed to PDF by dds-cli and its first page rendered
# by poppler's pdftoppm.
# Usage: tests/print-screenshot.sh [PROGRAM-FOLDER [OUT.png]]
#   (defaults: build/release/bin, docs/screenshots/tiparire-anexa2.png)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$here/build/release/bin}
out=${2:-$here/docs/screenshots/tiparire-anexa2.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/demo"
DEMO_OUT=$work/demo "$here/scripts/demo.sh" "$bin/dds-cli" >/dev/null
export DDS_PROGRAM_DIR=$work/demo XDG_CONFIG_HOME=$work/config
"$bin/dds-cli" print "$work/demo/DDSDB.ch17" 0000 --month 3 --item 02/51.02.01 --annex 2 \
    --pdf "$work/anexa2.pdf" >/dev/null
mkdir -p "$(dirname "$out")"
pdftoppm -png -r 110 -f 1 -l 1 -singlefile "$work/anexa2.pdf" "${out%.png}"
echo "$out"
