#!/usr/bin/env bash
# dds-cli report: the month's annexes of every unit in one run, each PDF read back with poppler;
# the report holds exactly the pages `dds-cli print` gives annex by annex, and leaves the archive
# as it was.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")/../.." && pwd)
DEMO_OUT=$WORK/demo bash "$here/scripts/demo.sh" "$CLI" >/dev/null 2>&1
A=$WORK/demo/DDSDB.ch17
# A second unit with one paragraph of its own and one figure.
"$CLI" unit add "$A" --name "Scoala Gimnaziala" >/dev/null
"$CLI" paragraph add "$A" 0001 02/65.02.03.01 >/dev/null
"$CLI" set "$A" 0001 '{100101/LUNA@L/0265020301/03@.}' 1500 >/dev/null

pages() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }
# The pages of every annex the report holds for a unit, printed one by one with print: annex 2 of
# every menu entry, then, in a quarter's last month, the 2a+2b+2c of every entry.
printed() { # UNIT MONTH ENTRY...
    local unit=$1 month=$2 total=0 n annex
    shift 2
    local annexes=(2)
    ((month % 3 == 0)) && annexes+=(2abc)
    for annex in "${annexes[@]}"; do
        for item in "$@"; do
            n=$("$CLI" print "$A" "$unit" --month "$month" --item "$item" --annex "$annex" \
                --pdf "$WORK/one.pdf") || return 1
            total=$((total + n))
        done
    done
    echo "$total"
}
before=$(md5sum <"$A")
files=$(ls "$WORK/demo")
chmod a-w "$A" # only read: no save, no temporary file beside it

R=$WORK/raport
expect report-march 0 "$R/0000-03.pdf	9
$R/0001-03.pdf	6
Raportul lunii 03: 2 unitati, 10 anexe, 15 pagini in 2 fisiere" \
    'Unitatea 0000 (Primaria Comunei Demo): 6 anexe, 9 pagini
Unitatea 0001 (Scoala Gimnaziala): 4 anexe, 6 pagini' -- "$CLI" report "$A" --month 3 --out "$R"
expect unit0-pages 0 "$(printed 0000 3 02/51.02 02/51.02.01 02/51.02.03)" '' -- pages "$R/0000-03.pdf"
expect unit1-pages 0 "$(printed 0001 3 02/65.02 02/65.02.03.01)" '' -- pages "$R/0001-03.pdf"
# Annex 2 in portrait, then the 2a+2b+2c in landscape, in menu order.
expect unit1-order 0 '595 x 842 pts (A4)
595 x 842 pts (A4)
842 x 595 pts (A4)
842 x 595 pts (A4)
842 x 595 pts (A4)
842 x 595 pts (A4)' '' -- bash -c "pdfinfo -f 1 -l 6 '$R/0001-03.pdf' | sed -n 's/^Page *[0-9]* size: *//p'"
expect unit1-text 0 ok '' -- bash -c "pdftotext '$R/0001-03.pdf' - | grep -q '1.500' && echo ok"

# One file per annex, named by unit, month, item and annex, each as print gives it.
S=$WORK/separat
expect split 0 "$S/0001-02-026502-anexa2.pdf	1
$S/0001-02-0265020301-anexa2.pdf	1
Raportul lunii 02: 1 unitati, 2 anexe, 2 pagini in 2 fisiere" '*' -- \
    "$CLI" report "$A" --month 2 --unit 0001 --split --out "$S"
expect split-pages 0 "$(printed 0001 2 02/65.02.03.01)" '' -- pages "$S/0001-02-0265020301-anexa2.pdf"

# On A3, only the lines with figures.
expect a3 0 '842 x 1191 pts (A3)' '' -- bash -c "'$CLI' report '$A' --month 3 --unit 0000 --paper A3 --nonzero --out '$WORK/a3' >/dev/null 2>&1 && pdfinfo '$WORK/a3/0000-03.pdf' | sed -n 's/^Page size: *//p'"

expect archive-unchanged 0 "$before" '' -- md5sum <"$A"
expect no-file-beside 0 "$files" '' -- ls "$WORK/demo"
expect missing-unit 1 '' 'Nu exista unitatea 0009' -- "$CLI" report "$A" --month 3 --unit 0009 --out "$WORK/x"
expect usage-out 2 '' '*' -- "$CLI" report "$A" --month 3
expect usage-paper 2 '' '*' -- "$CLI" report "$A" --month 3 --paper A5 --out "$WORK/x"
expect usage-month 2 '' '*' -- "$CLI" report "$A" --month 13 --out "$WORK/x"
finish
