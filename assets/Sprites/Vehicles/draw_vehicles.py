#!/usr/bin/env python3
"""Draws the vehicles as pixel art (100 px a unit) in the shared palette: for each one a sheet of its body
and of every part that can come off (wheels, bumpers, doors, seats), each drawn as a part, and an icon of
the whole vehicle. Every vehicle faces right and stands on y = 0; the parts are drawn on the same canvas as
the body and cut out, so the offsets printed for the templates are exact. Deterministic: run it again after
a change and commit what it writes.   python3 draw_vehicles.py   (from this folder)"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
import pixelart  # noqa: E402
from pixelart import Pic, Sheet, box, disc, ellipse, line, rounded  # noqa: E402

pixelart.TONES.update({"tyre": ("shadow", "ink", "outline"), "chrome": ("white", "steel-light", "steel")})


class Layer:
    """One part on the vehicle's canvas, in pixels with y up from the ground."""

    def __init__(self, w, h):
        self.pic = Pic(w, h)
        self.w, self.h = w, h

    def _flip(self, cells):
        return {(x, self.h - 1 - y) for (x, y) in cells}

    def shape(self, cells, material, outline=True):
        self.pic.shape(self._flip(cells), material, outline)

    def fill(self, cells, colour):
        for (x, y) in self._flip(cells):
            self.pic.set(x, y, colour)

    def paint(self, cells, colour):
        """Only over what is drawn already."""
        for (x, y) in self._flip(cells):
            self.pic.paint(x, y, colour)

    def erase(self, cells):
        for (x, y) in self._flip(cells):
            self.pic.set(x, y, None)

    def crop(self):
        """The drawn pixels as a picture of their own, and its centre on the canvas (y up)."""
        cells = self.pic.cells()
        x0 = min(x for x, _ in cells)
        x1 = max(x for x, _ in cells)
        r0 = min(y for _, y in cells)
        r1 = max(y for _, y in cells)
        out = Pic(x1 - x0 + 1, r1 - r0 + 1)
        for y in range(r0, r1 + 1):
            for x in range(x0, x1 + 1):
                out.px[y - r0][x - x0] = self.pic.px[y][x]
        centre = ((x0 + x1 + 1) / 2, self.h - (r0 + r1 + 1) / 2)
        return out, centre


def thick(points, half):
    """The cells of a path drawn `half` pixels to each side."""
    out = set()
    for a, b in zip(points, points[1:]):
        for (x, y) in line(a[0], a[1], b[0], b[1]):
            out |= disc(x + 0.5, y + 0.5, half)
    return out


def wheel(w, h, cx, cy, r, rim="chrome"):
    """A tyre on a rim with five spokes, so that its turning shows."""
    part = Layer(w, h)
    part.shape(disc(cx, cy, r), "tyre")
    part.paint(disc(cx, cy, r - 1) - disc(cx, cy, r - 2), "shadow")
    rr = r * 0.62
    part.shape(disc(cx, cy, rr), rim)
    for k in range(5):
        a = math.pi / 2 + k * 2 * math.pi / 5
        ex, ey = cx + math.cos(a) * (rr - 1.5), cy + math.sin(a) * (rr - 1.5)
        part.paint(line(int(cx), int(cy), int(ex), int(ey)), "iron-shade")
    part.shape(disc(cx, cy, max(2.5, r * 0.22)), "iron")
    # tread blocks on the rim of the tyre
    for k in range(12):
        a = k * 2 * math.pi / 12
        part.paint({(int(cx + math.cos(a) * (r - 1.5)), int(cy + math.sin(a) * (r - 1.5)))}, "iron-shade")
    return part


def headlight(layer, cx, cy, r):
    layer.shape(disc(cx, cy, r), "chrome")
    layer.fill(disc(cx, cy, r - 1.5), "fire-light")
    layer.fill(disc(cx - r * 0.3, cy + r * 0.3, max(1, r * 0.35)), "white")


def window(layer, cells):
    """Glass with a glint across its upper left."""
    layer.fill(cells, "glass")
    xs = [x for x, _ in cells]
    ys = [y for _, y in cells]
    x0, y1 = min(xs), max(ys)
    for (x, y) in cells:
        d = (x - x0) + (y1 - y)
        if d < 3:
            layer.fill({(x, y)}, "glass-light")
        elif 6 <= d < 8:
            layer.fill({(x, y)}, "white")


