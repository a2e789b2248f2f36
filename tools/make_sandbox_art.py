#!/usr/bin/env python3
"""Draws the sandbox's picture: a 64 x 64 orange sun with a darker rim and a soft edge, on a
transparent ground, written as an RGBA PNG to content/Resources/Sprites/sandbox/sun.png.

The centre pixel is exactly (255, 160, 40), which the sandbox screenshot test looks for. Only the
standard library is used (zlib for the PNG stream). Run from anywhere:

    tools/make_sandbox_art.py
"""

import math
from pathlib import Path

from png_square import write_square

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


def main():
    write_square(OUT, SIZE, pixel)


if __name__ == "__main__":
    main()
