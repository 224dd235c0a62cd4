#!/usr/bin/env python3
"""Draws the turrets as pixel art (100 px a unit) in the shared palette, each as a sheet of its mount and
its gun (the gun's pivot is where it turns on the mount), an icon of the whole turret, the soot and
cracks a broken turret shows, and the naval gun's shell. Light from the upper left, a dark outline round
every solid. Deterministic: run it again after a change and commit what it writes.
    python3 draw_turrets.py   (from this folder)"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, Sheet, box, disc, line, rounded, save  # noqa: E402


def save_sheet(sheet, name):
    sheet.save(os.path.join(HERE, name))


def rivets(p, cells, colour="steel-shade"):
    for (x, y) in cells:
        p.paint(x, y, colour)


# ---- the ceiling turret: a plate bolted to the ceiling, a dome under it, and a sensor gun with a red eye

def ceiling_mount():
    p = Pic(52, 30)
    p.shape(box(0, 0, 52, 7), "steel")
    rivets(p, [(4, 3), (16, 3), (35, 3), (47, 3)], "iron")
    p.shape(box(21, 6, 10, 5), "iron")
    dome = {(x, y) for (x, y) in disc(26, 15, 13) if y >= 11}
    p.shape(dome, "white")
    for x in range(14, 39):  # a dark seam round the dome
        if (x, 20) in dome and p.get(x, 20) != "outline":
            p.set(x, 20, "steel")
    return p


CEILING_GUN_PIVOT = (7, 7)  # from the gun drawing's bottom left


def ceiling_gun():
    p = Pic(40, 14)
    p.shape(box(19, 4, 17, 6), "steel")     # the barrel
    p.shape(box(35, 3, 5, 8), "iron")       # the muzzle
    p.shape(rounded(0, 1, 22, 12, 4), "white")  # the sensor head
    for (x, y) in box(3, 4, 14, 1):
        p.paint(x, y, "snow-shade")
    p.fill(disc(8.5, 7.5, 3), "blood")      # the red eye
    p.fill(disc(8.5, 7.5, 1.6), "tomato")
    p.set(7, 6, "white")
    return p


# ---- the Gatling turret: a tripod with an ammunition box, a gun with a cluster of barrels

def gatling_mount():
    p = Pic(60, 56)
    legs = set()
    for (fx, fy) in ((3, 55), (56, 55), (30, 55)):
        for (x, y) in line(30, 24, fx, fy):
            legs |= box(x - 2, y, 5, 1)
    p.shape(legs, "iron")
    p.shape(box(26, 12, 8, 16), "iron")     # the post
    p.shape(box(38, 26, 16, 13), "olive")   # the ammunition box
    for x in range(40, 52):
        p.paint(x, 30, "gold")
    p.shape(box(2, 52, 6, 4), "iron")       # feet
    p.shape(box(53, 52, 6, 4), "iron")
    p.shape(box(27, 52, 6, 4), "iron")
    p.shape(disc(30, 14, 6), "steel")       # the swivel
    return p


GATLING_GUN_PIVOT = (12, 11)


def gatling_gun():
    p = Pic(70, 22)
    for y in (5, 9, 13):                      # three barrels
        p.shape(box(24, y, 42, 4), "steel")
    p.shape(box(42, 3, 4, 16), "iron")        # the clamp
    p.shape(box(62, 3, 6, 16), "iron")        # the muzzle ring
    p.shape(rounded(0, 2, 28, 18, 4), "olive")  # the housing
    p.shape(box(3, 0, 12, 4), "iron")         # the handle
    p.fill(disc(12, 11, 3), "iron-shade")     # the hub it turns on
    p.set(11, 10, "iron-light")
    return p


# ---- the naval turret: a deck plinth, a round armoured house and a long gun with a muzzle brake

def naval_mount():
    """Tall enough that the gun, lowered to its arc's end, clears the deck it stands on."""
    p = Pic(110, 45)
    plinth = {(x, y) for y in range(4, 45) for x in range(110) if abs(x + 0.5 - 55) <= 38 + (y - 4) * 0.42}
    p.shape(plinth, "steel")
    for x in range(18, 93):
        p.paint(x, 14, "steel-shade")
        p.paint(x, 28, "steel-shade")
    rivets(p, [(x, 21) for x in range(14, 98, 9)], "iron")
    rivets(p, [(x, 35) for x in range(10, 102, 9)], "iron")
    p.shape(box(0, 41, 110, 4), "iron")       # the deck ring
    return p


