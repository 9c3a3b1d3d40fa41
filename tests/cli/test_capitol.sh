#!/usr/bin/env bash
# A chapter's annexes are the sums of its paragraphs' annexes, cell by cell, whatever the split
# rule; a chapter's rule reaches its paragraphs; the printed annex says what it shows.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")/../.." && pwd)
DEMO_OUT=$WORK/demo bash "$here/scripts/demo.sh" "$CLI" >/dev/null 2>&1
A=$WORK/demo/DDSDB.ch17
export DDS_PROGRAM_DIR=$WORK/demo

# sums ARCHIVE MONTHS ANNEXES: "ok" when chapter 02/51.02 equals 02/51.02.01 + 02/51.02.03 in
# every line and amount column of every annex of every month given; otherwise the cells that
# differ.
sums() {
    python3 - "$CLI" "$@" <<'PY'
import subprocess, sys
cli, arh, months, annexes = sys.argv[1], sys.argv[2], sys.argv[3].split(","), sys.argv[4].split(",")
def annex(item, m, a):
    out = subprocess.run([cli, "annex", arh, "0000", "--month", m, "--item", item, "--annex", a],
                         capture_output=True, text=True, check=True).stdout
    return [l.split("\t") for l in out.rstrip("\n").split("\n")]
def cents(t):
    neg = t.startswith("-")
    v = int(t.lstrip("-").replace(".", "").replace(",", ""))
    return -v if neg else v
bad = []
cells = 0
for m in months:
    for a in annexes:
        c, p1, p2 = (annex(i, m, a) for i in ("02/51.02", "02/51.02.01", "02/51.02.03"))
        if len(c) != 42 or len(p1) != 42 or len(p2) != 42:
            bad.append("%s %s: %d lines" % (m, a, len(c)))
            continue
        for r in range(1, len(c)):
            for k in range(5, len(c[r])):
                cells += 1
                if cents(c[r][k]) != cents(p1[r][k]) + cents(p2[r][k]):
                    bad.append("luna %s %s rand %s %s: %s != %s + %s" % (
                        m, a, c[r][4], c[0][k], c[r][k], p1[r][k], p2[r][k]))
# A table over every line and amount column: 41 lines, one amount column of 2a/2b/2c, three
# of 2a+2b+2c.
want = sum(41 * (3 if a == "2abc" else 1) for a in annexes) * len(months)
if cells != want:
    bad.append("%d cells compared, %d expected" % (cells, want))
print("ok" if not bad else "\n".join(bad[:20]))
PY
}
ALL=1,2,3,4,5,6,7,8,9,10,11,12

# The program's rule 5102: the chapter and its paragraphs are entered explicitly.
expect rules-default 0 "efectiv	02/51.02	5102	Introduc cifrele explicit (nu sunt calculate procentual)	program
efectiv	02/51.02.01	5102	Introduc cifrele explicit (nu sunt calculate procentual)	program
efectiv	02/51.02.03	5102	Introduc cifrele explicit (nu sunt calculate procentual)	program" '' \
    -- bash -c "'$CLI' rules show '$A' 0000 --month 3 | grep ^efectiv"
expect sums-explicit 0 ok '' -- sums "$A" "$ALL" 2abc
expect sums-explicit-march 0 ok '' -- sums "$A" 3 2a,2b,2c

# The paragraph's 2a and 2b are typed in its quarterly annexes: single references, editable;
# 2c is what remains, computed.
editable() { # ITEM LINE: the editable flags of the line's three amounts in March's 2a+2b+2c
    "$CLI" annex "$A" 0000 --month 3 --item "$1" --annex 2abc --format json | python3 -c "
import json, sys
d = json.load(sys.stdin)
line = next(l for l in d['lines'] if l['code'] == sys.argv[1])
print(' '.join(str(c['editable']).lower() for c in line['cells'][5:]))" "$2"
}
expect editable-paragraph 0 'true true false' '' -- editable 02/51.02.01 100101
expect editable-staff 0 'true true false' '' -- editable 02/51.02.01 0003
expect editable-total 0 'false false false' '' -- editable 02/51.02.01 1001
expect editable-chapter 0 'false false false' '' -- editable 02/51.02 100101

# Figures typed into the paragraphs' 2a and 2b: the chapter still adds up, 2c takes the rest.
for ref in '{100101/A2A@T/02510201/1@.} 100000' '{100101/A2B@T/02510201/1@.} 50000.55' \
    '{100102/A2A@T/02510203/1@.} 1234.56' '{0003/A2A@T/02510201/1@.} 10' \
    '{0003/A2B@T/02510201/1@.} 15' '{100101/A2B@T/02510201/2@.} 7000'; do
    read -r cell amount <<<"$ref"
    "$CLI" set "$A" 0000 "$cell" "$amount" || echo "FAIL set $cell"
