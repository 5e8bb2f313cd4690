#!/usr/bin/env bash
# Sets up, builds and starts Velmora.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target velmora

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat <<MSG
Velmora is built (build/velmora), but this session has no display to show its window on.
Start it on a desktop, or on a virtual display with:
  xvfb-run -a -s "-screen 0 1024x768x24" build/velmora
and look at it with a screenshot (import -window root shot.png), or connect with a VNC viewer.
MSG
  exit 0
fi
exec build/velmora
