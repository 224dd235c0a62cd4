#!/usr/bin/env python3
"""Draws the worn blasters and the flying weapons as pixel art (100 px a unit) in the shared palette: the
camera, the eye laser's visor, the TV, the octopus of TVs, the gauntlet, the thunder hammer, the whistling
arrow and the magic book (closed and open), with the lightning, the TV's light and the lightning ball they
strike with. Written as SVGs of whole-pixel rectangles beside this script. Deterministic: run it again after a
change and commit what it writes.   python3 draw_blasters.py   (from this folder)"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
import pixelart  # noqa: E402
from pixelart import box, disc, ellipse, line, rounded  # noqa: E402

Pic = pixelart.saver(HERE)


def outline_only(p, cells, c="outline"):
    for (x, y) in cells:
        if any((x + dx, y + dy) not in cells for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
            p.set(x, y, c)


# ---- worn on the head and the chest

def camera():  # a boxy video camera seen from the side, its lens to the right, a film reel on top
    p = Pic(24, 20)
    p.shape(disc(8, 4.5, 4) | disc(15, 4.5, 3.2), "iron")  # the reels
    p.set(8, 4, "steel-light"), p.set(15, 4, "steel-light")
    p.shape(rounded(1, 7, 17, 12, 2), "black")  # the body
    p.shape(box(17, 9, 6, 8), "iron")  # the lens barrel
    for y in range(10, 16):
        p.set(22, y, "glass-light" if y < 12 else "water")
    p.set(4, 10, "tomato"), p.set(5, 10, "tomato-light")  # the recording light
    for x in range(4, 15):
        p.set(x, 15, "shadow")
    p.save("CameraBlast")


def tv_set(antennas):  # an old TV set: a wooden cabinet, a bulging glass screen, two knobs, antennas
    p = Pic(24, 24)
    if antennas:
        for k in range(6):
            p.set(9 - k, 5 - k, "ink"), p.set(13 + k, 5 - k, "ink")
        p.set(3, 0, "tomato"), p.set(19, 0, "tomato")
    p.shape(rounded(1, 6, 22, 17, 2), "wood")  # the cabinet
    screen = rounded(3, 8, 14, 12, 3)
    p.shape(screen, ("glass-light", "glass", "water"))
    p.set(5, 10, "white"), p.set(6, 10, "white"), p.set(5, 11, "white")
    p.shape(disc(20, 11, 1.6), "iron"), p.shape(disc(20, 16, 1.6), "iron")  # the knobs
    return p


def tv():
    tv_set(True).save("TVBlast")


def tv_octopus():  # three TVs on bent steel arms from a hub strapped to the chest
    screen = tv_set(False)
    p = Pic(46, 44)
    arms = set()
    for (x0, y0, x1, y1) in ((22, 30, 10, 14), (22, 30, 36, 14), (22, 30, 22, 20)):
        for t in range(0, 31):
            x = round(x0 + (x1 - x0) * t / 30)
            y = round(y0 + (y1 - y0) * t / 30 + 3 * math.sin(math.pi * t / 30))
            arms |= {(x, y), (x + 1, y)}
    p.shape(pixelart.grow(arms), "steel")
    small = Pic(screen.w, screen.h)
    small.blit(screen, 0, 0)
    p.blit(small, 0, 2)
    p.blit(small, 22, 2)
    p.blit(small, 11, 12)
    p.shape(rounded(15, 28, 16, 14, 4), "iron")  # the hub
    p.shape(disc(23, 35, 3), "tomato")
    p.save("TVOctopus")


def speaker():  # a loudspeaker cabinet seen from the front: a big cone, a small one above, a grille rim
    p = Pic(22, 26)
    p.shape(rounded(0, 0, 22, 26, 2), "black")
    woofer = disc(11, 16.5, 7.5)
    p.shape(woofer, "iron")
    p.shape(disc(11, 16.5, 4.5), "steel")
    p.shape(disc(11, 16.5, 1.8), "black", outline=False)
    p.shape(disc(11, 5.5, 3.2), "iron")
    p.set(11, 5, "steel-light"), p.set(10, 5, "steel-light")
    for (x, y) in ((2, 2), (19, 2), (2, 23), (19, 23)):
        p.set(x, y, "steel")
    p.save("SpeakerBlast")


def visor():  # a steel band with a ruby lens across the eyes
    p = Pic(18, 8)
    p.shape(rounded(0, 1, 18, 6, 2), "steel")
    p.shape(rounded(8, 2, 10, 4, 1), ("tomato-light", "tomato", "blood"))
    p.set(10, 3, "white")
    p.save("OpticBlast")


def gauntlet():  # an armoured fist seen from the side: a flared cuff, the back of the hand with its glowing
    # core, four curled fingers with their knuckles to the right and the thumb folded over them
    p = Pic(20, 12)
    p.shape(box(0, 0, 3, 12) | box(2, 1, 3, 10) | box(4, 2, 4, 8), "iron")  # the cuff
    p.set(1, 2, "iron-light"), p.set(1, 3, "iron-light")
    fingers = set()
    for k in range(4):  # their rounded ends notch the knuckles
        fingers |= rounded(12, 3 * k, 8, 3 if k == 3 else 4, 2)
    p.shape(rounded(6, 1, 8, 10, 3) | fingers, "gold")  # the hand
    for y in (3, 6, 9):  # the gaps between the fingers
        for x in range(15, 19):
            p.set(x, y, "outline")
    for x in range(8, 14):  # the thumb's upper edge and its tip
        p.set(x, 7, "outline")
    p.set(14, 8, "outline"), p.set(14, 9, "outline")
    p.set(9, 3, "white"), p.set(10, 3, "glass-light"), p.set(9, 4, "glass-light"), p.set(10, 4, "water")  # the core
    p.save("Beowulf")


# ---- flying weapons

def hammer():  # a short hammer flying head first: a wrapped handle, a square steel head, lightning on it
    p = Pic(34, 18)
    p.shape(box(0, 7, 22, 4), "wood")  # the handle
    for x in range(2, 20, 3):
        p.set(x, 8, "wood-shade"), p.set(x, 9, "wood-shade")
    p.shape(box(0, 6, 3, 6), "iron")  # the pommel
    p.shape(rounded(20, 1, 14, 16, 2), "steel")  # the head
    for (x, y) in line(24, 4, 29, 9) | line(29, 9, 25, 10) | line(25, 10, 30, 14):
        p.set(x, y, "gold")
    p.save("ThunderBolt")


def arrow():  # a long red arrow with a fin at its tail and a steel point
    p = Pic(44, 9)
    p.shape(box(4, 3, 33, 3), "red")  # the shaft
    p.shape({(x, y) for x in range(36, 44) for y in range(9) if abs(y - 4) <= (43 - x) * 0.55}, "steel")
    p.shape({(x, y) for x in range(0, 9) for y in range(9) if abs(y - 4) <= 1 + (8 - x) * 0.4}, "red")  # the fin
    for x in range(10, 34, 4):
        p.set(x, 4, "gold")
    p.save("YonduArrow")


def book(open_):  # a spell book: closed with a gold rune on its violet cover, or open with glowing pages
    if not open_:
        p = Pic(20, 16)
        p.shape(rounded(0, 0, 20, 16, 2), "violet")
        p.shape(box(0, 0, 4, 16), ("violet", "violet-shade", "ink"))  # the spine
        for (x, y) in pixelart.disc(12, 8, 4.2) - pixelart.disc(12, 8, 2.8):
            p.set(x, y, "gold")
        p.set(12, 8, "fire-light")
        p.save("Magicbook")
        return p
    p = Pic(30, 16)
    p.shape(rounded(0, 2, 30, 14, 2), "violet")
    p.shape(box(2, 1, 12, 13) | box(16, 1, 12, 13), ("white", "bone", "stone-light"))  # the pages
    for y in range(4, 12, 2):
        for x in list(range(4, 12)) + list(range(18, 26)):
            if (x * 7 + y * 3) % 5:
                p.set(x, y, "violet")
    p.save("MagicbookOpen")
    return p


# ---- what they strike with

def lightning_strip():  # 518 px of forked lightning along x, with a pale glow, for the camera's ray
    rng = random.Random(7)
    w, h = 518, 30
    p = Pic(w, h)
    y = h / 2
    core = []
    for x in range(w):
        if x % 9 == 0:
            target = h / 2 + rng.uniform(-9, 9)
        y += (target - y) * 0.35
        core.append(round(y))
    for x, cy in enumerate(core):
        for dy in range(-6, 7):
            p.set(x, cy + dy, "glass", 0.35 if abs(dy) > 3 else 0.6)
        for dy in (-2, -1, 0, 1, 2):
            p.set(x, cy + dy, "glass-light")
        p.set(x, cy, "white"), p.set(x, cy + 1, "white")
    for start in range(40, w - 60, 70):  # forks
        fy = core[start]
        for k in range(rng.randint(14, 28)):
            fy += rng.choice((-1, 1, 1)) if start % 140 else rng.choice((-1, -1, 1))
            p.set(start + k, fy, "glass-light", 0.8)
    p.save("LightningStrip")


def lightning_bolt():  # one bolt, 20 px wide and 100 long, from its foot up, for the magic book
    rng = random.Random(11)
    p = Pic(20, 100)
    x = 10.0
    for yy in range(100):
        if yy % 8 == 0:
            goal = 10 + rng.uniform(-5, 5)
        x += (goal - x) * 0.4
        cx = round(x)
        for dx in range(-4, 5):
            p.set(cx + dx, yy, "violet", 0.3)
        for dx in (-1, 0, 1):
            p.set(cx + dx, yy, "glass-light")
        p.set(cx, yy, "white")
    p.save("LightningBolt")


def lightning_ball():  # a crackling ball of light
    p = Pic(24, 24)
    for (x, y) in disc(12, 12, 11.5):
        d = math.hypot(x + 0.5 - 12, y + 0.5 - 12)
        p.set(x, y, "glass-light" if d < 5 else "glass", 1.0 if d < 7 else 0.45)
    for (x, y) in disc(12, 12, 3):
        p.set(x, y, "white")
    p.save("LightningBall")


def tv_light():  # the TV's cone of light: 180 px long, widening from the screen, fading out
    w, h = 180, 80
    p = Pic(w, h)
    for x in range(w):
        half = 6 + (h / 2 - 6) * x / w
        for y in range(h):
            if abs(y + 0.5 - h / 2) <= half:
                a = 0.75 * (1 - (x / w) ** 2)
                edge = abs(y + 0.5 - h / 2) > half - 2
                if a > 0.05:
                    p.set(x, y, "fire-light" if edge else "snow", round(a * (0.6 if edge else 1), 2))
    p.save("TVLight")


if __name__ == "__main__":
    camera()
    speaker()
    tv()
    tv_octopus()
    visor()
    gauntlet()
    hammer()
    arrow()
    book(False)
    book(True)
    lightning_strip()
    lightning_bolt()
    lightning_ball()
    tv_light()
