#!/usr/bin/env bash
# dds-cli check: the report checks of a month, their exit code, TSV and JSON.
source "$(dirname "$0")/lib.sh"
A=$WORK/a.ch17
"$CLI" new "$A"
"$CLI" unit add "$A" --name "Primaria Test" >/dev/null
"$CLI" unit add "$A" --name "Scoala Test" >/dev/null
for u in 0000 0001; do
    "$CLI" paragraph add "$A" $u 02/65.02.03 >/dev/null
    "$CLI" set "$A" $u '{100101/AN@A/02650203@.}' 12000
    for m in 01 02; do
        "$CLI" set "$A" $u "{100101/LUNA@L/02650203/$m@.}" 1000
        "$CLI" set "$A" $u "{0003/LUNA@L/02650203/$m@.}" 10
        "$CLI" set "$A" $u "{0006/LUNA@L/02650203/$m@.}" 2
    done
done
HEADER=$'unitate\titem\tanexa\trand\tdenumire\tcoloana\tnivel\tcifre\ttext'

expect clean 0 "$HEADER" '0 erori, 0 avertismente' -- "$CLI" check "$A" --month 2

# A warning is printed and the report may still leave.
"$CLI" set "$A" 0001 '{100101/AN@A/02650203@.}' 1500
expect warning 0 "$HEADER"$'\n0001\t02/65.02.03\t2\t03\tSalarii de baza\tTotal plati\tavertisment\tTotal plati=2.000,00; program anual=1.500,00; depasire=500,00\tplati peste programul anual' \
    '0 erori, 1 avertisment' -- "$CLI" check "$A" --month 2
expect one-unit 0 "$HEADER" '0 erori, 0 avertismente' -- "$CLI" check "$A" 0000 --month 2

# An error makes the exit code 1; every unit is checked when none is named.
"$CLI" set "$A" 0000 '{0003/LUNA@L/02650203/02@.}' 9.5
expect error 1 "$HEADER"$'\n0000\t02/65.02.03\t2\t81\tNumarul de posturi ocupate\tplati in luna pentru care se face raportarea\teroare\tplati in luna pentru care se face raportarea=9,50\tNumarul de posturi nu este un numar intreg\n0001\t02/65.02.03\t2\t03\tSalarii de baza\tTotal plati\tavertisment\tTotal plati=2.000,00; program anual=1.500,00; depasire=500,00\tplati peste programul anual' \
    '1 eroare, 1 avertisment' -- "$CLI" check "$A" --month 2
# January has no fault: the figures of a later month are not January's.
expect other-month 0 "$HEADER" '0 erori, 0 avertismente' -- "$CLI" check "$A" --month 1

# JSON: every figure with its money text and its exact decimal.
json() {
    "$CLI" check "$A" "$@" --format json | python3 -c '
import json, sys
d = json.load(sys.stdin)
print(d["month"], d["errors"], d["warnings"])
for f in d["findings"]:
    figures = ",".join(x["name"] + "=" + x["text"] + "/" + x["exact"] for x in f["figures"])
    print(f["unit"], f["item"], f["annex"], f["line"]["index"], f["line"]["code"], f["line"]["row"],
          f["line"]["name"], f["column"]["index"], f["level"], f["check"], figures, sep="|")'
}
expect json 0 $'2 1 1\n0000|02/65.02.03|2|36|0003|81|Numarul de posturi ocupate|7|error|personal-neintreg|plati in luna pentru care se face raportarea=9,50/9.5000\n0001|02/65.02.03|2|2|100101|03|Salarii de baza|8|warning|plati-peste-program|Total plati=2.000,00/2000.0000,program anual=1.500,00/1500.0000,depasire=500,00/500.0000' \
    '*' -- json --month 2
# The exit code is the check's even when its output goes to a pipe.
expect json-exit 1 '' '1 eroare, 1 avertisment' -- bash -c "'$CLI' check '$A' --month 2 --format json >/dev/null"

# print and export-lot do not check: scripts decide.
expect print-unchecked 0 '1' '' -- "$CLI" print "$A" 0000 --month 2 --item 02/65.02.03 --annex 2 --pdf "$WORK/a.pdf"

expect missing-unit 1 '' 'Nu exista unitatea 0009' -- "$CLI" check "$A" 0009 --month 2
expect usage-month 2 '' '*' -- "$CLI" check "$A"
expect usage-format 2 '' '*' -- "$CLI" check "$A" --month 2 --format xml
expect usage-bad-month 2 '' '*' -- "$CLI" check "$A" --month 13
finish
