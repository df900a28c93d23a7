#!/usr/bin/env bash
# How fast hunt walks a whole drive, against find on the same tree, and how
# its memory grows with the pending directories rather than with the tree.
#
#   bench/hunt_bench.sh [build-dir]     (default: build/release)
#
# Makes its trees under /tmp and removes them at the end. hunt runs without a
# terminal (a new session, output to /dev/null) with a pattern that matches
# nothing, so it reads every directory and never waits for a key.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
[[ -d $build ]] || { echo "no build folder $build" >&2; exit 2; }
hunt="$(cd "$build" && pwd)/bin/hunt"
[[ -x $hunt ]] || { echo "no $hunt: build first (cmake --build $build --target hunt)" >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time (GNU time)" >&2; exit 2; }

work=$(mktemp -d /tmp/hunt-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
export DOSKIT_STATE="$work/state"
unset DOSKIT_CDFILE DOSKIT_MEMORY

# make_tree FOLDER COUNT WIDTH...: COUNT directories, breadth first, WIDTH[i]
# children on level i (names D0000, D0001, ... so every one is an 8.3 name).
make_tree() {
  local root=$1 count=$2; shift 2
  mkdir -p "$root"
  python3 - "$root" "$count" "$@" <<'PY'
import os, sys
root, count, widths = sys.argv[1], int(sys.argv[2]), [int(w) for w in sys.argv[3:]]
level, made = [""], 0
for width in widths:
    nxt = []
    for parent in level:
        for i in range(width):
            if made == count: break
            path = f"{parent}/D{i:04d}"
            os.mkdir(root + path)
            nxt.append(path); made += 1
    level = nxt
print(made)
PY
}

# best_of N CMD...: the shortest wall time of N runs, in seconds.
best_of() {
  local n=$1 best="" t; shift
  for ((i = 0; i < n; i++)); do
    /usr/bin/time -o "$work/time" -f "%e" "$@" >/dev/null 2>/dev/null </dev/null || true
    t=$(tail -1 "$work/time")
    if [[ -z $best ]] || awk "BEGIN{exit !($t < $best)}"; then best=$t; fi
  done
  echo "$best"
}

# run_hunt FOLDER: hunt X:NOMATCH with drive X: on FOLDER, started there.
run_hunt() {
  (cd "$1" && DOSKIT_DRIVE_X="$1" setsid -w "$hunt" X:NOMATCH) >/dev/null 2>&1 </dev/null || true
}
export -f run_hunt
export hunt

# max_rss FOLDER: hunt's peak resident memory on that tree, in KiB.
max_rss() {
  /usr/bin/time -o "$work/rss" -f "%M" bash -c 'cd "$1" && DOSKIT_DRIVE_X="$1" exec setsid -w "$2" X:NOMATCH' _ \
      "$1" "$hunt" >/dev/null 2>/dev/null </dev/null || true
  tail -1 "$work/rss"
}

echo "== speed: a whole scan of 20,000 directories (pattern matches nothing)"
bushy="$work/bushy"
made=$(make_tree "$bushy" 20000 25 25 32)
echo "tree: $made directories, 25 x 25 x 32, under $bushy"
run_hunt "$bushy"; find "$bushy" -type d -name NOMATCH >/dev/null   # warm the caches
hunt_s=$(best_of 3 bash -c 'run_hunt "$0"' "$bushy")
find_s=$(best_of 3 find "$bushy" -type d -name NOMATCH)
printf 'hunt X:NOMATCH             %6.2f s\n' "$hunt_s"
printf 'find -type d -name NOMATCH %6.2f s\n' "$find_s"
awk -v h="$hunt_s" -v f="$find_s" 'BEGIN { if (f < 0.01) f = 0.01; printf "ratio %.1fx (goal: within 2x)\n", h / f }'

echo
echo "== memory: peak RSS against the most directories pending at once"
small="$work/small"
make_tree "$small" 2000 10 10 20 >/dev/null
flat="$work/flat"
make_tree "$flat" 20000 20000 >/dev/null
# Most records alive at once: bushy ~ 25 + 24 + 32 pending and children; flat:
# all 20,000 subdirectories of the root in the child list, then pending.
printf '%-34s %10s %12s\n' "tree" "dirs" "max RSS KiB"
printf '%-34s %10s %12s\n' "10 x 10 x 20 (few pending)" 2000 "$(max_rss "$small")"
printf '%-34s %10s %12s\n' "25 x 25 x 32 (few pending)" 20000 "$(max_rss "$bushy")"
printf '%-34s %10s %12s\n' "20,000 in the root (all pending)" 20000 "$(max_rss "$flat")"
echo "(max RSS includes the host layer's folder cache, which grows with the tree read so far)"

# pool_result FOLDER SIZE: how a whole scan ends with a pool of SIZE bytes.
pool_result() {
  local output
  output=$(cd "$1" && DOSKIT_MEMORY=$2 DOSKIT_DRIVE_X="$1" setsid -w "$hunt" X:NOMATCH </dev/null 2>&1 || true)
  if [[ $output == *"Not enough memory for StackRec"* ]]; then echo "Not enough memory for StackRec"
  elif [[ $output == *"Sorry, no (more) fitting entry found"* ]]; then echo "whole drive scanned"
  else echo "other ending"; fi
}
echo
echo "== memory of the lists alone: the pool hunt's records come from (264 bytes each)"
printf '%-34s %8s  %s\n' "tree" "pool" "ending"
printf '%-34s %8s  %s\n' "25 x 25 x 32 (about 80 pending)" 32K "$(pool_result "$bushy" 32K)"
printf '%-34s %8s  %s\n' "20,000 in the root (all pending)" 32K "$(pool_result "$flat" 32K)"
printf '%-34s %8s  %s\n' "20,000 in the root (all pending)" 6M "$(pool_result "$flat" 6M)"
