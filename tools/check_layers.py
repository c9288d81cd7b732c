#!/usr/bin/env python3
"""Fails when an include points up the layers, or across them against the order in docs/architecture.md.

   tools/check_layers.py        prints each wrong include as FILE:LINE: what it includes, and why it is wrong

From the bottom: engine, then the framework folders in the order of FRAMEWORK (each may include those before
it), then the mini-games (none includes another), then the app. No exception is allowed: a class that needs a
later folder lives in that folder. The framework's folders must also not reach one another in a circle
through any chain of includes. Tests, benchmarks and fuzz targets stand on top and are not checked; no source
includes them. Outside the engine, an angle include is the standard library, GLM or fmt (the app also reads
its command line with CLI11).

Inside the engine, each folder of ENGINE may include only itself and the folders before it, again with no
exception: no two folders of src/engine include each other through any chain. A new folder must take its place
there.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FRAMEWORK = ["core", "toolkit", "geometry", "effects", "interface", "publisher"]
# The engine's own order, from the bottom (docs/architecture.md says why each sits where it does).
ENGINE = [
    "math", "log", "time", "ref", "reflect", "object", "device", "content", "storage", "input", "tween", "ik",
    "audio", "render", "particles", "animation", "physics", "physics2d", "navigation", "ui", "gui", "world",
]
ENGINE_RANK = {name: i for i, name in enumerate(ENGINE)}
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


def engine_problems(relative, number, target):
    """An include inside the engine against its order."""
    folder = relative.parts[2] if len(relative.parts) > 3 else None
    parts = target.split("/")
    if folder is None or len(parts) < 3 or parts[0] != "engine":
        return
    where = f"{relative}:{number}: {target}"
    for name in (folder, parts[1]):
        if name not in ENGINE_RANK:
            yield f"{where}: engine/{name} has no place in the engine's order"
            return
    if ENGINE_RANK[parts[1]] > ENGINE_RANK[folder]:
        yield f"{where}: engine/{folder} sits below engine/{parts[1]}"


def problems(path, edges):
    """Yields what is wrong with the includes of one file, and records in `edges` the first include that
    leads from one framework folder into another."""
    relative = path.relative_to(ROOT)
    top, game = layer_of(relative)
    if top not in RANK:
        return
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        quote, target = match.groups()
        if top == "engine" and quote == '"':
            yield from engine_problems(relative, number, target)
        where = f"{relative}:{number}: {target}"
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
        if top in FRAMEWORK and first in FRAMEWORK and first != top:
            edges.setdefault(top, {}).setdefault(first, where)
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
                    circle = paths[folder] + [where]
                    folders = frozenset(step.split("/")[1] for step in circle)
                    if folders not in seen:
                        seen.add(folders)
                        found.append(circle)
                    queue.clear()
                    break
                if nxt not in paths:
                    paths[nxt] = paths[folder] + [where]
                    queue.append(nxt)
    return found


def main():
    edges = {}
    found = [p for path in sorted((ROOT / "src").rglob("*")) if path.suffix in (".h", ".cpp")
             for p in problems(path, edges)]
    for circle in circles(edges):
        found.append("framework folders include one another in a circle: " + " -> ".join(circle))
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} includes point the wrong way (layers in docs/architecture.md)", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
