#!/usr/bin/env python3
"""Writes Plimsy's levels: per level a road that curves and climbs, its look, and three lanes of pieces.

Cells (comma separated, one line per lane, left to right): "_" empty; "0" and "1" bubbles of side 1 and
side 2; "A" and "B" walls of side 1 and side 2 (a wall of the other side slows the runner); "g" a grey
bubble that suits either side; "X" a spiked hazard that kills. The first rows and the last stay empty.
Every row leaves a lane without a hazard, and a level lasts from about 16 to 31 seconds. The first level
teaches with the careful runner, whom a wall or bubble of the other colour pops: a gate of walls of the other
colour across the road that it must flip for, and a few hazards on the middle lane only, late, so a runner who
steers once gets round them. From level 3 on the middle lane holds hazards, and from level 4 on each lane and
each gap between two lanes meets a hazard somewhere, so no runner held in one place across the road reaches
the end. Level 7 brings the careful
runner back; its first bubble of the wrong side comes alone, to be steered round.

Also writes the level looks' materials and the runner's five face sprites.
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from lane_levels import write_level_list  # noqa: E402
from make_sprites import write_png  # noqa: E402

ROOT = os.path.join(HERE, "..", "content", "plimsy")
LANES = 3
ROW_SPACING = 9.0

# Per palette: side 1 and side 2 colours.
# Per palette: side 1 and side 2 colours, and the road's.
PALETTES = [
    ("#ff5fa2", "#29c7ff", "#7c6cf0"),  # bubble-gum pink and sky blue on violet
    ("#ffb01f", "#7b5cff", "#127a70"),  # mango and violet on deep teal
    ("#2ee59d", "#ff5a5a", "#5b6cff"),  # mint and coral on blue
    ("#ffe94a", "#ff4fd8", "#3d8bff"),  # lemon and magenta on azure
    ("#4ad0ff", "#ff8a1f", "#b05cff"),  # cyan and tangerine on purple
]

# (content rows, hazard chance in a row, middle lane hazards, wall chance, curve amplitude, climb per segment,
#  accessories worn)
LEVELS = [
    (14, 0.0, False, 0.0, 3.0, 0.0, ["sprout"]),
    (16, 0.35, False, 0.2, 4.0, 0.5, ["sprout"]),
    (18, 0.45, True, 0.25, 5.0, 1.0, ["bow"]),
    (20, 0.5, True, 0.3, 6.0, 1.0, ["bow"]),
    (22, 0.55, True, 0.3, 7.0, 1.5, ["specs"]),
    (24, 0.6, True, 0.35, 7.0, 2.0, ["specs", "sprout"]),
    (24, 0.5, True, 0.0, 6.0, 1.5, ["bow", "specs"]),
    (26, 0.65, True, 0.35, 8.0, 2.0, ["sprout", "bow"]),
    (28, 0.7, True, 0.4, 9.0, 2.5, ["specs"]),
    (30, 0.75, True, 0.45, 10.0, 3.0, ["sprout", "bow", "specs"]),
]
STRICT_LEVEL = 6  # zero-based: level 7
STRICT_WARNING_ROW = 2  # its first bubble of the wrong colour, alone on its row
FIRST_LEVEL = 0
FIRST_GATE = 3  # the first level's row of side 2's walls across the road
FIRST_HELD_LEVEL = 3  # zero-based: from level 4 on no held place across the road wins
# Hazard lanes that, one row each, reach every place across the road: each lane alone and each pair of
# neighbours (a hazard reaches a runner up to 1.05 from its lane, and lanes lie 2 apart).
COVERING_ROWS = [[0, 1], [2], [1, 2], [0]]


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


def rgb_hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c * 255))):02x}" for c in rgb)


def mix(a, b, t):
    return rgb_hex(tuple(x + (y - x) * t for x, y in zip(hex_rgb(a), hex_rgb(b))))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def write_materials():
    for p, (c1, c2, road) in enumerate(PALETTES):
        looks = {
            "player1": (c1, 0.75), "player2": (c2, 0.75),
            "obstacle1": (mix(c1, "#000000", 0.15), 0.3), "obstacle2": (mix(c2, "#000000", 0.15), 0.3),
            "bubble1": (mix(c1, "#ffffff", 0.2), 0.9), "bubble2": (mix(c2, "#ffffff", 0.2), 0.9),
            # A bubble once taken darkens to a deep, matt shade of its side, so it never passes for a grey one.
            "bubble1_pressed": (mix(c1, "#000000", 0.35), 0.35), "bubble2_pressed": (mix(c2, "#000000", 0.35), 0.35),
            "road": (road, 0.2),
        }
        for name, (colour, gloss) in looks.items():
            write(os.path.join(ROOT, "materials", f"p{p + 1}_{name}.yaml"),
                  f"# Palette {p + 1}, written by tools/make_plimsy_levels.py\ntype: Material\nshader: lit\n"
                  f"color: \"{colour}\"\nfloats: {{_Glossiness: {gloss}}}\n")


def segment_distance(u, v, a, b):
    """Distance from (u, v) to the segment from a to b."""
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(u - ax - t * dx, v - ay - t * dy)


def face_pixels(size, kind):
    """A face of dark eyes and mouth with a white rim, on a clear ground. kind: neutral, good, bad, blink,
    good_blink. The bad face screws its eyes shut, > <, over a wide frown: it is the face of a wrong bubble
    and of a popped runner alike."""
    ink = (43, 34, 80, 255)
    rim = (255, 255, 255, 255)
    clear = (0, 0, 0, 0)
    rows = []
    s = size / 128.0
    closed = kind in ("blink", "good_blink")
    happy = kind in ("good", "good_blink")
    for y in range(size):
        row = []
        for x in range(size):
            u, v = x / s, y / s  # 0..128, v down
            d = 1e9  # distance to the nearest stroke, in 128ths
            for ex in (40, 88):
                if kind == "bad":
                    # Eyes squeezed shut: a chevron pointing in, toward the nose.
                    tip = ex + (9 if ex < 64 else -9)
                    back = ex - (9 if ex < 64 else -9)
                    d = min(d, segment_distance(u, v, (back, 38), (tip, 49)) - 4.5,
                            segment_distance(u, v, (tip, 49), (back, 60)) - 4.5)
                elif closed:
                    # Closed eyes: a short arc.
                    dx, dy = u - ex, v - 50
                    r = math.hypot(dx, dy + 6)
                    d = min(d, abs(r - 10) if dy > -6 else 1e9)
                else:
                    d = min(d, math.hypot(u - ex, (v - 48) * 0.8) - 10)
            # Mouth: a smile, a frown or a small line.
            dx = u - 64
            if abs(dx) <= 22:
                if happy:
                    curve = 82 + 14 * (1 - (dx / 22) ** 2)
                elif kind == "bad":
                    curve = 102 - 16 * (1 - (dx / 22) ** 2)
                else:
                    curve = 88 + 4 * (1 - (dx / 22) ** 2)
                d = min(d, abs(v - curve) - 3.5)
            if d <= 0:
                row.append(ink)
            elif d <= 4:
                row.append(rim)
            else:
                row.append(clear)
        rows.append(row)
    return rows


def write_faces():
    for kind in ("neutral", "good", "bad", "blink", "good_blink"):
        path = os.path.join(ROOT, "sprites", f"face_{kind}.png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, 128, 128, face_pixels(128, kind))


def road_points(index, length, amplitude, climb):
    """Control points of the road's segments, about 36 long each, curving left and right and climbing."""
    rng = random.Random(500 + index)
    segments = max(2, round(length / 36.0))
    seg_len = length / segments
    points = []
    x = 0.0
    y = 0.0
    z = 0.0
    start = (0.0, 0.0, 0.0)
    prev_c = None
    for k in range(segments):
        bend = 0.0 if k == 0 else rng.uniform(-1.0, 1.0) * amplitude
        nx = x + bend
        ny = y + (0.0 if k == 0 else climb * rng.uniform(0.5, 1.0))
        nz = z + seg_len
        a = start
        if prev_c is None:
            b = (a[0], a[1], a[2] + seg_len / 3)
        else:
            b = tuple(2 * a[i] - prev_c[i] for i in range(3))
        c = (nx, ny, nz - seg_len / 3)
        d = (nx, ny, nz)
        points.append((a, b, c, d))
        prev_c = c
        start = d
        x, y, z = nx, ny, nz
    return points


