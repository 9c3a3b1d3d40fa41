#!/usr/bin/env bash
# One archive, one writer, and writes that report exactly what happened: the archive's lock
# against a holder, a stale lock, concurrent and killed writers, and the outcomes of writes that
# fail or go through a link.
source "$(dirname "$0")/lib.sh"
AICI=$(cd "$(dirname "$0")" && pwd)
A=$WORK/a.ch17
cd "$WORK"
C1='{100101/LUNA@L/02510201/03@.}'
C2='{100102/LUNA@L/02510201/03@.}'
valoare() { "$CLI" eval --archive "$1" --unit 0000 "$2"; }

"$CLI" new "$A" && "$CLI" unit add "$A" --name Primaria >/dev/null &&
    "$CLI" paragraph add "$A" 0000 02/51.02.01 >/dev/null || exit 1
"$CLI" set "$A" 0000 "$C1" 1 || exit 1

# Another program holds the archive: flock(1) takes the same advisory lock the programs take.
holder='utilizator=ion.pop
calculator=PRIMARIE-PC
program=dds
pid=4242
din=2027-01-04 09:15
'
printf '%s' "$holder" >"$A.blocare"
flock "$A.blocare" sleep 4 &
HOLDER=$!
sleep 0.5
expect held-refused 1 '' "Arhiva $A este folosita pentru modificare de utilizatorul ion.pop pe calculatorul PRIMARIE-PC (programul dds), din 2027-01-04 09:15.*" -- "$CLI" set "$A" 0000 "$C1" 2
expect held-unchanged 0 '1.0000' '' -- valoare "$A" "$C1"
expect held-unit-add-refused 1 '' 'Arhiva * este folosita pentru modificare*' -- "$CLI" unit add "$A" --name Alta
# Readers work meanwhile, on the archive as last saved.
expect held-unit-list 0 $'0000\tPrimaria\t' '' -- "$CLI" unit list "$A"
expect held-annex 0 'ok' '' -- bash -c "'$CLI' annex '$A' 0000 --month 3 --item 02/51.02.01 --annex 2 >/dev/null && echo ok"
expect held-print 0 '1' '' -- "$CLI" print "$A" 0000 --month 3 --item 02/51.02.01 --annex 2 --pdf "$WORK/tinut.pdf"
expect held-lock-file-kept 0 "${holder%$'\n'}" '' -- cat "$A.blocare"
# A writer that waits gets its turn once the holder lets go.
expect held-wait 0 '' '' -- "$CLI" set --wait 30 "$A" 0000 "$C1" 3
wait $HOLDER
expect held-wait-value 0 '3.0000' '' -- valoare "$A" "$C1"
expect wait-bad 2 '' '*--wait cere un numar de secunde*' -- "$CLI" set --wait soon "$A" 0000 "$C1" 4
expect no-lock-left 1 '' '' -- test -e "$A.blocare"

# A lock file left by a program that no longer runs is taken over without a question.
printf 'utilizator=x\ncalculator=%s\nprogram=dds\npid=999999999\ndin=2027-01-01 08:00\n' "$(hostname)" >"$A.blocare"
expect stale-taken-over 0 '' '' -- "$CLI" set "$A" 0000 "$C1" 5
expect stale-value 0 '5.0000' '' -- valoare "$A" "$C1"
expect stale-removed 1 '' '' -- test -e "$A.blocare"

# Twenty writers at once, refused or waiting: none reports a figure that is not in the archive.
expect concurrent 0 '' '' -- bash -c "mkdir -p '$WORK/config' && bash '$AICI/concurenta.sh' '$CLI' 2 20 >'$WORK/config/concurenta.log' || cat '$WORK/config/concurenta.log'"

# A writer killed at any moment while another waits: the archive loads with its old or new figure
# and the waiting writer's figure is there.
for i in 1 2 3 4 5 6; do
    "$CLI" set --wait 60 "$A" 0000 "$C1" "10$i" 2>/dev/null &
    KILLED=$!
    "$CLI" set --wait 60 "$A" 0000 "$C2" "20$i" 2>/dev/null &
    WAITER=$!
    sleep "0.$((RANDOM % 6))"
    kill -9 $KILLED 2>/dev/null
    wait $KILLED 2>/dev/null
    wait $WAITER
    expect "killed-$i-waiter" 0 "20$i.0000" '' -- valoare "$A" "$C2"
    expect "killed-$i-old-or-new" 0 '' '' -- bash -c "v=\$('$CLI' eval --archive '$A' --unit 0000 '$C1') && [[ \$v == 10$i.0000 || \$v == 10$((i - 1)).0000 || \$v == 5.0000 ]] || echo \"\$v\""
    "$CLI" set "$A" 0000 "$C1" "10$i" || echo "FAIL killed-$i-next-save"
done

# A save through a symbolic link updates the file it points to and keeps the link.
mkdir -p real
cp "$A" real/b.ch17
ln -s real/b.ch17 link.ch17
expect link-set 0 '' '' -- "$CLI" set link.ch17 0000 "$C1" 7
expect link-kept 0 'real/b.ch17' '' -- readlink link.ch17
expect link-target 0 '7.0000' '' -- valoare real/b.ch17 "$C1"
# Both names share one lock.
printf '%s' "$holder" >real/b.ch17.blocare
flock real/b.ch17.blocare sleep 2 &
HOLDER=$!
sleep 0.5
expect link-held 1 '' 'Arhiva link.ch17 este folosita pentru modificare*' -- "$CLI" set link.ch17 0000 "$C1" 8
wait $HOLDER

