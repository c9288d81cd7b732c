#!/usr/bin/env python3
"""Synthesises the shared game sounds into content/common/sounds/ as 16-bit mono WAV files at 22050 Hz.

Every run writes the same bytes: the noise comes from a seeded generator. Run it from anywhere:
    python3 tools/make_sounds.py [OUTPUT_DIR]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
SEED = 22050  # each sound draws its noise from its own generator with this seed
TAU = 2.0 * math.pi


def note(name):
    """The frequency of a note such as 'C5' or 'F#4', A4 being 440 Hz."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semitone -= 1
        rest = rest[1:]
    return 440.0 * 2.0 ** ((semitone + 12 * (int(rest) - 4)) / 12.0)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(target, source, start_seconds=0.0, gain=1.0, wrap=False):
    """Adds source into target; with wrap, what runs past the end comes round to the start (seamless loops)."""
    offset = int(start_seconds * RATE)
    for i, s in enumerate(source):
        j = offset + i
        if wrap:
            j %= len(target)
        elif j >= len(target):
            break
        target[j] += s * gain
    return target


def envelope(n, attack, decay_rate, release=0.01):
    """Attack in seconds, then an exponential decay (per second), with a short fade at the very end."""
    out = []
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    for i in range(n):
        t = i / RATE
        level = min(1.0, i / a) * math.exp(-decay_rate * max(0.0, t - attack))
        if i > n - r:
            level *= (n - i) / r
        out.append(level)
    return out


def tone(freq, seconds, attack=0.005, decay=6.0, harmonics=((1, 1.0),), glide_to=None, vibrato=(0.0, 0.0)):
    """A tone of a few sine partials; glide_to sweeps the pitch exponentially over the tone."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out = []
    phase = 0.0
    depth, speed = vibrato
    for i in range(n):
        t = i / RATE
        f = freq if glide_to is None else freq * (glide_to / freq) ** (i / n)
        f *= 1.0 + depth * math.sin(TAU * speed * t)
        phase += TAU * f / RATE
        s = sum(amp * math.sin(k * phase) for k, amp in harmonics)
        out.append(s * env[i])
    return out


def noise(seconds, rng, cutoff_from, cutoff_to=None, attack=0.005, decay=10.0):
    """Noise through a one-pole low-pass whose cutoff sweeps from cutoff_from to cutoff_to Hz."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    cutoff_to = cutoff_from if cutoff_to is None else cutoff_to
    out = []
    y = 0.0
    for i in range(n):
        fc = cutoff_from * (cutoff_to / cutoff_from) ** (i / n)
        k = 1.0 - math.exp(-TAU * fc / RATE)
        y += k * (rng.uniform(-1.0, 1.0) - y)
        out.append(y * env[i])
    return out


def band_noise(seconds, rng, low_from, low_to, width, shape):
    """Noise between two low-passes (a band), its centre sweeping; shape(t) in 0..1 gives the loudness."""
    n = int(seconds * RATE)
    out = []
    lo = hi = 0.0
    for i in range(n):
        f = low_from * (low_to / low_from) ** (i / n)
        k_lo = 1.0 - math.exp(-TAU * f / RATE)
        k_hi = 1.0 - math.exp(-TAU * f * width / RATE)
        x = rng.uniform(-1.0, 1.0)
        lo += k_lo * (x - lo)
        hi += k_hi * (x - hi)
        out.append((hi - lo) * shape(i / n))
    return out


def normalise(samples, peak):
    top = max(1e-9, max(abs(s) for s in samples))
    return [s * peak / top for s in samples]


