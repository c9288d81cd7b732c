#!/usr/bin/env python3
"""Writes Crendle's levels: glasses on the turntable, more of them and harder to aim at as it goes.

The cannon fires just outside the ring, so a ball grazes only the glass turned squarely into its line: the
smaller the ring, the narrower the turn that lines a glass up. Glasses stand further apart than that turn, so
each takes a ball of its own, and a ball every four and a half seconds makes a level last from about 25 to 38
seconds for a careful player. The par is one ball a glass.

From the fourth level on, two rings of one radius share the table, turned against each other, so the glasses
stand unevenly: turning the ring at random, or spinning it at a steady speed, almost always leaves some glass
standing when the longest a level lasts is over; aiming clears the table.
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
    [(6, 1.645, 0), (3, 1.645, 88)],
    [(6, 1.645, 10), (3, 1.645, 42)],
    [(6, 1.645, 25), (3, 1.645, 51)],
    [(6, 1.645, 5), (3, 1.645, 93)],
    [(6, 1.645, 40), (3, 1.645, 74)],
    [(6, 1.645, 15), (3, 1.645, 101)],
    [(6, 1.645, 12), (3, 1.645, 44)],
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
