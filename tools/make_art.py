#!/usr/bin/python3
"""Draws the chapter's pictures: backgrounds, props, items, portraits, the user interface, and
the puzzle tiles and pieces.

Every picture is vector drawing with pycairo in one look: a small palette of dusk blues and
violets against warm lamp ambers, soft rounded shapes with a thin ink line, fog and glows as
translucent layers. Each is then reduced to an 8-bit palette PNG by pngquant without dithering,
which keeps flat colours flat and the files small. Backgrounds are drawn at half the
1920 x 1080 reference (960 x 540) with a NAME.sprite.json beside them that sets 50 pixels per
unit, so they cover the same world size as a full-size picture at the default 100.

The list of pictures is tools/art_manifest.json: entries of {"path", "size", "kind", "look"};
a "tiles" entry with "grid": [cols, rows] is one picture cut into NAME_0 ... NAME_N, row-major.
Random choices use fixed seeds, so running the tool again writes the same files.

Needs Debian's python3-cairo and pngquant. Run from anywhere:

    tools/make_art.py                 every picture of the manifest
    tools/make_art.py --sheet FILE    also a contact sheet of them all, to look at
    tools/make_art.py --only TEXT     only the entries whose path contains TEXT
"""

import argparse
import json
import math
import os
import random
import subprocess
import sys
import tempfile

import cairo

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "content", "Resources")
MANIFEST = os.path.join(ROOT, "tools", "art_manifest.json")
BACKGROUND_SCALE = 0.5


# Palette --------------------------------------------------------------------------------------

def rgb(hex_colour, alpha=1.0):
    h = hex_colour.lstrip("#")
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, alpha)


def fade(colour, alpha):
    return colour[:3] + (alpha,)


