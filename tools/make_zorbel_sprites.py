#!/usr/bin/env python3
"""Draws Zorbel's mystery magnet: a white horseshoe that the reward screen tints, on each card still hidden,
so that a card reads as a magnet colour before it is picked."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sprites import shape, write_png  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "zorbel", "sprites")
SIZE = 128


def horseshoe(x, y):
    """Distance to a horseshoe standing on its two legs: a half ring over two straight legs, whose tips are set
    apart by a thin gap as the magnet's poles are."""
    cx, cy, outer, inner, foot = SIZE / 2, 58.0, 46.0, 20.0, 112.0
    gap_top, gap_bottom = 88.0, 94.0
    if y <= cy:
        r = math.hypot(x - cx, y - cy)
        return max(r - outer, inner - r)
    across = max(abs(x - cx) - outer, inner - abs(x - cx))
    gap = min(gap_bottom - y, y - gap_top)
    return max(across, y - foot, gap)


def main():
    write_png(os.path.join(OUT, "magnet_mystery.png"), SIZE, SIZE, shape(SIZE, horseshoe))
    with open(os.path.join(OUT, "magnet_mystery.yaml"), "w") as f:
        f.write(f"type: Sprite\n_texture: zorbel/sprites/magnet_mystery.png\n_size: [{SIZE}, {SIZE}]\n")


if __name__ == "__main__":
    main()
