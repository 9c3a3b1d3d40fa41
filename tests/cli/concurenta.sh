# Many writers on one archive: ROUNDS rounds of WRITERS parallel `dds-cli set` of different cells.
#   bash tests/cli/concurenta.sh CLI [ROUNDS] [WRITERS]
# Every round runs once without waiting (a writer that finds the archive held is refused, exit 1)
# and once with --wait 60 (every writer gets its turn). After each round every writer that
# exited 0 has its figure in the archive, the archive loads, and with --wait all figures are
# there. Prints a summary line per mode; exits 1 on the first broken promise.
set -u
CLI=$1
ROUNDS=${2:-50}
WRITERS=${3:-20}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME=$WORK/config
export DDS_PROGRAM_DIR=$WORK/program
mkdir -p "$DDS_PROGRAM_DIR"

BASE=$WORK/base.ch17
"$CLI" new "$BASE" >/dev/null || exit 1
"$CLI" unit add "$BASE" --name Test >/dev/null || exit 1
"$CLI" paragraph add "$BASE" 0000 02/51.02.01 >/dev/null || exit 1

# Writer i's cell: rows 100101 and 100102 of the monthly tables, one cell a writer.
cell() {
    local i=$1 rand=100101 luna
    if ((i >= 12)); then rand=100102; fi
    luna=$(printf '%02d' $((i % 12 + 1)))
    echo "{$rand/LUNA@L/02510201/$luna@.}"
}

round() {
    local r=$1 wait=$2 A=$WORK/a.ch17 i ok=0 refused=0
    rm -f "$WORK"/a.ch17*
    cp "$BASE" "$A"
    for ((i = 0; i < WRITERS; i++)); do
        (
            if [[ $wait == yes ]]; then
                "$CLI" set --wait 60 "$A" 0000 "$(cell $i)" "$((r * 100 + i + 1))" 2>"$WORK/err$i"
            else
                "$CLI" set "$A" 0000 "$(cell $i)" "$((r * 100 + i + 1))" 2>"$WORK/err$i"
            fi
            echo $? >"$WORK/rc$i"
        ) &
    done
    wait
    if ! "$CLI" unit list "$A" >/dev/null 2>"$WORK/load"; then
        echo "round $r ($wait): the archive does not load: $(cat "$WORK/load")"
        return 1
    fi
    for ((i = 0; i < WRITERS; i++)); do
        local rc got
        rc=$(cat "$WORK/rc$i")
        got=$("$CLI" eval --archive "$A" --unit 0000 "$(cell $i)")
        if [[ $rc == 0 ]]; then
            ok=$((ok + 1))
            if [[ $got != "$((r * 100 + i + 1)).0000" ]]; then
                echo "round $r ($wait): writer $i exited 0 but its cell holds $got"
                return 1
            fi
        elif [[ $rc == 1 ]] && grep -q 'este folosita pentru modificare' "$WORK/err$i"; then
            refused=$((refused + 1))
            if [[ $wait == yes ]]; then
                echo "round $r ($wait): writer $i was refused although it waited"
                return 1
            fi
        else
            echo "round $r ($wait): writer $i ended with $rc: $(cat "$WORK/err$i")"
            return 1
        fi
    done
    echo "$ok $refused" >>"$WORK/summary-$wait"
}

for ((r = 1; r <= ROUNDS; r++)); do
    round "$r" no || exit 1
    round "$r" yes || exit 1
done
for mode in no yes; do
    awk -v m="$mode" -v w="$WRITERS" \
        '{ ok += $1; ref += $2; n++ } END { printf "wait=%s: %d rounds of %d writers, %d saved and found, %d refused, 0 lost\n", m, n, w, ok, ref }' \
        "$WORK/summary-$mode"
done
