#!/usr/bin/env python3
"""Draws the eleven sets of clothes as pixel art in the shared palette: for each set its four items (body
armour or coat, headgear, trousers, boots), one sheet per item holding a drawing per limb it covers, and
an icon per item with its pieces laid out as worn. A piece is drawn over its limb's rectangle with a pixel
to spare; the sprite's pivot is the limb's centre, so a piece put on at the limb's origin sits on it.
Deterministic: run it again after a change and commit what it writes.   python3 draw_clothes.py
A loose piece collides with the outline of its drawing: after a change run clothes_colliders.py too."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
sys.path.insert(0, os.path.join(HERE, "..", "Humans"))
from pixelart import Pic, Sheet, box, disc, rounded, ellipse, line  # noqa: E402
from draw_humans import RIG  # noqa: E402

# Which limb drawings each kind of item holds (the front and back limbs share one).
PIECES = {
    "Armor": ["UpperBody", "MiddleBody", "Arm"],
    "Full": ["UpperBody", "MiddleBody", "LowerBody", "Arm"],
    "Helmet": ["Head"],
    "Trousers": ["LowerBody", "UpperLeg", "LowerLeg"],
    "Boots": ["Foot"],
}


class Piece:
    """One clothes drawing over a limb: pad (left, top, right, bottom) pixels around the limb's rect."""

    def __init__(self, limb, pad):
        w, h, _ = RIG[limb]
        self.limb, self.pad = limb, pad
        l, t, r, b = pad
        self.pic = Pic(w + l + r, h + t + b)
        self.pivot = (l + w / 2, b + h / 2)

    def xy(self, x, y):  # limb coordinates (top left of the limb's rect is 0, 0) to drawing coordinates
        return x + self.pad[0], y + self.pad[1]

    def solid(self, cells, material):
        over = Pic(self.pic.w, self.pic.h)
        over.shape({self.xy(x, y) for (x, y) in cells}, material)
        self.pic.blit(over, 0, 0)

    def put(self, cells, c, only_inside=True):
        for (x, y) in cells:
            X, Y = self.xy(x, y)
            if only_inside:
                self.pic.paint(X, Y, c)
            else:
                self.pic.set(X, Y, c)


def garment(limb, material, pad=(1, 1, 1, 1)):
    """A plain covering of the limb's rectangle grown by the pad."""
    p = Piece(limb, pad)
    w, h, _ = RIG[limb]
    l, t, r, b = pad
    p.solid(rounded(-l, -t, w + l + r, h + t + b, 2), material)
    return p


# ---------------------------------------------------------------- generic pieces, recoloured per set

def coat(mat, sleeves=None, full=False, length=0):
    out = {
        "UpperBody": garment("UpperBody", mat, (1, 1, 1, 0)),
        "MiddleBody": garment("MiddleBody", mat, (1, 0, 1, 0)),
        "Arm": garment("Arm", sleeves or mat, (1, 1, 1, 0)),
    }
    if full:
        out["LowerBody"] = garment("LowerBody", mat, (1, 0, 1, 1 + length))
    return out


def trousers(mat):
    return {
        "LowerBody": garment("LowerBody", mat, (1, 0, 1, 1)),
        "UpperLeg": garment("UpperLeg", mat, (1, 0, 1, 0)),
        "LowerLeg": garment("LowerLeg", mat, (1, 0, 1, 0)),
    }


def boots(mat, height=2, toe=True):
    p = Piece("Foot", (1, height, 1, 1))
    w, h, _ = RIG["Foot"]
    cells = box(-1, -height, 9, height + 1) | box(-1, 0, w + 2, h + 1)
    if toe:
        cells -= {(w, 0), (w, -1)}
    p.solid(cells, mat)
    p.put({(x, h) for x in range(-1, w + 1)}, "outline")  # the sole
    return {"Foot": p}


def helmet_dome(mat, brim=0, down=6):
    """A rounded cap over the top of the head, down to `down` px from the top."""
    p = Piece("Head", (1 + brim, 2, 1 + brim, 0))
    p.solid(rounded(-1, -2, 18, down + 2, 6) | box(-1 - brim, down - 1, 18 + 2 * brim, 2), mat)
    return {"Head": p}


# ---------------------------------------------------------------- the sets

