#!/usr/bin/env python3
"""Writes Crendle's levels: glasses on the turntable, more of them and harder to aim at as it goes.

The cannon fires just outside the ring, so a ball grazes only the glass turned squarely into its line: the
smaller the ring, the narrower the turn that lines a glass up. Glasses stand further apart than that turn, so
each takes a ball of its own, and a ball every four seconds makes a level last from about 22 to 38
seconds for a careful player. The par is one ball a glass.

From the fourth level on, three rings of one radius share the table, turned against each other, so ten
glasses stand unevenly. The longest a level lasts brings eleven balls, so turning the ring at random, or
spinning it at a steady speed, almost always leaves some glass standing then; aiming clears the table.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lane_levels import write_level_list  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "crendle", "levels")
# For each level, its rings: (glasses, ring radius, angle offset)
LEVELS = [
    [(6, 1.75, 0)],
    [(6, 1.72, 20)],
    [(7, 1.68, 30)],
    [(4, 1.64, 0), (4, 1.64, 31), (2, 1.64, 60)],
    [(4, 1.64, 10), (4, 1.64, 72), (2, 1.64, 126)],
    [(4, 1.64, 25), (4, 1.64, 55), (2, 1.64, 170)],
    [(4, 1.64, 5), (4, 1.64, 36), (2, 1.64, 65)],
    [(4, 1.64, 40), (4, 1.64, 102), (2, 1.64, 156)],
    [(4, 1.64, 15), (4, 1.64, 45), (2, 1.64, 160)],
    [(4, 1.64, 12), (4, 1.64, 74), (2, 1.64, 128)],
]


def write_level(index, rings):
    lines = [
        f"# Crendle level {index + 1}, written by tools/make_crendle_levels.py",
        "type: LevelDataSO_Crendle",
        "LevelDataSerializable:",
        f"  IdealBallCount: {sum(count for count, _, _ in rings)}",
        "  GlassSpawnDataList:",
    ]
    for count, radius, offset in rings:
        lines.append(f"    - {{Radius: {radius}, Height: 0.0, GlassCount: {count}, AngleOffset: {offset}}}")
    with open(os.path.join(OUT, f"level{index + 1:02d}.yaml"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for i, rings in enumerate(LEVELS):
        write_level(i, rings)
    write_level_list("crendle", OUT, len(LEVELS))


if __name__ == "__main__":
    main()
