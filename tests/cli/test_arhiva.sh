#!/usr/bin/env bash
# dds-cli commands that change and list an archive, end to end.
source "$(dirname "$0")/lib.sh"
A=$WORK/a.ch17
cd "$WORK"

expect new 0 '' '' -- "$CLI" new "$A"
expect new-exists 1 '' "Fisierul \"$A\" exista deja" -- "$CLI" new "$A"
expect new-force 0 '' '' -- "$CLI" new "$A" --force
expect unit-add 0 '0000' '' -- "$CLI" unit add "$A" --name "Primaria Comunei Test" --fiscal 13548146 --caen 8411 --director "Ion Pop"
expect unit-add-second 0 '0001' '' -- "$CLI" unit add "$A" --name "Scoala Gimnaziala" --header1 "Judetul X"
expect unit-add-no-name 2 '' '*' -- "$CLI" unit add "$A"
expect unit-add-empty-name 1 '' 'Va rugam sa completati denumirea unitatii. Dupa denumire se face meniul unitatii.' -- "$CLI" unit add "$A" --name " "
expect unit-set 0 '' '' -- "$CLI" unit set "$A" 0001 --fiscal 124 --phone 0232123456 --officer1 "Primar"
expect unit-list 0 $'0000\tPrimaria Comunei Test\t13548146\n0001\tScoala Gimnaziala\t124' '' -- "$CLI" unit list "$A"
expect unit-set-missing 1 '' 'Nu exista unitatea 0009' -- "$CLI" unit set "$A" 0009 --fiscal 1

expect paragraph-add 0 'Am adaugat clasificatia functionala specificata' '' -- "$CLI" paragraph add "$A" 0000 02/51.02.01
expect paragraph-add-2 0 'Am adaugat clasificatia functionala specificata' '' -- "$CLI" paragraph add "$A" 0000 02/51.02.02
expect paragraph-add-again 0 'Am adaugat clasificatia functionala specificata' '' -- "$CLI" paragraph add "$A" 0000 02/51.02.01
expect paragraph-add-bad 1 '' 'Paragraful "51.02" nu este de forma cod buget/clasificatie functionala (02/51.02.01)' -- "$CLI" paragraph add "$A" 0000 51.02
expect paragraph-list 0 $'02/51.02.01\n02/51.02.02' '' -- "$CLI" paragraph list "$A" 0000

# Stored figures, and the chapter and total lines that add them up.
expect set-1 0 '' '' -- "$CLI" set "$A" 0000 '{100101/LUNA@L/02510201/03@.}' 1234.5
expect set-2 0 '' '' -- "$CLI" set "$A" 0000 '{100102/LUNA@L/02510202/03@.}' 100.25
expect eval-chapter 0 '1234.5000' '' -- "$CLI" eval --archive "$A" --unit 0000 '{100101/LUNA@L/025102/03@.}'
expect eval-total 0 '1334.7500' '' -- "$CLI" eval --archive "$A" --unit 0000 '{10/LUNA@L/025102/03@.}'
expect set-computed 1 '' 'Celula {10/LUNA@L/02510201/03@.} este calculata si nu poate fi modificata' -- "$CLI" set "$A" 0000 '{10/LUNA@L/02510201/03@.}' 5
expect set-formula 1 '' 'Textul "{100101/LUNA@L/02510201/03@.}*2" nu este o referinta la o celula' -- "$CLI" set "$A" 0000 '{100101/LUNA@L/02510201/03@.}*2' 5
expect set-bad-amount 1 '' 'Suma "12,5" nu este un numar cu cel mult patru zecimale' -- "$CLI" set "$A" 0000 '{100101/LUNA@L/02510201/03@.}' 12,5
expect set-missing-table 1 '' 'Nu exista tabelul: l/9999/03' -- "$CLI" set "$A" 0000 '{100101/LUNA@L/9999/03@.}' 5
expect eval-after-failures 0 '1234.5000' '' -- "$CLI" eval --archive "$A" --unit 0000 '{100101/LUNA@L/02510201/03@.}'

# Split rules.
expect rules-unit 0 '' '' -- "$CLI" rules set "$A" 0000 --unit-level --chapter '*' --percent 60.00 40.00
expect rules-month 0 '' '' -- "$CLI" rules set "$A" 0000 --month 3 --chapter 5102 --percent 10 20
expect rules-bad-chapter 1 '' 'Capitolul trebuie sa se compuna din 4 cifre' -- "$CLI" rules set "$A" 0000 --month 3 --chapter 510 --explicit
expect rules-over-100 1 '' 'Procentele cumukate deoasesc 100%' -- "$CLI" rules set "$A" 0000 --month 3 --chapter 6502 --percent 50.00 50.01
expect exclude 0 '' '' -- "$CLI" exclude "$A" 0000 --month 3 on
expect rules-show 0 "program	*	Personal contractual
program	5102	Introduc cifrele explicit (nu sunt calculate procentual)
unitate	*	60,00% Functionari publici + 40,00% Contractual + 0,00% Alte cat
luna	5102	10,00% Functionari publici + 20,00% Contractual + 70,00% Alte cat
fara lunile anterioare	da
efectiv	02/51.02	5102	10,00% Functionari publici + 20,00% Contractual + 70,00% Alte cat	luna
efectiv	02/51.02.01	5102	10,00% Functionari publici + 20,00% Contractual + 70,00% Alte cat	luna
efectiv	02/51.02.02	5102	10,00% Functionari publici + 20,00% Contractual + 70,00% Alte cat	luna" '' -- "$CLI" rules show "$A" 0000 --month 3
expect rules-remove 0 '' '' -- "$CLI" rules set "$A" 0000 --month 3 --chapter 5102 --remove
expect rules-follow 0 '' '' -- "$CLI" rules set "$A" 0000 --unit-level --chapter '*' --follow
expect rules-show-after 0 "program	*	Personal contractual
program	5102	Introduc cifrele explicit (nu sunt calculate procentual)
fara lunile anterioare	nu
efectiv	02/51.02	5102	Introduc cifrele explicit (nu sunt calculate procentual)	program
efectiv	02/51.02.01	5102	Introduc cifrele explicit (nu sunt calculate procentual)	program
efectiv	02/51.02.02	5102	Introduc cifrele explicit (nu sunt calculate procentual)	program" '' -- "$CLI" rules show "$A" 0000 --month 4
expect rules-usage 2 '' '*' -- "$CLI" rules set "$A" 0000 --chapter '*' --explicit
expect month-usage 2 '' '*' -- "$CLI" exclude "$A" 0000 --month 13 on

# Backups and the day copy.
expect backup 0 '' '' -- "$CLI" backup "$A"
for d in 10minute 1ora 1zi; do
    n=$(find "$WORK/$d" -iname '*a.ch17' | wc -l)
    if [[ $n -ne 1 ]]; then echo "FAIL backup-$d: $n copies"; FAILS=$((FAILS + 1)); fi
done
if ! ls "$A"_bk_* >/dev/null 2>&1; then echo "FAIL day-copy"; FAILS=$((FAILS + 1)); fi

# A damaged archive is refused with its message and left as it was.
printf 'not an archive' > "$WORK/bad.ch17"
expect bad-archive 1 '' "Fisierul \"$WORK/bad.ch17\" nu este valid" -- "$CLI" unit list "$WORK/bad.ch17"
expect bad-archive-intact 0 'not an archive' '' -- cat "$WORK/bad.ch17"
expect missing-archive 1 '' "Nu pot deschide $WORK/none.ch17" -- "$CLI" unit list "$WORK/none.ch17"
finish
