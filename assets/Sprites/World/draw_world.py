#!/usr/bin/env python3
"""Draws the world objects as pixel art (100 px a unit) in the shared palette: the worn jetpack and
parachute, the breakable lamps, glass, brick walls, tree and crate with their damage stages and pieces,
and the liquids of the pools with their splashes. Each is written as an SVG of whole-pixel rectangles
into the family's folder beside this script. Deterministic: run it again after a change and commit what
it writes.   python3 draw_world.py   (from this folder)"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
import pixelart  # noqa: E402
from pixelart import box, disc, ellipse  # noqa: E402

# The world's objects shade glass, olive cloth and gold deeper than the shared tones, and add bark.
TONES = {**pixelart.TONES,
         "glass": ("glass-light", "glass", "water"),
         "olive": ("grass-light", "cloth-olive", "shadow"),
         "gold": ("fire-light", "gold", "fire-shade"),
         "bark": ("wood", "wood-shade", "ink")}


class Pic(pixelart.saver(HERE)):
    tones = TONES


def line(p, x0, y0, x1, y1, c, a=1.0):
    n = max(abs(x1 - x0), abs(y1 - y0), 1)
    for k in range(n + 1):
        p.set(round(x0 + (x1 - x0) * k / n), round(y0 + (y1 - y0) * k / n), c, a)


def polygon(points):
    xs, ys = [q[0] for q in points], [q[1] for q in points]
    cells = set()
    for j in range(int(min(ys)), int(max(ys)) + 1):
        for i in range(int(min(xs)), int(max(xs)) + 1):
            x, y, inside = i + 0.5, j + 0.5, False
            for k in range(len(points)):
                (ax, ay), (bx, by) = points[k], points[(k + 1) % len(points)]
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    inside = not inside
            if inside:
                cells.add((i, j))
    return cells


# ---- worn accessories

def jetpack():  # seen from the side, as it sits on a back: a fuel tank, its nozzle and a strap to the chest
    w, h = 18, 34
    p = Pic(w, h)
    p.shape(box(12, 6, 6, 4) | box(12, 20, 6, 4), "iron")  # the straps
    p.shape(box(1, 4, 12, 24) | ellipse(7, 5, 6, 4), "steel")  # the tank, rounded at the top
    for x in range(2, 12):
        p.set(x, 12, "tomato"), p.set(x, 13, "tomato-shade")
    p.set(9, 18, "gold"), p.set(9, 19, "fire-shade")  # a gauge
    p.shape(polygon([(3, 28), (11, 28), (12, 33), (2, 33)]), "iron")  # the nozzle
    p.save("Accessories/JetPack")
    return p


def parachute_pack():  # seen from the side: a packed canopy in an olive bag, a strap and the ripcord pull
    w, h = 16, 28
    p = Pic(w, h)
    p.shape(box(11, 6, 5, 4) | box(11, 18, 5, 4), "olive")  # the straps
    p.shape(box(1, 2, 11, 25) | ellipse(6, 3, 5, 3), "olive")
    for y in range(4, 26):
        p.set(4, y, "shadow")
    p.shape(box(7, 12, 5, 5), "tomato")  # the ripcord pull
    p.save("Accessories/Parachute")
    return p


def parachute_canopy():  # the open canopy: a striped dome and its lines down to the pack
    w, h = 130, 110
    p = Pic(w, h)
    cx = w // 2
    dome = {(i, j) for (i, j) in ellipse(cx, 34, 62, 32) if j < 40}
    stripes = ["tomato", "white"]
    for (i, j) in dome:
        band = int((i - (cx - 62)) / 124 * 7)
        p.set(i, j, stripes[band % 2] if band % 2 == 0 else "snow")
    for (i, j) in dome:  # outline and the lit upper rim
        if any((i + dx, j + dy) not in dome for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
            p.set(i, j, "outline")
        elif (i, j - 2) not in dome and p.get(i, j) == "tomato":
            p.set(i, j, "tomato-light")
    for k in range(8):  # the scalloped hem, shaded
        x0 = cx - 62 + k * 124 // 7
        for i in range(x0, x0 + 124 // 7):
            j = 39 - int(3 * math.sin(math.pi * (i - x0) / (124 / 7)))
            p.set(i, j, "outline")
            if p.get(i, j - 1) == "tomato":
                p.set(i, j - 1, "tomato-shade")
    for k in range(8):  # the lines
        line(p, cx - 62 + k * 124 // 7, 40, cx - 3 + k * 6 // 7, h - 2, "ink")
    p.save("Accessories/ParachuteCanopy")
    return p


def jetpack_icon(pack):  # the cell's picture: the pack firing, a flame under its nozzle
    p = Pic(pack.w, pack.h + 13)
    p.blit(pack, 0, 0)
    flame = set()
    for j in range(13):
        half = 4.5 * (1 - j / 13) ** 0.7
        flame |= {(i, pack.h + j) for i in range(pack.w) if abs(i + 0.5 - 7) <= half}
    p.shape(flame, ("fire-light", "fire", "fire-shade"), outline=False)
    for j in range(7):
        for i in (6, 7):
            if (i, pack.h + j) in flame:
                p.set(i, pack.h + j, "fire-light")
    p.save("Accessories/JetPackIcon")


def parachute_icon(pack, canopy):  # the cell's picture: the canopy open over its pack
    p = Pic(canopy.w, canopy.h + pack.h - 4)
    p.blit(canopy, 0, 0)
    p.blit(pack, canopy.w // 2 - pack.w // 2 - 2, canopy.h - 4)
    p.save("Accessories/ParachuteIcon")


# ---- breakables

def cathode_light(name, tube, glow):  # a steel batten with a tube lamp beneath it
    w, h = 100, 18
    p = Pic(w, h)
    p.shape(box(4, 0, 92, 6), "steel")
    for x0 in (0, 92):  # the end caps that hold the tube
        p.shape(box(x0, 4, 8, 14), "iron")
    p.shape(box(7, 8, 86, 8), "glass")
    for x in range(9, 91):
        p.set(x, 11, tube)
    p.save(f"Breakables/{name}")
    g = Pic(w + 20, h + 20)  # the lit tube: a bright core and a soft halo around it
    for (i, j) in ellipse(60, 22, 58, 14):
        d = ((i + 0.5 - 60) / 58) ** 2 + ((j + 0.5 - 22) / 14) ** 2
        g.set(i, j, glow, round(0.45 * (1 - d) + 0.05, 2))
    for (i, j) in box(17, 18, 86, 8):
        g.set(i, j, "white" if j in (20, 21, 22) else "glass-light")
    g.save(f"Breakables/{name}Glow")


def glass_pane():  # a tall pane with a thin frame and two streaks of light
    w, h = 12, 100
    p = Pic(w, h)
    p.shape(box(0, 0, w, h), "glass")
    for k in range(h):
        for x in (3 + (k // 9) % 2, 7):
            if 10 < k < 40 and x == 3 + (k // 9) % 2:
                p.set(x, k, "glass-light")
        if 55 < k < 70:
            p.set(8, k, "glass-light")
    p.save("Breakables/Glass")


def shard(name, points, material):
    xs, ys = [q[0] for q in points], [q[1] for q in points]
    p = Pic(max(xs) + 1, max(ys) + 1)
    if material == "glass":  # clear glass: a bright face with a blue edge, no dark outline
        cells = polygon(points)
        for (i, j) in cells:
            edge = any((i + dx, j + dy) not in cells for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            p.set(i, j, "glass" if edge else "glass-light")
    else:
        p.shape(polygon(points), material)
    p.save(f"Breakables/{name}")


def bricks(w, h, cracks):
    """A brick wall in running bond, w x h px, with `cracks` (0, 1 or 2) of damage drawn over it."""
    p = Pic(w, h)
    p.shape(box(0, 0, w, h), "brick")
    for row, y in enumerate(range(0, h, 10)):
        for x in range(1, w - 1):
            if 0 < y + 9 < h - 1:
                p.set(x, y + 9, "stone-shade")
        offset = 0 if row % 2 == 0 else 10
        for x in range(offset, w, 20):
            for j in range(y, min(y + 9, h - 1)):
                if 0 < x < w - 1:
                    p.set(x, j, "stone-shade")
            if 0 < x + 1 < w - 1 and 0 < y + 1 < h - 1:
                p.set(x + 1, y + 1, "brick-light")
    rnd = random.Random(7 + w)
    for k in range(cracks * 3):
        x, y = rnd.randrange(4, w - 4), rnd.randrange(4, h - 4)
        for _ in range(10 + 8 * cracks):
            p.set(x, y, "outline")
            if cracks > 1:
                p.set(x + 1, y, "brick-shade")
            x = min(max(x + rnd.choice((-1, 0, 1)), 1), w - 2)
            y = min(max(y + rnd.choice((-1, 1, 1)), 1), h - 2)
    if cracks > 1:  # chipped corners
        for (i, j) in box(0, 0, 4, 3) | box(w - 5, h - 4, 5, 4):
            p.set(i, j, None)
    return p


def walls():
    for name, (w, h) in (("Wall", (40, 120)), ("WallHorz", (120, 40))):
        bricks(w, h, 0).save(f"Breakables/{name}")
        bricks(w, h, 1).save(f"Breakables/{name}Cracked")
        bricks(w, h, 2).save(f"Breakables/{name}Broken")
    bricks(20, 20, 0).save("Breakables/BrickChunk")


def tree():  # a trunk with two branches under a dark crown; the leaf clumps are drawn apart
    w, h = 120, 160
    p = Pic(w, h)
    crown = ellipse(60, 50, 58, 44)
    p.shape(crown, "grass")
    for (i, j) in crown:  # the crown's lower right, away from the light, in shade
        if p.get(i, j) == "grass" and (i - 60) / 58 + (j - 50) / 44 > 0.45:
            p.set(i, j, "grass-shade")
    trunk = polygon([(52, 158), (68, 158), (65, 70), (55, 70)]) | box(44, 152, 32, 7)
    trunk |= polygon([(57, 96), (60, 90), (36, 66), (32, 70)]) | polygon([(62, 104), (60, 96), (86, 74), (89, 78)])
    p.shape(trunk, "bark")
    for y in range(80, 150, 9):
        p.set(58 + (y // 9) % 3, y, "ink")
    p.save("Breakables/Tree")
    leaf = Pic(44, 36)  # one clump of leaves, lit from the upper left
    clump = ellipse(22, 18, 21, 17) | ellipse(12, 22, 11, 11) | ellipse(32, 22, 11, 11)
    leaf.shape(clump, "grass")
    # Lit in broad patches of whole pixels, as the rest of the art is: a sheen on its upper left and on
    # its right lobe, a shaded rim at its lower right.
    sheen = ellipse(16, 11, 8, 4.5) | ellipse(30, 15, 4.5, 2.5)
    for (i, j) in clump:
        if leaf.get(i, j) != "grass":
            continue
        if (i, j) in sheen:
            leaf.set(i, j, "grass-light")
        elif (i - 22) / 21 + (j - 18) / 17 > 0.8:
            leaf.set(i, j, "grass-shade")
    leaf.save("Breakables/LeafClump")
    one = Pic(9, 6)
    one.shape(ellipse(4.5, 3, 4.5, 3), "grass")
    one.set(1, 3, "grass-shade"), one.set(7, 3, "grass-shade")
    one.save("Breakables/Leaf")
    shard("Splinter", [(0, 1), (14, 0), (15, 2), (1, 4)], "wood")


def crate():  # a crate of four planks in a frame, with a diagonal brace and nails
    w, h = 40, 40
    p = Pic(w, h)
    p.shape(box(0, 0, w, h), "wood")
    for y in (10, 20, 30):
        for x in range(1, w - 1):
            p.set(x, y, "wood-shade")
    for (i, j) in box(0, 0, w, 4) | box(0, h - 4, w, 4) | box(0, 0, 4, h) | box(w - 4, 0, 4, h):
        p.set(i, j, "wood-light" if p.get(i, j) != "outline" else "outline")
    for k in range(4, 36):
        p.set(k, h - 1 - k, "wood-shade"), p.set(k + 1, h - 1 - k, "wood-light")
    for (x, y) in ((2, 2), (37, 2), (2, 37), (37, 37)):
        p.set(x, y, "ink")
    p.save("Breakables/Wood")
    plank = Pic(40, 10)
    plank.shape(box(0, 0, 40, 10), "wood")
    for x in range(3, 37):
        if (x // 6) % 3 == 0:
            plank.set(x, 4, "wood-shade")
    plank.set(2, 5, "ink"), plank.set(37, 5, "ink")
    plank.save("Breakables/Plank")


# ---- the liquids

def liquid(name, top, base, deep, foam, bubbles):
    """A tile of the liquid's body (a gradient from its surface colour down to its deep one, with
    flecks) and a strip of its surface: a wavy crest with foam."""
    body = Pic(64, 64)  # even all over, so that the tiles join without a seam: flecks of light and deep
    rnd = random.Random(sum(map(ord, name)))
    for j in range(64):
        for i in range(64):
            body.set(i, j, base)
    for _ in range(10):  # slow swirls of the deep colour
        x, y, n = rnd.randrange(0, 64), rnd.randrange(0, 64), rnd.randrange(4, 10)
        for k in range(n):
            body.set((x + k) % 64, y, deep)
            if k % 3 == 1:
                body.set((x + k) % 64, (y + 1) % 64, deep)
    for _ in range(8):
        x, y = rnd.randrange(0, 63), rnd.randrange(0, 64)
        body.set(x, y, bubbles), body.set(x + 1, y, bubbles)
    body.save(f"Pools/{name}Body")
    # The surface line: a wavy crest of foam over a lit band, drawn whole over the body, which the maps
    # draw see-through; below the band the strip is empty.
    surface = Pic(64, 30)
    for i in range(64):
        crest = 4 + round(2 * math.sin(i / 64 * 4 * math.pi))
        for j in range(crest + 1, crest + 4):
            surface.set(i, j, top)
        surface.set(i, crest, foam)
    surface.save(f"Pools/{name}Surface")
    icon = Pic(64, 64)  # the item bar's picture: a wave of the liquid in a round basin
    basin = disc(32, 32, 30)
    for (i, j) in basin:
        crest = 28 + round(4 * math.sin(i / 64 * 4 * math.pi))
        icon.set(i, j, None if j < crest else (foam if j == crest else top if j < crest + 6 else base if j < 50 else deep))
    for (i, j) in basin:
        if any((i + dx, j + dy) not in basin for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))) and j >= 28:
            icon.set(i, j, "outline")
    for _ in range(5):
        x, y = rnd.randrange(16, 48), rnd.randrange(38, 56)
        icon.set(x, y, bubbles), icon.set(x + 1, y, bubbles)
    icon.save(f"Pools/Level{name}")
    drop = Pic(6, 8)
    drop.fill(ellipse(3, 5, 3, 3) | box(2, 0, 2, 3), top)
    drop.set(2, 4, foam)
    drop.save(f"Pools/{name}Drop")


if __name__ == "__main__":
    jetpack_icon(jetpack())
    parachute_icon(parachute_pack(), parachute_canopy())
    cathode_light("BlueCathodeLight", "glass-light", "glass")
    cathode_light("RedCathodeLight", "candy", "tomato-light")
    glass_pane()
    shard("GlassShard", [(0, 0), (7, 2), (2, 9)], "glass")
    shard("GlassSliver", [(0, 0), (3, 1), (2, 12)], "glass")
    walls()
    tree()
    crate()
    liquid("Water", "water", "water", "water-shade", "glass-light", "glass")
    liquid("Acid", "grass-light", "acid", "grass", "snow", "snow")
    liquid("Lava", "fire", "fire-shade", "brick", "fire-light", "fire")
