#!/usr/bin/env python3
"""Writes Fennow's levels (three lanes of track text each, rising in difficulty) and its face pictures.

Cells: "_" empty; "p" a person and "e" a beach ball, both harmless and worth eating; "o" a rock that
kills a shark that is not biting; "a" a crab that nips a shark touching it for half a second; "r" a cell of
reef, a bed of stones; "g" a patch of grass and "f" a patch of tall flowers to swim through. The shark swims
6 units a second over cells 4 long, so a cell lasts two thirds of a second; the first rows stay empty. Every
row leaves a way through: a free lane, or, in a row of rocks across the track (a wall), a bite. Every level
has walls, the first one near its end, after the shark has learnt to bite into food; so a shark that never
bites, wherever it is held, does not reach the finish. A shark has one life: the rows around a wall leave
its lane free.
From the fourth level on, reefs two cells long lie in every lane in turn. A bite eats the stones it meets,
but it lasts less than the reef, and the first stone met after it kills: a reef is swum around. So a shark
that bites and bites again wherever it is held does not reach the finish either.
From the fourth level on, rows also come closer: more and more of them follow the row before after a single
cell, two thirds of a second sooner, never into a reef nor just after a wall.
The first level is laid by hand: its meals go from lane to lane one step at a time, so a shark that steers at
all meets them, and one that follows them fills its count; a rock waits in a side lane just after a meal
there, to be steered round, and only a few meals come in the middle lane, so one held there falls short; a
reef in the middle lane asks every shark to steer once.
The second and third levels keep that reef: one in the middle lane, then two, so that a shark held in the
middle and biting over and over does not get through them either; a steer to either side passes it.
Levels tagged "Water" are swum in the sea, the others in a meadow.
The reef's template is written here too: each cell is one obstacle that a bite meets and leaves standing, so
the shark's keel, which comes back under it with the end of every bite, meets the reef again then: no bite's
end in a reef goes unpunished.
"""
import math
import os
import random
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lane_levels import write_lane_levels  # noqa: E402

LANES = 3
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "fennow")
OUT = os.path.join(ROOT, "levels")
SPRITES = os.path.join(ROOT, "sprites")

# (rows of content, cells between rows, chance of a wall, chance of a crab, chance of a second thing in a
# row, chance that a row follows the one before after a single cell, water). Length: 2 + rows x gap cells
# less the short gaps, 8 to 36 seconds of track before the finish.
LEVELS = [
    (11, 2, 0.0, 0.0, 0.3, 0.0, False),
    (12, 2, 0.15, 0.0, 0.4, 0.0, True),
    (13, 2, 0.2, 0.15, 0.4, 0.0, False),
    (16, 2, 0.25, 0.2, 0.45, 0.4, True),
    (17, 2, 0.3, 0.25, 0.5, 0.45, True),
    (20, 2, 0.3, 0.3, 0.5, 0.5, False),
    (22, 2, 0.35, 0.3, 0.55, 0.55, True),
    (25, 2, 0.35, 0.35, 0.6, 0.6, False),
    (27, 2, 0.4, 0.35, 0.6, 0.65, True),
    (30, 2, 0.45, 0.4, 0.65, 0.7, False),
]
FIRST_ROW = 3
# The first level's rows, lanes left to right; "r" starts a reef there. Its middle lane holds no rock before
# the wall, but a reef, so a shark held in the middle and biting over and over does not get through.
FIRST_LEVEL = [
    "_p_",
    "e__",
    "p__",
    "oe_",
    "__p",
    "__e",
    "_rp",
    "_e_",
    "p_o",
    "ooo",
    "_e_",
]
FIRST_REEF_LEVEL = 3
REEF_CELLS = 2
# The rows of the middle lane's reefs on the levels before the reefs in every lane, by level.
MIDDLE_REEFS = {1: [5], 2: [4, 9]}


