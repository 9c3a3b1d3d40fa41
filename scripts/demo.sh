#!/usr/bin/env bash
# The headless demo: builds a demo archive from the demo budget-execution export and shows the
# annexes of March for the chapter 51.02 of the demo town hall, and writes them as PDF files.
# Usage: scripts/demo.sh [DDS-CLI]   (default: the release build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$here/build/release/bin/dds-cli}
out=${DEMO_OUT:-$here/build/demo}
mkdir -p "$out"
export DDS_PROGRAM_DIR=$out
archive=$out/DDSDB.ch17
# The classification library beside the archive names the paragraphs on the annexes and prints.
cp -f "$(dirname "$cli")/libClasificatii.so" "$out/" 2>/dev/null || true
cp -rf "$(dirname "$cli")/clasificatii" "$out/" 2>/dev/null || true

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
echo
echo "== Verificarea raportului, martie =="
# The check ends with 1 when it finds an error: the demo shows what it found and goes on.
"$cli" check "$archive" --month 3 | column -t -s $'\t' || true

# The printed annexes, as PDF files beside the demo archive; the picture print takes the form of
# the program folder (an installed program keeps it in PREFIX/share/dds).
for form in "$(dirname "$cli")/anexa2.bin" "$(dirname "$cli")/../share/dds/anexa2.bin"; do
    [[ -f "$form" ]] && cp -f "$form" "$out/" && break
done
echo
echo "== Anexele tiparite (PDF) =="
print_pdf() {
    local name=$1
    shift
    local pages
    pages=$("$cli" print "$archive" "$unit" --month 3 "$@" --pdf "$out/$name.pdf")
    echo "$out/$name.pdf ($pages pagini)"
}
print_pdf anexa2-51.02-martie --item 02/51.02 --annex 2
print_pdf anexa2-51.02.01-martie --item 02/51.02.01 --annex 2
print_pdf anexele-2a-2b-2c-51.02.01-martie --item 02/51.02.01 --annex 2abc
if [[ -f "$out/anexa2.bin" ]]; then
    print_pdf anexa2-poza-51.02.01-martie --item 02/51.02.01 --annex 2 --picture
fi
