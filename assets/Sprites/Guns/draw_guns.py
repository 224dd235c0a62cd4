#!/usr/bin/env python3
"""Draws the guns lying muzzle-right (the barrel's end is the drawing's right edge, the grip hangs below),
their rounds, casings and the sparks of a hit, 100 px a unit, in the shared palette. Each gun's drawing
is its own icon. Deterministic: run it again after a change and commit what it writes.
    python3 draw_guns.py   (from this folder; --png writes enlarged previews to /tmp)"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, box, disc, ellipse, line, rounded, write_png  # noqa: E402

DRAWN = {}


def save(name, pic, folder=HERE):
    DRAWN[name] = pic
    pic.save(os.path.join(folder, name))


def slanted(x0, top, w, h, lean):
    """A grip `w` wide and `h` tall from (x0, top) that leans back by one column every `lean` rows."""
    cells = set()
    for j in range(h):
        dx = -(j // lean) if lean else 0
        cells |= {(x0 + dx + i, top + j) for i in range(w)}
    return cells


def tapered_stock(length, top, rise, bottom, drop):
    """A stock from the butt at x 0 to the receiver that deepens toward the butt: from the receiver back,
    its top steps down a row every `rise` columns and its bottom every `drop` columns."""
    cells = set()
    for x in range(length):
        back = length - 1 - x
        cells |= {(x, y) for y in range(top + back // rise, bottom + back // drop)}
    return cells


def guard(p, x0, x1, y0, depth):
    """A trigger guard: a loop under the frame from x0 to x1, the trigger inside it."""
    p.shape(box(x0, y0 + depth - 1, x1 - x0 + 1, 1) | box(x1, y0, 1, depth), "iron", outline=False)
    for j in range(depth):
        p.set(x0, y0 + j, "outline") if j == depth - 1 else None
    p.set(x0 + (x1 - x0) // 2, y0, "outline")
    p.set(x0 + (x1 - x0) // 2, y0 + 1, "outline")


def sight(p, x, y, h=2):
    p.shape(box(x, y, 1, h), "black", outline=False)


def pistol():
    """A service pistol, 22 px: a slide with sights over a barrel, a frame with a trigger guard and a
    chequered grip."""
    p = Pic(22, 15)
    p.shape(box(3, 1, 19, 5), "steel")                  # the slide
    for x in range(5, 10, 2):
        p.paint(x, 3, "steel-shade")                    # slide serrations
    p.paint(20, 3, "ink")                               # the muzzle
    sight(p, 20, 0, 1)
    sight(p, 4, 0, 1)
    p.shape(box(6, 6, 14, 2), "iron")                   # the frame
    p.shape(slanted(3, 6, 6, 9, 4), "black")            # the grip
    for y in range(8, 14, 2):
        p.paint(4 - (y - 6) // 4 + 1, y, "shadow")      # chequering
    guard(p, 9, 14, 8, 3)
    save("Pistol", p)


def ak47():
    """A rifle with a wooden stock and fore-end, a curved magazine, a gas tube and a front sight, 55 px."""
    p = Pic(55, 20)
    p.shape(tapered_stock(14, 5, 7, 10, 3), "wood")
    p.shape(box(13, 4, 14, 6), "iron")                  # the receiver
    p.shape(box(27, 5, 11, 4), "wood")                  # the fore-end
    p.shape(box(27, 3, 13, 2), "iron")                  # the gas tube
    p.shape(box(38, 5, 17, 3), "steel")                 # the barrel
    sight(p, 51, 2, 3)                                  # the front sight post
    sight(p, 22, 2, 2)                                  # the rear sight
    p.shape(slanted(15, 10, 4, 7, 3), "wood")           # the pistol grip
    mag = set()
    for j in range(10):                                 # the curved magazine
        dx = j // 3
        mag |= {(21 + dx + i, 10 + j) for i in range(6)}
    p.shape(mag, "iron")
    guard(p, 18, 21, 10, 2)
    save("Ak47", p)


def ar15():
    """A black rifle with a carry handle and an optic rail, a straight magazine and a tube stock, 55 px."""
    p = Pic(55, 20)
    stock = box(0, 6, 4, 7) | box(4, 7, 9, 3)
    p.shape(stock, "black")
    p.shape(box(13, 5, 15, 5), "black")                 # the receiver
    p.shape(box(15, 2, 10, 3), "iron")                  # the optic
    p.paint(23, 3, "glass")
    p.shape(box(28, 5, 12, 4), "iron")                  # the hand guard
    for x in range(29, 39, 2):
        p.paint(x, 6, "shadow")                         # its vents
    p.shape(box(40, 6, 15, 3), "steel")                 # the barrel
    sight(p, 50, 3, 3)
    p.shape(slanted(16, 10, 4, 7, 3), "black")          # the grip
    p.shape(box(22, 10, 5, 9), "iron")                  # the magazine
    guard(p, 19, 22, 10, 2)
    save("Ar15", p)


def minigun():
    """A six-barrel rotary gun: a drum motor behind, a carry handle, a cluster of long barrels, 62 px."""
    p = Pic(62, 22)
    p.shape(rounded(0, 4, 18, 13, 3), "iron")           # the motor housing
    p.shape(box(4, 0, 10, 4) - box(6, 2, 6, 2), "black")  # the carry handle
    p.shape(box(18, 6, 4, 9), "steel")                  # the barrel clamp
    for y in (6, 9, 12):
        p.shape(box(22, y, 36, 3), "steel")             # the barrels
    p.shape(box(56, 5, 6, 11), "iron")                  # the muzzle clamp
    p.shape(slanted(8, 17, 4, 5, 9), "black")           # the grip
    p.shape(box(13, 16, 6, 5), "olive")                 # the ammunition box
    save("MiniGun", p)


def pkm():
    """A belt-fed machine gun with a skeleton stock, a box of belt, a bipod folded under the barrel, 58 px."""
    p = Pic(58, 21)
    stock = box(0, 5, 3, 8) | box(3, 5, 10, 2) | box(3, 11, 10, 2)
    p.shape(stock, "wood")
    p.shape(box(13, 4, 16, 6), "iron")                  # the receiver
    p.shape(box(15, 2, 10, 2), "black")                 # the feed cover
    p.shape(box(29, 4, 29, 3), "steel")                 # the barrel
    p.shape(box(29, 7, 12, 2), "iron")                  # the gas tube
    p.shape(box(40, 9, 14, 1), "black")                 # the folded bipod
    sight(p, 54, 2, 3)
    p.shape(slanted(15, 10, 4, 7, 3), "wood")           # the grip
    p.shape(box(21, 10, 8, 8), "olive")                 # the belt box
    p.paint(24, 13, "gold")
    guard(p, 18, 21, 10, 2)
    save("PKM", p)


def sniper():
    """A long bolt-action rifle: a thumbhole stock, a big scope, a bolt handle and a long thin barrel, 72 px."""
    p = Pic(72, 20)
    stock = set()
    for x in range(0, 20):
        top, bottom = 7 - min(x, 6) // 3, 13 - (x // 4)
        stock |= {(x, y) for y in range(top, max(bottom, 11))}
    p.shape(stock, "olive")
    p.shape(box(20, 7, 14, 5), "iron")                  # the action
    p.shape(box(17, 1, 20, 4), "black")                 # the scope
    p.shape(box(15, 0, 3, 6) | box(36, 0, 3, 6), "black")  # its bells
    p.paint(37, 2, "glass")
    p.shape(box(24, 5, 2, 2) | box(33, 5, 2, 2), "iron")   # the rings
    p.shape(box(25, 12, 2, 2), "steel")                 # the bolt handle
    p.shape(box(34, 8, 38, 3), "steel")                 # the barrel
    p.shape(box(68, 7, 4, 4), "iron")                   # the muzzle brake
    p.shape(slanted(18, 11, 4, 7, 3), "olive")          # the grip
    p.shape(box(27, 12, 5, 4), "iron")                  # the magazine
    save("Sniper", p)


def plasma():
    """A plasma rifle: a rounded violet shell, a glowing coil chamber and a forked emitter, 44 px."""
    p = Pic(44, 18)
    p.shape(rounded(0, 4, 10, 8, 3), "violet")          # the stock pad
    p.shape(rounded(8, 3, 20, 8, 3), "steel")           # the body
    for x in range(12, 25, 3):
        p.shape(box(x, 5, 2, 4), "acid", outline=False)  # the coils glowing through
    p.shape(box(28, 4, 12, 2) | box(28, 8, 12, 2), "steel")  # the emitter prongs
    p.shape(disc(41, 7, 2.6), "acid")                   # the charge at the tip
    p.shape(slanted(12, 11, 4, 6, 3), "black")          # the grip
    p.shape(box(18, 11, 6, 4), "violet")                # the cell
    save("PlasmaGun", p)


def rocket_launcher():
    """A shoulder launcher: a long olive tube with a flared back blast cone, a sight and a grip, 60 px."""
    p = Pic(60, 18)
    p.shape(box(0, 3, 5, 10), "iron")                   # the back blast cone
    p.shape(box(5, 4, 52, 8), "olive")                  # the tube
    p.shape(box(56, 3, 4, 10), "iron")                  # the muzzle ring
    for x in (14, 40):
        p.shape(box(x, 4, 2, 8), "black", outline=False)  # the straps
    p.shape(box(30, 0, 6, 4), "black")                  # the sight
    p.paint(31, 1, "glass")
    p.shape(slanted(24, 12, 4, 6, 3), "black")          # the grip
    p.shape(box(32, 12, 3, 4), "black")                 # the fore grip
    p.paint(58, 7, "tomato")                            # the warhead's tip peeping out
    save("RocketLaucher", p)


def ray_body(p, shell, glow, sign, w):
    """A ray gun's round body with a tail fin, a window that shows what the ray does, and its grip."""
    p.shape(rounded(0, 3, w, 10, 4), shell)             # the body
    p.shape(box(2, 1, 6, 3), shell)                     # the power cell on its back
    p.shape(rounded(3, 5, 7, 6, 2), "black")            # the window
    p.fill(sign, glow)
    p.shape(slanted(4, 12, 4, 6, 3), "black")           # the grip


