#!/usr/bin/env python3
"""Draws the bombs, their moving parts (the mine's button, the time bomb's lamp, the electric bomb's
lamps), the powers' icons and the pieces the blasts are made of (flash, fireball, smoke ring, shockwave,
debris, bolt, arc, frost, swirl), as pixel art at 100 px a unit in the shared palette. Light from the
upper left, a dark outline round every solid. Deterministic: run it again after a change and commit what
it writes.   python3 draw_explosives.py   (from this folder)"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, box, disc, ellipse, line, rounded, save  # noqa: E402

OUT = HERE
POWERS = os.path.join(HERE, "..", "Powers")
EFFECTS = os.path.join(HERE, "..", "Effects", "Blasts")


# ---- the bombs


def bomb():
    """An aerial bomb falling nose down: a finned tail on top, a fat olive body, a steel nose."""
    p = Pic(24, 62)
    body = ellipse(12, 34, 8.5, 22)
    body = {(x, y) for (x, y) in body if y >= 14}
    tail = box(9, 6, 6, 10)
    fins = {(x, y) for y in range(0, 16) for x in range(24) if abs(x + 0.5 - 12) <= 10.5 - y * 0.5}
    p.shape(fins, "olive")
    for (x, y) in fins:  # the ring that joins the fins
        if y in (2, 3) and p.get(x, y) != "outline":
            p.set(x, y, "grass-shade")
    p.shape(tail, "iron")
    p.shape(body, "olive")
    nose = {(x, y) for (x, y) in body if y >= 50}
    p.shape(nose, "steel")
    for x in range(3, 22):  # a yellow band round the waist
        for y in (24, 25):
            if (x, y) in body and p.get(x, y) != "outline":
                p.set(x, y, "gold")
    for y in range(18, 46, 1):  # shine
        if (6, y) in body:
            p.paint(6, y, "grass-light")
    p.shape(box(11, 0, 2, 14), "iron", outline=False)  # centre fin edge-on
    return p


def nuclear_bomb():
    """A big round-nosed bomb: yellow with black stripes, a box tail, the three-bladed warning sign."""
    p = Pic(48, 96)
    body = ellipse(24, 56, 20, 38)
    body = {(x, y) for (x, y) in body if y >= 20}
    tail = box(6, 2, 36, 20) - box(10, 6, 28, 12)
    p.shape(tail, "black")
    p.shape(box(19, 14, 10, 10), "iron")
    p.shape(body, "gold")
    for (x, y) in body:
        if p.get(x, y) != "outline" and (28 <= y <= 31 or 84 <= y <= 86):
            p.set(x, y, "ink")
    # the warning sign: three blades round a hub
    cx, cy = 24, 56
    for (x, y) in disc(cx, cy, 11):
        a = math.degrees(math.atan2(y + 0.5 - cy, x + 0.5 - cx)) % 120
        r = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if (r <= 2.4) or (3.8 <= r <= 10.5 and 0 <= a < 60):
            p.set(x, y, "ink")
    for y in range(34, 80):
        if (9, y) in body:
            p.paint(9, y, "fire-light")
    return p


def grenade():
    """A ribbed egg with its lever and pull ring: 10 px across."""
    p = Pic(11, 14)
    body = ellipse(5, 8.6, 4.6, 5.3)
    body = {(x, y) for (x, y) in body if y >= 3}
    p.shape(body, "olive")
    for (x, y) in body:  # the ribs
        if p.get(x, y) not in ("outline", None) and (x in (3, 6) or y in (7, 10)):
            p.set(x, y, "grass-shade")
    p.shape(box(3, 1, 4, 3), "steel")
    p.shape(box(7, 1, 2, 7), "steel", outline=False)  # lever down the side
    p.set(8, 1, "outline")
    for (x, y) in ((0, 0), (1, 0), (0, 1), (2, 1), (1, 2)):  # the ring
        p.set(x, y, "gold")
    return p


def land_mine():
    p = Pic(36, 13)
    dome = {(x, y) for (x, y) in ellipse(18, 12, 17.5, 10) if y <= 9} | rounded(0, 8, 36, 5, 2)
    p.shape(dome, "olive")
    for x in range(3, 34):
        p.paint(x, 9, "outline")
    for x in range(5, 32, 5):
        p.paint(x, 11, "grass-shade")
    p.shape(box(12, 1, 12, 3), "iron")
    return p


def land_mine_button():
    p = Pic(10, 6)
    p.shape(rounded(0, 0, 10, 6, 2), "red")
    p.shape(box(2, 4, 6, 2), "iron", outline=False)
    return p


def petrol_bomb():
    """A glass bottle of amber petrol, round-shouldered with a long neck, a cloth rag stuffed in it that
    hangs down the neck: a bottle and a rag in outline, not a sprayer."""
    p = Pic(12, 30)
    body = rounded(0, 14, 12, 16, 3)
    shoulders = {(x, y) for y in range(10, 15) for x in range(12) if abs(x + 0.5 - 6) <= 2.5 + (y - 10) * 0.8}
    neck = box(4, 4, 4, 7)
    lip = box(3, 4, 6, 2)
    glass = body | shoulders | neck | lip
    p.shape(glass, ("glass-light", "grass-light", "grass"))  # green bottle glass
    for (x, y) in body:                                      # the petrol inside, with its level
        if y >= 17 and p.get(x, y) != "outline":
            p.set(x, y, "fire-light" if y == 17 else ("fire-shade" if x >= 9 else "fire"))
    for y in range(12, 27):                                  # the glass's shine
        p.paint(2, y, "white")
    for x in (4, 5, 6, 7, 8):                                # a paper label round the belly
        for y in (21, 22, 23):
            if p.get(x, y) != "outline":
                p.set(x, y, "bone")
    # the rag: a pale cloth bunched in the neck, its torn end hanging down the left of the bottle
    tuft = box(3, 0, 6, 4) - {(3, 0), (8, 0), (6, 0)}
    p.shape(tuft, ("white", "bone", "stone"))
    tail = [(2, 2), (1, 3), (1, 4), (1, 5), (0, 6), (0, 7), (1, 8)]
    for (x, y) in tail:                                      # two pixels of cloth, dark on its outer edge
        p.set(x, y, "outline")
        p.set(x + 1, y, "bone" if y % 3 else "stone")
    p.set(2, 9, "outline")
    p.paint(5, 1, "stone")
    p.paint(7, 1, "shadow")                                  # soot at the tip
    return p


def petrol_gas():
    """A red jerry can: a handle and spout on top, the cross pressed into its side."""
    p = Pic(32, 38)
    can = rounded(0, 6, 32, 32, 3)
    p.shape(can, "red")
    p.shape(box(6, 1, 14, 6) - box(9, 3, 8, 3), "red")  # handle
    p.shape(box(22, 0, 6, 7), "iron")  # spout
    for k in range(4, 26):
        for d in (0, 1):
            for (x, y) in ((3 + k, 10 + k + d), (28 - k, 10 + k + d)):
                if 6 <= x <= 25 and 10 <= y <= 35:
                    p.paint(x, y, "blood-shade")
    return p


def time_bomb():
    """Three sticks of dynamite taped together with an alarm clock on the front."""
    p = Pic(34, 26)
    for i in range(3):
        p.shape(rounded(0, 2 + i * 8, 34, 8, 3), "red")
    for x in (5, 27):
        p.shape(box(x, 0, 3, 26), "black")
    p.shape(disc(17, 13, 9), "white")
    for (x, y) in disc(17, 13, 9):
        if p.get(x, y) != "outline" and math.hypot(x + 0.5 - 17, y + 0.5 - 13) <= 6.5:
            p.set(x, y, "snow")
    for (x, y) in line(17, 13, 17, 7) | line(17, 13, 21, 15):
        p.set(x, y, "ink")
    for a in range(0, 360, 90):
        p.set(round(17 + 7 * math.cos(math.radians(a)) - 0.5), round(13 + 7 * math.sin(math.radians(a)) - 0.5), "ink")
    return p


def time_bomb_led():
    p = Pic(5, 5)
    p.fill(disc(2.5, 2.5, 2.5), "white")
    p.set(1, 1, "snow")
    return p


def christmas_ball():
    """A red bauble with its gold cap and hook and a shine."""
    p = Pic(18, 22)
    ball = disc(9, 13, 8.6)
    p.shape(ball, "red")
    for (x, y) in ball:
        if p.get(x, y) != "outline" and y in (12, 13):
            p.set(x, y, "gold")
        if p.get(x, y) != "outline" and y == 15 and x % 3 == 0:
            p.set(x, y, "white")
    p.shape(box(6, 2, 6, 4), "gold")
    for (x, y) in ((8, 0), (9, 0), (7, 1), (10, 1)):
        p.set(x, y, "steel")
    for (x, y) in ((5, 8), (5, 9), (6, 7)):
        p.set(x, y, "white")
    return p


def ebomb():
    """A dark steel charge with a coil of copper wound round a core at each end, a yellow warning plate
    with a lightning bolt between them, and a row of lamp sockets along its top that light as it counts."""
    p = Pic(36, 24)
    p.shape(rounded(0, 6, 36, 18, 2), "iron")
    for cx in (5, 30):                                       # the two coils: copper turns on a core
        p.shape(box(cx - 4, 8, 9, 14), ("fire", "fire-shade", "wood-shade"))
        for y in range(9, 21):
            for x in range(cx - 3, cx + 4):
                p.set(x, y, ("fire-light" if x == cx - 3 else "fire") if y % 2 else "wood-shade")
        p.shape(box(cx - 5, 7, 11, 2), "steel")              # caps of the core
        p.shape(box(cx - 5, 20, 11, 2), "steel")
    plate = box(11, 8, 14, 13)
    p.shape(plate, ("fire-light", "gold", "fire"))
    bolt = {(19, 9), (20, 9), (18, 10), (19, 10), (17, 11), (18, 11), (16, 12), (17, 12), (16, 13), (17, 13),
            (18, 13), (19, 13), (20, 13), (18, 14), (19, 14), (17, 15), (18, 15), (16, 16), (17, 16), (15, 17),
            (16, 17), (15, 18)}
    p.fill(bolt, "outline")
    for (x, y) in ((12, 19), (14, 19), (22, 9), (22, 19), (12, 9)):
        p.paint(x, y, "fire")                                # rivets of the plate
    for i in range(5):
        p.shape(box(3 + i * 7, 1, 5, 6), "black")            # the lamp sockets
    return p


def ebomb_light():
    p = Pic(4, 4)
    p.fill(rounded(0, 0, 4, 4, 1), "accent")
    p.set(1, 1, "white")
    return p


def smoke_grenade():
    """A grey can with a coloured band and its lever."""
    p = Pic(11, 20)
    p.shape(rounded(0, 5, 11, 15, 2), "steel")
    for (x, y) in box(1, 9, 9, 4):
        p.paint(x, y, "violet")
    p.shape(box(3, 1, 5, 5), "iron")
    p.shape(box(8, 2, 2, 10), "steel", outline=False)
    for (x, y) in ((2, 13), (2, 14), (2, 15)):
        p.paint(x, y, "white")
    return p


# ---- power icons (48 px, drawn as they look in the world)


def icon_blast():
    p = Pic(48, 48)
    c = 23.5
    star = set()
    for (x, y) in disc(c, c, 23):
        a = math.atan2(y + 0.5 - c, x + 0.5 - c)
        r = math.hypot(x + 0.5 - c, y + 0.5 - c)
        if r <= 13 + 9 * (0.5 + 0.5 * math.cos(8 * a)):
            star.add((x, y))
    p.shape(star, "fire")
    p.fill({(x, y) for (x, y) in star if math.hypot(x + 0.5 - c, y + 0.5 - c) < 10 and p.get(x, y) != "outline"}, "fire-light")
    p.fill(disc(c, c, 5), "white")
    return p


def icon_pull():
    """A horseshoe magnet, red with steel tips."""
    p = Pic(48, 48)
    shoe = set()
    for (x, y) in box(0, 0, 48, 48):
        dx, dy = x + 0.5 - 24, y + 0.5 - 20
        r = math.hypot(dx, dy)
        if (y <= 20 and 9 <= r <= 20) or (y > 20 and (4 <= x <= 14 or 33 <= x <= 43) and y <= 44):
            shoe.add((x, y))
    p.shape(shoe, "red")
    p.fill({(x, y) for (x, y) in shoe if y >= 36 and p.get(x, y) != "outline"}, "steel-light")
    for (x, y) in shoe:
        if y == 36:
            p.set(x, y, "outline")
    return p


def bolt_cells(w, h, seed_points):
    cells = set()
    for (x0, y0), (x1, y1) in zip(seed_points, seed_points[1:]):
        for (x, y) in line(x0, y0, x1, y1):
            cells |= {(x + dx, y) for dx in range(-w, w + 1)}
    return {(x, y) for (x, y) in cells if 0 <= y < h}


def icon_lightning():
    p = Pic(48, 48)
    bolt = set()
    for y in range(48):
        if y < 22:
            x0 = 30 - y * 0.6
            bolt |= {(x, y) for x in range(int(x0) - 5, int(x0) + 4)}
        else:
            x0 = 30 - (y - 22) * 0.6
            bolt |= {(x, y) for x in range(int(x0) - 3, int(x0) + 6 - (y - 22) // 5)}
    bolt |= box(14, 19, 20, 5)
    p.shape(bolt, "gold")
    return p


def icon_fire():
    p = Pic(48, 48)
    flame = set()
    for (x, y) in box(0, 0, 48, 48):
        dx = x + 0.5 - 24
        t = (y + 0.5) / 48
        half = 18 * math.sin(math.pi * min(1, t * 1.15)) * (0.35 + 0.65 * t)
        wobble = 3 * math.sin(y * 0.45)
        if abs(dx - wobble * (1 - t)) <= half and t > 0.05:
            flame.add((x, y))
    p.shape(flame, "fire")
    inner = {(x, y) for (x, y) in flame if abs(x + 0.5 - 24) < 8 * ((y + 0.5) / 48) ** 1.2 + 1 and y > 22}
    p.fill(inner, "fire-light")
    return p


# ---- the pieces of the blasts (drawn white or light, coloured by the effects)


def flash():
    p = Pic(32, 32)
    p.fill(disc(16, 16, 16), "fire-light")
    p.fill(disc(16, 16, 11), "white")
    return p


def fireball():
    """A round puff of flame with a bright core: the body of every blast."""
    p = Pic(20, 20)
    cells = disc(10, 10, 9.5) | disc(5, 7, 5) | disc(15, 8, 4.5)
    p.fill(cells, "fire-shade")
    p.fill(disc(9.5, 9, 7), "fire")
    p.fill(disc(8.5, 8, 4), "fire-light")
    return p


def smoke_puff():
    p = Pic(20, 20)
    cells = disc(10, 11, 8.5) | disc(6, 8, 5) | disc(14, 7, 5)
    p.fill(cells, "stone-light")
    for (x, y) in cells:
        if (x + 2, y + 2) not in cells:
            p.set(x, y, "stone")
    p.fill(disc(8, 8, 3), "white")
    return p


def cloud_puff():
    """One round billow of a big blast's cloud, large enough to stay round when a particle is metres wide:
    a ball with two lobes on its crown, lit from the upper left in broad bands of three tones (the
    particle's colour tints it from fire to ash). No outline, so that puffs run together into one cloud."""
    n = 64
    p = Pic(n, n)
    cells = disc(32, 36, 26) | disc(21, 26, 17) | disc(42, 24, 16) | disc(32, 18, 14)
    for (x, y) in cells:
        # distance from a light point up and left of the centre, against the ball's radius
        lit = math.hypot(x + 0.5 - 23, y + 0.5 - 20) / 40
        rim = not all((x + dx, y + dy) in cells for dx, dy in ((2, 0), (0, 2), (2, 2)))
        tone = "stone-light" if rim or lit > 0.9 else "snow-shade" if lit > 0.66 else "snow" if lit > 0.4 else "white"
        p.set(x, y, tone)
    return p


def ring():
    """The shockwave: a thin bright ring."""
    p = Pic(64, 64)
    for (x, y) in disc(32, 32, 32):
        r = math.hypot(x + 0.5 - 32, y + 0.5 - 32)
        if r >= 28.5:
            p.set(x, y, "white")
        elif r >= 26:
            p.set(x, y, "snow")
    return p


def debris():
    p = Pic(6, 6)
    p.shape({(1, 0), (2, 0), (3, 0), (0, 1), (1, 1), (2, 1), (3, 1), (4, 1), (0, 2), (1, 2), (2, 2), (3, 2), (4, 2), (5, 2),
             (1, 3), (2, 3), (3, 3), (4, 3), (5, 3), (2, 4), (3, 4), (4, 4)}, "stone")
    return p


def spark():
    p = Pic(3, 3)
    p.fill({(1, 0), (0, 1), (1, 1), (2, 1), (1, 2)}, "white")
    return p


def bolt():
    """A lightning bolt from the sky to the ground, 3 units tall, pivot at its foot."""
    p = Pic(40, 300)
    pts = [(20, 0), (28, 40), (14, 80), (26, 120), (10, 165), (24, 205), (16, 250), (22, 299)]
    core = bolt_cells(1, 300, pts)
    glow = bolt_cells(4, 300, pts)
    p.fill(glow, "fire-light")
    p.fill(core, "white")
    return p


def arc():
    """A crackle of electricity left on what a shock went through."""
    p = Pic(16, 16)
    pts = [(1, 8), (4, 4), (7, 10), (10, 3), (14, 9)]
    p.fill(bolt_cells(0, 16, pts), "glass-light")
    p.fill(bolt_cells(0, 16, [(3, 13), (6, 11), (9, 14), (12, 12)]), "white")
    return p


def frost():
    p = Pic(9, 9)
    cells = {(4, y) for y in range(9)} | {(x, 4) for x in range(9)} | {(k, k) for k in range(1, 8)} | {(8 - k, k) for k in range(1, 8)}
    p.fill(cells, "snow")
    p.set(4, 4, "white")
    return p


def swirl():
    """The pull's whirl: two arms of a spiral toward the middle."""
    p = Pic(64, 64)
    for arm in (0, math.pi):
        for k in range(400):
            t = k / 400
            a = arm + t * 3 * math.pi
            r = 30 * (1 - t) + 2
            x, y = 32 + r * math.cos(a), 32 + r * math.sin(a)
            width = 1 + 2.2 * (1 - t)
            p.fill(disc(x, y, width), "glass-light" if t < 0.6 else "white")
    return p


def main():
    for name, fn in (("Bomb", bomb), ("NuclearBomb", nuclear_bomb), ("Grenade", grenade), ("LandMine", land_mine),
                     ("LandMineButton", land_mine_button), ("PetrolBomb", petrol_bomb), ("PetrolGas", petrol_gas),
                     ("TimeBomb", time_bomb), ("TimeBombLed", time_bomb_led), ("ChristmasBall", christmas_ball),
                     ("EBomb", ebomb), ("EBombLight", ebomb_light), ("SmokeGrenade", smoke_grenade)):
        save(fn(), OUT, name)
    for name, fn in (("Blast", icon_blast), ("Pull", icon_pull), ("Lightning", icon_lightning), ("Fire", icon_fire)):
        save(fn(), POWERS, name)
    for name, fn in (("flash", flash), ("fireball", fireball), ("smokePuff", smoke_puff), ("cloudPuff", cloud_puff), ("ring", ring),
                     ("debris", debris), ("spark", spark), ("bolt", bolt), ("arc", arc), ("frost", frost),
                     ("swirl", swirl)):
        save(fn(), EFFECTS, name)


if __name__ == "__main__":
    main()
