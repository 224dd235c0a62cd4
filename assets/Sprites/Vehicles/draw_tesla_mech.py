#!/usr/bin/env python3
"""Draws the tesla mech as pixel art in the shared palette, with the helpers of draw_working_vehicles.py: a
two-legged walking robot, an armoured hull with an open seat on top and a crackling coil on its back, two
arm cannons, and legs of thigh, shin and foot. Every part that moves or comes off is drawn on the mech's
canvas and cut out with its pivot at its joint (hip, knee, ankle, shoulder, gun mount), so that the printed
offsets place it exactly; a child's offset is printed from its parent's pivot. Like the scout, the mech's
rider sits at one and a half times its scale, so its template is scaled by two thirds and its sheet drawn at
66.7 px a unit. Deterministic: run it again after a change and commit what it writes.
    python3 draw_tesla_mech.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from draw_working_vehicles import MECH_PPU, Layer, thick, write  # noqa: E402
from pixelart import box, disc, rounded  # noqa: E402

W, H = 250, 240
HIP = (112, 106)
KNEE = (122, 64)
ANKLE = (112, 22)
SHOULDER_FRONT, SHOULDER_BACK = (148, 140), (138, 156)
MOUNT = (158, 112)
COIL = (74, 196)


def hull():
    body = Layer(W, H)
    body.shape(rounded(64, 98, 100, 58, 10), "navy")                      # the hull
    body.shape(rounded(146, 104, 30, 44, 9), "steel")                     # the armoured nose
    body.shape(box(158, 126, 15, 9), "blue")                              # the visor
    body.fill(box(160, 131, 5, 2), "glass-light")
    body.paint(box(68, 120, 78, 2), "ink")                          # the plating's seam
    for x in (76, 96, 116):
        body.shape(rounded(x, 104, 14, 12, 3), "steel")                   # armour plates
        body.fill({(x + 4, 109), (x + 9, 109)}, "iron-shade")              # their rivets
    for k in range(4):
        body.fill(box(120 + 6 * k, 140, 3, 8), "fire" if k % 2 == 0 else "ink")  # hazard stripes
    body.shape(rounded(86, 154, 44, 9, 3), "black")                       # the seat
    body.shape(rounded(84, 156, 8, 28, 3), "black")                       # its back
    body.paint(box(94, 160, 32, 1), "shadow")
    body.shape(box(68, 156, 12, 30), "iron")                              # the coil's mast
    for y in range(160, 186, 4):
        body.shape(box(66, y, 16, 3), "gold", outline=False)              # copper windings
        body.fill(box(66, y, 16, 1), "wood")
    body.shape(disc(*COIL, 9), "blue")                                    # the orb
    body.fill(disc(COIL[0] - 3, COIL[1] + 3, 2.5), "white")
    body.shape(disc(*HIP, 11), "iron")                                    # the hip's housing
    body.fill(disc(*HIP, 3), "iron-shade")
    return body


def glow():
    """A halo round the orb, and two little arcs off it: the root's animation flickers it."""
    g = Layer(W, H)
    ring = disc(*COIL, 15) - disc(*COIL, 10)
    g.fill(ring, "glass-light")
    for x, y in ((COIL[0] + 12, COIL[1] + 10), (COIL[0] + 14, COIL[1] + 11), (COIL[0] + 15, COIL[1] + 13),
                 (COIL[0] - 13, COIL[1] + 9), (COIL[0] - 15, COIL[1] + 10), (COIL[0] - 16, COIL[1] + 12)):
        g.fill({(x, y)}, "white")
    for (x, y) in ring:
        g.pic.alpha[(x, H - 1 - y)] = 0.6
    return g


def leg(near):
    """Thigh, shin and foot of one leg: the near one in bright steel, the far one darker."""
    metal = "steel" if near else "iron"
    joint = "iron" if near else "black"
    thigh, shin, foot = Layer(W, H), Layer(W, H), Layer(W, H)
    thigh.shape(thick([HIP, KNEE], 9), metal)
    thigh.shape(rounded(HIP[0] - 8, 80, 16, 24, 5), metal)               # the thigh's armour
    thigh.paint(box(HIP[0] - 4, 86, 2, 14), "iron-shade")
    thigh.shape(disc(*HIP, 8), joint)
    shin.shape(thick([KNEE, ANKLE], 7), metal)
    shin.shape(box(KNEE[0] - 4, 34, 5, 22), "black")                     # the piston
    shin.paint(box(KNEE[0] - 3, 36, 1, 18), "steel-light")
    shin.shape(disc(*KNEE, 8), joint)
    shin.fill(disc(*KNEE, 2.5), "iron-shade")
    foot.shape(rounded(90, 2, 46, 14, 4), "iron")
    foot.shape(rounded(126, 2, 14, 11, 3), metal)                         # the toe cap
    foot.shape(rounded(86, 2, 10, 9, 3), metal)                           # the heel
    foot.paint(box(93, 4, 40, 1), "iron-shade")
    foot.shape(disc(*ANKLE, 6), joint)
    return thigh, shin, foot


