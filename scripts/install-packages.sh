#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing: those of the programs; with --windows,
# those of the Windows build too; with --tests, those of the tests as well.
set -euo pipefail
cd "$(dirname "$0")/.."

case ${1:-} in
    --tests) end='' ;;
    --windows) end='/^\[tests\]/q' ;;
    *) end='/^\[windows\]/q' ;;
esac

missing=()
for package in $(sed "$end" packages.txt | grep -Ev '^(#|\[|$)'); do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Instalando: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