def military():
    v = coat("olive")
    for n, spots in (("UpperBody", [(2, 3), (9, 6), (5, 10)]), ("MiddleBody", [(3, 2), (8, 6)]),
                     ("Arm", [(2, 4), (4, 11)])):
        for (x, y) in spots:  # camouflage blotches
            v[n].put({(x, y), (x + 1, y), (x, y + 1)}, "grass-shade")
            v[n].put({(x + 2, y + 1)}, "wood-shade")
    v["MiddleBody"].solid(box(1, 2, 4, 5), "olive")  # pouches
    v["MiddleBody"].solid(box(7, 2, 4, 5), "olive")
    h = helmet_dome("olive", brim=1, down=7)
    h["Head"].put({(3, 1), (10, 3), (6, 4)}, "grass-shade")
    h["Head"].put({(14, y) for y in range(7, 13)}, "wood-shade", only_inside=False)  # chin strap
    t = trousers("olive")
    t["UpperLeg"].put({(2, 5), (3, 5), (5, 12), (6, 13)}, "grass-shade")
    t["LowerLeg"].put({(1, 6), (2, 6), (4, 14)}, "grass-shade")
    return v, h, t, boots("black", height=4)


def johnwick():
    v = coat("black")
    up = v["UpperBody"]
    up.put(box(5, 0, 4, 6), "white")   # shirt
    up.put({(7, 1), (7, 2), (6, 3), (7, 3), (7, 4), (6, 5), (7, 5)}, "blood-shade")  # tie
    up.put({(4, 0), (4, 1), (9, 0), (9, 1), (3, 2), (10, 2)}, "shadow")  # lapels
    v["MiddleBody"].put({(7, 2), (7, 6)}, "steel")  # buttons
    # long hair swept back to the neck, sideburns, and a full short beard along the jaw round an open face
    p = Piece("Head", (2, 2, 1, 2))
    hair = rounded(-2, -2, 19, 8, 6) | box(-2, 3, 8, 10) | {(-1, 13), (0, 13), (2, 13), (3, 13), (0, 14)}
    hair -= {(x, y) for x in range(9, 17) for y in range(3, 6)}     # the hairline above the face
    rows = {5: [(6, 7)], 6: [(6, 7)], 7: [(6, 7)], 8: [(6, 7)], 9: [(6, 7), (11, 15)], 10: [(6, 16)],
            11: [(6, 10), (15, 16)], 12: [(6, 16)], 13: [(7, 16)], 14: [(7, 15)], 15: [(8, 15)], 16: [(9, 14)],
            17: [(10, 13)]}
    beard = {(x, y) for y, spans in rows.items() for (x0, x1) in spans for x in range(x0, x1 + 1)}
    p.solid(hair | beard, "black")
    p.put({(0, y) for y in range(0, 12, 2)} | {(3, y) for y in range(1, 12, 3)} | {(6, -1), (9, -1), (12, 0)},
          "shadow")                                                  # strands
    p.put({(9, 14), (11, 15), (13, 14), (8, 12), (15, 13), (12, 10)}, "shadow")  # the beard's texture
    t = trousers("black")
    t["UpperLeg"].put({(4, y) for y in range(1, 19)}, "shadow")
    return v, {"Head": p}, t, boots("black", height=1)


def medical():
    v = coat("white", full=True, length=3)
    v["UpperBody"].put(box(8, 4, 3, 1) | box(9, 3, 1, 3), "blood")  # a red cross on the breast
    v["UpperBody"].put({(x, 9) for x in range(6, 12)}, "snow-shade")  # pocket
    v["MiddleBody"].put({(6, y) for y in range(0, 10)}, "snow-shade")
    h = helmet_dome("white", down=5)
    h["Head"].put(box(7, 0, 3, 1) | box(8, -1, 1, 3), "blood")
    # a face mask over the mouth
    h["Head"].solid(box(8, 9, 8, 4), "glass")
    h["Head"].put({(4, 10), (5, 10), (6, 9), (7, 9)}, "snow-shade", only_inside=False)
    t = trousers("blue")
    return v, h, t, boots("white", height=1)


