#!/usr/bin/env python3
"""Draws the working vehicles as pixel art (100 px a unit) in the shared palette, beside the plain ones of
draw_vehicles.py and with its helpers: the excavator, the trebuchet and its stone, the hwacha and its fire
arrow. Each gets a sheet of its body and of every part that comes off or moves (wheels, the digging arm,
the throwing arm), drawn on the vehicle's own canvas so that the printed offsets place them exactly, and an
icon of the whole. A part that turns (an arm) has its pivot at its joint, printed with it.
Deterministic: run it again after a change and commit what it writes.   python3 draw_working_vehicles.py"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from draw_vehicles import Layer, headlight, wheel, window  # noqa: E402
from draw_vehicles import thick as _thick  # noqa: E402
from pixelart import Pic, Sheet, box, disc, ellipse, rounded, write_png  # noqa: E402


def thick(points, half):
    return _thick([(int(round(x)), int(round(y))) for x, y in points], half)


def wood_wheel(w, h, cx, cy, r):
    """A cart wheel: a wooden felloe with an iron tyre, eight spokes and a hub."""
    part = Layer(w, h)
    part.shape(disc(cx, cy, r), "iron")
    part.shape(disc(cx, cy, r - 2), "wood")
    part.erase(disc(cx, cy, r - 5))
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        part.shape(thick([(cx, cy), (cx + math.cos(a) * (r - 4), cy + math.sin(a) * (r - 4))], 1.2), "wood")
    part.shape(disc(cx, cy, max(3, r * 0.22)), "iron")
    part.fill(disc(cx - 1, cy + 1, 1.2), "iron-light")
    return part


def sprocket(w, h, cx, cy, r):
    """A track's end wheel with teeth, so that its turning shows."""
    part = Layer(w, h)
    teeth = set()
    for k in range(10):
        a = k * 2 * math.pi / 10
        teeth |= disc(cx + math.cos(a) * (r - 1), cy + math.sin(a) * (r - 1), 2.6)
    part.shape(disc(cx, cy, r - 2) | teeth, "iron")
    part.shape(disc(cx, cy, r * 0.55), "steel")
    for k in range(5):
        a = k * 2 * math.pi / 5
        part.fill(disc(cx + math.cos(a) * r * 0.33, cy + math.sin(a) * r * 0.33, 1.6), "iron-shade")
    part.shape(disc(cx, cy, 3), "iron")
    return part


def lugs(w, h, x0, x1, y, up):
    """A strip of track shoes from x0 to x1 at height y, every 8 px, their cleats outward."""
    part = Layer(w, h)
    for x in range(x0, x1, 8):
        part.shape(box(x, y, 7, 5), "black")
        part.paint(box(x + 1, y + (3 if up else 1), 5, 1), "iron")
    return part


def write(name, body, parts, pivots=None, order=None, pixels_per_unit=100):
    """The sheet and the icon; prints each part's place (its pivot's) relative to the body's centre."""
    pivots = pivots or {}
    sheet = Sheet()
    bpic, bcentre = body.crop()
    sheet.add("body", bpic)
    print(f"{name}: body {bpic.w}x{bpic.h} centre {bcentre}")
    for part_name, layer in parts.items():
        pic, centre = layer.crop()
        pivot = None
        at = centre
        if part_name in pivots:
            px, py = pivots[part_name]
            left, bottom = centre[0] - pic.w / 2, centre[1] - pic.h / 2
            pivot = (px - left, py - bottom)
            at = (px, py)
        sheet.add(part_name, pic, pivot)
        print(f"  {part_name}: {pic.w}x{pic.h} at [{(at[0] - bcentre[0]) / pixels_per_unit:.3f}, "
              f"{(at[1] - bcentre[1]) / pixels_per_unit:.3f}]")
    sheet.save(os.path.join(HERE, name), pixels_per_unit)
    whole = Pic(body.w, body.h)
    for layer in order(body, parts) if order else [body] + list(parts.values()):
        whole.blit(layer.pic, 0, 0)
    cells = whole.cells()
    x0, x1 = min(x for x, _ in cells), max(x for x, _ in cells)
    y0, y1 = min(y for _, y in cells), max(y for _, y in cells)
    icon = Pic(x1 - x0 + 1, y1 - y0 + 1)
    icon.blit(whole, -x0, -y0)
    icon.save(os.path.join(HERE, name + "Icon"))
    if "--png" in sys.argv:
        write_png(icon, f"/tmp/vehicle_{name}.png", scale=3)


