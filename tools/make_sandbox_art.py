#!/usr/bin/env python3
"""Draws the sandbox's picture: a 64 x 64 orange sun with a darker rim and a soft edge, on a
transparent ground, written as an RGBA PNG to content/Resources/Sprites/sandbox/sun.png.

The centre pixel is exactly (255, 160, 40), which the sandbox screenshot test looks for. Only the
standard library is used (zlib for the PNG stream). Run from anywhere:

    tools/make_sandbox_art.py
"""

import math
import struct
import zlib
from pathlib import Path

SIZE = 64
CORE = (255, 160, 40)
RIM = (200, 90, 20)
OUT = Path(__file__).resolve().parent.parent / "content" / "Resources" / "Sprites" / "sandbox" / "sun.png"


def pixel(x, y):
    """RGBA of the pixel whose centre is at (x + 0.5, y + 0.5)."""
    d = math.hypot(x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2)
    radius = SIZE / 2 - 2
    alpha = max(0.0, min(1.0, radius - d + 0.5))  # one pixel of antialiasing at the edge
    rim = max(0.0, min(1.0, (d - (radius - 6)) / 3))
    colour = [round(c + (r - c) * rim) for c, r in zip(CORE, RIM)]
    return bytes(colour + [round(alpha * 255)])


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    rows = [b"".join(pixel(x, y) for x in range(SIZE)) for y in range(SIZE)]
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_bytes(png(SIZE, SIZE, rows))
    print(f"wrote {OUT}")


if __name__ == "__main__":
    main()
