#!/usr/bin/env bash
# dds-cli media, burn and drives: the CD/DVD media check and writer on libburn pseudo-drives, read
# back with xorriso, and the removable drives.
source "$(dirname "$0")/lib.sh"

DISC=$WORK/DISC.iso
printf 'tabel %.0s' {1..3000} >"$WORK/LOT0001.DBF"
printf 'index' >"$WORK/LOT0001.CDX"

out=$("$CLI" media --drive "stdio:$DISC")
code=$?
mapfile -t lines <<<"$out"
if [[ $code -ne 0 || "${lines[0]}" != "DISK" || "${lines[2]}" != "writable" ||
    "${lines[1]}" != "Discul este gol, intreg spatiul este disponibil pentru scriere :"* ]]; then
    echo "FAIL media-blank: [$out] exit $code"
    FAILS=$((FAILS + 1))
else
    PASSES=$((PASSES + 1))
fi

out=$("$CLI" burn --drive "stdio:$DISC" "$WORK/LOT0001.DBF" "$WORK/LOT0001.CDX")
code=$?
expected_log='Incep sa scriu
Inainte sa creez "FS"
Pregatesc imaginea cu sesiunea de date curenta
Inainte sa copiez fisierul LOT0001.DBF
Inainte sa copiez fisierul LOT0001.CDX
Scriu efectiv datele
Inainte sa pornesc scrierea efectiva'
got_log=$(sed -E 's/^[0-9]{2}:[0-9]{2}:[0-9]{2}:    //' <<<"$out")
if [[ $code -ne 0 || "$got_log" != "$expected_log" ]] || grep -qvE '^[0-9]{2}:[0-9]{2}:[0-9]{2}:    ' <<<"$out"; then
    echo "FAIL burn: exit $code [$out]"
    FAILS=$((FAILS + 1))
else
    PASSES=$((PASSES + 1))
fi

files=$(xorriso -indev "stdio:$DISC" -find / -type f 2>/dev/null | sort)
expect xorriso-lists 0 "'/LOT0001.CDX'
'/LOT0001.DBF'" '' -- echo "$files"
xorriso -osirrox on -indev "stdio:$DISC" -extract / "$WORK/out" >/dev/null 2>&1
if cmp -s "$WORK/LOT0001.DBF" "$WORK/out/LOT0001.DBF" && cmp -s "$WORK/LOT0001.CDX" "$WORK/out/LOT0001.CDX"; then
    PASSES=$((PASSES + 1))
else
    echo "FAIL extracted files differ"
    FAILS=$((FAILS + 1))
fi

expect media-written 0 'DISK
Discul a fost finalizat, nu se mai pot adauga date
not writable' '' -- "$CLI" media --drive "stdio:$DISC"
expect burn-refused 1 '' 'DISK Discul a fost finalizat, nu se mai pot adauga date' -- \
    "$CLI" burn --drive "stdio:$DISC" "$WORK/LOT0001.DBF"
# The log goes as far as the file that could not be read; the failure is the window's message.
expect burn-missing-file 1 '' $'Am intampinat urmatoarea problema la scrierea datelor pe disc:\r\nEroare: Nu pot deschide '"$WORK/lipsa.dbf" -- \
    bash -c '"$0" burn --drive "$1" "$2" >/dev/null' "$CLI" "stdio:$WORK/D2.iso" "$WORK/lipsa.dbf"
expect media-no-drive 1 '' 'Nici o unitate compatibila CD sau DVD nu este disponibila.' -- \
    "$CLI" media --drive "stdio:$WORK/no/such/folder/x.iso"
expect media-usage 2 '' '*' -- "$CLI" media
expect burn-usage 2 '' '*' -- "$CLI" burn --drive "stdio:$DISC"

# drives: no floppy set up; a floppy set up at a folder that is not mounted; at a mount point.
out=$("$CLI" drives)
expect drives-no-floppy 0 'floppy: nuExista' '' -- echo "$(tail -1 <<<"$out")"
mkdir -p "$XDG_CONFIG_HOME/Kelvora SOFT"
printf '[General]\nDischeta=%s\n' "$WORK" >"$XDG_CONFIG_HOME/Kelvora SOFT/Dispozitive.conf"
out=$("$CLI" drives)
expect drives-unmounted-floppy 0 'floppy: nuExista' '' -- echo "$(tail -1 <<<"$out")"
printf '[General]\nDischeta=/\n' >"$XDG_CONFIG_HOME/Kelvora SOFT/Dispozitive.conf"
out=$("$CLI" drives)
expect drives-mounted-floppy 0 'floppy: existaOk' '' -- echo "$(tail -1 <<<"$out")"
finish