# ---- the excavator: a yellow digger on tracks, its arm of boom, stick and bucket to the right

def excavator():
    W, H = 340, 220
    body = Layer(W, H)
    # the house on its turntable: engine cover behind, the cab in front, a counterweight at the back
    body.shape(box(70, 44, 100, 10), "iron")                             # turntable
    body.shape(rounded(22, 52, 104, 56, 6), "gold")                      # engine house
    body.shape(rounded(14, 52, 22, 40, 5), "iron")                       # counterweight
    for k in range(4):
        body.paint(box(56 + k * 12, 80, 7, 16), "wood")                  # grille louvres
        body.paint(box(57 + k * 12, 81, 5, 14), "iron-shade")
    cab = {(x, y) for x in range(112, 172) for y in range(52, 150) if x <= 172 - max(0, y - 128) * 0.8}
    body.shape(cab, "gold")
    window(body, {(x, y) for x in range(120, 166) for y in range(96, 144) if x <= 165 - max(0, y - 126) * 0.8})
    body.fill(box(140, 96, 2, 48), "iron")                               # window pillar
    body.paint(box(114, 90, 56, 2), "wood")                              # waist line
    body.fill(box(150, 70, 10, 3), "iron")                               # door handle
    headlight(body, 166, 86, 4)
    body.fill(box(24, 104, 40, 3), "iron-shade")                         # walkway
    # the boom's foot on the cab's front
    body.shape(rounded(160, 64, 26, 30, 6), "gold")
    body.shape(disc(176, 84, 5), "iron")
    # the track frame: a steel side plate between the end wheels, carrying the road wheels
    frame = Layer(W, H)
    frame.shape(rounded(30, 4, 176, 38, 19), "black")                    # the track band
    frame.shape(rounded(40, 12, 156, 22, 9), "iron")                     # side plate
    frame.paint(box(46, 28, 144, 2), "iron-light")
    small = {}
    for i, x in enumerate((74, 102, 130, 158)):
        wl = Layer(W, H)
        wl.shape(disc(x, 14, 8), "steel")
        wl.fill(disc(x, 14, 3), "iron")
        wl.fill(box(x - 1, 8, 2, 12), "iron-shade")
        small["smallWheel" + ("" if i == 0 else f"_{i}")] = wl
    chain_top = lugs(W, H, 72, 168, 38, True)
    chain_bottom = lugs(W, H, 72, 168, 0, False)
    # the arm, each piece with its pivot: boom on the cab, stick on the boom's tip, bucket on the stick's
    boom = Layer(W, H)
    boom.shape(thick([(176, 84), (214, 168), (252, 178)], 7), "gold")
    boom.paint(thick([(182, 90), (214, 160)], 1.5), "fire-light")
    boom.shape(thick([(196, 112), (232, 150)], 3), "steel")              # the ram
    boom.shape(disc(252, 178, 6), "iron")
    stick = Layer(W, H)
    stick.shape(thick([(252, 178), (296, 96)], 6), "gold")
    stick.shape(thick([(262, 170), (290, 120)], 2.5), "steel")
    stick.shape(disc(296, 96, 5), "iron")
    bucket = Layer(W, H)
    cup = {(x, y) for x in range(282, 330) for y in range(46, 100)
           if (x - 300) ** 2 / 30 ** 2 + (y - 96) ** 2 / 50 ** 2 <= 1 and not (x < 296 and y > 70)} - \
        {(x, y) for x in range(282, 330) for y in range(46, 100) if (x - 296) ** 2 / 22 ** 2 + (y - 100) ** 2 / 40 ** 2 <= 1}
    bucket.shape(cup | disc(296, 96, 6), "iron")
    for k in range(4):
        bucket.shape({(x, y) for x in range(318 - k * 6, 323 - k * 6) for y in range(40 + k * 2, 48 + k * 2)}, "steel")
    exhaust = Layer(W, H)
    exhaust.shape(box(44, 108, 6, 22), "iron")
    exhaust.shape(box(42, 128, 10, 4), "iron")
    beacon = Layer(W, H)
    beacon.shape(rounded(126, 150, 12, 8, 3), "fire")
    beacon.fill(box(129, 153, 3, 3), "fire-light")
    parts = {"mainWheel": sprocket(W, H, 48, 23, 18), "mainWheel2": sprocket(W, H, 188, 23, 18),
             "frameWheel": frame, **small, "chainTop": chain_top, "chainBottom": chain_bottom,
             "excavator cut_8": boom, "excavator cut_7": stick, "excavator cut_1": bucket,
             "exhaust": exhaust, "beacon": beacon}
    pivots = {"excavator cut_8": (176, 84), "excavator cut_7": (252, 178), "excavator cut_1": (296, 96)}

    def order(b, p):
        return [p["frameWheel"], p["chainTop"], p["chainBottom"], p["mainWheel"], p["mainWheel2"]] + \
            [p[k] for k in small] + [p["exhaust"], b, p["beacon"], p["excavator cut_8"], p["excavator cut_7"],
                                     p["excavator cut_1"]]
    write("Excavator", body, parts, pivots, order)


