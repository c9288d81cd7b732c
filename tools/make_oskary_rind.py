#!/usr/bin/env python3
"""Writes the rind of Oskary's watermelons: dark green stripes with ragged edges on a light green skin.

The picture wraps once round a lathed mesh, its columns going round and its rows from end to end, so the
stripes run from one end of the melon to the other and meet at both.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_sprites import mix, write_png  # noqa: E402

OUT = os.path.join(HERE, "..", "content", "oskary", "textures", "melon_rind.png")
WIDTH, HEIGHT = 128, 64
STRIPES = 8
SKIN = (126, 201, 84)
STRIPE = (28, 104, 44)


def rind():
    rows = []
    for y in range(HEIGHT):
        v = (y + 0.5) / HEIGHT
        row = []
        for x in range(WIDTH):
            u = (x + 0.5) / WIDTH
            # Where across its stripe this point lies, -1 to 1, the stripe's middle wandering along its length.
            across = (u * STRIPES + 0.12 * math.sin(v * 2 * math.pi * 2 + u * 40)) % 1.0 * 2 - 1
            # Stripes half as wide as the skin between them, with a soft, ragged edge.
            edge = 0.42 + 0.05 * math.sin(v * 2 * math.pi * 6 + u * 90)
            t = min(max((edge - abs(across)) / 0.12 + 0.5, 0.0), 1.0)
            row.append(mix(SKIN, STRIPE, t) + (255,))
        rows.append(row)
    return rows


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    write_png(OUT, WIDTH, HEIGHT, rind())


if __name__ == "__main__":
    main()
