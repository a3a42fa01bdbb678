#!/usr/bin/env python3
"""Guards the floors of the source tree: fails on an include that goes the wrong way.

    scripts/check-includes.py [SOURCE_DIR]

Reads the `#include "folder/file.h"` lines of every C++ file under src/ and checks:
1. Floors: a folder includes only folders of a lower floor, or of its own floor when that folder does
   not include it back; a source never includes another source (each knows only its protocol).
2. No loop between folders, however long.
3. The screens' floors reach the store only through its public headers (not the worker, the statements
   or the schema).
4. No SQL text outside src/store.
"""
import re
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)

# From the ground up; a folder not named here fails the check until it is given its floor.
FLOORS = {
    "core": 0, "prefs": 0, "i18n": 0,
    "store": 1,
    "xtream": 2, "m3u": 2, "epg": 2,          # sources
    "playlists": 3, "library": 3, "guide": 3,  # services
    "player": 4,
    "browse": 5, "settings": 5,                # screens' controllers
    "app": 6,
}
SOURCES_FLOOR = 2
SCREEN_FOLDERS = {"browse", "settings", "app"}
STORE_PRIVATE = {"sqlite.h", "statements_p.h", "serialworker.h", "workerjob.h", "batchwriter.h",
                 "schema.h", "taskfuture.h", "namesearchindex.h"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_]+)/([^"]+)"')
# A string literal that starts like a statement SQLite would run.
SQL = re.compile(r'"\s*(SELECT\s|INSERT\s|UPDATE\s+\w+\s+SET|DELETE\s+FROM|CREATE\s+(TABLE|INDEX|VIRTUAL|TRIGGER)|'
                 r'DROP\s+(TABLE|INDEX)|ALTER\s+TABLE|PRAGMA\s)', re.IGNORECASE)


def main():
    src = ROOT / "src"
    problems = []
    edges = defaultdict(lambda: defaultdict(list))  # folder -> folder -> [file:line]
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        rel = path.relative_to(ROOT)
        folder = path.relative_to(src).parts[0]
        if folder not in FLOORS:
            problems.append(f"{rel}: folder '{folder}' has no floor in {Path(__file__).name}")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            where = f"{rel}:{number}"
            match = INCLUDE.match(line)
            if match and (src / match.group(1)).is_dir():
                target, header = match.group(1), match.group(2)
                if target != folder:
                    edges[folder][target].append(where)
                if target == "store" and folder in SCREEN_FOLDERS and header in STORE_PRIVATE:
                    problems.append(f"{where}: a screens' file includes the store's inner header {header}")
            if folder != "store" and SQL.search(line):
                problems.append(f"{where}: SQL text outside src/store")

    for folder, targets in edges.items():
        for target, places in targets.items():
            if target not in FLOORS:
                continue
            own, other = FLOORS[folder], FLOORS[target]
            if other > own:
                problems.append(f"{places[0]}: {folder} (floor {own}) includes {target} from the floor above ({other})")
            elif other == own == SOURCES_FLOOR:
                problems.append(f"{places[0]}: the source {folder} includes the source {target}")

    for cycle in cycles(edges):
        first, second = cycle[0], cycle[1]
        problems.append(f"{edges[first][second][0]}: include loop {' -> '.join(cycle + [first])}")

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include problem(s)")
        return 1
    print("includes follow the floors")
    return 0


def cycles(edges):
    """One loop per strongly connected group of folders (Tarjan), written from its smallest name."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in edges.get(node, {}):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append(loop_through(sorted(group), edges))

    for node in list(edges):
        if node not in index:
            visit(node)
    return found


def loop_through(group, edges):
    """A path from the group's first folder back to itself inside the group."""
    members = set(group)
    start = group[0]
    paths = [[start]]
    while paths:
        path = paths.pop(0)
        for nxt in sorted(edges.get(path[-1], {})):
            if nxt == start:
                return path
            if nxt in members and nxt not in path:
                paths.append(path + [nxt])
    return group


if __name__ == "__main__":
    sys.exit(main())
