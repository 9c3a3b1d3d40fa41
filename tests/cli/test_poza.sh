#!/usr/bin/env bash
# dds-cli picture build / dump: picture documents made from page images and a TSV of boxes, the
# files the reader refuses, and the shipped annex 2 form.
source "$(dirname "$0")/lib.sh"
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FIX=$ROOT/tests/fixtures/poza
TAB=$'\t'

expect build 0 '' '' -- "$CLI" picture build --page "$FIX/pagina1.png" --page "$FIX/pagina2.bmp" \
    --boxes "$FIX/casete.tsv" --out "$WORK/doc.bin"
png_bytes=$(stat -c %s "$FIX/pagina1.png")
bmp_bytes=$(stat -c %s "$FIX/pagina2.bmp")
dump="version 2
pages 2
page 0 png 40 60 150 $png_bytes
page 1 bmp 30 20 150 $bmp_bytes
$(cat "$FIX/casete.tsv")"
expect dump 0 "$dump" '' -- "$CLI" picture dump "$WORK/doc.bin"

# The box lines of a dump are the input of a build: the same document again, byte for byte.
"$CLI" picture dump "$WORK/doc.bin" | tail -n +5 >"$WORK/casete2.tsv"
expect rebuild 0 '' '' -- "$CLI" picture build --page "$FIX/pagina1.png" \
    --page "$FIX/pagina2.bmp" --boxes "$WORK/casete2.tsv" --out "$WORK/doc2.bin"
if ! cmp -s "$WORK/doc.bin" "$WORK/doc2.bin"; then
    echo "FAIL rebuild-same-bytes"
    FAILS=$((FAILS + 1))
fi

# One page at another resolution; a box on a page the document does not have is refused.
expect box-on-missing-page 1 '' "Linia 3 din $FIX/casete.tsv: pagina 1 nu exista" -- "$CLI" \
    picture build --page "$FIX/pagina1.png" --boxes "$FIX/casete.tsv" --out "$WORK/x.bin"
head -2 "$FIX/casete.tsv" >"$WORK/una.tsv"
expect build-one-page 0 '' '' -- "$CLI" picture build --page "$FIX/pagina1.png" \
    --boxes "$WORK/una.tsv" --out "$WORK/una.bin" --dpi 300
expect dump-one-page 0 "version 2
pages 1
page 0 png 40 60 300 $png_bytes
$(cat "$WORK/una.tsv")" '' -- "$CLI" picture dump "$WORK/una.bin"

# Refusals of build.
expect missing-image 1 '' "Nu pot deschide $WORK/nu.png" -- "$CLI" picture build \
    --page "$WORK/nu.png" --boxes "$FIX/casete.tsv" --out "$WORK/x.bin"
expect not-an-image 1 '' "Nu pot citi imaginea $FIX/casete.tsv" -- "$CLI" picture build \
    --page "$FIX/casete.tsv" --boxes "$FIX/casete.tsv" --out "$WORK/x.bin"
printf 'page x y w h code name sample style\n' >"$WORK/spatii.tsv"
expect bad-header 1 '' "Prima linie din $WORK/spatii.tsv trebuie sa fie: page${TAB}x${TAB}y${TAB}w${TAB}h${TAB}code${TAB}name${TAB}sample${TAB}style" \
    -- "$CLI" picture build --page "$FIX/pagina1.png" --boxes "$WORK/spatii.tsv" --out "$WORK/x.bin"
{ head -1 "$FIX/casete.tsv"; printf '0\t1\tdoi\t3\t4\tcod\tnume\tmostra\t0\n'; } >"$WORK/litere.tsv"
expect bad-number 1 '' "Linia 2 din $WORK/litere.tsv nu are forma: *" -- "$CLI" picture build \
    --page "$FIX/pagina1.png" --boxes "$WORK/litere.tsv" --out "$WORK/x.bin"
{ head -1 "$FIX/casete.tsv"; printf '0\t1\t2\t3\t4\tcod\tnume\n'; } >"$WORK/scurta.tsv"
expect short-line 1 '' "Linia 2 din $WORK/scurta.tsv nu are forma: *" -- "$CLI" picture build \
    --page "$FIX/pagina1.png" --boxes "$WORK/scurta.tsv" --out "$WORK/x.bin"
