#!/usr/bin/env python3
"""Draws the seven extra backgrounds of the sandbox as pixel art (100 px a unit) in the shared palette, one
tile each that repeats sideways, and writes the templates that put each behind the five maps: the tile
standing on the map's ground line, its top colour carried up to the map's sky. Deterministic: run it again
after a change and commit what it writes.   python3 draw_backgrounds.py   (from this folder)"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "Maps"))
import draw_maps  # noqa: E402
from draw_maps import Pic, periodic_ridge, fill_below, dither_bands, tree, pine, speckle  # noqa: E402

draw_maps.HERE = HERE  # drawings are written beside this script

W, H = 1200, 900  # the tile: 12 x 9 units
GROUND = H - 100  # the lowest unit lies behind the map's ground

# The maps' skies: width, and the top of the sky in world units (the tile's foot stands at y = -1).
MAPS = {1: (44, 13), 2: (63, 24.5), 3: (65, 19.5), 4: (65, 22.5), 5: (65, 23.5)}
TILE_FOOT = -1
ORDER = -50  # over the maps' own backdrops (-100 .. -60), under their ground (-20 .. -10)


def disc(pic, cx, cy, r, c, wrap=True):
    put = pic.wrap_set if wrap else pic.set
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dx * dx + dy * dy <= r * r:
                put(cx + dx, cy + dy, c)


def stars(pic, rng, count, colours, bottom):
    for _ in range(count):
        x, y = rng.randrange(pic.w), rng.randrange(bottom)
        pic.set(x, y, rng.choice(colours))
        if rng.random() < 0.15:  # a few brighter ones in a small cross
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                pic.wrap_set(x + dx, y + dy, colours[0])


def ground_band(pic, heights, base, light, shade):
    fill_below(pic, heights, base, light, shade)


def autumn():
    p = dither_bands(Pic(W, H), [("fire-light", 260), ("bone", 300), ("skin-light", 340)])
    far = periodic_ridge(W, 560, 60, 101)
    fill_below(p, far, "skin", "skin-light", "skin-shade")
    rng = random.Random(102)
    near = periodic_ridge(W, 690, 40, 103)
    for x in range(30, W, 70):
        tree(p, x + rng.randint(-20, 20), near[x % W] + 10, rng.randint(60, 110),
             rng.choice(["fire-shade", "brick-light", "fire", "gold"]), "wood-shade", rng)
    fill_below(p, near, "wood", "wood-light", "wood-shade")
    speckle(p, random.Random(104), ["fire", "fire-shade", "gold"], 900, (0, 700, W, 200))
    return p


def christmas():
    p = dither_bands(Pic(W, H), [("outline", 200), ("ink", 280), ("cloth-navy", 420)])
    stars(p, random.Random(201), 220, ["snow", "snow-shade"], 520)
    far = periodic_ridge(W, 600, 50, 202)
    fill_below(p, far, "snow-shade", "snow", "shadow")
    rng = random.Random(203)
    near = periodic_ridge(W, 720, 30, 204)
    for x in range(20, W, 55):
        pine(p, x + rng.randint(-15, 15), near[x % W] + 5, rng.randint(90, 150), "grass-shade", "snow")
    for x in range(40, W, 110):  # a few lights of gold among the trees
        p.set(x, near[x % W] - 30, "gold")
    fill_below(p, near, "snow", "white", "snow-shade")
    speckle(p, random.Random(205), ["white"], 300, (0, 0, W, 700))
    return p


def halloween():
    p = dither_bands(Pic(W, H), [("outline", 240), ("violet-shade", 300), ("shadow", 360)])
    disc(p, 860, 210, 90, "bone", wrap=False)
    disc(p, 830, 190, 14, "stone-light", wrap=False)
    disc(p, 890, 245, 10, "stone-light", wrap=False)
    stars(p, random.Random(301), 120, ["bone", "stone-light"], 450)
    far = periodic_ridge(W, 600, 70, 302)
    fill_below(p, far, "ink", "shadow", "outline")
    rng = random.Random(303)
    near = periodic_ridge(W, 710, 30, 304)
    for x in range(60, W, 160):  # bare trees
        bx, by = x + rng.randint(-30, 30), near[x % W]
        p.rect(bx - 3, by - 120, 7, 120, "outline")
        for k in range(4):
            y = by - 60 - k * 15
            d = rng.choice((-1, 1))
            for s in range(30 + 10 * k):
                p.wrap_set(bx + d * s, y - s // 2, "outline")
                p.wrap_set(bx + d * s, y - s // 2 + 1, "outline")
    fill_below(p, near, "outline", "shadow", "outline")
    for x in range(90, W, 130):  # pumpkins on the hill
        cx, cy = x + rng.randint(-20, 20), near[x % W] + 12
        disc(p, cx, cy, 14, "fire-shade")
        disc(p, cx - 3, cy - 3, 9, "fire")
        p.rect(cx - 1, cy - 18, 3, 6, "grass-shade")
    return p


def mario():
    p = dither_bands(Pic(W, H), [("glass", 420), ("glass-light", 480)])
    rng = random.Random(401)
    for x in range(80, W, 300):  # round clouds
        cx, cy = x + rng.randint(-40, 40), rng.randint(90, 260)
        for dx, r in ((-40, 28), (0, 40), (40, 30)):
            disc(p, cx + dx, cy, r, "white")
        p.rect(cx - 70, cy + 20, 140, 16, "white")
    hills = [0] * W
    for cx, r in ((150, 220), (520, 150), (880, 260), (1150, 140)):
        for x in range(cx - r, cx + r + 1):
            h = int(math.sqrt(max(0, r * r - (x - cx) ** 2)) * 0.9)
            hills[x % W] = max(hills[x % W], h)
    fill_below(p, [GROUND - h for h in hills], "grass", "grass-light", "grass-shade")
    for cx, r in ((150, 220), (880, 260)):  # dots on the big hills
        for k in range(-1, 2):
            disc(p, cx + k * 50, GROUND - int(r * 0.45), 8, "grass-shade")
    for bx, by, kinds in ((300, 420, "bqb"), (700, 360, "bbqbb"), (1020, 470, "q")):
        for i, k in enumerate(kinds):
            x = bx + i * 50
            if k == "b":
                p.rect(x, by, 50, 50, "brick")
                p.rect(x, by, 50, 4, "brick-light")
                for yy in (by + 16, by + 33):
                    p.rect(x, yy, 50, 3, "brick-shade")
                p.rect(x + 24, by + 4, 3, 12, "brick-shade")
            else:
                p.rect(x, by, 50, 50, "gold")
                p.rect(x, by, 50, 4, "fire-light")
                p.rect(x + 20, by + 12, 10, 6, "wood-shade")
                p.rect(x + 26, by + 18, 6, 8, "wood-shade")
                p.rect(x + 21, by + 34, 6, 6, "wood-shade")
            p.rect(x, by + 46, 50, 4, "outline")
            p.rect(x + 46, by, 4, 50, "outline")
    p.rect(0, GROUND, W, 100, "wood")
    p.rect(0, GROUND, W, 6, "grass-light")
    return p


def space():
    p = dither_bands(Pic(W, H), [("outline", 500), ("ink", 400)])
    stars(p, random.Random(501), 500, ["white", "snow-shade", "glass-light"], H)
    disc(p, 300, 260, 120, "violet-shade", wrap=False)
    disc(p, 270, 230, 100, "violet", wrap=False)
    tilt = math.radians(-12)
    for k in range(720):  # the ring, tilted: its far half passes behind the planet
        t = 2 * math.pi * k / 720
        ex, ey = 190 * math.cos(t), 36 * math.sin(t)
        x = int(300 + ex * math.cos(tilt) - ey * math.sin(tilt))
        y = int(260 + ex * math.sin(tilt) + ey * math.cos(tilt))
        behind = math.sin(t) < 0 and (x - 300) ** 2 + (y - 260) ** 2 < 120 ** 2
        if not behind:
            p.rect(x, y - 2, 2, 5, "stone-light" if math.sin(t) > 0 else "stone")
    disc(p, 930, 520, 60, "water-shade", wrap=False)
    disc(p, 915, 505, 50, "water", wrap=False)
    disc(p, 900, 490, 12, "glass", wrap=False)
    crater = periodic_ridge(W, 780, 25, 502)
    fill_below(p, crater, "stone-shade", "stone", "shadow")
    rng = random.Random(503)
    for _ in range(14):
        x = rng.randrange(W)
        disc(p, x, crater[x] + rng.randint(30, 70), rng.randint(6, 14), "shadow")
    return p


def wildwest():
    p = dither_bands(Pic(W, H), [("glass-light", 240), ("fire-light", 280), ("skin-light", 380)])
    disc(p, 200, 180, 50, "fire-light", wrap=False)
    mesa = [GROUND] * W
    for x0, x1, top in ((80, 420, 470), (640, 760, 530), (900, 1130, 500)):
        for x in range(x0, x1):
            mesa[x] = top
        for x in range(x0 - 30, x0):
            mesa[x] = min(mesa[x], top + (x0 - x) * 4)
        for x in range(x1, x1 + 30):
            mesa[x % W] = min(mesa[x % W], top + (x - x1) * 4)
    fill_below(p, mesa, "brick", "brick-light", "brick-shade")
    for top in (520, 580, 640):  # layered rock
        for x in range(W):
            if mesa[x] < top:
                p.rect(x, top, 1, 4, "brick-shade")
    dunes = periodic_ridge(W, 730, 20, 601)
    fill_below(p, dunes, "skin", "skin-light", "skin-shade")
    rng = random.Random(602)
    for x in range(110, W, 240):  # cacti
        cx, base = x + rng.randint(-30, 30), dunes[x % W] + 8
        p.rect(cx - 6, base - 90, 13, 90, "grass-shade")
        p.rect(cx - 3, base - 88, 3, 86, "grass")
        p.rect(cx - 28, base - 60, 22, 10, "grass-shade")
        p.rect(cx - 28, base - 80, 10, 30, "grass-shade")
        p.rect(cx + 6, base - 45, 22, 10, "grass-shade")
        p.rect(cx + 18, base - 70, 10, 35, "grass-shade")
    return p


def city():
    p = dither_bands(Pic(W, H), [("glass", 300), ("glass-light", 300), ("bone", 300)])
    rng = random.Random(701)
    x = 0
    while x < W:  # far towers
        w, h = rng.randint(60, 110), rng.randint(200, 420)
        p.rect(x, GROUND - h, w, h, "steel")
        x += w + rng.randint(0, 10)
    x = 20
    while x < W:  # near blocks with windows
        w, h = rng.randint(90, 150), rng.randint(140, 300)
        w = min(w, W - x)
        top = GROUND - h
        p.rect(x, top, w, h, "stone-shade")
        p.rect(x, top, w, 6, "stone")
        p.rect(x + w - 6, top, 6, h, "shadow")
        for wy in range(top + 20, GROUND - 20, 30):
            for wx in range(x + 12, x + w - 20, 24):
                p.rect(wx, wy, 12, 16, "glass-light" if rng.random() < 0.7 else "gold")
        x += w + rng.randint(10, 40)
    p.rect(0, GROUND, W, 100, "iron")
    p.rect(0, GROUND, W, 4, "iron-light")
    return p


DRAWINGS = {"Autumn": autumn, "Christmas": christmas, "Halloween": halloween, "Mario": mario, "Space": space,
            "WildWest": wildwest, "City": city}


def top_colour(pic):
    return pic.px[0][0]


def write_templates(name, colour_sprite):
    out = os.path.join(HERE, "..", "..", "Backgrounds")
    os.makedirs(out, exist_ok=True)
    tile_centre = TILE_FOOT + H / 200
    tile_top = TILE_FOOT + H / 100
    for index, (width, sky_top) in MAPS.items():
        above = sky_top - tile_top
        text = (
            "# The {0} background behind map {1}: the tile on the ground line, its sky colour above it up to the\n"
            "# map's sky. Written by Sprites/Backgrounds/draw_backgrounds.py.\n"
            "components: {{}}\n"
            "children:\n"
            "  backdrop:\n"
            "    position: [0, {2:g}]\n"
            "    components:\n"
            "      SpriteRenderer: {{sprite: Sprites/Backgrounds/{3}, drawMode: Tiled, size: [{4:g}, {5:g}], sortingOrder: {6}}}\n"
            "  sky:\n"
            "    position: [0, {7:g}]\n"
            "    components:\n"
            "      SpriteRenderer: {{sprite: Sprites/Backgrounds/{8}, drawMode: Tiled, size: [{4:g}, {9:g}], sortingOrder: {6}}}\n"
        ).format(name, index, tile_centre, name.lower(), width, H / 100, ORDER, tile_top + above / 2,
                 colour_sprite, above)
        with open(os.path.join(out, "bg{}{}.yaml".format(name, index)), "w") as f:
            f.write(text)


def save_all():
    for name, draw in DRAWINGS.items():
        pic = draw()
        pic.save(name.lower())
        top = Pic(4, 4, top_colour(pic))
        top.save(name.lower() + "_top")
        write_templates(name, name.lower() + "_top")


if __name__ == "__main__":
    save_all()