def outline_cells(cells):
    return {(x, y) for (x, y) in cells
            if not {(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)} <= cells}


# ---- the vehicles

def motobike():
    W, H = 116, 64
    rear, front, r = (19, 16), (97, 16), 16
    body = Layer(W, H)
    body.shape(thick([(19, 16), (48, 24)], 2.2), "iron")                 # swing arm
    body.shape(thick([(42, 15), (10, 21)], 2.5), "chrome")               # exhaust
    body.shape(ellipse(14, 21, 8, 4), "chrome")                          # muffler
    body.shape(thick([(62, 30), (76, 48)], 2.2), "iron")                 # frame tube
    body.shape(thick([(30, 36), (44, 20)], 2), "iron")                   # seat stay
    body.shape(rounded(38, 12, 28, 22, 4), "iron")                       # engine
    for k in range(4):
        body.paint(box(42, 16 + k * 4, 20, 1), "iron-shade")            # cooling fins
    body.shape(thick([(97, 16), (86, 52)], 2.2), "chrome")               # front fork
    body.shape(rounded(5, 32, 30, 6, 3), "red")                          # rear fender
    body.fill(box(3, 32, 4, 5), "blood")                                 # tail light
    body.fill(box(4, 34, 2, 2), "tomato-light")
    body.shape(rounded(18, 35, 34, 7, 3), "black")                       # seat
    body.shape(ellipse(66, 42, 17, 8), "red")                            # tank
    body.paint(box(57, 45, 11, 1), "tomato-light")
    body.paint(box(61, 40, 11, 2), "white")                              # stripe
    body.shape(rounded(88, 28, 20, 6, 3), "red")                         # front fender
    body.shape(thick([(86, 54), (78, 60)], 1.6), "black")                # handlebar
    body.shape(box(75, 59, 5, 3), "black")
    headlight(body, 94, 46, 5)
    parts = {
        "wheelRear": wheel(W, H, rear[0], rear[1], r),
        "wheelFront": wheel(W, H, front[0], front[1], r),
    }
    return "Motobike", body, parts


def pickup():
    W, H = 232, 96
    rear, front, r = (48, 20), (184, 20), 20
    body = Layer(W, H)
    lower = box(6, 16, 218, 38)
    bed_wall = box(6, 54, 112, 10)
    cab = {(x, y) for x in range(116, 196) for y in range(54, 92) if x - 116 < 80 and x <= 196 - (y - 54) * 0.62}
    hood = box(186, 54, 38, 6)
    shell = (lower | bed_wall | cab | hood) - disc(*rear, r + 4) - disc(*front, r + 4)
    body.shape(shell, "blue")
    body.fill(box(10, 55, 104, 5), "water-shade")                        # the bed's inside
    body.paint(box(8, 34, 214, 2), "glass-light")                        # waist line
    window(body, {(x, y) for x in range(168, 192) for y in range(60, 86) if x <= 192 - (y - 60) * 0.62 - 1})
    window(body, box(122, 62, 40, 24))                                   # rear cab window
    body.fill(box(219, 40, 5, 8), "fire-light")                          # headlight
    body.fill(box(220, 44, 3, 3), "white")
    body.fill(box(212, 30, 12, 4), "iron")                               # grille
    body.fill(box(6, 40, 3, 10), "blood")                                # tail light
    tailgate = Layer(W, H)
    tailgate.shape(box(0, 22, 7, 42), "blue")
    tailgate.paint(box(2, 48, 3, 6), "iron")                             # latch
    bumper = Layer(W, H)
    bumper.shape(rounded(212, 16, 20, 8, 3), "chrome")                   # a bar across the nose, low
    bumper.paint(box(214, 21, 16, 1), "white")
    door = Layer(W, H)
    door.shape(box(120, 20, 50, 68), "blue")
    window(door, box(125, 62, 40, 22))
    door.paint(box(124, 22, 42, 1), "water-shade")
    door.shape(box(154, 54, 9, 3), "chrome")                             # handle
    parts = {
        "wheelRear": wheel(W, H, rear[0], rear[1], r),
        "wheelFront": wheel(W, H, front[0], front[1], r),
        "tailgate": tailgate,
        "bumper": bumper,
        "door": door,
    }
    return "PickupTruck", body, parts


