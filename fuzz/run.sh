#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
#   fuzz/run.sh [seconds-per-target] [target...]
# Default 5 seconds each (for CI); fails on the first finding, whose input is
# kept in build/fuzz/findings/<target>/. The seed corpora in fuzz/corpus/ are
# read, never written: what a run learns goes to build/fuzz/corpus/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-5}"
shift || true
build="$root/build/fuzz"
all=(include_scanner path_file name_matching file_names alias_83 dosattrib state_file key_decoder batch_line)
targets=("$@")
((${#targets[@]})) || targets=("${all[@]}")

cmake -S "$root/fuzz" -B "$build" -G Ninja -DDOSKIT_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE= >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

failed=0
for target in "${targets[@]}"; do
  work="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$work" "$findings"
  log="$build/$target.log"
  if "$build/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
       -print_final_stats=1 -artifact_prefix="$findings/" "$work" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: ${seconds}s, ${runs:-?} inputs, no finding"
  else
    echo "$target: FINDING (see $log and $findings/)"
    tail -n 30 "$log"
    failed=1
  fi
done
exit "$failed"
