#!/usr/bin/env python3
"""Draws the connection tools as pixel art (100 px a unit) in the shared palette, each written as an SVG of
whole-pixel rectangles: the strips that the rope and the elastic repeat along their length, the tiles that
the rods and the spring repeat between their ends, the bolts over those ends, and an icon of each tool for
the item bar. Light comes from the upper left; every shape has the dark outline. Deterministic: run it
again after a change and commit what it writes.   python3 draw_tools.py   (from this folder)"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
import pixelart  # noqa: E402


Pic = pixelart.saver(HERE)


def stroke(p, points, half, paint):
    """Paints a thick path through the points: each pixel within `half` of it gets paint(along, across),
    across running from -1 on the side the light comes from to 1 on the other; its edge is the outline."""
    segs = []
    along = 0
    for a, b in zip(points, points[1:]):
        length = math.dist(a, b)
        if length > 0:
            segs.append((a, b, length, along))
            along += length
    for y in range(p.h):
        for x in range(p.w):
            cx, cy = x + 0.5, y + 0.5
            best = None
            for (ax, ay), (bx, by), length, start in segs:
                dx, dy = (bx - ax) / length, (by - ay) / length
                t = max(0.0, min(length, (cx - ax) * dx + (cy - ay) * dy))
                px, py = ax + dx * t, ay + dy * t
                d = math.hypot(cx - px, cy - py)
                if best is None or d < best[0]:
                    # the normal that faces the light (up and left in the picture) counts negative
                    nx, ny = -dy, dx
                    side = (cx - px) * nx + (cy - py) * ny
                    if nx + ny > 0:
                        side = -side
                    best = (d, start + t, side)
            if best and best[0] <= half:
                d, s, side = best
                if d > half - 1:
                    p.set(x, y, "outline")
                else:
                    p.set(x, y, paint(s, side / (half - 1)))


def disc(p, cx, cy, r, light, base, shade):
    for y in range(p.h):
        for x in range(p.w):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            d = math.hypot(dx, dy)
            if d <= r:
                if d > r - 1:
                    p.set(x, y, "outline")
                elif dx + dy < -r * 0.5:
                    p.set(x, y, light)
                elif dx + dy > r * 0.6:
                    p.set(x, y, shade)
                else:
                    p.set(x, y, base)


# ---- paints: what a tool looks like across its width and along its length

def rope_paint(s, across):
    """Three twisted strands of hemp: diagonal lays with a groove between them."""
    lay = (s + (across + 1) * 2.5) % 6
    if lay >= 5:
        return "wood-shade"
    if across < -0.45:
        return "bone" if lay < 2.5 else "wood-light"
    if across > 0.45:
        return "wood"
    return "wood-light" if lay < 3.5 else "wood"


def elastic_paint(s, across):
    if across < -0.3:
        return "tomato-light"
    if across > 0.45:
        return "tomato-shade"
    return "tomato"


def wood_paint(s, across):
    """A planed lath: a lit edge, grain lines that wander along it, a shaded edge."""
    if across < -0.7:
        return "wood-light"
    if across > 0.72:
        return "wood-shade"
    for k, (row, phase) in enumerate(((-0.25, 0.0), (0.3, 2.1))):
        wave = row + 0.18 * math.sin(s / 32 * 2 * math.pi + phase)
        if abs(across - wave) < 0.12:
            return "wood-shade"
    return "wood"


def steel_paint(s, across):
    """A round steel bar: a bright line of sheen above the middle, darker below."""
    if across < -0.55:
        return "steel-light"
    if across < -0.2:
        return "white" if across > -0.42 else "steel-light"
    if across > 0.55:
        return "steel-shade"
    return "steel"


# ---- strips and tiles, repeated along a tool between its ends

def strip(name, w, h, paint):
    p = Pic(w, h)
    for y in range(h):
        for x in range(w):
            if y == 0 or y == h - 1:
                p.set(x, y, "outline")
            else:
                across = (y + 0.5 - h / 2) / (h / 2 - 1)
                p.set(x, y, paint(x + 0.5, across))
    p.save(name)


def helix(p, a, b, turns, radius, wrap=None):
    """A coil of wire from a to b seen from the side: each turn's back half in the shade, then its front
    half lit from above, both ringed by the outline. With `wrap` the picture repeats every that many
    pixels across (a tile)."""
    length = math.dist(a, b)
    ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
    nx, ny = uy, -ux  # up in the picture for a coil that runs to the right
    steps = int(turns * 160)
    for front in (False, True):
        samples = []
        for i in range(steps + 1):
            ang = i / steps * turns * 2 * math.pi
            if (math.sin(ang) > 0) != front:
                continue
            along = i / steps * length
            up = radius * math.cos(ang)
            samples.append((a[0] + ux * along + nx * up, a[1] + uy * along + ny * up, up / radius))
        for ring, tones in ((1.7, None), (1.0, ("steel-light", "steel") if front else ("iron", "iron-shade"))):
            for (cx, cy, height) in samples:
                for y in range(int(cy - 2), int(cy + 3)):
                    for x in range(int(cx - 2), int(cx + 3)):
                        if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= ring:
                            c = "outline" if tones is None else (tones[0] if height > 0.2 else tones[1])
                            p.set(x % wrap if wrap else x, y, c)


def coil(name, period, h):
    """One turn of the spring's coil, repeated along the spring."""
    p = Pic(period, h)
    helix(p, (-period, h / 2), (2 * period, h / 2), 3, h / 2 - 1.8, wrap=period)
    p.save(name)


