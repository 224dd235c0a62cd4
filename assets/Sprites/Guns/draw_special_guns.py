#!/usr/bin/env python3
"""Draws the guns that do more than fire a round, lying muzzle-right like the others (the barrel's end
is the drawing's right edge), their bolts and rings, and the mounted gun that characters and machines
carry; 100 px a unit, in the shared palette. Each gun's drawing is its own icon. Deterministic: run it
again after a change and commit what it writes.
    python3 draw_special_guns.py   (from this folder; --png writes enlarged previews to /tmp)"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, box, disc, ellipse, line, rounded, write_png  # noqa: E402

DRAWN = {}
ROUNDS = os.path.join(HERE, "Rounds")


def save(name, pic, folder=HERE):
    DRAWN[name] = pic
    pic.save(os.path.join(folder, name))


def grip(p, x0, top, h, material="black"):
    """A pistol grip `h` rows tall that leans back one column every three rows."""
    cells = set()
    for j in range(h):
        cells |= {(x0 - j // 3 + i, top + j) for i in range(4)}
    p.shape(cells, material)


def mounted_gun():
    """A gun that sits on a character or machine: a squat receiver on a pivot block, a ribbed barrel
    with a flash hider, a feed box hanging under it, 30 px."""
    p = Pic(30, 12)
    p.shape(box(0, 3, 10, 7), "iron")                   # the receiver
    p.shape(rounded(2, 6, 5, 6, 1), "black")            # the pivot block
    p.paint(4, 8, "steel-light")                        # its pin
    p.shape(box(10, 4, 16, 3), "steel")                 # the barrel
    for x in range(12, 22, 3):
        p.paint(x, 5, "steel-shade")                    # its cooling ribs
    p.shape(box(25, 3, 5, 5), "iron")                   # the flash hider
    p.paint(29, 5, "ink")
    p.shape(box(10, 7, 5, 3), "olive")                  # the feed box
    save("MountedGun", p)


def gravity_gun():
    """A gravity gun, 46 px: a chunky orange housing over a dark core, three prongs that reach forward
    around a glowing blue charge, a grip and a fore handle."""
    p = Pic(46, 18)
    p.shape(rounded(0, 3, 22, 9, 3), "fire")            # the housing
    p.shape(box(4, 5, 12, 4), "black", outline=False)   # the core's window
    for x in range(5, 15, 3):
        p.paint(x, 6, "water")                          # the core glowing through
    p.shape(box(22, 4, 8, 7), "iron")                   # the emitter collar
    p.shape(box(30, 2, 14, 2), "steel")                 # the upper prong
    p.shape(box(30, 11, 14, 2), "steel")                # the lower prong
    p.shape(box(30, 6, 10, 3), "steel")                 # the middle prong
    p.shape(box(42, 1, 3, 3) | box(42, 10, 3, 3), "iron")  # the prongs' claws
    p.shape(disc(42.5, 7.5, 2.3), "blue")               # the charge between them
    p.paint(42, 7, "white")
    grip(p, 6, 12, 6)
    p.shape(box(24, 11, 3, 5), "black")                 # the fore handle
    save("GravityGun", p)


def javelin():
    """A guided launcher, 72 px: an olive tube with a command unit on its side, a sight block with two
    lenses on top and a laser window at the muzzle, a grip under the unit."""
    p = Pic(72, 22)
    p.shape(box(0, 6, 4, 10), "iron")                   # the back cap
    p.shape(box(4, 7, 64, 8), "olive")                  # the tube
    p.shape(box(68, 6, 4, 10), "iron")                  # the front cap
    p.paint(71, 10, "tomato")                           # the laser window
    for x in (12, 56):
        p.shape(box(x, 7, 2, 8), "black", outline=False)  # the straps
    p.shape(box(24, 0, 18, 7), "iron")                  # the command unit
    p.shape(disc(29, 3, 1.8), "glass")                  # its lenses
    p.shape(disc(36, 3, 1.8), "glass")
    p.shape(box(26, 15, 6, 3), "black")                 # the battery
    grip(p, 34, 15, 6)
    save("Javelin", p)


def sonic_gun():
    """A sonic gun, 40 px: a rounded violet body with speaker rings, a horn that flares to a wide mouth
    and a grip."""
    p = Pic(40, 20)
    p.shape(rounded(0, 5, 20, 9, 3), "violet")          # the body
    for x in (5, 11):
        p.shape(disc(x, 9, 2.4), "black")               # the speaker rings
        p.paint(x, 9, "candy")
    horn = set()
    for x in range(20, 40):
        half = 2 + (x - 20) * 7 // 19
        horn |= {(x, y) for y in range(9 - half, 10 + half)}
    p.shape(horn, "steel")                              # the horn
    p.shape(box(38, 2, 2, 16), "iron", outline=False)   # its rim
    for y in range(4, 16, 3):
        p.paint(36, y, "steel-shade")                   # the ripples inside
    grip(p, 7, 14, 6)
    save("SonicGun", p)


def tesla_gun():
    """A lightning gun, 44 px: a copper coil wound on a dark body, two insulator discs, a forked tip
    with a spark between its arms, and a grip."""
    p = Pic(44, 18)
    p.shape(rounded(0, 4, 16, 8, 2), "black")           # the body
    p.shape(box(16, 5, 16, 6), "gold")                  # the coil
    for x in range(17, 32, 2):
        p.paint(x, 5, "wood")                           # its windings
        p.paint(x, 10, "wood")
    for x in (15, 31):
        p.shape(box(x, 3, 2, 10), "glass")              # the insulators
    p.shape(box(33, 3, 9, 2) | box(33, 11, 9, 2), "steel")  # the fork
    p.shape(box(33, 6, 4, 4), "steel")
    p.fill(box(39, 6, 3, 4), "water")                   # the spark between its arms
    p.set(40, 7, "white")
    p.set(40, 8, "white")
    grip(p, 5, 12, 6)
    save("TeslaGun", p)


def flamethrower():
    """A flamethrower, 56 px: a red fuel tank under a steel body, a long lance with a guard, a pilot
    flame at the nozzle, a grip and a fore grip."""
    p = Pic(56, 22)
    p.shape(rounded(0, 5, 18, 8, 2), "iron")            # the body
    p.shape(rounded(4, 12, 16, 8, 3), "red")            # the fuel tank
    p.paint(8, 14, "tomato-light")
    p.shape(box(18, 7, 30, 4), "steel")                 # the lance
    for x in range(22, 44, 4):
        p.paint(x, 8, "steel-shade")                    # its heat vents
    p.shape(box(46, 5, 6, 8), "black")                  # the nozzle guard
    p.shape(box(52, 7, 2, 4), "iron")                   # the nozzle
    p.fill(box(54, 8, 2, 2), "fire")                    # the pilot flame
    grip(p, 20, 11, 6)
    p.shape(box(32, 11, 3, 6), "black")                 # the fore grip
    save("Flamethrowers", p)


def crossbow():
    """A crossbow, 48 px: a wooden stock with a trigger, a steel rail, a bowed steel prod across the
    front and its string, drawn back to the nut with a bolt in the rail, or loosed. The body, the two
    strings and the bolt are drawn apart for the release animation; the icon is them together."""
    w, h = 48, 30
    body = Pic(w, h)
    stock = set()
    for x in range(0, 30):
        top, bottom = 13 + (0 if x > 8 else (8 - x) // 3), 18 + (0 if x > 10 else (10 - x) // 2)
        stock |= {(x, y) for y in range(top, bottom)}
    body.shape(stock, "wood")                           # the stock
    body.shape(box(18, 12, 26, 3), "iron")              # the rail
    body.shape(box(24, 10, 3, 2), "black")              # the nut that holds the string
    prod = set()
    for y in range(0, h):
        dx = abs(y - 14) // 4
        prod |= {(42 - dx + i, y) for i in range(3)}
    body.shape(prod, "steel")                           # the prod
    body.shape(box(16, 18, 3, 4), "black")              # the trigger
    save("CrossbowBody", body)
    drawn, loose = Pic(w, h), Pic(w, h)
    for end in (0, h - 1):
        drawn.fill(line(39, end, 26, 11), "bone")
    loose.fill(line(39, 0, 41, 14) | line(41, 14, 39, h - 1), "bone")
    save("CrossbowStringDrawn", drawn)
    save("CrossbowStringLoose", loose)
    bolt = Pic(w, h)
    bolt.fill(box(26, 11, 16, 1), "tomato")             # the shaft lying in the rail
    bolt.fill(box(26, 10, 2, 1) | box(26, 12, 2, 1), "candy")  # the fletching
    bolt.fill(box(42, 10, 2, 3), "steel-light")         # the head
    save("CrossbowBolt", bolt)
    icon = Pic(w, h)
    for part in (drawn, body, bolt):
        icon.blit(part, 0, 0)
    save("Crossbow", icon)


def rounds():
    """The bolts and rings: the gravity bolt, the guided missile, the sonic ring and the lightning's
    texture."""
    bolt = Pic(14, 7)
    bolt.fill(ellipse(9, 3.5, 4.5, 3), "water")
    bolt.fill(ellipse(9, 3.5, 2.5, 1.6), "glass-light")
    bolt.fill(box(0, 3, 6, 1), "water", a=0.6)
    save("gravityBolt", bolt, ROUNDS)
    missile = Pic(26, 8)
    missile.shape(box(3, 2, 18, 4), "olive")            # the body
    missile.shape(box(21, 2, 3, 4) | box(24, 3, 2, 2), "steel")  # the seeker nose
    missile.shape(box(0, 0, 5, 2) | box(0, 6, 5, 2), "iron")     # the fins
    missile.fill(box(0, 3, 3, 2), "fire")               # the motor's glow
    save("javelinMissile", missile, ROUNDS)
    ring = Pic(12, 28)
    arc = set()
    for y in range(28):
        dx = round(6 * (1 - ((y - 13.5) / 14) ** 2) ** 0.5)
        arc |= {(1 + dx + i, y) for i in range(3)}
    ring.fill(arc, "candy")
    ring.fill({(x + 1, y) for (x, y) in arc if 4 < y < 23}, "white", a=0.7)
    save("sonicRing", ring, ROUNDS)


if __name__ == "__main__":
    mounted_gun()
    gravity_gun()
    javelin()
    sonic_gun()
    tesla_gun()
    flamethrower()
    crossbow()
    rounds()
    if "--png" in sys.argv:
        for name, pic in DRAWN.items():
            write_png(pic, f"/tmp/special_{name}.png", scale=8)
