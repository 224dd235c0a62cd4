#!/usr/bin/env python3
"""Checks that the game's folders depend on each other in one direction.

Every `#include "folder/..."` under src/ must name a folder to the left of its own in LAYERS (or its own
folder); the engine includes no game folder. Prints each include against the order as file:line and
exits 1 when there is one. `--cycles` also prints every circle between folders (a folder that reaches
itself through the includes of others), which must be none.
"""
import argparse
import os
import re
import sys
from collections import defaultdict

LAYERS = [
    "engine",
    "framework",
    "sandbox",
    "humans",
    "weapons",
    "world",
    "characters",
    "modeditor",
    "ui",
    "minigames",
    "app",
]
RANK = {name: i for i, name in enumerate(LAYERS)}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')


def scan(src):
    """Yields (path, line number, own folder, included folder) for every include of a source folder."""
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            own = os.path.relpath(path, src).split(os.sep)[0]
            if own not in RANK:
                continue
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m and m.group(1) in RANK:
                        yield path, number, own, m.group(1)


def cycles(edges):
    """Every circle between folders, once each, starting at its leftmost folder."""
    out = []

    def walk(start, path, seen):
        for w in sorted(edges[path[-1]], key=RANK.get):
            if w == start:
                out.append(path[:])
            elif w not in seen and RANK[w] > RANK[start]:
                seen.add(w)
                path.append(w)
                walk(start, path, seen)
                path.pop()
                seen.discard(w)

    for v in sorted(edges, key=RANK.get):
        walk(v, [v], {v})
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("src", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "src"))
    parser.add_argument("--cycles", action="store_true", help="also list the circles between folders")
    args = parser.parse_args()

    bad = 0
    edges = defaultdict(set)
    for path, number, own, used in scan(args.src):
        if used != own:
            edges[own].add(used)
        if RANK[used] > RANK[own]:
            bad += 1
            print(f"{os.path.relpath(path)}:{number}: {own}/ includes {used}/, which stands after it")
    if args.cycles:
        groups = cycles(edges)
        for group in groups:
            print("circle: " + " > ".join(group + group[:1]))
        print(f"{len(groups)} circle(s) between folders")
    if bad:
        print(f"{bad} include(s) against the order {' < '.join(LAYERS)}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
