#!/usr/bin/env python3
"""Draws the building materials as pixel art (100 px a unit) in the shared palette and writes each as an
SVG of whole-pixel rectangles. Every shape is filled with its material's base tone, lit on its upper-left
edges, shaded on its lower-right ones and ringed by the dark outline; details go on top. Deterministic:
run it again after a change and commit what it writes.   python3 draw_materials.py   (from this folder)"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import TONES, box, disc, saver  # noqa: E402

Pic = saver(HERE)


def rivets(p, points):
    for (x, y) in points:
        p.set(x, y, "steel-light")
        p.set(x + 1, y + 1, "outline")


def plate(w, h, material="steel", rivet_step=None):
    p = Pic(w, h)
    p.shape(box(0, 0, w, h), material)
    if rivet_step:
        long_side = max(w, h)
        for k in range(rivet_step // 2, long_side, rivet_step):
            if w >= h:
                rivets(p, [(k, 3), (k, h - 5)])
            else:
                rivets(p, [(3, k), (w - 5, k)])
    return p


def steel():  # a riveted steel plate, stood up
    plate(20, 100, rivet_step=24).save("Steel")


def steel_horz():
    plate(100, 20, rivet_step=24).save("SteelHorz")


def structural_steel():  # an I-beam: flanges and a web with holes, seen from the side
    w, h = 160, 24
    p = Pic(w, h)
    p.shape(box(0, 0, w, 6) | box(0, h - 6, w, 6) | box(0, 5, w, h - 10), "steel")
    for x in range(0, w, 1):
        p.set(x, 6, "steel-shade")
        p.set(x, h - 7, "steel-light")
    for k in range(20, w - 10, 30):
        for (i, j) in disc(k, h / 2, 3.2):
            p.set(i, j, "ink")
    p.save("StructuralSteel")


def iron_block():  # a cast iron block with a bevel and four bolts
    p = Pic(40, 40)
    p.shape(box(0, 0, 40, 40), "iron")
    for i in range(5, 35):
        p.set(i, 5, "iron-shade"), p.set(5, i, "iron-shade"), p.set(i, 34, "iron-light"), p.set(34, i, "iron-light")
    rivets(p, [(8, 8), (30, 8), (8, 30), (30, 30)])
    p.save("IronBlock")


def iron_1ton():  # a counterweight: a trapezoid with a handle ring and a stamped "1T"
    w, h = 60, 56
    p = Pic(w, h)
    body = {(i, j) for j in range(16, h) for i in range(w) if abs(i + 0.5 - w / 2) <= 20 + (j - 16) * 0.25}
    ring = {c for c in disc(w / 2, 12, 11) if c not in disc(w / 2, 12, 6)}
    p.shape(ring, "iron")
    p.shape(body, "iron")
    glyphs = [".#..#####", "##....#..", ".#....#..", ".#....#..", ".#....#..", "###...#.."]
    for j, row in enumerate(glyphs):  # "1T", stamped in
        for i, ch in enumerate(row):
            if ch == "#":
                for dx in range(2):
                    for dy in range(2):
                        p.set(21 + i * 2 + dx, 29 + j * 2 + dy, "iron-light")
                        p.set(22 + i * 2 + dx, 30 + j * 2 + dy, "iron-shade") if p.get(22 + i * 2 + dx, 30 + j * 2 + dy) == "iron" else None
    p.save("Iron1ton")


def iron_barrel():  # an oil drum: ribs, a lid rim and a bung
    w, h = 36, 50
    p = Pic(w, h)
    p.shape(box(0, 3, w, h - 6) | box(2, 0, w - 4, h), "iron")
    for y in (1, 16, 33, h - 2):
        for x in range(1, w - 1):
            p.set(x, y, "iron-light")
            p.set(x, y + 1, "iron-shade")
    for (i, j) in box(24, 5, 4, 3):
        p.set(i, j, "ink")
    p.save("IronBarrel")


def brick_cube():  # a cube of bricks in running bond
    p = Pic(40, 40)
    p.shape(box(0, 0, 40, 40), "brick")
    for row, y in enumerate(range(1, 39, 8)):
        for x in range(1, 39):
            p.set(x, y + 7, "brick-shade") if y + 7 < 39 else None
        offset = 0 if row % 2 == 0 else 10
        for x in range(offset, 40, 20):
            for j in range(y, min(y + 7, 39)):
                if 0 < x < 39:
                    p.set(x, j, "brick-shade")
            if 0 < x + 1 < 39:
                p.set(x + 1, y, "brick-light")
    p.save("BrickCube")


def stone_wall():  # a wall of rough stones, taller than a human's shoulders
    w, h = 40, 120
    p = Pic(w, h)
    p.shape(box(0, 0, w, h), "stone")
    y, row = 1, 0
    heights = [14, 11, 16, 12, 15, 13, 12, 14, 11]
    while y < h - 1:
        hh = heights[row % len(heights)]
        for x in range(1, w - 1):
            if y + hh < h - 1:
                p.set(x, y + hh, "stone-shade")
        splits = [13, 27] if row % 2 == 0 else [8, 21, 32]
        for x in splits:
            for j in range(y, min(y + hh, h - 1)):
                p.set(x, j, "stone-shade")
            for j in range(y + 1, min(y + hh, h - 1)):
                p.set(x + 1, j, "stone-light")
        for x in range(2, w - 2):
            if y + 1 < h - 1 and x not in splits and x - 1 not in splits:
                p.set(x, y + 1, "stone-light")
        y += hh + 1
        row += 1
    p.save("StoneWall")


def wheel(name, r, material, spokes, hub_material):
    d = int(2 * r) + 2
    p = Pic(d, d)
    c = d / 2
    tyre = {q for q in disc(c, c, r) if q not in disc(c, c, r - 5)}
    p.shape(tyre, material)
    for k in range(spokes):
        a = 2 * math.pi * k / spokes + 0.3
        for t in range(4, int(r) - 4):
            x, y = int(c + math.cos(a) * t), int(c + math.sin(a) * t)
            p.set(x, y, TONES[material][1])
            p.set(x + 1, y, TONES[material][2])
            p.set(x, y + 1, "outline")
    p.shape(disc(c, c, 5), hub_material)
    p.set(int(c), int(c), "outline")
    p.save(name)


def wood_floor():  # a long plank with grain and nail heads
    w, h = 160, 16
    p = Pic(w, h)
    p.shape(box(0, 0, w, h), "wood")
    for x in range(3, w - 3):
        if (x // 11) % 3 == 0:
            p.set(x, 6, "wood-shade")
        if (x // 7) % 4 == 1:
            p.set(x, 10, "wood-shade")
    for x in (6, w - 8, w // 2):
        p.set(x, 4, "ink"), p.set(x, 11, "ink")
    p.save("WoodenFloor")


def wood_stair():  # four steps of planks with the stringer beneath
    w, h, step = 100, 100, 25
    p = Pic(w, h)
    cells = set()
    for k in range(4):
        cells |= box(k * step, h - (k + 1) * step, w - k * step, step)
    p.shape(cells, "wood")
    for k in range(4):
        y = h - (k + 1) * step
        for x in range(k * step + 1, w - 1):
            p.set(x, y + 5, "wood-shade")
        for j in range(y + 1, y + step):
            p.set(k * step + 1, j, "wood-light")
    p.save("WoodenStair")


def wood_chair():  # a chair facing right: back, seat, two legs and a rail
    w, h = 40, 60
    p = Pic(w, h)
    p.shape(box(2, 0, 7, 60) | box(2, 28, 36, 7) | box(31, 34, 7, 26) | box(8, 46, 24, 5), "wood")
    for y in (6, 14):  # slats of the back
        for x in range(4, 8):
            p.set(x, y, "wood-shade")
    p.save("WoodChair")


def grass():  # a slab of turf: soil under a mat of blades
    w, h = 60, 24
    p = Pic(w, h)
    p.shape(box(0, 8, w, h - 8), "wood")    # the soil reads as dark earth in the wood browns
    for x in range(0, w):
        top = 8 - (3 if x % 5 == 1 else 5 if x % 7 == 3 else 1)
        for y in range(top, 12):
            p.set(x, y, "grass" if y > top else "grass-light")
        p.set(x, 12, "grass-shade")
        if x % 5 == 1 or x % 7 == 3:
            p.set(x, top - 1, "outline")
    for x in range(0, w):
        p.set(x, h - 1, "outline")
    p.set(0, 8, "outline"), p.set(w - 1, 8, "outline")
    p.save("Grass")


if __name__ == "__main__":
    steel()
    steel_horz()
    structural_steel()
    iron_block()
    iron_1ton()
    iron_barrel()
    brick_cube()
    stone_wall()
    wheel("MetalWheel", 24, "steel", 6, "iron")
    wheel("WoodWheel", 30, "wood", 8, "iron")
    wood_floor()
    wood_stair()
    wood_chair()
    grass()
