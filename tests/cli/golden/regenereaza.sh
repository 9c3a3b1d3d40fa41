#!/usr/bin/env bash
# Writes again the golden files of the annexes (tests/fixtures/anexe-json) with the given dds-cli;
# run it after a change that is meant to change an annex, and read the diff before committing.
# Usage: tests/cli/golden/regenereaza.sh [DDS-CLI]   (default: the ASan build)
set -euo pipefail
here=$(cd "$(dirname "$0")/../../.." && pwd)
cli=$(realpath "${1:-$here/build/asan/bin/dds-cli}")
source "$here/tests/cli/golden/anexe.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -f "$here"/tests/fixtures/anexe-json/*.json
scrie_anexe "$cli" "$here/tests/fixtures/anexe-json" "$work"
git -C "$here" status --short -- tests/fixtures/anexe-json
