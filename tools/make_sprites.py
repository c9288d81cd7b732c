#!/usr/bin/env python3
"""Draws the interface's own sprites: white shapes with soft edges that the game tints."""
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


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "rounded.png"), 128, 128, rounded_rect(128, 40))
    write_png(os.path.join(OUT, "pill.png"), 64, 64, rounded_rect(64, 31))
    write_png(os.path.join(OUT, "circle.png"), 128, 128, circle(128))


if __name__ == "__main__":
    main()
