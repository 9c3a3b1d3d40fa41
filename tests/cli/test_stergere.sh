#!/usr/bin/env bash
# dds-cli: removing a paragraph or a unit, and the help and version options.
source "$(dirname "$0")/lib.sh"
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
A=$WORK/a.ch17
cd "$WORK"

expect new 0 '' '' -- "$CLI" new "$A"
expect unit-a 0 '0000' '' -- "$CLI" unit add "$A" --name "Primaria"
expect unit-b 0 '0001' '' -- "$CLI" unit add "$A" --name "Scoala"
expect par-1 0 'Am adaugat clasificatia functionala specificata' '' -- "$CLI" paragraph add "$A" 0000 02/51.02.01
expect par-2 0 'Am adaugat clasificatia functionala specificata' '' -- "$CLI" paragraph add "$A" 0000 02/51.02.02
expect set-1 0 '' '' -- "$CLI" set "$A" 0000 '{100101/LUNA@L/02510201/03@.}' 1000
expect set-2 0 '' '' -- "$CLI" set "$A" 0000 '{100101/LUNA@L/02510202/03@.}' 25

# A paragraph goes with its figures; the chapter adds up what remains; a rolling copy is made first.
expect par-remove 0 'Am sters paragraful 02/51.02.01 al unitatii Primaria' '' -- "$CLI" paragraph remove "$A" 0000 02/51.02.01
expect par-list 0 '02/51.02.02' '' -- "$CLI" paragraph list "$A" 0000
expect chapter 0 '25.0000' '' -- "$CLI" eval --archive "$A" --unit 0000 '{100101/LUNA@L/025102/03@.}'
expect gone 1 '' 'Nu exista tabelul: l/02510201/03' -- "$CLI" eval --archive "$A" --unit 0000 '{100101/LUNA@L/02510201/03@.}'
copies=$(ls "$WORK/1zi" 2>/dev/null | wc -l)
if [[ $copies -ge 1 ]]; then PASSES=$((PASSES + 1)); else echo "FAIL no rolling copy in 1zi"; FAILS=$((FAILS + 1)); fi
expect par-remove-missing 1 '' 'Unitatea 0000 nu are paragraful 02/51.02.01' -- "$CLI" paragraph remove "$A" 0000 02/51.02.01
expect par-remove-usage 2 '' '*' -- "$CLI" paragraph remove "$A" 0000

expect unit-remove 0 'Am sters unitatea Primaria (0000)' '' -- "$CLI" unit remove "$A" 0000
expect unit-list 0 $'0001\tScoala\t' '' -- "$CLI" unit list "$A"
expect unit-remove-missing 1 '' 'Nu exista unitatea 0000' -- "$CLI" unit remove "$A" 0000

# Help is not a usage error; a command's help is its own usage alone; the version is the
# program's.
for h in "--help|paragraph remove ARHIVA UNIT ITEM|" "-h|paragraph remove ARHIVA UNIT ITEM|" \
    "unit --help|unit remove ARHIVA UNIT|paragraph" \
    "paragraph remove --help|paragraph remove ARHIVA UNIT ITEM|unit add" \
    "export-lot --help|export-lot ARHIVA UNIT --month M|paragraph"; do
    IFS='|' read -r args has hasnt <<<"$h"
    # shellcheck disable=SC2086
    out=$("$CLI" $args 2>/dev/null)
    code=$?
    if [[ $code -eq 0 && "$out" == Utilizare:*"$has"* && (-z "$hasnt" || "$out" != *"$hasnt"*) ]]; then
        PASSES=$((PASSES + 1))
    else
        echo "FAIL help [$args]: exit $code"
        FAILS=$((FAILS + 1))
    fi
done
# The build's three numbers and the build number 0.
V=$(sed -n 's/^project(dds VERSION \([0-9.]*\) .*/\1/p' "$ROOT/CMakeLists.txt")
expect version 0 "dds-cli $V.0" '' -- "$CLI" --version
expect no-command 2 '' 'Utilizare:*' -- "$CLI"
expect unknown 2 '' 'Utilizare:*' -- "$CLI" nimic

finish
