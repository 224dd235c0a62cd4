#!/usr/bin/env python3
"""Draws the toilet creatures, facing right: a white bowl with its cistern behind, and the cheeky bald head
that pokes out of it on a long neck (plain, in a police cap, or as a wild-haired scientist). Deterministic:
run it again after a change and commit what it writes.
python3 draw_toilets.py   (from this folder)"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, Sheet, box, disc, ellipse, grow, line, rounded  # noqa: E402

PORCELAIN = ("white", "snow", "snow-shade")


def bowl():
    """44 x 40: the cistern at the back (left), the seat and the bowl on its foot in front."""
    pic = Pic(44, 40)
    pic.shape(rounded(2, 4, 14, 22, 2), PORCELAIN)              # cistern
    pic.shape(rounded(0, 1, 18, 4, 1), PORCELAIN)               # its lid
    pic.shape(rounded(20, 32, 14, 6, 1) | rounded(15, 36, 24, 4, 1), PORCELAIN)   # the foot, flared
    pic.shape(ellipse(27, 27, 16, 9) - box(0, 0, 44, 20), PORCELAIN)   # the bowl under the seat
    pic.shape(rounded(9, 18, 35, 5, 2), ("white", "white", "snow"))    # the seat
    for x in range(13, 41):                                      # the dark opening behind the seat
        pic.paint(x, 19, "shadow")
    for x in range(13, 42):
        pic.paint(x, 22, "snow-shade")
    for (x, y) in ((16, 8), (17, 8), (18, 8), (17, 9), (18, 9)):    # the flush lever
        pic.set(x, y, "steel")
    pic.set(19, 9, "outline")
    for y in range(24, 33):                                      # a glint down the bowl
        pic.paint(17 + (y - 24) // 3, y, "white")
    return pic


def face(pic, ox, oy):
    """A bald, grinning face looking right: brows up, eyes wide, a big toothy grin and an ear behind."""
    pic.shape(ellipse(ox + 10, oy + 11, 9, 10), "skin")
    pic.shape(ellipse(ox + 2.5, oy + 11.5, 2.2, 3), "skin")      # the ear
    for (x, y) in ((ox + 8, oy + 5), (ox + 9, oy + 4), (ox + 10, oy + 4), (ox + 13, oy + 4), (ox + 14, oy + 4),
                   (ox + 15, oy + 5)):
        pic.paint(x, y, "shadow")                                 # raised brows
    for ex in (ox + 9, ox + 14):                                  # wide eyes, pupils to the front
        for (x, y) in box(ex, oy + 7, 3, 3):
            pic.paint(x, y, "white")
        pic.paint(ex + 2, oy + 8, "ink")
        pic.paint(ex + 2, oy + 9, "ink")
    pic.paint(ox + 17, oy + 11, "skin-shade")                    # the nose
    pic.paint(ox + 18, oy + 11, "skin-shade")
    pic.paint(ox + 17, oy + 12, "skin-shade")
    for x in range(ox + 9, ox + 18):                              # the grin, teeth on top
        pic.paint(x, oy + 14, "ink")
        pic.paint(x, oy + 15, "white" if x % 2 else "snow")
        pic.paint(x, oy + 16, "blood")
    pic.paint(ox + 8, oy + 13, "ink")
    pic.paint(ox + 18, oy + 13, "ink")
    for x in range(ox + 10, ox + 17):
        pic.paint(x, oy + 17, "ink")
    pic.paint(ox + 5, oy + 4, "skin-light")                       # the shine on the pate
    pic.paint(ox + 6, oy + 3, "skin-light")


def head_plain():
    pic = Pic(22, 22)
    face(pic, 1, 1)
    return pic


def head_police():
    pic = Pic(24, 24)
    face(pic, 1, 3)
    pic.shape(rounded(2, 0, 18, 6, 2), "navy")                   # the cap
    pic.shape(box(12, 5, 11, 2), "black")                         # its peak
    for (x, y) in ((9, 2), (10, 2), (9, 3), (10, 3)):
        pic.set(x, y, "gold")                                     # the badge
    return pic


def head_scientist():
    pic = Pic(26, 22)
    hair = Pic(26, 22)
    for (cx, cy, r) in ((3, 8, 3), (2, 13, 3), (5, 4, 3), (21, 5, 2.5), (4, 17, 2.5)):
        hair.shape(disc(cx, cy, r), ("white", "snow", "stone-light"))
    pic.blit(hair, 0, 0)
    face(pic, 3, 1)
    for ex in (12, 17):                                           # round glasses
        for (x, y) in box(ex - 1, 7, 5, 1) | box(ex - 1, 11, 5, 1) | box(ex - 1, 7, 1, 5) | box(ex + 3, 7, 1, 5):
            pic.set(x, y, "outline")
    pic.set(15, 9, "outline")
    return pic


def neck():
    pic = Pic(8, 18)
    pic.shape(rounded(0, 0, 8, 18, 2), "skin")
    for y in (5, 11):                                             # creases
        for x in range(2, 6):
            pic.paint(x, y, "skin-shade")
    return pic


def laser_round():
    pic = Pic(12, 4)
    for x in range(12):
        pic.set(x, 1, "tomato-light" if x > 2 else "tomato", 1.0 if x > 1 else 0.6)
        pic.set(x, 2, "white" if x > 4 else "tomato-light", 1.0 if x > 1 else 0.6)
    for x in range(3, 11):
        pic.set(x, 0, "blood", 0.5)
        pic.set(x, 3, "blood", 0.5)
    return pic


def jetpack():
    """Two steel tanks strapped to the cistern's back, with their nozzles below."""
    pic = Pic(14, 26)
    for x0 in (0, 7):
        pic.shape(rounded(x0, 0, 7, 20, 3), "steel")
        pic.shape(box(x0 + 1, 20, 5, 4), "iron")
        pic.paint(x0 + 2, 3, "blood")
        pic.paint(x0 + 2, 4, "blood")
    pic.shape(box(0, 9, 14, 3), "black")                             # the strap
    pic.set(6, 10, "gold")
    return pic


