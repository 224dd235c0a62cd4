#!/usr/bin/env python3
"""Draws the titans, facing right: people in suits half again as big as a human, each with a machine for a
head (a television, a camera, a clock, a chainsaw, a gun turret, a fan, a loudspeaker). The limbs are the
human rig's at 1.5 times its size and are written at 150 px a unit, so that the templates' scale of 1.5
shows every pixel at the world's 100 px a unit. Deterministic: run it again after a change and commit
what it writes.   python3 draw_titans.py   (from this folder)"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, Sheet, box, disc, ellipse, rounded  # noqa: E402

PPU = 150
# the human rig's limbs at 1.5 times: width, height in px
RIG = {"Head": (24, 24), "UpperBody": (21, 21), "MiddleBody": (20, 15), "LowerBody": (20, 15), "Arm": (11, 27),
       "Hand": (9, 30), "UpperLeg": (14, 30), "LowerLeg": (12, 30), "Foot": (21, 8)}
BACK = ["Arm", "Hand", "UpperLeg", "LowerLeg", "Foot"]
CENTRE = {"Head": 130, "UpperBody": 108, "MiddleBody": 90, "LowerBody": 75, "Arm": 102, "Hand": 73,
          "UpperLeg": 52, "LowerLeg": 22, "Foot": 4}


class Titan:
    def __init__(self, name, suit, shirt="white", tie="blood", shoes="black"):
        self.name = name
        self.pics, self.pivots = {}, {}
        for n in RIG:
            if n != "Head":
                self.plain(n, suit)
        w, h = RIG["UpperBody"]
        up = self.pics["UpperBody"]
        for (x, y) in box(w // 2 - 2, 0, 5, 12):                    # the shirt front and the tie
            up.paint(x + 1, y, shirt)
        for (x, y) in ((w // 2, 1), (w // 2 + 1, 1), (w // 2, 2), (w // 2 + 1, 3), (w // 2, 4), (w // 2 + 1, 5),
                       (w // 2, 6), (w // 2 + 1, 7), (w // 2, 8)):
            up.paint(x + 1, y, tie)
        for y in range(2, 12):                                        # lapels
            up.paint(w // 2 - 3 - y // 4, y, "shadow")
        mid = self.pics["MiddleBody"]
        for y in range(15):
            mid.paint(11, y, "shadow")                                # the jacket's edge
        mid.paint(13, 5, "gold")
        mid.paint(13, 10, "gold")
        low = self.pics["LowerBody"]
        for x in range(20):
            low.paint(x, 1, "ink")                                    # a belt
        low.paint(12, 1, "gold")
        hand = self.pics["Hand"]
        w, h = RIG["Hand"]
        overlay = Pic(w, h)
        overlay.shape(rounded(0, h - 9, w, 9, 3), "skin")             # a hand out of the sleeve
        hand.blit(overlay, 0, 0)
        for x in range(w):
            hand.paint(x, h - 11, shirt)
        foot = Pic(*RIG["Foot"])
        foot.shape(box(0, 2, 21, 6) | box(0, 0, 12, 2), shoes)
        self.pics["Foot"] = foot

    def plain(self, n, material):
        w, h = RIG[n]
        p = Pic(w, h)
        p.shape(rounded(0, 0, w, h, 3), material)
        self.pics[n] = p

    def head(self, pic, pivot):
        """The machine head, its pivot (px from the bottom left) at the head limb's centre."""
        self.pics["Head"], self.pivots["Head"] = pic, pivot

    def pivot(self, n):
        return self.pivots.get(n, (self.pics[n].w / 2, self.pics[n].h / 2))

    def save(self, extra=()):
        sheet = Sheet()
        for n in RIG:
            sheet.add(n, self.pics[n], self.pivot(n))
        for n in BACK:
            sheet.add(n + "Back", self.pics[n].darkened(), self.pivot(n))
        for name, pic, pivot in extra:
            sheet.add(name, pic, pivot)
        sheet.save(os.path.join(HERE, self.name), pixels_per_unit=PPU)
        self.icon().save(os.path.join(HERE, self.name + "_icon"))

    def icon(self):
        W, H = 64, 170
        p = Pic(W, H)
        cx, ground = 30, 164

        def place(n, dx, dark=False):
            pic = self.pics[n].darkened() if dark else self.pics[n]
            px, py = self.pivot(n)
            p.blit(pic, round(cx + dx - px), round(ground - CENTRE[n] - (pic.h - py)))

        for n, dx in (("Arm", -3), ("Hand", -4), ("UpperLeg", -2), ("LowerLeg", -2), ("Foot", 0)):
            place(n, dx, True)
        for n in ("LowerBody", "MiddleBody", "UpperBody", "Head"):
            place(n, 0)
        for n, dx in (("UpperLeg", 2), ("LowerLeg", 2), ("Foot", 3), ("Arm", 2), ("Hand", 3)):
            place(n, dx)
        return p


