#!/usr/bin/env python3
"""Draws the game's icon: a lit, arched doorway with a keyhole in it, on a rounded square of
night blue, written as a 256 x 256 RGBA PNG to desktop/adventure.png (the desktop entry's icon).

Every shape is a signed distance, so the edges are antialiased without supersampling. Only the
standard library is used (zlib for the PNG stream). Run from anywhere:

    tools/make_icon.py
"""

import math
from pathlib import Path

from png_square import write_square

SIZE = 256
OUT = Path(__file__).resolve().parent.parent / "desktop" / "adventure.png"

NIGHT_TOP = (28, 44, 78)
NIGHT_BOTTOM = (12, 18, 36)
FRAME = (92, 62, 40)
LIGHT_TOP = (255, 222, 140)
LIGHT_BOTTOM = (240, 150, 60)
KEYHOLE = (40, 26, 20)


def rounded_square(x, y, half, radius):
    """Distance to a square of half-side `half` centred on the icon, corners rounded by `radius`."""
    qx = abs(x - SIZE / 2) - (half - radius)
    qy = abs(y - SIZE / 2) - (half - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def arch(x, y, cx, top, bottom, half_width):
    """Distance to a doorway: a rectangle from the spring line down to `bottom`, under a half disc."""
    spring = top + half_width
    if y < spring:
        return math.hypot(x - cx, y - spring) - half_width
    return max(abs(x - cx) - half_width, y - bottom)


def keyhole(x, y, cx, cy):
    """Distance to a keyhole: a disc over a tapering slot."""
    disc = math.hypot(x - cx, y - cy) - 11
    t = min(max((y - cy) / 34, 0.0), 1.0)
    slot = max(abs(x - cx) - (5 + 5 * t), cy - y, y - (cy + 34))
    return min(disc, slot)


def coverage(distance):
    """How much of a pixel a shape covers, from the distance at the pixel's centre."""
    return max(0.0, min(1.0, 0.5 - distance))


def mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def pixel(x, y):
    px, py = x + 0.5, y + 0.5
    colour = mix(NIGHT_TOP, NIGHT_BOTTOM, py / SIZE)
    colour = mix(colour, FRAME, coverage(arch(px, py, 128, 40, 220, 62)))
    light = mix(LIGHT_TOP, LIGHT_BOTTOM, (py - 52) / 168)
    colour = mix(colour, light, coverage(arch(px, py, 128, 52, 220, 50)))
    colour = mix(colour, KEYHOLE, coverage(keyhole(px, py, 128, 128)))
    alpha = coverage(rounded_square(px, py, 124, 36))
    return bytes([round(c) for c in colour] + [round(alpha * 255)])


def main():
    write_square(OUT, SIZE, pixel)


if __name__ == "__main__":
    main()
