#!/usr/bin/env python3
"""Draws the blades standing tip-up (the tip is the item's top, its grip below), 100 px a unit, in the
shared palette. Each drawing is its own icon. Deterministic: run it again after a change and commit what
it writes.   python3 draw_blades.py   (from this folder; --png writes enlarged previews to /tmp)"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, box, disc, rounded, write_png, line  # noqa: E402

DRAWN = {}


def save(name, pic):
    DRAWN[name] = pic
    pic.save(os.path.join(HERE, name))


def blade_cells(x0, top, bottom, width, point=3, lean=None):
    """A straight blade from row `top` (its point) down to `bottom`, `width` wide from column x0; the
    point narrows over `point` rows toward the edge side (the right). `lean(y)` shifts a row sideways."""
    cells = set()
    for y in range(top, bottom + 1):
        w = width
        if y - top < point:
            w = max(1, round(width * (y - top + 1) / (point + 1)))
        dx = lean(y) if lean else 0
        for x in range(x0 + width - w, x0 + width):
            cells.add((x + dx, y))
    return cells


def edge_glint(p, cells, colour="steel-light"):
    """The cutting edge (the right side of each row) catches the light."""
    rows = {}
    for (x, y) in cells:
        rows.setdefault(y, []).append(x)
    for y, xs in rows.items():
        inner = max(xs) - 1
        if inner > min(xs):
            p.paint(inner, y, colour)


def wrap(p, x0, x1, top, bottom, cloth, knot):
    """A grip wound with cloth: diamonds of the knot colour every few rows."""
    p.shape(box(x0, top, x1 - x0 + 1, bottom - top + 1), cloth)
    for y in range(top + 2, bottom - 1, 3):
        mid = (x0 + x1) // 2
        p.paint(mid, y, knot)
        p.paint(mid - 1, y + 1, knot)
        p.paint(mid + 1, y + 1, knot)


def knife():
    """A kitchen-and-camp knife: a short broad blade, a steel bolster and a wooden handle with rivets."""
    p = Pic(7, 25)
    blade = blade_cells(1, 0, 14, 4, point=4)
    p.shape(blade, "steel")
    edge_glint(p, blade)
    p.shape(box(0, 14, 7, 2), "iron")      # the guard
    p.shape(box(1, 16, 5, 9), "wood")      # the handle
    for y in (18, 22):
        p.paint(3, y, "steel-light")       # rivets
    save("Knife", p)


def katana():
    """A long, slightly curved single-edged sword: a round guard and a cloth-wound grip with a pommel."""
    p = Pic(11, 65)
    curve = lambda y: 1 if y < 16 else 0   # the upper third leans back a pixel
    blade = blade_cells(3, 0, 45, 4, point=5, lean=curve)
    p.shape(blade, "steel")
    edge_glint(p, blade)
    for y in range(8, 44, 1):               # the temper line along the blade
        p.paint(4 + curve(y), y, "steel-shade")
    p.shape(box(1, 45, 9, 3), "gold")       # the guard
    p.shape(box(3, 48, 5, 2), "gold")       # its collar
    wrap(p, 3, 7, 50, 62, "black", "white")
    p.shape(box(3, 62, 5, 3), "gold")       # the pommel cap
    save("Katana", p)


def pike():
    """A long infantry spear: a leaf-shaped steel head on a socket, a long ash shaft and an iron butt."""
    p = Pic(9, 110)
    head = set()
    for y in range(0, 22):
        half = min(3, 1 + y // 3) if y < 14 else max(1, 3 - (y - 14) // 3)
        head |= {(x, y) for x in range(4 - half, 5 + half)}
    p.shape(head, "steel")
    for y in range(3, 19):
        p.paint(4, y, "steel-light")         # the midrib
    p.shape(box(3, 21, 3, 5), "iron")        # the socket
    p.shape(box(3, 26, 3, 80), "wood")       # the shaft
    for y in range(34, 100, 11):
        p.paint(4, y, "wood-shade")          # grain knots
    p.shape(box(3, 104, 3, 6), "iron")       # the butt cap
    save("Pike", p)


def needle():
    """A giant sewing needle: a polished shank tapering evenly to a long sharp point, a wider tail with a
    long eye open right through it, and red thread through the eye hanging loose: a needle, not a dart."""
    p = Pic(13, 50)
    shank = set()
    for y in range(0, 50):
        if y < 4:
            half = 0
        elif y < 16:
            half = 1 if y >= 10 else 0.5
        elif y < 36:
            half = 1.5
        else:
            half = 3 if 38 <= y <= 47 else 2
        shank |= {(x, y) for x in range(13) if abs(x + 0.5 - 6.5) <= half + 0.01}
    shank -= {(4, 49), (8, 49), (3, 38), (9, 38), (3, 47), (9, 47)}
    p.shape(shank, "steel")
    for y in range(5, 47):
        p.paint(5 if y >= 16 else 6, y, "steel-light")
    for y in range(40, 47):
        p.set(6, y, None)                        # the eye, open right through
        p.set(5, y, "steel-shade")
        p.set(7, y, "steel-shade")
    p.set(6, 39, "steel-shade")
    p.set(6, 47, "steel-shade")
    # the thread: in at the front of the eye, out at the back, and hanging loose in a curl
    for (x, y) in line(3, 41, 5, 43) | line(7, 43, 10, 42) | line(10, 42, 11, 45) | line(11, 45, 9, 48) | {(9, 49)}:
        p.set(x, y, "blood")
    p.set(2, 40, "blood-shade")
    save("Needle", p)


def ice_sword():
    """A sword of ice: a broad faceted crystal blade on a frosted guard and a pale wrapped grip."""
    p = Pic(13, 65)
    blade = set()
    for y in range(0, 46):
        half = min(4, 1 + y // 2) if y < 8 else 4
        blade |= {(x, y) for x in range(6 - half, 7 + half)}
    p.shape(blade, "glass")
    for y in range(4, 44):
        p.paint(6, y, "white")               # the ridge catches the light
        if y % 7 == 0:
            p.paint(4, y, "white")
            p.paint(8, y + 2, "glass")
    p.shape(box(0, 45, 13, 3) - {(0, 45), (12, 45)}, "blue")   # the guard, a frozen bar
    wrap(p, 4, 8, 48, 61, "white", "water")
    p.shape(disc(6.5, 62.5, 2.5), "blue")    # the pommel
    save("IceSword", p)


def excalibur():
    """A royal longsword: a bright straight double edge with a fuller, a gold cross-guard and pommel."""
    p = Pic(17, 70)
    blade = blade_cells(6, 0, 50, 5, point=4)
    p.shape(blade, "steel")
    for y in range(6, 48):
        p.paint(8, y, "steel-light")         # the fuller
    p.shape(box(0, 50, 17, 3), "gold")       # the cross-guard
    p.shape(box(7, 53, 3, 12), "red")        # the grip
    for y in range(55, 64, 2):
        p.paint(8, y, "gold")
    p.shape(disc(8.5, 66.5, 3), "gold")      # the pommel
    p.paint(8, 66, "blood")                  # its jewel
    save("Excalibur", p)


def saber_hilt(name, glow):
    """An energy blade's hilt: a ribbed metal grip with an emitter and a button in the blade's colour."""
    p = Pic(7, 24)
    p.shape(box(0, 0, 7, 4), "iron")         # the emitter
    p.shape(box(1, 4, 5, 20), "steel")       # the grip
    for y in range(7, 22, 3):
        p.set(1, y, "ink")
        p.set(5, y, "ink")
    p.paint(3, 6, glow)                      # the button
    save(name, p)


def saber_blade(name, core, glow):
    """The blade of light: a white-hot core in a band of its colour, rounded at the tip."""
    p = Pic(7, 52)
    p.shape(rounded(0, 0, 7, 52, 3), glow, outline=False)
    for y in range(2, 52):
        for x in (2, 3, 4):
            p.paint(x, y, core if x != 3 else "white")
    save(name, p)


def saber_icon(name, hilt, blade):
    """The cell's picture of an energy blade: its hilt with the blade out, as it is held, so that the
    grid shows a blade and not a bare grip."""
    h, b = DRAWN[hilt], DRAWN[blade]
    p = Pic(max(h.w, b.w), b.h + h.h)
    p.blit(b, 0, 0)
    p.blit(h, 0, b.h)
    save(name, p)


def trident():
    """An ice trident: a long shaft, a crossbar and three frozen barbed prongs, the middle one longest."""
    p = Pic(17, 110)
    for (x0, top) in ((1, 6), (7, 0), (13, 6)):
        prong = blade_cells(x0, top, 26, 3, point=3)
        p.shape(prong, "glass")
        p.set(x0 - 1 if x0 > 1 else x0 + 3, top + 6, "outline")
    p.shape(box(1, 24, 15, 4), "blue")       # the crossbar
    p.shape(box(7, 28, 3, 82), "wood")       # the shaft
    for y in range(40, 108, 12):
        p.paint(8, y, "wood-shade")
    save("Trident", p)


def crossbow_arrow():
    """A crossbow bolt: a steel head, a short wooden shaft and three red vanes at its tail."""
    p = Pic(7, 36)
    head = blade_cells(2, 0, 6, 3, point=4)
    p.shape(head, "steel")
    p.shape(box(2, 6, 3, 30), "wood")
    for y in range(26, 35):
        p.set(0 + (y - 26) // 5, y, "blood")
        p.set(6 - (y - 26) // 5, y, "blood")
        p.paint(3, y, "tomato")
    save("CrossbowArrow", p)


if __name__ == "__main__":
    knife()
    katana()
    pike()
    needle()
    ice_sword()
    excalibur()
    saber_hilt("LightSaberBlue", "water")
    saber_hilt("LightSaberRed", "blood")
    saber_blade("LightBladeBlue", "glass-light", "blue")
    saber_blade("LightBladeRed", "tomato", "red")
    saber_icon("LightSaberBlueIcon", "LightSaberBlue", "LightBladeBlue")
    saber_icon("LightSaberRedIcon", "LightSaberRed", "LightBladeRed")
    trident()
    crossbow_arrow()
    if "--png" in sys.argv:
        for name, pic in DRAWN.items():
            write_png(pic, f"/tmp/blade_{name}.png", scale=6)
