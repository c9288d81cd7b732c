#!/usr/bin/env python3
"""Writes Crendle's levels: rings of glasses on the turntable, more of them and stacked higher as it goes.

Every ring shares one radius, the cannon's line, so each glass can be turned into it. A stacked ring has the
count and angle of the one below, so its glasses stand on theirs; a stack is two glasses high at most, as a
third would sway off before the first ball. The par is the balls a careful player needs, and a level lasts
from about 15 to 40 seconds.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lane_levels import write_level_list  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "crendle", "levels")
RADIUS = 2.0
STACK = 0.76  # a glass is 0.75 high

# (glasses per ring, stacked rings, angle offset, par)
LEVELS = [
    (8, 1, 0, 5),
    (10, 1, 15, 6),
    (12, 1, 0, 7),
    (8, 2, 30, 6),
    (14, 1, 10, 8),
    (10, 2, 0, 7),
    (16, 1, 5, 9),
    (12, 2, 18, 8),
    (14, 2, 0, 9),
    (16, 2, 12, 10),
]


def write_level(index, count, stacks, offset, par):
    lines = [
        f"# Crendle level {index + 1}, written by tools/make_crendle_levels.py",
        "type: LevelDataSO_Crendle",
        "LevelDataSerializable:",
        f"  IdealBallCount: {par}",
        "  GlassSpawnDataList:",
    ]
    for s in range(stacks):
        lines.append(
            f"    - {{Radius: {RADIUS}, Height: {round(s * STACK, 2)}, GlassCount: {count}, AngleOffset: {offset}}}"
        )
    with open(os.path.join(OUT, f"level{index + 1:02d}.yaml"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for i, level in enumerate(LEVELS):
        write_level(i, *level)
    write_level_list("crendle", OUT, len(LEVELS))


if __name__ == "__main__":
    main()