if [[ -e "$WORK/x.bin" ]]; then
    echo "FAIL refused-build-writes-nothing"
    FAILS=$((FAILS + 1))
fi
expect no-page 2 '' '*' -- "$CLI" picture build --boxes "$FIX/casete.tsv" --out "$WORK/x.bin"
expect no-out 2 '' '*' -- "$CLI" picture build --page "$FIX/pagina1.png" --boxes "$FIX/casete.tsv"
expect bad-dpi 2 '' '*' -- "$CLI" picture build --page "$FIX/pagina1.png" \
    --boxes "$FIX/casete.tsv" --out "$WORK/x.bin" --dpi zero
expect no-subcommand 2 '' '*' -- "$CLI" picture
expect unknown-subcommand 2 '' '*' -- "$CLI" picture show "$WORK/doc.bin"

# Refusals of dump: files that are not picture documents, or are damaged.
expect dump-missing 1 '' "Nu pot deschide $WORK/nu.bin" -- "$CLI" picture dump "$WORK/nu.bin"
expect dump-not-a-document 1 '' 'Eroare la citirea fisierului' -- "$CLI" picture dump \
    "$FIX/pagina1.png"
size=$(stat -c %s "$WORK/doc.bin")
head -c $((size / 2)) "$WORK/doc.bin" >"$WORK/cut.bin"
expect dump-truncated-image 1 '' 'Fisierul document este defect' -- "$CLI" picture dump \
    "$WORK/cut.bin"
# The document's version byte (after the class name, type 0x02) raised to 3.
python3 - "$WORK/doc.bin" "$WORK/v3.bin" <<'EOF'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
assert data[:15] == b"\x06\x0dTContaDocFile" and data[15:17] == b"\x02\x02"
data[16] = 3
open(sys.argv[2], "wb").write(data)
EOF
expect dump-newer 1 '' 'Fisierul document este generat cu un program mai nou*' -- "$CLI" \
    picture dump "$WORK/v3.bin"