def rocket_gun():
    """A short olive launch tube on a pivot, muzzle to the right."""
    pic = Pic(16, 6)
    pic.shape(rounded(0, 0, 16, 6, 1), "olive")
    pic.shape(box(13, 0, 3, 6), "black")
    pic.paint(4, 1, "grass-light")
    pic.paint(5, 1, "grass-light")
    return pic


def hockey_mask():
    """A white hockey mask with breathing holes, worn over the face."""
    pic = Pic(14, 18)
    pic.shape(ellipse(7, 9, 6.5, 8.5), ("white", "white", "snow"))
    for (x, y) in ((3, 6), (4, 6), (9, 6), (10, 6)):
        pic.paint(x, y, "ink")                                      # the eye holes
    for (x, y) in ((4, 11), (7, 11), (10, 11), (5, 14), (8, 14), (7, 3)):
        pic.paint(x, y, "stone")                                    # breathing holes
    for (x, y) in ((2, 9), (11, 9), (6, 16)):
        pic.paint(x, y, "blood")                                    # red chevrons
    return pic


def claw():
    """A gloved arm ending in three long steel blades, reaching forward."""
    pic = Pic(22, 8)
    pic.shape(rounded(0, 2, 9, 5, 2), "fire")
    for y in (1, 4, 7):
        for x in range(9, 22 - abs(y - 4)):
            pic.set(x, y, "steel-light" if x % 3 else "steel")
    return pic


def saw():
    pic = Pic(20, 7)
    pic.shape(rounded(0, 1, 20, 5, 2), "steel")
    for x in range(0, 20, 2):
        pic.set(x, 0, "outline")
        pic.set(x + 1, 6, "outline")
    return pic


