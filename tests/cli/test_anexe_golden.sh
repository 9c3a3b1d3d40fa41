#!/usr/bin/env bash
# dds-cli annex --format json: the demo archive's annexes, every line and cell, against the golden
# files of tests/fixtures/anexe-json (tests/cli/golden/regenereaza.sh writes them again).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/golden/anexe.sh"
scrie_anexe "$CLI" "$WORK/anexe" "$WORK/demo" || { echo "FAIL the demo archive"; exit 1; }
for golden in "$DDS_FIXTURES"/anexe-json/*.json; do
    name=$(basename "$golden")
    expect "$name" 0 '' '' -- diff -u "$golden" "$WORK/anexe/$name"
done
# Every annex written has its golden file, and the other way round.
expect same-files 0 '' '' -- diff <(cd "$DDS_FIXTURES/anexe-json" && ls) <(cd "$WORK/anexe" && ls)
finish
