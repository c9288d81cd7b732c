#!/usr/bin/env python3
"""Fails when an include points up the layers, or across them against the order in docs/architecture.md.

   tools/check_layers.py        prints each wrong include as FILE:LINE: what it includes, and why it is wrong

From the bottom: engine, then the framework folders in the order of FRAMEWORK (each may include those before
it), then the mini-games (none includes another), then the app. Tests, benchmarks and fuzz targets stand on
top and are not checked; no source includes them. Outside the engine, an angle include is the standard
library, GLM or fmt (the app also reads its command line with CLI11).

Inside the engine, each folder of ENGINE may include only itself and the folders before it, with no exception:
no two folders of src/engine include each other through any chain. A new folder must take its place there.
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

# A framework class that names a class of a later folder (see the architecture page). Its header
# forward-declares; the file listed here includes the later folder's header to use it.
NAMES_A_LATER_FOLDER = {
    # The currency counter pulses its icon and floats the amount earned.
    ("src/core/progression/currency_visual_controller.cpp", "effects/tween/restartable_scale_tween.h"),
    ("src/core/progression/currency_visual_controller.cpp", "interface/floating_text/floating_text.h"),
    ("src/core/progression/pickup_score.cpp", "interface/floating_text/floating_text.h"),
    ("src/core/progression/pickup_score.cpp", "interface/floating_text/floating_text_ui.h"),
    # A game state that shows and hides its own view.
    ("src/core/flow/gameplay_behaviour_state_with_view.cpp", "interface/views/view_base.h"),
    # Pays a coin for the distance its runner's trigger reports.
    ("src/core/progression/currency_distance_passed_controller.cpp", "effects/triggers/distance_passed_trigger_controller.h"),
    # The shop plays its own clicks: the sounds are fields held by value.
    ("src/core/progression/skin_runtime_purchase_manager.h", "effects/audio/audio_manager.h"),
    # A ragdoll stops its body's animation when it goes limp.
    ("src/toolkit/ragdoll/generic_ragdoll.cpp", "effects/anim/simple_animation_controller.h"),
    # A sequence step that sets a text by its ID, and tweens that block the interface while they run.
    ("src/effects/sequence/simple_steps.cpp", "interface/views/text_id.h"),
    ("src/effects/tween/qvo_tween_input_blockers.cpp", "interface/widgets/ui_block_manager.h"),
}

USED_EXCEPTIONS = set()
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


def problems(path):
    relative = path.relative_to(ROOT)
    top, game = layer_of(relative)
    if top not in RANK:
        return
    if top == "engine":
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and match.group(1) == '"':
                yield from engine_problems(relative, number, match.group(2))
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        quote, target = match.groups()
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
        if first == "minigames" and top == "minigames" and target.split("/")[1] != game:
            yield f"{where}: no mini-game includes another"
        elif (str(relative), target) in NAMES_A_LATER_FOLDER:
            USED_EXCEPTIONS.add((str(relative), target))
        elif RANK[first] > RANK[top]:
            yield f"{where}: {top} sits below {first}"


def main():
    found = [p for path in sorted((ROOT / "src").rglob("*")) if path.suffix in (".h", ".cpp") for p in problems(path)]
    found += [f"{file}: {target}: listed as naming a later folder, but not included" for file, target in
              sorted(NAMES_A_LATER_FOLDER - USED_EXCEPTIONS)]
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} includes point the wrong way (layers in docs/architecture.md)", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