def blend(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


NIGHT0, NIGHT1, NIGHT2 = rgb("#0a0c28"), rgb("#171b3c"), rgb("#262b56")
DUSK, VIOLET, LILAC = rgb("#39386c"), rgb("#524485"), rgb("#7a6aa8")
MIST, MIST_LIGHT = rgb("#a9b3dc"), rgb("#d6dbf0")
WALL, WALL_LIGHT, WALL_DARK = rgb("#3d3b66"), rgb("#545083"), rgb("#2a2848")
ROOF = rgb("#2a2448")
WOOD_DARK, WOOD, WOOD_LIGHT = rgb("#3a2830"), rgb("#5e4038"), rgb("#86604a")
WALNUT = rgb("#4a2e2a")
AMBER, LAMP, GLOW = rgb("#ffbe62"), rgb("#ff9848"), rgb("#ffe0a0")
CREAM, PAPER, PAPER_DARK = rgb("#f5e8cc"), rgb("#eadbb8"), rgb("#cdb890")
INK = rgb("#2a1f33")
BRASS, BRASS_LIGHT, BRASS_DARK = rgb("#c99b4c"), rgb("#ecc878"), rgb("#8a6332")
COPPER = rgb("#b8683e")
PLUM, PLUM_DARK = rgb("#5a3058"), rgb("#361c38")
GREEN, LEAF, LEAF_DARK = rgb("#3f6a50"), rgb("#62905e"), rgb("#2a4a3e")
ROSE, RED, PINK = rgb("#c95b6c"), rgb("#b33c3c"), rgb("#eaa0a8")
YELLOW, COAT = rgb("#f2c444"), rgb("#f5c23c")
BLUE, BLUE_LIGHT = rgb("#4a68b0"), rgb("#8aa6dc")
WHITE, BLACK = rgb("#f3f1f6"), rgb("#15121f")
SKIN, SKIN_SHADE = rgb("#f2d0b6"), rgb("#dca88e")
SEPIA, SEPIA_LIGHT, SEPIA_DARK = rgb("#b89670"), rgb("#e4cfa8"), rgb("#6e5238")
STONE, STONE_LIGHT, STONE_DARK = rgb("#6d6f94"), rgb("#9294b4"), rgb("#4a4a6c")
MOSS = rgb("#5f7d5a")
GLASS = rgb("#b8d0ee", 0.35)
FIRE = rgb("#ff7a3a")
MOON = rgb("#f0ecd8")


# Paths and paint ------------------------------------------------------------------------------

def rrect(c, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    c.new_sub_path()
    c.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    c.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    c.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    c.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    c.close_path()


def ellipse(c, cx, cy, rx, ry):
    c.save()
    c.translate(cx, cy)
    c.scale(max(rx, 1e-3), max(ry, 1e-3))
    c.new_sub_path()
    c.arc(0, 0, 1, 0, 2 * math.pi)
    c.restore()


def circle(c, cx, cy, r):
    c.new_sub_path()
    c.arc(cx, cy, r, 0, 2 * math.pi)


def poly(c, pts, close=True):
    c.move_to(*pts[0])
    for p in pts[1:]:
        c.line_to(*p)
    if close:
        c.close_path()


def smooth(c, pts, close=True, tension=0.5, join=False):
    """A curve through the points (Catmull-Rom as Bezier segments); with `join` it continues
    the current path instead of starting a new one."""
    n = len(pts)
    (c.line_to if join else c.move_to)(*pts[0])
    last = n if close else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if close or i > 0 else pts[0]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if close or i + 2 < n else pts[-1]
        k = tension / 3
        c.curve_to(p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k,
                   p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k, p2[0], p2[1])
    if close:
        c.close_path()


def blob(c, cx, cy, rx, ry, wobble=0.15, points=9, seed=1):
    rng = random.Random(seed)
    pts = []
    for i in range(points):
        a = 2 * math.pi * i / points
        k = 1 + rng.uniform(-wobble, wobble)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    smooth(c, pts)


def star_path(c, cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + math.pi * i / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    poly(c, pts)


def heart_path(c, cx, cy, s):
    """A heart `s` wide, centred at (cx, cy)."""
    c.move_to(cx, cy + 0.42 * s)
    c.curve_to(cx - 0.15 * s, cy + 0.28 * s, cx - 0.52 * s, cy + 0.05 * s, cx - 0.5 * s, cy - 0.18 * s)
    c.curve_to(cx - 0.48 * s, cy - 0.44 * s, cx - 0.12 * s, cy - 0.5 * s, cx, cy - 0.25 * s)
    c.curve_to(cx + 0.12 * s, cy - 0.5 * s, cx + 0.48 * s, cy - 0.44 * s, cx + 0.5 * s, cy - 0.18 * s)
    c.curve_to(cx + 0.52 * s, cy + 0.05 * s, cx + 0.15 * s, cy + 0.28 * s, cx, cy + 0.42 * s)
    c.close_path()


def gear_path(c, cx, cy, r, teeth, depth=0.14):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (1, 2) else r * (1 - depth)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    poly(c, pts)


def linear(x0, y0, x1, y1, stops):
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for at, colour in stops:
        g.add_color_stop_rgba(at, *colour)
    return g


def radial(cx, cy, r0, r1, stops):
    g = cairo.RadialGradient(cx, cy, r0, cx, cy, r1)
    for at, colour in stops:
        g.add_color_stop_rgba(at, *colour)
    return g


def source(c, paint):
    if isinstance(paint, tuple):
        c.set_source_rgba(*paint)
    else:
        c.set_source(paint)


def paint(c, fill=None, line=None, width=2.0):
    """Fills and/or strokes the current path, then clears it."""
    if fill is not None:
        source(c, fill)
        if line is not None:
            c.fill_preserve()
        else:
            c.fill()
    if line is not None:
        source(c, line)
        c.set_line_width(width)
        c.set_line_join(cairo.LINE_JOIN_ROUND)
        c.set_line_cap(cairo.LINE_CAP_ROUND)
        c.stroke()
    c.new_path()


def stroke(c, pts, colour, width, close=False, curve=False):
    (smooth if curve else poly)(c, pts, close)
    paint(c, line=colour, width=width)


# The picture being drawn, when it is a prop: glows stop at its edges so that none is cut off.
BOUNDS = [None]


def glow(c, cx, cy, r, colour, alpha=0.6, rings=4):
    """A halo of a few flat translucent rings: stepped on purpose, which keeps to the flat look
    and to a small palette where a smooth gradient would band."""
    if BOUNDS[0]:
        w, h = BOUNDS[0]
        r = min(r, cx, cy, w - cx, h - cy)
    if r <= 0:
        return
    step = 1 - (1 - min(alpha, 0.95)) ** (1 / rings)
    for i in range(rings):
        circle(c, cx, cy, r * (1 - i / rings))
        paint(c, fade(colour, step))


def shade(c, colour, light, x0, y0, x1, y1):
    """A gentle light-to-shadow gradient across a shape: `light` at (x0, y0), `colour` beyond."""
    return linear(x0, y0, x1, y1, [(0, light), (1, colour)])


def fog(c, width, y, thick, alpha, seed, colour=MIST_LIGHT, count=7):
    """A bank of fog: overlapping flat ellipses, each a faint rim around a denser middle."""
    rng = random.Random(seed)
    for i in range(count):
        x = width * (i + rng.uniform(-0.3, 0.3)) / (count - 1)
        rx = width / count * rng.uniform(0.9, 1.5)
        ry = thick * rng.uniform(0.6, 1.0)
        cy = y + rng.uniform(-thick / 3, thick / 3)
        ellipse(c, x, cy, rx, ry * 0.6)
        paint(c, fade(colour, alpha * 0.3))
        ellipse(c, x, cy + ry * 0.1, rx * 0.65, ry * 0.3)
        paint(c, fade(colour, alpha * 0.25))


def stars(c, width, height, count, seed, colour=MOON):
    rng = random.Random(seed)
    for i in range(count):
        x, y = rng.uniform(0, width), rng.uniform(0, height)
        r = rng.choice((1.2, 1.6, 2.2, 3.0))
        if r > 2.5:
            glow(c, x, y, r * 5, colour, 0.25)
        circle(c, x, y, r)
        paint(c, fade(colour, rng.uniform(0.5, 1.0)))


def punch(c, path_fn):
    """Cuts the path out of what is drawn so far (a hole shows what lies behind the picture)."""
    c.save()
    path_fn()
    c.set_operator(cairo.OPERATOR_CLEAR)
    c.fill()
    c.restore()


def line_width(w, h, k=1.0):
    return max(1.5, min(w, h) / 45 * k)


# Building blocks ------------------------------------------------------------------------------

def sky(c, w, h, top=NIGHT0, low=VIOLET, horizon=0.75):
    c.rectangle(0, 0, w, h)
    paint(c, linear(0, 0, 0, h * horizon, [(0, top), (0.55, NIGHT2), (1, low)]))


def moon(c, x, y, r):
    """A crescent moon with a faint halo (the dark part is cut away, showing the sky)."""
    glow(c, x, y, r * 3, MOON, 0.18, 3)
    c.push_group()
    circle(c, x, y, r)
    paint(c, MOON)
    c.set_operator(cairo.OPERATOR_CLEAR)
    circle(c, x + r * 0.55, y - r * 0.35, r * 0.92)
    c.fill()
    c.set_operator(cairo.OPERATOR_OVER)
    c.pop_group_to_source()
    c.paint()


def hills(c, w, h, y, colour, amp, seed, bottom=None):
    rng = random.Random(seed)
    pts = [(-50, bottom or h + 10)]
    n = 7
    for i in range(n + 1):
        pts.append((-50 + (w + 100) * i / n, y + rng.uniform(-amp, amp)))
    pts.append((w + 50, bottom or h + 10))
    c.move_to(*pts[0])
    smooth(c, pts[1:-1], close=False, join=True)
    c.line_to(*pts[-1])
    c.close_path()
    paint(c, colour)


def window_glow(c, x, y, w, h, on=True, round_top=False, panes=True):
    if on:
        glow(c, x + w / 2, y + h / 2, max(w, h) * 1.2, AMBER, 0.25)
    if round_top:
        c.move_to(x, y + h)
        c.line_to(x, y + w / 2)
        c.arc(x + w / 2, y + w / 2, w / 2, math.pi, 0)
        c.line_to(x + w, y + h)
        c.close_path()
    else:
        rrect(c, x, y, w, h, min(w, h) * 0.12)
    paint(c, linear(x, y, x, y + h, [(0, GLOW), (1, AMBER)]) if on else NIGHT2, ROOF, max(2, w / 14))
    if panes:
        stroke(c, [(x + w / 2, y + (w / 2 if round_top else 0)), (x + w / 2, y + h)], ROOF, max(2, w / 16))
        stroke(c, [(x, y + h * 0.55), (x + w, y + h * 0.55)], ROOF, max(2, w / 16))


def crooked_house(c, cx, base, s, lights=1, dawn=0.0):
    """The house on the hill: a leaning body, a steep roof, a round tower with its amber window.
    `s` is the height of the body; `lights` how many of its other windows are lit (0..4)."""
    wall = blend(WALL, rgb("#8a7090"), dawn)
    roof = blend(ROOF, rgb("#4a3450"), dawn)
    bw = s * 1.15
    x0 = cx - bw / 2
    lean = s * 0.06
    poly(c, [(x0, base), (x0 + bw, base), (x0 + bw + lean, base - s), (x0 + lean * 0.5, base - s)])
    paint(c, wall, INK, s / 60)
    poly(c, [(x0 - s * 0.12, base - s + 4), (x0 + bw * 0.5 + lean, base - s * 1.62), (x0 + bw + lean + s * 0.14, base - s + 4)])
    paint(c, roof, INK, s / 60)
    rrect(c, x0 + bw * 0.68, base - s * 1.75, s * 0.12, s * 0.45, 3)
    paint(c, roof, INK, s / 70)
    # The tower on the left, taller than the house, its round window glowing.
    tw = s * 0.42
    tx = x0 - tw * 0.55
    rrect(c, tx, base - s * 1.55, tw, s * 1.55, tw * 0.12)
    paint(c, wall, INK, s / 60)
    poly(c, [(tx - tw * 0.18, base - s * 1.5), (tx + tw / 2 + s * 0.04, base - s * 2.35), (tx + tw * 1.18, base - s * 1.5)])
    paint(c, roof, INK, s / 60)
    wx, wy, wr = tx + tw / 2, base - s * 1.2, tw * 0.26
    glow(c, wx, wy, wr * 3.2, AMBER, 0.35)
    circle(c, wx, wy, wr)
    paint(c, radial(wx, wy, 0, wr, [(0, GLOW), (1, AMBER)]), ROOF, s / 50)
    stroke(c, [(wx - wr, wy), (wx + wr, wy)], ROOF, s / 70)
    stroke(c, [(wx, wy - wr), (wx, wy + wr)], ROOF, s / 70)
    spots = [(0.18, 0.3), (0.6, 0.28), (0.18, 0.62), (0.78, 0.62)]
    for i, (fx, fy) in enumerate(spots):
        window_glow(c, x0 + bw * fx + lean * (1 - fy), base - s + s * fy, s * 0.17, s * 0.22, i < lights)
    rrect(c, x0 + bw * 0.44, base - s * 0.34, s * 0.18, s * 0.34, s * 0.08)
    paint(c, roof, INK, s / 70)


def stepping_stones(c, x_far, y_far, x_near, y_near, count, size, seed, colour=STONE):
    rng = random.Random(seed)
    for i in range(count):
        k = i / (count - 1)
        x = x_far + (x_near - x_far) * k + math.sin(k * 5) * size * 1.5 * k
        y = y_far + (y_near - y_far) * (k ** 1.6)
        s = size * (0.3 + 0.7 * k)
        blob(c, x + rng.uniform(-s * 0.3, s * 0.3), y, s, s * 0.32, 0.12, 8, seed + i)
        paint(c, shade(c, colour, STONE_LIGHT, x, y - s * 0.3, x, y + s * 0.3), fade(INK, 0.5), max(1.5, s / 18))


def lantern(c, cx, cy, r, lit=True):
    if lit:
        glow(c, cx, cy, r * 3, LAMP, 0.4)
    rrect(c, cx - r * 0.35, cy - r * 1.2, r * 0.7, r * 0.25, 3)
    paint(c, WOOD_DARK, INK, r / 14)
    rrect(c, cx - r * 0.35, cy + r * 0.95, r * 0.7, r * 0.25, 3)
    paint(c, WOOD_DARK, INK, r / 14)
    ellipse(c, cx, cy, r * 0.85, r)
    paint(c, radial(cx, cy - r * 0.2, 0, r, [(0, GLOW), (0.5, AMBER), (1, LAMP)]) if lit else PAPER_DARK, INK, r / 14)
    for k in (-0.5, 0, 0.5):
        ellipse(c, cx, cy, r * 0.85 * (1 - abs(k) * 1.2) + 0.1, r)
        paint(c, line=fade(rgb("#d0643a"), 0.6), width=r / 20)
    for k in (-0.45, 0.45):
        stroke(c, [(cx - r * 0.8 * math.cos(math.asin(k)), cy + r * k), (cx + r * 0.8 * math.cos(math.asin(k)), cy + r * k)],
               fade(rgb("#d0643a"), 0.5), r / 22)


def flame(c, cx, base, w, h):
    glow(c, cx, base - h * 0.5, h * 1.4, AMBER, 0.5)
    c.move_to(cx, base - h)
    c.curve_to(cx + w * 0.6, base - h * 0.45, cx + w * 0.55, base, cx, base)
    c.curve_to(cx - w * 0.55, base, cx - w * 0.6, base - h * 0.45, cx, base - h)
    paint(c, linear(cx, base - h, cx, base, [(0, AMBER), (0.6, LAMP), (1, FIRE)]))
    c.move_to(cx, base - h * 0.55)
    c.curve_to(cx + w * 0.28, base - h * 0.25, cx + w * 0.22, base, cx, base)
    c.curve_to(cx - w * 0.22, base, cx - w * 0.28, base - h * 0.25, cx, base - h * 0.55)
    paint(c, GLOW)


def candle(c, cx, base, w, h, lit=False):
    ellipse(c, cx, base - h * 0.06, w * 1.1, h * 0.07)
    paint(c, BRASS, INK, w / 12)
    rrect(c, cx - w * 0.4, base - h * 0.9, w * 0.8, h * 0.85, w * 0.15)
    paint(c, shade(c, PAPER_DARK, WHITE, cx - w * 0.4, 0, cx + w * 0.4, 0), INK, w / 14)
    stroke(c, [(cx, base - h * 0.9), (cx, base - h * 0.98)], INK, w / 12)
    if lit:
        flame(c, cx, base - h * 0.95, w * 0.5, h * 0.35)


def key_shape(c, x, y, length, bow, colour=BRASS, bit=True, ribbon=None, rabbit=False):
    """A key lying along +x from its bow at (x, y)."""
    lw = max(1.5, length / 40)
    stroke(c, [(x + bow * 0.8, y), (x + length, y)], INK, length * 0.09 + lw * 2)
    stroke(c, [(x + bow * 0.8, y), (x + length, y)], colour, length * 0.09)
    if bit:
        rrect(c, x + length * 0.78, y, length * 0.1, length * 0.16, 2)
        paint(c, colour, INK, lw)
        rrect(c, x + length * 0.9, y, length * 0.08, length * 0.11, 2)
        paint(c, colour, INK, lw)
    if rabbit:
        for dx in (-0.35, 0.35):
            ellipse(c, x + bow * dx * 0.9 - bow * 0.05, y - bow * 1.05, bow * 0.22, bow * 0.62)
            paint(c, colour, INK, lw)
    circle(c, x, y, bow)
    paint(c, shade(c, colour, blend(colour, WHITE, 0.35), x - bow, y - bow, x + bow, y + bow), INK, lw)
    punch(c, lambda: circle(c, x, y, bow * 0.42))
    circle(c, x, y, bow * 0.42)
    paint(c, line=INK, width=lw)
    if rabbit:
        circle(c, x - bow * 0.18, y - bow * 0.1, bow * 0.07)
        paint(c, INK)
    if ribbon:
        # A bow tied round the shank just past the bow of the key, its tails trailing down.
        bx = x + bow * 1.5
        for side in (-1, 1):
            ellipse(c, bx + side * bow * 0.55, y - bow * 0.35, bow * 0.5, bow * 0.3)
            paint(c, ribbon, INK, lw)
            poly(c, [(bx, y), (bx + side * bow * 0.5, y + bow * 1.1), (bx + side * bow * 0.15, y + bow * 0.95)])
            paint(c, ribbon, INK, lw)
        circle(c, bx, y - bow * 0.1, bow * 0.2)
        paint(c, ribbon, INK, lw)


def brass_rim(c, x, y, w, h, r, width, glow_colour=None):
    rrect(c, x, y, w, h, r)
    paint(c, line=BRASS_DARK, width=width * 1.6)
    rrect(c, x, y, w, h, r)
    paint(c, line=glow_colour or BRASS, width=width)


def wood_planks(c, x, y, w, h, colour, count, vertical=False, seed=3):
    rng = random.Random(seed)
    c.rectangle(x, y, w, h)
    paint(c, colour)
    for i in range(1, count):
        if vertical:
            px = x + w * i / count
            stroke(c, [(px, y), (px, y + h)], fade(INK, 0.45), max(1.5, w / count / 30))
        else:
            py = y + h * i / count
            stroke(c, [(x, py), (x + w, py)], fade(INK, 0.45), max(1.5, h / count / 30))
    for i in range(count * 2):
        gx = x + rng.uniform(0.05, 0.95) * w
        gy = y + rng.uniform(0.05, 0.95) * h
        if vertical:
            stroke(c, [(gx, gy), (gx + rng.uniform(-3, 3), gy + h / count * 0.6)], fade(WOOD_LIGHT, 0.25), 2)
        else:
            stroke(c, [(gx, gy), (gx + w / count * 0.6, gy + rng.uniform(-3, 3))], fade(WOOD_LIGHT, 0.25), 2)


def moonbeam(c, x_top, w_top, x_bottom, w_bottom, top, bottom, alpha=0.14):
    poly(c, [(x_top, top), (x_top + w_top, top), (x_bottom + w_bottom, bottom), (x_bottom, bottom)])
    paint(c, linear(0, top, 0, bottom, [(0, fade(MIST_LIGHT, alpha)), (1, fade(MIST_LIGHT, 0))]))


def dust_motes(c, x0, y0, x1, y1, count, seed, colour=MIST_LIGHT):
    rng = random.Random(seed)
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.uniform(1.5, 4)
        circle(c, x, y, r)
        paint(c, fade(colour, rng.uniform(0.25, 0.6)))


def vignette(c, w, h, strength=0.55):
    c.rectangle(0, 0, w, h)
    g = cairo.RadialGradient(w / 2, h / 2, min(w, h) * 0.35, w / 2, h / 2, max(w, h) * 0.75)
    g.add_color_stop_rgba(0, 0, 0, 0, 0)
    g.add_color_stop_rgba(1, *fade(NIGHT0, strength))
    c.set_source(g)
    c.fill()


def rose_wallpaper(c, x, y, w, h, base, seed):
    c.rectangle(x, y, w, h)
    paint(c, base)
    rng = random.Random(seed)
    step = 120
    for row in range(int(h / step) + 2):
        for col in range(int(w / step) + 2):
            px = x + col * step + (step / 2 if row % 2 else 0)
            py = y + row * step
            circle(c, px, py, 14)
            paint(c, fade(ROSE, 0.18))
            for a in (0.6, 2.5, 4.4):
                ellipse(c, px + math.cos(a) * 22, py + math.sin(a) * 22, 10, 5)
                paint(c, fade(LEAF, 0.14))
            stroke(c, [(px, py + 60 - step), (px + 10 * rng.uniform(-1, 1), py - 20)], fade(LEAF, 0.1), 3)
    for col in range(int(w / step) + 1):
        px = x + col * step + step / 4
        stroke(c, [(px, y), (px, y + h)], fade(INK, 0.06), 2)


def bookshelf(c, x, y, w, h, rows, seed, gap=None):
    rng = random.Random(seed)
    rrect(c, x, y, w, h, 8)
    paint(c, WOOD_DARK, INK, 3)
    inner = 18
    row_h = (h - inner * 2) / rows
    colours = [RED, BLUE, GREEN, PLUM, BRASS_DARK, rgb("#6a4a7a"), rgb("#8a4a3a"), rgb("#3a5a7a")]
    for r in range(rows):
        top = y + inner + r * row_h
        c.rectangle(x + inner, top, w - inner * 2, row_h - 10)
        paint(c, rgb("#24182a"))
        bx = x + inner + 4
        while bx < x + w - inner - 30:
            bw = rng.uniform(18, 34)
            bh = row_h - 10 - rng.uniform(6, 30)
            if gap and r == gap[0] and gap[1] <= bx - x <= gap[2]:
                bx += bw
                continue
            rrect(c, bx, top + row_h - 10 - bh, bw - 3, bh, 3)
            paint(c, rng.choice(colours), INK, 2)
            stroke(c, [(bx + 4, top + row_h - 10 - bh * 0.8), (bx + bw - 7, top + row_h - 10 - bh * 0.8)], fade(BRASS_LIGHT, 0.6), 2)
            bx += bw
        c.rectangle(x + inner - 6, top + row_h - 12, w - inner * 2 + 12, 12)
        paint(c, WOOD, INK, 2)


def gear_drawing(c, cx, cy, r, teeth, holes=0, colour=BRASS, spokes=True, lw=3, light=BRASS_LIGHT):
    gear_path(c, cx, cy, r, teeth)
    paint(c, shade(c, colour, light, cx - r, cy - r, cx + r, cy + r), INK, lw)
    circle(c, cx, cy, r * 0.72)
    paint(c, line=fade(BRASS_DARK, 0.8), width=lw)
    if spokes:
        for i in range(holes if holes else 0):
            a = -math.pi / 2 + 2 * math.pi * i / holes
            hx, hy = cx + math.cos(a) * r * 0.45, cy + math.sin(a) * r * 0.45
            circle(c, hx, hy, r * 0.14)
            paint(c, BRASS_DARK, INK, lw * 0.8)
    circle(c, cx, cy, r * 0.16)
    paint(c, BRASS_DARK, INK, lw)


def rabbit_figure(c, cx, cy, s, colour=WHITE, line=INK, crumpled=False):
    """A sitting folded-paper rabbit `s` tall, centred on its body."""
    lw = max(1.5, s / 40)
    poly(c, [(cx - s * 0.32, cy + s * 0.42), (cx + s * 0.36, cy + s * 0.42), (cx + s * 0.28, cy - s * 0.02),
             (cx, cy - s * 0.12), (cx - s * 0.3, cy + 0.02 * s)])
    paint(c, colour, line, lw)
    stroke(c, [(cx, cy - s * 0.12), (cx + 0.02 * s, cy + s * 0.42)], fade(line, 0.35), lw * 0.7)
    poly(c, [(cx - s * 0.22, cy - s * 0.02), (cx + s * 0.2, cy - s * 0.05), (cx + s * 0.14, cy - s * 0.3),
             (cx - s * 0.02, cy - s * 0.36), (cx - s * 0.2, cy - s * 0.26)])
    paint(c, colour, line, lw)
    poly(c, [(cx - s * 0.14, cy - s * 0.3), (cx - s * 0.2, cy - s * 0.72), (cx - s * 0.04, cy - s * 0.34)])
    paint(c, colour, line, lw)
    if crumpled:
        poly(c, [(cx + s * 0.02, cy - s * 0.33), (cx + s * 0.14, cy - s * 0.55), (cx + s * 0.3, cy - s * 0.5),
                 (cx + s * 0.12, cy - s * 0.3)])
    else:
        poly(c, [(cx + s * 0.0, cy - s * 0.33), (cx + s * 0.06, cy - s * 0.74), (cx + s * 0.12, cy - s * 0.3)])
    paint(c, colour, line, lw)
    circle(c, cx - s * 0.08, cy - s * 0.18, s * 0.025)
    paint(c, INK)
    circle(c, cx + s * 0.07, cy - s * 0.19, s * 0.025)
    paint(c, INK)


def ghost_figure(c, cx, cy, s, seed=5):
    """The Mistling: a small shy ghost of fog `s` tall with two lantern-light eyes."""
    glow(c, cx, cy, s * 0.7, MIST, 0.35)
    rng = random.Random(seed)
    c.move_to(cx - s * 0.3, cy + s * 0.3)
    c.curve_to(cx - s * 0.36, cy - s * 0.2, cx - s * 0.22, cy - s * 0.46, cx, cy - s * 0.46)
    c.curve_to(cx + s * 0.22, cy - s * 0.46, cx + s * 0.36, cy - s * 0.2, cx + s * 0.3, cy + s * 0.3)
    for i in range(4):
        x1 = cx + s * 0.3 - (i + 1) * s * 0.15
        c.curve_to(x1 + s * 0.1, cy + s * (0.42 + rng.uniform(-0.03, 0.05)), x1 + s * 0.05, cy + s * 0.28, x1, cy + s * 0.34)
    c.close_path()
    paint(c, linear(cx, cy - s * 0.5, cx, cy + s * 0.45, [(0, fade(MIST_LIGHT, 0.95)), (1, fade(MIST, 0.55))]),
          fade(WHITE, 0.6), max(1.5, s / 80))
    # A wisp of a shawl round the shoulders, and a small shy mouth.
    c.move_to(cx - s * 0.3, cy + s * 0.02)
    c.curve_to(cx - s * 0.12, cy - s * 0.06, cx + s * 0.12, cy - s * 0.06, cx + s * 0.3, cy + s * 0.02)
    c.curve_to(cx + s * 0.26, cy + s * 0.12, cx + s * 0.1, cy + s * 0.2, cx + s * 0.02, cy + s * 0.26)
    c.curve_to(cx - s * 0.04, cy + s * 0.16, cx - s * 0.2, cy + s * 0.12, cx - s * 0.3, cy + s * 0.02)
    c.close_path()
    paint(c, fade(LILAC, 0.75), fade(WHITE, 0.4), max(1.5, s / 100))
    ellipse(c, cx, cy - s * 0.12, s * 0.025, s * 0.02)
    paint(c, fade(NIGHT1, 0.6))
    for dx in (-0.1, 0.1):
        glow(c, cx + dx * s, cy - s * 0.22, s * 0.1, AMBER, 0.8)
        circle(c, cx + dx * s, cy - s * 0.22, s * 0.04)
        paint(c, GLOW)


# Backgrounds (drawn in the 1920 x 1080 reference) ----------------------------------------------

W, H = 1920, 1080


def bg_menu(c):
    sky(c, W, H)
    stars(c, W, 620, 90, 11)
    moon(c, 1760, 150, 56)
    hills(c, W, H, 700, rgb("#2c2a5a"), 40, 2)
    fog(c, W, 720, 90, 0.22, 3)
    hills(c, W, H, 800, rgb("#211f46"), 30, 4)
    # The hill the house stands on, and the house.
    c.move_to(-100, H)
    c.curve_to(500, 900, 850, 660, 1150, 650)
    c.curve_to(1450, 640, 1700, 700, 2000, 760)
    c.line_to(2000, H)
    c.close_path()
    paint(c, rgb("#1b1a3c"))
    # The house stands between the title (x < 990) and the buttons (x > 1300).
    crooked_house(c, 1160, 660, 190, lights=1)
    stepping_stones(c, 1170, 680, 980, 1040, 9, 80, 7)
    fog(c, W, 880, 110, 0.3, 8)
    fog(c, W, 1020, 120, 0.35, 9)
    vignette(c, W, H, 0.5)


def bg_opening(c):
    sky(c, W, H, NIGHT0, DUSK, 0.8)
    stars(c, W, 500, 60, 21)
    hills(c, W, H, 640, rgb("#24224c"), 30, 22)
    crooked_house(c, 1020, 640, 150, lights=0)
    fog(c, W, 650, 120, 0.4, 23)
    # The path runs up to the gate between two stone posts.
    c.move_to(760, H)
    c.curve_to(880, 900, 920, 820, 940, 760)
    c.line_to(1000, 760)
    c.curve_to(1040, 840, 1160, 960, 1300, H)
    c.close_path()
    paint(c, rgb("#2e2e58"))
    stepping_stones(c, 970, 780, 1000, 1050, 7, 120, 24)
    for x in (640, 1250):
        rrect(c, x, 430, 90, 470, 10)
        paint(c, shade(c, STONE_DARK, STONE, x, 0, x + 90, 0), INK, 4)
        rrect(c, x - 14, 410, 118, 40, 8)
        paint(c, STONE, INK, 4)
    # The gate: two wooden leaves standing ajar.
    for x0, x1 in ((730, 950), (1250, 1040)):
        for i in range(5):
            px = x0 + (x1 - x0) * (i + 0.5) / 5
            rrect(c, px - 11, 560 - (8 if i % 2 else 0), 22, 330, 8)
            paint(c, WOOD_DARK, INK, 3)
        for y in (610, 820):
            stroke(c, [(x0, y), (x1, y + 10)], INK, 24)
            stroke(c, [(x0, y), (x1, y + 10)], WOOD, 18)
    # The lantern on its hook.
    stroke(c, [(685, 410), (685, 360), (560, 360), (560, 400)], INK, 8)
    lantern(c, 560, 470, 58)
    fog(c, W, 900, 150, 0.4, 25)
    fog(c, W, 1060, 140, 0.45, 26)
    vignette(c, W, H, 0.6)


def bg_garden(c):
    sky(c, W, H, NIGHT1, DUSK, 0.4)
    stars(c, W, 160, 25, 31)
    # The house wall across the back, with the porch in the middle.
    c.rectangle(0, 180, W, 560)
    paint(c, linear(0, 180, 0, 740, [(0, WALL_DARK), (1, WALL)]))
    for i in range(14):
        stroke(c, [(0, 220 + i * 38), (W, 220 + i * 38)], fade(INK, 0.18), 3)
    poly(c, [(-40, 200), (W + 40, 200), (W + 40, 150), (-40, 150)])
    paint(c, ROOF, INK, 4)
    window_glow(c, 300, 300, 150, 200, True)
    window_glow(c, 1500, 300, 150, 200, False)
    # Porch: a roof on two posts over the doorway (the door stands at x 810-1110), steps below.
    c.save()
    c.translate(0, -40)
    rrect(c, 800, 330, 320, 470, 12)
    paint(c, rgb("#1a1630"), INK, 3)
    poly(c, [(760, 300), (1160, 300), (1220, 360), (700, 360)])
    paint(c, WOOD_DARK, INK, 4)
    for x in (740, 1150):
        rrect(c, x, 350, 30, 440, 6)
        paint(c, WOOD, INK, 3)
    c.restore()
    # Ivy climbing the wall.
    for x0, seed in ((80, 35), (1240, 36), (1800, 37)):
        rng = random.Random(seed)
        for k in range(26):
            x, y = x0 + rng.uniform(-70, 70), 200 + rng.uniform(0, 520) * (1 - k / 40)
            c.save()
            c.translate(x, y)
            c.rotate(rng.uniform(-0.8, 0.8))
            heart_path(c, 0, 0, 34)
            c.restore()
            paint(c, LEAF_DARK if k % 3 else GREEN, fade(INK, 0.4), 2)
    # Ground, path, well, rose bushes, the pond's bank.
    c.rectangle(0, 740, W, 340)
    paint(c, linear(0, 740, 0, H, [(0, rgb("#2c3c52")), (1, rgb("#1c263a"))]))
    c.move_to(860, 830)
    c.curve_to(840, 900, 760, 980, 700, H)
    c.line_to(1240, H)
    c.curve_to(1160, 980, 1080, 900, 1060, 830)
    c.close_path()
    paint(c, rgb("#3a3e62"))
    stepping_stones(c, 960, 850, 960, 1050, 6, 110, 32)
    for i in range(3):
        rrect(c, 770 - i * 30, 740 + i * 26, 380 + i * 60, 28, 6)
        paint(c, STONE if i % 2 else STONE_LIGHT, INK, 3)
    rng = random.Random(38)
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(800, 1060)
        if 680 < x < 1240:
            continue
        for k in (-1, 0, 1):
            stroke(c, [(x, y), (x + k * 14 + rng.uniform(-4, 4), y - rng.uniform(30, 60))], fade(LEAF, 0.7), 4)
    # The well on the right.
    rrect(c, 1500, 720, 220, 170, 20)
    paint(c, shade(c, STONE_DARK, STONE, 1500, 0, 1720, 0), INK, 4)
    for i in range(4):
        stroke(c, [(1500, 760 + i * 34), (1720, 760 + i * 34)], fade(INK, 0.35), 3)
    ellipse(c, 1610, 720, 112, 26)
    paint(c, rgb("#141226"), INK, 4)
    for x in (1510, 1700):
        rrect(c, x, 560, 18, 170, 4)
        paint(c, WOOD, INK, 3)
    poly(c, [(1480, 570), (1610, 500), (1740, 570)])
    paint(c, ROOF, INK, 4)
    for x, y, s in ((560, 770, 1.0), (1300, 780, 0.9), (1820, 820, 1.1), (120, 800, 0.8)):
        for k in range(5):
            blob(c, x + (k - 2) * 40 * s, y - (k % 2) * 30 * s, 70 * s, 55 * s, 0.2, 9, int(x) + k)
            paint(c, LEAF_DARK if k % 2 else GREEN, fade(INK, 0.5), 3)
        for k in range(6):
            rx, ry = x + (k - 2.5) * 34 * s, y - 40 * s + (k % 3) * 22 * s
            circle(c, rx, ry, 13 * s)
            paint(c, ROSE, fade(INK, 0.6), 2)
            circle(c, rx, ry, 5 * s)
            paint(c, RED)
    # The pond's bank, with reeds; the pond itself is a picture of its own.
    ellipse(c, 380, 915, 300, 100)
    paint(c, rgb("#243044"))
    rng = random.Random(39)
    for k in range(14):
        a = math.pi * (0.85 + 1.3 * k / 13)
        x, y = 380 + math.cos(a) * 290, 915 + math.sin(a) * 95
        stroke(c, [(x, y), (x + rng.uniform(-12, 12), y - rng.uniform(60, 110))], LEAF_DARK, 6)
        if k % 3 == 0:
            ellipse(c, x + 4, y - 100, 7, 22)
            paint(c, WOOD, INK, 2)
    fog(c, W, 760, 90, 0.25, 33)
    fog(c, W, 1000, 120, 0.3, 34)
    vignette(c, W, H, 0.5)


def bg_hall(c):
    rose_wallpaper(c, 0, 0, W, 760, rgb("#4a3e62"), 41)
    c.rectangle(0, 0, W, 60)
    paint(c, WOOD_DARK)
    c.rectangle(0, 700, W, 60)
    paint(c, WOOD, INK, 3)
    # Floorboards in perspective.
    c.rectangle(0, 760, W, 320)
    paint(c, linear(0, 760, 0, H, [(0, rgb("#3e2c34")), (1, rgb("#2a1e28"))]))
    for i in range(-8, 9):
        stroke(c, [(960 + i * 120, 760), (960 + i * 300, H)], fade(INK, 0.4), 3)
    ellipse(c, 960, 930, 520, 90)
    paint(c, fade(PLUM, 0.7), fade(BRASS_DARK, 0.6), 5)
    ellipse(c, 960, 930, 440, 70)
    paint(c, line=fade(ROSE, 0.4), width=4)
    # A tall window over the stairs with moonlight falling across the floor (the hidden door is
    # in the wallpaper on the left, at x 170-430).
    rrect(c, 1460, 130, 150, 310, 18)
    paint(c, linear(0, 130, 0, 440, [(0, rgb("#2a3470")), (1, rgb("#4a5a9a"))]), WOOD_DARK, 10)
    stroke(c, [(1535, 130), (1535, 440)], WOOD_DARK, 7)
    stroke(c, [(1460, 290), (1610, 290)], WOOD_DARK, 7)
    moonbeam(c, 1460, 150, 900, 600, 440, 1000, 0.14)
    dust_motes(c, 1000, 200, 1600, 900, 70, 42)
    # Door frames where the doors stand: left, centre and the hidden seam to the right of centre.
    for x, w in ((440, 260), (840, 260)):
        rrect(c, x - 20, 250, w + 40, 470, 16)
        paint(c, WOOD_DARK, INK, 4)
    # The staircase on the right climbing into the dark.
    for i in range(9):
        x = 1480 + i * 46
        y = 760 - i * 70
        c.rectangle(x, y - 70, W - x, 70)
        paint(c, rgb("#3a2a34") if i % 2 else rgb("#443240"), INK, 3)
    poly(c, [(1440, 760), (1900, 120), (1920, 120), (1920, 200), (1490, 790)])
    paint(c, WOOD_DARK, INK, 4)
    for i in range(9):
        x = 1480 + i * 46
        stroke(c, [(x, 740 - i * 70), (x, 650 - i * 70)], WOOD, 8)
    # The top of the stairs goes up into the dark.
    circle(c, 1920, 0, 520)
    paint(c, radial(1920, 0, 0, 520, [(0, fade(NIGHT0, 0.95)), (0.5, fade(NIGHT0, 0.7)), (1, fade(NIGHT0, 0))]))
    vignette(c, W, H, 0.6)


def bg_study(c):
    c.rectangle(0, 0, W, 780)
    paint(c, linear(0, 0, 0, 780, [(0, rgb("#2e3458")), (1, rgb("#3f4470"))]))
    for i in range(0, W, 80):
        stroke(c, [(i, 0), (i, 780)], fade(INK, 0.08), 3)
    c.rectangle(0, 780, W, 300)
    paint(c, linear(0, 780, 0, H, [(0, rgb("#3a2a30")), (1, rgb("#241a24"))]))
    for i in range(1, 6):
        stroke(c, [(0, 780 + i * 60), (W, 780 + i * 60)], fade(INK, 0.35), 3)
    # The window with lace curtains over the desk, between the book shelf (x 64-576) and the
    # painting's frame (x 1035-1365).
    rrect(c, 650, 110, 340, 380, 22)
    paint(c, linear(0, 110, 0, 490, [(0, NIGHT1), (1, rgb("#3a4a88"))]), WOOD_DARK, 12)
    moon(c, 910, 200, 34)
    stroke(c, [(820, 110), (820, 490)], WOOD_DARK, 9)
    stroke(c, [(650, 300), (990, 300)], WOOD_DARK, 9)
    for side in (0, 1):
        x = 630 if side == 0 else 920
        c.move_to(x, 92)
        c.line_to(x + 90, 92)
        c.curve_to(x + 70, 300, x + (90 if side else 30), 400, x + (80 if side else 14), 515)
        c.line_to(x, 515)
        c.close_path()
        paint(c, fade(WHITE, 0.35), fade(WHITE, 0.5), 3)
        for k in range(5):
            circle(c, x + 45, 140 + k * 76, 12)
            paint(c, line=fade(WHITE, 0.4), width=3)
    moonbeam(c, 660, 320, 540, 640, 490, 1060, 0.12)
    # The writing desk.
    rrect(c, 600, 600, 720, 50, 8)
    paint(c, WOOD, INK, 4)
    for x in (620, 1250):
        rrect(c, x, 640, 50, 300, 6)
        paint(c, WOOD_DARK, INK, 4)
    rrect(c, 780, 650, 360, 110, 6)
    paint(c, WOOD_DARK, INK, 3)
    # The green banker's lamp on the desk.
    glow(c, 695, 560, 190, AMBER, 0.28)
    rrect(c, 685, 520, 14, 80, 4)
    paint(c, BRASS, INK, 3)
    ellipse(c, 692, 600, 50, 12)
    paint(c, BRASS, INK, 3)
    c.move_to(620, 540)
    c.curve_to(630, 490, 760, 490, 770, 540)
    c.close_path()
    paint(c, GREEN, INK, 4)
    ellipse(c, 695, 542, 75, 10)
    paint(c, GLOW)
    # The bookshelf on the left and the globe on the right.
    bookshelf(c, 60, 470, 500, 470, 3, 43)
    circle(c, 1560, 700, 110)
    paint(c, radial(1530, 670, 10, 120, [(0, BLUE_LIGHT), (1, BLUE)]), INK, 4)
    for k in range(3):
        blob(c, 1530 + k * 40, 660 + k * 30, 40, 28, 0.25, 7, 44 + k)
        paint(c, fade(LEAF, 0.85))
    c.arc(1560, 700, 130, math.pi * 0.6, math.pi * 2.4)
    paint(c, line=BRASS, width=8)
    stroke(c, [(1560, 830), (1560, 900)], BRASS_DARK, 14)
    ellipse(c, 1560, 910, 80, 20)
    paint(c, WOOD_DARK, INK, 3)
    rrect(c, 1700, 420, 220, 400, 10)
    paint(c, line=WOOD_DARK, width=16)
    vignette(c, W, H, 0.55)


def bg_greenhouse(c):
    sky(c, W, H, NIGHT0, DUSK, 1.0)
    stars(c, W, 400, 40, 51)
    moon(c, 960, 150, 55)
    # The glass house: a pointed roof of panes over walls of panes.
    frame = rgb("#2a3a46")
    panes = [(x, y) for x in range(0, W, 240) for y in (260, 560)]
    for x, y in panes:
        rrect(c, x + 10, y + 10, 220, 280, 6)
        paint(c, fade(MIST_LIGHT, 0.16))
    poly(c, [(0, 260), (960, 30), (W, 260)])
    paint(c, line=frame, width=18)
    for i in range(1, 8):
        stroke(c, [(960, 30), (i * 240, 260)], frame, 10)
        stroke(c, [(960, 30), (W - i * 240, 260)], frame, 10)
    for x in range(0, W + 1, 240):
        stroke(c, [(x, 260), (x, 860)], frame, 14)
    for y in (260, 560, 860):
        stroke(c, [(0, y), (W, y)], frame, 14)
    fog(c, W, 420, 180, 0.25, 52, MIST)
    # Hanging ferns.
    for x in (300, 820, 1400, 1700):
        stroke(c, [(x, 260), (x, 380)], INK, 3)
        ellipse(c, x, 400, 50, 26)
        paint(c, WOOD, INK, 3)
        for k in range(7):
            a = math.pi * (0.15 + 0.7 * k / 6)
            stroke(c, [(x, 400), (x + math.cos(a) * 120 - 60 * math.cos(a), 400 + math.sin(a) * 160)], LEAF, 10, curve=True)
    # The floor and four flower beds.
    c.rectangle(0, 860, W, 220)
    paint(c, linear(0, 860, 0, H, [(0, rgb("#2e3a4a")), (1, rgb("#1a2230"))]))
    beds = ((120, ROSE), (560, WHITE), (1000, YELLOW), (1440, BLUE_LIGHT))
    for i, (x, colour) in enumerate(beds):
        rrect(c, x, 820, 380, 110, 14)
        paint(c, WOOD_DARK, INK, 4)
        rng = random.Random(53 + i)
        for k in range(9):
            fx = x + 25 + k * 40
            fy = 800 - rng.uniform(0, 40)
            stroke(c, [(fx, 830), (fx + rng.uniform(-10, 10), fy)], LEAF_DARK, 6)
            circle(c, fx, fy, 16)
            paint(c, colour, fade(INK, 0.6), 2)
            circle(c, fx, fy, 6)
            paint(c, YELLOW if colour != YELLOW else AMBER)
    fog(c, W, 1000, 100, 0.3, 54)
    vignette(c, W, H, 0.55)


def bg_attic(c):
    c.rectangle(0, 0, W, H)
    paint(c, rgb("#2a2546"))
    # Slanted roof beams on both sides.
    poly(c, [(0, 0), (620, 0), (0, 620)])
    paint(c, rgb("#1e1a34"))
    poly(c, [(W, 0), (W - 620, 0), (W, 620)])
    paint(c, rgb("#1e1a34"))
    for k in range(5):
        stroke(c, [(0, 620 - k * 140), (620 - k * 140, 0)], WOOD_DARK, 26)
        stroke(c, [(W, 620 - k * 140), (W - 620 + k * 140, 0)], WOOD_DARK, 26)
    wood_planks(c, 0, 820, W, 260, rgb("#3a2a30"), 5, False, 61)
    # The round window with moonlight.
    circle(c, 960, 300, 170)
    paint(c, radial(960, 300, 10, 170, [(0, rgb("#4a5aa0")), (1, NIGHT1)]), WOOD_DARK, 20)
    for a in range(4):
        ang = a * math.pi / 4
        stroke(c, [(960 - math.cos(ang) * 170, 300 - math.sin(ang) * 170), (960 + math.cos(ang) * 170, 300 + math.sin(ang) * 170)], WOOD_DARK, 8)
    moonbeam(c, 820, 280, 600, 720, 470, 1000, 0.12)
    # The shelf with three candles' places, the rocking horse, the sewing table.
    rrect(c, 1260, 430, 420, 26, 6)
    paint(c, WOOD, INK, 3)
    for x in (1300, 1620):
        poly(c, [(x, 456), (x + 30, 456), (x, 500)])
        paint(c, WOOD_DARK, INK, 3)
    rocking_horse(c, 300, 830, 0.75)
    rrect(c, 1360, 700, 360, 30, 8)
    paint(c, WOOD, INK, 4)
    for x in (1380, 1690):
        stroke(c, [(x, 730), (x, 880)], WOOD_DARK, 14)
    circle(c, 1450, 680, 22)
    paint(c, ROSE, INK, 3)
    stroke(c, [(1500, 690), (1600, 660)], fade(WHITE, 0.8), 3)
    dust_motes(c, 600, 200, 1300, 900, 60, 62)
    vignette(c, W, H, 0.6)


def rocking_horse(c, cx, floor, k):
    """A wooden rocking horse on curved rockers, its base at `floor`."""
    c.move_to(cx - 200 * k, floor - 20 * k)
    c.curve_to(cx - 100 * k, floor + 25 * k, cx + 100 * k, floor + 25 * k, cx + 200 * k, floor - 20 * k)
    paint(c, line=INK, width=24 * k)
    c.move_to(cx - 200 * k, floor - 20 * k)
    c.curve_to(cx - 100 * k, floor + 25 * k, cx + 100 * k, floor + 25 * k, cx + 200 * k, floor - 20 * k)
    paint(c, line=WOOD, width=16 * k)
    for x0, x1 in ((-90, -130), (-50, -70), (60, 80), (100, 140)):
        stroke(c, [(cx + x0 * k, floor - 170 * k), (cx + x1 * k, floor + 2 * k)], INK, 22 * k)
        stroke(c, [(cx + x0 * k, floor - 170 * k), (cx + x1 * k, floor + 2 * k)], PAPER_DARK, 15 * k)
    ellipse(c, cx, floor - 190 * k, 150 * k, 62 * k)
    paint(c, shade(c, PAPER_DARK, CREAM, cx, floor - 250 * k, cx, floor - 130 * k), INK, 4)
    # Neck and head reaching up and forward.
    poly(c, [(cx + 80 * k, floor - 230 * k), (cx + 150 * k, floor - 330 * k), (cx + 200 * k, floor - 300 * k),
             (cx + 150 * k, floor - 180 * k)])
    paint(c, CREAM, INK, 4)
    ellipse(c, cx + 200 * k, floor - 318 * k, 62 * k, 34 * k)
    paint(c, CREAM, INK, 4)
    poly(c, [(cx + 160 * k, floor - 346 * k), (cx + 170 * k, floor - 390 * k), (cx + 186 * k, floor - 348 * k)])
    paint(c, CREAM, INK, 3)
    circle(c, cx + 200 * k, floor - 328 * k, 7 * k)
    paint(c, INK)
    circle(c, cx + 252 * k, floor - 312 * k, 5 * k)
    paint(c, fade(INK, 0.6))
    for i in range(5):
        y = floor - (340 - i * 26) * k
        stroke(c, [(cx + (150 - i * 14) * k, y), (cx + (120 - i * 14) * k, y + 30 * k)], RED, 14 * k)
    stroke(c, [(cx - 150 * k, floor - 200 * k), (cx - 200 * k, floor - 130 * k), (cx - 190 * k, floor - 90 * k)], RED, 16 * k, curve=True)
    rrect(c, cx - 50 * k, floor - 256 * k, 90 * k, 30 * k, 10 * k)
    paint(c, rgb("#4a6ab0"), INK, 3)
    stroke(c, [(cx + 190 * k, floor - 300 * k), (cx + 30 * k, floor - 240 * k)], rgb("#8a4a3a"), 5 * k)


def bg_tower(c):
    c.rectangle(0, 0, W, H)
    paint(c, linear(0, 0, 0, H, [(0, rgb("#1e1c38")), (1, rgb("#2e2a4a"))]))
    # Brick ring of the tower.
    for row in range(0, 900, 90):
        for col in range(-1, 10):
            x = col * 220 + (110 if (row // 90) % 2 else 0)
            rrect(c, x + 6, row + 6, 208, 78, 12)
            paint(c, fade(WALL, 0.35))
    # The frosted round window high in the middle.
    circle(c, 960, 280, 230)
    paint(c, radial(960, 280, 20, 230, [(0, rgb("#b8c0e6")), (1, rgb("#5a64a0"))]), BRASS_DARK, 22)
    for a in range(12):
        ang = a * math.pi / 6
        stroke(c, [(960 + math.cos(ang) * 60, 280 + math.sin(ang) * 60), (960 + math.cos(ang) * 220, 280 + math.sin(ang) * 220)], BRASS_DARK, 6)
    circle(c, 960, 280, 60)
    paint(c, line=BRASS_DARK, width=8)
    fog(c, W, 300, 200, 0.12, 71)
    # The great still clockwork on both sides.
    for cx, cy, r, teeth in ((260, 420, 240, 24), (560, 760, 160, 16), (1660, 440, 260, 26), (1380, 780, 150, 14),
                             (130, 860, 120, 12), (1820, 850, 130, 12)):
        gear_drawing(c, cx, cy, r, teeth, 0, blend(BRASS_DARK, DUSK, 0.45), True, 5, blend(BRASS, DUSK, 0.4))
        for k in range(6):
            a = k * math.pi / 3
            stroke(c, [(cx + math.cos(a) * r * 0.18, cy + math.sin(a) * r * 0.18), (cx + math.cos(a) * r * 0.7, cy + math.sin(a) * r * 0.7)], blend(BRASS_DARK, NIGHT1, 0.4), r / 12)
    # The great central wheel's hub plate, where the heart belongs.
    circle(c, 960, 690, 200)
    paint(c, blend(BRASS_DARK, NIGHT1, 0.5), INK, 5)
    circle(c, 960, 690, 170)
    paint(c, line=fade(BRASS, 0.4), width=4)
    for k in range(8):
        a = k * math.pi / 4
        circle(c, 960 + math.cos(a) * 185, 690 + math.sin(a) * 185, 8)
        paint(c, BRASS_DARK, INK, 2)
    # The narrow wooden floor.
    wood_planks(c, 0, 880, W, 200, rgb("#3e2c30"), 4, False, 72)
    glow(c, 960, 300, 600, MIST_LIGHT, 0.1)
    vignette(c, W, H, 0.6)


def bg_ending(c):
    c.rectangle(0, 0, W, H)
    paint(c, linear(0, 0, 0, H * 0.72, [(0, rgb("#5f80c8")), (0.6, rgb("#c8a0c0")), (1, rgb("#f6c49a"))]))
    glow(c, 1500, 640, 520, rgb("#ffe0b0"), 0.6)
    circle(c, 1500, 640, 80)
    paint(c, rgb("#fff0d0"))
    hills(c, W, H, 700, rgb("#7a6a9a"), 40, 81)
    fog(c, W, 720, 80, 0.3, 82, rgb("#f8e8e8"))
    c.move_to(-100, H)
    c.curve_to(500, 900, 900, 620, 1250, 600)
    c.curve_to(1500, 590, 1700, 680, 2000, 740)
    c.line_to(2000, H)
    c.close_path()
    paint(c, rgb("#5a5080"))
    crooked_house(c, 1280, 612, 260, lights=4, dawn=0.8)
    stepping_stones(c, 1290, 640, 1000, 1040, 10, 90, 7, rgb("#9a94b8"))
    # Xiaoman waving from the path.
    girl_figure(c, 900, 1010, 300, wave=True)
    for x, y in ((500, 240), (560, 200), (640, 260)):
        stroke(c, [(x - 22, y - 10), (x, y), (x + 22, y - 10)], rgb("#3a3050"), 5, curve=True)
    fog(c, W, 1040, 90, 0.2, 83, rgb("#fff4f0"))


def girl_figure(c, cx, feet, s, wave=False, lantern=False):
    """Xiaoman standing, `s` tall, facing us: a yellow raincoat and a black bob."""
    lw = max(1.5, s / 70)
    for dx in (-0.07, 0.07):
        rrect(c, cx + dx * s - s * 0.03, feet - s * 0.3, s * 0.06, s * 0.3, s * 0.02)
        paint(c, BLACK, INK, lw)
    rrect(c, cx - s * 0.1, feet - s * 0.03, s * 0.08, s * 0.04, s * 0.02)
    paint(c, RED, INK, lw)
    rrect(c, cx + s * 0.02, feet - s * 0.03, s * 0.08, s * 0.04, s * 0.02)
    paint(c, RED, INK, lw)
    poly(c, [(cx - s * 0.2, feet - s * 0.26), (cx + s * 0.2, feet - s * 0.26), (cx + s * 0.11, feet - s * 0.66), (cx - s * 0.11, feet - s * 0.66)])
    paint(c, shade(c, COAT, rgb("#ffe07a"), cx - s * 0.2, 0, cx + s * 0.2, 0), INK, lw)
    for k in range(3):
        circle(c, cx, feet - s * (0.58 - k * 0.1), s * 0.012)
        paint(c, INK)
    # Arms: one down, one raised to wave.
    stroke(c, [(cx - s * 0.1, feet - s * 0.62), (cx - s * 0.18, feet - s * 0.38)], INK, s * 0.075)
    stroke(c, [(cx - s * 0.1, feet - s * 0.62), (cx - s * 0.18, feet - s * 0.38)], COAT, s * 0.06)
    hand = (cx + s * 0.26, feet - s * 0.86) if wave else (cx + s * 0.18, feet - s * 0.38)
    stroke(c, [(cx + s * 0.1, feet - s * 0.62), hand], INK, s * 0.075)
    stroke(c, [(cx + s * 0.1, feet - s * 0.62), hand], COAT, s * 0.06)
    circle(c, hand[0], hand[1], s * 0.035)
    paint(c, SKIN, INK, lw)
    if lantern:
        stroke(c, [hand, (hand[0], hand[1] + s * 0.08)], INK, lw)
        lantern(c, hand[0], hand[1] + s * 0.14, s * 0.06)
    hy = feet - s * 0.78
    circle(c, cx, hy, s * 0.13)
    paint(c, SKIN, INK, lw)
    c.move_to(cx - s * 0.15, hy + s * 0.08)
    c.curve_to(cx - s * 0.17, hy - s * 0.2, cx + s * 0.17, hy - s * 0.2, cx + s * 0.15, hy + s * 0.08)
    c.line_to(cx + s * 0.1, hy + s * 0.08)
    c.line_to(cx + s * 0.1, hy - s * 0.04)
    c.line_to(cx - s * 0.1, hy - s * 0.04)
    c.line_to(cx - s * 0.1, hy + s * 0.08)
    c.close_path()
    paint(c, BLACK, INK, lw)
    for dx in (-0.045, 0.045):
        circle(c, cx + dx * s, hy + s * 0.02, s * 0.012)
        paint(c, INK)
    c.arc(cx, hy + s * 0.05, s * 0.03, 0.2, math.pi - 0.2)
    paint(c, line=INK, width=lw)


# User interface -------------------------------------------------------------------------------

def tag_button(c, w, h, hole=True, seal=None):
    lw = line_width(w, h, 0.8)
    c.save()
    c.translate(w * 0.03, h * 0.08)
    rrect(c, 0, 0, w * 0.95, h * 0.86, h * 0.22)
    paint(c, fade(NIGHT0, 0.35))
    c.restore()
    rrect(c, w * 0.02, h * 0.04, w * 0.94, h * 0.84, h * 0.22)
    paint(c, shade(c, PAPER, CREAM, 0, 0, 0, h), rgb("#6a4a34"), lw)
    rrect(c, w * 0.02 + lw * 2.5, h * 0.04 + lw * 2.5, w * 0.94 - lw * 5, h * 0.84 - lw * 5, h * 0.18)
    paint(c, line=fade(rgb("#6a4a34"), 0.35), width=lw * 0.6)
    if hole:
        circle(c, w * 0.02 + h * 0.28, h * 0.46, h * 0.07)
        paint(c, fade(rgb("#6a4a34"), 0.8))
        stroke(c, [(w * 0.02 + h * 0.28, h * 0.46), (0, h * 0.2)], rgb("#b08a60"), lw * 0.7, curve=True)
    if seal:
        cx, cy, r = w * 0.49, h * 0.46, h * 0.27
        blob(c, cx, cy, r, r, 0.08, 10, 3)
        paint(c, seal, fade(INK, 0.5), lw * 0.6)
        circle(c, cx, cy, r * 0.62)
        paint(c, line=fade(WHITE, 0.45), width=lw * 0.6)


def ui_button(c, w, h):
    tag_button(c, w, h, hole=True)


def ui_button_small(c, w, h):
    tag_button(c, w, h, hole=False)


def ui_flag_zh(c, w, h):
    tag_button(c, w, h, hole=False, seal=rgb("#c23a32"))


def ui_flag_en(c, w, h):
    tag_button(c, w, h, hole=False, seal=rgb("#3a5aa8"))


def ui_panel(c, w, h):
    rng = random.Random(5)
    pts = []
    n = 28
    for i in range(n):
        t = i / n
        if t < 0.25:
            p = (w * 0.03 + (w * 0.94) * t / 0.25, h * 0.03)
        elif t < 0.5:
            p = (w * 0.97, h * 0.03 + h * 0.94 * (t - 0.25) / 0.25)
        elif t < 0.75:
            p = (w * 0.97 - w * 0.94 * (t - 0.5) / 0.25, h * 0.97)
        else:
            p = (w * 0.03, h * 0.97 - h * 0.94 * (t - 0.75) / 0.25)
        pts.append((p[0] + rng.uniform(-4, 4), p[1] + rng.uniform(-4, 4)))
    c.save()
    c.translate(8, 10)
    poly(c, pts)
    paint(c, fade(NIGHT0, 0.4))
    c.restore()
    poly(c, pts)
    paint(c, radial(w / 2, h / 2, 50, max(w, h) * 0.7, [(0, CREAM), (1, PAPER_DARK)]), rgb("#8a6a4a"), 3)
    stroke(c, [(w / 2, h * 0.05), (w / 2, h * 0.95)], fade(rgb("#8a6a4a"), 0.25), 4)
    stroke(c, [(w * 0.05, h / 2), (w * 0.95, h / 2)], fade(rgb("#8a6a4a"), 0.18), 3)
    # A faint clock face watermark.
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.32
    circle(c, cx, cy, r)
    paint(c, line=fade(rgb("#8a6a4a"), 0.12), width=6)
    for k in range(12):
        a = k * math.pi / 6
        stroke(c, [(cx + math.cos(a) * r * 0.82, cy + math.sin(a) * r * 0.82), (cx + math.cos(a) * r * 0.95, cy + math.sin(a) * r * 0.95)],
               fade(rgb("#8a6a4a"), 0.12), 5)
    stroke(c, [(cx, cy), (cx + r * 0.5, cy - r * 0.3)], fade(rgb("#8a6a4a"), 0.12), 6)
    stroke(c, [(cx, cy), (cx - r * 0.1, cy - r * 0.7)], fade(rgb("#8a6a4a"), 0.12), 4)


def ui_gear(c, w, h):
    s = min(w, h)
    gear_drawing(c, w / 2, h / 2, s * 0.42, 10, 0, BRASS, False, line_width(w, h, 0.8))
    punch(c, lambda: circle(c, w / 2, h / 2, s * 0.14))
    circle(c, w / 2, h / 2, s * 0.14)
    paint(c, line=INK, width=line_width(w, h, 0.8))


def ui_close(c, w, h):
    s = min(w, h)
    circle(c, w / 2, h / 2 + s * 0.03, s * 0.44)
    paint(c, fade(NIGHT0, 0.35))
    circle(c, w / 2, h / 2, s * 0.44)
    paint(c, shade(c, PAPER, CREAM, 0, 0, 0, h), rgb("#6a4a34"), line_width(w, h, 0.8))
    for a, b in (((0.32, 0.32), (0.68, 0.68)), ((0.68, 0.32), (0.32, 0.68))):
        stroke(c, [(w * a[0], h * a[1]), (w * b[0], h * b[1])], rgb("#5a3a2a"), s * 0.08)


def ui_bar(c, w, h):
    c.save()
    c.translate(0, h * 0.08)
    rrect(c, w * 0.02, h * 0.1, w * 0.96, h * 0.8, h * 0.4)
    paint(c, fade(NIGHT0, 0.45))
    c.restore()
    rrect(c, w * 0.02, h * 0.08, w * 0.96, h * 0.78, h * 0.38)
    paint(c, linear(0, 0, 0, h, [(0, rgb("#6a4434")), (0.5, WALNUT), (1, rgb("#2e1c1c"))]), INK, line_width(w, h, 0.6))
    rng = random.Random(8)
    for i in range(12):
        y = h * rng.uniform(0.2, 0.75)
        x = w * rng.uniform(0.1, 0.7)
        stroke(c, [(x, y), (x + w * rng.uniform(0.1, 0.25), y + rng.uniform(-2, 2))], fade(WOOD_LIGHT, 0.25), 2)
    rrect(c, w * 0.06, h * 0.16, w * 0.88, h * 0.08, h * 0.04)
    paint(c, fade(WHITE, 0.12))
    for x in (w * 0.07, w * 0.93):
        for y in (h * 0.3, h * 0.66):
            circle(c, x, y, h * 0.05)
            paint(c, radial(x - 2, y - 2, 0, h * 0.05, [(0, BRASS_LIGHT), (1, BRASS_DARK)]), INK, 1.5)


def slot(c, w, h, selected):
    s = min(w, h)
    if selected:
        rrect(c, 0, 0, w, h, s * 0.2)
        paint(c, radial(w / 2, h / 2, s * 0.3, s * 0.7, [(0, fade(AMBER, 0.0)), (0.6, fade(AMBER, 0.45)), (1, fade(AMBER, 0))]))
    rrect(c, s * 0.08, s * 0.08, w - s * 0.16, h - s * 0.16, s * 0.14)
    paint(c, radial(w / 2, h * 0.4, s * 0.1, s * 0.6, [(0, PLUM), (1, PLUM_DARK)]))
    rrect(c, s * 0.08, s * 0.08, w - s * 0.16, h - s * 0.16, s * 0.14)
    paint(c, line=fade(NIGHT0, 0.6), width=s * 0.06)
    brass_rim(c, s * 0.08, s * 0.08, w - s * 0.16, h - s * 0.16, s * 0.14, s * (0.05 if selected else 0.03),
              BRASS_LIGHT if selected else BRASS)
    if selected:
        rrect(c, s * 0.08, s * 0.08, w - s * 0.16, h - s * 0.16, s * 0.14)
        paint(c, line=fade(GLOW, 0.8), width=s * 0.015)


def ui_slot(c, w, h):
    slot(c, w, h, False)


def ui_slot_selected(c, w, h):
    slot(c, w, h, True)


def arrow(c, w, h, left):
    c.save()
    if left:
        c.translate(w, 0)
        c.scale(-1, 1)
    pts = [(w * 0.12, h * 0.42), (w * 0.5, h * 0.42), (w * 0.48, h * 0.2), (w * 0.92, h * 0.5),
           (w * 0.48, h * 0.8), (w * 0.5, h * 0.58), (w * 0.12, h * 0.58)]
    c.save()
    c.translate(2, 4)
    poly(c, pts)
    paint(c, fade(NIGHT0, 0.4))
    c.restore()
    poly(c, pts)
    paint(c, shade(c, BRASS, BRASS_LIGHT, 0, 0, 0, h), INK, line_width(w, h, 0.7))
    circle(c, w * 0.15, h * 0.5, h * 0.1)
    paint(c, BRASS_DARK, INK, line_width(w, h, 0.5))
    poly(c, [(w * 0.55, h * 0.5), (w * 0.5, h * 0.36), (w * 0.78, h * 0.5), (w * 0.5, h * 0.64)])
    paint(c, fade(BRASS_DARK, 0.6))
    c.restore()


def ui_arrow_left(c, w, h):
    arrow(c, w, h, True)


def ui_arrow_right(c, w, h):
    arrow(c, w, h, False)


def ui_bag(c, w, h):
    s = min(w, h)
    lw = line_width(w, h, 0.8)
    c.move_to(w * 0.2, h * 0.35)
    c.curve_to(w * 0.1, h * 0.9, w * 0.2, h * 0.92, w * 0.5, h * 0.92)
    c.curve_to(w * 0.8, h * 0.92, w * 0.9, h * 0.9, w * 0.8, h * 0.35)
    c.close_path()
    paint(c, shade(c, rgb("#9a7a5a"), rgb("#c8a47a"), 0, h * 0.3, 0, h), INK, lw)
    rrect(c, w * 0.56, h * 0.6, w * 0.18, h * 0.18, 4)
    paint(c, rgb("#6a7aa8"), INK, lw * 0.6)
    stroke(c, [(w * 0.58, h * 0.62), (w * 0.72, h * 0.62)], fade(WHITE, 0.6), lw * 0.4)
    # The flap with two rabbit ears.
    for dx, tilt in ((-0.12, -0.2), (0.12, 0.25)):
        ellipse(c, w * (0.5 + dx) + tilt * s * 0.1, h * 0.16, s * 0.08, s * 0.16)
        paint(c, rgb("#b08a64"), INK, lw)
        ellipse(c, w * (0.5 + dx) + tilt * s * 0.1, h * 0.17, s * 0.035, s * 0.1)
        paint(c, PINK)
    c.move_to(w * 0.18, h * 0.36)
    c.curve_to(w * 0.3, h * 0.22, w * 0.7, h * 0.22, w * 0.82, h * 0.36)
    c.curve_to(w * 0.75, h * 0.58, w * 0.25, h * 0.58, w * 0.18, h * 0.36)
    c.close_path()
    paint(c, rgb("#b08a64"), INK, lw)
    circle(c, w * 0.5, h * 0.5, s * 0.04)
    paint(c, BRASS, INK, lw * 0.6)
    for k in range(6):
        x = w * (0.3 + k * 0.06)
        stroke(c, [(x, h * 0.86), (x + w * 0.02, h * 0.88)], fade(INK, 0.5), lw * 0.5)


def ui_tooltip(c, w, h):
    c.save()
    c.translate(4, 6)
    rrect(c, 4, 4, w - 12, h - 14, h * 0.3)
    paint(c, fade(NIGHT0, 0.4))
    c.restore()
    rrect(c, 4, 4, w - 12, h - 14, h * 0.3)
    paint(c, shade(c, PAPER, CREAM, 0, 0, 0, h), rgb("#8a6a4a"), 2)


def ui_hand(c, w, h):
    s = min(w, h)
    c.save()
    c.translate(w * 0.08, h * 0.02)
    glow(c, w * 0.45, h * 0.5, s * 0.5, BLUE_LIGHT, 0.45)
    # The pointing finger's tip is the picture's top left quarter, where the pointer is.
    lw = line_width(w, h, 0.8)
    c.move_to(s * 0.14, s * 0.1)
    c.curve_to(s * 0.1, s * 0.02, s * 0.24, s * 0.0, s * 0.26, s * 0.1)
    c.line_to(s * 0.34, s * 0.4)
    c.curve_to(s * 0.4, s * 0.34, s * 0.5, s * 0.36, s * 0.52, s * 0.44)
    c.curve_to(s * 0.58, s * 0.4, s * 0.66, s * 0.42, s * 0.68, s * 0.5)
    c.curve_to(s * 0.74, s * 0.46, s * 0.82, s * 0.5, s * 0.82, s * 0.58)
    c.curve_to(s * 0.84, s * 0.72, s * 0.78, s * 0.86, s * 0.62, s * 0.9)
    c.line_to(s * 0.42, s * 0.9)
    c.curve_to(s * 0.3, s * 0.86, s * 0.24, s * 0.78, s * 0.16, s * 0.62)
    c.curve_to(s * 0.1, s * 0.52, s * 0.14, s * 0.46, s * 0.22, s * 0.5)
    c.line_to(s * 0.26, s * 0.56)
    c.close_path()
    paint(c, shade(c, rgb("#dfe6f8"), WHITE, 0, 0, s, s), rgb("#5a6a9a"), lw)
    for x0, y0 in ((0.44, 0.46), (0.6, 0.5)):
        stroke(c, [(s * x0, s * y0), (s * (x0 + 0.02), s * (y0 + 0.14))], fade(rgb("#5a6a9a"), 0.6), lw * 0.6)
    rrect(c, s * 0.36, s * 0.84, s * 0.34, s * 0.1, s * 0.04)
    paint(c, rgb("#b8c4e8"), rgb("#5a6a9a"), lw * 0.8)
    c.restore()


def ui_dialog_panel(c, w, h):
    rrect(c, 6, 6, w - 12, h - 12, 36)
    paint(c, linear(0, 0, 0, h, [(0, rgb("#1e1e48", 0.9)), (1, rgb("#121232", 0.92))]))
    rrect(c, 14, 14, w - 28, h - 28, 30)
    paint(c, line=fade(rgb("#c8d0ee"), 0.8), width=3)
    rng = random.Random(9)
    for i in range(40):
        t = i / 40
        if t < 0.5:
            x, y = 40 + (w - 80) * t * 2, 14 if i % 2 else h - 14
        else:
            x, y = 14 if i % 2 else w - 14, 40 + (h - 80) * (t - 0.5) * 2
        star_path(c, x, y, 7, 3, 4, 0)
        paint(c, fade(rgb("#e0e6ff"), rng.uniform(0.6, 1.0)))


def ui_dialog_next(c, w, h):
    glow(c, w / 2, h / 2, min(w, h) * 0.5, rgb("#c8d0ee"), 0.4)
    poly(c, [(w * 0.2, h * 0.3), (w * 0.8, h * 0.3), (w * 0.5, h * 0.75)])
    paint(c, shade(c, rgb("#c8d0ee"), WHITE, 0, 0, 0, h), rgb("#5a6a9a"), line_width(w, h, 0.8))


def keypad_key(c, w, h, picture=None):
    s = min(w, h)
    circle(c, w / 2, h / 2 + s * 0.04, s * 0.44)
    paint(c, fade(NIGHT0, 0.45))
    circle(c, w / 2, h / 2, s * 0.44)
    paint(c, BRASS_DARK)
    circle(c, w / 2, h / 2, s * 0.41)
    paint(c, shade(c, BRASS, BRASS_LIGHT, 0, 0, w, h))
    circle(c, w / 2, h / 2, s * 0.35)
    paint(c, radial(w * 0.45, h * 0.42, s * 0.05, s * 0.38, [(0, WHITE), (1, rgb("#e6dcc4"))]), fade(INK, 0.5), s * 0.015)
    if picture:
        picture(c, w / 2, h / 2, s * 0.28)


def ui_keypad_key(c, w, h):
    keypad_key(c, w, h)


def ui_keypad_panel(c, w, h):
    c.save()
    c.translate(8, 12)
    rrect(c, 10, 10, w - 20, h - 20, 40)
    paint(c, fade(NIGHT0, 0.5))
    c.restore()
    rrect(c, 10, 10, w - 20, h - 20, 40)
    paint(c, linear(0, 0, w, h, [(0, rgb("#5a3a30")), (1, rgb("#2e1c1e"))]), INK, 5)
    wood = random.Random(4)
    for i in range(14):
        y = wood.uniform(40, h - 40)
        stroke(c, [(40, y), (w - 40, y + wood.uniform(-10, 10))], fade(WOOD_LIGHT, 0.18), 3, curve=True)
    rrect(c, 40, 40, w - 80, h - 80, 28)
    paint(c, line=fade(BRASS, 0.7), width=4)
    rrect(c, 80, 70, w - 160, 150, 18)
    paint(c, BRASS_DARK)
    rrect(c, 92, 82, w - 184, 126, 12)
    paint(c, linear(0, 82, 0, 208, [(0, rgb("#1c2a30")), (1, rgb("#2e4a4a"))]))
    stroke(c, [(110, 100), (200, 100)], fade(WHITE, 0.3), 6)
    for x in (60, w - 60):
        for y in (60, h - 60):
            circle(c, x, y, 9)
            paint(c, BRASS, INK, 2)


def ui_bubble(c, w, h):
    c.save()
    c.translate(0, 6)
    ellipse(c, w / 2, h * 0.44, w * 0.47, h * 0.38)
    paint(c, fade(NIGHT0, 0.3))
    c.restore()
    for i in range(16):
        a = 2 * math.pi * i / 16
        ellipse(c, w / 2 + math.cos(a) * w * 0.42, h * 0.44 + math.sin(a) * h * 0.3, w * 0.08, h * 0.14)
        paint(c, WHITE)
    ellipse(c, w / 2, h * 0.44, w * 0.45, h * 0.34)
    paint(c, WHITE)
    circle(c, w * 0.16, h * 0.86, h * 0.06)
    paint(c, WHITE, fade(MIST, 0.8), 2)
    circle(c, w * 0.1, h * 0.95, h * 0.035)
    paint(c, WHITE, fade(MIST, 0.8), 2)


def ui_fade(c, w, h):
    c.rectangle(0, 0, w, h)
    paint(c, rgb("#07081a"))


def menu_title(c, w, h):
    # A plate with room for the game's title, set by the content as text over it.
    rrect(c, w * 0.06, h * 0.18, w * 0.88, h * 0.64, h * 0.3)
    paint(c, fade(CREAM, 0.16), fade(CREAM, 0.9), 4)
    rrect(c, w * 0.08, h * 0.24, w * 0.84, h * 0.52, h * 0.24)
    paint(c, line=fade(CREAM, 0.5), width=2)
    for side in (-1, 1):
        x0 = w / 2 + side * w * 0.44
        stroke(c, [(w / 2 + side * w * 0.12, h * 0.86), (x0 - side * w * 0.05, h * 0.9), (x0, h * 0.82)], BRASS, 4, curve=True)
        poly(c, [(x0, h * 0.74), (x0 + side * w * 0.02, h * 0.82), (x0, h * 0.9), (x0 - side * w * 0.02, h * 0.82)])
        paint(c, BRASS_LIGHT, INK, 2)
    heart_path(c, w / 2, h * 0.9, h * 0.12)
    paint(c, BRASS, INK, 2)
    for x in (w * 0.14, w * 0.86):
        star_path(c, x, h * 0.5, 12, 5, 4, 0)
        paint(c, fade(CREAM, 0.9))


# Portraits ------------------------------------------------------------------------------------

def portrait_frame(c, w, h, back):
    circle(c, w / 2, h / 2, w * 0.47)
    paint(c, back)
    c.save()
    circle(c, w / 2, h / 2, w * 0.47)
    c.clip()


def portrait_close(c, w, h):
    c.restore()
    circle(c, w / 2, h / 2, w * 0.47)
    paint(c, line=BRASS_DARK, width=w * 0.04)
    circle(c, w / 2, h / 2, w * 0.47)
    paint(c, line=BRASS, width=w * 0.022)


def portrait_xiaoman(c, w, h):
    portrait_frame(c, w, h, radial(w / 2, h * 0.4, 10, w * 0.6, [(0, rgb("#5a5a9a")), (1, NIGHT2)]))
    lw = w / 90
    # Raincoat shoulders with the hood behind.
    c.move_to(w * 0.1, h)
    c.curve_to(w * 0.12, h * 0.72, w * 0.3, h * 0.66, w * 0.5, h * 0.66)
    c.curve_to(w * 0.7, h * 0.66, w * 0.88, h * 0.72, w * 0.9, h)
    c.close_path()
    paint(c, shade(c, COAT, rgb("#ffe27a"), 0, h * 0.6, 0, h), INK, lw)
    stroke(c, [(w * 0.5, h * 0.7), (w * 0.5, h)], fade(INK, 0.6), lw)
    for y in (0.8, 0.92):
        circle(c, w * 0.54, h * y, w * 0.014)
        paint(c, INK)
    rrect(c, w * 0.44, h * 0.58, w * 0.12, h * 0.1, 4)
    paint(c, SKIN_SHADE)
    # Face and bob.
    ellipse(c, w * 0.5, h * 0.44, w * 0.2, h * 0.22)
    paint(c, SKIN, INK, lw)
    c.move_to(w * 0.27, h * 0.56)
    c.curve_to(w * 0.22, h * 0.12, w * 0.78, h * 0.12, w * 0.73, h * 0.56)
    c.line_to(w * 0.66, h * 0.56)
    c.curve_to(w * 0.68, h * 0.4, w * 0.64, h * 0.33, w * 0.58, h * 0.3)
    c.curve_to(w * 0.5, h * 0.36, w * 0.4, h * 0.36, w * 0.34, h * 0.34)
    c.curve_to(w * 0.32, h * 0.42, w * 0.33, h * 0.5, w * 0.34, h * 0.56)
    c.close_path()
    paint(c, BLACK, INK, lw)
    stroke(c, [(w * 0.36, h * 0.24), (w * 0.46, h * 0.2)], fade(BLUE_LIGHT, 0.5), lw * 1.5, curve=True)
    for x in (0.43, 0.57):
        ellipse(c, w * x, h * 0.45, w * 0.028, h * 0.036)
        paint(c, INK)
        circle(c, w * x + w * 0.01, h * 0.44, w * 0.008)
        paint(c, WHITE)
        stroke(c, [(w * (x - 0.035), h * 0.39), (w * (x + 0.03), h * 0.385)], INK, lw, curve=True)
    for x in (0.38, 0.62):
        ellipse(c, w * x, h * 0.52, w * 0.035, h * 0.02)
        paint(c, fade(ROSE, 0.45))
    c.move_to(w * 0.46, h * 0.56)
    c.curve_to(w * 0.48, h * 0.59, w * 0.53, h * 0.59, w * 0.55, h * 0.555)
    paint(c, line=INK, width=lw)
    portrait_close(c, w, h)


def portrait_rabbit(c, w, h):
    portrait_frame(c, w, h, radial(w / 2, h * 0.4, 10, w * 0.6, [(0, rgb("#6a5a8a")), (1, NIGHT2)]))
    lw = w / 90
    paper, crease = rgb("#f6f4f8"), fade(rgb("#8a88a8"), 0.8)
    # Folded shoulders.
    poly(c, [(w * 0.14, h), (w * 0.3, h * 0.72), (w * 0.5, h * 0.68), (w * 0.7, h * 0.72), (w * 0.86, h)])
    paint(c, paper, INK, lw)
    stroke(c, [(w * 0.5, h * 0.68), (w * 0.5, h)], crease, lw * 0.7)
    stroke(c, [(w * 0.3, h * 0.72), (w * 0.42, h)], crease, lw * 0.6)
    # One tall ear and one crumpled, each with a pink lining.
    poly(c, [(w * 0.36, h * 0.36), (w * 0.3, h * 0.06), (w * 0.44, h * 0.33)])
    paint(c, paper, INK, lw)
    poly(c, [(w * 0.355, h * 0.31), (w * 0.32, h * 0.12), (w * 0.405, h * 0.3)])
    paint(c, PINK)
    poly(c, [(w * 0.56, h * 0.33), (w * 0.62, h * 0.16), (w * 0.78, h * 0.2), (w * 0.7, h * 0.26), (w * 0.66, h * 0.36)])
    paint(c, paper, INK, lw)
    poly(c, [(w * 0.6, h * 0.3), (w * 0.635, h * 0.2), (w * 0.72, h * 0.22), (w * 0.65, h * 0.3)])
    paint(c, PINK)
    # The head: a folded pentagon with a crease down its middle.
    poly(c, [(w * 0.28, h * 0.46), (w * 0.4, h * 0.32), (w * 0.6, h * 0.31), (w * 0.72, h * 0.46), (w * 0.62, h * 0.68),
             (w * 0.38, h * 0.68)])
    paint(c, paper, INK, lw)
    stroke(c, [(w * 0.5, h * 0.315), (w * 0.5, h * 0.68)], crease, lw * 0.6)
    stroke(c, [(w * 0.28, h * 0.46), (w * 0.5, h * 0.52), (w * 0.72, h * 0.46)], crease, lw * 0.6)
    for x in (0.41, 0.59):
        circle(c, w * x, h * 0.47, w * 0.022)
        paint(c, INK)
        circle(c, w * x + w * 0.007, h * 0.463, w * 0.007)
        paint(c, WHITE)
    # Kindly worried: brows raised at the middle, a small wavering mouth, pink cheeks.
    stroke(c, [(w * 0.37, h * 0.42), (w * 0.44, h * 0.4)], INK, lw)
    stroke(c, [(w * 0.56, h * 0.4), (w * 0.63, h * 0.42)], INK, lw)
    stroke(c, [(w * 0.46, h * 0.585), (w * 0.48, h * 0.575), (w * 0.5, h * 0.585), (w * 0.52, h * 0.575), (w * 0.54, h * 0.585)], INK, lw * 0.8)
    for x in (0.36, 0.64):
        ellipse(c, w * x, h * 0.54, w * 0.035, h * 0.02)
        paint(c, fade(PINK, 0.8))
    circle(c, w * 0.5, h * 0.53, w * 0.014)
    paint(c, PINK)
    portrait_close(c, w, h)


def portrait_mistling(c, w, h):
    portrait_frame(c, w, h, radial(w / 2, h * 0.4, 10, w * 0.6, [(0, rgb("#4a4a7a")), (1, NIGHT1)]))
    ghost_figure(c, w * 0.5, h * 0.6, h * 0.9)
    portrait_close(c, w, h)


def portrait_grandma(c, w, h):
    portrait_frame(c, w, h, radial(w / 2, h * 0.4, 10, w * 0.6, [(0, SEPIA_LIGHT), (1, SEPIA)]))
    lw = w / 90
    c.move_to(w * 0.08, h)
    c.curve_to(w * 0.12, h * 0.7, w * 0.3, h * 0.64, w * 0.5, h * 0.64)
    c.curve_to(w * 0.7, h * 0.64, w * 0.88, h * 0.7, w * 0.92, h)
    c.close_path()
    paint(c, rgb("#8a6a4e"), SEPIA_DARK, lw)
    for k in range(8):
        y = h * (0.72 + k * 0.04)
        stroke(c, [(w * 0.15, y), (w * 0.85, y)], fade(SEPIA_LIGHT, 0.3), lw, curve=True)
    ellipse(c, w * 0.5, h * 0.44, w * 0.19, h * 0.21)
    paint(c, rgb("#e8d2b0"), SEPIA_DARK, lw)
    c.move_to(w * 0.3, h * 0.42)
    c.curve_to(w * 0.28, h * 0.16, w * 0.72, h * 0.16, w * 0.7, h * 0.42)
    c.curve_to(w * 0.64, h * 0.3, w * 0.36, h * 0.3, w * 0.3, h * 0.42)
    c.close_path()
    paint(c, rgb("#f2ece0"), SEPIA_DARK, lw)
    circle(c, w * 0.5, h * 0.2, w * 0.08)
    paint(c, rgb("#f2ece0"), SEPIA_DARK, lw)
    for x in (0.42, 0.58):
        circle(c, w * x, h * 0.45, w * 0.05)
        paint(c, line=SEPIA_DARK, width=lw)
        c.arc(w * x, h * 0.46, w * 0.018, math.pi * 1.1, math.pi * 1.9)
        paint(c, line=SEPIA_DARK, width=lw)
    stroke(c, [(w * 0.47, h * 0.45), (w * 0.53, h * 0.45)], SEPIA_DARK, lw)
    c.arc(w * 0.5, h * 0.52, w * 0.06, 0.3, math.pi - 0.3)
    paint(c, line=SEPIA_DARK, width=lw)
    for x in (0.37, 0.63):
        ellipse(c, w * x, h * 0.53, w * 0.03, h * 0.018)
        paint(c, fade(rgb("#c87a6a"), 0.35))
    # Faded like an old photograph.
    c.rectangle(0, 0, w, h)
    paint(c, radial(w / 2, h / 2, w * 0.25, w * 0.5, [(0, fade(SEPIA_LIGHT, 0)), (1, fade(SEPIA_LIGHT, 0.55))]))
    portrait_close(c, w, h)


# Items ----------------------------------------------------------------------------------------

def clock_hand(c, x0, y0, x1, y1, width, lw):
    """An ornate hand from its pivot (x0, y0) to a heart-shaped tip at (x1, y1)."""
    ang = math.atan2(y1 - y0, x1 - x0)
    length = math.hypot(x1 - x0, y1 - y0)
    c.save()
    c.translate(x0, y0)
    c.rotate(ang)
    poly(c, [(0, -width * 0.5), (length * 0.8, -width * 0.25), (length * 0.8, width * 0.25), (0, width * 0.5)])
    paint(c, shade(c, BRASS, BRASS_LIGHT, 0, -width, 0, width), INK, lw)
    circle(c, length * 0.4, 0, width * 0.7)
    paint(c, BRASS, INK, lw)
    punch(c, lambda: circle(c, length * 0.4, 0, width * 0.35))
    c.save()
    c.translate(length * 0.88, 0)
    c.rotate(-math.pi / 2)
    heart_path(c, 0, 0, width * 2.6)
    c.restore()
    paint(c, shade(c, BRASS, BRASS_LIGHT, 0, -width, 0, width), INK, lw)
    circle(c, 0, 0, width * 0.9)
    paint(c, BRASS_DARK, INK, lw)
    c.restore()


def item_clock_hand(c, w, h):
    clock_hand(c, w * 0.16, h * 0.84, w * 0.86, h * 0.14, min(w, h) * 0.07, line_width(w, h, 0.7))


def item_box_key(c, w, h):
    c.save()
    c.translate(w * 0.5, h * 0.5)
    c.rotate(-0.6)
    key_shape(c, -w * 0.3, 0, w * 0.65, w * 0.13, BRASS, rabbit=True)
    c.restore()


def item_hidden_key(c, w, h):
    c.save()
    c.translate(w * 0.5, h * 0.5)
    c.rotate(-0.6)
    key_shape(c, -w * 0.28, 0, w * 0.66, w * 0.14, rgb("#4a4a5e"), ribbon=rgb("#6a8ac8"))
    c.restore()


def item_box_bottom(c, w, h):
    lw = line_width(w, h, 0.7)
    poly(c, [(w * 0.5, h * 0.2), (w * 0.92, h * 0.45), (w * 0.5, h * 0.72), (w * 0.08, h * 0.45)])
    paint(c, shade(c, WOOD, WOOD_LIGHT, 0, h * 0.2, 0, h * 0.7), INK, lw)
    poly(c, [(w * 0.08, h * 0.45), (w * 0.5, h * 0.72), (w * 0.92, h * 0.45), (w * 0.92, h * 0.52), (w * 0.5, h * 0.8), (w * 0.08, h * 0.52)])
    paint(c, WOOD_DARK, INK, lw)
    c.save()
    c.translate(w * 0.5, h * 0.46)
    c.scale(1, 0.58)
    circle(c, 0, 0, w * 0.14)
    c.restore()
    c.save()
    c.translate(w * 0.53, h * 0.44)
    c.scale(1, 0.58)
    circle(c, 0, 0, w * 0.12)
    c.restore()
    c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    paint(c, BRASS_LIGHT)
    c.set_fill_rule(cairo.FILL_RULE_WINDING)


def item_rabbit_box(c, w, h):
    lw = line_width(w, h, 0.7)
    ellipse(c, w * 0.5, h * 0.86, w * 0.36, h * 0.07)
    paint(c, fade(NIGHT0, 0.3))
    ellipse(c, w * 0.5, h * 0.62, w * 0.3, h * 0.24)
    paint(c, shade(c, rgb("#dcd8e6"), WHITE, 0, h * 0.4, 0, h * 0.9), INK, lw)
    circle(c, w * 0.5, h * 0.34, w * 0.17)
    paint(c, WHITE, INK, lw)
    for dx, tilt in ((-0.08, -0.15), (0.08, 0.15)):
        c.save()
        c.translate(w * (0.5 + dx), h * 0.18)
        c.rotate(tilt)
        ellipse(c, 0, -h * 0.04, w * 0.05, h * 0.14)
        paint(c, WHITE, INK, lw)
        ellipse(c, 0, -h * 0.04, w * 0.022, h * 0.09)
        paint(c, PINK)
        c.restore()
    for x in (0.44, 0.56):
        circle(c, w * x, h * 0.33, w * 0.02)
        paint(c, INK)
    circle(c, w * 0.5, h * 0.39, w * 0.018)
    paint(c, PINK)
    rrect(c, w * 0.8, h * 0.56, w * 0.08, h * 0.05, 2)
    paint(c, BRASS, INK, lw * 0.8)
    stroke(c, [(w * 0.88, h * 0.5), (w * 0.88, h * 0.67)], BRASS, lw * 2)
    stroke(c, [(w * 0.3, h * 0.7), (w * 0.7, h * 0.7)], fade(BRASS, 0.8), lw)


def clockwork_heart(c, cx, cy, s, lw, glowing=True):
    if glowing:
        glow(c, cx, cy, s * 0.9, rgb("#ff5a4a"), 0.5)
    heart_path(c, cx, cy, s)
    paint(c, radial(cx - s * 0.1, cy - s * 0.1, s * 0.05, s * 0.55, [(0, rgb("#f0a080")), (1, COPPER)]), INK, lw)
    c.save()
    heart_path(c, cx, cy, s * 0.72)
    c.clip()
    c.rectangle(cx - s, cy - s, 2 * s, 2 * s)
    paint(c, fade(rgb("#ffd0c0"), 0.35))
    gear_drawing(c, cx - s * 0.12, cy - s * 0.02, s * 0.2, 9, 0, BRASS, False, lw * 0.6)
    gear_drawing(c, cx + s * 0.16, cy + s * 0.1, s * 0.14, 7, 0, BRASS_LIGHT, False, lw * 0.6)
    glow(c, cx, cy + s * 0.05, s * 0.3, rgb("#ff4a3a"), 0.6)
    c.restore()
    heart_path(c, cx, cy, s * 0.72)
    paint(c, line=COPPER, width=lw)
    ellipse(c, cx - s * 0.2, cy - s * 0.2, s * 0.08, s * 0.04)
    paint(c, fade(WHITE, 0.7))


def item_heart(c, w, h):
    clockwork_heart(c, w / 2, h * 0.52, min(w, h) * 0.84, line_width(w, h, 0.7))


# Props: the garden ----------------------------------------------------------------------------

def door_shape(c, w, h, colour, lw):
    c.move_to(w * 0.1, h * 0.98)
    c.line_to(w * 0.1, h * 0.3)
    c.arc(w * 0.5, h * 0.3, w * 0.4, math.pi, 0)
    c.line_to(w * 0.9, h * 0.98)
    c.close_path()


def garden_door(c, w, h):
    lw = line_width(w, h, 0.6)
    door_shape(c, w, h, None, lw)
    paint(c, WOOD_DARK, INK, lw * 1.6)
    c.save()
    c.translate(w * 0.05, h * 0.03)
    c.scale(0.9, 0.95)
    door_shape(c, w, h, None, lw)
    c.restore()
    paint(c, shade(c, GREEN, rgb("#5a8a6a"), 0, 0, w, 0), INK, lw)
    for x in (0.3, 0.5, 0.7):
        stroke(c, [(w * x, h * 0.14 if x == 0.5 else h * 0.18), (w * x, h * 0.94)], fade(INK, 0.35), lw)
    for y in (0.45, 0.75):
        rrect(c, w * 0.18, h * y, w * 0.64, h * 0.04, 3)
        paint(c, fade(LEAF_DARK, 0.8))
    # The knocker: a little clock face.
    cx, cy, r = w * 0.5, h * 0.36, w * 0.11
    circle(c, cx, cy, r)
    paint(c, shade(c, BRASS, BRASS_LIGHT, cx - r, cy - r, cx + r, cy + r), INK, lw)
    circle(c, cx, cy, r * 0.75)
    paint(c, CREAM, INK, lw * 0.5)
    stroke(c, [(cx, cy), (cx, cy - r * 0.55)], INK, lw)
    stroke(c, [(cx, cy), (cx + r * 0.4, cy)], INK, lw)
    c.arc(cx, cy + r * 1.1, r * 0.7, 0, math.pi)
    paint(c, line=BRASS, width=lw * 1.6)
    circle(c, w * 0.78, h * 0.6, w * 0.035)
    paint(c, BRASS, INK, lw)


def garden_door_open(c, w, h):
    lw = line_width(w, h, 0.6)
    door_shape(c, w, h, None, lw)
    paint(c, WOOD_DARK, INK, lw * 1.6)
    c.save()
    c.translate(w * 0.05, h * 0.03)
    c.scale(0.9, 0.95)
    door_shape(c, w, h, None, lw)
    c.restore()
    paint(c, linear(0, 0, 0, h, [(0, AMBER), (1, rgb("#c8703a"))]))
    c.save()
    c.translate(w * 0.05, h * 0.03)
    c.scale(0.9, 0.95)
    door_shape(c, w, h, None, lw)
    c.restore()
    c.save()
    c.clip()
    fog(c, w, h * 0.5, h * 0.12, 0.5, 7, GLOW, 4)
    fog(c, w, h * 0.8, h * 0.1, 0.4, 8, WHITE, 4)
    c.restore()
    # The door itself, swung inwards: a narrow leaf on the left.
    poly(c, [(w * 0.1, h * 0.98), (w * 0.1, h * 0.2), (w * 0.24, h * 0.26), (w * 0.24, h * 0.94)])
    paint(c, GREEN, INK, lw)
    glow(c, w * 0.5, h * 0.6, w * 0.6, AMBER, 0.3)


def garden_pond(c, w, h):
    lw = line_width(w, h, 0.4)
    ellipse(c, w / 2, h / 2, w * 0.48, h * 0.45)
    paint(c, STONE_DARK, INK, lw)
    ellipse(c, w / 2, h * 0.52, w * 0.42, h * 0.36)
    paint(c, radial(w * 0.5, h * 0.5, 10, w * 0.42, [(0, rgb("#2a3466")), (1, rgb("#10142e"))]))
    ellipse(c, w * 0.62, h * 0.42, w * 0.04, h * 0.09)
    paint(c, fade(MOON, 0.8))
    ellipse(c, w * 0.65, h * 0.4, w * 0.035, h * 0.085)
    paint(c, rgb("#1e2650"))
    for k in range(3):
        ellipse(c, w * 0.5, h * 0.52, w * (0.12 + k * 0.1), h * (0.1 + k * 0.08))
        paint(c, line=fade(MIST, 0.12), width=lw * 0.6)
    for x, y, r in ((0.3, 0.55, 0.1), (0.45, 0.7, 0.07)):
        c.move_to(w * x, h * y)
        c.arc(w * x, h * y, w * r, 0.5, 2 * math.pi - 0.1)
        c.close_path()
        paint(c, LEAF, INK, lw * 0.6)
    circle(c, w * 0.3 + w * 0.03, h * 0.5, w * 0.02)
    paint(c, PINK)
    for k in range(7):
        a = math.pi * (0.9 + 0.2 * k)
        blob(c, w / 2 + math.cos(a) * w * 0.45, h / 2 + math.sin(a) * h * 0.42, w * 0.05, h * 0.12, 0.2, 7, k)
        paint(c, STONE, INK, lw * 0.6)


def garden_lantern(c, w, h):
    stroke(c, [(w * 0.5, 0), (w * 0.5, h * 0.16)], INK, line_width(w, h, 0.6))
    lantern(c, w * 0.5, h * 0.52, min(w * 0.38, h * 0.3))


def garden_crow(c, w, h):
    lw = line_width(w, h, 0.6)
    stroke(c, [(w * 0.1, h * 0.86), (w * 0.9, h * 0.86)], WOOD_DARK, h * 0.06)
    for x in (0.42, 0.54):
        stroke(c, [(w * x, h * 0.7), (w * x, h * 0.86)], BRASS_DARK, lw)
    c.move_to(w * 0.2, h * 0.45)
    c.curve_to(w * 0.25, h * 0.2, w * 0.6, h * 0.18, w * 0.7, h * 0.4)
    c.curve_to(w * 0.75, h * 0.55, w * 0.7, h * 0.74, w * 0.45, h * 0.74)
    c.line_to(w * 0.12, h * 0.8)
    c.line_to(w * 0.22, h * 0.62)
    c.close_path()
    paint(c, shade(c, BLACK, rgb("#3a3656"), 0, h * 0.2, 0, h * 0.8), INK, lw)
    circle(c, w * 0.7, h * 0.3, h * 0.17)
    paint(c, rgb("#1e1a30"), INK, lw)
    poly(c, [(w * 0.8, h * 0.26), (w * 0.97, h * 0.32), (w * 0.8, h * 0.36)])
    paint(c, rgb("#c8a040"), INK, lw * 0.7)
    circle(c, w * 0.73, h * 0.27, h * 0.035)
    paint(c, WHITE)
    circle(c, w * 0.74, h * 0.27, h * 0.018)
    paint(c, INK)
    c.move_to(w * 0.3, h * 0.45)
    c.curve_to(w * 0.4, h * 0.36, w * 0.56, h * 0.42, w * 0.6, h * 0.56)
    paint(c, line=fade(rgb("#5a5680"), 0.8), width=lw)
    circle(c, w * 0.56, h * 0.76, h * 0.045)
    paint(c, rgb("#d8dce8"), INK, lw * 0.6)


def garden_fog(c, w, h):
    fog(c, w, h / 2, h * 0.35, 0.55, 9, MIST_LIGHT, 6)


def garden_leaves(c, w, h):
    rng = random.Random(12)
    colours = [rgb("#a0522d"), rgb("#c8783a"), rgb("#d8a040"), rgb("#8a4a2a"), rgb("#b8863a")]
    ellipse(c, w / 2, h * 0.8, w * 0.45, h * 0.14)
    paint(c, fade(NIGHT0, 0.3))
    for i in range(46):
        t = i / 46
        x = w * 0.5 + rng.uniform(-0.4, 0.4) * w * (1 - t * 0.6)
        y = h * 0.82 - t * h * 0.55 + rng.uniform(-8, 8)
        c.save()
        c.translate(x, y)
        c.rotate(rng.uniform(0, math.pi))
        ellipse(c, 0, 0, w * 0.05, h * 0.04)
        paint(c, rng.choice(colours), fade(INK, 0.6), 1.5)
        stroke(c, [(-w * 0.045, 0), (w * 0.045, 0)], fade(INK, 0.4), 1.2)
        c.restore()


def garden_stone(c, w, h):
    lw = line_width(w, h, 0.6)
    c.move_to(w * 0.12, h * 0.95)
    c.line_to(w * 0.12, h * 0.3)
    c.curve_to(w * 0.12, h * 0.02, w * 0.88, h * 0.02, w * 0.88, h * 0.3)
    c.line_to(w * 0.88, h * 0.95)
    c.close_path()
    paint(c, shade(c, STONE, STONE_LIGHT, 0, 0, w, h), INK, lw)
    for x, y, rx in ((0.25, 0.2, 0.16), (0.7, 0.85, 0.2), (0.2, 0.8, 0.12)):
        blob(c, w * x, h * y, w * rx, h * 0.06, 0.3, 8, int(x * 100))
        paint(c, fade(MOSS, 0.85))
    c.save()
    c.translate(w * 0.5, h * 0.55)
    rabbit_figure(c, 0, 0, h * 0.4, fade(STONE_DARK, 0.5), fade(STONE_DARK, 0.9))
    c.restore()
    ellipse(c, w / 2, h * 0.95, w * 0.42, h * 0.04)
    paint(c, fade(MOSS, 0.9))


# Props: the hall ------------------------------------------------------------------------------

def clock_body(c, w, h, lw):
    rrect(c, w * 0.12, h * 0.3, w * 0.76, h * 0.66, 8)
    paint(c, shade(c, WOOD_DARK, WOOD, 0, 0, w, 0), INK, lw)
    c.move_to(w * 0.04, h * 0.32)
    c.line_to(w * 0.04, h * 0.12)
    c.curve_to(w * 0.2, h * 0.0, w * 0.8, h * 0.0, w * 0.96, h * 0.12)
    c.line_to(w * 0.96, h * 0.32)
    c.close_path()
    paint(c, shade(c, WOOD_DARK, WOOD, 0, 0, w, 0), INK, lw)
    rrect(c, w * 0.06, h * 0.92, w * 0.88, h * 0.07, 6)
    paint(c, WOOD_DARK, INK, lw)
    circle(c, w * 0.5, h * 0.17, w * 0.32)
    paint(c, BRASS_DARK, INK, lw)
    circle(c, w * 0.5, h * 0.17, w * 0.28)
    paint(c, CREAM, INK, lw * 0.6)
    for k in range(12):
        a = k * math.pi / 6
        r0, r1 = w * 0.22, w * 0.26
        stroke(c, [(w * 0.5 + math.cos(a) * r0, h * 0.17 + math.sin(a) * r0), (w * 0.5 + math.cos(a) * r1, h * 0.17 + math.sin(a) * r1)], INK, lw * 0.7)
    circle(c, w * 0.5, h * 0.17, w * 0.025)
    paint(c, INK)


def clock_pendulum_window(c, w, h, lw, open_door):
    rrect(c, w * 0.26, h * 0.38, w * 0.48, h * 0.46, 10)
    paint(c, rgb("#1a1426"), INK, lw)
    stroke(c, [(w * 0.5, h * 0.38), (w * 0.5, h * 0.72)], BRASS_DARK, lw * 1.2)
    circle(c, w * 0.5, h * 0.74, w * 0.1)
    paint(c, shade(c, BRASS, BRASS_LIGHT, 0, h * 0.7, 0, h * 0.8), INK, lw)
    if open_door:
        poly(c, [(w * 0.74, h * 0.38), (w * 0.98, h * 0.34), (w * 0.98, h * 0.88), (w * 0.74, h * 0.84)])
        paint(c, fade(WOOD, 0.95), INK, lw)
        poly(c, [(w * 0.77, h * 0.41), (w * 0.95, h * 0.38), (w * 0.95, h * 0.84), (w * 0.77, h * 0.81)])
        paint(c, fade(GLASS, 0.6))
    else:
        rrect(c, w * 0.26, h * 0.38, w * 0.48, h * 0.46, 10)
        paint(c, GLASS, BRASS_DARK, lw * 0.8)
        stroke(c, [(w * 0.3, h * 0.42), (w * 0.4, h * 0.48)], fade(WHITE, 0.5), lw)


def hall_clock(c, w, h):
    lw = line_width(w, h, 0.5)
    clock_body(c, w, h, lw)
    clock_pendulum_window(c, w, h, lw, False)


def hall_clock_open(c, w, h):
    lw = line_width(w, h, 0.5)
    clock_body(c, w, h, lw)
    clock_hand(c, w * 0.5, h * 0.17, w * 0.62, h * 0.06, w * 0.03, lw * 0.6)
    glow(c, w * 0.5, h * 0.17, w * 0.4, AMBER, 0.3)
    clock_pendulum_window(c, w, h, lw, True)


def hall_clock_face(c, w, h):
    s = min(w, h)
    lw = line_width(w, h, 0.6)
    glow(c, w / 2, h / 2, s * 0.5, AMBER, 0.5)
    circle(c, w / 2, h / 2, s * 0.44)
    paint(c, BRASS_DARK, INK, lw)
    circle(c, w / 2, h / 2, s * 0.4)
    paint(c, radial(w / 2, h / 2, 5, s * 0.4, [(0, WHITE), (1, CREAM)]), INK, lw * 0.6)
    numerals = ["XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI"]
    for k, text in enumerate(numerals):
        a = -math.pi / 2 + k * math.pi / 6
        roman(c, text, w / 2 + math.cos(a) * s * 0.31, h / 2 + math.sin(a) * s * 0.31, s * 0.06, lw * 0.5)
    clock_hand(c, w / 2, h / 2, w / 2 + s * 0.05, h / 2 - s * 0.3, s * 0.035, lw * 0.5)


def roman(c, text, cx, cy, size, lw):
    """Roman numerals of strokes, centred at (cx, cy), `size` tall (no font needed)."""
    widths = {"I": 0.25, "V": 0.6, "X": 0.6}
    total = sum(widths[ch] for ch in text) * size + (len(text) - 1) * size * 0.12
    x = cx - total / 2
    top, bottom = cy - size / 2, cy + size / 2
    for ch in text:
        cw = widths[ch] * size
        if ch == "I":
            stroke(c, [(x + cw / 2, top), (x + cw / 2, bottom)], INK, lw)
        elif ch == "V":
            stroke(c, [(x, top), (x + cw / 2, bottom), (x + cw, top)], INK, lw)
        else:
            stroke(c, [(x, top), (x + cw, bottom)], INK, lw)
            stroke(c, [(x + cw, top), (x, bottom)], INK, lw)
        x += cw + size * 0.12


def hall_hidden_door(c, w, h):
    lw = line_width(w, h, 0.5)
    c.move_to(w * 0.1, h * 0.98)
    c.line_to(w * 0.1, h * 0.2)
    c.curve_to(w * 0.1, h * 0.04, w * 0.9, h * 0.04, w * 0.9, h * 0.2)
    c.line_to(w * 0.9, h * 0.98)
    paint(c, line=fade(INK, 0.45), width=lw * 0.8)
    c.move_to(w * 0.11, h * 0.98)
    c.line_to(w * 0.11, h * 0.21)
    paint(c, line=fade(WALL_LIGHT, 0.4), width=lw * 0.6)
    cx, cy = w * 0.78, h * 0.56
    circle(c, cx, cy, w * 0.03)
    paint(c, BLACK)
    poly(c, [(cx - w * 0.015, cy), (cx + w * 0.015, cy), (cx + w * 0.025, cy + h * 0.035), (cx - w * 0.025, cy + h * 0.035)])
    paint(c, BLACK)


def plain_door(c, w, h, panel, glass=False, plate=None):
    lw = line_width(w, h, 0.5)
    rrect(c, w * 0.04, h * 0.02, w * 0.92, h * 0.97, 10)
    paint(c, WOOD_DARK, INK, lw * 1.4)
    rrect(c, w * 0.1, h * 0.05, w * 0.8, h * 0.93, 8)
    paint(c, shade(c, panel, blend(panel, WHITE, 0.15), 0, 0, w, 0), INK, lw)
    if glass:
        for row in range(3):
            for col in range(2):
                x, y = w * (0.16 + col * 0.35), h * (0.09 + row * 0.19)
                rrect(c, x, y, w * 0.3, h * 0.16, 4)
                paint(c, rgb("#3a6a50"), INK, lw * 0.6)
                c.save()
                rrect(c, x, y, w * 0.3, h * 0.16, 4)
                c.clip()
                for k in range(3):
                    ellipse(c, x + w * 0.05 + k * w * 0.1, y + h * 0.1 - k * h * 0.02, w * 0.09, h * 0.04)
                    paint(c, fade(LEAF, 0.9))
                c.restore()
                stroke(c, [(x + 4, y + 6), (x + w * 0.1, y + 4)], fade(WHITE, 0.5), lw)
        rrect(c, w * 0.16, h * 0.68, w * 0.65, h * 0.25, 4)
        paint(c, fade(INK, 0.1), INK, lw * 0.6)
    else:
        for y0, y1 in ((0.1, 0.45), (0.52, 0.92)):
            rrect(c, w * 0.2, h * y0, w * 0.6, h * (y1 - y0), 6)
            paint(c, fade(INK, 0.12), fade(INK, 0.5), lw * 0.7)
    if plate:
        rrect(c, w * 0.32, h * 0.25, w * 0.36, h * 0.07, 4)
        paint(c, shade(c, BRASS, BRASS_LIGHT, 0, h * 0.25, 0, h * 0.32), INK, lw * 0.6)
        plate(c, w * 0.5, h * 0.285, w * 0.12)
    circle(c, w * 0.8, h * 0.55, w * 0.045)
    paint(c, BRASS, INK, lw * 0.7)


def quill(c, x, y, s):
    c.move_to(x - s, y + s * 0.25)
    c.curve_to(x - s * 0.2, y - s * 0.45, x + s * 0.5, y - s * 0.3, x + s, y - s * 0.25)
    c.curve_to(x + s * 0.4, y + s * 0.1, x - s * 0.2, y + s * 0.2, x - s, y + s * 0.25)
    paint(c, INK)


def hall_door_study(c, w, h):
    plain_door(c, w, h, WOOD, plate=quill)


def hall_door_greenhouse(c, w, h):
    plain_door(c, w, h, rgb("#5a6a60"), glass=True)


def hall_stairs(c, w, h):
    lw = line_width(w, h, 0.5)
    outline = [(w * 0.04, h * 0.99), (w * 0.96, h * 0.99), (w * 0.7, h * 0.02), (w * 0.3, h * 0.02)]
    c.save()
    poly(c, outline)
    c.clip()
    steps = 9
    for i in range(steps):
        t0, t1 = i / steps, (i + 1) / steps
        y0, y1 = h * (0.99 - 0.97 * t1), h * (0.99 - 0.97 * t0)
        x0, x1 = w * (0.04 + 0.26 * t0), w * (0.96 - 0.26 * t0)
        c.rectangle(x0, y0, x1 - x0, y1 - y0)
        paint(c, rgb("#4a3840"), INK, lw)
        c.rectangle(x0, y1 - (y1 - y0) * 0.25, x1 - x0, (y1 - y0) * 0.25)
        paint(c, rgb("#5e4850"))
        rw = (x1 - x0) * 0.34
        c.rectangle((x0 + x1) / 2 - rw / 2, y0, rw, y1 - y0)
        paint(c, blend(RED, rgb("#6a3040"), 0.4))
        c.rectangle((x0 + x1) / 2 - rw / 2, y1 - (y1 - y0) * 0.25, rw, (y1 - y0) * 0.25)
        paint(c, RED)
    c.rectangle(0, 0, w, h)
    paint(c, linear(0, 0, 0, h * 0.75, [(0, fade(NIGHT0, 1)), (0.5, fade(NIGHT0, 0.6)), (1, fade(NIGHT0, 0))]))
    c.restore()
    poly(c, outline)
    paint(c, line=INK, width=lw)
    # The banister on the left with its newel post at the foot.
    stroke(c, [(w * 0.08, h * 0.62), (w * 0.32, h * 0.04)], INK, lw * 4)
    stroke(c, [(w * 0.08, h * 0.62), (w * 0.32, h * 0.04)], WOOD, lw * 2.6)
    for k in range(1, 6):
        t = k / 6
        x, y = w * (0.08 + 0.24 * t), h * (0.62 - 0.58 * t)
        stroke(c, [(x, y), (x, y + h * 0.34 * (1 - t * 0.6))], fade(WOOD, 1 - t * 0.6), lw * 1.2)
    rrect(c, w * 0.03, h * 0.58, w * 0.1, h * 0.41, 6)
    paint(c, shade(c, WOOD, WOOD_LIGHT, 0, 0, w * 0.13, 0), INK, lw)
    circle(c, w * 0.08, h * 0.57, w * 0.06)
    paint(c, WOOD_LIGHT, INK, lw)


def hall_exit(c, w, h):
    lw = line_width(w, h, 0.5)
    rrect(c, w * 0.1, h * 0.02, w * 0.8, h * 0.45, 6)
    paint(c, linear(0, 0, 0, h * 0.5, [(0, NIGHT1), (1, DUSK)]), INK, lw)
    c.save()
    rrect(c, w * 0.1, h * 0.02, w * 0.8, h * 0.45, 6)
    c.clip()
    fog(c, w, h * 0.32, h * 0.12, 0.5, 13, MIST_LIGHT, 5)
    c.restore()
    rrect(c, w * 0.05, h * 0.52, w * 0.9, h * 0.42, 10)
    paint(c, rgb("#6a4a3a"), INK, lw)
    for k in range(9):
        x = w * (0.1 + k * 0.1)
        stroke(c, [(x, h * 0.56), (x, h * 0.9)], fade(INK, 0.35), lw * 0.8)
    rrect(c, w * 0.05, h * 0.52, w * 0.9, h * 0.42, 10)
    paint(c, line=rgb("#8a6a4a"), width=lw)


def hall_umbrella(c, w, h):
    lw = line_width(w, h, 0.5)
    # The folded umbrella: a crooked handle, a slim furled canopy tied with a strap, the ferrule.
    c.arc(w * 0.4, h * 0.1, w * 0.1, math.pi, 2 * math.pi)
    paint(c, line=INK, width=w * 0.07)
    c.arc(w * 0.4, h * 0.1, w * 0.1, math.pi, 2 * math.pi)
    paint(c, line=WOOD, width=w * 0.05)
    stroke(c, [(w * 0.3, h * 0.1), (w * 0.3, h * 0.14)], WOOD, w * 0.05)
    stroke(c, [(w * 0.5, h * 0.1), (w * 0.5, h * 0.2)], INK, w * 0.04)
    c.move_to(w * 0.5, h * 0.18)
    c.curve_to(w * 0.64, h * 0.3, w * 0.64, h * 0.5, w * 0.54, h * 0.72)
    c.line_to(w * 0.46, h * 0.72)
    c.curve_to(w * 0.36, h * 0.5, w * 0.36, h * 0.3, w * 0.5, h * 0.18)
    c.close_path()
    paint(c, shade(c, YELLOW, rgb("#ffe27a"), 0, 0, w, 0), INK, lw)
    for x in (0.44, 0.5, 0.56):
        stroke(c, [(w * 0.5, h * 0.2), (w * x, h * 0.7)], fade(rgb("#c89020"), 0.7), lw * 0.7)
    rrect(c, w * 0.38, h * 0.36, w * 0.24, h * 0.035, 3)
    paint(c, rgb("#c89020"), INK, lw * 0.6)
    circle(c, w * 0.55, h * 0.378, w * 0.025)
    paint(c, BRASS, INK, lw * 0.5)
    rrect(c, w * 0.15, h * 0.55, w * 0.7, h * 0.43, 10)
    paint(c, shade(c, BRASS_DARK, BRASS, 0, 0, w, 0), INK, lw)
    for y in (0.62, 0.9):
        stroke(c, [(w * 0.15, h * y), (w * 0.85, h * y)], BRASS_LIGHT, lw)


# Props: the study -----------------------------------------------------------------------------

BOOKS = {"red": (RED, 1), "black": (rgb("#26222e"), 2), "purple": (PLUM, 3), "yellow": (rgb("#d8a830"), 4),
         "green": (GREEN, 5)}


def study_shelf(c, w, h):
    lw = line_width(w, h, 0.4)
    rrect(c, w * 0.02, h * 0.05, w * 0.96, h * 0.9, 8)
    paint(c, WOOD_DARK, INK, lw)
    rrect(c, w * 0.06, h * 0.12, w * 0.88, h * 0.72, 4)
    paint(c, rgb("#20161e"), INK, lw * 0.7)
    for k in range(5):
        x = w * (0.1 + k * 0.17)
        rrect(c, x, h * 0.18, w * 0.14, h * 0.64, 4)
        paint(c, line=fade(BRASS, 0.3), width=lw * 0.6)
        for j in range(k + 1):
            star_path(c, x + w * 0.07, h * 0.3 + j * h * 0.09, w * 0.018, w * 0.008)
            paint(c, fade(BRASS, 0.25))
    rrect(c, w * 0.0, h * 0.82, w, h * 0.1, 4)
    paint(c, WOOD, INK, lw)
    rrect(c, w * 0.0, h * 0.02, w, h * 0.08, 4)
    paint(c, WOOD, INK, lw)


def book(c, w, h, colour, stars_count):
    lw = line_width(w, h, 0.8)
    rrect(c, w * 0.08, h * 0.02, w * 0.84, h * 0.96, w * 0.1)
    paint(c, shade(c, colour, blend(colour, WHITE, 0.25), 0, 0, w, 0), INK, lw)
    for y in (0.08, 0.9):
        stroke(c, [(w * 0.12, h * y), (w * 0.88, h * y)], BRASS, lw)
    for j in range(stars_count):
        star_path(c, w * 0.5, h * (0.22 + j * 0.13), w * 0.2, w * 0.09)
        light_cover = sum(colour[:3]) > 1.5
        paint(c, rgb("#7a4a20") if light_cover else BRASS_LIGHT, fade(INK, 0.6), lw * 0.4)


def study_diary(c, w, h):
    lw = line_width(w, h, 0.6)
    poly(c, [(w * 0.05, h * 0.2), (w * 0.5, h * 0.28), (w * 0.95, h * 0.2), (w * 0.95, h * 0.88), (w * 0.5, h * 0.96), (w * 0.05, h * 0.88)])
    paint(c, rgb("#4a6aa0"), INK, lw)
    for side in (-1, 1):
        poly(c, [(w * 0.5, h * 0.26), (w * (0.5 + side * 0.42), h * 0.16), (w * (0.5 + side * 0.42), h * 0.82), (w * 0.5, h * 0.9)])
        paint(c, CREAM, INK, lw * 0.7)
        for k in range(5):
            y = h * (0.3 + k * 0.1)
            stroke(c, [(w * (0.5 + side * 0.06), y + h * 0.02), (w * (0.5 + side * 0.36), y - h * 0.04)], fade(INK, 0.25), lw * 0.5)
    # The dried rose on the right page.
    stroke(c, [(w * 0.58, h * 0.74), (w * 0.8, h * 0.34)], rgb("#5a6a40"), lw)
    for k in range(3):
        ellipse(c, w * (0.8 + k * 0.02), h * (0.32 - k * 0.02), w * 0.05, h * 0.05)
        paint(c, rgb("#a04a5a"), INK, lw * 0.5)
    ellipse(c, w * 0.68, h * 0.56, w * 0.04, h * 0.025)
    paint(c, rgb("#5a6a40"))


def study_powder(c, w, h):
    lw = line_width(w, h, 0.6)
    glow(c, w / 2, h * 0.6, w * 0.5, MIST_LIGHT, 0.35)
    rrect(c, w * 0.22, h * 0.3, w * 0.56, h * 0.62, w * 0.12)
    paint(c, fade(rgb("#c8d8f0"), 0.5), INK, lw)
    rrect(c, w * 0.26, h * 0.5, w * 0.48, h * 0.38, w * 0.08)
    paint(c, linear(0, h * 0.5, 0, h * 0.9, [(0, rgb("#e8ecf8")), (1, rgb("#9aa4c8"))]))
    rng = random.Random(14)
    for _ in range(14):
        x, y = rng.uniform(w * 0.28, w * 0.72), rng.uniform(h * 0.52, h * 0.86)
        star_path(c, x, y, w * 0.025, w * 0.008, 4, 0)
        paint(c, WHITE)
    rrect(c, w * 0.28, h * 0.18, w * 0.44, h * 0.14, 4)
    paint(c, WOOD, INK, lw)
    stroke(c, [(w * 0.3, h * 0.36), (w * 0.34, h * 0.8)], fade(WHITE, 0.5), lw)


def study_report(c, w, h):
    lw = line_width(w, h, 0.6)
    poly(c, [(w * 0.08, h * 0.12), (w * 0.9, h * 0.06), (w * 0.94, h * 0.86), (w * 0.12, h * 0.94)])
    paint(c, PAPER, INK, lw)
    stroke(c, [(w * 0.5, h * 0.09), (w * 0.52, h * 0.9)], fade(INK, 0.25), lw * 0.7)
    for k in range(5):
        y = h * (0.25 + k * 0.13)
        stroke(c, [(w * 0.16, y), (w * 0.44, y - h * 0.01)], fade(INK, 0.3), lw * 0.7)
        if k != 2:
            stroke(c, [(w * 0.58, y - h * 0.015), (w * 0.86, y - h * 0.025)], fade(INK, 0.3), lw * 0.7)
    # A little cloud sign, circled in red.
    for dx, r in ((-0.06, 0.05), (0.0, 0.07), (0.06, 0.05)):
        circle(c, w * (0.72 + dx), h * 0.5, w * r)
        paint(c, rgb("#9aa4c8"))
    ellipse(c, w * 0.72, h * 0.5, w * 0.17, h * 0.16)
    paint(c, line=RED, width=lw * 1.2)


def drawer(c, w, h, open_):
    lw = line_width(w, h, 0.5)
    if open_:
        poly(c, [(w * 0.02, h * 0.2), (w * 0.98, h * 0.2), (w * 0.92, h * 0.04), (w * 0.08, h * 0.04)])
        paint(c, rgb("#2a3a6a"), INK, lw)
        for k in range(5):
            stroke(c, [(w * (0.15 + k * 0.17), h * 0.06), (w * (0.12 + k * 0.18), h * 0.19)], fade(BLUE_LIGHT, 0.25), lw * 0.6)
        rrect(c, w * 0.02, h * 0.2, w * 0.96, h * 0.74, 6)
        paint(c, shade(c, WOOD, WOOD_LIGHT, 0, 0, 0, h), INK, lw)
    else:
        rrect(c, w * 0.04, h * 0.1, w * 0.92, h * 0.8, 6)
        paint(c, shade(c, WOOD, WOOD_LIGHT, 0, 0, 0, h), INK, lw)
    y = h * (0.57 if open_ else 0.5)
    rrect(c, w * 0.4, y - h * 0.06, w * 0.2, h * 0.12, h * 0.06)
    paint(c, shade(c, BRASS, BRASS_LIGHT, 0, y - h * 0.06, 0, y + h * 0.06), INK, lw)


def study_drawer(c, w, h):
    drawer(c, w, h, False)


def study_drawer_open(c, w, h):
    drawer(c, w, h, True)


def painting_picture(c, w, h):
    """Grandma and a small girl feeding ducks by the garden pond, in spring colours. Every ninth
    of it holds something of its own, so that the tiles of the swap puzzle can be told apart."""
    c.rectangle(0, 0, w, h)
    paint(c, linear(0, 0, 0, h * 0.4, [(0, rgb("#8ac0ea")), (1, rgb("#d8ecf4"))]))
    circle(c, w * 0.84, h * 0.13, w * 0.08)
    paint(c, rgb("#ffe27a"), rgb("#f0b040"), 3)
    for x, y, r in ((0.36, 0.12, 0.06), (0.44, 0.1, 0.08), (0.52, 0.13, 0.055)):
        circle(c, w * x, h * y, w * r)
        paint(c, WHITE)
    # A red kite in the middle of the sky.
    poly(c, [(w * 0.66, h * 0.16), (w * 0.72, h * 0.22), (w * 0.66, h * 0.3), (w * 0.61, h * 0.22)])
    paint(c, rgb("#e05a4a"), INK, 3)
    hills(c, w, h, h * 0.36, rgb("#8ac06a"), h * 0.03, 15)
    c.rectangle(0, h * 0.44, w, h * 0.56)
    paint(c, rgb("#7ab85a"))
    # A blossoming tree on the left.
    rrect(c, w * 0.12, h * 0.18, w * 0.05, h * 0.4, 6)
    paint(c, WOOD, INK, 3)
    for x, y, r in ((0.08, 0.14, 0.09), (0.2, 0.1, 0.1), (0.14, 0.24, 0.1), (0.26, 0.2, 0.07)):
        circle(c, w * x, h * y, w * r)
        paint(c, rgb("#f4b8c8"), rgb("#d88aa0"), 2)
    for k in range(9):
        circle(c, w * (0.05 + k * 0.025), h * (0.08 + (k % 3) * 0.07), w * 0.012)
        paint(c, WHITE)
    ellipse(c, w * 0.5, h * 0.86, w * 0.46, h * 0.12)
    paint(c, rgb("#4a8ac8"), rgb("#3a6a9a"), 3)
    for x, y in ((0.24, 0.86), (0.52, 0.9), (0.76, 0.84)):
        ellipse(c, w * x, h * y, w * 0.05, h * 0.03)
        paint(c, WHITE, INK, 2)
        circle(c, w * x + w * 0.04, h * y - h * 0.035, w * 0.022)
        paint(c, WHITE, INK, 2)
        poly(c, [(w * x + w * 0.06, h * y - h * 0.04), (w * x + w * 0.085, h * y - h * 0.03), (w * x + w * 0.06, h * y - h * 0.025)])
        paint(c, rgb("#f0a030"))
    for k in range(9):
        x = w * (0.06 + k * 0.11)
        circle(c, x, h * 0.5, w * 0.016)
        paint(c, [rgb("#f08aa0"), rgb("#ffe070"), WHITE][k % 3])
    # Grandma in the middle, the girl on the right holding the kite's string and a crust.
    gx, gy = w * 0.4, h * 0.6
    poly(c, [(gx - w * 0.1, gy + h * 0.08), (gx + w * 0.1, gy + h * 0.08), (gx + w * 0.06, gy - h * 0.14), (gx - w * 0.06, gy - h * 0.14)])
    paint(c, rgb("#9a6aa8"), INK, 2)
    circle(c, gx, gy - h * 0.2, w * 0.055)
    paint(c, SKIN, INK, 2)
    circle(c, gx, gy - h * 0.26, w * 0.04)
    paint(c, rgb("#e8e8ee"), INK, 2)
    for dx in (-0.02, 0.02):
        circle(c, gx + w * dx, gy - h * 0.2, w * 0.012)
        paint(c, line=INK, width=1.5)
    stroke(c, [(gx + w * 0.05, gy - h * 0.1), (gx + w * 0.12, gy - h * 0.04)], rgb("#9a6aa8"), w * 0.025)
    kx, ky = w * 0.7, h * 0.64
    poly(c, [(kx - w * 0.065, ky + h * 0.08), (kx + w * 0.065, ky + h * 0.08), (kx + w * 0.04, ky - h * 0.1), (kx - w * 0.04, ky - h * 0.1)])
    paint(c, rgb("#f5c23c"), INK, 2)
    circle(c, kx, ky - h * 0.15, w * 0.045)
    paint(c, SKIN, INK, 2)
    c.arc(kx, ky - h * 0.15, w * 0.048, math.pi, 0)
    c.close_path()
    paint(c, BLACK)
    stroke(c, [(kx - w * 0.035, ky - h * 0.06), (kx - w * 0.11, ky - h * 0.02)], rgb("#f5c23c"), w * 0.022)
    ellipse(c, kx - w * 0.12, ky - h * 0.02, w * 0.02, h * 0.012)
    paint(c, rgb("#d8a060"))
    stroke(c, [(kx + w * 0.035, ky - h * 0.06), (w * 0.8, h * 0.44)], rgb("#f5c23c"), w * 0.022)
    circle(c, w * 0.8, h * 0.44, w * 0.014)
    paint(c, SKIN, INK, 1.5)
    stroke(c, [(w * 0.66, h * 0.3), (w * 0.72, h * 0.38), (w * 0.8, h * 0.44)], INK, 2, curve=True)


def study_frame(c, w, h):
    lw = line_width(w, h, 0.3)
    rrect(c, w * 0.02, h * 0.02, w * 0.96, h * 0.96, 10)
    paint(c, shade(c, BRASS, BRASS_LIGHT, 0, 0, w, h), INK, lw)
    rrect(c, w * 0.07, h * 0.07, w * 0.86, h * 0.86, 6)
    paint(c, BRASS_DARK, INK, lw)
    rrect(c, w * 0.09, h * 0.09, w * 0.82, h * 0.82, 4)
    paint(c, rgb("#2a2436"), INK, lw * 0.6)
    for x in (0.045, 0.955):
        for y in (0.045, 0.955):
            circle(c, w * x, h * y, w * 0.03)
            paint(c, BRASS_LIGHT, INK, lw * 0.6)
    rrect(c, w * 0.4, h * 0.935, w * 0.2, h * 0.04, 3)
    paint(c, BRASS_LIGHT, INK, lw * 0.6)


def exit_door(c, w, h, inside, frame=WOOD_DARK):
    lw = line_width(w, h, 0.5)
    rrect(c, w * 0.08, h * 0.04, w * 0.84, h * 0.94, 10)
    paint(c, frame, INK, lw)
    rrect(c, w * 0.16, h * 0.1, w * 0.68, h * 0.88, 6)
    paint(c, inside)
    poly(c, [(w * 0.16, h * 0.1), (w * 0.4, h * 0.16), (w * 0.4, h * 0.94), (w * 0.16, h * 0.98)])
    paint(c, WOOD, INK, lw)
    circle(c, w * 0.35, h * 0.56, w * 0.03)
    paint(c, BRASS, INK, lw * 0.6)


def study_exit(c, w, h):
    exit_door(c, w, h, linear(0, 0, 0, h, [(0, rgb("#5a4a5a")), (1, rgb("#3a2a3a"))]))
    glow(c, w * 0.6, h * 0.6, w * 0.4, AMBER, 0.2)


# Props: the greenhouse ------------------------------------------------------------------------

def vines_base(c, w, h, lw):
    rrect(c, w * 0.15, h * 0.3, w * 0.7, h * 0.66, 8)
    paint(c, WOOD_DARK, INK, lw)


def vine_strands(c, w, h, lw, seed, cut):
    rng = random.Random(seed)
    for i in range(9):
        x = w * (0.06 + i * 0.11)
        pts = [(x + rng.uniform(-20, 20), h * k / 6) for k in range(7)]
        if cut:
            pts = pts[:2] if i % 3 else pts[:3]
        stroke(c, pts, LEAF_DARK, lw * 3.2, curve=True)
        stroke(c, pts, GREEN, lw * 2, curve=True)
        for (px, py) in pts[1:]:
            c.save()
            c.translate(px, py)
            c.rotate(rng.uniform(-1, 1))
            ellipse(c, w * 0.04, 0, w * 0.045, h * 0.02)
            paint(c, LEAF, INK, lw * 0.5)
            poly(c, [(-w * 0.015, -h * 0.005), (-w * 0.04, -h * 0.02), (-w * 0.02, h * 0.008)])
            paint(c, rgb("#c8b890"))
            c.restore()


def greenhouse_vines(c, w, h):
    lw = line_width(w, h, 0.35)
    vine_strands(c, w, h, lw, 16, False)


def greenhouse_vines_cut(c, w, h):
    lw = line_width(w, h, 0.35)
    vine_strands(c, w, h, lw, 16, True)
    rng = random.Random(17)
    for i in range(8):
        x = w * rng.uniform(0.1, 0.9)
        y = h * rng.uniform(0.86, 0.96)
        stroke(c, [(x - w * 0.1, y), (x, y - h * 0.02), (x + w * 0.1, y + h * 0.01)], GREEN, lw * 2, curve=True)
        ellipse(c, x, y - h * 0.02, w * 0.04, h * 0.015)
        paint(c, LEAF, INK, lw * 0.5)


def greenhouse_scissors(c, w, h):
    lw = line_width(w, h, 0.7)
    c.save()
    c.translate(w / 2, h / 2)
    for sgn in (-1, 1):
        c.save()
        c.rotate(sgn * 0.12)
        poly(c, [(0, -h * 0.04 * sgn), (w * 0.46, -h * 0.02 * sgn), (w * 0.46, 0), (0, h * 0.05 * sgn)])
        paint(c, shade(c, rgb("#b8bccc"), WHITE, 0, -h * 0.1, 0, h * 0.1), INK, lw)
        rrect(c, -w * 0.44, -h * 0.07 + sgn * h * 0.08, w * 0.42, h * 0.12, h * 0.06)
        paint(c, RED, INK, lw)
        c.restore()
    circle(c, 0, 0, h * 0.05)
    paint(c, BRASS, INK, lw)
    c.restore()


FLOWERS = {"rose": (ROSE, RED), "lily": (WHITE, rgb("#f0d060")), "tulip": (YELLOW, rgb("#e08a30")),
           "daisy": (BLUE_LIGHT, rgb("#f0d060"))}


def flower(c, kind, cx, cy, s, lw=2):
    petal, heart = FLOWERS[kind]
    if kind == "rose":
        circle(c, cx, cy, s)
        paint(c, petal, INK, lw)
        for k in range(3):
            c.arc(cx, cy, s * (0.75 - k * 0.22), k, k + math.pi * 1.3)
            paint(c, line=heart, width=lw * 1.2)
    elif kind == "lily":
        for k in range(6):
            a = -math.pi / 2 + k * math.pi / 3
            c.save()
            c.translate(cx, cy)
            c.rotate(a)
            ellipse(c, s * 0.55, 0, s * 0.55, s * 0.2)
            paint(c, petal, INK, lw * 0.8)
            c.restore()
        circle(c, cx, cy, s * 0.18)
        paint(c, heart)
    elif kind == "tulip":
        c.move_to(cx - s * 0.7, cy - s * 0.6)
        c.line_to(cx - s * 0.35, cy - s * 0.2)
        c.line_to(cx, cy - s * 0.75)
        c.line_to(cx + s * 0.35, cy - s * 0.2)
        c.line_to(cx + s * 0.7, cy - s * 0.6)
        c.curve_to(cx + s * 0.8, cy + s * 0.4, cx + s * 0.3, cy + s * 0.7, cx, cy + s * 0.7)
        c.curve_to(cx - s * 0.3, cy + s * 0.7, cx - s * 0.8, cy + s * 0.4, cx - s * 0.7, cy - s * 0.6)
        c.close_path()
        paint(c, petal, INK, lw)
        stroke(c, [(cx, cy - s * 0.7), (cx, cy + s * 0.6)], fade(heart, 0.6), lw)
    else:
        for k in range(10):
            a = k * math.pi / 5
            c.save()
            c.translate(cx, cy)
            c.rotate(a)
            ellipse(c, s * 0.55, 0, s * 0.45, s * 0.15)
            paint(c, petal, INK, lw * 0.6)
            c.restore()
        circle(c, cx, cy, s * 0.25)
        paint(c, heart, INK, lw * 0.6)


def cabinet(c, w, h, open_):
    lw = line_width(w, h, 0.5)
    rrect(c, w * 0.04, h * 0.04, w * 0.92, h * 0.92, 10)
    paint(c, shade(c, rgb("#4a6a5a"), rgb("#6a8a7a"), 0, 0, w, 0), INK, lw)
    kinds = ["rose", "lily", "tulip", "daisy"]
    for i, kind in enumerate(kinds):
        col, row = i % 2, i // 2
        x, y = w * (0.1 + col * 0.42), h * (0.1 + row * 0.28)
        rrect(c, x, y, w * 0.38, h * 0.24, 6)
        paint(c, rgb("#e8dcc0"), INK, lw)
        flower(c, kind, x + w * 0.19, y + h * 0.1, h * 0.07, lw * 0.7)
        rrect(c, x + w * 0.15, y + h * 0.19, w * 0.08, h * 0.03, 3)
        paint(c, BRASS, INK, lw * 0.5)
    if open_:
        rrect(c, w * 0.1, h * 0.66, w * 0.8, h * 0.26, 6)
        paint(c, rgb("#1a1420"), INK, lw)
        poly(c, [(w * 0.1, h * 0.66), (w * 0.02, h * 0.7), (w * 0.02, h * 0.96), (w * 0.1, h * 0.92)])
        paint(c, rgb("#5a7a6a"), INK, lw)
    else:
        rrect(c, w * 0.1, h * 0.66, w * 0.8, h * 0.26, 6)
        paint(c, rgb("#3a5a4a"), INK, lw)
        circle(c, w * 0.5, h * 0.79, w * 0.03)
        paint(c, BRASS, INK, lw * 0.6)


def greenhouse_cabinet(c, w, h):
    cabinet(c, w, h, False)


def greenhouse_cabinet_open(c, w, h):
    cabinet(c, w, h, True)


def greenhouse_basin(c, w, h):
    lw = line_width(w, h, 0.4)
    rrect(c, w * 0.3, h * 0.55, w * 0.4, h * 0.42, 10)
    paint(c, STONE_DARK, INK, lw)
    ellipse(c, w / 2, h * 0.4, w * 0.48, h * 0.3)
    paint(c, shade(c, STONE, STONE_LIGHT, 0, 0, 0, h * 0.7), INK, lw)
    ellipse(c, w / 2, h * 0.36, w * 0.4, h * 0.18)
    paint(c, linear(0, h * 0.2, 0, h * 0.5, [(0, rgb("#3a4a8a")), (1, rgb("#1e2a5a"))]))
    rng = random.Random(18)
    for k in range(6):
        x, y = w * rng.uniform(0.2, 0.8), h * rng.uniform(0.28, 0.44)
        c.save()
        c.translate(x, y)
        c.rotate(rng.uniform(0, 3))
        ellipse(c, 0, 0, w * 0.02, h * 0.03)
        paint(c, rng.choice((PINK, ROSE, WHITE)))
        c.restore()
    ellipse(c, w * 0.35, h * 0.3, w * 0.08, h * 0.02)
    paint(c, fade(WHITE, 0.3))


def greenhouse_firefly(c, w, h):
    glow(c, w / 2, h / 2, min(w, h) * 0.5, rgb("#d8f070"), 0.8)
    circle(c, w / 2, h / 2, min(w, h) * 0.1)
    paint(c, rgb("#f8ffc0"))


def greenhouse_watering_can(c, w, h):
    lw = line_width(w, h, 0.6)
    poly(c, [(w * 0.62, h * 0.6), (w * 0.92, h * 0.22), (w * 0.96, h * 0.26), (w * 0.7, h * 0.72)])
    paint(c, rgb("#8a94a8"), INK, lw)
    ellipse(c, w * 0.93, h * 0.22, w * 0.05, h * 0.06)
    paint(c, rgb("#a8b0c4"), INK, lw)
    rrect(c, w * 0.18, h * 0.35, w * 0.48, h * 0.58, 12)
    paint(c, shade(c, rgb("#8a94a8"), rgb("#c8d0e0"), 0, 0, w, 0), INK, lw)
    c.arc(w * 0.42, h * 0.35, w * 0.2, math.pi, 0)
    paint(c, line=rgb("#6a7488"), width=lw * 2)
    for x, y in ((0.3, 0.6), (0.5, 0.75)):
        circle(c, w * x, h * y, w * 0.04)
        paint(c, fade(INK, 0.25))


def greenhouse_key(kind):
    def draw(c, w, h):
        keypad_key(c, w, h, lambda c2, cx, cy, r: flower(c2, kind, cx, cy, r * 0.75, line_width(w, h, 0.6)))
    return draw


def greenhouse_glass_door(c, w, h):
    lw = line_width(w, h, 0.5)
    rrect(c, w * 0.04, h * 0.02, w * 0.92, h * 0.97, 10)
    paint(c, rgb("#2e3e4a"), INK, lw * 1.4)
    rrect(c, w * 0.12, h * 0.06, w * 0.76, h * 0.9, 6)
    paint(c, linear(0, 0, w, h, [(0, rgb("#c8d8ee", 0.85)), (1, rgb("#8aa0c8", 0.85))]), INK, lw)
    rng = random.Random(19)
    for _ in range(40):
        circle(c, w * rng.uniform(0.15, 0.85), h * rng.uniform(0.08, 0.9), rng.uniform(2, 6))
        paint(c, fade(WHITE, 0.35))
    stroke(c, [(w * 0.5, h * 0.06), (w * 0.5, h * 0.96)], rgb("#2e3e4a"), lw * 1.5)
    rrect(c, w * 0.6, h * 0.48, w * 0.22, h * 0.12, 6)
    paint(c, shade(c, BRASS, BRASS_LIGHT, 0, h * 0.48, 0, h * 0.6), INK, lw)
    for k in range(4):
        circle(c, w * (0.64 + (k % 2) * 0.08), h * (0.51 + (k // 2) * 0.05), w * 0.02)
        paint(c, CREAM, INK, lw * 0.4)



def greenhouse_glass_door_open(c, w, h):
    lw = line_width(w, h, 0.5)
    rrect(c, w * 0.04, h * 0.02, w * 0.92, h * 0.97, 10)
    paint(c, rgb("#2e3e4a"), INK, lw * 1.4)
    # Beyond the doorway: warm green light among leaves.
    rrect(c, w * 0.12, h * 0.06, w * 0.76, h * 0.9, 6)
    paint(c, radial(w * 0.55, h * 0.5, 10, h * 0.5, [(0, rgb("#d8e8a0")), (0.5, rgb("#7aa860")), (1, rgb("#2e5040"))]))
    c.save()
    rrect(c, w * 0.12, h * 0.06, w * 0.76, h * 0.9, 6)
    c.clip()
    rng = random.Random(41)
    for _ in range(26):
        x, y = w * rng.uniform(0.1, 0.95), h * rng.uniform(0.05, 0.95)
        c.save()
        c.translate(x, y)
        c.rotate(rng.uniform(0, math.pi))
        ellipse(c, 0, 0, w * 0.09, h * 0.018)
        paint(c, LEAF if rng.random() < 0.5 else LEAF_DARK, fade(INK, 0.5), lw * 0.5)
        c.restore()
    glow(c, w * 0.55, h * 0.5, w * 0.45, GLOW, 0.3)
    c.restore()
    # The frosted leaf swung open towards us on the left, its lock hanging loose.
    poly(c, [(w * 0.12, h * 0.06), (w * 0.32, h * 0.02), (w * 0.32, h * 0.99), (w * 0.12, h * 0.96)])
    paint(c, linear(0, 0, w * 0.3, 0, [(0, rgb("#c8d8ee", 0.9)), (1, rgb("#8aa0c8", 0.9))]), INK, lw)
    stroke(c, [(w * 0.16, h * 0.1), (w * 0.2, h * 0.3)], fade(WHITE, 0.5), lw)
    stroke(c, [(w * 0.28, h * 0.5), (w * 0.3, h * 0.58)], rgb("#6a6a7a"), lw)
    c.save()
    c.translate(w * 0.3, h * 0.6)
    c.rotate(0.5)
    rrect(c, -w * 0.06, 0, w * 0.12, h * 0.07, 5)
    paint(c, shade(c, BRASS, BRASS_LIGHT, 0, 0, 0, h * 0.07), INK, lw)
    c.restore()


def greenhouse_exit(c, w, h):
    exit_door(c, w, h, linear(0, 0, 0, h, [(0, rgb("#4a3e62")), (1, rgb("#2a2440"))]), rgb("#2e3e4a"))


# Props: the attic -----------------------------------------------------------------------------

def attic_ghost(c, w, h):
    ghost_figure(c, w / 2, h * 0.55, min(w * 1.1, h * 0.9))


def attic_candle(c, w, h):
    candle(c, w / 2, h * 0.98, w * 0.55, h * 0.8)


def attic_flame(c, w, h):
    flame(c, w / 2, h * 0.95, w * 0.55, h * 0.75)


def attic_window_heart(c, w, h):
    c.rectangle(0, 0, w, h)
    paint(c, fade(MIST_LIGHT, 0.0))
    rng = random.Random(20)
    for _ in range(30):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        star_path(c, x, y, rng.uniform(3, 7), 1.5, 6, 0)
        paint(c, fade(WHITE, 0.35))
    heart_path(c, w / 2, h * 0.5, min(w, h) * 0.7)
    paint(c, line=fade(rgb("#ff8080"), 0.85), width=min(w, h) * 0.05)
    heart_path(c, w / 2, h * 0.5, min(w, h) * 0.7)
    paint(c, line=fade(WHITE, 0.4), width=min(w, h) * 0.015)
    for k in range(3):
        stroke(c, [(w * (0.42 + k * 0.08), h * 0.78), (w * (0.42 + k * 0.08), h * (0.86 + k * 0.03))], fade(rgb("#ff9090"), 0.5), 3)


def stand(c, w, h, full):
    lw = line_width(w, h, 0.5)
    ellipse(c, w / 2, h * 0.86, w * 0.46, h * 0.1)
    paint(c, fade(NIGHT0, 0.35))
    rrect(c, w * 0.08, h * 0.62, w * 0.84, h * 0.24, 10)
    paint(c, shade(c, WOOD, WOOD_LIGHT, 0, 0, 0, h), INK, lw)
    for x in (0.2, 0.8):
        rrect(c, w * (x - 0.05), h * 0.84, w * 0.1, h * 0.12, 4)
        paint(c, WOOD_DARK, INK, lw)
    ellipse(c, w / 2, h * 0.62, w * 0.3, h * 0.08)
    paint(c, rgb("#3a2a5a"), INK, lw * 0.7)
    if full:
        c.save()
        c.translate(w * 0.5 - h * 0.32, h * 0.02)
        c.scale(h * 0.64 / 128, h * 0.64 / 128)
        item_rabbit_box(c, 128, 128)
        c.restore()
    else:
        c.save()
        c.translate(w / 2, h * 0.5)
        rabbit_figure(c, 0, 0, h * 0.36, fade(WHITE, 0.12), fade(WHITE, 0.4))
        c.restore()


def attic_stand(c, w, h):
    stand(c, w, h, False)


def attic_stand_full(c, w, h):
    stand(c, w, h, True)


def chest(c, w, h, open_):
    lw = line_width(w, h, 0.5)
    body_top = h * 0.42
    if open_:
        poly(c, [(w * 0.06, body_top), (w * 0.94, body_top), (w * 0.88, h * 0.06), (w * 0.12, h * 0.06)])
        paint(c, shade(c, BLUE, BLUE_LIGHT, 0, 0, 0, body_top), INK, lw)
        rrect(c, w * 0.1, body_top - h * 0.04, w * 0.8, h * 0.1, 6)
        paint(c, rgb("#1a1430"), INK, lw)
        blob(c, w * 0.5, body_top + h * 0.02, w * 0.3, h * 0.06, 0.1, 9, 21)
        paint(c, rgb("#c8a0b0"), INK, lw * 0.6)
    rrect(c, w * 0.06, body_top, w * 0.88, h * 0.52, 10)
    paint(c, shade(c, BLUE, BLUE_LIGHT, 0, 0, w, 0), INK, lw)
    rng = random.Random(22)
    for _ in range(9):
        star_path(c, w * rng.uniform(0.12, 0.88), h * rng.uniform(0.5, 0.88), w * 0.03, w * 0.012)
        paint(c, rgb("#f0d880"))
    if not open_:
        c.move_to(w * 0.06, body_top + h * 0.04)
        c.curve_to(w * 0.06, h * 0.1, w * 0.94, h * 0.1, w * 0.94, body_top + h * 0.04)
        c.close_path()
        paint(c, shade(c, BLUE, BLUE_LIGHT, 0, 0, w, 0), INK, lw)
        # The rabbit-head padlock.
        cx, cy = w * 0.5, body_top + h * 0.08
        c.arc(cx, cy - h * 0.02, w * 0.05, math.pi, 0)
        paint(c, line=rgb("#8a8ea0"), width=lw * 1.6)
        for dx in (-0.025, 0.025):
            ellipse(c, cx + w * dx, cy - h * 0.05, w * 0.015, h * 0.05)
            paint(c, BRASS, INK, lw * 0.5)
        circle(c, cx, cy + h * 0.04, w * 0.06)
        paint(c, shade(c, BRASS, BRASS_LIGHT, cx - w * 0.06, cy, cx + w * 0.06, cy), INK, lw * 0.7)
        circle(c, cx, cy + h * 0.045, w * 0.012)
        paint(c, INK)
    for x in (0.08, 0.92):
        stroke(c, [(w * x, body_top + h * 0.02), (w * x, h * 0.92)], BRASS_DARK, lw * 1.5)


def attic_chest(c, w, h):
    chest(c, w, h, False)


def attic_chest_open(c, w, h):
    chest(c, w, h, True)


def rosette_picture(c, w, h):
    """A round stained-glass rosette of a moon and a rabbit in blue and gold."""
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.48
    c.rectangle(0, 0, w, h)
    paint(c, rgb("#1a1636"))
    circle(c, cx, cy, r)
    paint(c, rgb("#2a3a8a"))
    for k in range(12):
        a0, a1 = k * math.pi / 6, (k + 1) * math.pi / 6
        c.move_to(cx, cy)
        c.arc(cx, cy, r, a0, a1)
        c.close_path()
        paint(c, [rgb("#2a4aa8"), rgb("#3a5ac0"), rgb("#1e3a90")][k % 3], rgb("#1a1426"), 4)
    circle(c, cx, cy, r * 0.62)
    paint(c, rgb("#16245a"), rgb("#1a1426"), 5)
    circle(c, cx, cy, r)
    paint(c, line=BRASS_DARK, width=10)
    for k in range(12):
        a = (k + 0.5) * math.pi / 6
        circle(c, cx + math.cos(a) * r * 0.82, cy + math.sin(a) * r * 0.82, r * 0.07)
        paint(c, rgb("#e8c050"), rgb("#1a1426"), 3)
    c.push_group()
    circle(c, cx + r * 0.2, cy - r * 0.2, r * 0.3)
    paint(c, rgb("#f0d070"), rgb("#1a1426"), 4)
    c.set_operator(cairo.OPERATOR_CLEAR)
    circle(c, cx + r * 0.33, cy - r * 0.3, r * 0.26)
    c.fill()
    c.set_operator(cairo.OPERATOR_OVER)
    c.pop_group_to_source()
    c.paint()
    # A sitting rabbit in gold glass, looking up at the moon.
    gold, lead = rgb("#e8c050"), rgb("#1a1426")
    bx, by, k = cx - r * 0.2, cy + r * 0.28, r * 0.55
    ellipse(c, bx, by, k * 0.42, k * 0.34)
    paint(c, gold, lead, 4)
    circle(c, bx - k * 0.4, by + k * 0.12, k * 0.1)
    paint(c, gold, lead, 3)
    for dx, tilt in ((0.12, 0.35), (0.3, 0.6)):
        c.save()
        c.translate(bx + k * dx + k * 0.1, by - k * 0.62)
        c.rotate(tilt)
        ellipse(c, 0, -k * 0.2, k * 0.08, k * 0.26)
        paint(c, gold, lead, 3)
        c.restore()
    circle(c, bx + k * 0.28, by - k * 0.36, k * 0.2)
    paint(c, gold, lead, 4)
    circle(c, bx + k * 0.34, by - k * 0.4, k * 0.03)
    paint(c, lead)


def attic_snake(c, w, h):
    lw = line_width(w, h, 0.4)
    rrect(c, w * 0.03, h * 0.03, w * 0.94, h * 0.94, 12)
    paint(c, WOOD, INK, lw)
    n = 5
    cell = w * 0.86 / n
    for row in range(n):
        for col in range(n):
            x, y = w * 0.07 + col * cell, h * 0.07 + row * cell
            rrect(c, x + 2, y + 2, cell - 4, cell - 4, 6)
            paint(c, CREAM if (row + col) % 2 else PAPER_DARK)
            number = (n - 1 - row) * n + (col if (n - 1 - row) % 2 == 0 else n - 1 - col) + 1
            for k in range(min(number, 5) if number <= 5 else 0):
                circle(c, x + cell * (0.2 + 0.15 * k), y + cell * 0.2, cell * 0.05)
                paint(c, fade(INK, 0.5))
    # The coiled cloth snake.
    pts = [(w * 0.2, h * 0.8), (w * 0.5, h * 0.86), (w * 0.8, h * 0.7), (w * 0.7, h * 0.45), (w * 0.35, h * 0.5),
           (w * 0.3, h * 0.3), (w * 0.6, h * 0.2)]
    stroke(c, pts, INK, w * 0.09, curve=True)
    stroke(c, pts, rgb("#6a9a5a"), w * 0.075, curve=True)
    for k in range(16):
        t = k / 15
        i = min(int(t * (len(pts) - 1)), len(pts) - 2)
        f = t * (len(pts) - 1) - i
        x = pts[i][0] + (pts[i + 1][0] - pts[i][0]) * f
        y = pts[i][1] + (pts[i + 1][1] - pts[i][1]) * f
        circle(c, x, y, w * 0.015)
        paint(c, rgb("#e8d060"))
    circle(c, w * 0.63, h * 0.19, w * 0.06)
    paint(c, rgb("#6a9a5a"), INK, lw)
    for dx in (-0.02, 0.02):
        circle(c, w * (0.64 + dx), h * 0.17, w * 0.01)
        paint(c, INK)
    stroke(c, [(w * 0.69, h * 0.2), (w * 0.74, h * 0.2), (w * 0.76, h * 0.18)], RED, lw)


def attic_sheet(c, w, h):
    lw = line_width(w, h, 0.5)
    ellipse(c, w / 2, h * 0.9, w * 0.46, h * 0.07)
    paint(c, fade(NIGHT0, 0.35))
    c.move_to(w * 0.04, h * 0.92)
    c.curve_to(w * 0.1, h * 0.5, w * 0.2, h * 0.2, w * 0.42, h * 0.18)
    c.curve_to(w * 0.5, h * 0.1, w * 0.66, h * 0.16, w * 0.7, h * 0.3)
    c.curve_to(w * 0.86, h * 0.36, w * 0.92, h * 0.6, w * 0.96, h * 0.92)
    for k in range(6):
        x = w * (0.96 - (k + 1) * 0.153)
        c.curve_to(x + w * 0.1, h * 0.96, x + w * 0.05, h * 0.88, x, h * 0.93)
    c.close_path()
    paint(c, shade(c, rgb("#c8c8d8"), WHITE, w * 0.3, h * 0.2, w * 0.8, h), fade(INK, 0.7), lw)
    for x0, x1 in ((0.3, 0.2), (0.55, 0.6), (0.75, 0.85)):
        stroke(c, [(w * x0, h * 0.3), (w * (x0 + x1) / 2 + w * 0.02, h * 0.6), (w * x1, h * 0.88)], fade(MIST, 0.6), lw, curve=True)


def attic_dust(c, w, h):
    glow(c, w / 2, h / 2, min(w, h) * 0.5, rgb("#ff7070"), 0.7)
    circle(c, w / 2, h / 2, min(w, h) * 0.16)
    paint(c, rgb("#ffb0a0"))


def attic_exit(c, w, h):
    lw = line_width(w, h, 0.5)
    rrect(c, w * 0.05, h * 0.1, w * 0.9, h * 0.85, 10)
    paint(c, rgb("#120e20"), WOOD_DARK, lw * 2)
    for i in range(4):
        y = h * (0.2 + i * 0.2)
        rrect(c, w * (0.12 + i * 0.05), y, w * (0.76 - i * 0.1), h * 0.12, 4)
        paint(c, blend(WOOD, NIGHT0, 0.2 + i * 0.2), INK, lw * 0.6)
    stroke(c, [(w * 0.05, h * 0.12), (w * 0.95, h * 0.12)], WOOD, lw * 3)


def attic_ladder(c, w, h):
    lw = line_width(w, h, 0.5)
    rrect(c, w * 0.05, h * 0.0, w * 0.9, h * 0.1, 6)
    paint(c, rgb("#1a1426"), WOOD_DARK, lw * 1.5)
    for x in (0.2, 0.8):
        stroke(c, [(w * x, h * 0.06), (w * (x + (0.05 if x < 0.5 else -0.05)), h * 0.99)], INK, w * 0.09)
        stroke(c, [(w * x, h * 0.06), (w * (x + (0.05 if x < 0.5 else -0.05)), h * 0.99)], WOOD_LIGHT, w * 0.065)
    for k in range(8):
        y = h * (0.14 + k * 0.11)
        stroke(c, [(w * 0.22, y), (w * 0.78, y)], INK, w * 0.06)
        stroke(c, [(w * 0.22, y), (w * 0.78, y)], WOOD, w * 0.04)


# Props: the tower -----------------------------------------------------------------------------

def chamber(c, w, h, full):
    lw = line_width(w, h, 0.5)
    s = min(w, h)
    gear_drawing(c, w / 2, h / 2, s * 0.48, 20, 0, BRASS_DARK, False, lw)
    heart_path(c, w / 2, h * 0.52, s * 0.7)
    paint(c, shade(c, BRASS, BRASS_LIGHT, 0, 0, w, h), INK, lw)
    heart_path(c, w / 2, h * 0.52, s * 0.52)
    paint(c, rgb("#1e1626"), INK, lw)
    if full:
        clockwork_heart(c, w / 2, h * 0.52, s * 0.5, lw * 0.8)
    else:
        for k in range(4):
            a = k * math.pi / 2 + 0.4
            circle(c, w / 2 + math.cos(a) * s * 0.1, h * 0.5 + math.sin(a) * s * 0.08, s * 0.02)
            paint(c, fade(BRASS_DARK, 0.8))


def tower_heart_chamber(c, w, h):
    chamber(c, w, h, False)


def tower_heart_chamber_full(c, w, h):
    chamber(c, w, h, True)


def tower_gear(holes):
    def draw(c, w, h):
        s = min(w, h)
        gear_drawing(c, w / 2, h / 2, s * 0.46, 12, holes, BRASS, True, line_width(w, h, 0.6))
        for i in range(holes):
            a = -math.pi / 2 + 2 * math.pi * i / holes
            hx, hy = w / 2 + math.cos(a) * s * 0.46 * 0.45, h / 2 + math.sin(a) * s * 0.46 * 0.45
            punch(c, lambda: circle(c, hx, hy, s * 0.46 * 0.1))
    return draw


def tower_photo(c, w, h):
    lw = line_width(w, h, 0.5)
    poly(c, [(w * 0.1, h * 0.98), (w * 0.3, h * 0.7), (w * 0.36, h * 0.72), (w * 0.2, h * 0.98)])
    paint(c, WOOD_DARK, INK, lw)
    rrect(c, w * 0.06, h * 0.04, w * 0.88, h * 0.8, 8)
    paint(c, shade(c, WOOD, WOOD_LIGHT, 0, 0, w, h), INK, lw)
    c.save()
    c.translate(w * 0.14, h * 0.1)
    pw, ph = w * 0.72, h * 0.66
    c.rectangle(0, 0, pw, ph)
    c.clip()
    c.translate(pw / 2 - min(pw, ph) * 0.55, ph / 2 - min(pw, ph) * 0.5)
    size = min(pw, ph) * 1.1
    c.rectangle(-pw, -ph, 3 * pw, 3 * ph)
    paint(c, SEPIA)
    portrait_grandma(c, size, size)
    c.restore()
    rrect(c, w * 0.14, h * 0.1, w * 0.72, h * 0.66, 2)
    paint(c, line=SEPIA_DARK, width=lw * 0.6)


def tower_window(c, w, h):
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.47
    glow(c, cx, cy, r * 1.05, rgb("#ffd8d0"), 0.5)
    circle(c, cx, cy, r)
    paint(c, radial(cx, cy + r * 0.3, r * 0.1, r, [(0, rgb("#ffe8c8")), (0.6, rgb("#f8b8b8")), (1, rgb("#c8a0c8"))]))
    c.save()
    circle(c, cx, cy, r)
    c.clip()
    circle(c, cx, cy + r * 0.5, r * 0.3)
    paint(c, fade(rgb("#fff4e0"), 0.9))
    fog(c, w, cy + r * 0.6, r * 0.25, 0.45, 24, WHITE, 5)
    c.restore()
    for a in range(8):
        ang = a * math.pi / 4
        stroke(c, [(cx + math.cos(ang) * r * 0.25, cy + math.sin(ang) * r * 0.25), (cx + math.cos(ang) * r, cy + math.sin(ang) * r)], BRASS_DARK, r * 0.04)
    circle(c, cx, cy, r * 0.25)
    paint(c, line=BRASS_DARK, width=r * 0.04)
    circle(c, cx, cy, r)
    paint(c, line=BRASS_DARK, width=r * 0.08)


def lid_picture(c, w, h):
    """A music-box lid painted with a rabbit asleep under a crescent moon."""
    c.rectangle(0, 0, w, h)
    paint(c, linear(0, 0, 0, h, [(0, rgb("#2a2a6a")), (1, rgb("#4a3a7a"))]))
    stars(c, w, h * 0.6, 24, 25)
    for x, y, r in ((0.14, 0.14, 0.05), (0.3, 0.3, 0.035), (0.2, 0.38, 0.025)):
        star_path(c, w * x, h * y, w * r, w * r * 0.45)
        paint(c, rgb("#f0d070"), INK, 2)
    moon(c, w * 0.7, h * 0.26, w * 0.11)
    hills(c, w, h, h * 0.72, rgb("#3a5a5a"), h * 0.03, 26)
    # The rabbit curled asleep on the hill: body, tail, head on its paws, ears laid back.
    ellipse(c, w * 0.46, h * 0.76, w * 0.2, h * 0.085)
    paint(c, WHITE, INK, 3)
    circle(c, w * 0.66, h * 0.74, w * 0.035)
    paint(c, WHITE, INK, 3)
    for k, (dy, tilt) in enumerate(((-0.01, 0.12), (0.02, 0.2))):
        c.save()
        c.translate(w * 0.36, h * (0.68 + dy))
        c.rotate(tilt)
        ellipse(c, w * 0.11, 0, w * 0.12, h * 0.03)
        paint(c, WHITE, INK, 3)
        if k == 0:
            ellipse(c, w * 0.11, 0, w * 0.08, h * 0.012)
            paint(c, PINK)
        c.restore()
    circle(c, w * 0.3, h * 0.74, w * 0.075)
    paint(c, WHITE, INK, 3)
    c.arc(w * 0.285, h * 0.735, w * 0.022, 0.2, math.pi - 0.2)
    paint(c, line=INK, width=3)
    circle(c, w * 0.232, h * 0.755, w * 0.01)
    paint(c, PINK)
    for k in range(3):
        x, y = w * (0.34 + k * 0.06), h * (0.56 - k * 0.06)
        stroke(c, [(x, y), (x + w * 0.03, y), (x, y + w * 0.03), (x + w * 0.03, y + w * 0.03)], fade(CREAM, 0.8), 3)
    rrect(c, 6, 6, w - 12, h - 12, 10)
    paint(c, line=BRASS, width=8)


def music_box(c, w, h, open_):
    lw = line_width(w, h, 0.5)
    ellipse(c, w / 2, h * 0.92, w * 0.46, h * 0.06)
    paint(c, fade(NIGHT0, 0.35))
    rrect(c, w * 0.08, h * 0.42, w * 0.84, h * 0.48, 10)
    paint(c, shade(c, WOOD, WOOD_LIGHT, 0, 0, w, 0), INK, lw)
    stroke(c, [(w * 0.08, h * 0.56), (w * 0.92, h * 0.56)], BRASS, lw)
    if open_:
        poly(c, [(w * 0.08, h * 0.42), (w * 0.92, h * 0.42), (w * 0.86, h * 0.04), (w * 0.14, h * 0.04)])
        paint(c, linear(0, 0, 0, h * 0.4, [(0, rgb("#2a2a6a")), (1, rgb("#4a3a7a"))]), INK, lw)
        moon(c, w * 0.6, h * 0.18, w * 0.06)
        rrect(c, w * 0.14, h * 0.36, w * 0.72, h * 0.1, 4)
        paint(c, rgb("#3a1e3a"), INK, lw * 0.6)
        for k in range(12):
            x = w * (0.2 + k * 0.05)
            stroke(c, [(x, h * 0.38), (x, h * (0.44 - (k % 4) * 0.005))], BRASS_LIGHT, lw * 0.8)
        glow(c, w / 2, h * 0.4, w * 0.3, GLOW, 0.3)
    else:
        rrect(c, w * 0.05, h * 0.26, w * 0.9, h * 0.18, 10)
        paint(c, shade(c, WOOD, WOOD_LIGHT, 0, 0, w, 0), INK, lw)
        heart_path(c, w / 2, h * 0.35, h * 0.1)
        paint(c, BRASS, INK, lw * 0.5)
        # The missing bottom board shows as a dark gap along the base.
        rrect(c, w * 0.14, h * 0.82, w * 0.72, h * 0.06, 3)
        paint(c, rgb("#120e1a"))
    rrect(c, w * 0.92, h * 0.6, w * 0.06, h * 0.06, 2)
    paint(c, BRASS, INK, lw * 0.6)


def tower_box(c, w, h):
    music_box(c, w, h, False)


def tower_box_open(c, w, h):
    music_box(c, w, h, True)


def tower_exit(c, w, h):
    lw = line_width(w, h, 0.5)
    ellipse(c, w / 2, h / 2, w * 0.46, h * 0.42)
    paint(c, WOOD_DARK, INK, lw)
    ellipse(c, w / 2, h / 2, w * 0.38, h * 0.32)
    paint(c, rgb("#120e1a"))
    for k in range(3):
        y = h * (0.4 + k * 0.12)
        stroke(c, [(w * 0.3, y), (w * 0.7, y)], fade(WOOD, 0.8 - k * 0.2), lw * 2)
    glow(c, w / 2, h * 0.6, w * 0.3, AMBER, 0.15)



# Close-ups and later additions ----------------------------------------------------------------

def hall_clock_key(c, w, h):
    s = min(w, h)
    circle(c, w / 2, h / 2 + s * 0.03, s * 0.44)
    paint(c, fade(NIGHT0, 0.4))
    circle(c, w / 2, h / 2, s * 0.44)
    paint(c, shade(c, BRASS, BRASS_LIGHT, 0, 0, w, h), INK, line_width(w, h, 0.5))
    circle(c, w / 2, h / 2, s * 0.34)
    paint(c, radial(w * 0.45, h * 0.42, 1, s * 0.36, [(0, WHITE), (1, rgb("#e6dcc4"))]))


def glass_case(c, w, h, open_):
    lw = line_width(w, h, 0.5)
    rrect(c, w * 0.05, h * 0.03, w * 0.9, h * 0.94, 12)
    paint(c, shade(c, WOOD_DARK, WOOD, 0, 0, w, 0), INK, lw)
    rrect(c, w * 0.12, h * 0.08, w * 0.76, h * 0.56, 6)
    paint(c, rgb("#221a2a"), INK, lw)
    for y in (0.27, 0.46):
        stroke(c, [(w * 0.12, h * y), (w * 0.88, h * y)], WOOD, lw * 1.4)
    if not open_:
        c.save()
        c.translate(w * 0.5, h * 0.39)
        c.rotate(-0.12)
        poly(c, [(-w * 0.16, -h * 0.05), (w * 0.16, -h * 0.07), (w * 0.18, h * 0.05), (-w * 0.14, h * 0.06)])
        paint(c, PAPER, INK, lw * 0.6)
        stroke(c, [(0, -h * 0.06), (w * 0.01, h * 0.055)], fade(INK, 0.3), lw * 0.5)
        c.restore()
        rrect(c, w * 0.12, h * 0.08, w * 0.76, h * 0.56, 6)
        paint(c, GLASS, BRASS_DARK, lw)
        stroke(c, [(w * 0.18, h * 0.14), (w * 0.32, h * 0.28)], fade(WHITE, 0.5), lw * 1.2)
        stroke(c, [(w * 0.2, h * 0.24), (w * 0.26, h * 0.3)], fade(WHITE, 0.4), lw)
    else:
        poly(c, [(w * 0.12, h * 0.08), (w * 0.0, h * 0.04), (w * 0.0, h * 0.68), (w * 0.12, h * 0.64)])
        paint(c, fade(GLASS, 0.7), BRASS_DARK, lw)
    # The lock panel of six keys below the glass.
    rrect(c, w * 0.16, h * 0.7, w * 0.68, h * 0.22, 8)
    paint(c, shade(c, BRASS_DARK, BRASS, 0, h * 0.7, 0, h * 0.92), INK, lw)
    for k in range(6):
        cx = w * (0.25 + (k % 3) * 0.25)
        cy = h * (0.76 + (k // 3) * 0.1)
        circle(c, cx, cy, w * 0.04)
        paint(c, CREAM, INK, lw * 0.6)


def study_glass_case(c, w, h):
    glass_case(c, w, h, False)


def study_glass_case_open(c, w, h):
    glass_case(c, w, h, True)


def pane(c, w, h, fogged):
    lw = line_width(w, h, 0.5)
    rrect(c, w * 0.03, h * 0.03, w * 0.94, h * 0.94, 8)
    paint(c, rgb("#2a3a46"), INK, lw)
    x0, y0, pw, ph = w * 0.08, h * 0.09, w * 0.84, h * 0.82
    c.save()
    rrect(c, x0, y0, pw, ph, 4)
    c.clip()
    c.rectangle(x0, y0, pw, ph)
    paint(c, linear(0, y0, 0, y0 + ph, [(0, NIGHT1), (1, rgb("#2e3a66"))]))
    moon(c, x0 + pw * 0.8, y0 + ph * 0.2, ph * 0.1)
    for row in range(3):
        y = y0 + ph * (0.6 + row * 0.14)
        for k in range(9):
            x = x0 + pw * (0.05 + k * 0.11) + row * 8
            stroke(c, [(x, y + ph * 0.08), (x, y)], LEAF_DARK, lw)
            circle(c, x, y, ph * 0.03)
            paint(c, [ROSE, WHITE, YELLOW, BLUE_LIGHT][(k + row) % 4])
    if fogged:
        c.rectangle(x0, y0, pw, ph)
        paint(c, fade(rgb("#e6ecf6"), 0.88))
        rng = random.Random(27)
        for _ in range(40):
            circle(c, x0 + rng.uniform(0, pw), y0 + rng.uniform(0, ph), rng.uniform(2, 5))
            paint(c, fade(WHITE, 0.6))
        # A faint handprint in the lower left corner.
        hx, hy = x0 + pw * 0.16, y0 + ph * 0.7
        ellipse(c, hx, hy, pw * 0.06, ph * 0.08)
        paint(c, fade(rgb("#b8c4dc"), 0.6))
        for k in range(5):
            a = math.pi * (1.15 + k * 0.17)
            stroke(c, [(hx + math.cos(a) * pw * 0.05, hy + math.sin(a) * ph * 0.06),
                       (hx + math.cos(a) * pw * 0.1, hy + math.sin(a) * ph * 0.16)], fade(rgb("#b8c4dc"), 0.6), pw * 0.025)
    else:
        stroke(c, [(x0 + pw * 0.1, y0 + ph * 0.1), (x0 + pw * 0.3, y0 + ph * 0.05)], fade(WHITE, 0.35), lw)
    c.restore()
    stroke(c, [(w * 0.5, y0), (w * 0.5, y0 + ph)], rgb("#2a3a46"), lw * 1.5)


def greenhouse_pane_fog(c, w, h):
    pane(c, w, h, True)


def greenhouse_pane_clear(c, w, h):
    pane(c, w, h, False)


def greenhouse_shears_big(c, w, h):
    lw = line_width(w, h, 0.8)
    c.save()
    c.translate(w * 0.46, h * 0.5)
    for sgn in (-1, 1):
        c.save()
        c.rotate(sgn * 0.3)
        poly(c, [(0, -h * 0.05), (w * 0.48, -h * 0.02 * sgn - h * 0.01), (w * 0.5, h * 0.0), (0, h * 0.06)])
        paint(c, shade(c, rgb("#a8acbc"), WHITE, 0, -h * 0.1, 0, h * 0.1), INK, lw)
        stroke(c, [(w * 0.05, 0), (w * 0.45, 0)], fade(WHITE, 0.6), lw * 0.6)
        rrect(c, -w * 0.42, -h * 0.07, w * 0.4, h * 0.14, h * 0.07)
        paint(c, shade(c, RED, rgb("#e06a5a"), 0, -h * 0.07, 0, h * 0.07), INK, lw)
        c.restore()
    circle(c, 0, 0, h * 0.07)
    paint(c, BRASS, INK, lw)
    circle(c, 0, 0, h * 0.025)
    paint(c, BRASS_DARK)
    c.restore()


def bg_greenhouse_closeup(c):
    c.rectangle(0, 0, W, H)
    paint(c, linear(0, 0, 0, H, [(0, rgb("#1c2a30")), (1, rgb("#101a20"))]))
    # The cabinet, large, with its painted drawers.
    c.save()
    c.translate(460, 90)
    c.scale(1000 / 360, 900 / 360)
    cabinet(c, 360, 360, False)
    c.restore()
    # Thorny vines all over it.
    rng = random.Random(28)
    for i in range(12):
        x = rng.uniform(300, 1620)
        pts = [(x + rng.uniform(-160, 160), y) for y in range(-40, 1160, 200)]
        stroke(c, pts, LEAF_DARK, 34, curve=True)
        stroke(c, pts, GREEN, 20, curve=True)
        for (px, py) in pts[1:-1]:
            for side in (-1, 1):
                c.save()
                c.translate(px + side * 40, py + rng.uniform(-40, 40))
                c.rotate(rng.uniform(-1, 1) + (0 if side > 0 else math.pi))
                ellipse(c, 40, 0, 46, 20)
                paint(c, LEAF if rng.random() < 0.5 else rgb("#4e7a52"), INK, 3)
                c.restore()
            poly(c, [(px - 8, py), (px + 8, py), (px, py - 30)])
            paint(c, rgb("#c8b890"), INK, 2)
    vignette(c, W, H, 0.7)


def window_disc(c, w, h, inside):
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.47
    circle(c, cx, cy, r)
    paint(c, rgb("#101428"))
    c.save()
    circle(c, cx, cy, r)
    c.clip()
    inside(cx, cy, r)
    c.restore()
    for a in range(8):
        ang = a * math.pi / 4
        stroke(c, [(cx + math.cos(ang) * r * 0.25, cy + math.sin(ang) * r * 0.25), (cx + math.cos(ang) * r, cy + math.sin(ang) * r)], BRASS_DARK, r * 0.04)
    circle(c, cx, cy, r * 0.25)
    paint(c, line=BRASS_DARK, width=r * 0.04)
    circle(c, cx, cy, r)
    paint(c, line=BRASS_DARK, width=r * 0.08)


def tower_frost(c, w, h):
    def inside(cx, cy, r):
        c.rectangle(0, 0, w, h)
        paint(c, radial(cx, cy, r * 0.1, r, [(0, rgb("#f4f6fc")), (1, rgb("#c8d2ea"))]))
        rng = random.Random(29)
        for _ in range(16):
            x, y = rng.uniform(cx - r, cx + r), rng.uniform(cy - r, cy + r)
            a = rng.uniform(0, 2 * math.pi)
            length = rng.uniform(r * 0.2, r * 0.45)
            tip = (x + math.cos(a) * length, y + math.sin(a) * length)
            stroke(c, [(x, y), tip], fade(rgb("#9aaad0"), 0.7), 3)
            for k in range(1, 5):
                bx, by = x + math.cos(a) * length * k / 5, y + math.sin(a) * length * k / 5
                for side in (-0.7, 0.7):
                    stroke(c, [(bx, by), (bx + math.cos(a + side) * length * 0.22, by + math.sin(a + side) * length * 0.22)],
                           fade(rgb("#9aaad0"), 0.6), 2)
    window_disc(c, w, h, inside)


def tower_window_view(c, w, h):
    def inside(cx, cy, r):
        c.rectangle(0, 0, w, h)
        paint(c, linear(0, cy - r, 0, cy + r, [(0, NIGHT0), (1, DUSK)]))
        stars(c, w, h * 0.5, 16, 30)
        moon(c, cx + r * 0.45, cy - r * 0.45, r * 0.12)
        hills(c, w, h, cy + r * 0.25, rgb("#2a2a58"), r * 0.1, 31)
        hills(c, w, h, cy + r * 0.5, rgb("#1e1e44"), r * 0.08, 32)
        fog(c, w, cy + r * 0.45, r * 0.18, 0.5, 33, MIST_LIGHT, 5)
        for x in (cx - r * 0.3, cx + r * 0.2):
            window_glow(c, x, cy + r * 0.36, r * 0.05, r * 0.06, True, panes=False)
    window_disc(c, w, h, inside)


def photograph(c, w, h, faded):
    lw = line_width(w, h, 0.5)
    c.save()
    c.translate(w * 0.5, h * 0.5)
    c.rotate(-0.04)
    c.translate(-w * 0.5, -h * 0.5)
    rrect(c, w * 0.06, h * 0.05, w * 0.88, h * 0.9, 6)
    paint(c, rgb("#f4ecdc"), fade(INK, 0.6), lw)
    x0, y0, pw, ph = w * 0.12, h * 0.1, w * 0.76, h * 0.68
    c.save()
    c.rectangle(x0, y0, pw, ph)
    c.clip()
    c.rectangle(x0, y0, pw, ph)
    paint(c, linear(0, y0, 0, y0 + ph, [(0, SEPIA_LIGHT), (1, SEPIA)]))
    # The greenhouse behind them.
    poly(c, [(x0, y0 + ph * 0.45), (x0 + pw * 0.5, y0 + ph * 0.18), (x0 + pw, y0 + ph * 0.45), (x0 + pw, y0 + ph * 0.75), (x0, y0 + ph * 0.75)])
    paint(c, fade(rgb("#d8c8a8"), 0.8), SEPIA_DARK, lw * 0.6)
    for k in range(1, 6):
        stroke(c, [(x0 + pw * k / 6, y0 + ph * (0.45 - 0.27 * (1 - abs(k / 6 - 0.5) * 2))), (x0 + pw * k / 6, y0 + ph * 0.75)], SEPIA_DARK, lw * 0.5)
    c.rectangle(x0, y0 + ph * 0.75, pw, ph * 0.25)
    paint(c, rgb("#9a7a58"))
    # Grandma in her shawl, holding the tiny girl in a raincoat.
    gx, gy = x0 + pw * 0.45, y0 + ph * 0.95
    c.move_to(gx - pw * 0.25, gy)
    c.curve_to(gx - pw * 0.24, gy - ph * 0.62, gx + pw * 0.24, gy - ph * 0.62, gx + pw * 0.25, gy)
    c.close_path()
    paint(c, rgb("#7a5a40"), SEPIA_DARK, lw)
    circle(c, gx, gy - ph * 0.55, pw * 0.1)
    paint(c, rgb("#ead6b8"), SEPIA_DARK, lw)
    circle(c, gx, gy - ph * 0.66, pw * 0.07)
    paint(c, rgb("#f2ece0"), SEPIA_DARK, lw)
    for dx in (-0.035, 0.035):
        circle(c, gx + pw * dx, gy - ph * 0.56, pw * 0.025)
        paint(c, line=SEPIA_DARK, width=lw * 0.6)
    c.arc(gx, gy - ph * 0.53, pw * 0.04, 0.3, math.pi - 0.3)
    paint(c, line=SEPIA_DARK, width=lw * 0.8)
    kx, ky = gx + pw * 0.12, gy - ph * 0.22
    poly(c, [(kx - pw * 0.07, ky + ph * 0.1), (kx + pw * 0.07, ky + ph * 0.1), (kx + pw * 0.04, ky - ph * 0.05), (kx - pw * 0.04, ky - ph * 0.05)])
    paint(c, rgb("#d8b060") if not faded else rgb("#c8a878"), SEPIA_DARK, lw)
    circle(c, kx, ky - ph * 0.1, pw * 0.05)
    paint(c, rgb("#ead6b8"), SEPIA_DARK, lw)
    c.arc(kx, ky - ph * 0.1, pw * 0.053, math.pi, 0)
    c.close_path()
    paint(c, rgb("#3a2a20"))
    if faded:
        c.rectangle(x0, y0, pw, ph)
        paint(c, fade(SEPIA_LIGHT, 0.82))
        rng = random.Random(34)
        for _ in range(12):
            blob(c, x0 + rng.uniform(0, pw), y0 + rng.uniform(0, ph), pw * 0.12, ph * 0.06, 0.3, 7, rng.randint(0, 999))
            paint(c, fade(rgb("#f4ecdc"), 0.5))
    c.restore()
    rrect(c, x0, y0, pw, ph, 2)
    paint(c, line=fade(SEPIA_DARK, 0.7), width=lw * 0.6)
    c.restore()


def attic_photo_faded(c, w, h):
    photograph(c, w, h, True)


def attic_photo_clear(c, w, h):
    photograph(c, w, h, False)


def attic_rosette_glow(c, w, h):
    glow(c, w / 2, h / 2, min(w, h) * 0.5, rgb("#ffd070"), 0.75, 6)



def well_stones(c, w, h):
    """Three round river stones in a row, dotted red, yellow and blue from the left; cut into
    three tiles, one stone each."""
    lw = line_width(w, h, 0.6)
    for i, dot in enumerate((RED, YELLOW, BLUE)):
        cx, cy = w * (i + 0.5) / 3, h * 0.55
        s = min(w / 3, h)
        ellipse(c, cx, cy + s * 0.3, s * 0.36, s * 0.08)
        paint(c, fade(NIGHT0, 0.35))
        blob(c, cx, cy, s * 0.4, s * 0.33, 0.06, 9, 50 + i)
        paint(c, shade(c, STONE, STONE_LIGHT, cx - s * 0.3, cy - s * 0.3, cx + s * 0.3, cy + s * 0.3), INK, lw)
        ellipse(c, cx - s * 0.14, cy - s * 0.14, s * 0.1, s * 0.05)
        paint(c, fade(WHITE, 0.35))
        circle(c, cx + s * 0.02, cy + s * 0.02, s * 0.12)
        paint(c, dot, INK, lw * 0.7)


# The chapter's pictures by path ---------------------------------------------------------------

BACKGROUNDS = {
    "menu/background": bg_menu, "opening/background": bg_opening, "garden/background": bg_garden,
    "hall/background": bg_hall, "study/background": bg_study, "greenhouse/background": bg_greenhouse,
    "attic/background": bg_attic, "tower/background": bg_tower, "ending/background": bg_ending,
    "greenhouse/closeup": bg_greenhouse_closeup,
}

PICTURES = {
    "menu/title": menu_title,
    "ui/button": ui_button, "ui/button_small": ui_button_small, "ui/panel": ui_panel, "ui/gear": ui_gear,
    "ui/close": ui_close, "ui/bar": ui_bar, "ui/slot": ui_slot, "ui/slot_selected": ui_slot_selected,
    "ui/arrow_left": ui_arrow_left, "ui/arrow_right": ui_arrow_right, "ui/bag": ui_bag, "ui/tooltip": ui_tooltip,
    "ui/hand": ui_hand, "ui/dialog_panel": ui_dialog_panel, "ui/dialog_next": ui_dialog_next,
    "ui/keypad_key": ui_keypad_key, "ui/keypad_panel": ui_keypad_panel, "ui/bubble": ui_bubble,
    "ui/flag_zh": ui_flag_zh, "ui/flag_en": ui_flag_en, "ui/fade": ui_fade,
    "portraits/xiaoman": portrait_xiaoman, "portraits/rabbit": portrait_rabbit,
    "portraits/mistling": portrait_mistling, "portraits/grandma": portrait_grandma,
    "items/clock_hand": item_clock_hand, "items/box_key": item_box_key, "items/box_bottom": item_box_bottom,
    "items/hidden_key": item_hidden_key, "items/rabbit_box": item_rabbit_box, "items/heart": item_heart,
    "garden/door": garden_door, "garden/door_open": garden_door_open, "garden/pond": garden_pond,
    "garden/lantern": garden_lantern, "garden/crow": garden_crow, "garden/fog": garden_fog,
    "garden/leaves": garden_leaves, "garden/stone": garden_stone, "garden/well_stones": well_stones,
    "hall/clock": hall_clock, "hall/clock_open": hall_clock_open, "hall/clock_face": hall_clock_face,
    "hall/hidden_door": hall_hidden_door, "hall/door_study": hall_door_study,
    "hall/door_greenhouse": hall_door_greenhouse, "hall/stairs": hall_stairs, "hall/exit": hall_exit,
    "hall/umbrella": hall_umbrella,
    "study/shelf": study_shelf, "study/diary": study_diary, "study/powder": study_powder,
    "study/report": study_report, "study/drawer": study_drawer, "study/drawer_open": study_drawer_open,
    "study/painting": painting_picture, "study/frame": study_frame, "study/exit": study_exit,
    "greenhouse/vines": greenhouse_vines, "greenhouse/vines_cut": greenhouse_vines_cut,
    "greenhouse/scissors": greenhouse_scissors, "greenhouse/cabinet": greenhouse_cabinet,
    "greenhouse/cabinet_open": greenhouse_cabinet_open, "greenhouse/basin": greenhouse_basin,
    "greenhouse/firefly": greenhouse_firefly, "greenhouse/watering_can": greenhouse_watering_can,
    "greenhouse/glass_door": greenhouse_glass_door, "greenhouse/glass_door_open": greenhouse_glass_door_open, "greenhouse/exit": greenhouse_exit,
    "attic/ghost": attic_ghost, "attic/candle": attic_candle, "attic/flame": attic_flame,
    "attic/window_heart": attic_window_heart, "attic/stand": attic_stand, "attic/stand_full": attic_stand_full,
    "attic/chest": attic_chest, "attic/chest_open": attic_chest_open, "attic/rosette": rosette_picture,
    "attic/snake": attic_snake, "attic/sheet": attic_sheet, "attic/dust": attic_dust, "attic/exit": attic_exit,
    "attic/ladder": attic_ladder, "attic/photo_faded": attic_photo_faded, "attic/photo_clear": attic_photo_clear,
    "attic/rosette_glow": attic_rosette_glow,
    "hall/clock_key": hall_clock_key, "study/glass_case": study_glass_case, "study/glass_case_open": study_glass_case_open,
    "greenhouse/pane_fog": greenhouse_pane_fog, "greenhouse/pane_clear": greenhouse_pane_clear,
    "greenhouse/shears_big": greenhouse_shears_big, "tower/frost": tower_frost, "tower/window_view": tower_window_view,
    "tower/heart_chamber": tower_heart_chamber, "tower/heart_chamber_full": tower_heart_chamber_full,
    "tower/photo": tower_photo, "tower/window": tower_window, "tower/lid": lid_picture,
    "tower/box": tower_box, "tower/box_open": tower_box_open, "tower/exit": tower_exit,
}
for _colour, (_paint, _count) in BOOKS.items():
    PICTURES["study/book_" + _colour] = (lambda p, n: lambda c, w, h: book(c, w, h, p, n))(_paint, _count)
for _kind in FLOWERS:
    PICTURES["greenhouse/key_" + _kind] = greenhouse_key(_kind)
for _holes in range(1, 5):
    PICTURES["tower/gear_%d" % _holes] = tower_gear(_holes)


def placeholder(c, w, h, kind):
    """A soft plate for a picture this tool does not know yet, so that the content still loads."""
    rrect(c, w * 0.05, h * 0.05, w * 0.9, h * 0.9, min(w, h) * 0.15)
    paint(c, WALL_LIGHT if kind != "background" else WALL, INK, line_width(w, h, 0.6))


# Writing --------------------------------------------------------------------------------------

COLOURS = {"background": 128, "tiles": 96, "portrait": 64}
FEW_COLOURS = {"greenhouse/closeup": 48, "garden/fog": 16, "ui/panel": 24, "greenhouse/vines": 20, "greenhouse/vines_cut": 20,
               "tower/frost": 32}


def quantise(surface, path, colours):
    """Writes the surface as an 8-bit palette PNG (pngquant, no dithering, no metadata)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        full = os.path.join(tmp, "full.png")
        surface.write_to_png(full)
        subprocess.run(["pngquant", "--force", "--nofs", "--strip", "--speed", "1", "--output", path, str(colours), full],
                       check=True)


def render(draw, width, height, scale=1.0):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(round(width * scale)), int(round(height * scale)))
    c = cairo.Context(surface)
    c.set_antialias(cairo.ANTIALIAS_GOOD)
    c.scale(scale, scale)
    BOUNDS[0] = None if scale != 1.0 else (width, height)
    draw(c, width, height)
    BOUNDS[0] = None
    surface.flush()
    return surface


def write_entry(entry):
    """Draws one manifest entry; returns the files written."""
    path = entry["path"]
    key = path.split("Sprites/chapter/", 1)[-1]
    w, h = entry["size"]
    kind = entry["kind"]
    out = os.path.join(RESOURCES, path)
    colours = FEW_COLOURS.get(key, COLOURS.get(kind, 64))
    if kind == "background":
        draw = BACKGROUNDS.get(key)
        if draw is None:
            print("make_art: no drawing for %s; writing a plain plate" % path, file=sys.stderr)
            draw = lambda c: placeholder(c, W, H, kind)
        surface = render(lambda c, _w, _h: (c.scale(w / W, h / H), draw(c)), w, h, BACKGROUND_SCALE)
        quantise(surface, out + ".png", colours)
        with open(out + ".sprite.json", "w") as f:
            f.write('{"pixelsPerUnit": %g}\n' % (100 * BACKGROUND_SCALE))
        return [out + ".png", out + ".sprite.json"]
    draw = PICTURES.get(key)
    if draw is None:
        print("make_art: no drawing for %s; writing a plain plate" % path, file=sys.stderr)
        draw = lambda c, w_, h_: placeholder(c, w_, h_, kind)
    if kind == "tiles":
        cols, rows = entry["grid"]
        whole = render(draw, w, h)
        tw, th = w // cols, h // rows
        written = []
        for i in range(cols * rows):
            col, row = i % cols, i // cols
            tile = cairo.ImageSurface(cairo.FORMAT_ARGB32, tw, th)
            tc = cairo.Context(tile)
            tc.set_source_surface(whole, -col * tw, -row * th)
            tc.paint()
            tile.flush()
            name = "%s_%d.png" % (out, i)
            quantise(tile, name, colours)
            written.append(name)
        return written
    quantise(render(draw, w, h), out + ".png", colours)
    return [out + ".png"]


def contact_sheet(files, path, cell=200, columns=12):
    rows = (len(files) + columns - 1) // columns
    sheet = cairo.ImageSurface(cairo.FORMAT_ARGB32, columns * cell, rows * cell)
    c = cairo.Context(sheet)
    for i, f in enumerate(files):
        x, y = (i % columns) * cell, (i // columns) * cell
        c.rectangle(x, y, cell, cell)
        c.set_source_rgb(*(0.55, 0.55, 0.6) if (i // columns + i) % 2 else (0.45, 0.45, 0.5))
        c.fill()
        picture = cairo.ImageSurface.create_from_png(f)
        k = min((cell - 8) / picture.get_width(), (cell - 8) / picture.get_height())
        c.save()
        c.translate(x + (cell - picture.get_width() * k) / 2, y + (cell - picture.get_height() * k) / 2)
        c.scale(k, k)
        c.set_source_surface(picture, 0, 0)
        c.paint()
        c.restore()
    sheet.write_to_png(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--manifest", default=MANIFEST)
    parser.add_argument("--sheet", help="also write a contact sheet of every picture to this file")
    parser.add_argument("--only", help="draw only the entries whose path contains this text")
    args = parser.parse_args()
    with open(args.manifest) as f:
        entries = json.load(f)
    written = []
    for entry in entries:
        if args.only and args.only not in entry["path"]:
            continue
        written += [f for f in write_entry(entry) if f.endswith(".png")]
    if args.sheet:
        contact_sheet(written, args.sheet)
    total = sum(os.path.getsize(f) for f in written)
    print("make_art: %d pictures, %d KB" % (len(written), total // 1024))


if __name__ == "__main__":
    main()
