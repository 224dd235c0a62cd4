#!/usr/bin/env python3
"""Draws the droids, facing right, on the human rig (the limb sizes of ../Humans/draw_humans.py): each a
machine body with a head and a chest of its own, and the glows and weapon parts the templates place over
them. Deterministic: run it again after a change and commit what it writes.
python3 draw_droids.py   (from this folder)"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
sys.path.insert(0, os.path.join(HERE, "..", "Humans"))
from pixelart import Pic, Sheet, box, disc, ellipse, rounded  # noqa: E402
from draw_humans import RIG, Figure, fist, shoe  # noqa: E402

BODY_LIMBS = ("UpperBody", "MiddleBody", "LowerBody", "Arm", "Hand", "UpperLeg", "LowerLeg", "Foot")


def frame(name, plate, joint, fists, head_pad=(0, 0, 0, 0)):
    """A droid's plated body: limbs of the material `plate`, a band of the colour `joint` at each joint,
    fists and boots of the material `fists`."""
    f = Figure(name)
    f.limb("Head", plate, blocky=True, pad=head_pad)
    for n in BODY_LIMBS:
        f.limb(n, plate, blocky=True)
    for n in ("Arm", "UpperLeg", "LowerLeg"):
        w, h, _ = RIG[n]
        f.put(n, {(x, 1) for x in range(1, w - 1)}, joint)
        f.put(n, {(x, h - 2) for x in range(1, w - 1)}, joint)
    f.put("MiddleBody", {(x, 4) for x in range(1, 12)} | {(x, 5) for x in range(1, 12)}, joint)
    fist(f, fists, blocky=True)
    shoe(f, fists)
    return f


def saber():
    f = frame("SaberDroid", "white", "ink", "black", head_pad=(0, 2, 0, 0))
    f.put("Head", box(0, 0, 16, 6), "snow")                      # a domed helmet
    f.put("Head", box(5, 7, 11, 2), "blood")                     # one red visor slit
    f.put("Head", {(13, 7), (14, 7)}, "tomato-light")
    f.put("Head", {(x, 12) for x in range(6, 15, 2)}, "stone")   # a vent
    f.put("UpperBody", box(3, 3, 8, 6), "ink")                   # a chest unit with two lights
    f.put("UpperBody", {(5, 5), (8, 5)}, "blood")
    f.put("UpperBody", {(5, 7), (8, 7)}, "fire")
    return f


def resize():
    f = frame("ResizeDroid", "iron", "gold", "gold")
    f.put("Head", box(3, 4, 12, 5), "ink")                       # a wide screen face
    f.put("Head", {(6, 6), (7, 6), (11, 6), (12, 6)}, "acid")    # two square eyes
    f.put("Head", box(0, 12, 16, 2), "gold")
    for n in ("UpperBody", "LowerBody"):                          # hazard stripes
        w, h, _ = RIG[n]
        f.put(n, {(x, y) for x in range(w) for y in range(h) if (x + y) % 4 == 0}, "ink")
    f.put("UpperBody", box(4, 4, 6, 5), "gold")
    w, h, _ = RIG["Hand"]
    f.solid("Hand", rounded(0, h - 8, w, 8, 2), "gold")          # heavy fists
    return f


def void():
    f = frame("VoidDroid", "violet", "ink", "black", head_pad=(0, 3, 0, 0))
    for (x, y) in ((3, -1), (3, -2), (12, -1), (12, -2), (2, -3), (13, -3)):  # two horns
        f.put("Head", {(x, y)}, "violet-shade", only_inside=False)
    f.put("Head", disc(11, 7, 3), "ink")                          # one big eye
    f.put("Head", disc(11.5, 7, 1.5), "candy")
    f.put("Head", {(12, 6)}, "white")
    f.put("UpperBody", disc(7, 7, 3.5), "ink")                    # the core
    f.put("UpperBody", disc(7, 7, 2), "candy")
    return f


def electro():
    f = frame("ElectroDroid", "gold", "cloth-navy", "navy", head_pad=(0, 5, 0, 0))
    for y in range(-4, 0):                                        # the coil antenna
        f.put("Head", {(8, y)}, "steel" if y % 2 else "fire", only_inside=False)
    f.put("Head", {(8, -5)}, "water", only_inside=False)
    f.put("Head", box(4, 5, 10, 4), "cloth-navy")
    f.put("Head", {(7, 6), (8, 6), (11, 6), (12, 6)}, "glass-light")
    bolt = {(8, 2), (7, 3), (6, 4), (7, 5), (8, 5), (7, 6), (6, 7), (5, 8)}
    f.put("UpperBody", bolt, "water")                             # a lightning bolt on the chest
    return f


def ice():
    f = frame("IceDroid", "glass", "water-shade", "blue", head_pad=(0, 4, 0, 0))
    for (x, y) in ((4, -1), (6, -2), (6, -3), (8, -1), (10, -3), (10, -2), (12, -1)):  # an icy crest
        f.put("Head", {(x, y)}, "white", only_inside=False)
    f.put("Head", box(5, 5, 10, 3), "water-shade")
    f.put("Head", {(11, 6), (12, 6), (13, 6)}, "white")
    f.put("UpperBody", {(7, 2), (7, 3), (7, 4), (7, 5), (7, 6), (7, 7), (7, 8), (7, 9), (4, 4), (5, 5), (9, 7),
                        (10, 8), (4, 8), (5, 7), (9, 5), (10, 4)}, "white")  # a snowflake
    return f


def blackhole():
    f = frame("BlackHoleDroid", "black", "violet", "violet")
    f.put("Head", box(3, 4, 12, 5), "violet-shade")
    f.put("Head", {(9, 5), (10, 5), (11, 5), (12, 5), (9, 6), (12, 6), (9, 7), (10, 7), (11, 7), (12, 7)}, "candy")
    f.put("UpperBody", disc(7, 7, 4), "violet")                   # a ring around a dark centre
    f.put("UpperBody", disc(7, 7, 2.5), "outline")
    return f


BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def glow(name, colour, r):
    """A soft round glow laid over a chest or an eye (faded out when the droid dies): solid pixels, dense at
    the centre and thinning out to the rim in an ordered dither; the template's colour makes it see-through."""
    pic = Pic(2 * r, 2 * r)
    for (x, y) in disc(r, r, r):
        d = ((x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2) ** 0.5 / r
        if (BAYER[y % 4][x % 4] + 0.5) / 16 < 1 - d:
            pic.set(x, y, colour)
    return pic


def blade():
    """The saber droid's light blade: a long bright bar with a hot core, drawn along +x from the hilt."""
    pic = Pic(40, 5)
    for x in range(40):
        pic.set(x, 0, "blood", 0.5)
        pic.set(x, 1, "tomato")
        pic.set(x, 2, "white")
        pic.set(x, 3, "tomato")
        pic.set(x, 4, "blood", 0.5)
    return pic


def parts():
    sheet = Sheet()
    sheet.add("glowRed", glow("glowRed", "tomato", 6))
    sheet.add("glowViolet", glow("glowViolet", "candy", 8))
    sheet.add("glowIce", glow("glowIce", "glass-light", 8))
    sheet.add("glowGold", glow("glowGold", "fire-light", 8))
    sheet.add("blade", blade(), (0, 2.5))
    bolt = Pic(12, 6)
    for (x, y) in ((0, 3), (1, 3), (2, 2), (3, 2), (4, 3), (5, 4), (6, 3), (7, 2), (8, 2), (9, 3), (10, 3), (11, 2)):
        bolt.set(x, y, "white")
        bolt.set(x, y - 1, "water", 0.7)
        bolt.set(x, y + 1, "water", 0.7)
    sheet.add("electricRound", bolt)
    orb = Pic(10, 10)
    orb.shape(disc(5, 5, 4.5), ("candy", "violet", "violet-shade"))
    orb.shape(disc(5, 5, 2), "black", outline=False)
    sheet.add("blackHoleRound", orb)
    gun = Pic(16, 7)
    gun.shape(rounded(0, 0, 8, 7, 2), "steel")
    gun.shape(box(7, 2, 9, 3), "black")
    gun.paint(2, 1, "glass-light")
    sheet.add("handGun", gun, (3, 3.5))
    hilt = Pic(6, 4)
    hilt.shape(box(0, 0, 6, 4), "steel")
    sheet.add("hilt", hilt)
    sheet.save(os.path.join(HERE, "droidParts"))


DROIDS = [saber, resize, void, electro, ice, blackhole]

if __name__ == "__main__":
    for make in DROIDS:
        make().save(HERE)
    parts()
