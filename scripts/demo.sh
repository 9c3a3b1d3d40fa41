#!/usr/bin/env bash
# The headless demo: builds a demo archive from the demo budget-execution export and shows the
# annexes of March for the chapter 51.02 of the demo town hall.
# Usage: scripts/demo.sh [DDS-CLI]   (default: the release build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$here/build/release/bin/dds-cli}
out=${DEMO_OUT:-$here/build/demo}
mkdir -p "$out"
export DDS_PROGRAM_DIR=$out
archive=$out/DDSDB.ch17

"$cli" new "$archive" --force
unit=$("$cli" unit add "$archive" --name "Primaria Comunei Demo" --fiscal 13548146 --caen 8411 \
    --header1 "ROMANIA - JUDETUL DEMO" --header2 "PRIMARIA COMUNEI DEMO" \
    --director "Ion Popescu" --accountant "Maria Ionescu")
"$cli" import "$archive" "$unit" "$here/data/demo/ExpMonitCh2.txt"

echo "Arhiva demo: $archive"
echo
echo "== Anexa 2, martie, capitolul 02/51.02 =="
"$cli" annex "$archive" "$unit" --month 3 --item 02/51.02 --annex 2 | column -t -s $'\t'
echo
echo "== Anexele 2a, 2b si 2c, martie, paragraful 02/51.02.01 =="
"$cli" annex "$archive" "$unit" --month 3 --item 02/51.02.01 --annex 2abc | column -t -s $'\t'
