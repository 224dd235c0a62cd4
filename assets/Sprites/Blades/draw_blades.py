#!/usr/bin/env python3
"""Draws the blades standing tip-up (the tip is the item's top, its grip below), 100 px a unit, in the
shared palette. Each drawing is its own icon. Deterministic: run it again after a change and commit what
it writes.   python3 draw_blades.py   (from this folder; --png writes enlarged previews to /tmp)"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, box, disc, line, write_png  # noqa: E402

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


if __name__ == "__main__":
    knife()
    katana()
    pike()
    if "--png" in sys.argv:
        for name, pic in DRAWN.items():
            write_png(pic, f"/tmp/blade_{name}.png", scale=6)
