#!/usr/bin/env python3
"""Draws the machines and hazards as pixel art (100 px a unit) in the shared palette: the conveyor belt, the
teleport gates, the scissor lift, the jet engine, the spring table, the tesla coil with its bolt, the
spiked trap and the laser's beam, each in the parts that move on their own, and an icon of each whole machine. Deterministic:
run it again after a change and commit what it writes.   python3 draw_mechanics.py   (from this folder)"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, Sheet, box, disc, ellipse, grow, line, rounded  # noqa: E402


def save(pic, name):
    pic.save(os.path.join(HERE, name))


def outline_cells(pic, cells, colour="outline"):
    for (x, y) in cells:
        pic.set(x, y, colour)


# ---- conveyor belt: a rubber loop around a steel side frame, big wheels at the ends, rollers between

BELT_W, BELT_H = 160, 24


def belt_frame(phase):
    p = Pic(BELT_W, BELT_H)
    loop = rounded(0, 0, BELT_W, BELT_H, 11)
    for (x, y) in loop:
        p.set(x, y, "ink")
    outline_cells(p, {c for c in loop if any(n not in loop for n in
                      ((c[0] + 1, c[1]), (c[0] - 1, c[1]), (c[0], c[1] + 1), (c[0], c[1] - 1)))})
    # tread ribs on the top and bottom runs, moved by the phase so that two frames roll
    for x in range(12, BELT_W - 12):
        if (x + phase) % 6 < 2:
            p.set(x, 1, "shadow")
            p.set(x, BELT_H - 2, "shadow")
    # the steel side frame between the wheels, with rivets
    frame = box(12, 5, BELT_W - 24, BELT_H - 10)
    p.shape(frame, "steel")
    for x in range(20, BELT_W - 16, 20):
        p.set(x, 8, "steel-shade")
        p.set(x, BELT_H - 8, "steel-shade")
    for x in range(14, BELT_W - 14):
        p.set(x, BELT_H // 2, "steel-shade")
    return p


def wheel(r, material, spokes):
    n = 2 * r
    p = Pic(n, n)
    p.shape(disc(r, r, r), material)
    for k in range(spokes):  # spokes show the turn
        a = 2 * math.pi * k / spokes
        for (x, y) in line(r, r, round(r + math.cos(a) * (r - 2)), round(r + math.sin(a) * (r - 2))):
            p.paint(x, y, "iron-shade")
    for (x, y) in disc(r, r, max(1.5, r * 0.25)):
        p.paint(x, y, "iron-light")
    return p


# ---- teleport gates: a stone foot and a steel ring round a swirling portal, blue or red

GATE_W, GATE_H = 44, 120
PORTAL = {"blue": ("glass-light", "water", "water-shade"), "red": ("tomato-light", "tomato", "blood")}


def gate(colour):
    p = Pic(GATE_W, GATE_H)
    cx, cy = GATE_W / 2, 55
    ring = ellipse(cx, cy, 19, 53)
    inner = ellipse(cx, cy, 14, 48)
    p.shape(ring - inner, "steel")
    light, base, shade = PORTAL[colour]
    for (x, y) in inner:
        d = math.hypot((x + 0.5 - cx) / 14, (y + 0.5 - cy) / 48)
        swirl = (math.atan2(y + 0.5 - cy, (x + 0.5 - cx) * 3) * 3 + d * 9) % (2 * math.pi)
        p.set(x, y, light if d < 0.3 else (base if swirl < math.pi else shade))
    for k in range(6):  # lamps round the ring
        a = math.pi * (0.15 + 0.7 * k / 5)
        p.set(round(cx + math.cos(a) * 16.5), round(cy - math.sin(a) * 50.5), light)
        p.set(round(cx + math.cos(a) * 16.5), round(cy + math.sin(a) * 50.5), light)
    foot = box(2, GATE_H - 10, GATE_W - 4, 10)
    p.shape(foot, "stone")
    p.shape(box(14, GATE_H - 16, GATE_W - 28, 7), "iron")
    return p


# ---- scissor lift: a striped base, a deck, scissor arms and the pins between them

LIFT_W = 100


def hazard_stripes(p, x0, y0, w, h):
    for x in range(x0, x0 + w):
        for y in range(y0, y0 + h):
            if p.get(x, y) not in (None, "outline"):
                p.set(x, y, "gold" if (x + y) % 8 < 4 else "ink")


def lift_base():
    p = Pic(LIFT_W, 14)
    p.shape(box(0, 0, LIFT_W, 14), "steel")
    hazard_stripes(p, 2, 3, LIFT_W - 4, 3)
    for x in (10, LIFT_W - 11):
        p.shape(disc(x, 10, 3), "iron")
    return p


def lift_deck():
    p = Pic(LIFT_W, 8)
    p.shape(box(0, 0, LIFT_W, 8), "steel")
    hazard_stripes(p, 2, 5, LIFT_W - 4, 2)
    return p


def scissor_arm(length):
    p = Pic(length, 6)
    p.shape(box(0, 0, length, 6), "iron")
    for x in (3, length // 2, length - 4):
        p.shape(disc(x + 0.5, 3, 2.6), "steel")
    return p


def lift_column():
    p = Pic(10, 40)
    p.shape(box(0, 0, 10, 40), "iron")
    for y in range(4, 40, 6):
        p.paint(5, y, "iron-light")
    return p


# ---- jet engine: a pod with an intake fan on top and a nozzle below; it thrusts toward its intake

def jet_engine():
    p = Pic(30, 56)
    body = rounded(2, 4, 26, 40, 6)
    p.shape(body, "steel")
    for y in (14, 28):
        for x in range(3, 27):
            p.paint(x, y, "steel-shade")
    intake = ellipse(15, 6, 11, 4)
    p.shape(intake, "iron")
    for x in range(6, 25, 3):
        p.paint(x, 6, "iron-light")
    nozzle = {(x, y) for y in range(44, 56) for x in range(6 + (y - 44) // 3, 24 - (y - 44) // 3)}
    p.shape(nozzle, "iron")
    for x in range(10, 20):
        p.paint(x, 54, "fire-shade")
    return p


def jet_glow():
    p = Pic(14, 8)
    for (x, y) in ellipse(7, 4, 7, 4):
        p.set(x, y, "fire")
    for (x, y) in ellipse(7, 4, 4, 2.5):
        p.set(x, y, "fire-light")
    return p


# ---- spring table: a wooden base and top, a coil spring and crossed steel struts

TABLE_W = 80


def plank(w, h):
    p = Pic(w, h)
    p.shape(box(0, 0, w, h), "wood")
    for x in range(8, w - 4, 16):
        p.paint(x, h // 2, "wood-shade")
    p.shape(box(0, 0, 4, h), "iron")
    p.shape(box(w - 4, 0, 4, h), "iron")
    return p


def coil_spring(w, h, turns):
    p = Pic(w, h)
    for k in range(turns):
        y0 = round(k * h / turns)
        y1 = round((k + 0.5) * h / turns)
        for (x, y) in line(0, y0, w - 1, y1) | line(w - 1, y1, 0, round((k + 1) * h / turns)):
            p.set(x, y, "steel")
    for (x, y) in list(p.cells()):
        if (x + 1, y) not in p.cells():
            p.set(x, y, "steel-shade")
    return p


def strut(length):
    p = Pic(length, 4)
    p.shape(box(0, 0, length, 4), "steel")
    return p


# ---- tesla coil: an iron foot, a column wound with copper, a steel crown; a crackling spark and a bolt

def tesla_coil():
    p = Pic(36, 96)
    p.shape(box(2, 84, 32, 12), "iron")
    p.shape(box(10, 22, 16, 64), "iron")
    for y in range(24, 84, 3):
        for x in range(11, 25):
            p.set(x, y, "gold" if x < 18 else "wood")
        p.set(10, y, "outline")
        p.set(25, y, "outline")
    p.shape(ellipse(18, 12, 17, 8), "steel")
    p.shape(ellipse(18, 20, 7, 3), "steel")
    return p


def spark():
    p = Pic(9, 9)
    for (x, y) in line(4, 0, 4, 8) | line(0, 4, 8, 4) | {(2, 2), (6, 6), (2, 6), (6, 2)}:
        p.set(x, y, "glass-light")
    p.set(4, 4, "white")
    return p


def bolt(seed):
    """A jagged bolt 100 px long, 12 wide, rising from the bottom middle."""
    p = Pic(12, 100)
    x = 6.0
    points = []
    for y in range(100, -1, -10):
        points.append((round(x), y))
        x = 6 + ((seed * 7 + y * 13) % 9) - 4
    for (a, b) in zip(points, points[1:]):
        core = line(a[0], min(a[1], 99), b[0], min(b[1], 99))
        for (cx, cy) in grow(core):
            p.set(cx, cy, "violet")
        for (cx, cy) in core:
            p.set(cx, cy, "glass-light")
    for (a, b) in zip(points, points[1:]):
        for (cx, cy) in line(a[0], min(a[1], 99), b[0], min(b[1], 99)):
            if cy % 3 == 0:
                p.set(cx, cy, "white")
    return p


# ---- trap: a steel plate, a pressure pan and two toothed jaws that lie open

def trap_plate():
    p = Pic(56, 6)
    p.shape(box(0, 0, 56, 6), "iron")
    for x in (4, 51):
        p.paint(x, 3, "iron-light")
    return p


def trap_pan():
    p = Pic(20, 4)
    p.shape(box(0, 0, 20, 4), "steel")
    return p


def trap_jaw():
    """The left jaw lying open: it reaches left from its hinge at the right end, teeth up."""
    p = Pic(28, 8)
    jaw = box(0, 4, 28, 4)
    for x in range(1, 24, 5):                # outlined teeth, so they read on a pale sky as on dark ground
        jaw |= {(x + 2, 0)} | box(x + 1, 1, 3, 2) | box(x, 3, 5, 1)
    p.shape(jaw, "steel")
    return p


# ---- laser: a beam 100 px long that the emitter stretches, and the glow at either end

def laser_beam():
    p = Pic(100, 6)
    for x in range(100):
        for y, c in ((0, "blood"), (1, "tomato"), (2, "tomato-light"), (3, "tomato-light"), (4, "tomato"),
                     (5, "blood")):
            p.set(x, y, c)
        if x % 7 == 0:
            p.set(x, 2, "white")
    return p


def laser_glow():
    p = Pic(12, 12)
    for (x, y) in disc(6, 6, 6):
        p.set(x, y, "tomato")
    for (x, y) in disc(6, 6, 4):
        p.set(x, y, "tomato-light")
    for (x, y) in disc(6, 6, 2):
        p.set(x, y, "white")
    return p


def compose(w, h, parts):
    p = Pic(w, h)
    for (pic, x, y) in parts:
        p.blit(pic, x, y)
    return p


def main():
    # conveyor
    frames = Sheet()
    frames.add("run0", belt_frame(0))
    frames.add("run1", belt_frame(3))
    frames.save(os.path.join(HERE, "ConveyorBelt"))
    big, small = wheel(10, "steel", 6), wheel(4, "iron", 3)
    save(big, "ConveyorWheel")
    save(small, "ConveyorRoller")
    save(compose(BELT_W, BELT_H, [(belt_frame(0), 0, 0), (big, 2, 2), (big, BELT_W - 22, 2)] +
                 [(small, x - 4, 8) for x in (50, 80, 110)]), "ConveyorBelt_icon")
    # gates
    blue, red = gate("blue"), gate("red")
    save(blue, "TeleportGateBlue")
    save(red, "TeleportGateRed")
    save(compose(96, GATE_H, [(blue, 0, 0), (red, 52, 0)]), "PairGateTeleport_icon")
    # lift: arm length follows the segment (see the template)
    arm = scissor_arm(46)
    save(lift_base(), "LiftBase")
    save(lift_deck(), "LiftDeck")
    save(arm, "LiftArm")
    save(lift_column(), "LiftColumn")
    icon = Pic(LIFT_W, 100)
    icon.blit(lift_deck(), 0, 0)
    for k in range(3):
        y = 8 + k * 26
        for (x0, y0, x1, y1) in ((38, y, 62, y + 25), (62, y, 38, y + 25)):
            for (x, yy) in grow(line(x0, y0, x1, y1)):
                icon.set(x, yy, "iron")
    icon.blit(lift_base(), 0, 86)
    save(icon, "HydraulicLadder_icon")
    # jet engine
    engine = jet_engine()
    save(engine, "Jetengine")
    save(jet_glow(), "JetGlow")
    # spring table
    save(plank(TABLE_W, 8), "TablePlank")
    save(coil_spring(14, 28, 5), "TableSpring")
    save(strut(66), "TableStrut")
    icon = Pic(TABLE_W, 44)
    icon.blit(plank(TABLE_W, 8), 0, 0)
    for (x0, y0, x1, y1) in ((8, 8, 72, 36), (72, 8, 8, 36)):
        for (x, y) in grow(line(x0, y0, x1, y1)):
            icon.set(x, y, "steel")
    icon.blit(coil_spring(14, 28, 5), 33, 8)
    icon.blit(plank(TABLE_W, 8), 0, 36)
    save(icon, "SpringTable_icon")
    # tesla coil
    save(tesla_coil(), "TeslaCoil")
    save(spark(), "TeslaSpark")
    bolts = Sheet()
    bolts.add("bolt0", bolt(1), pivot=(6, 0))
    bolts.add("bolt1", bolt(4), pivot=(6, 0))
    bolts.save(os.path.join(HERE, "TeslaBolt"))
    # trap: the jaws' pivots are their hinges
    jaw = trap_jaw()
    jaws = Sheet()
    jaws.add("left", jaw, pivot=(28, 2))
    jaws.add("right", jaw.mirrored(), pivot=(0, 2))
    jaws.save(os.path.join(HERE, "TrapJaw"))
    save(trap_plate(), "TrapPlate")
    save(trap_pan(), "TrapPan")
    beam = Sheet()
    beam.add("beam", laser_beam(), pivot=(0, 3))
    beam.save(os.path.join(HERE, "LaserBeam"))
    save(laser_glow(), "LaserGlow")
    save(compose(64, 14, [(jaw, 4, 0), (jaw.mirrored(), 32, 0), (trap_pan(), 22, 4), (trap_plate(), 4, 8)]),
         "Trap_icon")


if __name__ == "__main__":
    main()