def growth_ray():
    """The growth ray: rings that widen toward the muzzle into a broad dish, a plus in its window, 40 px."""
    p = Pic(40, 18)
    ray_body(p, "red", "fire-light", {(6, 6), (5, 7), (6, 7), (7, 7), (6, 8)}, 16)
    p.shape(box(15, 6, 21, 4), "steel")                 # the rod the rings sit on
    for k, x in enumerate(range(17, 35, 4)):
        h = 4 + 2 * k
        p.shape(box(x, 8 - h // 2, 3, h), "gold")       # rings, each wider
    p.shape(box(35, 1, 4, 14), "red")                   # the dish, wider than the gun
    p.shape(box(38, 2, 2, 12), "fire", outline=False)   # its glowing face
    p.fill(box(39, 4, 1, 8), "fire-light")
    save("GiantGun", p)


def shrink_ray():
    """The shrink ray: rings that narrow toward the muzzle into a fine glowing point, a minus in its
    window, 30 px."""
    p = Pic(30, 18)
    ray_body(p, "blue", "glass-light", {(5, 7), (6, 7), (7, 7)}, 14)
    for k, x in enumerate(range(13, 25, 3)):
        h = 12 - 3 * k
        p.shape(box(x, 8 - h // 2, 3, h), "steel")       # rings, each narrower: a cone to a point
    p.shape(box(25, 7, 3, 2), "steel")
    p.fill({(28, 7), (28, 8), (29, 7), (29, 8)}, "glass-light")  # the point, glowing
    p.set(29, 6, "white")
    p.set(29, 9, "white")
    save("SmallGun", p)


def sine_blaster():
    """An angular blaster with a screen on its side tracing a wave, a coiled barrel and a forked emitter
    holding the orb it fires, 38 px."""
    p = Pic(38, 18)
    housing = box(2, 3, 23, 10) - {(2, 3), (3, 3), (2, 4), (24, 3)}
    p.shape(housing, "iron")
    p.shape(box(4, 1, 9, 3), "iron")                    # the sight rail on top
    p.fill(box(6, 5, 15, 6), "outline")                 # the screen
    p.fill(box(7, 6, 13, 4), "ink")
    import math
    for x in range(7, 20):
        p.set(x, 8 - round(1.6 * math.sin((x - 7) / 13 * 4 * math.pi)), "acid")
    p.shape(box(24, 5, 8, 5), "steel")                  # the barrel
    for x in (25, 27, 29):
        p.paint(x, 6, "violet")                         # its coil
        p.paint(x, 7, "violet")
        p.paint(x, 8, "violet-shade")
    fork = box(31, 2, 2, 12) | box(33, 2, 5, 3) | box(33, 11, 5, 3)
    p.shape(fork, "iron")                               # the emitter's two prongs
    p.fill(disc(35, 8, 2), "candy")                     # the orb between them
    p.set(34, 7, "white")
    p.shape(slanted(9, 12, 4, 6, 3), "black")           # the grip
    save("SineBlaster", p)


def cyberpunk_gun():
    """The rubber gun: a clear hopper of bouncy balls on top feeding a short, fat barrel with a ball at its
    mouth, a violet body and a raked grip, 30 px."""
    p = Pic(30, 17)
    p.shape(rounded(8, 0, 12, 7, 3), "glass")           # the hopper
    for (cx, cy, c) in ((11, 3, "candy"), (14, 2, "acid"), (17, 3, "gold"), (13, 5, "fire"), (16, 5, "candy")):
        p.fill(disc(cx, cy, 1.3), c)
    p.set(10, 1, "white")
    p.shape(box(2, 6, 22, 6), "violet")                 # the body
    p.shape(box(22, 5, 7, 7), "steel")                  # the fat barrel
    p.fill(disc(28.5, 8.5, 2), "candy")                 # a ball at its mouth
    p.set(28, 7, "white")
    for x in range(4, 21, 3):
        p.paint(x, 9, "violet-shade")                   # grip ribs of the body
    p.shape(slanted(6, 11, 5, 6, 3), "black")           # the grip
    p.shape(box(12, 11, 2, 3), "black")                 # the trigger
    save("CyberpunkGun", p)


def acid_gun():
    """A sprayer: a green tank of acid on top, hoses to a nozzle, a pump grip, 42 px."""
    p = Pic(42, 19)
    p.shape(rounded(6, 0, 18, 7, 3), "acid")            # the tank
    p.shape(box(9, 2, 12, 1), "white", outline=False)   # its shine
    p.shape(box(2, 7, 28, 5), "iron")                   # the body
    p.shape(box(30, 8, 10, 3), "steel")                 # the nozzle
    p.shape(box(39, 7, 3, 5), "grass")                  # its tip
    p.shape(slanted(6, 12, 4, 7, 3), "black")           # the grip
    p.shape(box(20, 12, 6, 3), "black")                 # the pump
    save("AcidGun", p)


def candy_gun():
    """A toy launcher in candy stripes with a sweet loaded in its wide barrel and a lollipop sight, 42 px."""
    p = Pic(42, 19)
    body = box(0, 5, 30, 7)
    p.shape(body, "white")
    for x in range(0, 30):
        for y in range(5, 12):
            if (x + y) % 6 < 3:
                p.paint(x, y, "candy")                  # the stripes
    p.shape(box(30, 3, 12, 11), "red")                  # the wide barrel
    p.shape(disc(38, 8, 2.6), "violet")                 # the sweet in it
    p.shape(box(12, 1, 1, 4), "white")                  # the lollipop stick
    p.fill(disc(12, 1.5, 1.6), "candy")
    p.shape(slanted(6, 12, 5, 7, 3), "red")             # the grip
    save("CandyGun", p)


def shotgun():
    """A pump shotgun: a wooden stock and pump, a long receiver, a magazine tube under the barrel, 52 px."""
    p = Pic(52, 17)
    p.shape(tapered_stock(13, 4, 6, 9, 3), "wood")
    p.shape(box(13, 3, 12, 6), "iron")                  # the receiver
    p.shape(box(25, 2, 27, 3), "steel")                 # the barrel
    p.shape(box(25, 5, 22, 2), "iron")                  # the magazine tube
    p.shape(box(29, 5, 11, 4), "wood")                  # the pump
    for x in range(30, 40, 2):
        p.paint(x, 7, "wood-shade")                     # its grooves
    sight(p, 50, 1, 2)
    p.shape(slanted(14, 9, 4, 6, 3), "wood")            # the grip
    guard(p, 17, 21, 9, 2)
    save("Shotgun", p)


# ---- rounds, casings and sparks

ROUNDS = os.path.join(HERE, "Rounds")


def rounds():
    def round_(name, w, h, cells_and_mats):
        p = Pic(w, h)
        for cells, mat, solid in cells_and_mats:
            if solid:
                p.shape(cells, mat)
            else:
                p.fill(cells, mat)
        save(name, p, ROUNDS)

    round_("bullet", 7, 3, [(box(0, 0, 5, 3), "gold", True), (box(5, 1, 2, 1), "fire-light", False)])
    round_("tracer", 12, 3, [(box(0, 1, 8, 1), "fire", False), (box(8, 0, 4, 3), "fire-light", False)])
    round_("sniperRound", 16, 3, [(box(0, 1, 10, 1), "fire-light", False), (box(10, 0, 6, 3), "white", False)])
    round_("pellet", 3, 3, [(box(0, 0, 3, 3), "iron", False)])
    round_("plasmaBolt", 11, 6, [(ellipse(5.5, 3, 5.5, 3), "acid", True), (box(6, 2, 3, 2), "white", False)])
    round_("shrinkBolt", 9, 7, [(disc(4.5, 3.5, 3.5), "blue", True), (box(4, 3, 2, 1), "white", False)])
    round_("growBolt", 11, 9, [(disc(5.5, 4.5, 4.5), "fire", True), (box(5, 3, 2, 2), "white", False)])
    round_("sineOrb", 7, 7, [(disc(3.5, 3.5, 3.5), "blue", True), (box(3, 2, 2, 2), "white", False)])
    round_("rubberBall", 6, 6, [(disc(3, 3, 3), "violet", True), (box(2, 1, 1, 1), "candy", False)])
    round_("acidDrop", 8, 5, [(ellipse(4, 2.5, 4, 2.5), "acid", True), (box(4, 1, 2, 1), "white", False)])
    rocket = Pic(18, 6)
    rocket.shape(box(0, 1, 4, 4), "iron")               # the fins
    rocket.shape(box(3, 1, 11, 4), "olive")
    rocket.shape(box(14, 1, 4, 4) - {(17, 1), (17, 4)}, "red")
    save("rocket", rocket, ROUNDS)
    for name, mat, w in (("casingPistol", "gold", 3), ("casingRifle", "gold", 5), ("casingBelt", "banana", 5)):
        p = Pic(w, 3)
        p.shape(box(0, 0, w, 3), mat)
        save(name, p, ROUNDS)
    shell = Pic(7, 4)
    shell.shape(box(0, 0, 2, 4), "gold")
    shell.shape(box(2, 0, 5, 4), "red")
    save("casingShell", shell, ROUNDS)
    # the candy: a pointed striped sweet, point up (it flies along its long axis)
    candy = Pic(5, 12)
    sweet = {(x, y) for y in range(12) for x in range(5) if abs(x - 2) <= min(2, y // 2)}
    candy.shape(sweet, "white")
    for (x, y) in sweet:
        if (x + y) % 4 < 2:
            candy.paint(x, y, "candy")
    save("candy", candy, ROUNDS)
    # sparks: a bright chip and a dust mote
    chip = Pic(3, 3)
    chip.fill(box(0, 1, 3, 1) | box(1, 0, 1, 3), "fire-light")
    chip.set(1, 1, "white")
    save("sparkChip", chip, ROUNDS)
    mote = Pic(4, 4)
    mote.fill(disc(2, 2, 2), "stone")
    save("dustMote", mote, ROUNDS)
    splinter = Pic(4, 2)
    splinter.fill(box(0, 0, 4, 2), "wood")
    save("splinter", splinter, ROUNDS)
    flake = Pic(3, 3)
    flake.fill(box(0, 1, 3, 1) | box(1, 0, 1, 3), "snow")
    save("snowFlake", flake, ROUNDS)
    drop = Pic(3, 3)
    drop.fill(disc(1.5, 1.5, 1.5), "water")
    save("waterDrop", drop, ROUNDS)
    flash = Pic(12, 9)
    flash.fill(ellipse(6, 4.5, 6, 3), "fire")
    flash.fill(ellipse(5, 4.5, 3.5, 2), "fire-light")
    flash.set(4, 4, "white")
    flash.set(5, 4, "white")
    save("muzzleFlash", flash, ROUNDS)


if __name__ == "__main__":
    pistol()
    ak47()
    ar15()
    minigun()
    pkm()
    sniper()
    plasma()
    rocket_launcher()
    shrink_ray()
    growth_ray()
    sine_blaster()
    cyberpunk_gun()
    acid_gun()
    candy_gun()
    shotgun()
    rounds()
    if "--png" in sys.argv:
        for name, pic in DRAWN.items():
            write_png(pic, f"/tmp/gun_{name}.png", scale=8)