def neck(pic, x, y, w=8, h=4):
    pic.shape(box(x, y, w, h), "skin")


def tv_head():
    pic = Pic(34, 36)
    pic.set(10, 0, "outline"), pic.set(11, 1, "outline"), pic.set(12, 2, "outline")     # rabbit ears
    pic.set(22, 0, "outline"), pic.set(21, 1, "outline"), pic.set(20, 2, "outline")
    pic.shape(rounded(1, 3, 32, 27, 3), "wood")                        # the wooden cabinet
    pic.shape(rounded(4, 6, 22, 19, 4), ("glass-light", "glass", "water"))  # the bulging screen
    for (x, y) in ((10, 12), (11, 12), (18, 12), (19, 12), (10, 13), (19, 13)):
        pic.set(x, y, "white")                                          # a face on the screen
    for x in range(11, 19):
        pic.set(x, 19, "white")
    pic.set(10, 18, "white"), pic.set(19, 18, "white")
    for (x, y) in ((29, 9), (29, 13), (29, 17)):
        pic.shape(disc(x, y, 1.6), "steel")                             # knobs
    pic.shape(box(6, 30, 4, 2), "black"), pic.shape(box(24, 30, 4, 2), "black")  # feet of the set
    neck(pic, 13, 32)
    return pic, (17, 12)


def camera_head():
    pic = Pic(36, 30)
    pic.shape(rounded(2, 4, 24, 18, 2), "black")                        # the body
    pic.shape(box(8, 0, 10, 5), "black")                                # the top handle
    pic.shape(rounded(24, 6, 8, 14, 2), "black")                        # the lens barrel
    pic.shape(disc(32, 13, 4.5), ("glass-light", "water", "water-shade"))  # the lens
    pic.set(31, 11, "white")
    pic.set(7, 8, "blood"), pic.set(8, 8, "tomato")                    # the recording light
    for x in range(5, 20, 3):
        pic.paint(x, 17, "steel")
    neck(pic, 10, 22, 8, 8)
    return pic, (15, 14)