def make_rows(index, rows, hazard, middle, walls):
    """Content rows of three cells each."""
    rng = random.Random(9000 + index)
    strict = index == STRICT_LEVEL
    out = []
    side = rng.randrange(2)
    if strict:
        side = 0  # the runner's own colour on top at the start
    for r in range(rows):
        cells = ["_"] * LANES
        if r % 4 == 3 and not strict:
            side = rng.randrange(2)
        elif strict and r % 2 == 1:
            side = 1 - side
        # Colours: a bubble row of mixed or even sides, or a wall row.
        if walls and rng.random() < walls and r > 0:
            wall = "A" if rng.random() < 0.5 else "B"
            cells = [wall] * LANES
            if rng.random() < 0.5:
                cells[rng.randrange(LANES)] = "B" if wall == "A" else "A"
        else:
            for lane in range(LANES):
                if strict:
                    cells[lane] = str(side)
                else:
                    cells[lane] = rng.choice([str(side), str(side), str(1 - side), "g"])
        # Hazards: never all lanes; in the middle from level 3 on.
        if r > 0 and rng.random() < hazard:
            count = 1 if rng.random() < 0.6 else 2
            lanes = list(range(LANES))
            rng.shuffle(lanes)
            chosen = lanes[:count]
            if middle and 1 not in chosen:
                chosen[0] = 1
            for lane in chosen:
                cells[lane] = "X"
        out.append(cells)
    if index == FIRST_LEVEL:
        # The runner starts with side 1 on top, and meets a row of its own colour between grey ones. It is the
        # careful runner, so the gate of side 2 across the whole road pops it unless it flips, while the hint is
        # still up; side 2's bubbles behind the gate reward the flip. The row before the gate is grey, so an
        # early flip costs nothing there.
        for r in range(rows):
            if r < FIRST_GATE:
                out[r] = ["0" if r == 1 else "g"] * LANES
            else:
                out[r] = [rng.choice(["1", "1", "g"]) for _ in range(LANES)]
        out[FIRST_GATE] = ["B"] * LANES
        # The first hazards come late and one at a time, on the middle lane.
        for r in (rows // 2, rows // 2 + 3, rows - 3):
            out[r][1] = "X"
    if middle:
        # A runner that never steers meets a hazard.
        for r in (2, 3):
            if r < len(out) and out[r][1] != "X":
                out[r][1] = "X"
                if all(c == "X" for c in out[r]):
                    out[r][0] = "0"
    covering = set()
    if index >= FIRST_HELD_LEVEL:
        # Spread over the level, rows whose hazards together reach every place across the road; the lanes
        # they leave free keep their bubbles.
        step = (rows - 6) // len(COVERING_ROWS)
        for k, lanes in enumerate(COVERING_ROWS):
            r = 5 + k * step + rng.randrange(max(1, step - 1))
            covering.add(r)
            kept = [c for c in out[r] if c not in ("X", "_")] or ["g"]
            for lane in range(LANES):
                if lane in lanes:
                    out[r][lane] = "X"
                elif out[r][lane] == "X":
                    out[r][lane] = kept[0]
    # No two rows one after the other leave free only the two sides of the road: that asks for a dash across
    # the whole road between them, past the middle's hazards, in well under a second. The row after frees the
    # side the row before leaves, unless it is one of the rows that reach every place across the road.
    for r in range(len(out) - 1):
        free = [[lane for lane in range(LANES) if out[k][lane] != "X"] for k in (r, r + 1)]
        if min(abs(a - b) for a in free[0] for b in free[1]) < 2:
            continue
        k, lane = (r + 1, free[0][0]) if r + 1 not in covering else (r, free[1][0])
        out[k][lane] = next((c for c in out[k] if c not in ("X", "_")), "g")
    if strict:
        # The careful runner's level opens slowly: a row of its own colour, then a lone bubble of the other
        # colour in the middle lane, seen from the start and steered round (a runner who flips for it loses
        # nothing), before the colours take turns.
        out[0] = out[1] = ["0"] * LANES
        out[STRICT_WARNING_ROW] = ["_", "1", "_"]
        out[STRICT_WARNING_ROW + 1] = ["_", "X", "_"]
    return out


def write_level(index, plan):
    rows, hazard, middle, walls, amplitude, climb, worn = plan
    palette = index % len(PALETTES)
    c1, c2, _ = PALETTES[palette]
    content = make_rows(index, rows, hazard, middle, walls)
    lanes = [["_", "_"] + [row[lane] for row in content] + ["_", "_"] for lane in range(LANES)]
    cells = len(lanes[0])
    length = ROW_SPACING * (cells - 1)
    points = road_points(index, length, amplitude, climb)
    n = index + 1
    p = f"plimsy/materials/p{palette + 1}_"

    seg_names = ", ".join(f"Segments/S{k}" for k in range(len(points)))
    segs = []
    for k, pts in enumerate(points):
        kids = "\n".join(
            f"              - {{name: {name}, position: [{pt[0]:.2f}, {pt[1]:.2f}, {pt[2]:.2f}]}}"
            for name, pt in zip("ABCD", pts))
        segs.append(f"          - name: S{k}\n            components: [{{BezierSegment: {{SegmentPoints: [A, B, C, D]}}}}]\n"
                    f"            children:\n{kids}")
    end = points[-1][3]
    template = f"""# Plimsy level {n}'s road and look, written by tools/make_plimsy_levels.py
name: Level{n:02d}
components:
  - PlimsyLevelData:
      PlayerTrailColor1: "{mix(c1, '#ffffff', 0.3)}"
      PlayerTrailColor2: "{mix(c2, '#ffffff', 0.3)}"
      PickupVFXColor1: "{mix(c1, '#ffffff', 0.15)}"
      PickupVFXColor2: "{mix(c2, '#ffffff', 0.15)}"
      PlayerMaterial1: {p}player1.yaml
      PlayerMaterial2: {p}player2.yaml
      ObstacleMaterial1: {p}obstacle1.yaml
      ObstacleMaterial2: {p}obstacle2.yaml
      BubbleMaterial1: {p}bubble1.yaml
      BubbleMaterial2: {p}bubble2.yaml
      BubbleMaterial1Pressed: {p}bubble1_pressed.yaml
      BubbleMaterial2Pressed: {p}bubble2_pressed.yaml
      ObjectPairIDList: [{", ".join(worn)}]
children:
  - name: Road
    layer: Ground
    components:
      - MeshFilter
      - MeshRenderer: {{_materials: [{p}road.yaml]}}
      - BezierSegment3DMeshGenerator: {{MeshFilter: ., BezierSegmentList: [{seg_names}], Width: 6.4, PointCount: 60, UVPerUnit: 0.1}}
    children:
      - name: Segments
        children:
{chr(10).join(segs)}
  - name: Finish
    position: [{end[0]:.2f}, {end[1]:.2f}, {end[2]:.2f}]
    children:
      - {{name: Arch, template: plimsy/templates/finish_arch.yaml}}
"""
    write(os.path.join(ROOT, "levels", f"road{n:02d}.yaml"), template)
    text = "\\n".join(",".join(lane) for lane in lanes)
    careful = index in (FIRST_LEVEL, STRICT_LEVEL)
    extra = "\n  PlayerPrefab: plimsy/templates/player_strict.yaml" if careful else ""
    write(os.path.join(ROOT, "levels", f"level{n:02d}.yaml"),
          f"# Plimsy level {n}, written by tools/make_plimsy_levels.py\n"
          f"type: LevelDataSO_GenericCurve\nLevelDataSerializable:\n"
          f"  LevelDataAreaString: \"{text}\"\n  Prefab: plimsy/levels/road{n:02d}.yaml{extra}\n")


def main():
    write_materials()
    write_faces()
    for index, plan in enumerate(LEVELS):
        write_level(index, plan)
    write_level_list("plimsy", os.path.join(ROOT, "levels"), len(LEVELS))


if __name__ == "__main__":
    main()
