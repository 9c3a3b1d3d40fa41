#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program's main job: without arguments the
# headless demo (a demo archive and its annexes); with arguments, dds-cli with those arguments.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" release >&2
if (($# == 0)); then
    exec "$here/scripts/demo.sh" "$here/build/release/src/cli/dds-cli"
fi
exec "$here/build/release/src/cli/dds-cli" "$@"