# ---- the trebuchet: a wooden frame on two wheels, an A-frame and a throwing arm with a counterweight

def trebuchet():
    W, H = 300, 270
    body = Layer(W, H)
    body.shape(box(20, 26, 220, 14), "wood")                             # the base beam
    body.paint(box(22, 36, 216, 1), "wood-light")
    for x in (40, 120, 200):
        body.fill(disc(x, 33, 2), "iron")
    body.shape(thick([(40, 40), (24, 70)], 3), "wood")                   # the rear brace
    column = Layer(W, H)
    column.shape(thick([(86, 40), (130, 200)], 5), "wood")               # the A-frame
    column.shape(thick([(176, 40), (132, 200)], 5), "wood")
    column.shape(box(96, 110, 72, 8), "wood")                            # its cross beam
    column.shape(disc(131, 200, 8), "iron")                              # the axle
    column.fill(disc(131, 200, 3), "steel")
    arm = Layer(W, H)
    # at rest the long end lies back over the rear and the counterweight hangs up front
    tip = (131 - 118 * math.cos(math.radians(20)), 200 - 118 * math.sin(math.radians(20)))
    short = (131 + 42 * math.cos(math.radians(20)), 200 + 42 * math.sin(math.radians(20)))
    arm.shape(thick([short, tip], 3.5), "wood")
    arm.paint(thick([(short[0] - 4, short[1] - 1), (tip[0] + 6, tip[1] + 3)], 0.6), "wood-light")
    arm.shape(rounded(int(short[0]) - 16, int(short[1]) - 44, 32, 34, 4), "iron")   # the counterweight
    arm.paint(box(int(short[0]) - 12, int(short[1]) - 26, 24, 2), "iron-light")
    arm.shape(thick([short, (short[0], short[1] - 12)], 1.5), "iron")
    arm.shape(disc(131, 200, 6), "iron")
    stone = Layer(W, H)
    stone.shape(disc(tip[0], tip[1] - 2, 9), "stone")
    stone.fill(disc(tip[0] - 3, tip[1] + 1, 2), "stone-light")
    parts = {"wheelRear": wood_wheel(W, H, 56, 24, 24), "wheelFront": wood_wheel(W, H, 204, 24, 24),
             "column": column, "arm": arm, "stone": stone}
    pivots = {"arm": (131, 200), "stone": (tip[0], tip[1] - 2)}

    def order(b, p):
        return [b, p["column"], p["arm"], p["stone"], p["wheelRear"], p["wheelFront"]]
    write("Trebuchet", body, parts, pivots, order)


