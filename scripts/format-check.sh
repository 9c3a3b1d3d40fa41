#!/usr/bin/env bash
# The formatting check: every C++ source of the project as .clang-format writes it. Prints the
# files that drift (fix them with clang-format -i) and ends with 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format lipseste (scripts/packages.txt)" >&2; exit 1; }
drift=()
while IFS= read -r -d '' file; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || drift+=("$file")
done < <(git ls-files -z --cached --others --exclude-standard -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' \
    'fuzz/*.h' 'fuzz/*.cpp' 'tools/*.h' 'tools/*.cpp')
if ((${#drift[@]})); then
    echo "Fisiere neformatate (clang-format -i):" >&2
    printf '  %s\n' "${drift[@]}" >&2
    exit 1
fi
