#!/usr/bin/env bash
# dds-cli classifications: the catalogue of the classification library found beside the program
# or registered in the user's settings.
source "$(dirname "$0")/lib.sh"
BIN=$(dirname "$CLI")
LIB=libClasificatii.so
nl=$'\n'

# No library in the program folder: the places searched, exit 1.
expect no-library 1 '' "Nu gasesc fisierul DLL cu configuratiile!${nl}Am cautat in urmatoarele locatii:${nl}$DDS_PROGRAM_DIR/$LIB" \
    -- "$CLI" classifications

# The shipped library with its data, copied into the program folder.
cp "$BIN/$LIB" "$DDS_PROGRAM_DIR/"
cp -r "$BIN/clasificatii" "$DDS_PROGRAM_DIR/"
expect sources 0 "02: Buget local${nl}10: Buget de venituri proprii+subventii" '' \
    -- "$CLI" classifications
expect source-02 0 "51.02.01.03: Autoritati executive${nl}54.02.05: Fond de rezerva bugetara la dispozitia autoritatilor locale" '' \
    -- bash -c "\"$CLI\" classifications --source 02 | head -2"
expect source-02-count 0 '95' '' -- bash -c "\"$CLI\" classifications --source 02 | wc -l"
expect source-10-paragraph 0 '65.10.04.02: Învatamânt secundar superior' '' \
    -- bash -c "\"$CLI\" classifications --source 10 | grep '^65\.10\.04\.02:'"
expect source-unknown 1 '' 'Sursa de finantare 15 nu se afla in catalogul clasificatiilor' \
    -- "$CLI" classifications --source 15
expect wrong-usage 2 '' '*' -- "$CLI" classifications 02

# A mapping file that makes budget 02 stand for two sources lists it twice.
printf '02 -> 02, 15;\n' > "$DDS_PROGRAM_DIR/maparebuget.txt"
expect mapped-twice 0 "02: Buget local${nl}10: Buget de venituri proprii+subventii${nl}15: Buget local" '' \
    -- "$CLI" classifications
expect mapped-source 0 '51.02.01.03: Autoritati executive' '' \
    -- bash -c "\"$CLI\" classifications --source 15 | head -1"
rm "$DDS_PROGRAM_DIR/maparebuget.txt"

# Without the copy in the program folder, a copy registered in the user's settings is used: one
# subkey per folder level below Software\Kelvora SOFT\Clasificatii.DLL.
mkdir -p "$WORK/reg/lib"
mv "$DDS_PROGRAM_DIR/$LIB" "$DDS_PROGRAM_DIR/clasificatii" "$WORK/reg/lib/"
mkdir -p "$XDG_CONFIG_HOME/Kelvora SOFT"
first=$(echo "$WORK" | cut -d/ -f2)
rest=$(echo "$WORK/reg/lib" | cut -d/ -f3- | tr '/' '\\')
printf '[%s]\n%s\\Clasificatii.dll=1\n' "$first" "$rest" > "$XDG_CONFIG_HOME/Kelvora SOFT/Clasificatii.DLL.conf"
expect registered 0 "02: Buget local${nl}10: Buget de venituri proprii+subventii" '' \
    -- "$CLI" classifications
finish
