#!/usr/bin/env bash
# The Qt-free core built for Windows with MinGW-w64 and its tests run under Wine. Says how
# long the build and the run took.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

scripts/setup.sh g++-mingw-w64-x86-64-posix wine wine64 >/dev/null

start=$SECONDS
cmake -S windows -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build build-windows
built=$((SECONDS - start))

# A Wine folder of the build's own; no installers of Wine's optional parts are offered.
export WINEPREFIX="$here/build-windows/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
start=$SECONDS
# A new prefix is set up before the tests, and its setup has ended, so that no process of
# it runs beside them.
wineboot --init >/dev/null 2>&1
wineserver -w
wine build-windows/velmora_core_tests.exe
echo "Windows core build: $built s"
echo "Windows core tests under Wine: $((SECONDS - start)) s"