done
expect sums-typed 0 ok '' -- sums "$A" "$ALL" 2abc
expect sums-typed-march 0 ok '' -- sums "$A" 3 2a,2b,2c
expect typed-paragraph 0 '100.000,00	50.000,55	44.701,65' '' \
    -- bash -c "'$CLI' annex '$A' 0000 --month 3 --item 02/51.02.01 --annex 2abc | awk -F'\t' '\$5 == \"03\" { print \$6 \"\t\" \$7 \"\t\" \$8 }'"

# A unit rule on the chapter reaches its paragraphs; each paragraph is split and the chapter
# adds the results (no rounding of the chapter's own total).
P=$WORK/procent.ch17
cp "$A" "$P"
"$CLI" rules set "$P" 0000 --unit-level --chapter 5102 --percent 60.00 33.33
expect rules-unit 0 "efectiv	02/51.02	5102	60,00% Functionari publici + 33,33% Contractual + 6,67% Alte cat	unitate
efectiv	02/51.02.01	5102	60,00% Functionari publici + 33,33% Contractual + 6,67% Alte cat	unitate
efectiv	02/51.02.03	5102	60,00% Functionari publici + 33,33% Contractual + 6,67% Alte cat	unitate" '' \
    -- bash -c "'$CLI' rules show '$P' 0000 --month 3 | grep ^efectiv"
expect sums-percent 0 ok '' -- sums "$P" "$ALL" 2abc
# A month rule beats the unit's, for the paragraphs as for the chapter.
"$CLI" rules set "$P" 0000 --month 6 --chapter 5102 --percent 10.00 20.00
expect rules-month 0 "efectiv	02/51.02	5102	10,00% Functionari publici + 20,00% Contractual + 70,00% Alte cat	luna
efectiv	02/51.02.01	5102	10,00% Functionari publici + 20,00% Contractual + 70,00% Alte cat	luna
efectiv	02/51.02.03	5102	10,00% Functionari publici + 20,00% Contractual + 70,00% Alte cat	luna" '' \
    -- bash -c "'$CLI' rules show '$P' 0000 --month 6 | grep ^efectiv"
expect sums-month-rule 0 ok '' -- sums "$P" 4,5,6 2abc

# The printed annex says which unit, item and period it shows, and on 2a+2b+2c the rule.
pdf_text() { pdftotext -raw "$1" - | tr -s ' \n' '  '; }
has() { # PDF TEXT...: "ok", or the texts the PDF lacks
    local pdf=$1 text missing=
    shift
    text=$(pdf_text "$pdf")
    for want in "$@"; do
        [[ "$text" == *"$want"* ]] || missing+="[$want] "
    done
    echo "${missing:-ok}"
}
"$CLI" print "$A" 0000 --month 3 --item 02/51.02.01 --annex 2 --pdf "$WORK/p.pdf" >/dev/null
expect print-paragraph 0 ok '' -- has "$WORK/p.pdf" "51.02.01" "Autoritati executive si legislative" \
    "MARTIE" "Unitatea: Primaria Comunei Demo" \
    "Paragraf 51.02.01 - Autoritati executive si legislative (Buget local)" "Luna: Martie 2017"
"$CLI" print "$P" 0000 --month 3 --item 02/51.02 --annex 2abc --pdf "$WORK/c.pdf" >/dev/null
expect print-chapter-quarter 0 ok '' -- has "$WORK/c.pdf" \
    "Capitol 51.02 - Autoritati publice si actiuni externe (Buget local)" \
    "Trimestrul 1, cumulat pana in luna Martie 2017" \
    "Regula de impartire: 60,00% Functionari publici + 33,33% Contractual + 6,67% Alte cat (stabilita la nivel de unitate)"
"$CLI" print "$A" 0000 --month 3 --item 02/51.02.01 --annex 2b --pdf "$WORK/b.pdf" >/dev/null
expect print-2b-rule 0 ok '' -- has "$WORK/b.pdf" "Paragraf 51.02.01" \
    "Regula de impartire: valori introduse explicit (stabilita la nivel de program)"
# A line name wider than its column wraps onto a second line instead of being cut.
expect print-wrapped-name 0 ok '' -- has "$WORK/p.pdf" \
    "Contributii pentru asigurarile de accidente de munca si boli profesionale"
expect print-wrapped-lines 0 1 '' -- bash -c "pdftotext -layout '$WORK/p.pdf' - | grep -cE '^ *profesionale *\$'"
finish
