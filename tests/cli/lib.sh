# Helpers of the end-to-end tests of dds-cli. Source it; $CLI is the binary under test.
set -u
CLI=$1
FAILS=0
PASSES=0
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# Settings of the CLI go into a private configuration folder; the program folder is private too.
export XDG_CONFIG_HOME=$WORK/config
export DDS_PROGRAM_DIR=$WORK/program
mkdir -p "$DDS_PROGRAM_DIR"

# expect NAME EXPECTED_EXIT EXPECTED_STDOUT EXPECTED_STDERR -- COMMAND...
expect() {
    local name=$1 code=$2 out=$3 err=$4
    shift 5
    local got_out got_err got_code
    got_out=$("$@" 2>"$WORK/stderr")
    got_code=$?
    got_err=$(cat "$WORK/stderr")
    if [[ "$got_code" != "$code" || "$got_out" != "$out" || ("$err" != "*" && "$got_err" != $err) ]]; then
        echo "FAIL $name"
        echo "  exit:   got $got_code, expected $code"
        echo "  stdout: got [$got_out], expected [$out]"
        echo "  stderr: got [$got_err], expected [$err]"
        FAILS=$((FAILS + 1))
    else
        PASSES=$((PASSES + 1))
    fi
}

finish() {
    echo "$PASSES passed, $FAILS failed"
    [[ $FAILS -eq 0 ]]
}
