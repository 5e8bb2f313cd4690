#!/usr/bin/env bash
# Sets up, builds and runs every test of Velmora (unit tests and screen scenarios).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
runtime="$(mktemp -d)"
chmod 700 "$runtime"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" ctest --test-dir build --output-on-failure -j "$(nproc)"