def clock_head():
    pic = Pic(32, 36)
    pic.shape(disc(8, 3, 3.2), "gold"), pic.shape(disc(24, 3, 3.2), "gold")   # two bells
    pic.shape(disc(16, 17, 14), "gold")                                 # the case
    pic.shape(disc(16, 17, 11), ("white", "white", "snow"), outline=False)
    for (x, y) in ((16, 8), (25, 17), (16, 26), (7, 17), (22, 11), (10, 11), (22, 23), (10, 23)):
        pic.set(x, y, "ink")                                            # the hours
    for k in range(6):
        pic.set(16, 17 - k, "ink")                                      # the hands: ten past
    for k in range(5):
        pic.set(16 + k, 17 - k // 2, "blood")
    pic.set(16, 17, "gold")
    neck(pic, 12, 31, 8, 5)
    return pic, (16, 15)


def chainsaw_head():
    pic = Pic(48, 28)
    pic.shape(rounded(0, 4, 20, 18, 4), "fire")                         # the motor housing
    pic.shape(box(4, 0, 10, 5), "black")                                # the handle
    pic.shape(rounded(18, 9, 30, 8, 3), "steel")                        # the guide bar
    for x in range(18, 48, 2):                                          # the chain's teeth
        pic.set(x, 8, "outline"), pic.set(x + 1, 17, "outline")
    pic.set(6, 10, "ink"), pic.set(7, 10, "ink"), pic.set(12, 10, "ink"), pic.set(13, 10, "ink")  # vents as eyes
    neck(pic, 6, 22, 8, 6)
    return pic, (10, 14)


def gun_head():
    pic = Pic(40, 30)
    pic.shape(rounded(2, 6, 22, 16, 3), "olive")                        # the turret
    pic.shape(rounded(6, 0, 12, 7, 2), "olive")                         # its hatch
    pic.shape(box(22, 8, 18, 4), "black"), pic.shape(box(22, 15, 18, 4), "black")  # two barrels
    pic.shape(box(8, 10, 10, 4), "black")                               # the sight slit
    pic.set(15, 11, "blood"), pic.set(16, 11, "tomato")
    neck(pic, 9, 22, 8, 8)
    return pic, (13, 14)


def fan_head():
    pic = Pic(34, 38)
    pic.shape(disc(17, 16, 15), "steel")                                # the cage
    pic.shape(disc(17, 16, 12.5), ("glass-light", "water", "water-shade"), outline=False)
    for k in range(-12, 13, 4):                                         # the cage's wires
        for y in range(4, 29):
            pic.paint(17 + k, y, "steel-shade")
    pic.shape(disc(17, 16, 3), "steel")
    pic.shape(box(15, 30, 4, 6), "steel")                               # the stand
    neck(pic, 13, 34, 8, 4)
    return pic, (17, 14)


def fan_blades():
    """The fan that turns in the cage: three blades round a hub."""
    pic = Pic(24, 24)
    for (cx, cy) in ((12, 5), (18.5, 16), (5.5, 16)):
        pic.shape(ellipse(cx, cy, 4, 4), "blue")
    pic.shape(disc(12, 12, 3), "steel")
    return pic


def speaker_head():
    pic = Pic(30, 38)
    pic.shape(rounded(1, 0, 28, 32, 2), "black")                        # the cabinet
    pic.shape(disc(15, 9, 5), "steel"), pic.shape(disc(15, 9, 2.5), "black")     # the tweeter
    pic.shape(disc(15, 22, 8), "steel"), pic.shape(disc(15, 22, 5), "black")     # the woofer
    pic.set(14, 21, "shadow"), pic.set(15, 21, "shadow")
    neck(pic, 11, 32, 8, 6)
    return pic, (15, 16)


def violet_sword():
    pic = Pic(8, 52)
    pic.shape(box(2, 0, 4, 40), ("candy", "violet", "violet-shade"))   # the blade, point up
    pic.shape(box(0, 40, 8, 3), "gold")                                 # the guard
    pic.shape(box(2, 43, 4, 9), "black")                                # the grip
    return pic


def mounted_gun():
    """A gun built into a titan's head, shoulder or arm: a block and a barrel to the right."""
    pic = Pic(24, 9)
    pic.shape(rounded(0, 0, 10, 9, 2), "iron")
    pic.shape(box(9, 2, 15, 5), "black")
    pic.paint(3, 2, "iron-light")
    return pic


def hammer():
    pic = Pic(18, 34)
    pic.shape(box(7, 10, 4, 24), "wood")                                # the haft
    pic.shape(rounded(0, 0, 18, 12, 2), "iron")                         # the head
    pic.paint(2, 2, "iron-light"), pic.paint(3, 2, "iron-light")
    return pic


def saw_blade(length=26):
    pic = Pic(length, 8)
    pic.shape(rounded(0, 1, length, 6, 3), "steel")
    for x in range(0, length, 2):
        pic.set(x, 0, "outline"), pic.set(x + 1, 7, "outline")
    return pic


def speaker_wings():
    """The loudspeaker titan's jet boots' glow is particles; its back carries two small jet tubes."""
    pic = Pic(10, 20)
    pic.shape(rounded(0, 0, 10, 16, 3), "steel")
    pic.shape(box(2, 16, 6, 4), "iron")
    return pic


def main():
    gun = mounted_gun()
    t = Titan("TitanTiviMan", "violet", tie="gold")
    t.head(*tv_head())
    t.save([("violetSword", violet_sword(), (4, 5)), ("lightCone", light_cone(), (0, 20))])
    t = Titan("TitanCameraMan", "stone")
    t.head(*camera_head())
    t.save([("hammer", hammer(), (9, 2))])
    t = Titan("TitanClockMan", "wood", tie="cloth-navy")
    t.head(*clock_head())
    t.save([("gun", gun, (4, 4.5))])
    t = Titan("TitanChainsawRex", "olive", shirt="fire-light", tie="fire")
    t.head(*chainsaw_head())
    t.save([("saw", saw_blade(), (0, 4))])
    t = Titan("TitanGunMan", "navy", tie="blood")
    t.head(*gun_head())
    t.save([("gun", gun, (4, 4.5))])
    t = Titan("TitanFanMan", "blue", tie="cloth-navy")
    t.head(*fan_head())
    t.save([("fan", fan_blades(), None), ("gun", gun, (4, 4.5)), ("sword", violet_sword(), (4, 5))])
    t = Titan("TitanSpeakerMan", "black", tie="candy")
    t.head(*speaker_head())
    t.save([("gun", gun, (4, 4.5)), ("jets", speaker_wings(), None)])


BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def light_cone():
    """The TV titan's flash: a wide fan of light thrown forward from the screen, dense at the screen and
    thinning out along its length in an ordered dither (solid pixels: the flash's fade is its colour's)."""
    pic = Pic(60, 40)
    for x in range(60):
        half = 4 + x * 16 // 60
        density = max(0.1, 1 - x / 60)
        for y in range(20 - half, 20 + half):
            if (BAYER[y % 4][x % 4] + 0.5) / 16 < density:
                pic.set(x, y, "white")
    return pic


if __name__ == "__main__":
    main()
