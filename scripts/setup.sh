#!/usr/bin/env bash
# Installs every Debian package Velmora needs to build, test and run, and writes the
# installation settings (the two initial passwords) when they do not exist yet.
# Safe to run again: packages already present are kept, existing settings are kept.
# Packages named as arguments are installed too (the sanitizer and fuzz checks name theirs).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6test6 libgl-dev
  nlohmann-json3-dev libsodium-dev libcsv-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpoppler-qt6-dev
  xvfb xauth poppler-utils qpdf fonts-liberation fonts-liberation2 imagemagick x11-utils
  cups-client xdg-utils fonts-noto-core fonts-wqy-microhei
  "$@"
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

"$here/scripts/write-install-settings.sh" "${VELMORA_PROGRAM_DIR:-$here/build}"
