#!/usr/bin/env python3
"""Lists runs of lines that two templates share, so that a block repeated across items can become one
template placed as a child, or a base.

  tools/template_repeats.py [--min-lines 12] [folder ...]   (default: assets/Items)

Lines are compared without their indentation, blank lines left out, so a block moved one level deeper
still counts. Prints one row per shared run, longest first, and the count; exits 0 either way.
"""
import argparse
import collections
import pathlib
import sys


def read(path):
    lines = []
    for number, text in enumerate(path.read_text().splitlines(), 1):
        text = text.strip()
        if text:
            lines.append((number, text))
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--min-lines", type=int, default=12)
    parser.add_argument("folders", nargs="*", default=["assets/Items"])
    args = parser.parse_args()
    n = args.min_lines
    files = {}
    for folder in args.folders:
        for path in sorted(pathlib.Path(folder).rglob("*.yaml")):
            files[str(path)] = read(path)
    windows = collections.defaultdict(list)
    for name, lines in files.items():
        for i in range(len(lines) - n + 1):
            windows[tuple(t for _, t in lines[i:i + n])].append((name, i))
    # Each window seen in two places marks both; consecutive marked windows of one pair join into a run.
    pairs = collections.defaultdict(set)
    for places in windows.values():
        for a in range(len(places)):
            for b in range(a + 1, len(places)):
                (fa, ia), (fb, ib) = places[a], places[b]
                if fa == fb and abs(ia - ib) < n:
                    continue
                pairs[(fa, fb)].add((ia, ib))
    runs = []
    for (fa, fb), starts in pairs.items():
        for ia, ib in sorted(starts):
            if (ia - 1, ib - 1) in starts:
                continue
            length = n
            while (ia + length - n + 1, ib + length - n + 1) in starts:
                length += 1
            la, lb = files[fa], files[fb]
            runs.append((length, f"{fa}:{la[ia][0]}-{la[ia + length - 1][0]}",
                         f"{fb}:{lb[ib][0]}-{lb[ib + length - 1][0]}"))
    runs.sort(key=lambda r: (-r[0], r[1], r[2]))
    for length, a, b in runs:
        print(f"{length:3} lines  {a} ~ {b}")
    print(f"{len(runs)} shared runs of {n} lines or more in {len(files)} templates")
    return 0


if __name__ == "__main__":
    sys.exit(main())
