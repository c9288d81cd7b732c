#!/usr/bin/env python3
"""Writes Drubbet's own sounds into content/drubbet/sounds/: the crack of a smashed wall, the heavier crunch
of a steel one, the roar of a boost, the chime at top speed, the countdown's tick, and the win and loss
tunes, on a brassier, buzzier voice than the shared ones.

Every run writes the same bytes. Run it from anywhere:
    python3 tools/make_drubbet_sounds.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_sounds import band_noise, mix_into, noise, note, silence, tone, write_sounds  # noqa: E402

OUT = os.path.join(HERE, "..", "content", "drubbet", "sounds")
BRASS = ((1, 1.0), (2, 0.55), (3, 0.35), (4, 0.2), (5, 0.12))


def smash(rng):
    # A bright crack, then bricks scattering.
    out = noise(0.35, rng, 6000, 900, attack=0.0005, decay=14)
    mix_into(out, tone(180, 0.15, attack=0.001, decay=30, glide_to=70), gain=0.7)
    for i in range(5):
        start = 0.05 + 0.04 * i + rng.uniform(0, 0.02)
        mix_into(out, noise(0.04, rng, 3500, attack=0.001, decay=80), start_seconds=start, gain=0.35)
    return out


def crunch(rng):
    # Steel: a deep boom under a ringing clang.
    out = tone(70, 0.5, attack=0.002, decay=8, glide_to=45, harmonics=((1, 1.0), (2, 0.3)))
    mix_into(out, tone(740, 0.4, attack=0.001, decay=10, harmonics=((1, 1.0), (2.76, 0.5), (5.4, 0.25))), gain=0.35)
    return mix_into(out, noise(0.3, rng, 4000, 500, attack=0.0005, decay=16), gain=0.6)


def boost(rng):
    # An engine rising in pitch through a rush of air.
    out = band_noise(0.6, rng, 250, 2200, 2.2, lambda t: min(1.0, t * 4) * (1 - t) ** 0.5)
    return mix_into(out, tone(90, 0.6, attack=0.05, decay=2, glide_to=260, harmonics=BRASS), gain=0.35)


def top_speed(rng):
    out = silence(0.6)
    mix_into(out, tone(note("E5"), 0.18, attack=0.003, decay=12, harmonics=BRASS))
    return mix_into(out, tone(note("B5"), 0.45, attack=0.003, decay=6, harmonics=BRASS), start_seconds=0.1)


def tick(rng):
    # The countdown's beep: short, clear, a little brassy.
    out = tone(note("A5"), 0.16, attack=0.002, decay=18, harmonics=((1, 1.0), (2, 0.25), (3, 0.1)))
    return mix_into(out, noise(0.01, rng, 5000, attack=0.0005, decay=300), gain=0.15)


def win(rng):
    out = silence(1.3)
    for i, name in enumerate(["C5", "C5", "G5", "C6"]):
        last = i == 3
        mix_into(out, tone(note(name), 0.8 if last else 0.14, attack=0.006, decay=3 if last else 16, harmonics=BRASS),
                 start_seconds=[0.0, 0.12, 0.24, 0.4][i])
    return mix_into(out, noise(0.5, rng, 7000, 2000, attack=0.002, decay=6), start_seconds=0.4, gain=0.12)


def lose(rng):
    # A deflating horn.
    out = tone(note("E4"), 0.9, attack=0.02, decay=2.5, glide_to=note("E4") * 0.7, harmonics=BRASS,
               vibrato=(0.015, 7))
    return mix_into(out, noise(0.3, rng, 800, 200, attack=0.005, decay=10), start_seconds=0.05, gain=0.25)


SOUNDS = {"smash": (smash, 0.75), "crunch": (crunch, 0.8), "boost": (boost, 0.55), "top_speed": (top_speed, 0.6),
          "tick": (tick, 0.6), "win": (win, 0.7), "lose": (lose, 0.65)}


def main():
    write_sounds(OUT, SOUNDS)


if __name__ == "__main__":
    main()
