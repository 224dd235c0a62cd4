#!/usr/bin/env python3
"""Draws the duel game: the two fighters' limbs (red and green teams, the far-side limbs a tone darker),
their five weapons standing tip-down (the grip on top, where the fist holds it), the power ball, the
lightning's bolt, and the training dummy. 100 px a unit, in the shared palette. Deterministic: run it
again after a change and commit what it writes.   python3 draw_duelist.py   (from this folder)"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import box, disc, ellipse, line, rounded, saver  # noqa: E402

Pic = saver(HERE)

TEAMS = {"Red": "red", "Green": "grass"}


def both(name, pic):
    """The near limb and the far one, a tone darker."""
    pic.save(name + "1")
    dark = pic.darkened()
    dark.__class__ = Pic
    dark.save(name + "2")


# ---- the fighters, 106 px from sole to crown


def head(team):
    """A round face under a team headband whose tails fly out behind, two dots of eyes and a grin."""
    p = Pic(22, 22)
    p.shape(disc(10.5, 11, 9.6), "skin")
    for x in range(2, 20):
        for y in (5, 6, 7):
            p.paint(x, y, tone(team, y - 5))
    p.set(0, 7, "outline"), p.set(1, 6, tone(team, 1)), p.set(0, 8, tone(team, 2)), p.set(1, 8, "outline")
    for y in range(1, 5):                      # hair above the band
        for x in range(4, 18):
            p.paint(x, y, "ink" if (x + y) % 5 else "shadow")
    p.paint(13, 11, "outline"), p.paint(17, 11, "outline")   # eyes, looking right
    p.paint(13, 10, "white"), p.paint(17, 10, "white")
    for x in range(12, 18):
        p.paint(x, 15, "skin-shade")             # the grin
    p.paint(17, 14, "skin-shade")
    p.save("Head" + team)


def tone(team, k):
    return {"red": ("tomato", "blood", "blood-shade"), "grass": ("grass-light", "grass", "grass-shade")}[
        TEAMS[team]][k]


def body(team):
    """A team jersey with a collar, two white bands across the chest and a belt with a buckle."""
    p = Pic(22, 36)
    p.shape(rounded(0, 0, 22, 36, 4), TEAMS[team])
    for x in range(7, 15):
        p.paint(x, 1, "skin"), p.paint(x, 2, "skin-shade")   # the neck in the collar
    p.shape(box(1, 29, 20, 5), "black")                         # the belt
    p.shape(box(8, 29, 6, 5), "gold")                           # its buckle
    for x in range(1, 21):
        for y in (10, 14):
            p.paint(x, y, "white")                              # the bands, the same either way round
        p.paint(x, 11, "snow-shade"), p.paint(x, 15, "snow-shade")
    p.save("Body" + team)


def up_arm(team):
    """A short team sleeve over the upper arm."""
    p = Pic(9, 24)
    p.shape(rounded(0, 0, 9, 24, 3), "skin")
    p.shape(rounded(0, 0, 9, 12, 3), TEAMS[team])
    both("UpArm" + team, p)


def low_arm(team):
    """The forearm and a clenched fist at its end, a dark fingerless glove on it."""
    p = Pic(9, 24)
    p.shape(rounded(1, 0, 7, 18, 3), "skin")
    p.shape(rounded(0, 15, 9, 9, 3), "black")
    p.paint(3, 19, "shadow"), p.paint(5, 19, "shadow")     # the knuckles
    both("LowArm" + team, p)


def up_leg(team):
    """The thigh in dark trousers, a team stripe down its side."""
    p = Pic(10, 24)
    p.shape(rounded(0, 0, 10, 24, 3), "navy")
    for y in range(2, 22):
        p.paint(7, y, tone(team, 1))
    both("UpLeg" + team, p)


def mid_leg(team):
    """The shin: trousers down to a laced boot top."""
    p = Pic(9, 24)
    p.shape(rounded(0, 0, 9, 24, 3), "navy")
    p.shape(box(0, 15, 9, 9), "black")
    for y in (17, 20):
        p.paint(3, y, "bone"), p.paint(5, y, "bone")       # the laces
    for y in range(2, 14):
        p.paint(6, y, tone(team, 1))
    both("MidLeg" + team, p)


def foot(team):
    """A boot, toe forward (to the right), with a thick sole."""
    p = Pic(16, 7)
    p.shape(rounded(0, 0, 16, 7, 2), "black")
    for x in range(1, 15):
        p.paint(x, 5, "stone")                             # the sole
    p.paint(12, 2, tone(team, 0)), p.paint(13, 2, tone(team, 0))
    both("Foot" + team, p)


# ---- the weapons, tip down: row 0 is where the fist holds them


def excalibus():
    """A flaming longsword: a gold pommel and cross guard, a red leather grip, a broad steel blade whose
    edges burn."""
    p = Pic(15, 60)
    p.shape(disc(7, 2.5, 2.6), "gold")                     # the pommel
    p.shape(box(5, 4, 5, 12), "red")                       # the grip
    for y in range(6, 15, 3):
        p.paint(6, y, "blood-shade"), p.paint(8, y + 1, "blood-shade")
    p.shape(box(0, 16, 15, 4), "gold")                     # the guard
    p.paint(7, 17, "violet")                               # its gem
    blade = set()
    for y in range(20, 60):
        half = 3 if y < 51 else max(0, 3 - (y - 50) // 3)
        blade |= {(x, y) for x in range(7 - half, 8 + half)}
    p.shape(blade, "steel")
    for y in range(21, 53):
        p.paint(7, y, "steel-light")                       # the fuller
        p.paint(5, y, "fire-shade"), p.paint(9, y, "fire-shade")   # edges red-hot
    for k, y in enumerate(range(24, 52, 5)):               # flames licking up off both edges
        side = 3 if k % 2 else 11
        lean = -1 if side == 3 else 1
        for (dx, dy, c) in [(0, 0, "fire"), (0, -1, "fire"), (lean, -2, "fire-light"), (0, 1, "fire-shade")]:
            x = side + dx + (1 if side == 11 else 0)
            if p.get(x, y + dy) is None:
                p.set(x, y + dy, c)
    p.save("SwordExcalibus")


def katana():
    """A long curved sword: a cloth-wound grip, a round gold guard and a steel blade with a temper line."""
    p = Pic(11, 58)
    for y in range(0, 16):
        for x in range(3, 8):
            p.set(x, y, "outline" if x in (3, 7) or y in (0, 15) else ("white" if (x + y) % 3 == 0 else "ink"))
    p.shape(ellipse(5, 17.5, 5.4, 2), "gold")              # the guard
    lean = lambda y: 0 if y < 42 else (y - 42) // 6        # the tip curves forward
    blade = set()
    for y in range(20, 58):
        w = 4 if y < 52 else max(1, 4 - (y - 51) // 2)
        blade |= {(x + lean(y), y) for x in range(3, 3 + w)}
    p.shape(blade, "steel")
    for y in range(22, 51):
        p.paint(4 + lean(y), y, "steel-light")
        p.paint(5 + lean(y), y, "steel-shade")
    p.save("SwordKatana")


def hammer():
    """A war hammer: a wrapped wooden haft and a heavy iron head with a gold lightning bolt on its face."""
    p = Pic(26, 50)
    p.shape(box(11, 0, 5, 34), "wood")
    for y in range(2, 12, 3):
        p.paint(12, y, "ink"), p.paint(13, y, "ink"), p.paint(14, y, "ink")   # the grip wrap
    p.shape(rounded(0, 32, 26, 15, 3), "iron")
    p.shape(box(2, 46, 22, 4), "steel")                     # the striking face
    for (x, y) in [(15, 34), (14, 35), (13, 36), (12, 37), (11, 38), (12, 39), (13, 39), (14, 39), (15, 40),
                   (14, 41), (13, 42), (12, 43), (11, 44), (14, 38), (13, 38), (12, 40), (11, 41), (10, 42)]:
        p.paint(x, y, "gold")
    p.save("ThunderHammer")


def gauntlet():
    """A golden gauntlet over the fist: a violet cuff, the back of the hand set with five gems, the
    knuckles at the bottom where its power ball leaves."""
    p = Pic(20, 26)
    p.shape(rounded(1, 0, 18, 8, 2), "violet")             # the cuff
    p.shape(rounded(0, 7, 20, 19, 5), "gold")
    for x in range(3, 17, 4):
        p.paint(x, 23, "wood"), p.paint(x, 22, "wood")     # between the fingers
    for (x, y, c) in [(5, 12, "blood"), (9, 11, "water"), (13, 12, "grass"), (7, 16, "fire"),
                      (11, 16, "violet")]:
        p.paint(x, y, c), p.paint(x + 1, y, c), p.paint(x, y + 1, c), p.paint(x + 1, y + 1, "white")
    p.save("Gauntlet")


def shuriken():
    """A four-pointed throwing star with a hole in the middle."""
    p = Pic(21, 21)
    star = set()
    for (dx, dy) in [(0, -1), (1, 0), (0, 1), (-1, 0)]:
        for k in range(0, 10):
            w = max(0, 3 - k // 3)
            for s in range(-w, w + 1):
                x = 10 + dx * k + (dy != 0) * s
                y = 10 + dy * k + (dx != 0) * s
                star.add((x, y))
    star |= disc(10, 10, 3.2)
    p.shape(star, "steel")
    for (x, y) in disc(10, 10, 1.2):
        p.set(x, y, None)
    p.set(10, 10, None)
    p.save("Shuriken")


def power_ball():
    """A ball of violet power with a bright core and a soft glow."""
    p = Pic(18, 18)
    for (x, y) in disc(8.5, 8.5, 8.6):
        p.set(x, y, "candy", 0.35)
    p.shape(disc(8.5, 8.5, 6), "violet")
    for (x, y) in disc(7, 7, 2.3):
        p.set(x, y, "white")
    p.save("PowerBall")


def bolt():
    """One segment of the lightning: a white-hot zigzag with a blue rim, a tile that repeats down a ray."""
    p = Pic(11, 30)
    pts = [(6, 0), (3, 9), (7, 13), (3, 22), (6, 25), (5, 29)]
    core = set()
    for (a, b) in zip(pts, pts[1:]):
        core |= set(line(a[0], a[1], b[0], b[1]))
    for (x, y) in core:
        for dx in (-2, -1, 1, 2):
            if p.get(x + dx, y) is None:
                p.set(x + dx, y, "glass", 0.6)
    for (x, y) in core:
        p.set(x, y, "white")
    p.save("LightningBolt")


def dummy():
    """A training dummy: a straw sack with a painted target on a wooden post, arms of a cross bar, and a
    sack head tied at the neck."""
    p = Pic(34, 96)
    p.shape(box(15, 52, 5, 44), "wood")                     # the post, into the ground
    p.shape(box(0, 30, 34, 5), "wood")                      # the cross bar
    p.shape(rounded(6, 22, 22, 36, 6), "gold")              # the straw sack
    for y in range(26, 56, 4):
        p.paint(8 + y % 7, y, "wood"), p.paint(22 - y % 5, y + 1, "wood")
    p.shape(disc(16.5, 40, 6.5), "red")                     # the target
    p.shape(disc(16.5, 40, 3.6), "white")
    p.shape(disc(16.5, 40, 1.5), "red")
    p.shape(box(14, 19, 6, 4), "wood")                      # the rope at the neck
    p.shape(disc(16.5, 10, 9.5), "gold")                    # the head
    for (x, y) in [(13, 9), (14, 9), (19, 9), (20, 9)]:
        p.paint(x, y, "outline")                            # stitched eyes
    for x in range(13, 21, 2):
        p.paint(x, 14, "wood-shade")
    p.save("TrainingDummy")


if __name__ == "__main__":
    for team in TEAMS:
        head(team)
        body(team)
        up_arm(team)
        low_arm(team)
        up_leg(team)
        mid_leg(team)
        foot(team)
    excalibus()
    katana()
    hammer()
    gauntlet()
    shuriken()
    power_ball()
    bolt()
    dummy()
