# The annexes of the demo archive as dds-cli writes them in JSON, one file an annex: the steps of
# scripts/demo.sh (the demo unit, the demo export imported, the classification library in the
# program folder), then annexes 2, 2a, 2b, 2c and 2a+2b+2c of the chapter 02/51.02 and of its
# paragraph 02/51.02.01, in March (a quarter month) and in February.
# Source it; scrie_anexe CLI FOLDER WORK writes FOLDER/anexa-ANNEX-ITEM-lunaM.json, with the
# archive and the program folder inside WORK.
scrie_anexe() {
    local cli=$1 folder=$2 work=$3
    local here
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
    export DDS_PROGRAM_DIR=$work/program
    export XDG_CONFIG_HOME=$work/config
    mkdir -p "$DDS_PROGRAM_DIR" "$folder"
    cp -f "$(dirname "$cli")/libClasificatii.so" "$DDS_PROGRAM_DIR/"
    cp -rf "$(dirname "$cli")/clasificatii" "$DDS_PROGRAM_DIR/"
    local archive=$work/DDSDB.ch17 unit
    "$cli" new "$archive" --force >/dev/null || return 1
    unit=$("$cli" unit add "$archive" --name "Primaria Comunei Demo" --fiscal 13548146 --caen 8411 \
        --header1 "ROMANIA - JUDETUL DEMO" --header2 "PRIMARIA COMUNEI DEMO" \
        --director "Ion Popescu" --accountant "Maria Ionescu") || return 1
    "$cli" import "$archive" "$unit" "$here/data/demo/ExpMonitCh2.txt" >/dev/null || return 1
    local month annex item name
    for month in 3 2; do
        for item in capitol:02/51.02 paragraf:02/51.02.01; do
            name=${item%%:*}
            for annex in 2 2a 2b 2c 2abc; do
                "$cli" annex "$archive" "$unit" --month "$month" --item "${item#*:}" \
                    --annex "$annex" --format json >"$folder/anexa-$annex-$name-luna$month.json" ||
                    return 1
            done
        done
    done
}
