#!/usr/bin/env python3
"""Draws every character's limbs as pixel art (100 px a unit, 95 px standing) in the shared palette: one
sheet per character with the sprites Head, UpperBody, MiddleBody, LowerBody, Arm, Hand, UpperLeg, LowerLeg
and Foot (front and back limbs share a drawing), the bones drawn under flesh, and an icon of the whole
figure facing right. Limb sizes follow the rig: each sprite's pivot is the limb's centre, so a drawing may
reach past its collider (ears, a nose, a stalk) without moving. Deterministic: run it again after a change
and commit what it writes.   python3 draw_humans.py   (from this folder)"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, Sheet, box, disc, ellipse, rounded, line  # noqa: E402

# limb: (width, height, centre height above the ground in px) as the rig has them
RIG = {
    "Head": (16, 16, 87), "UpperBody": (14, 14, 72), "MiddleBody": (13, 10, 60), "LowerBody": (13, 10, 50),
    "Arm": (7, 18, 68), "Hand": (6, 20, 49), "UpperLeg": (9, 20, 35), "LowerLeg": (8, 20, 15),
    "Foot": (14, 5, 2.5),
}
LIMBS = list(RIG)
BACK_LIMBS = ["Arm", "Hand", "UpperLeg", "LowerLeg", "Foot"]


def limb_cells(name, blocky=False):
    """The silhouette of a plain limb of the rig's size."""
    w, h, _ = RIG[name]
    if name == "Head":
        return rounded(0, 0, w, h, 4 if blocky else 7)
    if name == "UpperBody":
        return rounded(0, 0, w, h, 3 if not blocky else 2)
    if name in ("MiddleBody",):
        return box(0, 0, w, h) - {(0, h - 1), (w - 1, h - 1)} if not blocky else box(0, 0, w, h)
    if name == "LowerBody":
        return rounded(0, 0, w, h, 3) if not blocky else box(0, 0, w, h)
    if name == "Foot":
        cells = box(0, 1, w, h - 1) | box(0, 0, 8, 1)
        return cells - {(w - 1, 1)} if not blocky else box(0, 0, w, h)
    return rounded(0, 0, w, h, 2 if blocky else 3)


class Figure:
    """One character: a drawing per limb, built up from silhouettes and details."""

    def __init__(self, name):
        self.name = name
        self.pics = {}
        self.pivots = {}

    def limb(self, name, material, blocky=False, pad=(0, 0, 0, 0)):
        """A plain limb of the material; pad (left, top, right, bottom) makes room around it for details."""
        w, h, _ = RIG[name]
        l, t, r, b = pad
        p = Pic(w + l + r, h + t + b)
        p.shape({(x + l, y + t) for (x, y) in limb_cells(name, blocky)}, material)
        self.pics[name] = p
        self.pivots[name] = (l + w / 2, b + h / 2)
        return p

    def origin(self, name):
        """Top left of the limb's own rectangle inside its (padded) drawing."""
        w, h, _ = RIG[name]
        px, py = self.pivots[name]
        p = self.pics[name]
        return round(px - w / 2), round(p.h - py - h / 2)

    def put(self, name, cells, c, only_inside=True):
        ox, oy = self.origin(name)
        for (x, y) in cells:
            if only_inside:
                self.pics[name].paint(ox + x, oy + y, c)
            else:
                self.pics[name].set(ox + x, oy + y, c)

    def solid(self, name, cells, material):
        """A lit, outlined solid on top of the limb (hands, shoes, collars)."""
        ox, oy = self.origin(name)
        overlay = Pic(self.pics[name].w, self.pics[name].h)
        overlay.shape({(x + ox, y + oy) for (x, y) in cells}, material)
        self.pics[name].blit(overlay, 0, 0)

    def save(self, folder):
        sheet = Sheet()
        for n in LIMBS:
            sheet.add(n, self.pics[n], self.pivots[n])
        for n in BACK_LIMBS:  # the far side of the body, a tone darker
            sheet.add(n + "Back", self.pics[n].darkened(), self.pivots[n])
        sheet.save(os.path.join(folder, self.name))
        icon(self).save(os.path.join(folder, self.name + "_icon"))


