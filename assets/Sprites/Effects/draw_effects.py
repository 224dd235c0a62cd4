#!/usr/bin/env python3
"""Draws the body effects: blood drops (red and the bug's green), four blood splashes, a flame, frost, melt
drips of plastic and snow. Cartoonish rather than gory. Deterministic: the splashes come from a fixed
seed; run it again after a change and commit what it writes.   python3 draw_effects.py"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, disc, ellipse  # noqa: E402


def drop(name, base, shade, light):
    p = Pic(5, 7)
    cells = disc(2.5, 4.5, 2.5) | {(2, 0), (2, 1), (1, 2), (2, 2), (3, 2)}
    for (x, y) in cells:
        p.set(x, y, base)
    for (x, y) in ((3, 5), (2, 6), (3, 6), (4, 5)):
        p.paint(x, y, shade)
    p.paint(1, 3, light)
    p.save(os.path.join(HERE, name))


def splash(name, seed, size, base="blood", shade="blood-shade"):
    rnd = random.Random(seed)
    p = Pic(size, size)
    c = size / 2
    cells = disc(c, c, size * 0.22)
    for _ in range(7):  # blobs thrown out from the middle
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(size * 0.18, size * 0.4)
        cells |= disc(c + math.cos(a) * d, c + math.sin(a) * d, rnd.uniform(1.2, size * 0.1))
        for k in range(int(d)):  # and the streak that joins them
            cells |= disc(c + math.cos(a) * k, c + math.sin(a) * k, 0.9)
    for (x, y) in cells:
        p.set(x, y, base)
    for (x, y) in cells:
        if (x + 1, y + 1) not in cells:
            p.set(x, y, shade)
    p.save(os.path.join(HERE, name))


def flame():
    p = Pic(9, 13)
    for (x, y) in ellipse(4.5, 8.5, 4.2, 4.5) | ellipse(4.5, 5, 2.2, 4) | {(4, 0), (4, 1), (5, 1)}:
        p.set(x, y, "fire-shade")
    for (x, y) in ellipse(4.5, 9, 3, 3.5) | ellipse(4.5, 6, 1.4, 3):
        p.set(x, y, "fire")
    for (x, y) in ellipse(4.5, 10, 1.6, 2):
        p.set(x, y, "fire-light")
    p.save(os.path.join(HERE, "flame"))
    smoke = Pic(8, 8)
    for (x, y) in disc(4, 4, 3.8):
        smoke.set(x, y, "stone")
    for (x, y) in disc(3, 3, 2):
        smoke.set(x, y, "stone-light")
    smoke.save(os.path.join(HERE, "smoke"))


def frost():
    """A frost texture laid over frozen limbs, cut to the limb's shape at 5 texture pixels a limb pixel."""
    rnd = random.Random(7)
    n = 100
    p = Pic(n, n)
    for y in range(n):
        for x in range(n):
            p.set(x, y, "glass-light" if rnd.random() < 0.55 else "glass")
    for _ in range(26):  # crystals: short bright strokes in three directions
        x, y = rnd.randrange(n), rnd.randrange(n)
        dx, dy = rnd.choice(((1, 0), (1, 1), (1, -1)))
        for k in range(rnd.randint(5, 12)):
            p.set((x + dx * k) % n, (y + dy * k) % n, "white")
    for _ in range(120):
        p.set(rnd.randrange(n), rnd.randrange(n), "snow")
    path = os.path.join(HERE, "..", "..", "Other", "freeze")
    p.save(path)


def drips():
    for name, base, light in (("plasticDrip", "glass", "glass-light"), ("meltDrip", "water", "glass-light")):
        p = Pic(3, 5)
        for (x, y) in ((1, 0), (1, 1), (0, 2), (1, 2), (2, 2), (0, 3), (1, 3), (2, 3), (1, 4)):
            p.set(x, y, base)
        p.set(0, 2, light)
        p.save(os.path.join(HERE, name))


if __name__ == "__main__":
    drop("bloodDrop", "blood", "blood-shade", "tomato")
    drop("greenBloodDrop", "acid", "grass", "fire-light")
    for k, (seed, size) in enumerate(((3, 26), (11, 22), (19, 30), (23, 24))):
        splash(f"bloodSplash{k + 1}", seed, size)
    splash("greenSplash", 5, 24, "acid", "grass")
    flame()
    frost()
    drips()