def jeep():
    W, H = 204, 100
    rear, front, r = (44, 22), (160, 22), 22
    body = Layer(W, H)
    lower = box(10, 16, 186, 42)
    hood = box(124, 58, 72, 6)
    shell = (lower | hood) - disc(*rear, r + 5) - disc(*front, r + 5)
    body.shape(shell, "olive")
    body.shape(thick([(56, 58), (60, 94), (94, 94)], 2.2), "iron")       # roll bar
    body.shape(rounded(66, 58, 22, 18, 3), "black")                      # seats
    body.shape(rounded(96, 58, 20, 16, 3), "black")
    body.shape(box(120, 58, 5, 36), "iron")                              # windscreen frame
    window(body, box(125, 64, 4, 28))
    body.fill(box(10, 56, 186, 2), "grass-shade")
    body.paint(box(40, 44, 110, 2), "grass-shade")                       # panel seams
    body.paint(box(104, 20, 2, 34), "grass-shade")
    body.fill(box(180, 40, 2, 14), "iron")                               # grille slots
    body.fill(box(184, 40, 2, 14), "iron")
    body.fill(box(188, 40, 2, 14), "iron")
    headlight(body, 192, 50, 5)
    body.fill(box(10, 44, 3, 8), "blood")                                # tail light
    spare = Layer(W, H)
    spare.shape(rounded(0, 30, 11, 46, 4), "tyre")
    spare.paint(box(3, 34, 5, 38), "iron")
    spare.paint(box(4, 50, 3, 6), "steel")
    bar = Layer(W, H)
    bar.shape(thick([(198, 14), (201, 52)], 2.2), "chrome")
    bar.shape(thick([(195, 22), (201, 22)], 1.6), "chrome")
    bar.shape(thick([(195, 42), (201, 42)], 1.6), "chrome")
    parts = {
        "wheelRear": wheel(W, H, rear[0], rear[1], r, rim="iron"),
        "wheelFront": wheel(W, H, front[0], front[1], r, rim="iron"),
        "spareWheel": spare,
        "bullBar": bar,
    }
    return "Jeep", body, parts


SEATS_BUS = (110, 200, 290)  # the left edge of each top-deck seat


