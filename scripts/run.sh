#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program's main job: without arguments the desktop
# program `dds` on the default archive (DDSDB.ch17 in the program folder build/release/bin), or,
# when there is no display, the headless demo (a demo archive and its annexes); with arguments,
# dds-cli with those arguments.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" release >&2
bin=$here/build/release/bin
if (($# == 0)); then
    if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
        exec "$bin/dds"
    fi
    echo "No display: running the headless demo instead of the desktop program." >&2
    exec "$here/scripts/demo.sh" "$bin/dds-cli"
fi
exec "$bin/dds-cli" "$@"
