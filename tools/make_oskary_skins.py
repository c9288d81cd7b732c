#!/usr/bin/env python3
"""Writes the gi colours the Oskary swordsman can buy: the shop list, the looks, and a picture of each.

Each picture is the swordsman's bust: his head with its red band over the gi, tied with a dark belt.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_sprites import write_png  # noqa: E402

ROOT = os.path.join(HERE, "..", "content", "oskary")
SIZE = 128

# (ID, gi colour, price); the first is owned from the start. A clean level pays forty.
SKINS = [
    ("indigo", "#3a6df0", 0),
    ("crimson", "#e0344f", 30),
    ("jade", "#22b873", 50),
    ("saffron", "#f5a623", 80),
    ("plum", "#8e4fd6", 120),
    ("snow", "#f2f4f8", 160),
    ("night", "#2a2d3a", 220),
]


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def bust(gi):
    skin = rgb("#ffcf9e")
    band = rgb("#e0344f")
    hair = rgb("#2b2250")
    belt = rgb("#2b2250")
    body = rgb(gi)
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            u, v = x + 0.5, y + 0.5
            colour = None
            # The gi: a rounded block widening to the shoulders, its belt across it.
            if 64 <= v <= 124:
                half = 26 + min(v - 64, 14) * 1.2
                if abs(u - 64) <= half:
                    colour = belt if 104 <= v <= 112 else body
                    # The gi's V collar shows the skin.
                    if v < 92 and abs(u - 64) < (92 - v) * 0.45:
                        colour = skin
            # The head, with hair on top and the band round it.
            d = math.hypot(u - 64, v - 42)
            if d <= 24:
                colour = hair if v < 30 else band if v < 37 else skin
            if colour is not None:
                row.append(colour + (255,))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    os.makedirs(os.path.join(ROOT, "sprites"), exist_ok=True)
    header = "# Written by tools/make_oskary_skins.py\n"
    for skin_id, colour, _ in SKINS:
        write_png(os.path.join(ROOT, "sprites", f"gi_{skin_id}.png"), SIZE, SIZE, bust(colour))
        write(os.path.join(ROOT, "sprites", f"gi_{skin_id}.yaml"),
              f"{header}type: Sprite\n_texture: oskary/sprites/gi_{skin_id}.png\n_size: [{SIZE}, {SIZE}]\n")
        write(os.path.join(ROOT, "skins", f"{skin_id}.yaml"),
              f"{header}type: SkinDataColorSO\nID: {skin_id}\nColor: \"{colour}\"\n")
    entries = []
    for k, (skin_id, _, price) in enumerate(SKINS):
        owned = "IsPrepurchased: true, " if k == 0 else ""
        entries.append(f"  - {{ID: {skin_id}, {owned}Price: {price}, PreviewSprite: oskary/sprites/gi_{skin_id}.yaml}}")
    write(os.path.join(ROOT, "skins", "shop.yaml"),
          f"{header}# The skin shop, in shop order: the indigo gi is owned from the start.\n"
          "type: SkinPurchaseDataManagerSO\nSkinDataList:\n" + "\n".join(entries) + "\n")
    looks = ", ".join(f"oskary/skins/{skin_id}.yaml" for skin_id, _, _ in SKINS)
    write(os.path.join(ROOT, "skins", "looks.yaml"),
          f"{header}# The colours the swordsman's gi can take.\ntype: SkinDataManagerSO\nSkinDataList: [{looks}]\n")


if __name__ == "__main__":
    main()
