#!/usr/bin/env bash
# Installs every Debian package the project needs (only the missing ones), then configures and
# builds. Usage: scripts/setup.sh [release|asan]   (default: release)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}

missing=()
while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done < "$here/scripts/packages.txt"

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

case "$kind" in
release) args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DDDS_SANITIZE=OFF) ;;
asan) args=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DDDS_SANITIZE=ON) ;;
*) echo "usage: $0 [release|asan]" >&2; exit 2 ;;
esac

cmake -S "$here" -B "$here/build/$kind" -G Ninja "${args[@]}" >/dev/null
cmake --build "$here/build/$kind" -j "$(nproc)"
