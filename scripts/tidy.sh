#!/usr/bin/env bash
# Runs the checks of .clang-tidy over every source of the native build, which must be configured;
# fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."

# The compile commands are GCC's, whose own warning options clang does not know.
run-clang-tidy -p build/native -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
    "$PWD/(bench|common|installer|launcher|payroll|platform|tests)/" 2>&1 |
    sed -e '/^clang-tidy-[0-9]* /d' -e '/^[0-9]* warnings\{0,1\} generated\.$/d'
