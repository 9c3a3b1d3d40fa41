#!/usr/bin/env bash
# dds-cli mapping, lot-template and lot-check, end to end.
source "$(dirname "$0")/lib.sh"
ROOT=$(cd "$(dirname "$0")/../.." && pwd)

expect mapping-sample 0 'SF 02 -> 02' '' -- "$CLI" mapping "$ROOT/data/maparebuget.txt"
expect mapping-old-code 0 '01' '' -- "$CLI" mapping "$ROOT/data/maparebuget.txt" --sf 1A
printf '10 -> 10, 15;\n' > "$WORK/m.txt"
expect mapping-two-symbols 0 $'10\n15' '' -- "$CLI" mapping "$WORK/m.txt" --sf 10
# Without a file in the program folder the known codes still answer.
expect mapping-default-folder 0 '02' '' -- "$CLI" mapping --sf 2A
printf '10 -> ;\n' > "$WORK/bad.txt"
expect mapping-refused 1 '' '*' -- "$CLI" mapping "$WORK/bad.txt"

expect lot-template 0 '' '' -- "$CLI" lot-template --out "$WORK/lot"
expect lot-check-template 0 $'CHEIE\t164\nCODIND\t164\nOK' '' -- "$CLI" lot-check "$WORK/lot/LOT0000.DBF"
expect lot-check-fixture 0 $'CHEIE\t41\nCODIND\t41\nOK' '' -- "$CLI" lot-check "$DDS_FIXTURES/lot/LOT0001.DBF"
# A damaged index: swap two bytes of a key in a leaf page of the copy.
cp "$WORK/lot/LOT0001.DBF" "$WORK/lot/X.DBF"
cp "$WORK/lot/LOT0001.CDX" "$WORK/lot/X.CDX"
printf '\x00\x00\x00\x00' | dd of="$WORK/lot/X.DBF" bs=1 seek=4 conv=notrunc 2>/dev/null
expect lot-check-wrong-count 1 $'CHEIE\t41\nCODIND\t41' '*' -- "$CLI" lot-check "$WORK/lot/X.DBF"
finish
