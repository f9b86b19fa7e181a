#!/usr/bin/env bash
# Starts or stops Wine for the prefix of the preset "windows", making the prefix if it is missing.
# Left to the tests, several would make it at once, and Wine's own long-lived programs would inherit
# the output of the first and keep CTest waiting for it.
set -euo pipefail
: "${WINEPREFIX:?run the tests with: ctest --preset windows}"

stop() {
    wineserver --kill || true # it fails when there is nothing to stop
    wineserver --wait
}

mkdir -p "$WINEPREFIX"
stop
[ "$1" = start ] || exit 0

log=$WINEPREFIX/start.log
unset DISPLAY WAYLAND_DISPLAY
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe=' # no downloads, no desktop entries
{ wineserver --persistent=60 && wineboot; } </dev/null >"$log" 2>&1 || {
    cat "$log"
    exit 1
}
