#!/usr/bin/env python3
"""Writes a deterministic include tree for the headertracker benchmark.

The tree holds angled headers spread over several include folders, quoted
headers in src/ (named from the tree's root), about five include lines per
header behind an #ifndef guard (or "#pragma once"), names that exist nowhere,
and cycles. Every
existing header is reached by one include name only, so a tracer reads each
file of the closure once.

Besides the tree it writes start.c (the start file), paths.txt (the search
folders, one a line) and io_list.txt: every path a breadth-first tracer opens,
in order, hits and misses alike, for the minimal reader to replay.
"""
import argparse
import os
import random
from collections import deque

def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("--headers", type=int, default=50000)
    parser.add_argument("--folders", type=int, default=8)
    parser.add_argument("--seed", type=int, default=1995)
    parser.add_argument("--guard", choices=["ifndef", "pragma"], default="ifndef",
                        help="how headers keep cpp out of cycles: #ifndef guards (cpp skips a guarded "
                             "file fast, makedepend re-reads it on every path: exponential) or "
                             "#pragma once (makedepend ignores it, cpp checks it against every file "
                             "seen: quadratic)")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    quoted_count = args.headers // 6
    angled_count = args.headers - quoted_count
    missing_count = max(1, args.headers // 3)
    folders = [f"inc{k}" for k in range(args.folders)]
    folder_of = [rng.randrange(args.folders) for _ in range(angled_count)]

    def random_include():
        roll = rng.random()
        if roll < 0.72:
            return f"<h{rng.randrange(angled_count)}.h>"
        if roll < 0.90:
            return f'"src/q{rng.randrange(quoted_count)}.h"'
        if roll < 0.96:
            return f"<m{rng.randrange(missing_count)}.h>"
        return f'"src/m{rng.randrange(missing_count)}.h"'

    filler_words = ["alpha", "beta", "gamma", "delta", "count", "index", "value", "buffer", "length", "offset"]

    def header_text(guard, includes):
        if args.guard == "ifndef":
            lines = [f"#ifndef {guard}", f"#define {guard}", ""]
        else:
            lines = ["#pragma once", ""]
        lines += [f"#include {name}" for name in includes]
        lines.append("")
        size = sum(len(line) + 1 for line in lines)
        n = 0
        while size < 1450:
            if n % 4 == 0:
                line = f"/* {rng.choice(filler_words)} {rng.choice(filler_words)} of {guard.lower()} part {n} */"
            else:
                line = (f"int {guard.lower()}_{rng.choice(filler_words)}{n}"
                        f"(int {rng.choice(filler_words)}, long {rng.choice(filler_words)});")
            lines.append(line)
            size += len(line) + 1
            n += 1
        lines += ["", f"#endif /* {guard} */", ""] if args.guard == "ifndef" else ["", ""]
        return "\n".join(lines)

    os.makedirs(args.root, exist_ok=True)
    for folder in folders + ["src"]:
        os.makedirs(os.path.join(args.root, folder), exist_ok=True)

    includes_of = {}  # path from the root => its include names
    for i in range(angled_count):
        path = f"{folders[folder_of[i]]}/h{i}.h"
        includes_of[path] = [random_include() for _ in range(rng.choice([4, 5, 5, 6]))]
    for i in range(quoted_count):
        path = f"src/q{i}.h"
        includes_of[path] = [random_include() for _ in range(rng.choice([4, 5, 5, 6]))]
    for path, includes in includes_of.items():
        guard = "G_" + path.replace("/", "_").replace(".", "_").upper()
        with open(os.path.join(args.root, path), "w") as out:
            out.write(header_text(guard, includes))

    start_includes = [f"<h{rng.randrange(angled_count)}.h>" for _ in range(20)]
    start_includes += [f'"src/q{rng.randrange(quoted_count)}.h"' for _ in range(5)]
    with open(os.path.join(args.root, "start.c"), "w") as out:
        out.write("".join(f"#include {name}\n" for name in start_includes))
        out.write("int main(void) { return 0; }\n")
    with open(os.path.join(args.root, "paths.txt"), "w") as out:
        out.write("".join(folder + "\n" for folder in folders))

    # Replay the breadth-first search to list every path it opens.
    seen, order, opened, hits = set(), deque(), [], 0
    def scan(includes):
        for name in includes:
            if name not in seen:
                seen.add(name)
                order.append(name)
    scan(start_includes)
    while order:
        name = order.popleft()
        bare = name[1:-1]
        candidates = [bare] if name[0] == '"' else [f"{folder}/{bare}" for folder in folders]
        for candidate in candidates:
            opened.append(candidate)
            if candidate in includes_of:
                hits += 1
                scan(includes_of[candidate])
    with open(os.path.join(args.root, "io_list.txt"), "w") as out:
        out.write("".join(path + "\n" for path in opened))
    total = sum(os.path.getsize(os.path.join(args.root, p)) for p in includes_of)
    print(f"tree: {len(includes_of)} headers, {total / 1e6:.1f} MB; closure: {hits} files read, "
          f"{len(opened) - hits} paths missed, {len(seen)} distinct include entries")

if __name__ == "__main__":
    main()