def bus():
    W, H = 420, 188
    rear, front, r = (80, 26), (336, 26), 26
    body = Layer(W, H)
    lower = rounded(6, 14, 406, 118, 6)
    walls = box(6, 130, 10, 28) | box(394, 130, 18, 34)
    shell = (lower | walls) - disc(*rear, r + 5) - disc(*front, r + 5)
    body.shape(shell, "gold")
    body.fill(box(8, 58, 402, 6), "cloth-navy")                          # stripe
    body.fill(box(8, 64, 402, 1), "water")
    for x0 in range(26, 350, 42):                                        # lower deck windows
        window(body, box(x0, 76, 36, 38))
    window(body, box(364, 24, 24, 90))                                   # door
    body.fill(box(375, 24, 2, 90), "iron")
    window(body, box(396, 80, 14, 40))                                   # windscreen
    window(body, box(398, 136, 12, 24))                                  # top deck screen
    body.fill(box(300, 118, 60, 10), "ink")                              # destination board
    body.fill(box(304, 121, 52, 4), "fire-light")
    for x in range(306, 354, 6):
        body.fill(box(x, 122, 3, 2), "fire")
    body.fill(box(8, 132, 402, 2), "wood")                               # the top deck's floor
    headlight(body, 404, 40, 6)
    body.fill(box(6, 38, 4, 12), "blood")                                # tail light
    body.fill(box(7, 42, 2, 3), "tomato-light")
    # The top deck's railing, drawn over the riders' legs: a handrail as high as the seats' backs, so
    # that no seat rises over it, a waist rail, a knee rail and a kick plate on posts, open between
    # them so that the seats and their riders show through.
    railing = Layer(W, H)
    rails = box(16, 184, 378, 4) | box(16, 167, 378, 3) | box(16, 151, 378, 3) | box(16, 134, 378, 4)
    for x in list(range(16, 390, 42)) + [390]:
        rails |= box(x, 134, 4, 54)
    railing.shape(rails, "gold")
    railing.paint(box(16, 152, 378, 1), "cloth-navy")
    railing.shape(box(394, 158, 18, 30), "gold")                         # the top deck's front screen
    window(railing, box(398, 158, 12, 26))
    railing.shape(box(6, 156, 10, 32), "gold")                           # and its rear post
    front_bumper = Layer(W, H)
    front_bumper.shape(rounded(400, 12, 20, 10, 3), "chrome")            # bars across either end, low
    front_bumper.paint(box(402, 19, 16, 1), "white")
    rear_bumper = Layer(W, H)
    rear_bumper.shape(rounded(0, 12, 20, 10, 3), "chrome")
    rear_bumper.paint(box(2, 19, 16, 1), "white")
    parts = {
        "wheelRear": wheel(W, H, rear[0], rear[1], r, rim="iron"),
        "wheelFront": wheel(W, H, front[0], front[1], r, rim="iron"),
        "bumperFront": front_bumper,
        "bumperRear": rear_bumper,
    }
    for i, x in enumerate(SEATS_BUS):
        seat = Layer(W, H)
        seat.shape(box(x + 10, 134, 8, 15), "iron")                      # pedestal
        seat.shape(rounded(x, 147, 30, 10, 3), "red")                    # cushion
        # the back, at the rear, leaning back and padded, a chrome grab handle over its top
        lean = {j: (181 - j) * 3 // 34 for j in range(147, 182)}
        back = {(i + lean[j], j) for j in range(147, 182) for i in range(x - 2, x + 8)}
        back -= {(x - 2, 181), (x + 7 + lean[181], 181), (x - 2, 180)}
        seat.shape(back, "red")
        seat.paint({(x + lean[j], j) for j in range(152, 178)}, "tomato-light")
        seat.paint({(x + 3 + lean[j], j) for j in range(152, 178)}, "blood-shade")
        seat.shape(box(x - 1, 182, 8, 3) - box(x + 1, 182, 4, 2), "chrome")
        seat.paint(box(x + 2, 154, 24, 1), "tomato-light")
        parts[f"seat{i + 1}"] = seat
    return "Bus", body, parts, railing


def write(name, body, parts, extra=None):
    sheet = Sheet()
    bpic, bcentre = body.crop()
    sheet.add("body", bpic)
    print(f"{name}: body {bpic.w}x{bpic.h} centre {bcentre}")
    offsets = {}
    for part_name, layer in parts.items():
        pic, centre = layer.crop()
        sheet.add(part_name, pic)
        offsets[part_name] = ((centre[0] - bcentre[0]) / 100, (centre[1] - bcentre[1]) / 100)
        print(f"  {part_name}: {pic.w}x{pic.h} at [{offsets[part_name][0]:.3f}, {offsets[part_name][1]:.3f}]")
    if extra is not None:
        pic, centre = extra.crop()
        sheet.add("railing", pic)
        print(f"  railing: {pic.w}x{pic.h} at [{(centre[0] - bcentre[0]) / 100:.3f}, "
              f"{(centre[1] - bcentre[1]) / 100:.3f}]")
    sheet.save(os.path.join(HERE, name))
    # The icon: the whole vehicle, parts over the body as the templates draw them.
    whole = Pic(body.w, body.h)
    for layer in [body] + ([extra] if extra else []) + [p for k, p in parts.items() if not k.startswith("wheel")] + \
            [p for k, p in parts.items() if k.startswith("wheel")]:
        whole.blit(layer.pic, 0, 0)
    cells = whole.cells()
    x0, x1 = min(x for x, _ in cells), max(x for x, _ in cells)
    y0, y1 = min(y for _, y in cells), max(y for _, y in cells)
    icon = Pic(x1 - x0 + 1, y1 - y0 + 1)
    icon.blit(whole, -x0, -y0)
    icon.save(os.path.join(HERE, name + "Icon"))
    return offsets


if __name__ == "__main__":
    for make in (motobike, pickup, jeep):
        write(*make())
    name, body, parts, railing = bus()
    write(name, body, parts, railing)
