# The drives the Windows build finds, under wine: drive letters are folders linked from
# dosdevices, their kind is set in wine's registry, and a label is the .windows-label file of the
# folder. Arguments: the wine program, the test program (.exe), a folder for the wine prefix.
set -u
WINE=$1
EXE=$2
DIR=$3
FAILS=0
mkdir -p "$DIR"

export WINEPREFIX=$DIR/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
MEDIA=$DIR/media
WINESERVER=$(dirname "$WINE")/wineserver
trap '"$WINESERVER" -k >/dev/null 2>&1' EXIT

# The prefix is made once and kept: the first start of wine takes tens of seconds.
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    rm -rf "$WINEPREFIX"
    "$WINE" wineboot --init >"$DIR/wineboot.log" 2>&1 || { echo "FAIL wineboot"; exit 1; }
fi
"$WINESERVER" -w

rm -rf "$MEDIA"
mkdir -p "$MEDIA/stick" "$MEDIA/fara_eticheta" "$MEDIA/fix" "$MEDIA/floppy" "$MEDIA/b"
printf 'ȘCOALĂ 2' >"$MEDIA/stick/.windows-label"
printf 'FIX' >"$MEDIA/fix/.windows-label"
printf 'DISCHETA' >"$MEDIA/floppy/.windows-label"
DEV=$WINEPREFIX/dosdevices
for l in a b e f g h; do rm -f "$DEV/$l:"; done
ln -s "$MEDIA/stick" "$DEV/g:"
ln -s "$MEDIA/fara_eticheta" "$DEV/e:"
ln -s "$MEDIA/fix" "$DEV/f:"
ln -s "$MEDIA/b" "$DEV/b:"
ln -s "$MEDIA/lipsa" "$DEV/h:" # a card reader without a card: its folder is not there
printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Wine\\Drives]\r\n"a:"="floppy"\r\n"b:"="floppy"\r\n"e:"="floppy"\r\n"f:"="hd"\r\n"g:"="floppy"\r\n"h:"="floppy"\r\n' \
    >"$DIR/unitati.reg"
"$WINE" regedit /S "$DIR/unitati.reg"
# The drive manager reads the drives when wine starts.
"$WINESERVER" -w

# expect NAME EXPECTED_OUTPUT
expect() {
    local got
    got=$("$WINE" "$EXE" 2>"$DIR/stderr" | tr -d '\r')
    if [[ "$got" != "$2" ]]; then
        echo "FAIL $1"
        echo "  got:      [$got]"
        echo "  expected: [$2]"
        cat "$DIR/stderr"
        FAILS=$((FAILS + 1))
    fi
}

# Removable E: and G: are sticks in letter order, G: with its label; the fixed F:, the empty H:
# and the removable B: are not; without an A: there is no floppy.
expect "sticks, no floppy drive" 'E:\: 
G:\: ȘCOALĂ 2
floppy: nuExista
radacina floppy: '

# A readable disk in A: is the floppy, never a stick.
ln -s "$MEDIA/floppy" "$DEV/a:"
"$WINESERVER" -w
expect "floppy with a disk" 'E:\: 
G:\: ȘCOALĂ 2
floppy: existaOk
radacina floppy: A:\'

# A stick pulled out is gone at the next discovery.
rm "$DEV/g:"
"$WINESERVER" -w
expect "stick removed" 'E:\: 
floppy: existaOk
radacina floppy: A:\'

if [[ $FAILS -ne 0 ]]; then
    echo "$FAILS failed"
    exit 1
fi
echo "all passed"
