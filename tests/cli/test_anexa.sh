#!/usr/bin/env bash
# dds-cli annex: the annex screens of an entry, with values and with formulas.
source "$(dirname "$0")/lib.sh"
A=$WORK/a.ch17
"$CLI" new "$A" && "$CLI" unit add "$A" --name "Primaria Test" --header1 "Judetul Test" >/dev/null
"$CLI" paragraph add "$A" 0000 02/51.02.01 >/dev/null
"$CLI" paragraph add "$A" 0000 02/51.02.02 >/dev/null
for m in 01 02 03; do
    "$CLI" set "$A" 0000 "{100101/LUNA@L/02510201/$m@.}" 1000
    "$CLI" set "$A" 0000 "{100101/LUNA@L/02510202/$m@.}" 500.5
done
"$CLI" set "$A" 0000 '{100101/AN@A/02510201@.}' 12000

# line NAME ARGS... : the TSV row of the line whose "Alineat"/"Articol"/"Titlu" text is NAME
line() {
    local name=$1
    shift
    "$CLI" annex "$A" 0000 "$@" | awk -F'\t' -v n="$name" '$1 == n || $2 == n || $3 == n { print; exit }'
}

expect header 0 $'Titlu\tArticol\tAlineat\tDENUMIRE INDICATORI\tnumar rand\tprogram anual\tplati cumulate efectuate in lunile anterioare\tplati in luna pentru care se face raportarea\tTotal plati' '' -- \
    bash -c "'$CLI' annex '$A' 0000 --month 3 --item 02/51.02.01 --annex 2 | head -1"
expect annex2-paragraph 0 $'\t\t10.01.01\tSalarii de baza\t03\t12.000,00\t2.000,00\t1.000,00\t3.000,00' '' -- line 10.01.01 --month 3 --item 02/51.02.01 --annex 2
expect annex2-chapter 0 $'10\t\t\tCHELTUIELI DE PERSONAL\t01\t12.000,00\t3.001,00\t1.500,50\t4.501,50' '' -- line 10 --month 3 --item 02/51.02 --annex 2
expect annex2-formulas 0 $'\t\t10.01.01\tSalarii de baza\t03\t{100101/AN@A/02510201@.}\t{100101/LUNA@L/02510201/01@.}+{100101/LUNA@L/02510201/02@.}\t{100101/LUNA@L/02510201/03@.}\t{100101/LUNA@L/02510201/01@.}+{100101/LUNA@L/02510201/02@.}+{100101/LUNA@L/02510201/03@.}' '' -- line 10.01.01 --month 3 --item 02/51.02.01 --annex 2 --formulas
# The program's rule for 51.02 reaches its paragraphs: 2a and 2b are typed (none here), 2c
# holds the rest.
expect annex2abc 0 $'\t\t10.01.01\tSalarii de baza\t03\t0,00\t0,00\t3.000,00' '' -- line 10.01.01 --month 3 --item 02/51.02.01 --annex 2abc
"$CLI" rules set "$A" 0000 --unit-level --chapter '*' --percent 25.00 50.00
expect annex2a-split 0 $'\t\t10.01.01\tSalarii de baza\t03\t750,00' '' -- line 10.01.01 --month 3 --item 02/51.02.01 --annex 2a
expect annex2c-rest 0 $'\t\t10.01.01\tSalarii de baza\t03\t750,00' '' -- line 10.01.01 --month 3 --item 02/51.02.01 --annex 2c
expect json-editable 0 'true false' '' -- bash -c "'$CLI' annex '$A' 0000 --month 3 --item 02/51.02.01 --annex 2 --format json | python3 -c 'import json,sys; d=json.load(sys.stdin); l=[x for x in d[\"lines\"] if x[\"code\"]==\"100101\"][0]; print(str(l[\"cells\"][7][\"editable\"]).lower(), str(l[\"cells\"][8][\"editable\"]).lower())'"
expect json-titles 0 'Judetul Test|CHELTUIELILOR DE PERSONAL PE LUNA MARTIE ANUL 2017|51.02' '' -- bash -c "'$CLI' annex '$A' 0000 --month 3 --item 02/51.02.01 --annex 2 --format json | python3 -c 'import json,sys; t=json.load(sys.stdin)[\"titles\"]; print(t[\"header1\"]+\"|\"+t[\"small\"]+\"|\"+t[\"chapter\"])'"
expect annex-usage 2 '' '*' -- "$CLI" annex "$A" 0000 --month 3 --item 02/51.02.01 --annex 3
expect annex-missing-item 1 '' 'Nu exista tabelul: a/02519999' -- "$CLI" annex "$A" 0000 --month 3 --item 02/51.99.99 --annex 2
finish
