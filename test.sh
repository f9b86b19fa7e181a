#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the Windows programs and their tests
# under Wine. Needs no display.
# ./test.sh PRESET... runs only those presets of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh --tests
scripts/format.sh --check

presets=("$@")
[ $# -gt 0 ] || presets=(native sanitize windows)
# The libraries that the Windows programs link, built once and then kept outside the clone.
if [[ " ${presets[*]} " = *" windows "* ]]; then scripts/windows-toolchain.sh; fi
for preset in "${presets[@]}"; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    if [ "$preset" = native ]; then scripts/tidy.sh; fi
    ctest --preset "$preset" -j "$(nproc)"
done
