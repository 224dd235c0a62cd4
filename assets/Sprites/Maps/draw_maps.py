#!/usr/bin/env python3
"""Draws the maps' backdrops and ground as pixel art (100 px a unit) in the shared palette, and writes each
drawing as an SVG of whole-pixel rectangles, so the files stay small and load crisp. Deterministic: run it
again after a change and commit what it writes.   python3 draw_maps.py   (from this folder)"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
import pixelart  # noqa: E402


class Pic(pixelart.Pic):
    """A backdrop or ground tile: large flat areas, so equal runs on consecutive rows are one rectangle."""

    merge_rows = True

    def save(self, name):
        pixelart.Pic.save(self, os.path.join(HERE, name))


# ---- shapes

def periodic_ridge(w, base, amp, seed, octaves=4, step=1):
    """Heights (pixels from the top) of a ridge that wraps around the tile's width."""
    rng = random.Random(seed)
    waves = []
    for o in range(octaves):
        freq = (o + 1) * rng.randint(1, 3)
        waves.append((freq, rng.uniform(0, 2 * math.pi), amp / (o + 1.3)))
    out = []
    for x in range(w):
        v = sum(a * math.sin(2 * math.pi * f * x / w + ph) for f, ph, a in waves)
        out.append(int(base - v) // step * step)
    return out


def dither_bands(pic, bands, x0=0, w=None):
    """Horizontal bands from the top: (colour, height); the rows where one meets the next are dithered."""
    w = pic.w if w is None else w
    y = 0
    for i, (c, h) in enumerate(bands):
        pic.rect(x0, y, w, h, c)
        if i + 1 < len(bands):
            nxt = bands[i + 1][0]
            # Three rows of a thinning checker of the next colour reach up into this band.
            for k, every in enumerate((4, 2, 4)):
                yy = y + h - 3 + k
                for xx in range(x0, x0 + w):
                    if every == 2 and (xx + yy) % 2 == 0:
                        pic.set(xx, yy, nxt)
                    elif every == 4 and (xx + 2 * (yy % 2)) % 4 == 0 and k == 0:
                        pic.set(xx, yy, nxt)
                    elif every == 4 and k == 2 and (xx + 2 * (yy % 2)) % 4 != 0:
                        pic.set(xx, yy, nxt)
        y += h
    return pic


def fill_below(pic, heights, c, light=None, shade=None):
    """Fills each column from its height down; a lit rim where the ridge climbs to the left's light."""
    for x, top in enumerate(heights):
        for y in range(max(0, top), pic.h):
            pic.px[y][x] = c
        if light:
            left = heights[x - 1] if x > 0 else heights[-1]
            if left > top or (x + top) % 7 == 0:
                pic.set(x, top, light)
        if shade:
            right = heights[(x + 1) % len(heights)]
            if right < top:
                pic.set(x, top, shade)


def cloud(pic, rng, cx, cy, puffs, spread, widths, heights, lit_thirds):
    """A cloud of `puffs` ellipses, each within `spread` (x, y) of the centre and of half-sizes drawn from
    `widths` and `heights`, wrapping round the tile: white from the top down to `lit_thirds` thirds of
    its half-height below its middle, shaded below."""
    for _ in range(puffs):
        px, py = cx + rng.randint(-spread[0], spread[0]), cy + rng.randint(-spread[1], spread[1])
        rw, rh = rng.randint(*widths), rng.randint(*heights)
        for dy in range(-rh, rh + 1):
            for dx in range(-rw, rw + 1):
                if (dx / rw) ** 2 + (dy / rh) ** 2 <= 1:
                    pic.wrap_set(px + dx, py + dy, "snow" if dy < rh * lit_thirds // 3 else "snow-shade")


def speckle(pic, rng, colours, count, region=None):
    x0, y0, w, h = region or (0, 0, pic.w, pic.h)
    for _ in range(count):
        x, y = x0 + rng.randrange(w), y0 + rng.randrange(h)
        if pic.get(x, y) is not None:
            pic.set(x, y, rng.choice(colours))


def pebble(pic, cx, cy, rw, rh, base, light, shade, outline, wrap=True):
    """A small stone lit from the upper left, with a dark outline."""
    put = pic.wrap_set if wrap else pic.set
    for dy in range(-rh - 1, rh + 2):
        for dx in range(-rw - 1, rw + 2):
            d = (dx / (rw + 0.5)) ** 2 + (dy / (rh + 0.5)) ** 2
            if d <= 1.0:
                c = base
                if dx + dy < -(rw + rh) * 0.35:
                    c = light
                elif dx + dy > (rw + rh) * 0.45:
                    c = shade
                put(cx + dx, cy + dy, c)
            elif d <= 1.55 and outline:
                put(cx + dx, cy + dy, outline)


def tree(pic, x, base_y, height, crown, trunk, rng):
    """A round-crowned tree silhouette standing on base_y."""
    pic.rect(x - 2, base_y - height, 4, height, trunk)
    r = height // 2
    cy = base_y - height
    for blob in range(5):
        bx = x + rng.randint(-r // 2, r // 2)
        by = cy + rng.randint(-r // 2, r // 3)
        br = rng.randint(r * 2 // 3, r)
        for dy in range(-br, br + 1):
            for dx in range(-br, br + 1):
                if dx * dx + dy * dy <= br * br:
                    pic.wrap_set(bx + dx, by + dy, crown)


def pine(pic, x, base_y, height, colour, snow=None):
    """A stepped fir silhouette; snow on the left half of each step when given."""
    pic.rect(x - 1, base_y - height // 5, 3, height // 5, colour)
    tiers = 4
    for t in range(tiers):
        top = base_y - height + t * height // (tiers + 1)
        tier_h = height * 2 // (tiers + 1)
        for dy in range(tier_h):
            half = 1 + dy * (3 + t) // 5
            for dx in range(-half, half + 1):
                pic.wrap_set(x + dx, top + dy, colour)
            if snow and dy == tier_h - 1:
                for dx in range(-half, 0):
                    pic.wrap_set(x + dx, top + dy - 1, snow)


# ---- ground, walls and their edges (tiles that repeat both ways)

def earth_tile(seed, base, light, shade, stones, w=200, h=100):
    rng = random.Random(seed)
    pic = Pic(w, h, base)
    speckle(pic, rng, [shade], w * h // 14)
    speckle(pic, rng, [light], w * h // 60)
    for _ in range(w * h // 1400):
        s = rng.choice(stones)
        pebble(pic, rng.randrange(w), rng.randrange(4, h - 4), rng.randint(2, 5), rng.randint(1, 3), *s)
    return pic


def rock_tile(seed, base, light, shade, outline, w=200, h=200):
    """Blocky rock faces split by dark cracks, lit from the upper left."""
    rng = random.Random(seed)
    pic = Pic(w, h, base)
    y = 0
    while y < h:
        bh = rng.randint(22, 40)
        if y + bh > h - 10:
            bh = h - y
        x = rng.randrange(w)
        start = x
        while x < start + w:
            bw = rng.randint(30, 70)
            if x + bw > start + w - 14:
                bw = start + w - x
            for yy in range(y, min(h, y + bh)):
                for xx in range(x, x + bw):
                    c = base
                    if yy - y < 2 or xx - x < 2:
                        c = light
                    elif yy - y > bh - 4 or xx - x > bw - 3:
                        c = shade
                    pic.wrap_set(xx, yy, c)
            for yy in range(y, min(h, y + bh)):
                pic.wrap_set(x, yy, outline)
            # Chipped corners and a crack or two, so that the blocks read as broken stone, not brick.
            for cx, cy in ((x + 1, y + 1), (x + bw - 1, y + 1), (x + 1, y + bh - 1), (x + bw - 1, y + bh - 1)):
                for dx, dy in ((0, 0), (1, 0), (0, 1), (-1, 0), (0, -1)):
                    if rng.random() < 0.8:
                        pic.wrap_set(cx + dx, cy + dy, outline)
            if rng.random() < 0.5:
                cx, cy = x + rng.randint(8, max(9, bw - 8)), y + rng.randint(4, max(5, bh - 6))
                for k in range(rng.randint(5, 12)):
                    pic.wrap_set(cx + k // 2 * rng.choice((-1, 1)), cy + k, outline)
            x += bw
        pic.rect(0, y, w, 1, outline)
        y += bh
    speckle(pic, rng, [shade], w * h // 40)
    return pic


def grass_strip(seed, w=200, h=40, top=10):
    """The top of the meadow: blades above the line where the ground starts (row `top`), sod below."""
    rng = random.Random(seed)
    pic = Pic(w, h)
    pic.rect(0, top, w, h - top, "grass-shade")
    pic.rect(0, top, w, 6, "grass")
    pic.rect(0, top, w, 2, "grass-light")
    for x in range(w):
        blade = rng.choice([0, 0, 1, 2, 2, 3, 4])
        for k in range(blade):
            pic.set(x, top - 1 - k, "grass" if k < blade - 1 else "grass-light")
        # Roots hang in ragged points into the earth below the sod.
        depth = top + 8 + rng.choice([0, 1, 2, 3, 5, 8])
        pic.rect(x, top + 6, 1, depth - top - 6, "grass-shade")
        pic.set(x, depth, "outline" if rng.random() < 0.3 else None)
    speckle(pic, rng, ["grass-light"], w // 3, (0, top + 2, w, 4))
    speckle(pic, rng, ["cloth-olive"], w // 3, (0, top + 6, w, 8))
    return pic


def snow_strip(seed, w=200, h=40, top=12):
    rng = random.Random(seed)
    pic = Pic(w, h)
    heights = periodic_ridge(w, top, 2.5, seed, octaves=3)
    for x, t in enumerate(heights):
        t = min(t, top)
        bottom = top + 10 + rng.choice([0, 1, 2, 3, 4, 6])
        pic.rect(x, t, 1, bottom - t, "snow")
        pic.set(x, t, "white")
        pic.rect(x, bottom - 3, 1, 3, "snow-shade")
        pic.set(x, bottom, "steel-shade" if rng.random() < 0.4 else None)
    speckle(pic, rng, ["snow-shade"], w // 4, (0, top + 3, w, 5))
    return pic


def plank_floor(seed, w=240, h=100, top=0):
    """A hall's floor: varnished boards seen edge-on on the top, a skirting of dark wood below."""
    rng = random.Random(seed)
    pic = Pic(w, h, "wood-shade")
    pic.rect(0, 0, w, 14, "wood")
    pic.rect(0, 0, w, 2, "wood-light")
    pic.rect(0, 14, w, 2, "outline")
    x = 0
    while x < w:
        bw = rng.choice([40, 60, 80])
        if x + bw > w:
            bw = w - x
        pic.rect(x, 2, 1, 12, "wood-shade")
        x += bw
    # Below the boards: joists and the dark crawl space of the foundation.
    pic.rect(0, 16, w, h - 16, "ink")
    for jx in range(0, w, 60):
        pic.rect(jx + 10, 16, 18, 24, "wood-shade")
        pic.rect(jx + 10, 16, 2, 24, "wood")
    pic.rect(0, 40, w, h - 40, "iron-shade")
    speckle(pic, rng, ["shadow"], w * (h - 40) // 12, (0, 40, w, h - 40))
    speckle(pic, rng, ["outline"], w * (h - 40) // 30, (0, 40, w, h - 40))
    return pic


def concrete_tile(seed, w=200, h=100, light="stone-light", base="stone", shade="stone-shade"):
    rng = random.Random(seed)
    pic = Pic(w, h, base)
    speckle(pic, rng, [shade], w * h // 10)
    speckle(pic, rng, [light], w * h // 25)
    for jx in (0, w // 2):
        pic.rect(jx, 0, 1, h, shade)
    for _ in range(6):
        x, y = rng.randrange(w), rng.randrange(h)
        for k in range(rng.randint(4, 12)):
            pic.wrap_set(x + k, y + (k // 3), shade)
    return pic


def brick_tile(w=200, h=120, base="brick-shade", light="brick", mortar="ink"):
    """A dim brick wall: 40 x 20 px bricks in running bond, lit on the top left edge."""
    pic = Pic(w, h, mortar)
    for row in range(h // 20):
        off = 20 if row % 2 else 0
        for bx in range(-1, w // 40 + 1):
            x = bx * 40 + off
            for yy in range(row * 20 + 1, row * 20 + 19):
                for xx in range(x + 1, x + 39):
                    c = base
                    if yy == row * 20 + 1 or xx == x + 1:
                        c = light
                    pic.wrap_set(xx, yy, c)
    return pic


BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def sky(name, bands, blend=90, w=4, stars=None, seed=1):
    """A sky tile: bands from the top, (colour, height), each fading into the next through an ordered
    dither `blend` rows deep."""
    h = sum(b[1] for b in bands)
    pic = Pic(w, h)
    y = 0
    for i, (c, bh) in enumerate(bands):
        pic.rect(0, y, w, bh, c)
        y += bh
    y = 0
    for i in range(len(bands) - 1):
        y += bands[i][1]
        a, b = bands[i][0], bands[i + 1][0]
        for k in range(-blend // 2, blend // 2):
            t = (k + blend / 2) / blend  # share of the lower colour
            for x in range(w):
                c = b if BAYER[(y + k) % 4][x % 4] < t * 16 else a
                pic.set(x, y + k, c)
    if stars:
        rng = random.Random(seed)
        for _ in range(stars[1]):
            pic.set(rng.randrange(w), rng.randrange(stars[2]), stars[0])
    pic.save(name)
    return pic


def stars_layer(name, w, h, count, seed, colours=("snow-shade", "steel-light")):
    rng = random.Random(seed)
    pic = Pic(w, h)
    for _ in range(count):
        x, y = rng.randrange(w), rng.randrange(h)
        c = rng.choice(colours)
        pic.set(x, y, c)
        if rng.random() < 0.12:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                pic.set(x + dx, y + dy, "steel-shade")
    pic.save(name)


def hills(name, w, h, base, amp, seed, colour, light, band=None, trees=None, pines=None, snowcap=None):
    pic = Pic(w, h)
    ridge = periodic_ridge(w, base, amp, seed)
    fill_below(pic, ridge, colour, light)
    rng = random.Random(seed + 100)
    if band:  # furrows: level rows of a darker tone, broken into long dashes, that thicken nearer
        for y in range(min(ridge) + 8, h):
            gap = max(6, 40 - (y - min(ridge)) // 8)
            if y % gap == 0:
                for x, top in enumerate(ridge):
                    if y > top + 3 and (x // 90 + y) % 5 != 0:
                        pic.px[y][x] = band
    if snowcap:
        for x, top in enumerate(ridge):
            depth = 10 + int(8 * math.sin(x * 0.05 + seed)) + rng.randint(0, 3)
            if top < base - amp * 0.2:
                for y in range(top, top + depth):
                    pic.set(x, y, snowcap if (x + y) % 9 else colour)
    if trees:
        for x in range(0, w, trees[0]):
            if rng.random() < 0.6:
                tree(pic, x + rng.randint(-8, 8), ridge[x] + 12, rng.randint(*trees[1]), trees[2], trees[3], rng)
    if pines:
        for x in range(0, w, pines[0]):
            if rng.random() < 0.7:
                px = x + rng.randint(-5, 5)
                pine(pic, px, ridge[px % w] + 8, rng.randint(*pines[1]), pines[2], pines[3])
    pic.save(name)


def skyline(name, w, h, seed, colour, window, lit, light=None):
    """Tower blocks of a city at dusk, flat roofs and a few lit windows."""
    rng = random.Random(seed)
    pic = Pic(w, h)
    x = 0
    while x < w:
        bw = rng.randint(60, 150)
        top = rng.randint(h // 5, h * 3 // 4)
        pic.rect(x, top, min(bw, w - x), h - top, colour)
        if light:
            pic.rect(x, top, min(bw, w - x), 2, light)
        if rng.random() < 0.4:  # a mast or water tank on the roof
            pic.rect(x + bw // 2, top - 18, 3, 18, colour)
        for wy in range(top + 10, h - 6, 16):
            for wx in range(x + 8, x + bw - 10, 14):
                r = rng.random()
                if r < 0.1:
                    pic.rect(wx, wy, 6, 8, lit)
                elif r < 0.7:
                    pic.rect(wx, wy, 6, 8, window)
        x += bw + rng.randint(0, 20)
    pic.save(name)


def crane(name, colour):
    pic = Pic(900, 900)
    mast_x = 200
    for y in range(120, 900, 30):  # a lattice mast
        pic.rect(mast_x, y, 3, 30, colour)
        pic.rect(mast_x + 30, y, 3, 30, colour)
        for k in range(30):
            pic.set(mast_x + k, y + k, colour)
    pic.rect(mast_x - 120, 100, 760, 4, colour)  # jib and counter-jib
    pic.rect(mast_x - 120, 126, 760, 3, colour)
    for x in range(mast_x - 120, mast_x + 640, 26):
        for k in range(26):
            pic.set(x + k, 100 + k, colour)
    pic.rect(mast_x - 110, 129, 70, 40, colour)  # counterweight
    pic.rect(mast_x + 8, 60, 18, 40, colour)
    pic.rect(mast_x + 500, 129, 1, 380, colour)  # hook line
    pic.rect(mast_x + 494, 509, 13, 10, colour)
    pic.save(name)


def save_all():
    # Meadow
    sky("meadow_sky", [("steel", 500), ("steel-light", 900), ("snow-shade", 700), ("glass-light", 900)], 240)
    clouds = Pic(2400, 600)
    rng = random.Random(11)
    for _ in range(12):
        cx, cy = rng.randrange(2400), rng.randrange(60, 500)
        cloud(clouds, rng, cx, cy, 6, (90, 14), (40, 90), (14, 26), 1)
    clouds.save("meadow_clouds")
    hills("meadow_hills_far", 1800, 500, 330, 90, 3, "snow-shade", "glass-light")
    hills("meadow_hills_near", 1500, 420, 330, 40, 8, "cloth-olive", "grass",
          trees=(29, (16, 30), "grass-shade", "wood-shade"))
    grass_strip(21).save("meadow_grass")
    earth_tile(22, "wood-shade", "wood", "brick-shade",
               [("stone", "stone-light", "stone-shade", "outline"),
                ("iron-light", "steel", "iron", "outline")]).save("earth")
    rock_tile(23, "stone", "stone-light", "stone-shade", "shadow").save("cliff")

    # Hall
    brick_tile(base="shadow", light="stone-shade", mortar="ink").save("hall_bricks")
    win = Pic(400, 300, "iron-shade")  # a tall window every 4 units, lit from outside
    win.rect(0, 0, 400, 300, None)
    win.rect(120, 20, 160, 260, "iron")
    win.rect(128, 28, 144, 244, "snow-shade")
    for k in range(0, 244, 12):  # panes brighten towards the sill in steps
        win.rect(128, 28 + k + 10, 144, 2 + k // 40, "steel-light")
    win.rect(198, 28, 4, 244, "iron")
    win.rect(128, 148, 144, 4, "iron")
    win.rect(116, 280, 168, 8, "stone-light")
    win.rect(116, 288, 168, 4, "stone-shade")
    win.save("hall_window")
    boards = plank_floor(31, h=40)
    boards.rect(0, 16, 240, 24, None)
    boards.rect(0, 16, 240, 3, "outline")
    boards.save("hall_boards")
    concrete_tile(33, base="iron-shade", light="iron", shade="ink").save("hall_foundation")
    concrete_tile(32, base="iron", light="iron-light", shade="iron-shade").save("hall_pillar")
    truss = Pic(200, 100, None)
    truss.rect(0, 0, 200, 100, "ink")
    truss.rect(0, 84, 200, 8, "iron")
    truss.rect(0, 84, 200, 2, "iron-light")
    truss.rect(0, 0, 200, 6, "iron")
    for x in range(0, 200, 50):
        for k in range(50):
            y = 6 + k * 78 // 50
            truss.rect(x + k, y, 3, 3, "iron-shade")
            truss.rect(x + 49 - k, y, 3, 3, "iron-shade")
    truss.save("hall_truss")

    # Quarry
    sky("quarry_sky", [("stone", 600), ("stone-light", 900), ("bone", 700), ("fire-light", 400)], 260)
    hills("quarry_cliffs_far", 2000, 700, 300, 160, 41, "stone", "stone-light", band="stone-shade")
    hills("quarry_cliffs_near", 1600, 500, 260, 90, 43, "stone-shade", "stone", band="shadow")
    rock_tile(44, "stone-shade", "stone", "shadow", "ink").save("quarry_rock")
    rock_tile(46, "stone-shade", "stone-shade", "shadow", "shadow").save("quarry_pit_back")
    dust = Pic(200, 40)
    rng = random.Random(45)
    for x in range(200):
        t = 10 - rng.choice([0, 0, 1, 1, 2])
        dust.rect(x, t, 1, 16 - t + rng.randint(0, 4), "stone")
        dust.set(x, t, "stone-light")
    speckle(dust, rng, ["stone-light", "stone-shade"], 120, (0, 11, 200, 8))
    dust.save("quarry_top")

    # Snowy steps
    sky("peaks_sky", [("outline", 700), ("ink", 900), ("cloth-navy", 900)], 300)
    stars_layer("peaks_stars", 1800, 1000, 140, 51)
    hills("peaks_far", 2000, 900, 460, 240, 52, "shadow", "steel-shade")
    hills("peaks_pines", 1400, 400, 330, 30, 53, "iron-shade", "shadow", pines=(22, (50, 120), "ink", None))
    snow_strip(54).save("peaks_snow")
    rock_tile(55, "iron", "steel-shade", "iron-shade", "outline").save("peaks_rock")

    # Construction site
    sky("site_sky", [("outline", 600), ("ink", 800), ("shadow", 700), ("cloth-navy", 500)], 300)
    skyline("site_city_far", 1800, 700, 61, "cloth-navy", "shadow", "stone-shade")
    skyline("site_city_near", 1500, 500, 62, "ink", "outline", "wood-shade", "shadow")
    crane("site_crane", "outline")
    concrete_tile(63).save("site_concrete")
    asphalt = Pic(200, 40)
    asphalt.rect(0, 10, 200, 30, "iron")
    asphalt.rect(0, 10, 200, 2, "iron-light")
    asphalt.rect(0, 36, 200, 4, "outline")
    speckle(asphalt, random.Random(64), ["iron-shade", "iron-light"], 300, (0, 12, 200, 24))
    asphalt.save("site_top")
    slab = Pic(200, 100, "stone")
    slab.rect(0, 0, 200, 20, "iron")  # a steel I-beam along the slab's edge, rivets every 20 px
    slab.rect(0, 0, 200, 3, "iron-light")
    slab.rect(0, 17, 200, 3, "iron-shade")
    for x in range(6, 200, 20):
        slab.rect(x, 8, 3, 3, "iron-light")
        slab.set(x + 2, 10, "outline")
    slab.rect(0, 20, 200, 2, "outline")
    speckle(slab, random.Random(65), ["stone-shade", "stone-light"], 1500, (0, 22, 200, 78))
    slab.rect(0, 96, 200, 4, "stone-shade")
    slab.save("site_slab")


if __name__ == "__main__":
    save_all()
