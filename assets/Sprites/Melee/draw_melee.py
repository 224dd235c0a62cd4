#!/usr/bin/env python3
"""Draws the striking melee weapons and the saws, 100 px a unit, in the shared palette: the long ones
standing head-up (the head is the item's top, its grip below), the chainsaw lying with its bar to the
right. The moving parts (the chain, the saw disc) are drawings of their own. Each item's drawing is its
icon. Deterministic: run it again after a change and commit what it writes.
    python3 draw_melee.py   (from this folder)"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, box, disc, rounded  # noqa: E402

def save(name, pic):
    pic.save(os.path.join(HERE, name))


def axe():
    """A woodsman's axe: a long ash handle and a steel head whose bright edge faces right."""
    p = Pic(19, 45)
    p.shape(box(6, 0, 4, 45), "wood")                      # the handle
    head = set()
    for y in range(1, 15):
        reach = 8 + (2 if 3 <= y <= 11 else 0)              # the bit flares toward the edge
        head |= {(x, y) for x in range(5, 5 + reach)}
    head |= {(x, y) for y in range(4, 12) for x in range(15, 19) if abs(y - 7.5) < 4.5 - (x - 15)}
    p.shape(head, "steel")
    for y in range(3, 13):
        p.paint(16 if 4 < y < 11 else 15, y, "steel-light")  # the honed edge
    p.shape(box(3, 3, 3, 8), "iron")                       # the poll behind the eye
    p.shape(box(6, 42, 4, 3), "iron")                      # the butt
    save("Axe", p)


def baseball_bat():
    """A round wooden bat: a domed end, the barrel at its thickest just below it, then one long, even taper
    down to a thin taped handle that ends in a flared knob."""
    p = Pic(11, 60)

    def width(y):
        if y < 4:
            return (5, 7, 8, 9)[y]                           # the domed end
        if y < 8:
            return 9
        if y < 46:
            return round(9 - 6 * ((y - 8) / 38) ** 0.8)      # one long taper, a pixel at a time
        return 3

    def span(y):
        w = width(y)
        left = (11 - w + 1) // 2
        return left, left + w

    bat = set()
    for y in range(0, 55):
        left, right = span(y)
        bat |= {(x, y) for x in range(left, right)}
    p.shape(bat, "wood")
    knob = {(x, y) for y in range(54, 60) for x in range(11) if abs(x + 0.5 - 5.5) <= (1.5, 2.5, 3.5, 3.5, 3.5, 2.5)[y - 54]}
    p.shape(knob, "wood")                                  # the knob, wider than the handle
    for y in range(45, 54):                                # grip tape, wound round
        for x in range(4, 7):
            p.paint(x, y, "ink" if (x + y) % 3 else "shadow")
    for y in range(2, 44):                                 # the round barrel's shine and shade
        left, right = span(y)
        if right - left >= 5:
            p.paint(left + 1, y, "wood-light")
            p.paint(right - 2, y, "wood-shade")
    save("BaseballBat", p)


def aquila():
    """A throwing axe: a short handle and a curved, bearded head with a spike behind."""
    p = Pic(21, 34)
    p.shape(box(8, 2, 4, 32), "wood")
    head = set()
    for y in range(0, 16):
        reach = 6 + int(4 * math.sin(math.pi * y / 15))    # a crescent edge
        head |= {(x, y) for x in range(10, 11 + reach)}
    p.shape(head, "steel")
    for y in range(1, 15):
        reach = 6 + int(4 * math.sin(math.pi * y / 15))
        p.paint(9 + reach, y, "steel-light")
    p.shape({(x, y) for y in range(5, 10) for x in range(2, 9) if abs(y - 7) <= (x - 2) / 3}, "iron")  # the spike
    for y in range(22, 32, 3):
        p.paint(9, y, "blood")                             # a leather wrap
        p.paint(10, y, "blood")
    save("Aquila", p)


