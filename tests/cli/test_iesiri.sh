#!/usr/bin/env bash
# What other programs read from dds-cli: the options in both Unix forms, a command's own usage,
# the exact amounts of annex JSON and the metadata of the printed PDFs, on the demo archive.
source "$(dirname "$0")/lib.sh"
DEMO=$WORK/demo
DEMO_OUT=$DEMO bash "$(dirname "$0")/../../scripts/demo.sh" "$CLI" >"$WORK/demo.log" 2>&1 ||
    { cat "$WORK/demo.log"; exit 1; }
A=$DEMO/DDSDB.ch17

# --option=value is --option value.
expect month-equals 0 "$("$CLI" annex "$A" 0000 --month 3 --item 02/51.02 --annex 2)" '' -- \
    "$CLI" annex "$A" 0000 --month=3 --item=02/51.02 --annex=2
expect format-equals 0 "$("$CLI" annex "$A" 0000 --month 3 --item 02/51.02 --annex 2 --format json)" '' -- \
    "$CLI" annex "$A" 0000 --month 3 --item 02/51.02 --annex=2 --format=json
expect empty-value 2 '' '*' -- "$CLI" annex "$A" 0000 --month= --item 02/51.02 --annex 2
# A flag takes no value: the value left over is a usage error.
expect flag-with-value 2 '' 'dds-cli print: numar gresit de argumente*' -- \
    "$CLI" print "$A" 0000 --month 3 --item 02/51.02 --annex 2 --nonzero=da --pdf "$WORK/x.pdf"
# Every command's options, also those read by the command itself.
B=$WORK/b.ch17
"$CLI" new "$B" >/dev/null
expect unit-add-equals 0 0000 '' -- "$CLI" unit add "$B" --name="Primaria = Test" --fiscal=123
expect unit-list-equals 0 $'0000\tPrimaria = Test\t123' '' -- "$CLI" unit list "$B"
expect rules-percent-equals 0 '' '' -- "$CLI" rules set "$B" 0000 --unit-level --chapter='*' --percent=25.00 50.00
expect rules-show-equals 0 1 '' -- bash -c "'$CLI' rules show '$B' 0000 --month=3 | grep -c '25.00'"
expect eval-archive-equals 0 "$("$CLI" eval --archive "$A" --unit 0000 '{10/LUNA@L/025102/03@.}')" '' -- \
    "$CLI" eval --archive="$A" --unit=0000 '{10/LUNA@L/025102/03@.}'

# COMMAND --help: that command's usage alone, on standard output; a usage error shows it too.
annex_usage=$'Utilizare: dds-cli\n  annex ARHIVA UNIT --month M --item ITEM --annex 2|2a|2b|2c|2abc [--formulas]\n        [--format tsv|json]'
expect annex-help 0 "$annex_usage" '' -- "$CLI" annex --help
expect annex-help-after-args 0 "$annex_usage" '' -- "$CLI" annex "$A" 0000 --month 3 --help
expect unit-help-lines 0 '5' '' -- bash -c "'$CLI' unit --help | grep -c '^  *'"
expect paragraph-help-only 0 '0' '' -- bash -c "'$CLI' paragraph --help | grep -c 'unit add' || true"
expect usage-error 2 '' 'dds-cli annex: numar gresit de argumente*' -- \
    "$CLI" annex "$A" --month 3 --item 02/51.02 --annex 2
expect usage-error-own-usage 2 "dds-cli annex: numar gresit de argumente"$'\n'"$annex_usage" '' -- \
    bash -c "'$CLI' annex '$A' --month 3 --item 02/51.02 --annex 2 2>&1"
expect whole-help 0 'Utilizare: dds-cli COMANDA [ARGUMENTE]' '' -- bash -c "'$CLI' --help | head -1"

# Every amount of every demo annex: "exact" is the figure with "." and four decimals, and the
# money text is that figure cut to two decimals; no text cell has one.
check_exact() {
    "$CLI" annex "$A" 0000 --month 3 --item "$1" --annex "$2" --format json | python3 -c '
import json, re, sys
from decimal import Decimal, ROUND_DOWN
d = json.load(sys.stdin)
kinds = [c["kind"] for c in d["columns"]]
amounts = errors = 0
for line in d["lines"]:
    for kind, cell in zip(kinds, line["cells"]):
        if kind != "amount":
            errors += "exact" in cell
            continue
        exact = cell["exact"]
        if not re.fullmatch(r"-?[0-9]+\.[0-9]{4}", exact):
            errors += 1
            continue
        text = Decimal(cell["text"].replace(".", "").replace(",", "."))
        errors += Decimal(exact).quantize(Decimal("0.01"), rounding=ROUND_DOWN) != text
        amounts += 1
print("ok" if errors == 0 and amounts > 0 else "errors %d of %d" % (errors, amounts))'
}
for item in 02/51.02 02/51.02.01; do
    for annex in 2 2a 2b 2c 2abc; do
        expect "exact-$item-$annex" 0 ok '' -- check_exact "$item" "$annex"
    done
done
# The exact figure is the one eval prints for the cell's formula (the total of the chapter).
cell_json() {
    "$CLI" annex "$A" 0000 --month 3 --item 02/51.02 --annex 2 --format json | python3 -c '
import json, sys
c = [l for l in json.load(sys.stdin)["lines"] if l["code"] == "10"][0]["cells"][8]
print(c[sys.argv[1]])' "$1"
}
expect exact-is-eval 0 "$("$CLI" eval --archive "$A" --unit 0000 "$(cell_json formula)")" '' -- \
    cell_json exact

# The PDFs: the annex, unit, item and month as title, the program as creator, PDF/A-1b.
V=$("$CLI" --version)
pdf_meta() {
    local f=$DEMO/$1.pdf
    pdfinfo "$f" | sed -n 's/^Title: *//p; s/^Creator: *//p'
    pdfinfo -meta "$f" | grep -o 'pdfaid:part="1" pdfaid:conformance="B"'
    grep -ac '/S/GTS_PDFA1' "$f"
    # Every font embedded (column "emb" of pdffonts).
    pdffonts "$f" | awk 'NR > 2 && $(NF-4) != "yes" { n++ } END { print n + 0 " not embedded" }'
}
unit="0000 Primaria Comunei Demo"
for c in "anexa2-51.02-martie|Anexa 2 - $unit - 02/51.02 - Martie 2017" \
    "anexa2-51.02.01-martie|Anexa 2 - $unit - 02/51.02.01 - Martie 2017" \
    "anexele-2a-2b-2c-51.02.01-martie|Anexa 2a+2b+2c - $unit - 02/51.02.01 - Martie 2017" \
    "anexa2-poza-51.02.01-martie|Anexa 2 - $unit - 02/51.02.01 - Martie 2017"; do
    expect "pdf-${c%%|*}" 0 "${c#*|}"$'\n'"dds ${V#dds-cli }"$'\n''pdfaid:part="1" pdfaid:conformance="B"'$'\n1\n0 not embedded' '' -- \
        pdf_meta "${c%%|*}"
done
finish
