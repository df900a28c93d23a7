#!/usr/bin/env bash
# How fast sans lists a tree of 100,000 entries with /S, against find and
# ls -lR over the same tree, each writing to a pseudo-terminal.
#
#   bench/sans_bench.sh [build-dir]     (default: build/release)
#
# The tree (1,000 directories of 99 files each, 8.3 names: 100,000 entries) is made under /tmp
# and removed at the end. Every command runs on a pseudo-terminal of its own,
# so its output goes to a screen as a user's would; without python3 for the
# pty reader they write to standard output (redirected to /dev/null). Prints the best of three
# wall times of each and the ratios to ls -lR.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
[[ -d $build ]] || { echo "no build folder $build" >&2; exit 2; }
sans="$(cd "$build" && pwd)/bin/sans"
[[ -x $sans ]] || { echo "no $sans: build first (cmake --build $build --target sans)" >&2; exit 2; }

work=$(mktemp -d /tmp/sans-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
tree="$work/tree"
export DOSKIT_STATE="$work/state"
export DOSKIT_DRIVE_T="$tree"
unset DOSKIT_CDFILE DOSKIT_MEMORY

python3 - "$tree" <<'PY'
import os, sys
root = sys.argv[1]
entries = 0
for top in range(10):
    for sub in range(100):
        folder = os.path.join(root, f"D{top:03d}", f"S{sub:03d}") if sub else os.path.join(root, f"D{top:03d}")
        os.makedirs(folder, exist_ok=True)
        entries += 1
        for f in range(99):
            with open(os.path.join(folder, f"F{f:05d}.TXT"), "wb") as out:
                out.write(b"x" * (f * 37 % 5000))
            entries += 1
print(f"tree: {entries} entries (1,000 directories) under {root}")
PY

# A small pty reader: runs a shell command on a new pseudo-terminal of 80x25
# and reads everything it writes until it ends. Nothing is typed: a program
# such as sans sees no waiting key (script(1) with its input at an end would
# send one, and sans would then stop reading its arguments).
pty_reader="$work/pty_reader.py"
cat >"$pty_reader" <<'PY'
import fcntl, os, pty, struct, sys, termios
pid, fd = pty.fork()
if pid == 0:
    os.execvp("bash", ["bash", "-c", sys.argv[1]])
fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
while True:
    try:
        if not os.read(fd, 1 << 16):
            break
    except OSError:
        break
sys.exit(os.waitstatus_to_exitcode(os.waitpid(pid, 0)[1]))
PY
if command -v python3 >/dev/null; then
  where="a pseudo-terminal (a pty reader)"
  on_screen() { python3 "$pty_reader" "$1" >/dev/null </dev/null; }
else
  where="standard output (no python3 here for the pty reader)"
  on_screen() { setsid -w bash -c "$1" >/dev/null </dev/null; }
fi

# best_of N COMMAND: the shortest wall time of N runs, in seconds.
best_of() {
  local best="" start end t
  for ((i = 0; i < $1; i++)); do
    start=$(date +%s.%N)
    on_screen "$2" || true
    end=$(date +%s.%N)
    t=$(awk "BEGIN{print $end - $start}")
    if [[ -z $best ]] || awk "BEGIN{exit !($t < $best)}"; then best=$t; fi
  done
  echo "$best"
}

cd "$tree"
q=$(printf '%q' "$sans")
on_screen "ls -lR ." || true   # warm the caches

find_s=$(best_of 3 "find . -printf '%p\n'")
ls_s=$(best_of 3 "ls -lR .")
bare_s=$(best_of 3 "$q /S /B")
full_s=$(best_of 3 "$q /S")
lines_bare=$(setsid -w "$sans" /S /B </dev/null 2>/dev/null | wc -l || true)

echo "output to $where"
printf '%-22s %7.3f s\n' "find -printf '%p\n'" "$find_s" "ls -lR" "$ls_s" \
  "sans /S /B" "$bare_s" "sans /S" "$full_s"
awk "BEGIN{printf \"sans /S / ls -lR      %6.2fx (goal: within 2x)\n\", $full_s / $ls_s;
           printf \"sans /S /B / ls -lR   %6.2fx\n\", $bare_s / $ls_s;
           printf \"sans /S /B / find     %6.2fx\n\", $bare_s / $find_s}"
echo "(sans /S /B wrote $lines_bare lines without a terminal)"
