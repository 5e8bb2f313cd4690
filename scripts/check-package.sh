#!/usr/bin/env bash
# Builds the Debian package in a build folder, unpacks it into a scratch root with dpkg -x and
# checks the unpacked program: it holds the files a desktop installation needs, depends on no
# development package, starts offscreen without an icon error, and under Xvfb shows the login
# screen with its padlock picture, pixel for pixel as the program in the build folder does.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"

fail() {
  echo "package check: $*" >&2
  exit 1
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cmake --build "$build" --target package >"$scratch/package.log" 2>&1 || fail "the package did not build: $(cat "$scratch/package.log")"
debs=("$build"/velmora_*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one velmora_*.deb in $build"
deb="${debs[0]}"

root="$scratch/root"
dpkg -x "$deb" "$root"

for file in usr/bin/velmora usr/share/velmora/plate.ico usr/share/velmora/login.png \
  usr/share/velmora/PeopleAtDinner.png usr/share/velmora/PeopleAtDinner@2x.png \
  usr/share/applications/velmora.desktop usr/share/doc/velmora/copyright \
  usr/libexec/velmora/write-install-settings.sh; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
for size in 16 24 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/velmora.png" ] || fail "the package lacks the ${size}x${size} icon"
done
dpkg-deb -e "$deb" "$scratch/control"
for script in postinst postrm; do
  [ -x "$scratch/control/$script" ] || fail "the package has no executable $script"
done
grep -qx "Categories=Office;" "$root/usr/share/applications/velmora.desktop" || fail "the menu entry is not in Office"
depends="$(dpkg-deb -f "$deb" Depends)"
case ", $depends," in
  *-dev[,\ ]*) fail "the package depends on a development package: $depends" ;;
esac

# The program's user: an empty home, so nothing of the machine's own user is read or written.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Offscreen: still running after three seconds, and it found its icon.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/velmora" >"$scratch/offscreen.out" 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the unpacked program ended offscreen with status $status: $(cat "$scratch/offscreen.out")"
if grep -q "icon error" "$scratch/offscreen.out"; then
  fail "the unpacked program did not find its icon: $(grep "icon error" "$scratch/offscreen.out")"
fi

# On a display: the window's picture, taken once it is drawn. Without a window manager the
# window sits at the top left corner.
cat >"$scratch/screenshot.sh" <<'SHOT'
#!/usr/bin/env bash
set -euo pipefail
program="$1" picture="$2"
"$program" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 40); do
  sleep 0.25
  [ "$(convert x:root -crop 1x1+5+5 -depth 8 -format '%[hex:u.p]' info: 2>/dev/null)" = DCE8E2 ] && break
done
sleep 1
import -window root -crop 929x614+0+0 +repage "$picture"
# The class of the window, as in WM_CLASS(STRING) = "instance", "class".
window="$(xwininfo -root -tree | awk '/"Velmora"/ { print $1; exit }')"
xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p' >"$picture.class"
kill "$pid"
wait "$pid" 2>/dev/null || true
SHOT
chmod +x "$scratch/screenshot.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$scratch/screenshot.sh" "$root/usr/bin/velmora" "$scratch/installed.png"
xvfb-run -a -s "-screen 0 1024x768x24" "$scratch/screenshot.sh" "$build/velmora" "$scratch/build.png"

# The desktop ties the running window to its menu entry by the window's class.
startup_class="$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/velmora.desktop")"
window_class="$(cat "$scratch/installed.png.class")"
[ -n "$window_class" ] && [ "$window_class" = "$startup_class" ] ||
  fail "the window's class \"$window_class\" is not the menu entry's StartupWMClass \"$startup_class\""

# The packaged helper writes settings that only their writer can read, and says so.
"$root/usr/libexec/velmora/write-install-settings.sh" "$scratch/settings" >"$scratch/settings.out"
[ "$(stat -c %a "$scratch/settings/velmora-install.ini")" = 600 ] || fail "the installation settings are readable by others"
reader="you"
[ "$(id -u)" -eq 0 ] && reader="root"
grep -q "(readable by $reader only)" "$scratch/settings.out" ||
  fail "the helper does not say who may read the settings: $(cat "$scratch/settings.out")"

# The padlock label sits at 150,80 on the page, which starts 70 pixels from the top.
padlock_colours="$(convert "$scratch/installed.png" -crop 80x80+150+150 -format '%k' info:)"
[ "$padlock_colours" -gt 20 ] || fail "the unpacked program shows no padlock picture ($padlock_colours colours)"
# The two entry fields are left out, where a blinking text cursor may differ.
for shot in installed build; do
  convert "$scratch/$shot.png" -fill black -draw "rectangle 376,156 624,240" "$scratch/$shot-fields-out.png"
done
different="$(compare -metric AE "$scratch/installed-fields-out.png" "$scratch/build-fields-out.png" null: 2>&1 || true)"
[ "$different" = 0 ] || fail "the unpacked program's login screen differs from the build's in $different pixels"

echo "package check: $(basename "$deb") ($(stat -c %s "$deb") bytes) installs a program that shows its login screen."
