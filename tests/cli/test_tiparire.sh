#!/usr/bin/env bash
# dds-cli print: the page report of an annex screen as a PDF, read back with poppler.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")/../.." && pwd)
DEMO_OUT=$WORK/demo bash "$here/scripts/demo.sh" "$CLI" >/dev/null 2>&1
A=$WORK/demo/DDSDB.ch17
ITEM=(--month 3 --item 02/51.02.01)

# pages PDF: the page count pdfinfo reads
pages() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }
size() { pdfinfo "$1" | sed -n 's/^Page size: *//p' | head -1; }

n=$("$CLI" print "$A" 0000 "${ITEM[@]}" --annex 2 --pdf "$WORK/a2.pdf")
expect a2-pages 0 "$(pages "$WORK/a2.pdf")" '' -- echo "$n"
expect a2-a4 0 '595 x 842 pts (A4)' '' -- size "$WORK/a2.pdf"

# Every title, header line, line name and amount of the screen is in the PDF's text, as
# `dds-cli annex` shows it; page 1 carries "Pagina 1 / N"; the signatures are there.
"$CLI" annex "$A" 0000 "${ITEM[@]}" --annex 2 >"$WORK/a2.tsv"
"$CLI" annex "$A" 0000 "${ITEM[@]}" --annex 2 --format json >"$WORK/a2.json"
check_pdf() { # PDF TSV JSON [nonzero]
    python3 - "$@" <<'PY'
import json, subprocess, sys
pdf, tsv, js = sys.argv[1:4]
nonzero = len(sys.argv) > 4
raw = subprocess.run(["pdftotext", "-raw", pdf, "-"], capture_output=True, text=True).stdout
pages = raw.split("\f")
text = " ".join(raw.split())
d = json.load(open(js))
rows = [l.rstrip("\n").split("\t") for l in open(tsv)][1:]
kinds = [c["kind"] for c in d["columns"]]
missing = []
def want(s):
    s = " ".join(s.split())
    if s and s not in text:
        missing.append(s)
t = d["titles"]
for k in ("header1", "header2", "header3", "big", "small", "right"):
    want(t[k])
n = int(subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout.split("Pages:")[1].split()[0])
want("Pagina 1 / ")
for s in ("Conducatorul unitatii", "Ion Popescu", "Conducatorul comp. financiar-contabil",
          "Maria Ionescu"):
    want(s)
kept = 0
for r in rows:
    amounts = [v for v, k in zip(r, kinds) if k == "amount"]
    zero = all(v in ("0,00", "") for v in amounts)
    name = r[3]
    if nonzero and zero:
        continue
    kept += 1
    want(name)
    for v in amounts:
        want(v)
# The page labels count the numbered pages; the PDF may hold one more page of signatures.
import re
labels = re.findall(r"Pagina (\d+) / (\d+)", text)
if not labels or labels[0] != ("1", labels[0][1]) or int(labels[0][1]) not in (n, n - 1):
    missing.append("Pagina 1 / N (found %s, %d pages)" % (labels[:1], n))
if nonzero:
    # No line whose amounts are all zero, unless its name belongs to a kept line too.
    kept_names = {r[3] for r in rows if not all(v in ("0,00", "") for v, k in zip(r, kinds) if k == "amount")}
    for r in rows:
        amounts = [v for v, k in zip(r, kinds) if k == "amount"]
        if all(v in ("0,00", "") for v in amounts) and r[3] not in kept_names and r[3] and " ".join(r[3].split()) in text:
            missing.append("dropped line printed: " + r[3])
print("ok" if not missing else "\n".join(missing))
PY
}
expect a2-content 0 ok '' -- check_pdf "$WORK/a2.pdf" "$WORK/a2.tsv" "$WORK/a2.json"

"$CLI" print "$A" 0000 "${ITEM[@]}" --annex 2 --paper A3 --pdf "$WORK/a3.pdf" >/dev/null
expect a3-size 0 '842 x 1191 pts (A3)' '' -- size "$WORK/a3.pdf"

"$CLI" print "$A" 0000 "${ITEM[@]}" --annex 2 --nonzero --pdf "$WORK/nz.pdf" >/dev/null
expect nonzero-content 0 ok '' -- check_pdf "$WORK/nz.pdf" "$WORK/a2.tsv" "$WORK/a2.json" nonzero
count_in() { pdftotext -raw "$1" - | grep -c "$2" || true; }
expect all-lines-has-zero-line 0 1 '' -- count_in "$WORK/a2.pdf" 'Salarii de merit'
expect nonzero-drops-zero-line 0 0 '' -- count_in "$WORK/nz.pdf" 'Salarii de merit'

# The quarter's three annexes on one screen print as well.
expect a2abc 0 ok '' -- bash -c "'$CLI' print '$A' 0000 --month 3 --item 02/51.02 --annex 2abc --pdf '$WORK/abc.pdf' >/dev/null && pdftotext '$WORK/abc.pdf' - | grep -q 'Pagina 1 /' && echo ok"

# A paragraph without figures: no line is left to print without zeros, and nothing is written.
E=$WORK/gol.ch17
"$CLI" new "$E" && "$CLI" unit add "$E" --name "Primaria Goala" >/dev/null
"$CLI" paragraph add "$E" 0000 02/51.02.01 >/dev/null
expect empty-nonzero 1 '' 'Tabelul nu contine nici un fel de date' -- "$CLI" print "$E" 0000 "${ITEM[@]}" --annex 2 --nonzero --pdf "$WORK/gol.pdf"
expect empty-nothing-written 0 absent '' -- bash -c "test -e '$WORK/gol.pdf' || echo absent"
expect empty-all-lines 0 1 '' -- "$CLI" print "$E" 0000 "${ITEM[@]}" --annex 2 --pdf "$WORK/gol-tot.pdf"

expect usage-paper 2 '' '*' -- "$CLI" print "$A" 0000 "${ITEM[@]}" --annex 2 --paper A5 --pdf "$WORK/x.pdf"
expect usage-pdf 2 '' '*' -- "$CLI" print "$A" 0000 "${ITEM[@]}" --annex 2
expect missing-item 1 '' 'Nu exista tabelul: a/02519999' -- "$CLI" print "$A" 0000 --month 3 --item 02/51.99.99 --annex 2 --pdf "$WORK/x.pdf"
expect unwritable 1 '' "Nu pot scrie fisierul $WORK/nu/x.pdf" -- "$CLI" print "$A" 0000 "${ITEM[@]}" --annex 2 --pdf "$WORK/nu/x.pdf"
finish
