#!/usr/bin/env python3
"""Writes Crendle's own sounds into content/crendle/sounds/: the cannon's soft pop as it fires, and the bright
clink of a glass a ball knocks off the turntable.

Every run writes the same bytes. Run it from anywhere:
    python3 tools/make_crendle_sounds.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_sounds import mix_into, noise, note, tone, write_sounds  # noqa: E402

OUT = os.path.join(HERE, "..", "content", "crendle", "sounds")


def shot(rng):
    # A toy cannon: a round thump that drops in pitch under a short puff of air.
    out = tone(170, 0.35, attack=0.002, decay=11, glide_to=70, harmonics=((1, 1.0), (2, 0.35), (3, 0.1)))
    return mix_into(out, noise(0.18, rng, 2200, 300, attack=0.001, decay=22), gain=0.5)


def clink(rng):
    # Thin glass struck: two bright, slightly inharmonic partials that ring a moment, and a tick of contact.
    ring = ((1, 1.0), (2.32, 0.45), (4.1, 0.2), (6.3, 0.08))
    out = tone(note("E6"), 0.45, attack=0.001, decay=9, harmonics=ring)
    mix_into(out, tone(note("B6"), 0.35, attack=0.001, decay=12, harmonics=ring), start_seconds=0.01, gain=0.5)
    return mix_into(out, noise(0.03, rng, 6000, attack=0.0005, decay=120), gain=0.3)


SOUNDS = {
    "shot": (shot, 0.55),
    "clink": (clink, 0.6),
}


def main():
    write_sounds(OUT, SOUNDS)


if __name__ == "__main__":
    main()
