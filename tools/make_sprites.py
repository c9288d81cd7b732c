#!/usr/bin/env python3
"""Draws the interface's own sprites: white shapes with soft edges that the game tints, and the flags of the
country names."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "content", "common", "sprites")


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples, top row first."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def mix(a, b, t):
    """The colour a fraction t of the way from a to b, per channel, rounded."""
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def shape(size, distance):
    """A white picture whose alpha covers where distance(x, y) < 0, with a one-pixel soft edge."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            d = distance(x + 0.5, y + 0.5)
            a = max(0.0, min(1.0, 0.5 - d))
            row.append((255, 255, 255, int(round(a * 255))))
        rows.append(row)
    return rows


def rounded_rect(size, radius):
    def distance(x, y):
        qx = abs(x - size / 2) - (size / 2 - radius)
        qy = abs(y - size / 2) - (size / 2 - radius)
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius

    return shape(size, distance)


def circle(size):
    return shape(size, lambda x, y: math.hypot(x - size / 2, y - size / 2) - size / 2 + 1)


# Flags as bands of colour: (direction, colours) with "v" for vertical bands, "h" for horizontal ones; a
# "disc" draws a centred disc on a plain field, a "cross" an off-centre cross.
FLAGS = {
    "france": ("v", ["#0055a4", "#ffffff", "#ef4135"]),
    "italy": ("v", ["#009246", "#ffffff", "#ce2b37"]),
    "belgium": ("v", ["#2d2926", "#fdda24", "#ef3340"]),
    "ireland": ("v", ["#169b62", "#ffffff", "#ff883e"]),
    "germany": ("h", ["#000000", "#dd0000", "#ffce00"]),
    "netherlands": ("h", ["#ae1c28", "#ffffff", "#21468b"]),
    "spain": ("h", ["#aa151b", "#f1bf00", "#f1bf00", "#aa151b"]),
    "poland": ("h", ["#ffffff", "#dc143c"]),
    "japan": ("disc", ["#ffffff", "#bc002d"]),
    "sweden": ("cross", ["#006aa7", "#fecc02"]),
}


def rgb(colour):
    return tuple(int(colour[i : i + 2], 16) for i in (1, 3, 5))


def flag(kind, colours, width=96, height=64):
    """A flag with a one-pixel soft rounded corner, so that it sits well on any panel."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            if kind == "v":
                c = colours[min(len(colours) - 1, x * len(colours) // width)]
            elif kind == "h":
                c = colours[min(len(colours) - 1, y * len(colours) // height)]
            elif kind == "disc":
                inside = math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2) < height * 0.3
                c = colours[1] if inside else colours[0]
            else:
                on_cross = abs(x + 0.5 - width * 0.375) < height / 10 or abs(y + 0.5 - height / 2) < height / 10
                c = colours[1] if on_cross else colours[0]
            qx = abs(x + 0.5 - width / 2) - (width / 2 - 6)
            qy = abs(y + 0.5 - height / 2) - (height / 2 - 6)
            d = math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - 6
            row.append(rgb(c) + (int(round(max(0.0, min(1.0, 0.5 - d)) * 255)),))
        rows.append(row)
    return rows


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "rounded.png"), 128, 128, rounded_rect(128, 40))
    write_png(os.path.join(OUT, "pill.png"), 64, 64, rounded_rect(64, 31))
    write_png(os.path.join(OUT, "circle.png"), 128, 128, circle(128))
    flags = os.path.join(OUT, "flags")
    os.makedirs(flags, exist_ok=True)
    for name, (kind, colours) in FLAGS.items():
        write_png(os.path.join(flags, name + ".png"), 96, 64, flag(kind, colours))
        with open(os.path.join(flags, name + ".yaml"), "w") as f:
            f.write(f"type: Sprite\n_texture: common/sprites/flags/{name}.png\n_size: [96, 64]\n")


if __name__ == "__main__":
    main()
