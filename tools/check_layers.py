#!/usr/bin/env python3
"""Fails when an include points up the layers, across them against an order in docs/architecture.md, or round
a circle of folders.

   tools/check_layers.py        prints each wrong include as FILE:LINE: what it includes, and why it is wrong

From the bottom: engine, then the framework folders in the order of FRAMEWORK (each may include those before
it), then the mini-games (none includes another), then the app. No exception is allowed: a class that needs a
later folder lives in that folder. Tests, benchmarks and fuzz targets stand on top and are not checked; no
source includes them. Outside the engine, an angle include is the standard library, GLM or fmt (the app also
reads its command line with CLI11).

The engine and the framework's core have orders of their own (ENGINE, CORE): each of their folders may include
only itself and the folders before it, again with no exception. A new folder must take its place there.

Beyond the orders, no two folders of src/, at any depth (src/X, src/X/Y, src/X/Y/Z...), may include each other
through any chain of includes: for each folder that reaches itself, the shortest circle is printed as the
includes that make it.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
FRAMEWORK = ["core", "toolkit", "geometry", "effects", "interface", "publisher"]
# The engine's own order, from the bottom (docs/architecture.md says why each sits where it does).
ENGINE = [
    "math", "log", "time", "ref", "reflect", "object", "device", "content", "storage", "input", "tween", "ik",
    "audio", "render", "particles", "animation", "physics", "physics2d", "navigation", "ui", "gui", "world",
]
# The core's own order, from the bottom (the same page says why).
CORE = [
    "events", "properties", "utilities", "levels", "flow", "progress", "progression", "services", "pool",
]
ORDERS = {"engine": ENGINE, "core": CORE}
RANK = {"engine": 0, **{name: 1 + i for i, name in enumerate(FRAMEWORK)}, "minigames": 10, "app": 11}
THIRD_PARTY_OUTSIDE_ENGINE = {"glm", "fmt"}
APP_THIRD_PARTY = {"CLI"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(relative):
    parts = relative.parts
    if len(parts) < 3 or parts[0] != "src":
        return None, None
    top = parts[1]
    game = parts[2] if top == "minigames" else None
    return top, game


def order_problems(relative, number, target):
    """An include inside a layer that has an order of its own, against that order."""
    top = relative.parts[1]
    folder = relative.parts[2] if len(relative.parts) > 3 else None
    parts = target.split("/")
    if folder is None or len(parts) < 3 or parts[0] != top:
        return
    rank = {name: i for i, name in enumerate(ORDERS[top])}
    where = f"{relative}:{number}: {target}"
    if folder not in rank:
        return  # said once for the file
    if parts[1] not in rank:
        yield f"{where}: {top}/{parts[1]} has no place in the {top}'s order"
    elif rank[parts[1]] > rank[folder]:
        yield f"{where}: {top}/{folder} sits below {top}/{parts[1]}"


def record_edge(relative, target, where, edges):
    """Records, the first time, an include from one folder into a sibling folder: the two folders below the
    deepest folder that holds both the including and the included file."""
    if not (SRC / target).is_file():
        return
    source, included = relative.parts[1:-1], tuple(target.split("/")[:-1])
    shared = 0
    while shared < min(len(source), len(included)) and source[shared] == included[shared]:
        shared += 1
    if shared < len(source) and shared < len(included):
        edges.setdefault("/".join(source[:shared + 1]), {}).setdefault("/".join(included[:shared + 1]), where)


def problems(path, edges):
    """Yields what is wrong with the includes of one file, and records in `edges` the first include that
    leads from each folder into each of its siblings."""
    relative = path.relative_to(ROOT)
    top, game = layer_of(relative)
    if top not in RANK:
        return
    if top in ORDERS and len(relative.parts) > 3 and relative.parts[2] not in ORDERS[top]:
        yield f"{relative}: {top}/{relative.parts[2]} has no place in the {top}'s order"
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        quote, target = match.groups()
        where = f"{relative}:{number}: {target}"
        if quote == '"':
            record_edge(relative, target, where, edges)
            if top in ORDERS:
                yield from order_problems(relative, number, target)
        first = target.split("/")[0]
        if quote == "<":
            if top == "engine" or "/" not in target and not target.endswith(".h"):
                continue
            if first in THIRD_PARTY_OUTSIDE_ENGINE or top == "app" and first in APP_THIRD_PARTY:
                continue
            yield f"{where}: only the engine includes a third-party header other than GLM and fmt"
            continue
        if "/" not in target:
            continue
        if first in ("tests", "bench", "fuzz", "support", "play"):
            yield f"{where}: sources never include tests, benchmarks or fuzz targets"
            continue
        if first not in RANK:
            continue
        if first == "minigames" and top == "minigames" and target.split("/")[1] != game:
            yield f"{where}: no mini-game includes another"
        elif RANK[first] > RANK[top]:
            yield f"{where}: {top} sits below {first}"


def circles(edges):
    """For each folder that reaches itself through includes, the shortest such circle, as the includes that
    make it; a circle through several folders is reported once."""
    found, seen = [], set()
    for start in sorted(edges):
        paths, queue = {start: []}, [start]
        for folder in queue:
            for nxt, where in sorted(edges.get(folder, {}).items()):
                if nxt == start:
                    circle = paths[folder] + [(nxt, where)]
                    folders = frozenset(step for step, _ in circle)
                    if folders not in seen:
                        seen.add(folders)
                        found.append((start, circle))
                    queue.clear()
                    break
                if nxt not in paths:
                    paths[nxt] = paths[folder] + [(nxt, where)]
                    queue.append(nxt)
    return found


def main():
    edges = {}
    found = [p for path in sorted(SRC.rglob("*")) if path.suffix in (".h", ".cpp") for p in problems(path, edges)]
    for start, circle in circles(edges):
        chain = " -> ".join([start] + [f"{folder} ({where})" for folder, where in circle])
        found.append(f"folders include one another in a circle: {chain}")
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} includes point the wrong way (layers in docs/architecture.md)", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