def icon(fig):
    """The whole figure standing and facing right, back limbs a tone darker behind the body."""
    W, H = 40, 104
    p = Pic(W, H)
    cx, ground = 20, 100

    def place(name, dx, dark=False):
        pic = fig.pics[name].darkened() if dark else fig.pics[name]
        px, py = fig.pivots[name]
        centre = RIG[name][2]
        ox = round(cx + dx - px)
        oy = round(ground - centre - (pic.h - py))
        p.blit(pic, ox, oy)

    for n, dx in (("Arm", -2), ("Hand", -3), ("UpperLeg", -1), ("LowerLeg", -1), ("Foot", 0)):
        place(n, dx, dark=True)
    for n in ("LowerBody", "MiddleBody", "UpperBody", "Head"):
        place(n, 0)
    for n, dx in (("UpperLeg", 1), ("LowerLeg", 1), ("Foot", 2), ("Arm", 1), ("Hand", 2)):
        place(n, dx)
    return p


# ---------------------------------------------------------------- details shared by the faces

def eyes(fig, y, xs=(9, 12), white=True, pupil="outline"):
    for x in xs:
        if white:
            fig.put("Head", {(x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)}, "white")
        fig.put("Head", {(x + 1, y + 1)}, pupil)


def smile(fig, y, x0=10, x1=13):
    fig.put("Head", {(x0, y)} | {(x, y + 1) for x in range(x0 + 1, x1)} | {(x1, y)}, "outline")


def fist(fig, material, blocky=False):
    """The hand at the end of the forearm: the lowest 6 px of the Hand limb."""
    w, h, _ = RIG["Hand"]
    fig.solid("Hand", rounded(0, h - 6, w, 6, 1 if blocky else 2), material)


def shoe(fig, material):
    w, h, _ = RIG["Foot"]
    fig.solid("Foot", box(0, 1, w, h - 1) - {(w - 1, 1)} | box(0, 0, 8, 1), material)