def make_level(index, rows, gap, wall, crab, second, dense, water):
    rng = random.Random(4100 + index)
    length = FIRST_ROW + rows * gap
    lanes = [["_"] * length for _ in range(LANES)]
    row = FIRST_ROW - gap
    last_reef = -10
    last_reef_lane = None
    walls = 0
    last_wall = -10
    # Every third row from the fourth holds a reef, in the lanes in turn, so each lane has its reefs.
    reefs = {}
    if index >= FIRST_REEF_LEVEL:
        reef_lanes = list(range(LANES))
        rng.shuffle(reef_lanes)
        for k, r in enumerate(range(3, rows - 1, 3)):
            reefs[r] = reef_lanes[k % LANES]
    for r in MIDDLE_REEFS.get(index, []):
        reefs[r] = LANES // 2
    for r in range(rows):
        cells = ["_"] * LANES
        # The first level's only wall comes two rows before its end; walls never follow each other.
        forced = r == rows - 2 and walls == 0
        reef = reefs.get(r)
        # Later levels bring rows closer: one may follow the row before after a single cell, unless it holds a
        # reef, which needs its way round, or comes after a wall, after which the shark has its breath. A wall
        # so close after a row is met by the bite taken at that row, if any.
        short = dense > 0 and not forced and r >= 2 and reef is None and r - last_wall > 1 and rng.random() < dense
        row += 1 if short else gap
        # A row that close after a reef's first row lies beside its second cell and keeps the reef's lane free.
        if short and r - last_reef == 1:
            reef = last_reef_lane
        if index == 0:
            cells = list(FIRST_LEVEL[r])
            if cells == ["o"] * LANES:
                walls += 1
                last_wall = r
            if "r" in cells:
                reef = cells.index("r")
                reefs[r] = reef
        elif reef is None and (forced or (r >= 3 and r - last_wall > 1 and rng.random() < wall)):
            cells = ["o"] * LANES
            walls += 1
            last_wall = r
        elif r - last_wall == 1 or r < 2:
            # A breath after a wall, and in the first rows: one thing to eat, nothing else.
            cells[rng.randrange(LANES)] = rng.choice(["p", "e"])
        else:
            food = rng.randrange(LANES)
            cells[food] = rng.choice(["p", "e"])
            others = [lane for lane in range(LANES) if lane != food]
            rng.shuffle(others)
            if rng.random() < crab:
                cells[others[0]] = "a"
            elif rng.random() < second:
                cells[others[0]] = rng.choice(["o", "p", "e"])
            if index >= 1 and rng.random() < 0.3:
                cells[others[1]] = "o"
        if reef is not None:
            # The reef takes its lane from this row on; the food, and so a free way, is in another.
            others = [lane for lane in range(LANES) if lane != reef and cells[lane] not in ("p", "e")]
            if cells[reef] in ("p", "e") and len(others) == LANES - 1:
                cells[others[0]] = cells[reef]
            for lane in range(LANES):
                if lane != reef and cells[lane] == "a":
                    cells[lane] = "_"  # a crab beside a reef would leave no lane to swim in for long
            cells[reef] = "r"
        for lane in range(LANES):
            lanes[lane][row] = cells[lane]
        if reef is not None and reefs.get(r) is not None:
            last_reef = r
            last_reef_lane = reef
            for k in range(1, REEF_CELLS):
                lanes[reef][row + k] = "r"
        # Grass patches lie between the rows on grass levels.
        elif not water and row + 1 < length and rng.random() < 0.5:
            lanes[rng.randrange(LANES)][row + 1] = rng.choice(["g", "g", "f"])
    # The cells that the short gaps left over at the end go: the finish comes a gap after the last row.
    lanes = [lane[: row + gap] for lane in lanes]
    return "\n".join(";".join(lane) for lane in lanes)


