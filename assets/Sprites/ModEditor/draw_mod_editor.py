#!/usr/bin/env python3
"""Draws the mod editor's world pieces as pixel art (100 px a unit) in the shared palette: the handle a
collider shape is dragged by (white, so that the shape's colour tints it), the chequered 64 x 64 board a
part is painted on, the three markers of a gun (muzzle, casing, pellets) and the icon of a mob that has
none. Deterministic: run it again after a change and commit what it writes.
    python3 draw_mod_editor.py   (from this folder)"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
import pixelart  # noqa: E402

Pic = pixelart.saver(HERE)


def handle():
    """A ring with a hollow centre, so that the corner it drags stays in sight."""
    p = Pic(5, 5)
    ring = pixelart.box(0, 0, 5, 5) - {(0, 0), (4, 0), (0, 4), (4, 4)}
    p.fill(ring, "outline")
    p.fill(pixelart.box(1, 1, 3, 3), "white")
    p.set(2, 2, None)
    p.save("handle")


def board():
    """The paintable area: faint checks of 8 px that the figure stands on, as a painter's grid. No closed frame:
    the board is one part's 64 x 64 pixels, and the rest of a figure taller than that lies past it."""
    p = Pic(64, 64)
    for y in range(64):
        for x in range(64):
            if ((x // 8) + (y // 8)) % 2 == 1:
                p.set(x, y, "iron-shade")
    p.save("board")


def marker(name, colour, radius, hollow):
    """A gun marker: a ringed dot, or a ring with a hole where a smaller marker may sit."""
    side = 2 * radius + 1
    p = Pic(side, side)
    p.fill(pixelart.disc(radius, radius, radius + 0.4), "outline")
    p.fill(pixelart.disc(radius, radius, radius - 0.6), colour)
    p.fill(pixelart.disc(radius, radius, radius - 2.6 if hollow else 0.6), None if hollow else "outline")
    p.save(name)


def default_icon():
    """A block-headed ragdoll in plain steel with a question mark on its chest: a mob without an icon."""
    p = Pic(40, 40)
    body = set()
    body |= pixelart.rounded(13, 2, 14, 12, 3)       # head
    body |= pixelart.box(14, 15, 12, 13)             # torso
    body |= pixelart.box(8, 15, 5, 12)               # arms
    body |= pixelart.box(27, 15, 5, 12)
    body |= pixelart.box(14, 29, 5, 10)              # legs
    body |= pixelart.box(21, 29, 5, 10)
    p.shape(body, "steel")
    for (x, y) in [(18, 17), (19, 17), (20, 17), (21, 17), (22, 18), (22, 19), (21, 20), (20, 21), (20, 22),
                   (20, 25)]:
        p.set(x, y, "outline")
    # The library and the editor load it as "Objects/defIconMob".
    pixelart.Pic.save(p, os.path.join(HERE, "..", "..", "Objects", "defIconMob"))


if __name__ == "__main__":
    handle()
    board()
    # The muzzle and the pellets' start stand a pixel apart on a gun: the small muzzle dot sits inside the
    # pellets' ring.
    marker("markerMuzzle", "gold", 2, False)
    marker("markerShell", "grass-light", 3, False)
    marker("markerBullet", "water", 5, True)
    default_icon()
