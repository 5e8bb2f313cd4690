#!/usr/bin/env bash
# Writes velmora-install.ini, the initial passwords of the two first-run accounts, into the
# program's folder. The installer may choose them through VELMORA_ADMIN_PASSWORD and
# VELMORA_NEWUSER_PASSWORD; otherwise fresh random ones are made. An existing file is kept,
# since the accounts it seeds may already exist.
set -euo pipefail

program_dir="${1:?usage: write-install-settings.sh PROGRAM_DIR}"
file="$program_dir/velmora-install.ini"

if [ -f "$file" ]; then
  echo "Installation settings kept: $file"
  exit 0
fi

random_password() {
  tr -dc 'A-Za-z0-9' </dev/urandom | head -c 16 || true
}

admin="${VELMORA_ADMIN_PASSWORD:-$(random_password)}"
newuser="${VELMORA_NEWUSER_PASSWORD:-$(random_password)}"
case "$admin$newuser" in
  *[[:space:]]*) echo "Initial passwords cannot hold blanks." >&2; exit 1 ;;
esac

mkdir -p "$program_dir"
umask 077
tmp="$(mktemp "$program_dir/.velmora-install.XXXXXX")"
{
  echo "; Initial passwords of the first-run accounts \"admin\" and \"newuser\"."
  echo "; They are used only while the administrator file does not exist yet."
  echo "[initial-passwords]"
  echo "admin=$admin"
  echo "newuser=$newuser"
} >"$tmp"
chmod 600 "$tmp"
mv "$tmp" "$file"
# Installed by the package, root writes the file and only root can read it.
reader="you"
[ "$(id -u)" -eq 0 ] && reader="root"
echo "Installation settings written: $file (readable by $reader only)."
echo "Log in first as \"admin\" with the password found there, then change it."
