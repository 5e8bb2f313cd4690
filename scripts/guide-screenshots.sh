#!/usr/bin/env bash
# Makes the pictures of docs/guide.md, the one way to make them again after a screen changed:
# runs docs/guide/first-season.scn, whose screenshot lines picture the screens, then turns the
# first group handout and the group roster it printed into pictures of their first pages.
#   scripts/guide-screenshots.sh [BUILD_DIR [OUTPUT_DIR]]
# The pictures go to docs/guide/ unless another folder is named; CI names a scratch folder to
# check that the script still runs. It fails when the scenario fails, and when the pictures
# made and those the guide shows differ.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
out="${2:-$here/docs/guide}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

fail() {
  echo "guide-screenshots: $*" >&2
  exit 1
}

cmake --build "$build" --target velmora-scenario >/dev/null || fail "velmora-scenario did not build in $build"

# The scenario's home is always this folder, so the paths the screens show read the same on
# every run and a screen that did not change gives the same picture. One run at a time.
home=/tmp/velmora-guide
exec 9>"$home.lock"
flock 9
rm -rf "$home"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch" "$home"' EXIT

# Made in a scratch folder first, so a failed run leaves the pictures as they were.
pictures="$scratch/pictures"
mkdir -p "$pictures"
(cd "$pictures" && "$build/velmora-scenario" --home "$home" --keep "$scratch/kept" "$here/docs/guide/first-season.scn") ||
  fail "the guide's scenario failed"
reports="$scratch/kept/first-season/Velmora/Reports/newuser"
pdftoppm -q -r 72 -png -singlefile "$reports/Participant_Group_Roster.pdf" "$pictures/10-group-roster-page"
pdftoppm -q -r 72 -png -singlefile "$reports/Participant_Handouts_Group_1.pdf" "$pictures/12-handout-page"

shown="$(grep -o '(guide/[A-Za-z0-9_-]*\.png)' "$here/docs/guide.md" | tr -d '()' | sed 's|^guide/||' | sort -u)"
made="$(cd "$pictures" && ls -1 -- *.png | sort)"
[ "$shown" = "$made" ] || fail "the guide shows other pictures than were made:
$(diff <(echo "$shown") <(echo "$made") | sed -n 's/^</  shown, not made:/p; s/^>/  made, not shown:/p')"

# The guide's pictures are named NN-name.png; older ones no longer made go too.
rm -f "$out"/[0-9][0-9]-*.png
cp "$pictures"/*.png "$out/"
echo "guide-screenshots: $(echo "$made" | wc -l) pictures in $out"
