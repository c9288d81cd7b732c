#!/usr/bin/env python3
"""Writes Crendle's levels: a ring of glasses on the turntable, more of them and harder to aim at as it goes.

The cannon fires just outside the ring, so a ball grazes only the glass turned squarely into its line: the
smaller the ring, the narrower the turn that lines a glass up. Glasses stand further apart than that turn, so
each takes a ball of its own, and a ball every three seconds makes a level last from about 17 to 30 seconds
for a careful player. The par is one ball a glass.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lane_levels import write_level_list  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "crendle", "levels")
# (glasses, ring radius, angle offset, par)
LEVELS = [
    (6, 1.75, 0, 6),
    (6, 1.72, 20, 6),
    (7, 1.68, 30, 7),
    (8, 1.65, 10, 8),
    (8, 1.64, 0, 8),
    (9, 1.64, 18, 9),
    (9, 1.64, 5, 9),
    (9, 1.64, 12, 9),
    (9, 1.64, 0, 9),
    (9, 1.64, 27, 9),
]


def write_level(index, count, radius, offset, par):
    lines = [
        f"# Crendle level {index + 1}, written by tools/make_crendle_levels.py",
        "type: LevelDataSO_Crendle",
        "LevelDataSerializable:",
        f"  IdealBallCount: {par}",
        "  GlassSpawnDataList:",
        f"    - {{Radius: {radius}, Height: 0.0, GlassCount: {count}, AngleOffset: {offset}}}",
    ]
    with open(os.path.join(OUT, f"level{index + 1:02d}.yaml"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for i, level in enumerate(LEVELS):
        write_level(i, *level)
    write_level_list("crendle", OUT, len(LEVELS))


if __name__ == "__main__":
    main()
