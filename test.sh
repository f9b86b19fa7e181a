#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test. Needs no display.
# ./test.sh PRESET... runs only those presets of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh --tests
scripts/format.sh --check

presets=("$@")
[ $# -gt 0 ] || presets=(native sanitize windows)
for preset in "${presets[@]}"; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    if [ "$preset" = native ]; then scripts/tidy.sh; fi
    ctest --preset "$preset" -j "$(nproc)"
done