def stone_projectile():
    p = Layer(22, 22)
    p.shape(disc(11, 11, 9.5), "stone")
    p.fill(disc(7, 14, 2), "stone-light")
    p.fill(disc(14, 7, 1.5), "stone-shade")
    pic, _ = p.crop()
    pic.save(os.path.join(HERE, "StoneProjectile"))


# ---- the hwacha: a two-wheeled cart with a tilted rack of a hundred fire-arrow tubes

RACK_TILT = 35  # degrees the rack leans back


def hwacha():
    W, H = 220, 170
    body = Layer(W, H)
    body.shape(box(30, 34, 140, 10), "wood")                             # the cart's bed
    body.shape(thick([(30, 40), (4, 22)], 3), "wood")                    # the handles, low behind
    body.paint(box(34, 41, 132, 1), "wood-light")
    # the rack: a box of tubes leaning back, its mouths facing up and forward
    a = math.radians(RACK_TILT)
    ux, uy = math.cos(a), math.sin(a)        # along the tubes
    vx, vy = -math.sin(a), math.cos(a)       # across them
    ox, oy = 60, 44
    L, D = 110, 74

    def at(x, y):
        """The pixel's place along (i) and across (j) the rack."""
        return (x + 0.5 - ox) * ux + (y + 0.5 - oy) * uy, (x + 0.5 - ox) * vx + (y + 0.5 - oy) * vy

    span = [(x, y) for x in range(W) for y in range(H)]
    rack = {(x, y) for (x, y) in span if 0 <= at(x, y)[0] < L and 0 <= at(x, y)[1] < D}
    body.shape(rack, "wood")
    for (x, y) in rack:
        i, j = at(x, y)
        if 2 < i < L - 8 and 2 < j < D - 2 and int(j) % 9 == 0:
            body.fill({(x, y)}, "wood-shade")                            # the tubes along the rack
        if any(abs(i - k) < 1.5 for k in (18, 58, 94)) and 1 < j < D - 1:
            body.fill({(x, y)}, "iron")                                  # iron bands
        if L - 8 <= i < L - 1 and 2 <= int(j) % 9 <= 6 and 1 < j < D - 1:
            body.fill({(x, y)}, "ink")                                   # the tube mouths
            if int(j) % 9 == 4 and i >= L - 3:
                body.fill({(x, y)}, "fire")                              # an arrow's tail in each
    body.shape(thick([(66, 44), (40, 90)], 2.5), "wood")                 # the prop behind
    prop = Layer(W, H)
    prop.shape(thick([(150, 40), (168, 10)], 2.5), "wood")               # the front leg
    parts = {"wheelRear": wood_wheel(W, H, 70, 28, 28), "wheelFront": wood_wheel(W, H, 130, 28, 28),
             "frontLeg": prop}
    write("Hwacha", body, parts)
    # where the arrows leave: the rack's mouth, its bottom and top corners, relative to the body's centre
    _, centre = body.crop()
    for name, j in (("pointSpawn1", 6), ("pointSpawn2", 68)):
        x, y = ox + ux * 112 + vx * j, oy + uy * 112 + vy * j
        print(f"  {name} at [{(x - centre[0]) / 100:.3f}, {(y - centre[1]) / 100:.3f}] turned {RACK_TILT}")


