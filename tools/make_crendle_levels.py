#!/usr/bin/env python3
"""Writes Crendle's levels: glasses on the turntable, more of them and harder to aim at as it goes.

The cannon fires just outside the ring, so a ball grazes only the glasses turned into its line: the nearer a
glass stands to the middle, the narrower the turn that lines it up. A ball flies on through every glass it
knocks, so a glass on the outer ring that stands behind one on an inner ring, or near enough to it, falls to
the same ball when the player aims well. The par is the fewest balls that line up every glass.

The first tables hold one ring. The first stands its seven glasses a little closer than a glass's turn
apart, but for the gap before the cannon, so that a first drag of any size lines one up. From the fourth on, two inner rings of three glasses, turned against each
other by other angles on every table, and up to two glasses more stand six to eight glasses unevenly near
the middle, where the turn that lines one up is narrow; two to four glasses near the rim, each beside or
behind an inner one but clear of it, fall with it to a well aimed ball. A player who aims clears a table in six to eight balls, well
inside the twelve that the longest a level lasts brings, while turning the ring at random, or spinning it
at a steady speed, almost always leaves some inner glass standing then.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lane_levels import write_level_list  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "crendle", "levels")
OUTER = 2.2  # the outer ring, near the rim: a wide turn lines its glasses up
# For each level, its rings: (glasses, ring radius, angle offset); a ring of one glass stands it at its angle.
LEVELS = [
    [(1, 1.75, angle) for angle in range(30, 331, 50)],
    [(6, 1.72, 30)],
    [(7, 1.68, 26)],
    [(3, 1.63, 25), (3, 1.63, 70), (1, OUTER, 105), (1, OUTER, 216)],
    [(3, 1.63, 22), (3, 1.63, 66), (1, OUTER, 92), (1, OUTER, 211), (1, OUTER, 237)],
    [(3, 1.63, 30), (3, 1.63, 75), (1, 1.78, 107), (1, OUTER, 172), (1, OUTER, 224)],
    [(3, 1.63, 20), (3, 1.63, 61), (1, 1.63, 106), (1, OUTER, 83), (1, OUTER, 160), (1, OUTER, 207), (1, OUTER, 234)],
    [(3, 1.63, 27), (3, 1.63, 53), (1, 1.63, 90), (2, OUTER, 130), (1, OUTER, 199), (1, OUTER, 233)],
    [(3, 1.63, 25), (3, 1.63, 70), (2, 1.63, 108), (2, OUTER, 97), (1, OUTER, 168), (1, OUTER, 222)],
    [(3, 1.63, 33), (3, 1.63, 71), (1, 1.63, 120), (1, 1.63, 250), (1, 1.72, 172), (2, OUTER, 107), (1, OUTER, 151),
     (1, OUTER, 217)],
]

# The balls fly along x = 2.3 and reach 0.7 to either side (ball and glass together), so a glass at angle a on a
# ring of radius r stands in their line while r cos a > 1.6. Every level starts with each glass clear of that
# line by a few degrees more, so no glass falls before the player has turned the ring.
BALL_LINE_X = 2.3
BALL_REACH = 0.7
START_CLEARANCE = 6.0  # degrees beyond the line's edge
AIM = 2.0  # degrees inside the line's edge that a good player needs to be sure of a glass
GLASS_GAP = 0.55  # between two glasses' centres: they are 0.5 wide


def glasses(rings):
    for count, radius, offset in rings:
        for i in range(count):
            yield radius, (360.0 / count * i + offset) % 360.0


def half_turn(radius):
    """Half the turn, in degrees, over which a glass on a ring of this radius stands in the cannon's line."""
    return math.degrees(math.acos(min(1.0, (BALL_LINE_X - BALL_REACH) / radius)))


def check_layout(index, rings):
    placed = list(glasses(rings))
    for radius, angle in placed:
        if radius <= BALL_LINE_X - BALL_REACH:
            raise SystemExit(f"level {index + 1}: a glass at radius {radius} is out of every ball's reach")
        if abs((angle + 180.0) % 360.0 - 180.0) < half_turn(radius) + START_CLEARANCE:
            raise SystemExit(f"level {index + 1}: a glass at {angle:.1f} degrees stands in the cannon's line")
    points = [(r * math.cos(math.radians(a)), r * math.sin(math.radians(a))) for r, a in placed]
    for i, p in enumerate(points):
        for q in points[i + 1:]:
            if math.dist(p, q) < GLASS_GAP:
                raise SystemExit(f"level {index + 1}: two glasses stand into each other at {p} and {q}")


def par(rings):
    """The fewest balls that knock every glass: the fewest turns of the ring that each line up some glasses,
    every glass in at least one, aimed a little inside each line's edge."""
    spans = [(angle, half_turn(radius) - AIM) for radius, angle in glasses(rings)]
    best = len(spans)
    for first, _ in spans:
        # Cut the circle where the first glass's span ends; a ball there takes every span holding that turn.
        start = first + dict(spans)[first]
        left = []
        for angle, half in spans:
            lo = (angle - half - start) % 360.0
            hi = lo + 2.0 * half
            if hi < 360.0 and lo > 0.0:
                left.append((lo, hi))
        shots, reach = 1, -1.0
        for lo, hi in sorted(left, key=lambda s: s[1]):
            if lo > reach:
                shots, reach = shots + 1, hi
        best = min(best, shots)
    return best


def write_level(index, rings):
    lines = [
        f"# Crendle level {index + 1}, written by tools/make_crendle_levels.py",
        "type: LevelDataSO_Crendle",
        "LevelDataSerializable:",
        f"  IdealBallCount: {par(rings)}",
        "  GlassSpawnDataList:",
    ]
    for count, radius, offset in rings:
        lines.append(f"    - {{Radius: {radius}, Height: 0.0, GlassCount: {count}, AngleOffset: {offset}}}")
    with open(os.path.join(OUT, f"level{index + 1:02d}.yaml"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for i, rings in enumerate(LEVELS):
        check_layout(i, rings)
        write_level(i, rings)
    write_level_list("crendle", OUT, len(LEVELS))


if __name__ == "__main__":
    main()
