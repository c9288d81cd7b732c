#!/usr/bin/env python3
"""Writes Drubbet's levels: three lanes of track text each, rising in difficulty.

Cells: "_" empty; "w" a brick wall (smashed from speed 10), "h" a steel wall (smashed from 15), "c" crates
(harmless, scored when fast), "b" a barrel that rolls toward the flyer at 4 units a second. Cell i lies at
z = 4 i; row 0 stays empty. A flyer who never steers reaches speed v = sqrt(25 + 4 z) at z, so a wall may be
deadly while that speed stays below its threshold plus a wide margin for the speed spent steering: such
rows always leave a free lane. Once the flyer is fast, rows fill with walls and crates to smash for score. From
level 2 on the first deadly row blocks the middle lane, so a flyer left alone does not reach the finish.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lane_levels import write_lane_levels  # noqa: E402

LANES = 3
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "drubbet", "levels")
THRESHOLD = {"w": 10.0, "h": 15.0, "b": 10.0}
# Steering spends speed, so a wall counts as safe only well past its threshold.
MARGIN = 5.0

# (cells, gap between rows, kinds of deadly pieces, deadly pieces per deadly row, barrels)
LEVELS = [
    (16, 3, ["w"], 1, 0),
    (18, 3, ["w"], 1, 0),
    (20, 2, ["w"], 1, 0),
    (22, 2, ["w"], 2, 0),
    (24, 2, ["w", "h"], 1, 1),
    (26, 2, ["w", "h"], 2, 1),
    (28, 2, ["w", "h"], 2, 1),
    (30, 2, ["h", "w"], 2, 2),
    (34, 2, ["h", "w"], 2, 2),
    (38, 2, ["h", "h", "w"], 2, 3),
]


def straight_speed(z):
    return min(20.0, math.sqrt(25.0 + 4.0 * z))


def is_deadly(kind, z):
    return kind in THRESHOLD and straight_speed(z) < THRESHOLD[kind] + MARGIN


def make_level(index, cells, gap, kinds, per_row, barrels):
    rng = random.Random(4100 + index)
    lanes = [["_"] * cells for _ in range(LANES)]
    first_deadly = True
    for row in range(2, cells, gap):
        z = 4.0 * row
        row_kinds = [k for k in kinds if is_deadly(k, z)]
        if row_kinds:
            # A deadly row: some lanes blocked, one always free; crates may fill the free ones.
            blocked = rng.sample(range(LANES), min(per_row, LANES - 1))
            if first_deadly and index >= 1 and 1 not in blocked:
                blocked[0] = 1
            first_deadly = False
            for lane in range(LANES):
                if lane in blocked:
                    lanes[lane][row] = rng.choice(row_kinds)
                elif rng.random() < 0.25:
                    lanes[lane][row] = "c"
        else:
            # A fast row: everything here breaks for score.
            for lane in range(LANES):
                roll = rng.random()
                if roll < 0.45:
                    lanes[lane][row] = rng.choice([k for k in kinds if not is_deadly(k, z)] or ["w"])
                elif roll < 0.7:
                    lanes[lane][row] = "c"
    # Barrels roll in from far down the track and meet the flyer once he is fast.
    for b in range(barrels):
        row = cells - 1 - 2 * b
        lane = rng.randrange(LANES)
        if lanes[lane][row] == "_":
            lanes[lane][row] = "b"
    return "\n".join(";".join(lane) for lane in lanes)


def main():
    write_lane_levels("drubbet", OUT, [make_level(index, *level) for index, level in enumerate(LEVELS)])


if __name__ == "__main__":
    main()
