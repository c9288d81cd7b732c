#!/usr/bin/env python3
"""Writes Vantic's levels: three lanes of track text each, rising in difficulty.

Cells: "_" empty; gates "+5" "+10" "+20" "+30" (add), "x2" "x3" (multiply), "-5" "-10" "-20" (remove),
"r" (adds 10, 25 or 50), "g" (adds 5 to 14), "k" and "f" (remove 10 onto their flowers), "o" an obstacle
wall, "d" a draining patch. The first rows stay empty, so that a player has some seconds to see the gates before
the first; then a gate row comes every other row and always offers one gate
that helps, so a player who picks well can finish every level. The first gate row adds in every lane, since the
swarm starts with one bee right behind it; after it the middle lane turns bad, so a swarm left alone does not
reach the finish, nor does one held in a side lane: the player has to cross from side to side, on the first
level too. Each level opens on a first row of its own, and the later ones tempt the lone bee there with
multipliers that are worth little to it.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lane_levels import write_lane_levels  # noqa: E402

LANES = 3
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "vantic", "levels")

GOOD = ["+5", "+10", "+20", "+30", "x2", "x3", "r", "g"]
BAD = ["-5", "-10", "-20", "k", "f", "o", "d"]
# The first gate row: four units a row at six units a second, so the first gate is met almost three seconds
# after the start.
FIRST_GATE_ROW = 4

# (gate rows, good gates to draw from, bad gates to draw from, chance of a second good gate in a row,
#  the first row's gates from the left)
LEVELS = [
    (8, ["+5", "+10", "x2"], ["-5"], 0.8, ("+5", "+5", "+5")),
    (8, ["+5", "+10", "x2", "g"], ["-5", "-10"], 0.6, ("+10", "+5", "+5")),
    (8, ["+10", "x2", "r", "g"], ["-5", "-10", "o"], 0.5, ("g", "+5", "+10")),
    (8, ["+10", "+20", "x2", "r"], ["-10", "o", "d"], 0.45, ("+10", "+5", "x2")),
    (9, ["+10", "+20", "x2", "x3"], ["-10", "-20", "k", "o"], 0.4, ("x3", "+5", "+10")),
    (9, ["+10", "+20", "x2", "r", "g"], ["-10", "-20", "f", "d", "o"], 0.35, ("g", "+5", "x3")),
    (10, ["+20", "+30", "x2", "x3"], ["-20", "k", "f", "o", "d"], 0.3, ("x2", "+5", "g")),
    (10, ["+10", "+30", "x2", "r"], ["-20", "-10", "o", "d", "k"], 0.25, ("x3", "+5", "+5")),
    (11, ["+20", "+30", "x2", "x3", "g"], ["-20", "o", "d", "f"], 0.2, ("+5", "x2", "x3")),
    (12, ["+20", "+30", "x2", "x3", "r"], ["-20", "o", "d", "k", "f"], 0.15, ("x2", "x2", "x3")),
]


# What a swarm of n bees holds past a cell, giving a random gate its best and a drain its least.
def after(cell, n):
    if cell == "_":
        return n
    if cell[0] in "+-":
        return n + int(cell)
    if cell[0] == "x":
        return n * int(cell[1:])
    return n + {"r": 50, "g": 14, "k": -10, "f": -10, "o": -20, "d": -3}[cell]


def held_count(lanes, lane):
    """The bees left to a swarm of one bee held in one lane from the start, 0 once it has run out."""
    n = 1
    for cell in lanes[lane]:
        n = after(cell, n)
        if n <= 0:
            return 0
    return n


def make_level(index, gate_rows, good, bad, second_good, first_row):
    rng = random.Random(2000 + index)
    rows = FIRST_GATE_ROW + gate_rows * 2
    lanes = [["_"] * rows for _ in range(LANES)]
    good_lanes = {}
    for g in range(gate_rows):
        row = FIRST_GATE_ROW + g * 2
        cells = [rng.choice(bad) for _ in range(LANES)]
        good_lane = rng.choice([0, 2])
        if g == 0:
            # The swarm starts with one bee, in the middle: the first row only adds, and least in the middle,
            # so that no gate ends a run before the player has had time to steer.
            cells = list(first_row)
        else:
            cells[good_lane] = rng.choice(good)
        if g > 0 and rng.random() < second_good:
            cells[2 - good_lane] = rng.choice(good)
        for lane in range(LANES):
            lanes[lane][row] = cells[lane]
        good_lanes[row] = good_lane
    # The first row adds little; the three after it cross the swarm over: a small gift on one side with -20
    # on the other, then twice the other way round. A swarm held on either side runs out there, before the
    # gates that multiply come. On the first level the first row gives five everywhere, the gift is ten
    # against a -10 that takes those five and the first bee, and the gift's side then takes five and twenty:
    # a swarm that crosses over a row late still has bees left, one held on the gift's side has none.
    first = rng.choice([0, 2])
    gift = rng.choice(["+5", "+10", "x2"])
    if index == 0:
        gift = "+10"
    first_level_takes = {1: "-10", 2: "-5", 3: "-20"}
    for g, side, given in ((1, first, gift), (2, 2 - first, None), (3, 2 - first, None)):
        row = FIRST_GATE_ROW + g * 2
        lanes[2 - side][row] = first_level_takes[g] if index == 0 else "-20"
        # The middle stays open where the swarm crosses over, so that a wide swarm on its way does not
        # clip it; a swarm left there runs out on the row after.
        lanes[1][row] = "_" if g < 3 else "-20"
        lanes[side][row] = given or (lanes[side][row] if lanes[side][row] in GOOD else rng.choice(good))
        good_lanes[row] = side
    for lane in (0, 2):
        assert held_count(lanes, lane) == 0, f"level {index + 1}: a swarm held in lane {lane} wins"
    assert held_count(lanes, 1) == 0, f"level {index + 1}: a swarm left alone wins"
    assert all(after(lanes[lane][FIRST_GATE_ROW], 1) > 1 for lane in range(LANES)), f"level {index + 1}: a first gate takes"
    return "\n".join(";".join(lane) for lane in lanes)


def main():
    write_lane_levels("vantic", OUT, [make_level(index, *level) for index, level in enumerate(LEVELS)])


if __name__ == "__main__":
    main()
