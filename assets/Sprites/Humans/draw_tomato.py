#!/usr/bin/env python3
"""Draws the limbs of the ordinary human, the tomato, as pixel art (100 px a unit) in the shared palette, one SVG of whole-pixel
rectangles per limb, each the size of the limb's collider. A human stands 95 px tall: head 16 x 16, three
torso pieces, arms of an upper arm and a forearm with its hand, legs of a thigh, a shin and a shoe. Back
limbs are drawn a tone darker so the body reads in depth. Light from the upper left, a dark outline.
Deterministic: run it again after a change and commit what it writes.   python3 draw_tomato.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import box, disc, saver  # noqa: E402

Pic = saver(HERE)


def notched(x, y, w, h, r=1):
    """A box with its corners cut by r pixels along each edge (rounder than `rounded` at this size)."""
    cells = box(x, y, w, h)
    for k in range(r):
        for (cx, cy) in ((x + k, y), (x + w - 1 - k, y), (x + k, y + h - 1), (x + w - 1 - k, y + h - 1)):
            cells.discard((cx, cy))
        for (cx, cy) in ((x, y + k), (x + w - 1, y + k), (x, y + h - 1 - k), (x + w - 1, y + h - 1 - k)):
            cells.discard((cx, cy))
    return cells


class Look:
    """A character's colours: skin (three tones), shirt, trousers and shoes, and the back limbs' darker skin."""

    def __init__(self, skin, back_skin, shirt, back_shirt, trousers, back_trousers, shoes):
        self.skin, self.back_skin = skin, back_skin
        self.shirt, self.back_shirt = shirt, back_shirt
        self.trousers, self.back_trousers = trousers, back_trousers
        self.shoes = shoes


def tomato_head(prefix, look):
    """A round tomato with its green cap and stalk, looking to the right: an eye, a cheek and a grin."""
    p = Pic(16, 16)
    p.shape(disc(8, 9, 7.6) - box(0, 0, 16, 2), look.skin)
    for (x, y) in ((5, 2), (6, 1), (7, 1), (8, 1), (9, 1), (10, 2), (4, 3), (11, 3), (7, 0), (8, 0)):
        p.set(x, y, "grass-shade")
    for (x, y) in ((6, 2), (7, 2), (8, 2), (9, 2), (5, 3), (10, 3), (7, 3), (8, 3)):
        p.set(x, y, "grass")
    p.set(6, 3, "grass-light"), p.set(9, 3, "grass-light")
    p.set(8, 0, "grass-shade"), p.set(8, -1, "grass-shade")
    for (x, y) in ((10, 6), (11, 6), (10, 7), (11, 7), (10, 8), (11, 8)):  # the eye, white with a pupil
        p.set(x, y, "white")
    p.set(11, 7, "outline"), p.set(11, 8, "outline")
    p.set(9, 5, "outline"), p.set(10, 5, "outline"), p.set(11, 5, "outline")  # brow
    for (x, y) in ((9, 11), (10, 12), (11, 12), (12, 12), (13, 11)):  # grin
        p.set(x, y, "outline")
    p.set(11, 13, "blood-shade")
    p.set(7, 10, "candy"), p.set(8, 10, "candy")  # cheek
    p.set(4, 5, "white"), p.set(4, 6, "tomato-light")  # shine
    p.save(prefix + "Head")


def torso(prefix, look):
    up = Pic(14, 14)
    up.shape(notched(0, 0, 14, 14, 2), look.shirt)
    for x in range(5, 9):  # the collar: a notch of skin at the neck
        up.set(x, 1, look.skin[1])
    up.set(5, 2, look.skin[2]), up.set(8, 2, look.skin[2]), up.set(6, 2, look.skin[1]), up.set(7, 2, look.skin[2])
    up.set(9, 6, look.shirt[2]), up.set(9, 7, look.shirt[2])  # a pocket
    up.set(10, 6, look.shirt[2]), up.set(11, 6, look.shirt[2])
    up.save(prefix + "UpperBody")
    mid = Pic(13, 10)
    mid.shape(box(0, 0, 13, 10), look.shirt)
    for y in (2, 6):  # buttons
        mid.set(6, y, look.shirt[0])
        mid.set(7, y + 1, "outline")
    mid.save(prefix + "MiddleBody")
    low = Pic(13, 10)
    low.shape(notched(0, 0, 13, 10, 1), look.trousers)
    for x in range(1, 12):  # the belt
        low.set(x, 1, "ink")
        low.set(x, 2, "shadow")
    low.set(6, 1, "gold"), low.set(7, 1, "gold"), low.set(6, 2, "gold")
    low.save(prefix + "LowerBody")


def arm(prefix, side, skin, shirt):
    a = Pic(7, 18)
    a.shape(notched(0, 0, 7, 18, 2), shirt)
    for x in range(1, 6):  # the sleeve's hem
        a.set(x, 15, shirt[2])
    a.save(prefix + "Arm" + side)
    h = Pic(6, 20)
    # The forearm in its rolled sleeve, then the bare fist.
    h.shape(notched(0, 0, 6, 13, 1), shirt)
    h.shape(notched(0, 12, 6, 8, 2), skin)
    for x in range(1, 5):  # the sleeve's roll and the fingers' crease of a closed fist
        h.set(x, 10, shirt[2])
        h.set(x, 16, skin[2])
    h.set(4, 18, skin[2])
    h.save(prefix + "Hand" + side)


def leg(prefix, side, trousers, shoes):
    up = Pic(9, 20)
    up.shape(notched(0, 0, 9, 20, 2), trousers)
    up.save(prefix + "UpperLeg" + side)
    low = Pic(8, 20)
    low.shape(notched(0, 0, 8, 20, 1), trousers)
    for x in range(1, 7):  # the trouser cuff
        low.set(x, 17, trousers[2])
    low.save(prefix + "LowerLeg" + side)
    foot = Pic(14, 5)
    foot.shape(notched(0, 0, 14, 5, 1) | box(8, 1, 6, 4), shoes)
    for x in range(1, 13):  # the sole
        foot.set(x, 3, "ink")
    foot.set(11, 1, "steel-light")  # a glint on the toe cap
    foot.save(prefix + "Foot" + side)


# Where each limb's drawing sits in a standing body (centre, pixels from the soles), back to front: the
# rig of Items/Humans/human, so that the icon is the body as it stands.
RIG = [("ArmBack", 0, 68), ("HandBack", 0, 49), ("UpperLegBack", 0, 35), ("LowerLegBack", 0, 15),
       ("FootBack", 1, 2.5), ("LowerBody", 0, 50), ("MiddleBody", 0, 60), ("UpperBody", 0, 72),
       ("UpperLegFront", 0, 35), ("LowerLegFront", 0, 15), ("FootFront", 1, 2.5), ("Head", 0, 87),
       ("ArmFront", 0, 68), ("HandFront", 0, 49)]


def icon(prefix, pics):
    """The whole body standing, as the item bar shows it."""
    w, h = 24, 96
    p = Pic(w, h)
    for name, cx, cy in RIG:
        limb = pics[name]
        left = round(w / 2 + cx - limb.w / 2)
        top = round(h - cy - limb.h / 2)
        for y in range(limb.h):
            for x in range(limb.w):
                if limb.px[y][x]:
                    p.set(left + x, top + y, limb.px[y][x])
    p.save(prefix + "Icon")


class Recorder:
    """Keeps every drawing a character's limbs save, for its icon."""

    def __init__(self):
        self.pics = {}
        self.saved = Pic.save

    def __enter__(self):
        pics = self.pics
        saved = self.saved

        def save(pic, name):
            pics[name.split("/")[-1]] = pic
            saved(pic, name)

        Pic.save = save
        return self

    def __exit__(self, *exc):
        Pic.save = self.saved