def rockman():
    """Robot armour in blue plates: a chest plate round a glowing core, a belly of overlapping bands, round
    shoulder guards and cuffs; a full helmet with a crest, a round ear piece and an open face; plated legs
    with knee guards; heavy boots."""
    v = {}
    up = Piece("UpperBody", (1, 1, 1, 0))
    up.solid(rounded(-1, -1, 16, 15, 3), "blue")
    up.solid(rounded(2, 2, 10, 9, 2), "blue")                          # the chest plate
    up.put(box(5, 4, 4, 4), "outline")                                  # the core's socket
    up.put({(6, 5), (7, 5), (6, 6), (7, 6)}, "glass-light")             # the glowing core
    up.put({(5, 4), (8, 7)}, "water-shade")
    up.put({(3, 12), (10, 12)}, "glass-light")                          # bolts
    v["UpperBody"] = up
    mid = Piece("MiddleBody", (1, 0, 1, 0))
    mid.solid(box(-1, 0, 15, 10), "blue")
    for y in (2, 5, 8):                                                 # overlapping bands
        mid.put({(x, y) for x in range(0, 13)}, "outline")
        mid.put({(x, y + 1) for x in range(0, 13)}, "glass-light")
    v["MiddleBody"] = mid
    arm = Piece("Arm", (2, 2, 2, 1))
    arm.solid(box(0, 0, 7, 18), "blue")
    arm.solid(rounded(-2, -2, 11, 8, 3), "blue")                        # the round shoulder guard
    arm.put({(0, 1), (1, 0), (2, 0)}, "glass-light")
    arm.put({(x, 4) for x in range(-1, 8)}, "water-shade")
    arm.solid(rounded(-1, 12, 9, 7, 2), ("white", "glass-light", "glass"))  # the cuff
    arm.put({(x, 14) for x in range(0, 7)}, "glass")
    v["Arm"] = arm
    p = Piece("Head", (3, 4, 2, 1))
    helmet = rounded(-2, -2, 20, 18, 6) - {(x, y) for x in range(9, 18) for y in range(4, 16)}
    helmet -= {(x, y) for x in range(12, 18) for y in range(2, 4)}      # open over the brow
    p.solid(helmet, "blue")
    p.solid(box(6, -4, 5, 3) | box(2, -3, 12, 2), ("glass-light", "glass", "water"))  # the crest
    p.solid(disc(4.5, 9.5, 4), ("white", "glass-light", "glass"))       # the round ear piece
    p.put({(4, 9), (5, 9), (4, 10), (5, 10)}, "water-shade")            # its bolt
    p.put({(x, 15) for x in range(0, 9)}, "water-shade")                # the chin guard's edge
    t = {}
    low = Piece("LowerBody", (1, 0, 1, 1))
    low.solid(box(-1, 0, 15, 11), "blue")
    low.solid(rounded(3, 1, 7, 8, 2), "blue")                            # the hip plate
    low.put({(x, 0) for x in range(-1, 14)}, "outline")
    t["LowerBody"] = low
    ul = Piece("UpperLeg", (1, 0, 1, 1))
    ul.solid(box(-1, 0, 11, 21), "blue")
    ul.solid(rounded(1, 3, 7, 9, 2), "blue")                             # the thigh plate
    ul.solid(rounded(-1, 15, 11, 6, 3), ("white", "glass-light", "glass"))  # the knee guard
    ul.put({(4, 17), (5, 17)}, "water-shade")
    t["UpperLeg"] = ul
    ll = Piece("LowerLeg", (1, 0, 1, 0))
    ll.solid(box(-1, 0, 10, 20), "blue")
    ll.solid(rounded(1, 2, 6, 13, 2), "blue")                            # the shin plate
    for y in (6, 10):
        ll.put({(x, y) for x in range(2, 6)}, "water-shade")
    t["LowerLeg"] = ll
    b = boots("glass", height=6)
    b["Foot"].put({(x, -5) for x in range(-1, 8)}, "water", only_inside=True)
    return v, {"Head": p}, t, b


def motor():
    v = coat("black")
    for n in ("UpperBody", "MiddleBody", "Arm"):  # racing stripes
        v[n].put({(2, y) for y in range(0, 20)} | {(3, y) for y in range(0, 20)}, "blood")
    v["UpperBody"].solid(box(9, 0, 5, 3), "black")  # collar
    p = Piece("Head", (2, 2, 2, 1))
    p.solid(rounded(-2, -2, 20, 19, 8), "red")  # a full-face helmet
    p.solid(box(6, 4, 11, 5), "glass")  # visor
    p.put({(7, 5), (8, 5), (7, 6)}, "white")
    p.put({(x, 12) for x in range(-1, 10)}, "fire-shade")
    t = trousers("black")
    t["UpperLeg"].solid(rounded(1, 6, 7, 6, 2), "iron")  # knee pads
    t["LowerLeg"].solid(rounded(1, 0, 6, 5, 2), "iron")
    return v, {"Head": p}, t, boots("black", height=6)