def hwacha_arrow():
    p = Layer(8, 40)
    p.shape(box(3, 2, 2, 30), "wood")                                    # the shaft
    p.shape({(x, y) for x in range(1, 7) for y in range(31, 38) if abs(x - 3.5) <= (37 - y) * 0.5 + 0.5}, "iron")
    p.shape(rounded(1, 18, 6, 10, 2), "red")                             # the powder tube
    p.fill(box(2, 24, 4, 1), "fire")
    p.fill({(2, 1), (5, 1), (1, 3), (6, 3)}, "white")                    # fletching
    p.shape(box(2, 0, 4, 5), "bone")
    pic, _ = p.crop()
    pic.save(os.path.join(HERE, "HwachaArrow"))


# ---- the scout mech: an olive pod with a glass eye on four jointed legs, a seat on its back. Its rider
# sits at one and a half times the mech's scale, so the mech's template is scaled by two thirds and its
# sheet drawn at 100 / 1.5 px a unit: on screen it is as big as drawn.

MECH_PPU = 100 / 1.5


def scout_leg(w, h, hip, out, far):
    """A leg from the hip: a thigh up and out to the knee, a shin down to a clawed foot."""
    leg = Layer(w, h)
    hx, hy = hip
    knee = (hx + out * 34, hy + 30)
    foot = (hx + out * 44, 10)
    metal = ("iron-light", "iron", "iron-shade") if far else ("steel-light", "steel", "steel-shade")
    leg.shape(thick([hip, knee], 6), metal)
    leg.shape(thick([knee, foot], 4.5), metal)
    leg.shape(disc(*knee, 6), "iron")
    leg.shape(disc(hx, hy, 7), "olive" if not far else "iron")
    leg.shape(rounded(int(foot[0]) - 12, 2, 24, 9, 3), "iron")
    leg.paint(box(int(foot[0]) - 9, 3, 18, 1), "iron-shade")
    return leg, (foot[0], 6)


def scout():
    W, H = 250, 210
    body = Layer(W, H)
    body.shape(rounded(56, 96, 132, 64, 14), "olive")                    # the pod
    body.paint(box(62, 118, 120, 2), "grass-shade")
    body.shape(rounded(70, 158, 56, 10, 3), "black")                     # the saddle
    window(body, {(x, y) for x in range(150, 184) for y in range(112, 150) if (x - 150) ** 2 / 34 ** 2 + (y - 131) ** 2 / 19 ** 2 <= 1})
    body.shape(disc(176, 108, 5), "red")                                 # the sensor
    body.fill(disc(175, 109, 1.5), "fire-light")
    for x in (70, 90, 110):
        body.fill(box(x, 104, 10, 3), "grass-shade")                     # vents
    body.shape(box(60, 150, 6, 22), "iron")                              # the antenna
    body.fill(disc(63, 174, 3), "blood")
    legs, feet = {}, {}
    for name, hip, out, far in (("Leg_Quadmech_Front_2", (156, 104), 1, True), ("Leg_Quadmech_Back_2", (92, 104), -1, True),
                                ("Leg_Quadmech_Front_1", (166, 100), 1, False), ("Leg_Quadmech_Back_1", (80, 100), -1, False)):
        legs[name], feet[name] = scout_leg(W, H, hip, out, far)
    pivots = {"Leg_Quadmech_Front_2": (156, 104), "Leg_Quadmech_Back_2": (92, 104),
              "Leg_Quadmech_Front_1": (166, 100), "Leg_Quadmech_Back_1": (80, 100)}

    def order(b, p):
        return [p["Leg_Quadmech_Front_2"], p["Leg_Quadmech_Back_2"], b, p["Leg_Quadmech_Front_1"],
                p["Leg_Quadmech_Back_1"]]
    write("QuadmechScout", body, legs, pivots, order, MECH_PPU)
    _, centre = body.crop()
    for name, (fx, fy) in feet.items():
        hx, hy = pivots[name]
        print(f"  {name}/foot at [{(fx - hx) / MECH_PPU:.3f}, {(fy - hy) / MECH_PPU:.3f}] from its hip")
    print(f"  pointSit at [{(98 - centre[0]) / MECH_PPU:.3f}, {(172 - centre[1]) / MECH_PPU:.3f}]")


