#!/usr/bin/env python3
"""Draws the seven backdrops the player can put behind any map (autumn, Christmas, Halloween, a bright
blocky daytime, space, the wild west and a city) in the maps' pixel-art style, and writes the templates
that fit each backdrop to each of the five maps (Backgrounds/bg<Name><map>). Deterministic: run it again
after a change and commit what it writes.   python3 draw_backgrounds.py   (from this folder)

Each backdrop is layered like the maps' own: a sky tall enough for the highest map, something in the sky,
a far and a near layer standing on the map's horizon, and the near layer's colour below it (the quarry's
pit looks into it). They draw over the map's backdrop and under its ground and walls."""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "Maps"))
import draw_maps as dm  # noqa: E402  (the maps' pixel helpers)

dm.HERE = HERE  # the helpers save beside this script
Pic = dm.Pic
TEMPLATES = os.path.join(HERE, "..", "..", "Backgrounds")

SKY_H = 3600  # pixels: 36 units, the tallest map's sky and more
# Per map: (width, horizon y, lowest y to cover) in world units; the sky runs from the lowest y up.
MAPS = {1: (46, 0.0, -1.0), 2: (64, 0.0, -6.0), 3: (66, 0.0, -9.0), 4: (66, 1.5, -3.0), 5: (66, 0.0, -3.0)}
ORDER_SKY, ORDER_DECO, ORDER_FAR, ORDER_NEAR, ORDER_FILL = -59, -58, -57, -55, -54


def flat(name, colour):
    pic = Pic(200, 200, colour)  # large enough that a wide fill stays a few tiles
    pic.save(name)


def sky(name, bands):
    """Bands from the top (colour, height in px), summing to SKY_H."""
    total = sum(h for _, h in bands)
    bands = bands[:-1] + [(bands[-1][0], bands[-1][1] + SKY_H - total)]
    dm.sky(name, bands, blend=160)


def disc(pic, cx, cy, r, colour, shade=None):
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            d = dx * dx + dy * dy
            if d <= r * r:
                c = colour
                if shade and dx + dy > r * 0.5:
                    c = shade
                pic.set(cx + dx, cy + dy, c)


def dots(pic, rng, colours, count, size=1):
    for _ in range(count):
        x, y = rng.randrange(pic.w), rng.randrange(pic.h)
        c = rng.choice(colours)
        pic.rect(x, y, size, size, c)


def ridge_layer(w, h, base, amp, seed, colour, light=None, step=1):
    """A layer filled below a ridge that wraps round, and the ridge's height at each x."""
    pic = Pic(w, h)
    ridge = dm.periodic_ridge(w, base, amp, seed, step=step)
    dm.fill_below(pic, ridge, colour, light)
    return pic, ridge


# ---- the seven backdrops: each writes <name>_sky, _deco, _far, _near, _fill

def autumn():
    sky("autumn_sky", [("stone-light", 900), ("skin-light", 1300), ("bone", 1400)])
    deco = Pic(1200, 800)
    rng = random.Random(101)
    for _ in range(60):  # leaves drifting down
        x, y = rng.randrange(1200), rng.randrange(1000)
        c = rng.choice(["fire-shade", "gold", "brick-light"])
        deco.rect(x, y, 4, 2, c)
        deco.rect(x + 1, y + 2, 2, 2, c)
    deco.save("autumn_deco")
    ridge_layer(1200, 500, 300, 100, 102, "stone", "stone-light")[0].save("autumn_far")
    near, ridge = ridge_layer(1200, 420, 300, 40, 103, "wood-shade", "wood")
    for x in range(10, 1200, 34):
        if rng.random() < 0.65:
            dm.tree(near, x, ridge[x] + 12, rng.randint(26, 48), rng.choice(["fire-shade", "brick", "gold"]),
                    "wood-shade", rng)
    near.save("autumn_near")
    flat("autumn_fill", "wood-shade")


