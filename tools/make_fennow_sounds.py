#!/usr/bin/env python3
"""Writes Fennow's own sounds into content/fennow/sounds/: the shark's wet chomp, the bubbling rise when it
grows a stage, the dull thud and squeak of a hit that costs a heart, and its win and loss tunes, played on a
rounder, watery voice than the shared ones.

Every run writes the same bytes. Run it from anywhere:
    python3 tools/make_fennow_sounds.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_sounds import band_noise, mix_into, noise, note, silence, tone, write_sounds  # noqa: E402

OUT = os.path.join(HERE, "..", "content", "fennow", "sounds")
ROUND = ((1, 1.0), (2, 0.18), (3, 0.05))


def chomp(rng):
    # Two quick jaw snaps over a gulp of water.
    out = silence(0.32)
    for start in (0.0, 0.09):
        mix_into(out, tone(260, 0.09, attack=0.001, decay=45, glide_to=110, harmonics=((1, 1.0), (2, 0.5))),
                 start_seconds=start)
        mix_into(out, noise(0.05, rng, 2600, 700, attack=0.001, decay=70), start_seconds=start, gain=0.5)
    return mix_into(out, band_noise(0.3, rng, 250, 900, 2.0, lambda t: (1 - t) ** 3), gain=0.5)


def grow(rng):
    # Bubbles rising into a bright major chord.
    out = silence(0.9)
    for i, name in enumerate(["G4", "B4", "D5", "G5"]):
        mix_into(out, tone(note(name), 0.45, attack=0.004, decay=7, harmonics=ROUND, vibrato=(0.01, 9)),
                 start_seconds=0.07 * i, gain=0.7)
    for i in range(7):
        f = 500 + 160 * i
        mix_into(out, tone(f, 0.06, attack=0.002, decay=40, glide_to=f * 1.8), start_seconds=0.05 * i, gain=0.25)
    return out


def ouch(rng):
    # A soft thud, then a falling squeak: a hurt but not a fall.
    out = tone(120, 0.25, attack=0.002, decay=20, glide_to=60)
    mix_into(out, noise(0.12, rng, 1400, 250, attack=0.001, decay=35), gain=0.5)
    squeak = silence(0.45)
    mix_into(squeak, tone(note("A5"), 0.3, attack=0.01, decay=7, glide_to=note("D5"), harmonics=ROUND,
                          vibrato=(0.02, 14)), start_seconds=0.06)
    return mix_into(squeak, out)


def win(rng):
    out = silence(1.2)
    for i, name in enumerate(["D5", "F#5", "A5", "D6"]):
        last = i == 3
        mix_into(out, tone(note(name), 0.7 if last else 0.22, attack=0.005, decay=3.5 if last else 10,
                           harmonics=ROUND, vibrato=(0.006, 6)), start_seconds=0.11 * i)
    return mix_into(out, band_noise(0.6, rng, 600, 3000, 1.8, lambda t: (1 - t) ** 2 * t * 4), start_seconds=0.33,
                    gain=0.2)


def lose(rng):
    out = silence(1.0)
    for i, name in enumerate(["A4", "F4", "D4"]):
        last = i == 2
        mix_into(out, tone(note(name), 0.55 if last else 0.25, attack=0.01, decay=3.5 if last else 8,
                           glide_to=note(name) * (0.93 if last else 1.0), harmonics=ROUND), start_seconds=0.22 * i)
    return mix_into(out, band_noise(0.5, rng, 900, 200, 2.0, lambda t: t * (1 - t) * 4), start_seconds=0.45, gain=0.2)


SOUNDS = {"chomp": (chomp, 0.7), "grow": (grow, 0.6), "ouch": (ouch, 0.75), "win": (win, 0.7), "lose": (lose, 0.7)}


def main():
    write_sounds(OUT, SOUNDS)


if __name__ == "__main__":
    main()