def fade_edges(samples, seconds=0.003):
    n = min(len(samples) // 2, max(1, int(seconds * RATE)))
    for i in range(n):
        samples[i] *= i / n
        samples[-1 - i] *= i / n
    return samples


def click(rng):
    out = tone(2200, 0.04, attack=0.001, decay=120, harmonics=((1, 1.0), (2, 0.3)))
    return mix_into(out, noise(0.01, rng, 6000, attack=0.0005, decay=400), gain=0.3)


def pop(rng):
    out = tone(900, 0.12, attack=0.002, decay=35, glide_to=280, harmonics=((1, 1.0), (2, 0.15)))
    return mix_into(out, noise(0.015, rng, 3000, attack=0.001, decay=250), gain=0.2)


def coin(rng):
    bright = ((1, 1.0), (2, 0.35), (3, 0.15))
    out = silence(0.45)
    mix_into(out, tone(note("B5"), 0.09, attack=0.002, decay=8, harmonics=bright))
    mix_into(out, tone(note("E6"), 0.36, attack=0.002, decay=9, harmonics=bright), start_seconds=0.08)
    return out


def attach(rng):
    out = tone(150, 0.22, attack=0.003, decay=22, glide_to=70)
    mix_into(out, tone(620, 0.05, attack=0.001, decay=70), gain=0.25)
    return mix_into(out, noise(0.12, rng, 500, 200, attack=0.002, decay=30), gain=0.35)


def steal(rng):
    zap = ((1, 1.0), (2, 0.5), (3, 0.33), (4, 0.25), (5, 0.2))
    out = tone(1500, 0.34, attack=0.004, decay=6, glide_to=180, harmonics=zap, vibrato=(0.03, 28))
    return [0.6 * s for s in out]


def hit(rng):
    out = tone(95, 0.28, attack=0.002, decay=18, glide_to=55)
    return mix_into(out, noise(0.2, rng, 1800, 300, attack=0.001, decay=30), gain=0.6)


def whoosh(rng):
    return band_noise(0.45, rng, 300, 1800, 2.5, lambda t: math.sin(math.pi * t) ** 2)


def win(rng):
    bell = ((1, 1.0), (2, 0.4), (3, 0.12))
    out = silence(1.0)
    for i, name in enumerate(["C5", "E5", "G5", "C6"]):
        last = i == 3
        mix_into(out, tone(note(name), 0.6 if last else 0.2, attack=0.004, decay=4 if last else 12, harmonics=bell),
                 start_seconds=0.1 * i)
    mix_into(out, tone(note("E6"), 0.5, attack=0.01, decay=5), start_seconds=0.3, gain=0.25)
    return out


def lose(rng):
    soft = ((1, 1.0), (2, 0.2))
    out = silence(0.8)
    mix_into(out, tone(note("G4"), 0.3, attack=0.01, decay=4, harmonics=soft))
    mix_into(out, tone(note("D4"), 0.55, attack=0.01, decay=4, glide_to=note("D4") * 0.94, harmonics=soft),
             start_seconds=0.28)
    return out


def level_start(rng):
    out = silence(0.8)
    mix_into(out, band_noise(0.35, rng, 400, 2500, 2.0, lambda t: t * t * (1 - t) * 4), gain=0.5)
    chime = ((1, 1.0), (2, 0.3), (4, 0.08))
    mix_into(out, tone(note("G5"), 0.4, attack=0.003, decay=7, harmonics=chime), start_seconds=0.28)
    mix_into(out, tone(note("D6"), 0.5, attack=0.003, decay=6, harmonics=chime), start_seconds=0.36)
    return out


def music_loop(rng):
    """Twelve seconds of soft pads and a plucked arpeggio over C, A minor, F and G, looping without a seam."""
    chords = [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]]
    bar = 3.0
    out = silence(bar * len(chords))
    warm = ((1, 1.0), (2, 0.12))
    for c, chord in enumerate(chords):
        start = c * bar
        for name in chord:
            pad = tone(note(name), bar + 0.8, attack=0.6, decay=0.9, harmonics=warm, vibrato=(0.002, 4.5))
            mix_into(out, pad, start_seconds=start, gain=0.22, wrap=True)
        bass = tone(note(chord[0]) / 2, bar, attack=0.02, decay=1.5)
        mix_into(out, bass, start_seconds=start, gain=0.3, wrap=True)
        root = chord[0]
        pattern = chord + [root[:-1] + str(int(root[-1]) + 1)]
        for step in range(6):
            f = note(pattern[[0, 1, 2, 3, 2, 1][step]]) * 2
            pluck = tone(f, 0.9, attack=0.004, decay=5, harmonics=((1, 1.0), (2, 0.25), (3, 0.08)))
            mix_into(out, pluck, start_seconds=start + step * 0.5, gain=0.16 + 0.02 * rng.random(), wrap=True)
    return out


# name: (maker, peak level); effects peak near full scale, the music bed stays soft.
SOUNDS = {
    "click": (click, 0.6),
    "pop": (pop, 0.7),
    "coin": (coin, 0.7),
    "attach": (attach, 0.75),
    "steal": (steal, 0.65),
    "hit": (hit, 0.85),
    "whoosh": (whoosh, 0.6),
    "win": (win, 0.7),
    "lose": (lose, 0.65),
    "level_start": (level_start, 0.65),
    "music_loop": (music_loop, 0.35),
}


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def write_sounds(folder, sounds, looped=()):
    """Writes each of `sounds` (name: (maker, peak)) into `folder` as NAME.wav, every one from the same seed;
    all but the `looped` ones fade in and out over a few milliseconds so that they start and end clean."""
    os.makedirs(folder, exist_ok=True)
    for name, (maker, peak) in sounds.items():
        samples = normalise(maker(random.Random(SEED)), peak)
        if name not in looped:
            samples = fade_edges(samples)
        write_wav(os.path.join(folder, name + ".wav"), samples)
        print(f"{name}.wav  {len(samples) / RATE:.2f} s")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content", "common", "sounds")
    write_sounds(folder, SOUNDS, looped=("music_loop",))


if __name__ == "__main__":
    main()