# ---- the flyers: the little helicopter (olive, a rocket pod under it and a gun under its chin) and the
# flying saucer (a steel disc with a glass dome, rim lights and a tractor beam)

def helicopter():
    W, H = 280, 120
    body = Layer(W, H)
    body.shape(thick([(40, 58), (150, 56)], 6), "olive")                 # tail boom
    body.shape({(x, y) for x in range(14, 44) for y in range(52, 92) if x - 14 >= (y - 52) * 0.35}, "olive")
    body.shape(ellipse(182, 50, 48, 30), "olive")                        # cabin
    window(body, {(x, y) for (x, y) in ellipse(198, 56, 30, 22) if x > 184 and y > 44})
    body.paint(box(136, 40, 80, 2), "grass-shade")
    body.shape(box(172, 78, 12, 12), "iron")                             # mast
    for x in (150, 206):
        body.shape(thick([(x, 24), (x - 4, 6)], 1.5), "iron")            # skid struts
    body.shape(rounded(128, 0, 104, 7, 3), "iron")                       # skid
    body.fill(box(24, 60, 10, 4), "fire")                                # tail marking
    rotor = Layer(W, H)
    rotor.shape(rounded(64, 90, 224 - 64 + 30, 6, 3), "black")
    rotor.shape(rounded(170, 88, 16, 10, 3), "iron")
    tail_rotor = Layer(W, H)
    tail_rotor.shape(rounded(10, 62, 6, 36, 3), "black")
    tail_rotor.shape(disc(13, 80, 3.5), "iron")
    main_gun = Layer(W, H)
    main_gun.shape(rounded(156, 14, 40, 12, 5), "iron")                  # the rocket pod
    for k in range(3):
        main_gun.fill(disc(194, 17 + k * 3, 1.2), "ink")
    main_gun.shape(box(156, 10, 6, 6), "iron")
    mini_gun = Layer(W, H)
    mini_gun.shape(disc(222, 26, 6), "iron")
    mini_gun.shape(box(222, 24, 24, 4), "steel")                         # the barrel
    parts = {"rotor": rotor, "tailRotor": tail_rotor, "mainGun": main_gun, "mingun": mini_gun}
    pivots = {"rotor": (178, 93), "tailRotor": (13, 80), "mainGun": (170, 20), "mingun": (222, 26)}

    def order(b, p):
        return [p["tailRotor"], b, p["mainGun"], p["mingun"], p["rotor"]]
    write("LittleHelicopter", body, parts, pivots, order)
    _, centre = body.crop()
    for name, (x, y) in (("mainGun muzzle", (198, 20)), ("mingun muzzle", (248, 26))):
        print(f"  {name} at [{(x - centre[0]) / 100:.3f}, {(y - centre[1]) / 100:.3f}]")


