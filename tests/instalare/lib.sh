# Helpers of the tests of the installed program. Source it after setting BUILD.
set -u
FAILS=0
PASSES=0
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
SRC=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# The installed program has no DDS_PROGRAM_DIR: it finds its files itself. Its settings and
# user data go into private folders.
unset DDS_PROGRAM_DIR
export XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/date HOME=$WORK/acasa
mkdir -p "$HOME"

ok() { # NAME CONDITION...
    local name=$1
    shift
    if "$@"; then
        PASSES=$((PASSES + 1))
    else
        echo "FAIL $name: $*"
        FAILS=$((FAILS + 1))
        return 1
    fi
}

same() { # NAME GOT EXPECTED
    if [[ "$2" == "$3" ]]; then
        PASSES=$((PASSES + 1))
    else
        echo "FAIL $1"
        echo "  got:      [$2]"
        echo "  expected: [$3]"
        FAILS=$((FAILS + 1))
        return 1
    fi
}

finish() {
    echo "$PASSES passed, $FAILS failed"
    [[ $FAILS -eq 0 ]]
}

# read_only DIR COMMAND...: runs COMMAND with DIR read-only for it. A read-only bind mount in a
# mount namespace of its own stops every user, root included (permissions do not stop root);
# without namespaces a non-root user gets the folder without write permission.
read_only() {
    local dir=$1
    shift
    if unshare -rm true 2>/dev/null; then
        unshare -rm bash -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" "$1" && shift && exec "$@"' \
            bash "$dir" "$@"
    elif [[ $(id -u) -ne 0 ]]; then
        chmod -R a-w "$dir"
        "$@"
        local rc=$?
        chmod -R u+w "$dir"
        return $rc
    else
        echo "FAIL read-only: neither a mount namespace nor a non-root user to make $dir read-only"
        return 99
    fi
}

# quiet COMMAND...: runs COMMAND, showing what it printed only when it fails.
quiet() {
    "$@" >"$WORK/quiet.log" 2>&1 || { cat "$WORK/quiet.log"; return 1; }
}
