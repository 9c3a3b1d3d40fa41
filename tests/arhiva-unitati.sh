#!/usr/bin/env bash
# Writes an archive of many units, each with the paragraphs and figures of the demo export, as the
# archive benchmark measures it: for trying the desktop program on many units.
# Usage: tests/arhiva-unitati.sh OUT.ch17 [UNITS [DDS-CLI]]   (defaults: 20, the release build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: arhiva-unitati.sh OUT.ch17 [UNITS [DDS-CLI]]}
units=${2:-20}
cli=${3:-$here/build/release/bin/dds-cli}
"$cli" new "$out" --force >/dev/null
for ((i = 1; i <= units; i++)); do
    unit=$("$cli" unit add "$out" --name "Unitatea $i" --fiscal 13548146)
    "$cli" import "$out" "$unit" "$here/data/demo/ExpMonitCh2.txt" >/dev/null
done
echo "$out"
