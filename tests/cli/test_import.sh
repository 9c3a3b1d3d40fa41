#!/usr/bin/env bash
# dds-cli import of the budget-execution export, with the demo file.
source "$(dirname "$0")/lib.sh"
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
A=$WORK/a.ch17
"$CLI" new "$A" && "$CLI" unit add "$A" --name "Primaria Demo" >/dev/null

expect import-demo 0 'Importul din fisierul ExpMonitCh2.txt s-a incheiat: paragrafe adaugate: 2, sume scrise: 429, linii sarite: 8.' '' -- "$CLI" import "$A" 0000 "$ROOT/data/demo/ExpMonitCh2.txt"
expect paragraphs 0 $'02/51.02.01\n02/51.02.03' '' -- "$CLI" paragraph list "$A" 0000
# The chapter total of title 10 equals its two paragraphs, and 2a + 2b + 2c the cumulative payments.
p1=$("$CLI" eval --archive "$A" --unit 0000 '{10/LUNA@L/02510201/12@.}')
p3=$("$CLI" eval --archive "$A" --unit 0000 '{10/LUNA@L/02510203/12@.}')
expect chapter-sum 0 "$(python3 -c "print(f'{$p1 + $p3:.4f}')")" '' -- "$CLI" eval --archive "$A" --unit 0000 '{10/LUNA@L/025102/12@.}'
total=$("$CLI" annex "$A" 0000 --month 12 --item 02/51.02 --annex 2 | awk -F'\t' '$1 == "10" { print $9 }')
parts=$("$CLI" annex "$A" 0000 --month 12 --item 02/51.02 --annex 2abc | awk -F'\t' '$1 == "10" { print $6 "|" $7 "|" $8 }')
expect split-adds-up 0 ok '' -- python3 -c "
t = float('$total'.replace('.', '').replace(',', '.'))
p = sum(float(x.replace('.', '').replace(',', '.')) for x in '$parts'.split('|'))
print('ok' if abs(t - p) < 0.005 and t > 0 else f'{t} != {p}')"
# The batch export of March from the program folder's templates, checked by our index reader.
# The paragraphs of 51.02 are entered explicitly (the program's rule): with no 2a or 2b typed,
# the second paragraph appends its non-zero lines of annex 2 and of annex 2c.
"$CLI" lot-template --out "$DDS_PROGRAM_DIR"
expect export-lot 0 "Export in programul de finante: total=328;gasite=164;inserate=36
$DDS_PROGRAM_DIR/ExportFinante/0001/LOT0001.DBF
$DDS_PROGRAM_DIR/ExportFinante/0001/LOT0001.CDX" '' -- "$CLI" export-lot "$A" 0000 --month 3 --lot 0001 --dest 4210
expect export-lot-check 0 $'CHEIE\t200\nCODIND\t200\nOK' '' -- "$CLI" lot-check "$DDS_PROGRAM_DIR/ExportFinante/0001/LOT0001.DBF"
expect export-lot-bad-batch 1 '' 'Numele lotului este format din exact 4 cifre. Textul introdus de dvs ("../1") nu este valid intrucat include caractere altele decat cifre.' -- "$CLI" export-lot "$A" 0000 --month 3 --lot ../1 --dest 4210
# A figure of an economic code outside the report: the summary counts it as skipped and the line
# is named on standard error.
printf '51.02.03\n10.01.01: 12,00 :: 1,00, 1,00, 1,00, 1,00, 1,00, 1,00, 1,00, 1,00, 1,00, 1,00, 1,00, 1,00\n99.99: 5,00 :: 1,00, 0,00, 0,00, 0,00, 0,00, 0,00, 0,00, 0,00, 0,00, 0,00, 0,00, 0,00\n' > "$WORK/skip.txt"
expect import-skipped-line 0 'Importul din fisierul skip.txt s-a incheiat: paragrafe adaugate: 0, sume scrise: 13, linii sarite: 1.' 'linia 3: "99.99: 5,00 :: 1,00, 0,00, 0,00, 0,00, 0,00, 0,00, 0,00, 0,00, 0,00, 0,00, 0,00, 0,00" nu a fost importata' -- "$CLI" import "$A" 0000 "$WORK/skip.txt"
printf '51.02.01\n10.01.01: 1.200,00 :: 100,00, 100,00\n' > "$WORK/bad.txt"
expect import-malformed 1 '' '*incorect formatata*' -- "$CLI" import "$A" 0000 "$WORK/bad.txt"
finish
