#!/usr/bin/env python3
"""Writes Zorbel's levels: five lanes of track text each, rising in difficulty.

Cells: "_" empty, "n" nut, "b" bomb, "x" barrier, "m" track magnet, "p" plus zone, "q" minus zone,
"s" slow zone. The first rows hold nuts only, so that nothing stands in a lane before a player has had some
seconds to see the track and steer, and every row leaves a lane open. From the fourth level
on every lane holds barriers in both halves of the track, so a magnet left alone, or held in any one place,
crashes: the player has to follow the open lane.

The first level is easy but not won untouched: a short wall of barriers stands in the middle lane, where the
magnet starts, and later ones close first the left side, then the right, then the middle and the lane right of it,
and the right side again, so that the magnet has to be steered round each and no single place across the track
gets through. Its track is long and its walls far apart, so that a newcomer has time to watch the load gather.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lane_levels import write_lane_levels  # noqa: E402

LANES = 5
# Rows before the first thing that can crash the magnet: four units a row at seven units a second, so the
# first barrier comes almost three seconds after the start.
CLEAR_ROWS = 5
# The first level's barriers, by row: the middle first, then the left lanes, the right ones, the middle and the
# lane right of it, and the right ones again. The first comes almost three and a half seconds after the start,
# the others some four and a half seconds apart, and each leaves three lanes open.
FIRST_LEVEL_BARRIERS = {6: (2,), 7: (2,), 14: (0, 1), 22: (3, 4), 30: (2, 3), 36: (3, 4)}
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "zorbel", "levels")

# (rows, what may appear and how often), one entry a level.
LEVELS = [
    (40, {"n": 0.35}),
    (24, {"n": 0.32, "x": 0.06}),
    (26, {"n": 0.30, "x": 0.08, "b": 0.04}),
    (28, {"n": 0.30, "x": 0.08, "m": 0.05}),
    (28, {"n": 0.30, "x": 0.09, "b": 0.04, "q": 0.03, "p": 0.04}),
    (30, {"n": 0.30, "x": 0.10, "s": 0.04, "m": 0.04}),
    (32, {"n": 0.30, "x": 0.12, "b": 0.05, "m": 0.05, "s": 0.03}),
    (34, {"n": 0.28, "x": 0.14, "b": 0.05, "q": 0.04, "p": 0.05, "m": 0.04}),
    (36, {"n": 0.28, "x": 0.15, "b": 0.06, "m": 0.06, "s": 0.04, "q": 0.03, "p": 0.04}),
    (38, {"n": 0.28, "x": 0.17, "b": 0.06, "m": 0.06, "s": 0.05, "q": 0.04, "p": 0.05}),
]


def make_level(index, rows, odds):
    rng = random.Random(1000 + index)
    lanes = [["_"] * rows for _ in range(LANES)]
    open_lane = 2
    open_lanes = [open_lane] * rows
    for row in range(2, rows):
        # The open lane wanders by at most one lane a row, so a player can always follow it.
        open_lane = max(0, min(LANES - 1, open_lane + rng.choice([-1, 0, 0, 1])))
        for lane in range(LANES):
            roll = rng.random()
            cell = "_"
            total = 0.0
            for kind, chance in odds.items():
                total += chance
                if roll < total:
                    cell = kind
                    break
            if lane == open_lane and cell in "xbms":
                cell = "n" if rng.random() < 0.5 else "_"
            elif row < CLEAR_ROWS and cell in "xbms":
                cell = "n"
            lanes[lane][row] = cell
        open_lanes[row] = open_lane
        # Later levels put a barrier in the middle now and then: standing still does not win.
        if index >= 4 and row % 7 == CLEAR_ROWS and open_lane != 2:
            lanes[2][row] = "x"
    if index == 0:
        for row, blocked in FIRST_LEVEL_BARRIERS.items():
            for lane in blocked:
                lanes[lane][row] = "x"
    if index >= 3:
        half = rows // 2
        for lane in range(LANES):
            for first, last in ((CLEAR_ROWS, half), (half, rows)):
                if any(lanes[lane][row] == "x" for row in range(first, last)):
                    continue
                row = rng.choice([row for row in range(first, last) if open_lanes[row] != lane])
                lanes[lane][row] = "x"
    return "\n".join(";".join(lane) for lane in lanes)


def main():
    write_lane_levels("zorbel", OUT, [make_level(index, *level) for index, level in enumerate(LEVELS)])


if __name__ == "__main__":
    main()