def christmas():
    sky("christmas_sky", [("outline", 900), ("cloth-navy", 1300), ("water-shade", 1400)])
    deco = Pic(1200, 800)
    rng = random.Random(201)
    dots(deco, rng, ["snow", "snow-shade"], 260, 2)
    for _ in range(40):
        x, y = rng.randrange(1200), rng.randrange(1200)
        for dx, dy in ((0, 0), (2, 0), (-2, 0), (0, 2), (0, -2)):
            deco.set(x + dx, y + dy, "snow")
    deco.save("christmas_deco")
    ridge_layer(1200, 500, 320, 110, 202, "snow-shade", "snow")[0].save("christmas_far")
    near, ridge = ridge_layer(1200, 420, 320, 30, 203, "snow", "white")
    for x in range(12, 1200, 42):
        if rng.random() < 0.7:
            px, height = x + rng.randint(-6, 6), rng.randint(60, 110)
            dm.pine(near, px, ridge[px % 1200] + 10, height, "grass-shade", "snow")
            for _ in range(4):  # a few lights on the tree
                lx = px + rng.randint(-height // 6, height // 6)
                ly = ridge[px % 1200] + 10 - rng.randint(height // 4, height * 3 // 4)
                if near.get(lx, ly) == "grass-shade":
                    near.set(lx, ly, rng.choice(["gold", "tomato", "candy"]))
    near.save("christmas_near")
    flat("christmas_fill", "snow-shade")


def halloween():
    sky("halloween_sky", [("outline", 1100), ("ink", 900), ("violet-shade", 700), ("shadow", 900)])
    deco = Pic(1200, 800)
    rng = random.Random(301)
    dots(deco, rng, ["snow-shade", "steel-shade"], 120)
    for _ in range(6):  # bats
        x, y = rng.randrange(40, 1160), rng.randrange(100, 1100)
        deco.rect(x - 6, y, 12, 2, "outline")
        deco.rect(x - 10, y - 2, 4, 2, "outline")
        deco.rect(x + 6, y - 2, 4, 2, "outline")
        deco.rect(x - 1, y - 2, 2, 2, "outline")
    deco.save("halloween_deco")
    moon = Pic(240, 240)
    disc(moon, 120, 120, 110, "bone", "stone-light")
    disc(moon, 80, 90, 14, "stone-light")
    disc(moon, 150, 150, 20, "stone-light")
    moon.save("halloween_moon")
    ridge_layer(1200, 500, 330, 90, 302, "ink", "shadow")[0].save("halloween_far")
    near, ridge = ridge_layer(1200, 420, 330, 30, 303, "outline", "ink")
    for x in range(40, 1200, 160):  # bare trees
        top = ridge[x] - rng.randint(90, 140)
        near.rect(x - 3, top, 6, ridge[x] - top + 4, "outline")
        for k in range(3):
            by = top + 10 + k * 22
            length = rng.randint(18, 34)
            for i in range(length):
                near.set(x + (i if k % 2 else -i), by - i // 2, "outline")
                near.set(x + (i if k % 2 else -i), by - i // 2 + 1, "outline")
    for x in range(90, 1200, 230):  # pumpkins with lit faces
        cy = ridge[x] + 2
        disc(near, x, cy - 10, 12, "fire-shade", "brick-shade")
        near.rect(x - 5, cy - 14, 3, 3, "fire-light")
        near.rect(x + 3, cy - 14, 3, 3, "fire-light")
        near.rect(x - 5, cy - 7, 11, 2, "fire-light")
        near.rect(x - 1, cy - 25, 3, 4, "grass-shade")
    near.save("halloween_near")
    flat("halloween_fill", "outline")


def blocky():
    sky("mario_sky", [("water", 1600), ("glass", 1200), ("glass-light", 800)])
    deco = Pic(1200, 800)
    rng = random.Random(401)
    for _ in range(7):  # blocky clouds
        cx, cy = rng.randrange(1200), rng.randrange(120, 1000)
        for bx, by, bw, bh in ((0, 20, 120, 40), (20, 0, 40, 20), (60, 0, 40, 20)):
            for yy in range(by, by + bh):
                for xx in range(bx, bx + bw):
                    deco.wrap_set(cx + xx, cy + yy, "white" if yy < by + bh - 8 else "snow-shade")
    for _ in range(5):  # floating rows of bricks and gold blocks
        bx, by = rng.randrange(1200), rng.randrange(700, 1100)
        for i in range(rng.randint(2, 4)):
            gold = rng.random() < 0.35
            x0 = bx + i * 40
            for yy in range(40):
                for xx in range(40):
                    edge = xx in (0, 39) or yy in (0, 39)
                    if gold:
                        c = "outline" if edge else ("fire-light" if xx < 4 or yy < 4 else "gold")
                    else:
                        c = "outline" if edge else ("ink" if yy % 20 == 19 or (xx + (yy // 20) * 20) % 40 == 19 else
                                                    ("brick-light" if yy % 20 < 3 else "brick"))
                    deco.wrap_set(x0 + xx, by + yy, c)
            if gold:
                deco.rect((x0 + 16) % 1200, by + 10, 8, 14, "wood-shade")
                deco.rect((x0 + 16) % 1200, by + 28, 8, 4, "wood-shade")
    deco.save("mario_deco")
    far = Pic(1200, 500)
    for cx in range(100, 1200, 400):  # round hills with two dark eyes of bushes
        r = rng.randint(120, 190)
        for dy in range(-r, 1):
            for dx in range(-r, r + 1):
                if dx * dx + dy * dy <= r * r:
                    far.wrap_set(cx + dx, 500 + dy, "grass-light" if dx + dy < -r * 0.9 else "grass")
    far.save("mario_far")
    near = Pic(1200, 300)
    for x in range(0, 1200, 40):  # a ground of blocks
        for y in range(200, 300, 40):
            near.rect(x, y, 40, 40, "outline")
            near.rect(x + 2, y + 2, 36, 36, "wood")
            near.rect(x + 2, y + 2, 36, 4, "wood-light")
    for x in range(60, 1200, 400):  # pipes
        near.rect(x, 100, 72, 100, "outline")
        near.rect(x + 4, 112, 64, 88, "grass")
        near.rect(x + 8, 112, 10, 88, "grass-light")
        near.rect(x - 8, 90, 88, 28, "outline")
        near.rect(x - 4, 94, 80, 20, "grass")
        near.rect(x, 94, 12, 20, "grass-light")
    near.save("mario_near")
    flat("mario_fill", "wood")


def space():
    sky("space_sky", [("outline", 2000), ("ink", 1000), ("violet-shade", 600)])
    deco = Pic(1200, 1000)
    rng = random.Random(501)
    dots(deco, rng, ["snow", "snow-shade", "steel-light"], 500)
    dots(deco, rng, ["white"], 40, 2)
    deco.save("space_deco")
    planet = Pic(400, 400)
    disc(planet, 200, 200, 150, "water", "water-shade")
    for y in range(90, 320, 36):
        for x in range(40, 360):
            if planet.get(x, y) == "water":
                planet.set(x, y, "glass")
    for x in range(10, 390):  # a ring
        y = int(200 + (x - 200) * 0.25)
        for k in range(4):
            if planet.get(x, y + k) is None or abs(x - 200) > 130:
                planet.set(x, y + k, "stone-light")
    planet.save("space_planet")
    ridge_layer(1200, 500, 360, 70, 502, "iron-shade", "iron", step=4)[0].save("space_far")
    near, ridge = ridge_layer(1200, 420, 340, 24, 503, "iron", "iron-light", step=2)
    for x in range(50, 1200, 190):  # craters
        cy = ridge[x] + 30
        for dx in range(-26, 27):
            for dy in range(-7, 8):
                if (dx / 26) ** 2 + (dy / 7) ** 2 <= 1:
                    near.set(x + dx, cy + dy, "iron-shade" if dy < 2 else "iron-light")
    near.save("space_near")
    flat("space_fill", "iron")


def wild_west():
    sky("wildwest_sky", [("skin", 1000), ("fire", 900), ("fire-light", 1000), ("bone", 700)])
    sun = Pic(300, 300)
    disc(sun, 150, 150, 112, "fire-shade")
    disc(sun, 150, 150, 104, "fire")
    sun.save("wildwest_sun")
    far = Pic(1200, 500)
    rng = random.Random(601)
    x = 0
    while x < 1200:  # mesas: flat tops, steep sides
        w, top = rng.randint(160, 360), rng.randint(150, 330)
        for dx in range(w):
            slope = min(dx, w - dx)
            t = top + max(0, 40 - slope) * 3
            far.rect((x + dx) % 1200, t, 1, 500 - t, "brick-shade" if dx > w * 0.6 else "brick")
        x += w + rng.randint(60, 200)
    far.save("wildwest_far")
    near, ridge = ridge_layer(1200, 420, 350, 16, 603, "wood", "wood-light")
    for x in range(30, 1200, 170):  # cacti
        if rng.random() < 0.75:
            base, hgt = ridge[x] + 6, rng.randint(60, 90)
            near.rect(x - 6, base - hgt, 12, hgt, "grass-shade")
            near.rect(x - 4, base - hgt, 3, hgt, "grass")
            near.rect(x - 22, base - hgt // 2 - 22, 8, 26, "grass-shade")
            near.rect(x - 22, base - hgt // 2 + 2, 18, 8, "grass-shade")
            near.rect(x + 14, base - hgt // 2 - 34, 8, 30, "grass-shade")
            near.rect(x + 4, base - hgt // 2 - 8, 18, 8, "grass-shade")
    near.save("wildwest_near")
    flat("wildwest_fill", "wood")


def city():
    sky("city_sky", [("steel", 1000), ("steel-light", 1400), ("snow-shade", 1200)])
    deco = Pic(1200, 800)
    rng = random.Random(701)
    for _ in range(8):
        cx, cy = rng.randrange(1200), rng.randrange(100, 900)
        dm.cloud(deco, rng, cx, cy, 4, (60, 8), (40, 80), (10, 18), 0)
    deco.save("city_deco")
    dm.skyline("city_far", 1200, 700, 702, "steel-shade", "steel", "snow-shade")
    dm.skyline("city_near", 1200, 500, 703, "iron-shade", "iron", "gold", "iron")
    flat("city_fill", "iron-shade")


# ---- the templates: one per backdrop and map

BACKDROPS = {
    # name: (sprite prefix, far layer height, near layer height, lone objects [(sprite, x, y above horizon)])
    "Autumn": ("autumn", 5, 4.2, []),
    "Christmas": ("christmas", 5, 4.2, []),
    "Halloween": ("halloween", 5, 4.2, [("halloween_moon", -7, 8.5)]),
    "Mario": ("mario", 5, 3, []),
    "Space": ("space", 5, 4.2, [("space_planet", 8, 8)]),
    "WildWest": ("wildwest", 5, 4.2, [("wildwest_sun", 5, 4.2)]),
    "City": ("city", 7, 5, []),
}
DECO_H = {"space": 10, "halloween": 8, "christmas": 8, "mario": 8, "autumn": 8, "city": 8}


def template(name, map_index):
    prefix, far_h, near_h, lone = BACKDROPS[name]
    width, horizon, low = MAPS[map_index]
    sky_h = SKY_H / 100
    deco_h = DECO_H.get(prefix, 10)
    lines = [
        f"# The {name} backdrop fitted to map {map_index}: drawn over the map's own backdrop, under its",
        "# ground and walls. Written by Sprites/Backgrounds/draw_backgrounds.py.",
        "components: {}",
        "children:",
    ]

    def child(key, sprite, x, y, size, order, tiled=True):
        mode = f", drawMode: Tiled, size: [{size[0]:g}, {size[1]:g}]" if tiled else ""
        lines.append(f"  {key}:")
        lines.append(f"    position: [{x:g}, {y:g}]")
        lines.append("    components:")
        lines.append(f"      SpriteRenderer: {{sprite: Sprites/Backgrounds/{sprite}{mode}, sortingOrder: {order}}}")

    child("sky", f"{prefix}_sky", 0, low + sky_h / 2, (width, sky_h), ORDER_SKY)
    if os.path.exists(os.path.join(HERE, f"{prefix}_deco.svg")):
        child("deco", f"{prefix}_deco", 0, horizon + 4 + deco_h / 2, (width, deco_h), ORDER_DECO)
    for i, (sprite, x, y) in enumerate(lone):
        child(f"lone{i}", sprite, x, horizon + y, None, ORDER_DECO, tiled=False)
    child("far", f"{prefix}_far", 0, horizon + far_h / 2, (width, far_h), ORDER_FAR)
    child("near", f"{prefix}_near", 0, horizon + near_h / 2 - 0.3, (width, near_h), ORDER_NEAR)
    fill_h = horizon - 0.3 - low
    if fill_h > 0:
        child("fill", f"{prefix}_fill", 0, low + fill_h / 2, (width, fill_h), ORDER_FILL)
    with open(os.path.join(TEMPLATES, f"bg{name}{map_index}.yaml"), "w") as f:
        f.write("\n".join(lines) + "\n")


def save_all():
    for draw in (autumn, christmas, halloween, blocky, space, wild_west, city):
        draw()
    os.makedirs(TEMPLATES, exist_ok=True)
    for name in BACKDROPS:
        for m in MAPS:
            template(name, m)


if __name__ == "__main__":
    save_all()
