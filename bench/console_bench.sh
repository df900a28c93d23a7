#!/usr/bin/env bash
# How fast the screen driver writes 100,000 lines to a pseudo-terminal that is
# read as fast as possible, against cat writing the same bytes.
#
#   bench/console_bench.sh [build-dir] [lines]   (default: build/console, 100000)
#
# console_probe flood:N writes N lines of 66 characters through ConsoleWriteLine.
# Its screen bytes are saved once; cat then writes exactly those bytes to a
# terminal whose output side is raw, as the driver's is. Prints the best and
# the median of nine wall times of each and the ratios (goal: at most 2).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/console}
lines=${2:-100000}
probe="$(cd "$build" && pwd)/bin/console_probe"
[[ -x $probe ]] || { echo "no $probe: build first (cmake --build $build --target console_probe)" >&2; exit 2; }

work=$(mktemp -d /tmp/console-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
export DOSKIT_STATE="$work/state"
unset DOSKIT_CDFILE DOSKIT_MEMORY
c++ -O2 -std=c++20 -o "$work/pty_drain" bench/pty_drain.cpp -lutil

"$work/pty_drain" --save "$work/screen.bytes" -- "$probe" "flood:$lines" >/dev/null

# Turns alternate, so that a busy machine slows both alike; best and median of each.
runs=9
driver_times=() cat_times=()
for _ in $(seq $runs); do
  line=$("$work/pty_drain" -- "$probe" "flood:$lines"); driver_times+=("${line#*seconds=}")
  line=$("$work/pty_drain" --raw -- cat "$work/screen.bytes"); cat_times+=("${line#*seconds=}")
done
bytes=$(stat -c %s "$work/screen.bytes")
stats() { printf '%s\n' "$@" | awk '{print $1}' | sort -g | awk '{a[NR]=$1} END{printf "best %.4f s  median %.4f s", a[1], a[int((NR+1)/2)]}'; }
echo "lines: $lines, screen bytes: $bytes, runs: $runs each"
echo "screen driver: $(stats "${driver_times[@]}")"
echo "cat:           $(stats "${cat_times[@]}")"
best_d=$(printf '%s\n' "${driver_times[@]}" | awk '{print $1}' | sort -g | head -1)
best_c=$(printf '%s\n' "${cat_times[@]}" | awk '{print $1}' | sort -g | head -1)
med_d=$(printf '%s\n' "${driver_times[@]}" | awk '{print $1}' | sort -g | sed -n "$(( (runs + 1) / 2 ))p")
med_c=$(printf '%s\n' "${cat_times[@]}" | awk '{print $1}' | sort -g | sed -n "$(( (runs + 1) / 2 ))p")
awk -v d="$best_d" -v c="$best_c" -v md="$med_d" -v mc="$med_c" \
  'BEGIN{printf "ratio driver/cat: best %.2f, median %.2f (goal <= 2)\n", d/c, md/mc}'
