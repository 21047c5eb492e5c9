#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that no two of the project's C++ sources depend on each other through their
includes, directly or through others, a header and its source counted as one unit
(app/form.h with app/form.cpp): every dependency runs one way, so that each unit can be read,
tested and replaced without the ones that use it. Names each cycle it finds.

Usage: scripts/check-includes.py [top folder]   (default: this script's repository)
"""
import os
import re
import subprocess
import sys

top = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
os.chdir(top)
files = subprocess.run(["git", "ls-files", "-z", "--", "*.cpp", "*.h"], check=True,
                       capture_output=True, text=True).stdout.split("\0")
files = [f for f in files if f and os.path.isfile(f)]
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def unit(path):
    return os.path.splitext(path)[0]


units = {unit(f) for f in files}
uses = {u: set() for u in units}
for f in files:
    here = unit(f)
    with open(f, encoding="utf-8") as source:
        for name in include.findall(source.read()):
            # Relative to the top folder, or to the including file's own folder.
            for candidate in (name, os.path.join(os.path.dirname(f), name)):
                target = unit(os.path.normpath(candidate))
                if target in units and target != here:
                    uses[here].add(target)
                    break

# Tarjan's strongly connected components: every component of more than one unit is a knot.
index, low, stack, on_stack, knots = {}, {}, [], set(), []
counter = [0]


def visit(u):
    index[u] = low[u] = counter[0]
    counter[0] += 1
    stack.append(u)
    on_stack.add(u)
    for v in sorted(uses[u]):
        if v not in index:
            visit(v)
            low[u] = min(low[u], low[v])
        elif v in on_stack:
            low[u] = min(low[u], index[v])
    if low[u] == index[u]:
        component = []
        while True:
            v = stack.pop()
            on_stack.discard(v)
            component.append(v)
            if v == u:
                break
        if len(component) > 1:
            knots.append(sorted(component))


sys.setrecursionlimit(10000)
for u in sorted(units):
    if u not in index:
        visit(u)
if knots:
    print("These sources depend on each other through their includes:", file=sys.stderr)
    for knot in knots:
        print("  " + " <-> ".join(knot), file=sys.stderr)
    sys.exit(1)
print(f"No two of the {len(units)} units (a header with its source) depend on each other.")
