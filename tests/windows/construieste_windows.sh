# Cross-builds the core, the classification provider and the core tests for Windows, as a build
# tree of their own. Arguments: cmake, the source folder, the build folder, the number of
# parallel compilers, then any further configure options (the compiler launcher).
set -euo pipefail
CMAKE=$1
SRC=$2
BUILD=$3
JOBS=$4
shift 4
# ccache shares the objects of every worktree when their paths are taken from here.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$SRC} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
"$CMAKE" -S "$SRC" -B "$BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$SRC/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 "$@" >"$BUILD.configure.log" 2>&1 ||
    { cat "$BUILD.configure.log"; exit 1; }
"$CMAKE" --build "$BUILD" -j "$JOBS"
