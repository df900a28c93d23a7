#!/usr/bin/env bash
# Walks a generated tree of 100,000 entries in 10,000 folders through the DOS
# operations (FindFirstEntry/FindNextEntry/ChangeDir) and with find, and prints both.
# Usage: bench/host_walk_bench.sh [build dir, default build/host]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/host}
cmake --build "$build" --target doskit_common >/dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/doskit-walk.XXXXXX")
trap 'rm -rf "$work"' EXIT

"${CXX:-c++}" -std=c++20 -O2 -I"$root/common" "$root/bench/host_walk_bench.cpp" "$root/common/host/program_main.cpp" \
  "$build/common/libdoskit_common.a" -o "$work/host_walk_bench"

# 10,000 folders (fan-out 10, up to four levels deep, with long mixed-case
# names that need aliases) each holding 9 files: 100,000 entries.
python3 - "$work/tree" <<'PY'
import os, sys
top = sys.argv[1]
os.mkdir(top)
queue, made = [top], 0
while made < 10000:
    parent = queue.pop(0)
    for i in range(10):
        if made == 10000:
            break
        folder = os.path.join(parent, f"Folder Number {made:05d}")
        os.mkdir(folder)
        made += 1
        queue.append(folder)
        for j in range(9):
            with open(os.path.join(folder, f"file{j}.Data" if j % 2 else f"Some Document {j}.text"), "w") as f:
                f.write("x" * (j * 100))
PY
sleep 0.2  # the tree's change times must be settled before the name cache trusts them

elapsed_ms() { local s e; s=$(date +%s%N); "$@" >"$work/out" 2>&1; e=$(date +%s%N); echo $(((e - s) / 1000000)); }

cd "$work/tree"
find . -printf '%p %s\n' >/dev/null  # warm the host's caches once for both
find_lines=$(find . -printf '%p %s\n' | wc -l)
# Five rounds, the two taking turns, and the best of each: the machine may be busy.
find_ms=0 dos_ms=0
for round in 1 2 3 4 5; do
  t=$(elapsed_ms find . -printf '%p %s\n')
  if ((find_ms == 0 || t < find_ms)); then find_ms=$t; fi
  t=$(elapsed_ms env DOSKIT_DRIVE_T="$work/tree" DOSKIT_STATE="$work/state" "$work/host_walk_bench")
  if ((dos_ms == 0 || t < dos_ms)); then dos_ms=$t; fi
done
cat "$work/out"
echo "find -printf '%p %s\\n': $((find_lines - 1)) entries in ${find_ms} ms (best of 5)"
echo "DOS walk (whole process):  ${dos_ms} ms (best of 5)"
awk -v d="$dos_ms" -v f="$find_ms" 'BEGIN { if (f < 1) f = 1; printf "ratio DOS walk / find: %.2f (goal: at most 2)\n", d / f }'
