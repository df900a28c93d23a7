#!/usr/bin/env bash
# Times headertracker on a generated include tree against the I/O floor (a
# minimal reader that opens and reads exactly what the trace opens), cpp -M
# and makedepend, and shows how its memory grows with the tree.
#
# Settings (environment): HEADERS (50000), RUNS (5), SLOW_RUNS (3, for cpp and
# makedepend), TREE_ROOT (/tmp/tracer_bench), HEADERTRACKER (a built program;
# otherwise it is built in build/bench).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
headers=${HEADERS:-50000}
runs=${RUNS:-5}
slow_runs=${SLOW_RUNS:-3}
root=${TREE_ROOT:-/tmp/tracer_bench}
# makedepend stops at about 2000 files ("increase MAXFILES") and re-reads an
# #ifndef-guarded header on every include path (hours on a few hundred files),
# while cpp checks each "#pragma once" against every file it has seen. So the
# large tree uses #ifndef guards, and a small tree with "#pragma once" puts all
# four on the same ground.
small_headers=1800
mkdir -p "$root"

for tool in cpp makedepend /usr/bin/time python3 c++; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

if [[ -z "${HEADERTRACKER:-}" ]]; then
  cmake -S "$repo" -B "$repo/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$repo/build/bench" --target headertracker >/dev/null
  HEADERTRACKER=$repo/build/bench/bin/headertracker
fi
reader=$root/minimal_reader
c++ -O2 -std=c++20 -o "$reader" "$repo/bench/minimal_reader.cpp"

# make_tree DIR HEADERS GUARD: generates the tree once per setting.
make_tree() {
  local dir=$1 count=$2 guard=$3 stamp="headers=$2 guard=$3 generator=$(cksum <"$repo/bench/gen_include_tree.py")"
  if [[ ! -f "$dir/.stamp" || "$(cat "$dir/.stamp")" != "$stamp" ]]; then
    rm -rf "$dir"
    python3 "$repo/bench/gen_include_tree.py" "$dir" --headers "$count" --guard "$guard" >"$dir.summary"
    echo "$stamp" >"$dir/.stamp"
  fi
  cat "$dir.summary"
}

# measure DIR RUNS LABEL COMMAND...: prints "LABEL median_s max_rss_mb exit"
# over RUNS runs in DIR; the median is of the wall-clock times.
measure() {
  local dir=$1 count=$2 label=$3; shift 3
  local times=() rss=0 status=0 i
  for ((i = 0; i < count; i++)); do
    (cd "$dir" && /usr/bin/time -o "$root/time.txt" -f "%e %M" "$@" >/dev/null 2>"$root/stderr.txt") || status=$?
    local line; line=$(grep -E '^[0-9.]+ [0-9]+$' "$root/time.txt" | tail -1)
    times+=("${line% *}")
    (( ${line#* } > rss )) && rss=${line#* }
  done
  local median; median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  printf '%-16s %8.2f s %8.1f MB   exit %d\n' "$label" "$median" "$(awk -v k="$rss" 'BEGIN {print k/1024}')" "$status"
  echo "$label $median $rss $status" >>"$root/results.txt"
}

# warm DIR: one unmeasured pass, so every tool meets the same warm caches.
warm() { (cd "$1" && "$reader" io_list.txt >/dev/null); }

includes() { local k; for ((k = 0; k < 8; k++)); do printf -- '-Iinc%d ' "$k"; done; }
run_all() {
  local dir=$1 tag=$2
  warm "$dir"
  measure "$dir" "$runs" "minimal-reader$tag" "$reader" io_list.txt
  measure "$dir" "$runs" "headertracker$tag" "$HEADERTRACKER" start.c -path paths.txt
  # shellcheck disable=SC2046
  measure "$dir" "$slow_runs" "cpp-M$tag" cpp -M -MG -fmax-include-depth=100000 -iquote . $(includes) start.c
  # shellcheck disable=SC2046
  measure "$dir" "$slow_runs" "makedepend$tag" makedepend -f- -I. $(includes) start.c
}
value() { awk -v k="$1" -v f="$2" '$1 == k {print $f}' "$root/results.txt"; }
ratio() { awk -v a="$(value "$1" 2)" -v b="$(value "$2" 2)" 'BEGIN {printf "%.2f", (b > 0 ? a / b : 0)}'; }

rm -f "$root/results.txt"
echo "== large tree with #ifndef guards"
make_tree "$root/large" "$headers" ifndef
run_all "$root/large" ""
if [[ "$(value makedepend 4)" != 0 ]]; then
  echo "   makedepend cannot trace this tree: $(grep -m1 -o 'out of space.*' "$root/stderr.txt" || echo "exit $(value makedepend 4)")"
fi
echo
echo "== small tree with #pragma once (one makedepend can take)"
make_tree "$root/small" "$small_headers" pragma
run_all "$root/small" "-small"
echo
echo "== memory: headertracker on a quarter of the large tree"
make_tree "$root/quarter" $((headers / 4)) ifndef
warm "$root/quarter"
measure "$root/quarter" 1 "headertracker-q" "$HEADERTRACKER" start.c -path paths.txt
echo
echo "== goals"
echo "headertracker / minimal reader  $(ratio headertracker minimal-reader)   (goal: at most 2)"
echo "cpp -M / headertracker          $(ratio cpp-M headertracker)   (goal: at least 5)"
echo "makedepend / headertracker      $(ratio makedepend-small headertracker-small)   on the small tree (goal: above 1)"
echo "max RSS large / quarter tree    $(awk -v a="$(value headertracker 3)" -v b="$(value headertracker-q 3)" 'BEGIN {printf "%.2f", a / b}')   (entries grow 4x; linear memory stays at or below 4)"
