#!/usr/bin/env bash
# Builds doskit and shows each tool at work on the bundled examples.
#
# The DOS tools run in a private DOS world made for this demo in a temporary
# folder (drive C: with a \WORK folder, drive D: a copy of examples/drive_d),
# without a terminal, so their screen is standard output and the keys they
# read are typed from here.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
log=$(mktemp)
cmake --build "$top/build/release" -j "$(nproc 2>/dev/null || echo 2)" >"$log" 2>&1 || { cat "$log"; exit 1; }
rm -f "$log"
bin=$top/build/release/bin

heading() { printf '\n\033[1m=== %s\033[0m\n' "$*"; }

heading "headertracker main.c -path paths.txt -sort   (in examples/tracer)"
(cd "$top/examples/tracer" && "$bin/headertracker" main.c -path paths.txt -sort)

world=$(mktemp -d)
trap 'rm -rf "$world"' EXIT
mkdir -p "$world/c/WORK"
cp -r "$top/examples/drive_d" "$world/d"
export DOSKIT_DRIVE_C=$world/c DOSKIT_DRIVE_D=$world/d DOSKIT_STATE=$world/state
unset DOSKIT_CDFILE DOSKIT_MEMORY
cd "$world/c/WORK"

# No controlling terminal: the screen is standard output, keys come from stdin.
dos() { local keys=$1; shift; printf '%s' "$keys" | setsid -w "$@" || true; }

heading 'sans D:\ /S            (the whole example drive)'
dos '' "$bin/sans" 'D:\' /S
heading 'sans D:\WORK\*.TXT /I  (everything in D:\WORK but the .TXT files)'
dos '' "$bin/sans" 'D:\WORK\*.TXT' /I
heading 'hunt D:TOOLS, answering C, C and then G'
dos 'ccg' "$bin/hunt" D:TOOLS
heading 'waymarks back.bat       (D: is now in \GAMES\SAVE\TOOLS, where hunt left it)'
dos '' "$bin/waymarks" back.bat
cat back.bat
heading 'timekeep date.bat'
dos '' "$bin/timekeep" date.bat
cat date.bat
heading 'sans D:\WORK           (which leaves D: in \WORK, as on DOS)'
dos '' "$bin/sans" 'D:\WORK'
heading 'runbat back.bat, then sans D: /B  (D: is back in \GAMES\SAVE\TOOLS)'
dos '' "$bin/runbat" back.bat
dos '' "$bin/sans" D: /B
[ -e back.bat ] || echo "(back.bat has deleted itself)"
