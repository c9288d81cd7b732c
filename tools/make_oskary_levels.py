#!/usr/bin/env python3
"""Writes Oskary's levels: three lanes of track text each, rising in difficulty.

Cells: "_" empty; "c" a bamboo stalk and "m" a watermelon, both cut in passing to charge the katana; "o" a
spiked block that loses the level; "g" a patch of grass across the whole track, written on the middle lane. Row 0 stays empty. Every row with spikes leaves a
lane free, and the cuttables lie where a runner who dodges well can take most of them. The first level
teaches with two lone spikes on the middle lane, late; from level 3 on the middle lane holds spikes, so a
runner left alone does not reach the finish, and from level 4 on spikes stand on each side lane somewhere
too, so no runner held in one place across the track reaches it. A level lasts from about 16 to 25 seconds.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lane_levels import write_lane_levels  # noqa: E402

LANES = 3
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "oskary", "levels")

# (rows, chance of a spike row, chance of a grass patch in a row, melons among the cuttables)
LEVELS = [
    (22, 0.0, 0.25, 0.0),
    (23, 0.15, 0.25, 0.1),
    (24, 0.25, 0.3, 0.2),
    (25, 0.3, 0.3, 0.2),
    (26, 0.35, 0.3, 0.25),
    (28, 0.4, 0.35, 0.3),
    (30, 0.45, 0.35, 0.3),
    (32, 0.5, 0.35, 0.35),
    (34, 0.55, 0.4, 0.35),
    (36, 0.6, 0.4, 0.4),
]
FIRST_HELD_LEVEL = 3  # zero-based: from level 4 on no held place across the track wins


def make_level(index, rows, spike_chance, grass_chance, melon_chance):
    rng = random.Random(3100 + index)
    lanes = [["_"] * rows for _ in range(LANES)]
    cut = lambda: "m" if rng.random() < melon_chance else "c"
    middle_spiked = False
    for row in range(2, rows):
        cells = ["_"] * LANES
        if row % 2 == 0:
            if rng.random() < spike_chance or (index >= 2 and not middle_spiked and row >= 6):
                # Spikes on one or two lanes; the free lane carries a cuttable as the way through.
                free = rng.choice([0, 2]) if index >= 2 else rng.randrange(LANES)
                for lane in range(LANES):
                    cells[lane] = "o" if lane != free and (lane == 1 or rng.random() < 0.5) else "_"
                if index >= 2:
                    cells[1] = "o"
                    middle_spiked = True
                cells[free] = cut()
            else:
                for lane in range(LANES):
                    if rng.random() < 0.7:
                        cells[lane] = cut()
                if all(c == "_" for c in cells):
                    cells[rng.randrange(LANES)] = cut()
        elif rng.random() < grass_chance:
            # A patch is as wide as the track: it lies on the middle lane.
            cells[1] = "g"
        for lane in range(LANES):
            lanes[lane][row] = cells[lane]
    if index == 0:
        # Each lone spike has a cuttable either side to steer for, and none just before it.
        for row in (rows // 2, rows - 4):
            lanes[1][row - 1] = "_"
            lanes[0][row], lanes[1][row], lanes[2][row] = cut(), "o", cut()
    if index >= FIRST_HELD_LEVEL:
        # A spike reaches a runner up to 0.92 from its lane and lanes lie 1.5 apart, so spikes on the middle
        # lane and on each side lane reach every place across the track: one row each way round.
        spiked = [row for row in range(rows) if lanes[1][row] == "o"]
        picks = [spiked[len(spiked) // 3], spiked[2 * len(spiked) // 3]] if len(spiked) >= 3 else [8, rows - 4]
        for row, free in zip(picks, (2, 0)):
            for lane in range(LANES):
                lanes[lane][row] = cut() if lane == free else "o"
    # Every level shows the grass at least once, early on.
    if "g" not in lanes[1]:
        lanes[1][3] = "g"
    return "\n".join(";".join(lane) for lane in lanes)


def main():
    write_lane_levels("oskary", OUT, [make_level(index, *level) for index, level in enumerate(LEVELS)])


if __name__ == "__main__":
    main()