def musketeer():
    v = coat("navy", full=True, length=4)
    up = v["UpperBody"]
    up.put(box(6, 2, 2, 11) | box(2, 6, 10, 2), "white")  # the cross on the tabard
    up.put({(x, 0) for x in range(0, 14)}, "gold")
    v["LowerBody"].put({(x, 11) for x in range(-1, 14)}, "gold")
    v["Arm"].solid(rounded(-1, 13, 9, 5, 2), "white")  # lace cuffs
    p = Piece("Head", (4, 8, 4, 0))
    p.solid(box(-4, 1, 24, 2), "black")  # a broad brim
    p.solid(rounded(1, -6, 14, 9, 4), "black")
    p.put({(x, -1) for x in range(1, 15)}, "blood")  # hat band
    plume = {(2, -5), (1, -6), (0, -7), (-1, -8), (1, -5), (0, -6), (-1, -7), (-2, -8), (2, -6), (3, -5)}
    p.put(plume, "white", only_inside=False)
    p.put({(-2, -8), (0, -7), (2, -5)}, "candy", only_inside=False)
    t = trousers("wood")
    b = boots("wood", height=10)
    b["Foot"].solid(box(-1, -10, 10, 3), "wood")  # turned-down cuffs
    return v, {"Head": p}, t, b


def spacesuit():
    """A puffy white space suit: soft quilted cloth in rolls, a life-support pack on the back with its air
    hose to the chest, a control box on the chest, a patch on the sleeve and ringed joints."""
    v = {}
    up = Piece("UpperBody", (5, 1, 1, 0))
    up.solid(box(-5, 0, 5, 13), "steel")                                # the life-support pack
    up.put({(-4, 2), (-4, 3), (-2, 2)}, "steel-light")
    up.put({(-3, y) for y in range(5, 11)}, "steel-shade")
    up.solid(rounded(-1, -1, 16, 15, 4), "white")                        # the puffy chest
    up.solid(box(6, 4, 7, 5), "steel")                                  # the control box
    up.put({(7, 5), (9, 5)}, "blood")
    up.put({(11, 5)}, "acid")
    up.put({(7, 7), (8, 7), (9, 7), (10, 7), (11, 7)}, "steel-shade")
    for (x, y) in line(0, 2, 3, 5) | line(3, 5, 6, 6):
        up.put({(x, y)}, "ink", only_inside=False)                      # the air hose
    for (x, y) in line(0, 3, 3, 6):
        up.put({(x, y)}, "steel", only_inside=False)
    up.put({(1, 10), (2, 11), (12, 11), (4, 12), (10, 12)}, "snow-shade")  # creases
    v["UpperBody"] = up
    mid = Piece("MiddleBody", (1, 0, 1, 0))
    mid.solid(box(-1, 0, 15, 10), "white")
    for y in (3, 7):                                                    # the quilted rolls
        mid.put({(x, y) for x in range(0, 13)}, "snow-shade")
    mid.put({(x, 9) for x in range(-1, 14)}, "steel-shade")             # the waist ring
    mid.put({(0, 2), (12, 6), (0, 6), (12, 2)}, "outline", only_inside=False)  # puffy sides
    v["MiddleBody"] = mid
    arm = Piece("Arm", (2, 1, 2, 0))
    arm.solid(rounded(-2, -1, 11, 19, 4), "white")
    for y in (5, 9, 13):                                                # rolls of the padded sleeve
        arm.put({(x, y) for x in range(-1, 8)}, "snow-shade")
        arm.put({(-2, y), (8, y)}, "outline", only_inside=False)
    arm.solid(box(1, 1, 4, 3), "blue")                                  # a mission patch
    arm.put({(2, 2)}, "white")
    arm.put({(x, 17) for x in range(-1, 8)}, "steel-shade")             # the glove's ring
    v["Arm"] = arm
    p = Piece("Head", (3, 3, 3, 2))
    p.solid(rounded(-3, -3, 22, 21, 9), "glass")  # the bubble helmet
    p.put({(x, y) for x in range(1, 15) for y in range(2, 14) if (x - 7.5) ** 2 + (y - 7.5) ** 2 < 34}, None)
    p.put({(0, 1), (1, 0), (0, 2), (2, -1)}, "white")
    p.solid(box(-3, 15, 22, 3), "steel")
    t = trousers("white")
    t["UpperLeg"].put({(x, 10) for x in range(0, 9)}, "steel-shade")
    return v, {"Head": p}, t, boots("steel", height=5, toe=False)


