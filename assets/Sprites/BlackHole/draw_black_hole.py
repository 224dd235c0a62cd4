#!/usr/bin/env python3
"""Draws the black-hole bomb and the black hole it leaves as pixel art (100 px a unit) in the shared
palette: the bomb, a heavy steel ball banded with a violet window onto a swirl, under a cap with a lamp;
the hole's core, a black disc behind a glowing rim; and its disc, two arms of a spiral that the black hole
turns. Light from the upper left. Deterministic: run it again after a change and commit what it writes.
    python3 draw_black_hole.py   (from this folder)"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, box, disc, rounded, save  # noqa: E402


def bomb():
    """A steel ball 24 px across with a violet band that shows a little whirl, a cap and its lamp."""
    p = Pic(26, 32)
    ball = disc(13, 19, 12.4)
    p.shape(ball, "iron")
    band = {(x, y) for (x, y) in ball if 15 <= y <= 23 and p.get(x, y) != "outline"}
    for (x, y) in band:  # the window onto the whirl inside
        if y in (15, 23):
            p.set(x, y, "outline")
        else:
            a = math.atan2(y + 0.5 - 19, (x + 0.5 - 13) * 0.5)
            r = math.hypot((x + 0.5 - 13) / 12, (y + 0.5 - 19) / 4)
            swirl = (a * 2 + r * 7) % (2 * math.pi)
            p.set(x, y, "candy" if swirl < 1.0 else "violet" if swirl < 3.2 else "violet-shade")
    for (x, y) in disc(13, 19, 2.2):  # the dark eye of the whirl
        if (x, y) in band and p.get(x, y) != "outline":
            p.set(x, y, "ink")
    for (x, y) in ((6, 10), (7, 9), (8, 8), (5, 12)):  # shine on the steel
        p.paint(x, y, "steel-light")
    p.shape(rounded(8, 3, 10, 5, 1), "steel")  # the cap
    p.shape(box(11, 0, 4, 4), "iron")
    p.set(12, 1, "candy")  # its lamp
    p.set(13, 1, "violet")
    return p


def core():
    """The hole itself, 48 px: black all through, ringed by a violet glow that brightens to its edge."""
    p = Pic(48, 48)
    c = 24
    for (x, y) in disc(c, c, 23.5):
        r = math.hypot(x + 0.5 - c, y + 0.5 - c)
        if r < 17:
            p.set(x, y, "outline")
        elif r < 19:
            p.set(x, y, "ink")
        elif r < 20.5:
            p.set(x, y, "white")
        elif r < 22:
            p.set(x, y, "candy", 0.85)
        else:
            p.set(x, y, "violet", 0.55)
    return p


def swirl_disc():
    """The disc of what is being swallowed, 128 px: two spiral arms winding in, violet at their tails,
    pink and white where they meet the core."""
    p = Pic(128, 128)
    c = 64
    for arm in (0, math.pi):
        for k in range(900):
            t = k / 900
            a = arm + t * 2.6 * math.pi
            r = 62 * (1 - t) + 18 * t
            x, y = c + r * math.cos(a), c + r * math.sin(a)
            width = 1.2 + 4.5 * t
            colour, alpha = ("violet-shade", 0.55) if t < 0.35 else ("violet", 0.75) if t < 0.7 else ("candy", 0.9)
            for (px, py) in disc(x, y, width):
                if p.get(px, py) is None or t > 0.7:
                    p.set(px, py, colour, alpha)
    for (x, y) in disc(c, c, 26):  # a faint haze round the core
        if p.get(x, y) is None:
            p.set(x, y, "violet-shade", 0.45)
    return p


def main():
    save(bomb(), HERE, "BlackholeBomb")
    save(core(), HERE, "BlackHole")
    save(swirl_disc(), HERE, "BlackHoleDisc")


if __name__ == "__main__":
    main()