def draw(prefix, look, head):
    with Recorder() as drawn:
        head(prefix, look)
        torso(prefix, look)
        arm(prefix, "Front", look.skin, look.shirt)
        arm(prefix, "Back", look.back_skin, look.back_shirt)
        leg(prefix, "Front", look.trousers, look.shoes)
        leg(prefix, "Back", look.back_trousers, look.shoes)
    icon(prefix, drawn.pics)


def range_circle():
    """The auto-attack range: a dashed ring of radius 1 unit (the human scales it to its range)."""
    r = 100
    p = Pic(2 * r, 2 * r)
    import math
    for k in range(720):
        a = k * math.pi / 360
        if (k // 12) % 2:
            continue
        for d in (r - 1.5, r - 2.5):
            p.set(int(r + d * math.cos(a)), int(r + d * math.sin(a)), "white")
        p.set(int(r + (r - 3.5) * math.cos(a)), int(r + (r - 3.5) * math.sin(a)), "shadow")
    p.save("rangeCircle")


TOMATO = Look(skin=("tomato-light", "tomato", "tomato-shade"),
              back_skin=("tomato", "tomato-shade", "blood-shade"),
              shirt=("bone", "white", "snow-shade"),
              back_shirt=("white", "snow-shade", "steel"),
              trousers=("water", "cloth-navy", "ink"),
              back_trousers=("cloth-navy", "ink", "outline"),
              shoes=("wood", "wood-shade", "ink"))

if __name__ == "__main__":
    os.makedirs(os.path.join(HERE, "Tomato"), exist_ok=True)
    draw("Tomato/", TOMATO, tomato_head)
    range_circle()
