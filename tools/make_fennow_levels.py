#!/usr/bin/env python3
"""Writes Fennow's levels (three lanes of track text each, rising in difficulty) and its face pictures.

Cells: "_" empty; "p" a person and "e" a beach ball, both harmless and worth eating; "o" a rock that
kills a shark that is not biting; "a" a crab that nips a shark touching it for half a second; "g" a patch of
grass and "f" a patch of tall flowers to swim through. Row 0 stays empty. Every row leaves a way through: a free lane, or, in a row of rocks
across the track, a bite. From level 3 on such walls come, so a shark left alone does not reach the finish.
Levels tagged "Water" are swum in the sea, the others in a meadow.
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

# (rows of content, chance of a rock wall, chance of a crab, chance of a second thing in a row, water)
LEVELS = [
    (6, 0.0, 0.0, 0.3, False),
    (7, 0.0, 0.0, 0.4, True),
    (8, 0.25, 0.0, 0.4, False),
    (8, 0.25, 0.15, 0.45, True),
    (9, 0.3, 0.2, 0.5, True),
    (10, 0.3, 0.25, 0.5, False),
    (10, 0.35, 0.3, 0.55, True),
    (11, 0.35, 0.3, 0.6, False),
    (12, 0.4, 0.35, 0.6, True),
    (13, 0.45, 0.35, 0.65, False),
]


def make_level(index, rows, wall, crab, second, water):
    rng = random.Random(4100 + index)
    length = 2 + rows * 2
    lanes = [["_"] * length for _ in range(LANES)]
    walls = 0
    for r in range(rows):
        row = 2 + r * 2
        cells = ["_"] * LANES
        if rng.random() < wall or (wall > 0 and r == rows - 1 and walls == 0):
            cells = ["o"] * LANES
            walls += 1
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
        for lane in range(LANES):
            lanes[lane][row] = cells[lane]
        # Grass patches lie between the rows on grass levels.
        if not water and row + 1 < length and rng.random() < 0.5:
            lanes[rng.randrange(LANES)][row + 1] = rng.choice(["g", "g", "f"])
    return "\n".join(";".join(lane) for lane in lanes)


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


def heart(size=128):
    """A white heart with a soft one-pixel edge, for the HUD to tint: two round lobes over a point."""
    c = size / 2

    def inside(x, y):
        # The classic implicit heart, (u^2 + v^2 - 1)^3 - u^2 v^3 <= 0, scaled to fill the square.
        u = (x - c) / (size / 2.5)
        v = 0.12 - (y - c) / (size / 2.5)
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3

    def pixel(x, y):
        d = inside(x, y)
        # A finite-difference slope turns the implicit value into a pixel distance for the soft edge.
        g = max(1e-6, math.hypot(inside(x + 0.5, y) - inside(x - 0.5, y), inside(x, y + 0.5) - inside(x, y - 0.5)))
        alpha = min(1.0, max(0.0, 0.5 - d / g))
        return (255, 255, 255, int(round(alpha * 255)))

    return pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(SPRITES, exist_ok=True)
    for name, eyes, mouth in [("smile", "open", "smile"), ("smile_blink", "shut", "smile"),
                              ("grin", "open", "grin"), ("grin_blink", "shut", "grin"), ("eaten", "wide", "o")]:
        write_png(os.path.join(SPRITES, f"face_{name}.png"), 96, face(eyes, mouth))
    write_png(os.path.join(SPRITES, "heart.png"), 128, heart())
    texts = [make_level(index, *level) for index, level in enumerate(LEVELS)]
    write_lane_levels("fennow", OUT, texts, ["Water" if level[4] else "Meadow" for level in LEVELS])


if __name__ == "__main__":
    main()