NAVAL_GUN_PIVOT = (28, 28)


def naval_gun():
    p = Pic(118, 56)
    p.shape(box(50, 23, 60, 10), "steel")     # the barrel
    p.shape(box(46, 19, 16, 18), "iron")      # the recoil sleeve
    p.shape(box(106, 20, 12, 16), "iron")     # the muzzle brake
    p.set(111, 27, "outline")
    p.set(111, 28, "outline")
    house = disc(28, 28, 27.5)
    p.shape(house, "steel")
    for (x, y) in house:                      # the armour band and its rivets
        if 24 <= y <= 31 and p.get(x, y) != "outline":
            p.set(x, y, "iron-light" if y == 24 else "iron")
    rivets(p, [(x, 27) for x in range(6, 52, 6)], "steel-light")
    p.shape(rounded(16, 6, 18, 9, 3), "iron")  # the hatch
    for (x, y) in ((12, 12), (13, 11), (14, 10), (10, 15)):  # shine
        p.paint(x, y, "steel-light")
    return p


def naval_shell():
    p = Pic(26, 10)
    p.shape(box(0, 1, 16, 8), "gold")          # the brass case
    body = {(x, y) for y in range(1, 9) for x in range(15, 26) if abs(y + 0.5 - 5) <= 4 - max(0, x - 20) * 0.8}
    p.shape(body, "steel")
    p.fill({(x, y) for (x, y) in box(14, 2, 3, 6)}, "fire-shade")  # the copper band
    return p


# ---- a broken turret's soot and cracks, laid over it

def soot():
    p = Pic(44, 24)
    for (cx, cy, r) in ((12, 12, 9), (26, 10, 8), (34, 15, 7), (20, 17, 6)):
        for (x, y) in disc(cx, cy, r):
            p.set(x, y, "ink", 0.55)
    for (x0, y0, x1, y1) in ((8, 6, 18, 14), (18, 14, 14, 21), (26, 4, 32, 13), (32, 13, 40, 12)):
        for (x, y) in line(x0, y0, x1, y1):
            p.set(x, y, "outline")
    return p


def turret(name, mount, gun, pivot, mount_at, turn_at, size):
    """Writes the turret's sheet (its mount, and its gun turning on `pivot`) and its icon: the mount placed
    at `mount_at` and the gun's pivot on `turn_at`, pixels from the icon's top left."""
    s = Sheet()
    s.add("mount", mount)
    s.add("gun", gun, pivot)
    save_sheet(s, name)
    icon = Pic(*size)
    icon.blit(mount, *mount_at)
    icon.blit(gun, turn_at[0] - pivot[0], turn_at[1] - (gun.h - pivot[1]))
    save(icon, HERE, name + "_icon")


def main():
    turret("CeilingTurret", ceiling_mount(), ceiling_gun(), CEILING_GUN_PIVOT, (0, 0), (26, 15), (60, 30))
    turret("GatlingTurret", gatling_mount(), gatling_gun(), GATLING_GUN_PIVOT, (0, 8), (30, 22), (92, 64))
    turret("NavalTurret", naval_mount(), naval_gun(), NAVAL_GUN_PIVOT, (0, 34), (55, 38), (146, 79))
    save(naval_shell(), HERE, "NavalShell")
    save(soot(), HERE, "TurretSoot")


if __name__ == "__main__":
    main()
