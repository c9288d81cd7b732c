#!/usr/bin/env python3
"""Writes Plimsy's own sounds into content/plimsy/sounds/: the springy flip, the bubble pop, the soft bump
of a wall of the other colour and the burst of a runner that meets a spike.

Every run writes the same bytes. Run it from anywhere:
    python3 tools/make_plimsy_sounds.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_sounds import band_noise, mix_into, noise, note, silence, tone, write_sounds  # noqa: E402

OUT = os.path.join(HERE, "..", "content", "plimsy", "sounds")


def flip(rng):
    # A rising spring, then a little drop as it lands.
    out = tone(320, 0.26, attack=0.004, decay=9, glide_to=880, harmonics=((1, 1.0), (2, 0.25)), vibrato=(0.02, 18))
    return mix_into(out, band_noise(0.2, rng, 600, 2400, 2.0, lambda t: (1 - t) ** 2), gain=0.15)


def bubble(rng):
    bright = ((1, 1.0), (2, 0.3), (3, 0.1))
    out = silence(0.3)
    mix_into(out, tone(note("E5"), 0.12, attack=0.002, decay=20, glide_to=note("B5"), harmonics=bright))
    mix_into(out, tone(note("B5"), 0.2, attack=0.002, decay=14, harmonics=bright), start_seconds=0.06, gain=0.6)
    return mix_into(out, noise(0.02, rng, 5000, attack=0.001, decay=200), gain=0.25)


def bump(rng):
    out = tone(180, 0.22, attack=0.003, decay=16, glide_to=90, harmonics=((1, 1.0), (2, 0.4)))
    return mix_into(out, noise(0.15, rng, 900, 200, attack=0.002, decay=25), gain=0.4)


def burst(rng):
    out = noise(0.5, rng, 4000, 300, attack=0.001, decay=9)
    return mix_into(out, tone(600, 0.3, attack=0.001, decay=12, glide_to=120), gain=0.6)


SOUNDS = {"flip": (flip, 0.7), "bubble": (bubble, 0.6), "bump": (bump, 0.7), "burst": (burst, 0.8)}


def main():
    write_sounds(OUT, SOUNDS)


if __name__ == "__main__":
    main()
