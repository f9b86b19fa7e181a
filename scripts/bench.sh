#!/usr/bin/env bash
# Builds the benchmarks with the native preset, and the Windows payroll program, runs them with an X
# server of their own for the programs' first screens, and Wine for the Windows program, and prints
# one table: each figure beside its floor and its target.
set -euo pipefail

usage() {
    cat <<'END'
Usage: scripts/bench.sh [--display=N] [BENCHMARK_OPTION...]

  --display=N        the number of the X server to start (by default the first free from 99)
  BENCHMARK_OPTION   handed to the benchmarks, such as --benchmark_filter=REGEX or
                     --benchmark_repetitions=3 (then each row is the median one of three)
The table goes to the standard output, the progress to the standard error.
END
}

display=
options=()
for argument in "$@"; do
    case $argument in
        --display=*) display=${argument#--display=} && display=${display#:} ;;
        -h | --help) usage && exit ;;
        --benchmark_*) options+=("$argument") ;;
        *) usage >&2 && exit 2 ;;
    esac
done

cd "$(dirname "$0")/.."
[ -f build/native/build.ninja ] || cmake --preset native >&2
cmake --build --preset native --target bench >&2

work=$(mktemp -d)
server=
wine=false
finish() {
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    ! $wine || scripts/wine.sh stop >&2
    rm -rf "$work"
}
trap finish EXIT

# The Windows payroll program, for its month under Wine beside the Linux program's.
log=$work/windows.log
if { [ -f build/windows/build.ninja ] || cmake --preset windows; } >"$log" 2>&1 &&
    cmake --build --preset windows --target payroll_program >>"$log" 2>&1; then
    export XUD_WINDOWS_PROGRAMS=$PWD/build/windows/bin WINEPREFIX=$PWD/build/wine WINEDEBUG=-all
    wine=true
    scripts/wine.sh start >&2
else
    echo "The Windows programs could not be built, and their figure is left out:" >&2
    tail -5 "$log" >&2
fi

free_display() {
    local number
    for ((number = 99; number < 199; ++number)); do
        [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] || {
            echo "$number"
            return
        }
    done
    echo "No free X display" >&2 && exit 1
}
[ -n "$display" ] || display=$(free_display)
Xvfb ":$display" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server=$!
for ((tries = 0; tries < 50; ++tries)); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    kill -0 "$server" 2>/dev/null || { cat "$work/xvfb.log" >&2 && exit 1; }
    sleep 0.1
done

echo "Running the benchmarks on :$display; this takes a minute or two." >&2
before=$(uptime)
# The names of the benchmarks as they finish, for progress; their chatter goes to a log.
DISPLAY=":$display" build/native/bench/bench --benchmark_out="$work/run.json" \
    --benchmark_out_format=json "${options[@]}" 2>"$work/bench.log" |
    grep --line-buffered -o '^[a-z][^ ]*' | sed -u 's|/iterations.*||; s/^/  /' | uniq >&2 ||
    { tail -20 "$work/bench.log" >&2 && exit 1; }

echo "Load before: $before"
echo "Load after:  $(uptime)"
echo
python3 scripts/bench_table.py "$work/run.json"
