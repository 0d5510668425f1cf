#!/usr/bin/env python3
"""Prints the folder-level include graph of a source tree and the cycles in it.

    scripts/folder-graph.py [ROOT] [--base DIR]

ROOT (default src/app) is the tree whose folders are the graph's nodes. An include is resolved
against each folder of --base (default: src, src/core and src/app, the include paths the build
uses), first the one that exists wins; includes that resolve outside ROOT are counted as edges
to their layer ("core") and never take part in cycles. Includes that resolve only through a
layer's own folder, not through src/, are listed as not naming their layer.
Exits 1 when the graph has a cycle or an include does not name its layer, so it can guard a
build.
"""

import argparse
import collections
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(path, root):
    rel = path.relative_to(root).parent
    return str(rel) if str(rel) != "." else "(top)"


def resolve(name, including, bases):
    local = including.parent / name
    if local.exists():
        return local, True
    for base in bases:
        candidate = base / name
        if candidate.exists():
            return candidate, base.name == "src"
    return None, True


def build_graph(root, bases, src):
    edges = collections.defaultdict(collections.Counter)
    unnamed = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = folder_of(path, root)
        for name in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            target, named = resolve(name, path, bases)
            if target is None:
                continue
            if not named:
                unnamed.append(f"{path.relative_to(src.parent)}: \"{name}\"")
            target = target.resolve()
            if root in target.parents:
                destination = folder_of(target, root)
            else:
                destination = target.relative_to(src).parts[0]
            if destination != source:
                edges[source][destination] += 1
    return edges, unnamed


def cycles(edges, nodes):
    """Every elementary cycle, each once, starting at its smallest node."""
    found = []

    def walk(start, node, path, seen):
        for nxt in sorted(edges.get(node, {})):
            if nxt == start:
                found.append(path + [start])
            elif nxt > start and nxt not in seen and nxt in nodes:
                walk(start, nxt, path + [nxt], seen | {nxt})

    for start in sorted(nodes):
        walk(start, start, [start], {start})
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root", nargs="?", default="src/app")
    parser.add_argument("--base", action="append")
    args = parser.parse_args()
    root = pathlib.Path(args.root).resolve()
    src = root.parent
    while src.name != "src" and src != src.parent:
        src = src.parent
    bases = [pathlib.Path(b).resolve() for b in (args.base or [src, src / "core", src / "app"])]

    edges, unnamed = build_graph(root, bases, src)
    nodes = {folder_of(p, root) for p in root.rglob("*") if p.suffix in (".h", ".cpp")}
    print(f"folders of {root.relative_to(src.parent)}: {len(nodes)}")
    for source in sorted(edges):
        targets = ", ".join(f"{t} ({n})" for t, n in sorted(edges[source].items()))
        print(f"  {source} -> {targets}")
    found = cycles(edges, nodes)
    print(f"cycles: {len(found)}")
    for cycle in found:
        print("  " + " -> ".join(cycle))
    print(f"includes that do not name their layer: {len(unnamed)}")
    for line in unnamed:
        print("  " + line)
    return 1 if found or unnamed else 0


if __name__ == "__main__":
    sys.exit(main())