def saucer():
    W, H = 230, 100
    body = Layer(W, H)
    body.shape(ellipse(115, 40, 108, 20), "steel")                       # the disc
    body.paint({(x, y) for (x, y) in ellipse(115, 40, 108, 20) if y < 34}, "steel-shade")
    body.shape(ellipse(115, 28, 46, 10), "iron")                         # the underside
    body.fill(ellipse(115, 24, 22, 5), "violet-shade")                   # the hatch
    dome = {(x, y) for (x, y) in ellipse(115, 58, 44, 34) if y >= 54}
    body.shape(dome, "glass")
    body.fill(ellipse(104, 70, 9, 6), "white")
    body.shape(ellipse(115, 60, 12, 9) & {(x, y) for x in range(200) for y in range(54, 80)}, "acid")  # the pilot
    body.fill(disc(111, 63, 2), "ink")
    body.fill(disc(120, 63, 2), "ink")
    lights = Layer(W, H)
    lights.fill({(x, y) for (x, y) in ellipse(115, 40, 104, 4)}, "acid")    # the rim's glow strip
    small = {}
    for i, x in enumerate(range(31, 200, 28)):
        dot = Layer(W, H)
        dot.shape(disc(x, 44, 4), "fire")
        dot.fill(disc(x - 1, 45, 1.5), "fire-light")
        small[f"light{i}"] = dot
    beam = Layer(W, H + 260)
    for y in range(0, 250):
        half = 10 + y * 0.22
        for x in range(int(115 - half), int(115 + half) + 1):
            beam.fill({(x, H + 260 - 1 - (250 - y))}, "acid")
    beam_pic, _ = beam.crop()
    for y in range(beam_pic.h):
        for x in range(beam_pic.w):
            if beam_pic.px[y][x]:
                beam_pic.alpha[(x, y)] = 0.16 + 0.2 * (1 - y / beam_pic.h) * (1 if (x + y // 3) % 9 else 1.8)
    beam_pic.save(os.path.join(HERE, "AlienSpaceshipBeam"))
    parts = {"mainLights": lights, **small}
    write("AlienSpaceship", body, parts)
    _, centre = body.crop()
    print(f"  pointAttract at [0, {(20 - centre[1]) / 100:.3f}]; beam {beam_pic.w}x{beam_pic.h} hangs from it")


# ---- the tank: an olive hull on tracks, a low turret with a long main gun and a machine gun on its roof.
# The two physical wheels turn their hub caps; the six road wheels, the idler and the sprocket are drawn
# turning with them, and three strips of track shoes scroll (the top runs' holders are mirrored).

TANK_ROAD = (64, 110, 156, 202, 248, 294)


def road_wheel(w, h, cx, cy, r):
    part = Layer(w, h)
    part.shape(disc(cx, cy, r), "iron")
    part.shape(disc(cx, cy, r - 4), "olive")
    for k in range(6):
        a = k * math.pi / 3
        part.fill(disc(cx + math.cos(a) * (r - 7), cy + math.sin(a) * (r - 7), 1.3), "grass-shade")
    part.shape(disc(cx, cy, 3), "iron")
    return part


def tank():
    W, H = 440, 170
    body = Layer(W, H)
    hull = {(x, y) for x in range(20, 384) for y in range(44, 84) if x <= 384 - max(0, 70 - y) * 0.9 and
            x >= 20 + max(0, 60 - y) * 0.5}
    body.shape(hull, "olive")
    body.shape(box(24, 36, 352, 18), "olive")                            # the side skirt over the tracks
    body.paint(box(28, 38, 344, 2), "grass-shade")
    for x in range(44, 370, 36):
        body.fill(box(x, 40, 2, 12), "grass-shade")                      # skirt plates
    turret = {(x, y) for x in range(150, 300) for y in range(82, 124) if (x - 225) ** 2 / 76 ** 2 + (y - 82) ** 2 / 42 ** 2 <= 1}
    body.shape(turret, "olive")
    body.shape(rounded(186, 118, 28, 10, 4), "olive")                    # the commander's hatch
    body.paint(box(160, 96, 120, 2), "grass-shade")
    for x in (168, 180, 192):
        body.shape(box(x, 84, 8, 10), "zombie")                          # armour blocks
    body.fill(box(370, 60, 6, 6), "fire-light")                          # headlight
    band = Layer(W, H)
    band.shape(rounded(14, 2, 366, 46, 22), "black")
    band.fill(box(40, 8, 316, 30), "shadow")
    wheels = {f"midWheel{i}": road_wheel(W, H, x, 20, 16) for i, x in enumerate(TANK_ROAD)}
    wheels["backWheel"] = sprocket(W, H, 36, 26, 14)
    wheels["frontWheel"] = sprocket(W, H, 358, 26, 15)
    hubs = {}
    for name, x in (("midWheelFirst", TANK_ROAD[1]), ("midWheelLast", TANK_ROAD[4])):
        hub = Layer(W, H)
        hub.shape(disc(x, 20, 5), "iron")
        hub.fill(box(x - 1, 16, 2, 8), "steel")
        hubs[name] = hub
    chains = {"midChain": lugs(W, H, 60, 300, 0, False), "frontChain": lugs(W, H, 200, 330, 43, True),
              "backChain": lugs(W, H, 60, 190, 43, True)}
    main_gun = Layer(W, H)
    main_gun.shape(box(286, 98, 110, 8), "olive")
    main_gun.shape(box(300, 96, 30, 12), "olive")                        # the fume extractor
    main_gun.shape(box(392, 96, 14, 12), "iron")                         # the muzzle brake
    mini_gun = Layer(W, H)
    mini_gun.shape(box(200, 128, 10, 8), "iron")
    mini_gun.shape(box(206, 131, 36, 3), "iron")
    parts = {**wheels, **hubs, **chains, "track": band, "mainGun": main_gun, "mingun": mini_gun}
    pivots = {"mainGun": (286, 102), "mingun": (204, 132)}

    def order(b, p):
        return [p["track"], p["midChain"]] + [p[k] for k in wheels] + [p[k] for k in hubs] + \
            [p["frontChain"], p["backChain"], p["mainGun"], p["mingun"], b]
    write("TankT90", body, parts, pivots, order)
    _, centre = body.crop()
    for name, (x, y) in (("mainGun muzzle", (412, 102)), ("mingun muzzle", (246, 132))):
        print(f"  {name} at [{(x - centre[0]) / 100:.3f}, {(y - centre[1]) / 100:.3f}]")


# ---- the missile truck: an olive launcher truck on six wheels, its missile lying on a rail that rises
# from its rear end (the launcher's pivot)

def hwasong():
    W, H = 310, 130
    body = Layer(W, H)
    body.shape(box(10, 30, 226, 20), "olive")                            # the chassis
    body.paint(box(12, 46, 222, 2), "grass-shade")
    cab = {(x, y) for x in range(232, 296) for y in range(30, 104) if x <= 296 - max(0, y - 80) * 0.9}
    body.shape(cab, "olive")
    window(body, {(x, y) for x in range(262, 290) for y in range(70, 98) if x <= 289 - max(0, y - 80) * 0.9})
    body.fill(box(286, 44, 8, 6), "fire-light")
    body.shape(box(14, 50, 12, 12), "iron")                              # the launcher's hinge block
    launcher = Layer(W, H)
    launcher.shape(box(18, 52, 200, 8), "iron")
    for x in range(30, 210, 30):
        launcher.shape(box(x, 60, 4, 6), "iron")                         # cradles
    launcher.shape(disc(20, 56, 6), "steel")
    missile = Layer(W, H)
    missile.shape(rounded(46, 62, 96, 14, 6), "white")                   # the body, nose to the front
    missile.shape({(x, y) for x in range(140, 160) for y in range(62, 76) if abs(y - 69) <= (160 - x) * 0.35 + 0.5}, "red")
    missile.shape({(x, y) for x in range(36, 56) for y in range(56, 82) if abs(y - 69) <= 4 + (56 - x) * 0.5}, "olive")
    missile.paint(box(60, 68, 70, 2), "snow-shade")
    wheels = {"firstWheel": wheel(W, H, 40, 18, 18, rim="iron"), "lastWheel": wheel(W, H, 262, 18, 18, rim="iron")}
    mids = {f"midWheel{i}": wheel(W, H, x, 18, 18, rim="iron") for i, x in enumerate((84, 128, 172, 216))}
    parts = {**wheels, "launcher": launcher, "missile": missile, **mids}
    pivots = {"launcher": (20, 56), "missile": (98, 69)}

    def order(b, p):
        return [b, p["launcher"], p["missile"]] + [p[k] for k in mids] + [p[k] for k in wheels]
    write("Hwasong", body, parts, pivots, order)


if __name__ == "__main__":
    excavator()
    trebuchet()
    stone_projectile()
    hwacha()
    hwacha_arrow()
    scout()
    helicopter()
    saucer()
    tank()
    hwasong()