# A day copy that cannot be written after the archive was replaced is a warning, exit 0.
zi=$(python3 -c 'import datetime; print((datetime.date.today() - datetime.date(1899, 12, 30)).days)')
rm -f "$A"_bk_"$zi"
mkdir -p "$A"_bk_"$zi"/ocupat
expect day-copy-warning 0 '' "Arhiva $A a fost salvata, dar copia zilei ${A}_bk_$zi nu a putut fi scrisa*" -- "$CLI" set "$A" 0000 "$C1" 9
expect day-copy-archive-saved 0 '9.0000' '' -- valoare "$A" "$C1"
rm -rf "$A"_bk_"$zi"

# Writes that fail say so and leave nothing cut under the final name.
P=(print "$A" 0000 --month 3 --item 02/51.02.01 --annex 2 --pdf)
expect pdf-dev-full 1 '' 'Nu pot scrie fisierul /dev/full' -- "$CLI" "${P[@]}" /dev/full
mkdir -p plin
expect pdf-over-folder 1 '' "Nu pot scrie fisierul $WORK/plin" -- "$CLI" "${P[@]}" "$WORK/plin"
expect pdf-over-archive 1 '' "Fisierul $A este chiar fisierul citit $A; alegeti alt nume" -- "$CLI" "${P[@]}" "$A"
expect pdf-archive-intact 0 '9.0000' '' -- valoare "$A" "$C1"
expect burn-over-archive 1 '' "Fisierul $A este chiar fisierul citit $A; alegeti alt nume" -- "$CLI" burn --drive "stdio:$A" "$A"
expect burn-folder 1 '' "Nu pot scrie pe disc plin: este un dosar; alegeti fisierele din el" -- "$CLI" burn --drive "stdio:$WORK/disc.iso" plin
expect burn-folder-no-disc 1 '' '' -- test -e "$WORK/disc.iso"
expect media-folder 1 '' "stdio:$WORK/plin nu este o unitate optica (CD sau DVD writer): $WORK/plin este un dosar" -- "$CLI" media --drive "stdio:$WORK/plin"
expect pdf-no-leftover 0 'a.ch17 a.ch172' '' -- bash -c "ls | grep -v '^real\$\|^link\|^plin\$\|^tinut.pdf\$\|^config\$\|^program\$\|^stderr\$\|_bk_' | xargs"
expect mapping-missing 1 '' 'Fisierul /nu/exista nu exista!' -- "$CLI" mapping /nu/exista
expect long-name 1 '' "Nu pot folosi fisierul $(printf 'x%.0s' {1..300}): numele este prea lung" -- "$CLI" new "$(printf 'x%.0s' {1..300})"
expect import-folder 1 '' 'Nu pot citi fisierul "plin"' -- "$CLI" import "$A" 0000 plin

# A unit name holding a tab or a line break stays one record of the listing.
"$CLI" unit add "$A" --name $'Scoala\tNr. 1\nCentru' --fiscal 'a\b' >/dev/null
expect unit-list-escaped 0 $'0000\tPrimaria\t\n0001\tScoala\\tNr. 1\\nCentru\ta\\\\b' '' -- "$CLI" unit list "$A"

# A total beyond the amount range is an error, not a marker amount.
"$CLI" set "$A" 0000 "$C1" 900000000000000 && "$CLI" set "$A" 0000 "$C2" 900000000000000 || exit 1
expect annex-overflow 1 '' 'Valoarea calculata depaseste domeniul sumelor: randul 10, coloana *' -- "$CLI" annex "$A" 0000 --month 3 --item 02/51.02.01 --annex 2
expect print-overflow 1 '' 'Valoarea calculata depaseste domeniul sumelor: randul 10, coloana *' -- "$CLI" "${P[@]}" "$WORK/depasire.pdf"
expect print-overflow-no-pdf 1 '' '' -- test -e "$WORK/depasire.pdf"

# A picture document's boxes lie on their pages (40 x 60 pixels here), and the output is never
# one of its inputs.
FIX=${DDS_FIXTURES:-$AICI/../fixtures}/poza
antet=$'page\tx\ty\tw\th\tcode\tname\tsample\tstyle'
for caz in '0 0 0 40 60 ok' '0 1 0 40 60 iese' '0 0 -1 10 10 iese' '0 0 2000000000 10 2000000000 iese' '0 0 0 10 -2147483648 iese'; do
    read -r pg x y w h rezultat <<<"$caz"
    printf '%s\n%s\t%s\t%s\t%s\t%s\tC\tN\tS\t0\n' "$antet" "$pg" "$x" "$y" "$w" "$h" >"$WORK/casete.tsv"
    if [[ $rezultat == ok ]]; then
        expect "picture-box-$x-$y-$w-$h" 0 '' '' -- "$CLI" picture build --page "$FIX/pagina1.png" --boxes "$WORK/casete.tsv" --out "$WORK/poza.bin"
    else
        expect "picture-box-$x-$y-$w-$h" 1 '' "Linia 2 din $WORK/casete.tsv: caseta iese din pagina 0 (40 x 60 pixeli)" -- "$CLI" picture build --page "$FIX/pagina1.png" --boxes "$WORK/casete.tsv" --out "$WORK/poza.bin"
    fi
done
expect picture-out-is-input 1 '' "Fisierul $WORK/casete.tsv este chiar fisierul citit $WORK/casete.tsv; alegeti alt nume" -- "$CLI" picture build --page "$FIX/pagina1.png" --boxes "$WORK/casete.tsv" --out "$WORK/casete.tsv"

finish
