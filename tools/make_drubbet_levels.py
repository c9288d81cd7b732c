#!/usr/bin/env python3
"""Writes Drubbet's levels: three lanes of track text each, rising in difficulty.

Cells: "_" empty; "w" a brick wall (smashed from speed 10), "h" a steel wall (smashed from 15), "c" crates
(harmless, scored when fast), "b" a barrel that rolls toward the flyer at 4 units a second, "i" an iron block that no speed breaks. Cell i lies at
z = 4 i; the first rows stay empty, so the flyer sees the first wall a few seconds after GO.

The flyer starts at 5 and gains GAIN a second while he does not steer, up to 20. A flyer who never steers is
the fastest there is: at z he flies at v = sqrt(25 + 2 GAIN z). While that speed is below a wall's
threshold, the wall stops every flyer; such rows always leave a free lane, and over the level they block
every lane in turn, so no single held position gets through, not even on the first level. The first row
leaves the middle lane, where the flyer starts, open. Rows where only a flyer who steered a lot is
too slow for the wall leave a free lane too. Past that, rows fill with walls and crates to smash for score,
and from the fourth level on every few of them is an iron row: iron blocks shut all lanes but one, a free lane
that moves on at each iron row, so a fast flyer still has to steer.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lane_levels import write_lane_levels  # noqa: E402

LANES = 3
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "drubbet", "levels")
GAIN = 0.8  # the player template's speed gained per second of straight flight
THRESHOLD = {"w": 10.0, "h": 15.0, "b": 10.0}
# From the fourth level on, every so many fast rows one is an iron row; and how many lanes its iron shuts.
IRON = {3: (3, 1), 4: (3, 1), 5: (3, 1), 6: (3, 2), 7: (3, 2), 8: (2, 2), 9: (2, 2)}
# Speed a careful flyer spends on steering, on top of what a straight flight would have.
MARGIN = 2.0
FIRST_ROW = 6  # z = 24: about four seconds after GO

# (seconds of a straight flight, cells between rows, kinds of deadly pieces, deadly pieces per deadly row,
# barrels)
LEVELS = [
    (16, 5, ["w"], 1, 0),
    (18, 4, ["w", "h"], 1, 0),
    (20, 3, ["w", "h"], 1, 0),
    (22, 3, ["w", "h"], 2, 1),
    (24, 3, ["h", "w"], 2, 1),
    (26, 2, ["h", "w"], 2, 1),
    (28, 2, ["h", "w"], 2, 2),
    (30, 2, ["h", "h", "w"], 2, 2),
    (33, 2, ["h", "h", "w"], 2, 2),
    (36, 2, ["h", "h", "w"], 2, 3),
]


def straight_speed(z):
    return min(20.0, math.sqrt(25.0 + 2.0 * GAIN * z))


def straight_length(seconds):
    """How far a flyer who never steers gets in that many seconds."""
    to_max = (20.0 - 5.0) / GAIN
    if seconds <= to_max:
        return 5.0 * seconds + 0.5 * GAIN * seconds * seconds
    return 5.0 * to_max + 0.5 * GAIN * to_max * to_max + 20.0 * (seconds - to_max)


def make_level(index, seconds, gap, kinds, per_row, barrels):
    rng = random.Random(4100 + index)
    cells = int(straight_length(seconds) / 4.0)
    lanes = [["_"] * cells for _ in range(LANES)]
    # Lanes not yet shut by a wall that stops every flyer; a held position must meet one.
    unshut = list(range(LANES))
    rng.shuffle(unshut)
    free = 1
    held = 0  # deadly rows in a row that left the same lane free
    iron_every, iron_lanes = IRON.get(index, (0, 0))
    fast_rows = 0
    iron_unshut = list(range(LANES))  # lanes no iron row has shut yet
    for row in range(FIRST_ROW, cells, gap):
        z = 4.0 * row
        v = straight_speed(z)
        stops_all = [k for k in kinds if v < THRESHOLD[k]]
        stops_some = [k for k in kinds if v < THRESHOLD[k] + MARGIN]
        if stops_some:
            # At most one lane away from the last free lane, so a flyer can always reach it in time.
            choices = [lane for lane in range(LANES) if abs(lane - free) <= 1]
            if row == FIRST_ROW:
                # The first row leaves the flyer's own lane open: it comes while a newcomer is still
                # finding the swerve.
                choices = [1]
            elif stops_all and unshut:
                # Keep the free lane off the lanes that still wait for their wall.
                choices = [lane for lane in choices if lane not in unshut[:1]] or choices
            if held >= 2:
                # A free lane that stays put for row after row asks nothing of the player: it moves on.
                choices = [lane for lane in choices if lane != free] or choices
            last = free
            free = rng.choice(choices)
            held = held + 1 if free == last else 1
            blocked = [lane for lane in range(LANES) if lane != free]
            rng.shuffle(blocked)
            # Lanes still waiting for their wall come first.
            blocked.sort(key=lambda lane: lane not in unshut)
            if stops_all and unshut:
                blocked = blocked[:max(per_row, len([lane for lane in blocked if lane in unshut]))]
            else:
                blocked = blocked[:per_row]
            for lane in blocked:
                lanes[lane][row] = rng.choice(stops_all or stops_some)
                if stops_all and lane in unshut:
                    unshut.remove(lane)
            for lane in range(LANES):
                if lanes[lane][row] == "_" and lane != free and rng.random() < 0.3:
                    lanes[lane][row] = "c"
        elif iron_every and (fast_rows := fast_rows + 1) % iron_every == 0:
            # An iron row: its free lane lies next to the last one, never on it.
            free = rng.choice([lane for lane in range(LANES) if abs(lane - free) == 1])
            blocked = [lane for lane in range(LANES) if lane != free]
            rng.shuffle(blocked)
            blocked.sort(key=lambda lane: lane not in iron_unshut)
            for lane in range(LANES):
                if lane in blocked[:iron_lanes]:
                    lanes[lane][row] = "i"
                    if lane in iron_unshut:
                        iron_unshut.remove(lane)
                elif lane != free and rng.random() < 0.5:
                    lanes[lane][row] = rng.choice(kinds + ["c"])
        else:
            # A fast row: everything here breaks for score.
            for lane in range(LANES):
                roll = rng.random()
                if roll < 0.45:
                    lanes[lane][row] = rng.choice(kinds)
                elif roll < 0.7:
                    lanes[lane][row] = "c"
    if unshut:
        raise SystemExit(f"level {index + 1}: lanes {unshut} never meet a wall that stops a straight flight")
    if iron_every and iron_unshut:
        raise SystemExit(f"level {index + 1}: lanes {iron_unshut} never meet an iron row")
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
