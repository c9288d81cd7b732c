#!/usr/bin/env python3
"""Writes Oskary's levels: three lanes of track text each, rising in difficulty.

Cells: "_" empty; "c" a bamboo stalk and "m" a watermelon, both cut in passing to charge the katana; "o" a
spiked block that loses the level; "g" a patch of grass across the whole track, written on the middle lane.
Row 0 stays empty, and no spike stands before row FIRST_SPIKE_ROW. Every row with spikes leaves a lane free,
and the cuttables lie where a runner who dodges well can take most of them. The first level teaches with three lone spikes, well apart, the first on the middle lane and then one on each side lane; from level
3 on the middle lane holds spikes, so a runner left alone does not reach the finish, and from level 4 on
spikes stand on each side lane somewhere too, so no runner held in one place across the track reaches it. A
level lasts from about 16 to 25 seconds.

Each level has its own look: a grove of bamboo in full rows, an orchard of melons in pairs, a meadow of
grass with lone stalks, or a mix, so that rows vary and no two levels read alike. The katana is full at
KATANA_FULL charge, and the best break comes only at full; every level holds, along the best way through
(the most charge each row offers), between BEST_WAY[0] and BEST_WAY[1] of it, so that the best break takes
most of a level's cuts and a runner who cuts half of them gets a lesser one. PACE spreads that charge through
the level, so that the steel blade comes past its first third and the golden one only in its last fifth.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lane_levels import write_lane_levels  # noqa: E402

LANES = 3
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "oskary", "levels")

VALUE = {"c": 10, "m": 15}  # the charge of a stalk and of a melon, as their templates give it
KATANA_FULL = 150  # the player template's full charge
BEST_WAY = (160, 172)
# The blade's stages come through the whole level: along the best way, the rows before each share of a level
# hold at most so much charge, which leaves room for what a runner cuts beside it as he changes lanes. Steel
# (half the charge) comes past the first third, gold among the last fifth.
PACE = [(0.35, 50), (0.8, 110)]
LATE = PACE[-1][0]

# Looks: (melons among the cuttables, chance of a full row of cuttables, chance of a grass patch in a row)
GROVE = (0.1, 0.6, 0.3)
ORCHARD = (0.7, 0.15, 0.3)
MEADOW = (0.3, 0.1, 0.65)
MIXED = (None, 0.35, 0.4)  # no share: its rows of cuttables turn between bamboo and melons

# (rows, chance of a spike row, look)
LEVELS = [
    (22, 0.0, GROVE),
    (23, 0.15, ORCHARD),
    (24, 0.25, MEADOW),
    (25, 0.3, GROVE),
    (26, 0.35, ORCHARD),
    (28, 0.4, MIXED),
    (30, 0.45, MEADOW),
    (32, 0.5, GROVE),
    (34, 0.55, ORCHARD),
    (36, 0.6, MIXED),
]
FIRST_HELD_LEVEL = 3  # zero-based: from level 4 on no held place across the track wins
FIRST_SPIKE_ROW = 6  # about 3.4 s after the start tap


def spiked(lanes, row):
    return 0 <= row < len(lanes[0]) and any(lanes[lane][row] == "o" for lane in range(LANES))


def best_way(lanes, row):
    return max(VALUE.get(lanes[lane][row], 0) for lane in range(LANES))


def cuttable_row(rng, kind, full_chance):
    # A full row, a pair or a lone cuttable, all of one kind mostly.
    other = "c" if kind == "m" else "m"
    roll = rng.random()
    count = 3 if roll < full_chance else 2 if roll < full_chance + (1 - full_chance) / 2 else 1
    cells = ["_"] * LANES
    for lane in rng.sample(range(LANES), count):
        cells[lane] = kind if rng.random() < 0.85 else other
    return cells


def balance(lanes, rng, cut, protected, mix):
    """Brings the best way through within BEST_WAY, and paces it: clears cuttable rows (leaving grass or
    nothing) while the whole holds too much or the rows before a share of PACE hold more than it allows, and
    adds a lone cuttable where a row is free, or ripens a stalk into a melon, while too little, among the late
    rows first."""
    rows = len(lanes[0])
    late = int(rows * LATE)
    total = lambda: sum(best_way(lanes, row) for row in range(rows))
    too_early = lambda: next((int(rows * share) for share, most in PACE
                              if sum(best_way(lanes, row) for row in range(int(rows * share))) > most), None)
    free = lambda row: [r for r in range(2, rows) if r not in protected]
    while total() > BEST_WAY[1] or too_early():
        # The first rows keep their cuts, so that every level starts with something to slice.
        before = too_early() or rows
        rows_to_clear = [r for r in free(0)
                         if 4 <= r < before and not spiked(lanes, r) and best_way(lanes, r) > 0]
        if not rows_to_clear:
            break
        # In a mix, rows of the commoner cuttable go first, so that it stays mixed.
        count = lambda kind: sum(lane.count(kind) for lane in lanes)
        commoner = "m" if count("m") > count("c") else "c"
        commoner_rows = [r for r in rows_to_clear if mix and any(lanes[lane][r] == commoner for lane in range(LANES))]
        row = rng.choice(commoner_rows or rows_to_clear)
        for lane in range(LANES):
            lanes[lane][row] = "_"
        if rng.random() < 0.5:
            lanes[1][row] = "g"
    while total() < BEST_WAY[0]:
        # Where neither neighbour holds spikes, a runner has time to reach any lane.
        gap = lambda r: (r < rows - 1 and best_way(lanes, r) == 0 and lanes[1][r] != "g"
                         and not spiked(lanes, r) and not spiked(lanes, r - 1) and not spiked(lanes, r + 1))
        stalk = lambda lane, r: lanes[lane][r] == "c" and best_way(lanes, r) == 10
        late_gaps = [r for r in free(0) if r >= late and gap(r)]
        late_stalks = [(lane, r) for r in free(0) if r >= late for lane in range(LANES) if stalk(lane, r)]
        if late_gaps:
            lanes[rng.randrange(LANES)][rng.choice(late_gaps)] = cut()
            continue
        if late_stalks:
            lane, row = rng.choice(late_stalks)
            lanes[lane][row] = "m"
            continue
        gaps = [r for r in free(0) if r % 2 == 1 and gap(r)]
        if gaps and rng.random() < 0.6:
            lanes[rng.randrange(LANES)][rng.choice(gaps)] = cut()
            continue
        lane, row = rng.choice([(lane, r) for r in free(0) for lane in range(LANES) if stalk(lane, r)])
        lanes[lane][row] = "m"


def make_level(index, rows, spike_chance, look):
    melon_chance, full_chance, grass_chance = look
    rng = random.Random(3100 + index)
    lanes = [["_"] * rows for _ in range(LANES)]
    if melon_chance is None:
        # A mix turns from bamboo to melons and back, row by row of cuttables.
        turns = iter(range(10**6))
        cut = lambda: "cm"[next(turns) % 2 if rng.random() < 1 else 0]
    else:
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
                cells = cuttable_row(rng, cut(), full_chance)
        elif rng.random() < grass_chance:
            # A patch is as wide as the track: it lies on the middle lane.
            cells[1] = "g"
        for lane in range(LANES):
            lanes[lane][row] = cells[lane]
    # The first rows hold no spikes, so a player has seen the track and steered before the first.
    for row in range(FIRST_SPIKE_ROW):
        for lane in range(LANES):
            if lanes[lane][row] == "o":
                lanes[lane][row] = "_"
    # The first row gives the swordsman something to cut at once, on his own lane and beside it.
    opening = random.Random(7100 + index)
    for row in (2,):
        if lanes[1][row] not in VALUE or sum(lanes[lane][row] in VALUE for lane in range(LANES)) < 2:
            kind = next(kind for kind in (lanes[0][row], lanes[2][row], "c") if kind in VALUE)
            lanes[1][row] = lanes[opening.choice([0, 2])][row] = kind
    protected = set()
    if index == 0:
        # Each lone spike has a melon either side to steer for, and nothing just before it. The first stands on
        # the middle lane, the others on each side lane in turn: no place held across the track passes all
        # three, so even the first level asks to be steered more than once. They stand five rows apart, the
        # first soon after FIRST_SPIKE_ROW, with rows to cut between them: nearly three seconds from one
        # swerve to the next, and as long again from the last to the block.
        for row, spike in ((FIRST_SPIKE_ROW + 1, 1), (FIRST_SPIKE_ROW + 6, 0), (FIRST_SPIKE_ROW + 11, 2)):
            for lane in range(LANES):
                lanes[lane][row - 1] = "_"
                lanes[lane][row] = "o" if lane == spike else "m"
            protected |= {row - 1, row}
    if index >= FIRST_HELD_LEVEL:
        # A spike reaches a runner up to 0.77 from its lane and lanes lie 1.5 apart, so spikes on the middle
        # lane and on each side lane reach every place across the track: one row each way round.
        spikes = [row for row in range(rows) if lanes[1][row] == "o"]
        picks = [spikes[len(spikes) // 3], spikes[2 * len(spikes) // 3]] if len(spikes) >= 3 else [8, rows - 4]
        for row, free in zip(picks, (2, 0)):
            for lane in range(LANES):
                lanes[lane][row] = cut() if lane == free else "o"
            protected.add(row)
    # Every level shows the grass at least once, early on.
    if "g" not in lanes[1]:
        for lane in range(LANES):
            lanes[lane][3] = "_"
        lanes[1][3] = "g"
    protected.add(3)
    balance(lanes, rng, cut, protected, melon_chance is None)
    return "\n".join(";".join(lane) for lane in lanes)


def main():
    write_lane_levels("oskary", OUT, [make_level(index, *level) for index, level in enumerate(LEVELS)])


if __name__ == "__main__":
    main()
