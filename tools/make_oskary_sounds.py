#!/usr/bin/env python3
"""Writes Oskary's own sounds into content/oskary/sounds/: the clean cut of a bamboo stalk, the wet split of a
melon, the rustle of mown grass, the ring of a katana that grows a stage, the deep crack of the last block
breaking in slow motion, and the onlookers' cheer and groan.

Every run writes the same bytes. Run it from anywhere:
    python3 tools/make_oskary_sounds.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_sounds import band_noise, mix_into, noise, note, silence, tone, write_sounds  # noqa: E402

OUT = os.path.join(HERE, "..", "content", "oskary", "sounds")


def cut(rng):
    # A quick swish of air, then the hollow knock of the stalk giving way.
    out = band_noise(0.16, rng, 1800, 5200, 2.2, lambda t: (t / 0.3 if t < 0.3 else (1 - t) / 0.7) ** 1.5)
    knock = tone(note("D5"), 0.18, attack=0.001, decay=28, harmonics=((1, 1.0), (2.76, 0.35), (5.4, 0.12)))
    return mix_into(out, knock, start_seconds=0.05, gain=0.8)


def split(rng):
    # The blade's swish, a soft thud and a wet spray falling away.
    out = band_noise(0.14, rng, 1500, 4200, 2.0, lambda t: (1 - t) ** 1.5)
    out += silence(0.2)
    mix_into(out, tone(150, 0.2, attack=0.002, decay=22, glide_to=80, harmonics=((1, 1.0), (2, 0.3))), 0.04, 0.9)
    return mix_into(out, noise(0.26, rng, 2600, 500, attack=0.004, decay=12), start_seconds=0.06, gain=0.55)


def grass(rng):
    # A breathy sweep of many blades falling at once.
    out = band_noise(0.45, rng, 2500, 1200, 2.5, lambda t: min(1.0, t * 6) * (1 - t) ** 1.2)
    return mix_into(out, band_noise(0.3, rng, 5000, 3000, 1.6, lambda t: (1 - t) ** 2), start_seconds=0.05, gain=0.4)


def stage(rng):
    # The steel's ring on a rising fourth, with a bright shimmer on top.
    ring = ((1, 1.0), (2.01, 0.35), (3.02, 0.15), (4.2, 0.06))
    out = silence(0.7)
    mix_into(out, tone(note("A5"), 0.5, attack=0.002, decay=6, harmonics=ring, vibrato=(0.003, 6)))
    mix_into(out, tone(note("D6"), 0.6, attack=0.002, decay=5, harmonics=ring, vibrato=(0.003, 6)), 0.09, 0.8)
    return mix_into(out, noise(0.12, rng, 7000, attack=0.001, decay=40), gain=0.25)


def crack(rng):
    # Slow motion: a low boom under a long, grinding crack, then falling stone.
    out = tone(70, 1.2, attack=0.004, decay=3.2, glide_to=40, harmonics=((1, 1.0), (2, 0.4), (3, 0.15)))
    mix_into(out, noise(0.9, rng, 3000, 250, attack=0.002, decay=4), gain=0.7)
    for i in range(5):
        start = 0.25 + 0.13 * i + 0.05 * rng.random()
        mix_into(out, noise(0.12, rng, 1800 - 200 * i, 400, attack=0.002, decay=30), start_seconds=start, gain=0.35)
    return out


def crowd(rng, rise):
    # A few voices on a vowel-like band that rise (a cheer) or sink (a groan), and some claps for the cheer.
    seconds = 1.4
    out = silence(seconds)
    for i in range(6):
        base = 180 + 60 * i + 30 * rng.random()
        glide = base * (1.5 if rise else 0.7)
        voice = tone(base, seconds - 0.2, attack=0.08, decay=1.6, glide_to=glide,
                     harmonics=((1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15)), vibrato=(0.02, 5 + rng.random() * 2))
        mix_into(out, voice, start_seconds=0.1 * rng.random(), gain=0.16)
    mix_into(out, band_noise(seconds, rng, 600, 900, 3.0, lambda t: min(1.0, t * 5) * (1 - t)), gain=0.5)
    if rise:
        for i in range(14):
            mix_into(out, noise(0.04, rng, 3500, 1200, attack=0.001, decay=80), 0.15 + 0.08 * i + 0.03 * rng.random(),
                     0.5)
    return out


SOUNDS = {
    "cut": (cut, 0.6),
    "split": (split, 0.65),
    "grass": (grass, 0.5),
    "stage": (stage, 0.6),
    "crack": (crack, 0.85),
    "cheer": (lambda rng: crowd(rng, True), 0.6),
    "groan": (lambda rng: crowd(rng, False), 0.55),
}


def main():
    write_sounds(OUT, SOUNDS)


if __name__ == "__main__":
    main()