def arm(shoulder, near):
    """An arm from its shoulder to the mount of its cannon, and the cannon: a breech, a barrel wound with
    copper, and a muzzle."""
    dx, dy = shoulder[0] - SHOULDER_FRONT[0], shoulder[1] - SHOULDER_FRONT[1]
    mount = (MOUNT[0] + dx, MOUNT[1] + dy)
    metal = "steel" if near else "iron"
    a, gun = Layer(W, H), Layer(W, H)
    a.shape(thick([shoulder, mount], 6), "iron" if near else "black")
    a.shape(disc(*shoulder, 10), metal)                                   # the shoulder pad
    a.fill(disc(shoulder[0] - 3, shoulder[1] + 3, 2), "steel-light" if near else "iron-light")
    mx, my = mount
    gun.shape(rounded(mx - 14, my - 9, 38, 17, 4), metal)                # the breech
    gun.shape(box(mx + 24, my - 4, 22, 8), "black")                       # the barrel
    for x in (mx + 28, mx + 34, mx + 40):
        gun.shape(box(x, my - 5, 3, 10), "gold", outline=False)           # copper rings
    gun.shape(box(mx + 46, my - 5, 4, 10), "iron")                        # the muzzle
    gun.paint(box(mx - 10, my + 4, 30, 1), "steel-light" if near else "iron-light")
    gun.shape(disc(*mount, 5), "black")
    return a, gun, mount, (mx + 52, my), (mx + 6, my + 8)


def tesla_mech():
    body = hull()
    parts, pivots = {}, {}
    parts["coilGlow"] = glow()
    for name, near in (("legBack", False), ("legFront", True)):
        thigh, shin, foot = leg(near)
        parts[name], parts[name + "/bone2"], parts[name + "/bone3"] = thigh, shin, foot
        pivots[name], pivots[name + "/bone2"], pivots[name + "/bone3"] = HIP, KNEE, ANKLE
    muzzles = {}
    for name, shoulder, near in (("handBack", SHOULDER_BACK, False), ("handFront", SHOULDER_FRONT, True)):
        a, gun, mount, muzzle, shell = arm(shoulder, near)
        parts[name], parts[name + "/gun"] = a, gun
        pivots[name], pivots[name + "/gun"] = shoulder, mount
        muzzles[name] = (mount, muzzle, shell)
    sheet_parts = {k.replace("/", "_"): v for k, v in parts.items()}
    sheet_pivots = {k.replace("/", "_"): v for k, v in pivots.items()}

    def order(b, p):
        return [p["handBack"], p["handBack_gun"], p["legBack"], p["legBack_bone2"], p["legBack_bone3"], b,
                p["coilGlow"], p["legFront"], p["legFront_bone2"], p["legFront_bone3"], p["handFront"],
                p["handFront_gun"]]
    write("TeslaMech", body, sheet_parts, sheet_pivots, order, MECH_PPU)

    def units(a, b):
        return f"[{(a[0] - b[0]) / MECH_PPU:.3f}, {(a[1] - b[1]) / MECH_PPU:.3f}]"
    _, centre = body.crop()
    print("  from each parent's pivot (template units):")
    print(f"    legs at {units(HIP, centre)}, bone2 {units(KNEE, HIP)}, bone3 {units(ANKLE, KNEE)}")
    for name, shoulder in (("handFront", SHOULDER_FRONT), ("handBack", SHOULDER_BACK)):
        mount, muzzle, shell = muzzles[name]
        print(f"    {name} at {units(shoulder, centre)}, gun {units(mount, shoulder)}, "
              f"pointSpawnBullet {units(muzzle, mount)}, pointSpawnShell {units(shell, mount)}")
    print(f"    pointSit {units((108, 166), centre)}, coil {units(COIL, centre)}")


if __name__ == "__main__":
    tesla_mech()
