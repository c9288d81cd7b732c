#!/usr/bin/env python3
"""Writes the paving of Oskary's road: rows of warm sandstone slabs, each a shade of its own, with grout between.

The picture covers one floor tile's top, its columns running along the track (4 m) and its rows across it
(5 m), at one texel a few centimetres square. Two rows of slabs lie along each tile, the second set off by
half a slab, so tile follows tile without a seam.
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_sprites import mix, write_png  # noqa: E402

OUT = os.path.join(HERE, "..", "content", "oskary", "textures", "paving.png")
ALONG, ACROSS = 128, 160  # texels along the track (columns) and across it (rows)
ROWS = 2                  # rows of slabs along one tile
SLABS = 3                 # slabs across the road in each row
# Near white: the material's colour tints it, and soft, wide joints stay calm far down the road.
SLAB = (255, 255, 255)
GROUT = (226, 206, 196)
GROUT_WIDTH = 2.5         # texels


def paving():
    rng = random.Random(7)
    # A shade for each slab, light or a little darker, so the rows read as laid stones.
    shades = [[rng.uniform(-0.06, 0.0) for _ in range(SLABS + 1)] for _ in range(ROWS)]
    rows = []
    for y in range(ACROSS):
        row = []
        for x in range(ALONG):
            along = (x + 0.5) / ALONG * ROWS
            r = int(along)
            across = (y + 0.5) / ACROSS * SLABS + (0.5 if r % 2 else 0.0)
            s = int(across)
            # Distance in texels to the nearest joint of this slab.
            to_row = min(along - r, r + 1 - along) * ALONG / ROWS
            to_slab = min(across - s, s + 1 - across) * ACROSS / SLABS
            edge = min(to_row, to_slab)
            grout = min(max((GROUT_WIDTH - edge) / 3.0 + 0.5, 0.0), 1.0)
            shade = shades[r][s % SLABS if r % 2 else s]
            # A faint wash over each slab, so none is flat.
            wash = 0.03 * math.sin(x * 0.21 + y * 0.13 + s * 2.0) * math.sin(y * 0.07 - x * 0.05 + r)
            light = tuple(min(255, max(0, round(c * (1 + shade + wash - 0.03)))) for c in SLAB)
            row.append(mix(light, GROUT, grout) + (255,))
        rows.append(row)
    return rows


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    write_png(OUT, ALONG, ACROSS, paving())


if __name__ == "__main__":
    main()