def bolt(name, size, light, base, shade):
    p = Pic(size, size)
    disc(p, size / 2, size / 2, size / 2, light, base, shade)
    p.set(size // 2 - 1, size // 2 - 1, "ink")
    p.set(size // 2, size // 2 - 1, "ink")
    p.save(name)


def spring_plate(name):
    """The spring's end: a small steel plate the coil is fixed to."""
    p = Pic(6, 18)
    for y in range(18):
        for x in range(6):
            edge = x in (0, 5) or y in (0, 17)
            p.set(x, y, "outline" if edge else ("steel-light" if x == 1 or y == 1 else
                                                "steel-shade" if x == 4 or y == 16 else "steel"))
    p.save(name)


# ---- icons: each tool between two pegs, fitted to the item bar's cell

ICON = 40


def pegs(p, a, b):
    for (x, y) in (a, b):
        disc(p, x, y, 3.6, "iron-light", "iron", "iron-shade")


def sag(a, b, drop, n=16):
    pts = []
    for i in range(n + 1):
        t = i / n
        pts.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t + drop * 4 * t * (1 - t)))
    return pts


def icon_rope():
    p = Pic(ICON, ICON)
    a, b = (6, 9), (34, 15)
    stroke(p, sag(a, b, 15), 3.5, rope_paint)
    pegs(p, a, b)
    p.save("RopeIcon")


def icon_elastic():
    p = Pic(ICON, ICON)
    a, b = (6, 30), (34, 10)
    stroke(p, sag(a, b, 3), 2.6, elastic_paint)
    pegs(p, a, b)
    p.save("ElasticIcon")


def icon_rod(name, paint, half, caps):
    p = Pic(ICON, ICON)
    a, b = (7, 32), (33, 8)
    stroke(p, [a, b], half, paint)
    if caps:
        for (x, y) in (a, b):
            disc(p, x, y, 3.2, *caps)
    p.save(name)


def icon_invisible():
    """The invisible rod: only a dashed glimpse of its edge between the two rivets."""
    p = Pic(ICON, ICON)
    a, b = (7, 32), (33, 8)
    stroke(p, [a, b], 4.5, lambda s, c: None)
    for y in range(p.h):
        for x in range(p.w):
            if p.get(x, y) == "outline":
                p.set(x, y, "snow-shade" if (x - y) // 3 % 2 == 0 else None)
                if (x - y) // 3 % 2:
                    p.px[y][x] = None
    for (x, y) in (a, b):
        disc(p, x, y, 3.2, "steel-light", "steel", "steel-shade")
    p.save("InvisibleSteelLathIcon")


def icon_spring():
    p = Pic(ICON, ICON)
    a, b = (8, 31), (32, 9)
    helix(p, a, b, 6.5, 5.0)
    pegs(p, a, b)
    p.save("SpringIcon")


def main():
    strip("RopeFibre", 12, 6, rope_paint)
    strip("ElasticBand", 8, 5, elastic_paint)
    strip("WoodLath", 32, 10, wood_paint)
    strip("SteelBar", 24, 8, steel_paint)
    coil("SpringCoil", 10, 16)
    bolt("WoodLathBolt", 8, "iron-light", "iron", "iron-shade")
    bolt("SteelBarRivet", 8, "steel-light", "steel", "steel-shade")
    spring_plate("SpringPlate")
    icon_rope()
    icon_elastic()
    icon_rod("WoodLathIcon", wood_paint, 5.0, ("iron-light", "iron", "iron-shade"))
    icon_rod("SteelBarIcon", steel_paint, 4.5, ("steel-light", "steel", "steel-shade"))
    icon_invisible()
    icon_spring()


if __name__ == "__main__":
    main()
