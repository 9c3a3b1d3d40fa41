#!/usr/bin/env bash
# dds-cli month: the current reporting month, kept in the user's settings.
source "$(dirname "$0")/lib.sh"

expect month-default 0 '1' '' -- "$CLI" month
ini=$(find "$XDG_CONFIG_HOME" -name '*.conf' | head -1)
if ! grep -q 'LunaCurenta=$' "$ini" 2>/dev/null; then
    echo "FAIL month-first-read-stores-empty-value: $(cat "$ini" 2>/dev/null)"
    FAILS=$((FAILS + 1))
fi
expect month-set 0 '' '' -- "$CLI" month 7
expect month-read 0 '7' '' -- "$CLI" month
expect month-zero 1 '' 'Luna nu poate fi 0' -- "$CLI" month 0
expect month-still 0 '7' '' -- "$CLI" month
expect month-out-of-range 2 '' '*' -- "$CLI" month 13
expect month-not-a-number 2 '' '*' -- "$CLI" month abc
# A stored month outside the year is refused with its message until a month set replaces it.
sed -i 's/LunaCurenta=7$/LunaCurenta=13/' "$ini"
expect month-stored-13-refused 1 '' 'Luna 13 nu este intre 1 si 12' -- "$CLI" month
expect month-replaces-stored-13 0 '' '' -- "$CLI" month 4
expect month-after-replacing 0 '4' '' -- "$CLI" month
# Another program folder keeps its own month.
DDS_PROGRAM_DIR=$WORK/other expect month-other-folder 0 '1' '' -- "$CLI" month
finish