def write_reef(path):
    """One cell of reef: a dark bed with scattered boulders over it on a red warning strip, and one obstacle the length of the cell
    that a bite eats but does not clear, and that kills when it meets the shark, or its keel, outside a bite."""
    lines = [
        "# One cell of reef, written by tools/make_fennow_levels.py: a bed of stones too long for one bite.",
        "# The stones are one obstacle that a bite eats but cannot clear: they stay, and the shark's keel, back",
        "# under it when the bite ends, meets them again and kills it. Two cells make a reef, to be swum around.",
        "name: Reef",
        "children:",
        "  - name: Warning",
        "    position: [0, 0.01, 0]",
        "    scale: [1.45, 1, 1.5]",
        "    components:",
        "      - MeshFilter: {_mesh: fennow/meshes/danger_pad.yaml}",
        "      - MeshRenderer: {_materials: [fennow/materials/danger.yaml]}",
        "  - name: Bed",
        "    position: [0, 0.02, 0]",
        "    scale: [1.1, 1, 1.33]",
        "    components:",
        "      - MeshFilter: {_mesh: fennow/meshes/danger_pad.yaml}",
        "      - MeshRenderer: {_materials: [fennow/materials/reef_bed.yaml]}",
    ]
    rng = random.Random(4199)
    for k in range(6):
        z = -1.6 + k * 0.64 + rng.uniform(-0.15, 0.15)
        x = rng.uniform(-0.3, 0.3)
        size = rng.uniform(0.5, 0.7)
        material = "rock" if k % 2 == 0 else "rock_spot"
        lines += [
            f"  - name: Stone{k + 1}",
            f"    position: [{x:.2f}, {size * 0.3:.2f}, {z:.2f}]",
            f"    rotation: [0, {rng.uniform(0, 360):.0f}, 0]",
            f"    scale: [{size * 1.1:.2f}, {size * 0.7:.2f}, {size:.2f}]",
            "    components:",
            "      - MeshFilter: {_mesh: fennow/meshes/rock.yaml}",
            f"      - MeshRenderer: {{_materials: [fennow/materials/{material}.yaml]}}",
        ]
    # The stones lie on the ground's layer, the one layer that both the shark and its keel meet.
    lines += [
        "  - name: Stones",
        "    layer: Ground",
        "    components:",
        "      - BoxCollider: {_isTrigger: true, _size: [1.2, 0.8, 3.95], _center: [0, 0.4, 0]}",
        "      - FennowEdibleObjectController: {_isObstacle: true, _value: 0, _destroyOnEaten: false}",
    ]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def write_png(path, size, pixel):
    raw = b"".join(b"\x00" + bytes(c for x in range(size) for c in pixel(x + 0.5, y + 0.5)) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def face(eyes, mouth, size=96):
    """A round face: eyes "open", "shut" or "wide"; mouth "smile", "grin" or "o"."""
    c = size / 2
    skin, ink, white, red = (255, 205, 160, 255), (40, 30, 50, 255), (255, 255, 255, 255), (200, 40, 60, 255)

    def pixel(x, y):
        dx, dy = x - c, y - c
        if math.hypot(dx, dy) > c - 1:
            return (0, 0, 0, 0)
        for ex in (-0.35 * c, 0.35 * c):
            ey = -0.15 * c
            if eyes == "open" and math.hypot(dx - ex, dy - ey) < 0.13 * c:
                return ink
            if eyes == "shut" and abs(dy - ey) < 0.04 * c and abs(dx - ex) < 0.16 * c:
                return ink
            if eyes == "wide":
                d = math.hypot(dx - ex, dy - ey)
                if d < 0.08 * c:
                    return ink
                if d < 0.2 * c:
                    return white
        if mouth == "o" and math.hypot(dx, (dy - 0.4 * c) * 0.8) < 0.2 * c:
            return red
        if mouth in ("smile", "grin"):
            r = math.hypot(dx, dy - 0.05 * c)
            band = 0.05 * c if mouth == "smile" else 0.1 * c
            if dy > 0.2 * c and abs(r - 0.45 * c) < band and abs(dx) < 0.4 * c:
                return ink if mouth == "smile" else red
        return skin

    return pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(SPRITES, exist_ok=True)
    for name, eyes, mouth in [("smile", "open", "smile"), ("smile_blink", "shut", "smile"),
                              ("grin", "open", "grin"), ("grin_blink", "shut", "grin"), ("eaten", "wide", "o")]:
        write_png(os.path.join(SPRITES, f"face_{name}.png"), 96, face(eyes, mouth))
    write_reef(os.path.join(ROOT, "templates", "reef.yaml"))
    assert len(FIRST_LEVEL) == LEVELS[0][0]
    texts = [make_level(index, *level) for index, level in enumerate(LEVELS)]
    write_lane_levels("fennow", OUT, texts, ["Water" if level[-1] else "Meadow" for level in LEVELS])


if __name__ == "__main__":
    main()