def power_hammer():
    """A war hammer of a storm god: a short wound handle under a heavy iron block bound in gold."""
    p = Pic(27, 45)
    p.shape(box(10, 16, 7, 29), "wood")                    # the handle
    for y in range(19, 42, 3):
        p.paint(11, y, "wood-light")
        p.paint(15, y + 1, "wood-shade")
    p.shape(box(0, 0, 27, 17), "iron")                     # the head
    p.shape(box(0, 6, 27, 5), "gold")                      # its band
    for (x, y) in ((4, 8), (13, 8), (22, 8)):
        p.set(x, y, "water")                               # storm studs
    p.shape(box(9, 42, 9, 3), "gold")                      # the pommel
    save("PowerHammer", p)


def wukong_staff():
    """A monkey king's staff: a long red-lacquered pole capped with gold at both ends."""
    p = Pic(9, 120)
    p.shape(box(2, 0, 5, 120), "red")
    for y0 in (0, 108):
        p.shape(box(1, y0, 7, 12), "gold")
        for y in range(y0 + 3, y0 + 11, 3):
            p.paint(2, y, "fire-shade")
            p.paint(6, y, "fire-shade")
    save("WukongStaff", p)


def chainsaw():
    """A chainsaw lying bar to the right: an orange motor body with a top handle and a pull cord, and
    a long bar that the chain runs round (drawn apart, so that it can run)."""
    p = Pic(60, 22)
    p.shape(rounded(0, 4, 24, 18, 3), "fire")              # the motor body
    p.shape(box(2, 0, 18, 3) | box(2, 0, 3, 7) | box(17, 0, 3, 7), "black")  # the top handle
    for x in range(4, 20, 3):
        p.paint(x, 12, "fire-shade")                        # cooling fins
        p.paint(x, 13, "fire-shade")
    p.shape(box(24, 9, 36, 9), "steel")                    # the bar
    p.shape(disc(57, 13.5, 3), "steel")
    save("Chainsaw", p)
    chain = Pic(38, 13)
    for x in range(0, 36):
        if x % 3 != 2:
            chain.set(x, 0, "iron-shade")
            chain.set(x, 12, "iron-shade")
        if x % 3 == 0:
            chain.set(x, 1, "steel-light")                  # the cutting teeth
            chain.set(x, 11, "steel-light")
    for y in range(1, 12):
        chain.set(36 + (0 if 3 < y < 9 else -1), y, "iron-shade")
    save("ChainsawChain", chain)


def spike_saw():
    """A round spiked saw on a long handle: a wooden haft, a steel fork and the toothed disc (apart)."""
    p = Pic(9, 62)
    p.shape(box(3, 20, 3, 42), "wood")
    p.shape(box(1, 18, 7, 4), "iron")                      # the fork
    for y in range(44, 60, 3):
        p.paint(4, y, "ink")
    save("SpikeSaw", p)
    disc_pic = Pic(27, 27)
    teeth = set()
    for (x, y) in disc(13.5, 13.5, 13.5):
        ang = math.atan2(y + 0.5 - 13.5, x + 0.5 - 13.5)
        r = math.hypot(y + 0.5 - 13.5, x + 0.5 - 13.5)
        if r <= 10.5 or (math.sin(ang * 12) > 0.2 and r <= 13.5):
            teeth.add((x, y))
    disc_pic.shape(teeth, "steel")
    disc_pic.shape(disc(13.5, 13.5, 3), "iron")            # the hub
    for k in range(6):
        a = k * math.pi / 3
        disc_pic.paint(round(13 + 7 * math.cos(a)), round(13 + 7 * math.sin(a)), "steel-shade")
    save("SpikeSawDisc", disc_pic)
    # The cell's icon: the disc on its fork as the item stands, since the haft alone says nothing.
    icon = Pic(27, 64)
    icon.blit(p, 9, 2)
    icon.blit(disc_pic, 0, 1)
    save("SpikeSawIcon", icon)


if __name__ == "__main__":
    axe()
    baseball_bat()
    aquila()
    power_hammer()
    wukong_staff()
    chainsaw()
    spike_saw()
