#!/usr/bin/env python3
"""Draws the four syringes standing needle-up (the needle is the item's top), each with its own liquid and
label. Deterministic: run it again after a change and commit what it writes.   python3 draw_syringes.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, box  # noqa: E402

W, H = 9, 34


def syringe(name, liquid, mark):
    p = Pic(W, H)
    p.shape(box(3, 0, 3, 8), "steel")                 # the needle and its hub
    p.px[0][3] = None
    p.px[0][5] = None
    p.shape(box(1, 7, 7, 3), "steel")                 # the collar
    p.shape(box(1, 9, 7, 16), "glass")                # the barrel
    p.shape(box(2, 13, 5, 11), liquid, outline=False)  # its contents, below the air bubble
    for y in (12, 16, 20):                           # the scale marks
        p.set(1, y, "ink")
        p.set(2, y, "ink")
    p.shape(box(0, 24, 9, 2), "steel")                # finger grip
    p.shape(box(3, 25, 3, 6), "iron")                 # plunger rod
    p.shape(box(1, 30, 7, 3), "iron")                 # plunger head
    for (x, y, c) in mark:
        p.set(x, y, c)
    p.save(os.path.join(HERE, name))


if __name__ == "__main__":
    syringe("SyringeAcid", "acid", [(4, 17, "grass-shade"), (3, 19, "grass-shade"), (5, 21, "grass-shade")])
    syringe("SyringeDead", "black", [(3, 17, "bone"), (5, 17, "bone"), (4, 18, "bone"), (4, 20, "bone"),
                                     (3, 20, "bone"), (5, 20, "bone")])
    syringe("SyringeZombie", "olive", [(3, 16, "blood"), (4, 17, "blood"), (5, 19, "blood"), (4, 21, "blood")])
    syringe("SyringeRevive", "red", [(4, 16, "white"), (3, 17, "white"), (4, 17, "white"), (5, 17, "white"),
                                     (4, 18, "white")])