def mech_leg():
    """16 x 34: one of the scientist toilet's stalking legs, hip at the top, a knee bent back, a foot pad."""
    pic = Pic(16, 34)
    pic.shape(grow(line(8, 4, 5, 16), 2), "steel")               # the thigh
    pic.shape(grow(line(5, 16, 8, 28), 2), "steel")              # the shin
    pic.shape(rounded(1, 28, 14, 5, 2), "iron")                   # the foot pad
    for y in range(7, 14):
        pic.paint(7 - (y - 7) // 4, y, "fire")                    # hydraulic lines
    for y in range(19, 26):
        pic.paint(6 + (y - 19) // 3, y, "fire")
    pic.shape(disc(5.5, 16.5, 3), "iron")                         # the knee
    pic.shape(disc(8, 4, 3.8), "iron")                            # the hip
    pic.set(8, 4, "gold")
    pic.set(5, 16, "gold")
    return pic


def claw_arm():
    """28 x 10: a steel arm on a piston, ending in the fixed lower jaw of a pincer (the upper one moves)."""
    pic = Pic(28, 10)
    pic.shape(rounded(0, 3, 16, 5, 2), "steel")                    # the arm
    pic.shape(box(3, 4, 9, 2), ("fire-light", "gold", "wood"), outline=False)   # its piston rod
    pic.shape(rounded(14, 2, 6, 7, 2), "iron")                    # the wrist
    pic.shape(grow(line(19, 7, 26, 6), 0) | grow(line(19, 8, 25, 8), 0) | box(19, 6, 3, 3), "steel")
    pic.set(27, 6, "outline")                                     # the lower jaw's point
    return pic


def claw_jaw():
    """10 x 5: the pincer's upper jaw, hooked down at its point."""
    pic = Pic(10, 5)
    pic.shape(box(0, 1, 7, 3) | box(7, 2, 2, 3), "steel")
    pic.set(9, 4, "outline")
    return pic


def saw_disc():
    """16 x 16: a circular saw blade with its teeth and hub."""
    pic = Pic(16, 16)
    pic.shape(disc(8, 8, 7), ("steel-light", "steel-light", "steel"))
    for k in range(12):                                           # the teeth, raked one way
        a = k * math.pi / 6
        pic.set(round(8 + 7.4 * math.cos(a) - 0.5), round(8 + 7.4 * math.sin(a) - 0.5), "outline")
    for (x, y) in ((4, 7), (5, 5), (11, 10), (10, 12)):
        pic.paint(x, y, "steel-shade")                            # the blade's sheen
    pic.shape(disc(8, 8, 2.2), "tomato")                          # the hub
    return pic


def speaker_horn():
    """12 x 14: a lab loudspeaker on a stalk, its horn facing forward."""
    pic = Pic(12, 14)
    pic.shape(box(1, 8, 3, 6), "iron")                            # the stalk
    pic.shape({(x, y) for x in range(2, 12) for y in range(0, 12)
               if abs(y - 5.5) <= 1.5 + (x - 2) * 0.45}, "violet")    # the horn, widening forward
    for y in range(2, 10):
        pic.paint(10, y, "ink")                                   # its dark mouth
    pic.paint(3, 5, "candy")
    return pic


def main():
    sheet = Sheet()
    b = bowl()
    sheet.add("bowl", b)
    heads = {"head": head_plain(), "headPolice": head_police(), "headScientist": head_scientist()}
    for name, pic in heads.items():
        sheet.add(name, pic)
    n = neck()
    sheet.add("neck", n)
    sheet.add("laserRound", laser_round())
    jet, tube = jetpack(), rocket_gun()
    sheet.add("jetpack", jet)
    sheet.add("rocketGun", tube, (4, 3))
    sheet.add("mask", hockey_mask())
    sheet.add("claw", claw(), (2, 4))
    sheet.add("saw", saw(), (0, 3.5))
    leg, arm, jaw, blade, horn = mech_leg(), claw_arm(), claw_jaw(), saw_disc(), speaker_horn()
    sheet.add("mechLeg", leg, (8, 30))
    sheet.add("clawArm", arm, (1, 5))
    sheet.add("clawJaw", jaw, (1, 2.5))
    sheet.add("sawDisc", blade)
    sheet.add("speaker", horn, (2.5, 0))
    sheet.save(os.path.join(HERE, "toilets"))
    # The icons: a bowl with its head out, and the hydra with three.
    icon = Pic(44, 58)
    icon.blit(n, 26, 16)
    icon.blit(b, 0, 18)
    icon.blit(heads["head"], 19, 0)
    icon.save(os.path.join(HERE, "ToiletMonster_icon"))
    hydra = Pic(56, 62)
    for (x, y) in ((16, 20), (27, 16), (38, 20)):
        hydra.blit(n, x, y)
    hydra.blit(b, 6, 22)
    for (x, y) in ((6, 6), (19, 0), (32, 6)):
        hydra.blit(heads["head"], x, y)
    hydra.save(os.path.join(HERE, "ToiletHydra_icon"))
    cop = Pic(50, 62)
    cop.blit(jet, 0, 26)
    cop.blit(n, 28, 18)
    cop.blit(b, 4, 22)
    for y in (30, 36):
        cop.blit(tube, 34, y)
    cop.blit(heads["headPolice"], 20, 0)
    cop.save(os.path.join(HERE, "SkibidiPoliceJetpack_icon"))
    masked = Pic(60, 58)
    masked.blit(n, 28, 16)
    masked.blit(b, 2, 18)
    masked.blit(claw(), 38, 30)
    masked.blit(saw(), 36, 42)
    masked.blit(heads["headScientist"], 18, 0)
    masked.blit(hockey_mask(), 27, 2)
    masked.blit(tube, 6, 14)
    masked.save(os.path.join(HERE, "JasonVoorheesToilet_icon"))
    walker = Pic(68, 80)
    walker.blit(leg.darkened(), 10, 44)
    walker.blit(horn, 4, 12)
    walker.blit(n, 28, 18)
    walker.blit(b, 2, 22)
    walker.blit(leg, 26, 44)
    walker.blit(arm, 38, 34)
    walker.blit(jaw, 57, 32)
    walker.blit(blade, 50, 38)
    walker.blit(heads["headScientist"], 18, 2)
    walker.save(os.path.join(HERE, "ScientistSkibidi_icon"))


if __name__ == "__main__":
    main()