def dracula():
    # the cape: black, closed at the throat with a gold clasp and chain, broad over the shoulders, wider
    # toward its hem, which is cut in points like a bat's wing, its red lining showing above the points
    v = {}
    up = Piece("UpperBody", (3, 1, 3, 0))
    up.solid(box(-3, -1, 20, 15) - {(-3, -1), (16, -1), (-3, 0), (16, 0)}, "black")
    up.put({(x, 1) for x in range(3, 11)}, "gold")                     # the chain across the throat
    up.put({(6, 0), (7, 0), (6, 2), (7, 2), (5, 1), (8, 1)}, "fire")   # its clasp
    up.put({(7, y) for y in range(3, 14)}, "shadow")                   # where the two halves meet
    v["UpperBody"] = up

    def hem(cells, bottom):
        """Cuts the bottom rows into points, as a bat's wing ends."""
        xs = sorted({x for x, _ in cells})
        out = set(cells)
        for x in xs:
            for d in range((0, 1, 3, 1)[(x - xs[0]) % 4]):
                out.discard((x, bottom - d))
        return out

    mid = Piece("MiddleBody", (4, 0, 4, 3))
    mid_cells = hem(box(-4, 0, 21, 13), 12)
    mid.solid(mid_cells, "black")
    mid.put({(x, y) for (x, y) in mid_cells if y in (8, 9)}, "blood")
    mid.put({(7, y) for y in range(0, 9)}, "shadow")
    v["MiddleBody"] = mid
    arm = Piece("Arm", (5, 1, 5, 9))
    drape = {(x, y) for y in range(-1, 27) for x in range(-5, 12) if -1 - (y + 1) // 7 <= x <= 7 + (y + 1) // 7}
    drape = hem(drape, 26)
    arm.solid(drape, "black")
    arm.put({(x, y) for (x, y) in drape if y in (21, 22)}, "blood")   # the lining above the points
    for (x, y) in ((1, 6), (1, 13), (2, 19), (4, 9), (4, 16), (6, 20)):
        arm.put({(x, y), (x, y + 1), (x, y + 2)}, "shadow")            # folds of the cloth
    v["Arm"] = arm
    # slicked-back hair with a widow's peak, and a tall collar standing up behind the head, flaring out
    p = Piece("Head", (9, 6, 2, 2))
    p.solid(rounded(-1, -1, 18, 6, 5) | box(-1, 3, 6, 7) | {(11, 4), (12, 4), (12, 5)}, "black")
    collar = {(x, y) for y in range(-4, 17) for x in range(-9, 4)
              if -9 + (y + 4) * 8 // 20 <= x <= 0 + (y + 4) * 3 // 20}
    collar -= {(-9, -4), (-8, -4), (-6, -4), (-5, -4), (-3, -4), (-2, -4), (-7, -3), (-4, -3)}  # points
    p.solid(collar, "red")
    for k in range(3):                                       # the stiffeners, fanning out from the neck
        for (x, y) in line(-1, 15, -8 + 3 * k, -3):
            p.put({(x, y)}, "blood-shade")
    p.put({(x, 17) for x in range(-1, 10)}, "outline", only_inside=False)   # the collar's band at the neck
    p.put({(x, 16) for x in range(0, 9)}, "ink", only_inside=False)
    t = trousers("black")
    b = boots("black", height=1)
    b["Foot"].put({(14, 2)}, "outline", only_inside=False)  # pointed toes
    return v, {"Head": p}, t, b


def pumpkin():
    v = coat("pumpkin")
    for n in ("UpperBody", "MiddleBody"):
        for x in (3, 7, 11):  # the ribs of the pumpkin
            v[n].put({(x, y) for y in range(0, 14)}, "fire-shade")
    v["UpperBody"].put({(4, 4), (5, 5), (6, 4), (8, 4), (9, 5), (10, 4)}, "ink")  # a stitched grin
    v["Arm"].solid(rounded(-1, 0, 9, 18, 2), "olive")
    p = Piece("Head", (3, 5, 3, 2))
    p.solid(ellipse(8, 8, 11, 9.5), "pumpkin")  # a carved head, larger than the one inside
    for x in (2, 8, 13):
        p.put({(x, y) for y in range(-1, 17)}, "fire-shade")
    p.put({(9, 4), (10, 4), (10, 5), (9, 5), (13, 4), (14, 4), (14, 5), (13, 5)}, "ink")  # eyes
    p.put({(x, 11) for x in range(7, 17)} | {(8, 12), (10, 12), (12, 12), (14, 12), (9, 10), (13, 10)}, "ink")
    p.put({(10, 5), (14, 5)}, "fire-light")
    p.solid(box(6, -5, 3, 4), "grass")  # stalk
    t = trousers("olive")
    t["LowerBody"].put({(x, 2) for x in range(0, 13)}, "fire")
    return v, {"Head": p}, t, boots("grass", height=1)


def fur(piece, cells):
    piece.put(cells, "white")


def santaclaus():
    v = coat("red", full=True, length=2)
    v["UpperBody"].put({(6, y) for y in range(0, 14)} | {(7, y) for y in range(0, 14)}, "white")
    v["MiddleBody"].put({(x, 5) for x in range(-1, 14)} | {(x, 6) for x in range(-1, 14)}, "ink")  # belt
    v["MiddleBody"].put({(7, 5), (8, 5), (7, 6), (8, 6)}, "gold")
    v["LowerBody"].put({(x, 10) for x in range(-1, 14)} | {(x, 11) for x in range(-1, 14)}, "white")
    v["Arm"].solid(box(-1, 15, 9, 3), "white")
    p = Piece("Head", (3, 7, 5, 4))
    p.solid(rounded(-1, -4, 18, 8, 4) | box(-1, 3, 18, 2), "red")
    p.solid(box(-2, 2, 20, 3), "white")  # fur rim
    p.put({(15, -4), (16, -5), (17, -6), (18, -6), (19, -5)}, "blood", only_inside=False)
    p.solid(box(18, -6, 3, 3), "white")  # the bobble
    p.solid(ellipse(11, 13.5, 6, 5.5), "white")  # beard
    p.put({(11, 11), (12, 11), (13, 11)}, "outline")
    t = trousers("red")
    return v, {"Head": p}, t, boots("black", height=4)


def christmas():
    v = coat("grass")
    for n, y in (("UpperBody", 6), ("MiddleBody", 4)):  # a knitted band of red and white
        v[n].put({(x, y) for x in range(0, 14) if x % 2 == 0}, "white")
        v[n].put({(x, y) for x in range(0, 14) if x % 2 == 1}, "blood")
        v[n].put({(x, y + 1) for x in range(0, 14) if x % 3 == 0}, "white")
    v["UpperBody"].put({(x, 0) for x in range(0, 14)}, "blood")
    p = Piece("Head", (2, 10, 7, 0))
    cone = {(x, y) for y in range(-10, 5) for x in range(-1, 19) if x - (-1) >= (y + 10) * 0 and
            abs(x - 8 - (4 - y) * 0.5) <= (y + 11) * 0.55}
    p.solid(cone | box(-1, 3, 18, 3), "grass")
    p.put({(x, y) for x in range(0, 16) for y in (3, 4)}, "blood")  # the red brim, flat: two rows are too few to shade
    p.put({(x, 3) for x in range(0, 16)}, "tomato")
    p.solid(box(14, -10, 3, 3), "gold")  # a bell on the tip
    t = trousers("white")
    for n in ("UpperLeg", "LowerLeg"):  # candy stripes
        t[n].put({(x, y) for x in range(-1, 10) for y in range(0, 20) if (y // 3) % 2 == 0}, "blood")
    b = boots("grass", height=1)
    b["Foot"].put({(14, -1), (15, -2), (14, -2)}, "grass", only_inside=False)  # curled toes
    b["Foot"].put({(15, -3)}, "gold", only_inside=False)
    return v, {"Head": p}, t, b


# set name -> (drawing, item ids of: body, head, trousers, boots, and the body's kind)
SETS = {
    "Military": (military, "MilitaryVest", "MilitaryHelmet", "MilitaryTrousers", "MilitaryBoots", "Armor"),
    "Johnwick": (johnwick, "JohnwickVest", "JohnwickHelmet", "JohnwickTrousers", "JohnwickBoots", "Armor"),
    "Medical": (medical, "MedicalVest", "MedicalHelmet", "MedicalTrousers", "MedicalBoots", "Full"),
    "Rockman": (rockman, "RockmanArmor", "RockmanHelmet", "RockmanTrousers", "RockmanBoots", "Armor"),
    "Motor": (motor, "MotorArmor", "MotorHelmet", "MotorTrousers", "MotorBoots", "Armor"),
    "Musketeer": (musketeer, "MusketeerSuit", "MusketeerHelmet", "MusketeerTrousers", "MusketeerBoots", "Full"),
    "Spacesuit": (spacesuit, "SpacesuitArmor", "SpacesuitHelmet", "SpacesuitTrousers", "SpacesuitBoots",
                  "Armor"),
    "Dracula": (dracula, "DraculaVest", "DraculaHelmet", "DraculaTrousers", "DraculaBoots", "Armor"),
    "Pumpkin": (pumpkin, "PumpkinVest", "PumpkinHelmet", "PumpkinTrousers", "PumpkinBoots", "Armor"),
    "SantaClaus": (santaclaus, "SantaClausVest", "SantaClausHelmet", "SantaClausTrousers", "SantaClausBoots",
                   "Full"),
    "Christmas": (christmas, "ChristmasVest", "ChristmasHelmet", "ChristmasTrousers", "ChristmasBoots", "Armor"),
}

# Limbs that come in pairs are laid side by side in an icon, as a garment lies flat: both legs under the
# hips, an arm either side of the body, two boots; the rest sit on the body's line.
PAIRED = {"Arm", "UpperLeg", "LowerLeg", "Foot"}
ICON_ARM_GAP = 1  # pixels between the body and each sleeve


def item_icon(pieces):
    """The item's pieces as a worn garment laid flat, cropped to what is drawn: a cell then shows a pair
    of trousers or a jacket with its sleeves, not one limb seen from the side."""
    W, H = 80, 110
    big = Pic(W, H)
    cx, ground = 40, 104
    body_w = max((pieces[n].pic.w for n in ("UpperBody", "MiddleBody", "LowerBody") if n in pieces),
                 default=RIG["UpperBody"][0])
    order = ["LowerBody", "UpperLeg", "LowerLeg", "Foot", "MiddleBody", "UpperBody", "Head", "Arm"]
    for n in order:
        if n not in pieces:
            continue
        pc = pieces[n]
        centre = RIG[n][2]
        oy = round(ground - centre - (pc.pic.h - pc.pivot[1]))
        if n not in PAIRED:
            big.blit(pc.pic, round(cx - pc.pivot[0]), oy)
            continue
        if n == "Arm":
            reach = (body_w + pc.pic.w) / 2 + ICON_ARM_GAP
        else:
            reach = pc.pic.w / 2
        for side in (-1, 1):
            big.blit(pc.pic, round(cx + side * reach - pc.pivot[0]), oy)
    cells = big.cells()
    x0, x1 = min(x for x, _ in cells), max(x for x, _ in cells)
    y0, y1 = min(y for _, y in cells), max(y for _, y in cells)
    out = Pic(x1 - x0 + 3, y1 - y0 + 3)
    for (x, y) in cells:
        out.set(x - x0 + 1, y - y0 + 1, big.px[y][x])
    return out


def build():
    made = {}
    for name, (draw, body_id, head_id, legs_id, feet_id, body_kind) in SETS.items():
        body, head, legs, feet = draw()
        for item, pieces in ((body_id, body), (head_id, head), (legs_id, legs), (feet_id, feet)):
            made[item] = pieces
    return made


if __name__ == "__main__":
    for item, pieces in build().items():
        sheet = Sheet()
        for limb, pc in pieces.items():
            sheet.add(limb, pc.pic, pc.pivot)
        sheet.save(os.path.join(HERE, item))
        item_icon(pieces).save(os.path.join(HERE, item + "_icon"))
