#!/usr/bin/env python3
"""Writes Crendle's levels: glasses on the turntable, more of them and harder to aim at as it goes.

The cannon fires just outside the ring, so a ball grazes only the glass turned squarely into its line: the
smaller the ring, the narrower the turn that lines a glass up. Glasses stand further apart than that turn, so
each takes a ball of its own, and a ball every 3.75 seconds makes a level last from about 21 to 36
seconds for a careful player. The par is one ball a glass.

From the fourth level on, three rings of one radius share the table, turned against each other, so ten
glasses stand unevenly. The longest a level lasts brings twelve balls, so turning the ring at random, or
spinning it at a steady speed, almost always leaves some glass standing then; aiming clears the table.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lane_levels import write_level_list  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "crendle", "levels")
# For each level, its rings: (glasses, ring radius, angle offset)
LEVELS = [
    [(6, 1.75, 30)],
    [(6, 1.72, 30)],
    [(7, 1.68, 26)],
    [(4, 1.64, 29), (4, 1.64, 60), (2, 1.64, 89)],
    [(4, 1.64, 329), (4, 1.64, 31), (2, 1.64, 85)],
    [(4, 1.64, 300), (4, 1.64, 330), (2, 1.64, 85)],
    [(4, 1.64, 29), (4, 1.64, 60), (2, 1.64, 89)],
    [(4, 1.64, 329), (4, 1.64, 31), (2, 1.64, 85)],
    [(4, 1.64, 300), (4, 1.64, 330), (2, 1.64, 85)],
    [(4, 1.64, 329), (4, 1.64, 31), (2, 1.64, 85)],
]

# The balls fly along x = 2.3 and reach 0.7 to either side (ball and glass together), so a glass at angle a on a
# ring of radius r stands in their line while r cos a > 1.6. Every level starts with each glass clear of that
# line by a few degrees more, so no glass falls before the player has turned the ring.
BALL_LINE_X = 2.3
BALL_REACH = 0.7
START_CLEARANCE = 6.0  # degrees beyond the line's edge


def check_clear_of_line(index, rings):
    for count, radius, offset in rings:
        edge = math.degrees(math.acos(min(1.0, (BALL_LINE_X - BALL_REACH) / radius)))
        for i in range(count):
            angle = abs((360.0 / count * i + offset + 180.0) % 360.0 - 180.0)
            if angle < edge + START_CLEARANCE:
                raise SystemExit(f"level {index + 1}: a glass at {angle:.1f} degrees stands in the cannon's line")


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
        check_clear_of_line(i, rings)
        write_level(i, rings)
    write_level_list("crendle", OUT, len(LEVELS))


if __name__ == "__main__":
    main()