def belt(fig, material="black"):
    w, h, _ = RIG["LowerBody"]
    fig.put("LowerBody", {(x, 1) for x in range(w)}, "ink")
    fig.put("LowerBody", {(w // 2 + 1, 1)}, "gold")


# ---------------------------------------------------------------- the characters

def redtomato():
    f = Figure("redtomato")
    h = f.limb("Head", "tomato", pad=(0, 4, 0, 0))
    # a leafy calyx and stalk on top
    f.put("Head", {(5, -1), (6, -2), (7, -1), (8, -2), (9, -1), (10, -2), (6, 0), (8, 0), (10, 0), (7, -3),
                   (7, -4), (8, -3)}, "grass", only_inside=False)
    f.put("Head", {(6, -1), (8, -1), (9, 0), (7, 0), (5, 0), (11, -1)}, "grass-shade", only_inside=False)
    f.put("Head", {(3, 3), (4, 3), (3, 4)}, "tomato-light")
    eyes(f, 6)
    smile(f, 10)
    f.put("Head", {(13, 9)}, "candy")
    for n in ("UpperBody", "MiddleBody", "LowerBody", "Arm", "UpperLeg", "LowerLeg"):
        f.limb(n, "tomato")
    f.put("UpperBody", {(6, 4), (6, 8), (6, 11)}, "tomato-shade")
    f.limb("Hand", "tomato")
    fist(f, "grass")
    f.limb("Foot", "grass")
    shoe(f, "grass")
    belt(f)
    return f


def cat_head(f, material, ear_inner="candy"):
    f.limb("Head", material, pad=(0, 4, 0, 0))
    ears = {(1, -1), (2, -2), (2, -1), (3, -3), (3, -2), (3, -1), (4, -2), (4, -1), (5, -1),
            (10, -1), (11, -2), (11, -1), (12, -3), (12, -2), (12, -1), (13, -2), (13, -1), (14, -1)}
    f.put("Head", ears, "outline", only_inside=False)
    f.put("Head", {(3, -1), (12, -1), (12, -2)}, ear_inner, only_inside=False)
    eyes(f, 6, xs=(8, 12))
    f.put("Head", {(11, 9)}, "candy")
    f.put("Head", {(10, 10), (11, 11), (12, 10)}, "outline")
    for y in (9, 11):  # whiskers reach past the cheek
        f.put("Head", {(15, y), (16, y)}, "outline", only_inside=False)


def applecat():
    f = Figure("AppleCat2")
    cat_head(f, "tomato")
    f.put("Head", {(7, -3), (7, -4), (8, -5)}, "wood-shade", only_inside=False)  # the apple's stalk
    f.put("Head", {(8, -4), (9, -4), (9, -5), (10, -5)}, "grass", only_inside=False)
    f.put("Head", {(3, 3), (4, 3), (3, 4)}, "tomato-light")
    for n in ("UpperBody", "MiddleBody", "LowerBody", "Arm", "UpperLeg", "LowerLeg"):
        f.limb(n, "tomato")
    f.put("UpperBody", box(4, 4, 7, 8), "skin-light")   # a pale chest
    f.put("MiddleBody", box(4, 0, 6, 7), "skin-light")
    f.limb("Hand", "tomato")
    fist(f, "skin")
    f.limb("Foot", "tomato")
    shoe(f, "skin")
    return f


def bananacat():
    f = Figure("BananaCat2")
    cat_head(f, "banana", ear_inner="fire-shade")
    # the banana's peel pulled over like a hood, its dark tip on top
    f.put("Head", {(7, -2), (7, -3), (8, -3)}, "wood-shade", only_inside=False)
    f.put("Head", box(5, 4, 9, 9), "skin-light")
    eyes(f, 6, xs=(8, 12))
    f.put("Head", {(11, 9)}, "candy")
    f.put("Head", {(10, 10), (11, 11), (12, 10)}, "outline")
    for n in ("UpperBody", "MiddleBody", "LowerBody", "Arm", "Hand", "UpperLeg", "LowerLeg", "Foot"):
        f.limb(n, "banana")
    for n in ("UpperBody", "MiddleBody", "LowerBody", "UpperLeg", "LowerLeg"):  # peel ribs
        w, hh, _ = RIG[n]
        f.put(n, {(w // 2, y) for y in range(1, hh - 1)}, "fire")
    fist(f, "skin")
    f.put("Foot", {(12, 2), (12, 3)}, "wood-shade")
    return f


def plasticman():
    """An action figure of moulded plastic: a glossy head under a hard moulded hair cap, a red shirt and
    blue trousers cast in one piece with the limbs, a ring at every ball joint, C-shaped gripping hands
    and a gloss on every part."""
    f = Figure("PlasticMan2")
    f.limb("Head", "skin", blocky=True)
    f.solid("Head", rounded(0, 0, 16, 5, 3) | box(0, 4, 3, 4), ("ink", "outline", "outline"))  # hair cap
    f.put("Head", {(3, 1), (4, 1), (5, 1)}, "shadow")             # its moulded shine
    eyes(f, 7, xs=(9, 12), white=False)
    f.put("Head", {(10, 8), (13, 8)}, "outline")
    smile(f, 11)
    f.put("Head", {(1, y) for y in range(8, 14)} | {(2, 14)}, "white")  # gloss
    parts = {"UpperBody": "red", "MiddleBody": "red", "Arm": "red", "Hand": "skin", "LowerBody": "blue",
             "UpperLeg": "blue", "LowerLeg": "blue", "Foot": "black"}
    for n, mat in parts.items():
        f.limb(n, mat, blocky=True)
        w, h, _ = RIG[n]
        f.put(n, {(1, y) for y in range(1, h - 2)} | {(2, 1)}, "white")  # the shine of glossy plastic
    f.put("UpperBody", {(x, 0) for x in range(4, 10)} | {(4, 1), (9, 1)}, "skin")  # the neck's collar
    f.put("UpperBody", {(7, y) for y in range(3, 14)}, "blood-shade")  # the moulding seam
    f.put("MiddleBody", {(7, y) for y in range(0, 10)}, "blood-shade")
    f.put("LowerBody", {(x, 0) for x in range(13)} | {(x, 1) for x in range(13)}, "ink")  # a moulded belt
    f.put("LowerBody", {(6, 0), (6, 1)}, "gold")
    for n in ("Arm", "Hand", "UpperLeg", "LowerLeg"):
        w = RIG[n][0]
        f.put(n, {(x, 0) for x in range(w)} | {(x, 1) for x in range(1, w - 1)}, "outline")  # ball-joint ring
    w, h, _ = RIG["Hand"]
    f.solid("Hand", rounded(0, h - 7, w, 7, 2), "skin")              # the fist, cast as a C that grips
    f.put("Hand", {(2, h - 4), (3, h - 4), (2, h - 3), (3, h - 3)}, "outline")
    f.put("Hand", {(4, h - 4), (4, h - 3)}, "skin-shade")
    f.put("Hand", {(x, h - 8) for x in range(w)}, "blood-shade")  # the sleeve's cuff
    f.put("LowerLeg", {(x, 17) for x in range(8)}, "water-shade")
    return f


def woodman():
    f = Figure("WoodMan")
    f.limb("Head", "wood")
    f.put("Head", {(10, 6), (13, 6)}, "wood-shade")  # a carved face, no paint
    f.put("Head", {(11, 10), (12, 10)}, "wood-shade")
    for n in ("UpperBody", "MiddleBody", "LowerBody", "Arm", "Hand", "UpperLeg", "LowerLeg", "Foot"):
        f.limb(n, "wood")
    for n, xs in (("UpperBody", (4, 9)), ("MiddleBody", (6,)), ("LowerBody", (4, 8)), ("Arm", (3,)),
                  ("Hand", (2,)), ("UpperLeg", (4,)), ("LowerLeg", (3,))):
        h = RIG[n][1]
        for x in xs:  # grain
            f.put(n, {(x + (y // 6) % 2, y) for y in range(2, h - 2)}, "wood-shade")
    for n in ("Arm", "Hand", "UpperLeg", "LowerLeg"):  # the round pegs at the joints
        w = RIG[n][0]
        f.put(n, {(w // 2 - 1, 1), (w // 2, 1)}, "wood-light")
    f.put("MiddleBody", {(4, 4), (8, 6)}, "wood-shade")  # knots
    return f


def metalman():
    f = Figure("MetalMan")
    f.limb("Head", "steel", blocky=True, pad=(0, 4, 0, 0))
    f.put("Head", {(8, -1), (8, -2), (8, -3)}, "iron", only_inside=False)  # antenna
    f.put("Head", {(8, -4)}, "blood", only_inside=False)
    f.put("Head", box(6, 5, 9, 3), "glass")  # the visor
    f.put("Head", {(6, 5), (7, 5)}, "glass-light")
    f.put("Head", {(x, 11) for x in range(8, 14, 2)}, "iron")  # a grille
    for n in ("UpperBody", "MiddleBody", "LowerBody", "Arm", "Hand", "UpperLeg", "LowerLeg", "Foot"):
        f.limb(n, "steel", blocky=True)
    f.put("UpperBody", box(4, 4, 6, 5), "iron")  # a chest plate with a light
    f.put("UpperBody", {(8, 5)}, "acid")
    for n in ("UpperBody", "LowerBody", "UpperLeg", "LowerLeg"):
        w, h, _ = RIG[n]
        f.put(n, {(1, 1), (w - 2, 1), (1, h - 2), (w - 2, h - 2)}, "steel-shade")  # rivets
    f.put("MiddleBody", {(x, 5) for x in range(1, 12)}, "iron")
    fist(f, "iron", blocky=True)
    shoe(f, "iron")
    return f


def snowman():
    f = Figure("SnowMan")
    f.limb("Head", "snow", pad=(0, 0, 4, 0))
    f.put("Head", {(16, 8), (17, 8), (18, 8), (16, 9), (17, 9), (19, 8)}, "fire", only_inside=False)  # carrot
    f.put("Head", {(14, 8), (15, 8), (14, 9), (15, 9)}, "fire-shade")
    f.put("Head", {(10, 5), (13, 5)}, "outline")  # coal eyes
    f.put("Head", {(9, 11), (10, 12), (12, 12), (13, 11)}, "ink")
    for n in ("UpperBody", "MiddleBody", "LowerBody", "Arm", "UpperLeg", "LowerLeg", "Foot"):
        f.limb(n, "snow")
    f.put("UpperBody", box(0, 0, 14, 3), "blood")  # a scarf
    f.put("UpperBody", {(x, 0) for x in range(1, 13)}, "tomato")
    f.put("UpperBody", {(8, 7), (8, 11)}, "outline")  # coal buttons
    f.put("MiddleBody", {(8, 4)}, "outline")
    # twig arms
    f.pics["Hand"] = Pic(6, 20)
    f.pivots["Hand"] = (3, 10)
    f.solid("Hand", box(2, 0, 2, 17), "wood")
    f.put("Hand", {(0, 18), (1, 17), (2, 17), (4, 18), (5, 19), (3, 19)}, "wood-shade", only_inside=False)
    return f


def skeleton():
    f = Figure("Skeleton")
    skull = rounded(1, 0, 14, 12, 5) | box(5, 11, 8, 5)
    f.pics["Head"], f.pivots["Head"] = Pic(16, 16), (8, 8)
    f.solid("Head", skull, "bone")
    f.put("Head", box(8, 5, 2, 3) | box(11, 5, 2, 3), "outline")  # eye holes
    f.put("Head", {(12, 9)}, "outline")
    f.put("Head", {(6, 13), (8, 13), (10, 13), (12, 13)}, "outline")  # teeth
    f.pics["UpperBody"], f.pivots["UpperBody"] = Pic(14, 14), (7, 7)
    f.solid("UpperBody", box(6, 0, 3, 14), "bone")  # spine and ribs
    for y in (2, 6, 10):
        f.solid("UpperBody", box(1, y, 12, 3), "bone")
    f.pics["MiddleBody"], f.pivots["MiddleBody"] = Pic(13, 10), (6.5, 5)
    f.solid("MiddleBody", box(5, 0, 3, 10), "bone")
    f.solid("MiddleBody", box(2, 3, 9, 3), "bone")
    f.pics["LowerBody"], f.pivots["LowerBody"] = Pic(13, 10), (6.5, 5)
    f.solid("LowerBody", rounded(0, 1, 13, 8, 3), "bone")  # the pelvis with its hole
    f.put("LowerBody", box(5, 4, 3, 3), None)
    for n in ("Arm", "Hand", "UpperLeg", "LowerLeg"):
        w, h, _ = RIG[n]
        f.pics[n], f.pivots[n] = Pic(w, h), (w / 2, h / 2)
        f.solid(n, box(w // 2 - 1, 1, 3, h - 2) | box(w // 2 - 2, 0, 5, 3) | box(w // 2 - 2, h - 3, 5, 3), "bone")
    f.solid("Hand", box(1, 15, 4, 5), "bone")
    f.put("Hand", {(2, 19), (4, 19)}, None)
    f.pics["Foot"], f.pivots["Foot"] = Pic(14, 5), (7, 2.5)
    f.solid("Foot", box(1, 1, 13, 4), "bone")
    f.put("Foot", {(9, 1), (11, 1)}, "outline")
    return f


def zombieman():
    f = Figure("ZombieMan")
    f.limb("Head", "zombie")
    f.put("Head", {(1, 2), (2, 2), (3, 1), (4, 1)}, "ink")  # patchy hair
    f.put("Head", {(9, 5), (10, 5), (9, 6), (10, 6)}, "white")
    f.put("Head", {(10, 6)}, "blood")
    f.put("Head", {(12, 6), (13, 6)}, "outline")  # one eye shut
    f.put("Head", {(9, 10), (10, 10), (11, 10), (12, 10), (13, 10)}, "outline")
    f.put("Head", {(10, 11), (12, 11)}, "bone")  # teeth
    f.put("Head", {(4, 8), (5, 9), (6, 8), (5, 7)}, "blood-shade")  # a stitched scar
    for n in ("UpperBody", "MiddleBody", "Arm"):
        f.limb(n, "navy")
    f.put("UpperBody", {(3, 13), (4, 12), (5, 13), (9, 13), (10, 12)}, None)  # torn hem
    f.put("MiddleBody", box(2, 5, 4, 4), "cloth-olive")  # skin through a rip
    f.put("Arm", {(1, 16), (2, 17), (5, 16)}, "cloth-olive")
    f.limb("Hand", "zombie")
    f.put("Hand", {(1, 8), (2, 9), (3, 8)}, "blood-shade")
    fist(f, "zombie")
    for n in ("LowerBody", "UpperLeg", "LowerLeg"):
        f.limb(n, "brick")
    f.put("UpperLeg", box(3, 9, 3, 3), "cloth-olive")
    f.put("LowerLeg", {(2, 17), (3, 18), (6, 17)}, "cloth-olive")
    f.limb("Foot", "black")
    shoe(f, "black")
    belt(f)
    return f


def bones():
    """The bones drawn under the flesh of an ordinary human: shown where the flesh is burned or cut away."""
    sk = skeleton()
    sheet = Sheet()
    for n in LIMBS:
        sheet.add(n, sk.pics[n], sk.pivots[n])
    sheet.save(os.path.join(HERE, "bones"))


CHARACTERS = [redtomato, applecat, bananacat, plasticman, woodman, metalman, snowman, skeleton, zombieman]

if __name__ == "__main__":
    for make in CHARACTERS:
        make().save(HERE)
    bones()