# The shipped annex 2 form: one A4 page at 150 dpi, a box for each amount cell of the 41 lines
# and the header keywords.
bin=$ROOT/data/anexa2.bin
"$CLI" picture dump "$bin" >"$WORK/anexa2.txt"
if [[ "$(sed -n 1,3p "$WORK/anexa2.txt" | cut -d' ' -f1-6)" != "version 2
pages 1
page 0 png 1240 1754 150" ]]; then
    echo "FAIL shipped-form-page: $(sed -n 1,3p "$WORK/anexa2.txt")"
    FAILS=$((FAILS + 1))
fi
amounts=$(tail -n +5 "$WORK/anexa2.txt" | cut -f6 | grep -c '^[0-9]*/[1-4]$')
keywords=$(tail -n +5 "$WORK/anexa2.txt" | cut -f6 | grep '^!!' | sort | tr '\n' ' ')
if [[ "$amounts" != 164 ||
    "$keywords" != '!!antet1 !!antet2 !!antet3 !!anul !!capitol !!contabil !!denumire+cf !!director !!luna !!nume !!telefon ' ]]; then
    echo "FAIL shipped-form-boxes: $amounts amount boxes, keywords [$keywords]"
    FAILS=$((FAILS + 1))
fi
# The drawing script makes the same file again, byte for byte.
if [[ -x /usr/bin/python3 ]] && /usr/bin/python3 -c 'import PIL' 2>/dev/null; then
    if ! /usr/bin/python3 "$ROOT/tools/formular_anexa2.py" "$CLI" --out "$WORK/anexa2.bin" \
        >/dev/null || ! cmp -s "$bin" "$WORK/anexa2.bin"; then
        echo "FAIL shipped-form-reproducible"
        FAILS=$((FAILS + 1))
    fi
else
    echo "FAIL shipped-form-reproducible: python3-pil is not installed"
    FAILS=$((FAILS + 1))
fi
# print --picture: annex 2 of the demo town hall over the shipped form, in April.
archive=$WORK/DDSDB.ch17
"$CLI" new "$archive" >/dev/null
unit=$("$CLI" unit add "$archive" --name "Primaria Demo" --fiscal 13548146 \
    --header1 "ROMANIA - JUDETUL DEMO" --director "Ion Popescu" --accountant "Maria Ionescu")
"$CLI" import "$archive" "$unit" "$ROOT/data/demo/ExpMonitCh2.txt" >/dev/null
print_args=("$archive" "$unit" --month 4 --item 02/51.02 --annex 2)
expect print-picture-without-form 1 '' 'Acest document nu poate fi tiparit in formatul "poza"' -- \
    "$CLI" print "${print_args[@]}" --picture --pdf "$WORK/poza.pdf"
cp "$bin" "$DDS_PROGRAM_DIR/anexa2.bin"
expect print-picture 0 '1' '' -- "$CLI" print "${print_args[@]}" --picture --pdf "$WORK/poza.pdf"
expect print-picture-2a 1 '' 'Acest document nu poate fi tiparit in formatul "poza"' -- "$CLI" \
    print "$archive" "$unit" --month 3 --item 02/51.02.01 --annex 2a --picture --pdf "$WORK/x.pdf"
expect print-picture-nonzero 2 '' '*' -- "$CLI" print "${print_args[@]}" --picture --nonzero \
    --pdf "$WORK/x.pdf"
expect print-picture-a3 2 '' '*' -- "$CLI" print "${print_args[@]}" --picture --paper A3 \
    --pdf "$WORK/x.pdf"
if ! pdfinfo "$WORK/poza.pdf" | grep -Eq 'Page size: +595(\.[0-9]+)? x 84[12](\.[0-9]+)? pts \(A4\)'; then
    echo "FAIL print-picture-a4: $(pdfinfo "$WORK/poza.pdf" | grep 'Page size')"
    FAILS=$((FAILS + 1))
fi
# Every text at its box: the box in image pixels scaled to the page (the image fills the whole
# width and 99 % of the length); amounts end at the box's right edge, header texts start at its
# left edge.
"$CLI" annex "${print_args[@]}" >"$WORK/anexa.tsv"
pdftotext -bbox "$WORK/poza.pdf" "$WORK/poza.html"
if ! python3 - "$WORK/anexa2.txt" "$WORK/poza.html" "$WORK/anexa.tsv" <<'EOF'; then
import re, sys
boxes = {}
for line in open(sys.argv[1]).read().splitlines()[4:]:
    page, x, y, w, h, code = line.split("\t")[:6]
    boxes[code] = (int(x), int(y), int(w), int(h))
words = [(float(a), float(b), float(c), float(d), t) for a, b, c, d, t in re.findall(
    r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<',
    open(sys.argv[2]).read())]
def points(box):
    # 1240 x 1754 pixels over 794 x 1111 units of 1/96 inch, cut to whole units.
    x, y, w, h = box
    ux, uy, uw, uh = x * 794 // 1240, y * 1111 // 1754, w * 794 // 1240, h * 1111 // 1754
    return [v * 72 / 96 for v in (ux, uy, ux + uw, uy + uh)]
def at(text, code, edge):
    x0, y0, x1, y1 = points(boxes[code])
    found = [w for w in words if w[4] == text]
    def fits(w):
        inside = w[1] >= y0 - 1 and w[3] <= y1 + 1 and w[0] >= x0 - 1 and w[2] <= x1 + 1
        if edge == "right":
            return inside and abs(w[2] - x1) < 1.5
        if edge == "left":
            return inside and abs(w[0] - x0) < 1.5
        return inside
    if not any(fits(w) for w in found):
        print("  %s not at box %s %s: %s" % (text, code, [round(v, 1) for v in (x0, y0, x1, y1)],
                                            found))
        return False
    return True
rows = [r.split("\t") for r in open(sys.argv[3]).read().splitlines()[1:]]
salarii = [r for r in rows if r[2] == "10.01.01"][0]
checks = [at(salarii[5], "100101/1", "right"),  # program anual of 10.01.01
          at(salarii[8], "100101/4", "right"),  # its total
          at("ROMANIA", "!!antet1", "left"),
          at("Ion", "!!director", "left"),
          at("04", "!!luna", None),
          at("2017", "!!anul", "left")]
sys.exit(0 if all(checks) else 1)
EOF
    echo "FAIL print-picture-places"
    FAILS=$((FAILS + 1))
fi
finish
