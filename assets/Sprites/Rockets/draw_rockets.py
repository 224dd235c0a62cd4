#!/usr/bin/env python3
"""Draws the rockets and seeking bombs (firework, cruise and ballistic missiles, the cluster bomb with its
casing and bomblet, the drone, robot and bunny bombs) and the bomb-likes (the bunny hat, the sheep bomb
and the wool sheep, the pizza bomb, the firework box, the paper cannon), with the parts that move, as
pixel art at 100 px a unit in the shared palette. Rockets point up, the way they fly. Light from the upper
left, a dark outline round every solid. Deterministic: run it again after a change and commit what it
writes.   python3 draw_rockets.py   (from this folder)"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, box, cone, crop, disc, ellipse, rounded, save, triangle  # noqa: E402

EFFECTS = os.path.join(HERE, "..", "Effects", "Rockets")


# ---- rockets


def firework():
    """A skyrocket: a red paper tube with white bands and a gold cone, on a long thin stick."""
    p = Pic(12, 46)
    p.fill(box(5, 18, 2, 28), "wood-shade")  # the stick, too thin for an outline of its own
    p.fill(box(5, 18, 1, 28), "wood")
    tube = box(2, 6, 8, 14)
    p.shape(tube, "red")
    for y in (9, 10, 15, 16):
        for x in range(3, 9):
            p.paint(x, y, "snow")
    p.shape(cone(6, 0, 6, 4.2), "gold")
    p.shape(box(3, 20, 6, 2), "iron")  # the throat the flame leaves by
    return p


def tomahawk():
    """A cruise missile: a long steel body, a dark nose, stubby wings half way and a cross of tail fins."""
    p = Pic(22, 66)
    body = rounded(7, 4, 8, 56, 3)
    wings = triangle(8, 22, 0, 36, 8, 36) | triangle(13, 22, 21, 36, 13, 36)
    tail = triangle(8, 48, 1, 64, 8, 64) | triangle(13, 48, 20, 64, 13, 64)
    p.shape(wings, "iron")
    p.shape(tail, "iron")
    p.shape(body, "steel")
    p.shape(cone(11, 0, 12, 4.2), "black")
    p.shape(box(8, 60, 6, 5), "iron")  # the jet's nozzle
    for x in range(8, 14):
        p.paint(x, 18, "steel-shade")
        p.paint(x, 44, "steel-shade")
    for y in range(14, 56):
        p.paint(9, y, "steel-light")
    return p


def ballistic_missile():
    """A tall white missile with black roll bands, a red nose and four fins round its base."""
    p = Pic(30, 96)
    body = box(8, 14, 14, 72)
    fins = triangle(9, 60, 0, 92, 9, 92) | triangle(20, 60, 29, 92, 20, 92)
    p.shape(fins, "red")
    p.shape(body, "white")
    p.shape(cone(15, 0, 16, 7), "red")
    for y in range(30, 34):
        for x in range(9, 21):
            p.paint(x, y, "ink" if x < 15 else "shadow")
    for y in range(58, 62):
        for x in range(9, 21):
            p.paint(x, y, "shadow" if x < 15 else "ink")
    p.shape(box(11, 86, 8, 8), "iron")  # the nozzle
    p.shape(box(13, 84, 4, 10), "iron", outline=False)
    for y in range(18, 84):
        p.paint(10, y, "white")
    return p


def cluster_shell(side):
    """One half of the cluster bomb's olive shell, seam down its middle: -1 the left, +1 the right."""
    p = Pic(22, 56)
    shell = {(x, y) for (x, y) in rounded(1, 10, 20, 40, 6)}
    tail = triangle(1, 40, 0, 55, 6, 50) | triangle(20, 40, 21, 55, 15, 50)
    half = {(x, y) for (x, y) in shell | tail if (x < 11 if side < 0 else x >= 11)}
    p.shape(half, "olive")
    for y in (20, 21):  # the yellow band that marks a live bomb
        for x in range(2, 20):
            if (x, y) in half and p.get(x, y) != "outline":
                p.set(x, y, "gold")
    for y in range(14, 46, 6):  # the rivets of the seam
        x = 9 if side < 0 else 12
        if (x, y) in half:
            p.paint(x, y, "grass-shade")
    return p


def cluster_nose():
    p = Pic(22, 56)
    p.shape(cone(11, 0, 13, 9.5), "steel")
    return p


def cluster_bomb():
    """The whole cluster bomb: its nose cone on its two shell halves."""
    p = Pic(22, 56)
    p.blit(cluster_shell(-1), 0, 0)
    p.blit(cluster_shell(1), 0, 0)
    p.blit(cluster_nose(), 0, 0)
    p.shape(box(8, 50, 6, 5), "iron")
    return p


def mini_cluster_bomb():
    """A bomblet: a dark little bomb nose down, a yellow band, a ring of fins above."""
    p = Pic(12, 16)
    p.shape(box(3, 0, 6, 4) | triangle(0, 0, 3, 5, 3, 0) | triangle(11, 0, 8, 5, 8, 0), "iron")
    body = ellipse(6, 9.5, 4.8, 6)
    body = {(x, y) for (x, y) in body if y >= 4}
    p.shape(body, "black")
    for x in range(2, 10):
        p.paint(x, 7, "gold")
        p.paint(x, 8, "gold")
    p.set(4, 10, "shadow")
    p.set(4, 11, "shadow")
    return p


# ---- seeking bombs


def drone_bomb():
    """A little drone: a grey pod with a red eye, two arms to its rotors, and a bomb slung under it."""
    p = Pic(48, 26)
    p.shape(box(2, 4, 44, 3), "iron")  # the arms
    p.shape(box(2, 1, 4, 5) | box(42, 1, 4, 5), "iron")  # the rotor hubs
    p.shape(rounded(14, 2, 20, 10, 4), "steel")
    p.set(28, 6, "blood")
    p.set(29, 6, "tomato")
    p.shape(box(22, 12, 4, 3), "iron")  # the clamp
    p.shape(ellipse(24, 19.5, 7.5, 5.5), "black")
    for x in range(17, 32):
        p.paint(x, 17, "gold")
    p.set(20, 16, "shadow")
    return p


def rotor():
    """A rotor seen side on, a blur of two blades: the drone's animation squeezes it as it spins."""
    p = Pic(16, 3)
    p.shape(rounded(0, 0, 16, 3, 1), "stone")
    p.set(7, 1, "iron")
    p.set(8, 1, "iron")
    return p


def robot_bomb():
    """A walking bomb: a round black bomb with a steel visor, a fuse on top and a lamp for an eye."""
    p = Pic(30, 30)
    p.shape(disc(15, 16, 11.5), "black")
    p.shape(rounded(13, 1, 5, 5, 1), "iron")  # the fuse's cap
    p.shape(rounded(6, 10, 19, 8, 3), "steel")  # the visor
    for x in range(8, 23):
        p.paint(x, 17, "steel-shade")
    p.set(9, 23, "shadow")
    p.set(10, 24, "shadow")
    return p


def robot_leg():
    p = Pic(6, 10)
    p.shape(box(1, 0, 4, 7), "iron")
    p.shape(rounded(0, 6, 6, 4, 1), "steel")
    return p


def robot_led():
    p = Pic(5, 5)
    p.fill(disc(2.5, 2.5, 2.5), "white")
    p.set(1, 1, "snow")
    return p


def bunny_bomb():
    """A white bunny sitting up, facing right, a stick of dynamite strapped on its back."""
    p = Pic(22, 26)
    ears = ellipse(11, 5.5, 2, 5.5) | ellipse(15, 5.5, 2, 5.5)
    p.shape(ears, "white")
    for y in range(2, 9):
        p.paint(11, y, "candy")
        p.paint(15, y, "candy")
    body = ellipse(10, 19, 8, 6.5) | disc(14, 12, 5)
    p.shape(body, "white")
    p.shape(disc(3, 20, 2.5), "white")  # the tail
    p.set(16, 11, "ink")  # the eye
    p.set(18, 13, "candy")  # the nose
    p.shape(rounded(2, 12, 9, 4, 1), "red")  # the dynamite, strapped across its back
    p.set(1, 11, "fire-light")
    p.set(0, 10, "fire")
    for y in range(14, 24):
        p.paint(6, y, "stone")
    return p


# ---- bomb-likes


def bunny_hat():
    """A black top hat with a red band, two white bunny ears poking out of its crown."""
    p = Pic(30, 36)
    ears = ellipse(11, 7, 2.6, 7) | ellipse(19, 7, 2.6, 7)
    p.shape(ears, "white")
    for y in range(2, 12):
        p.paint(11, y, "candy")
        p.paint(19, y, "candy")
    p.shape(box(6, 12, 18, 19), "black")
    p.shape(rounded(0, 29, 30, 6, 2), "black")  # the brim
    for y in (24, 25, 26):
        for x in range(7, 23):
            p.paint(x, y, "blood")
    p.set(15, 1, "fire-light")
    return p


def fleece(p, cx, cy, rx, ry, seed):
    """A cloud of wool: overlapping puffs, lit from the upper left."""
    cells = ellipse(cx, cy, rx, ry)
    for k in range(9):
        a = k * 2 * math.pi / 9 + seed
        cells |= disc(cx + rx * 0.85 * math.cos(a), cy + ry * 0.85 * math.sin(a), min(rx, ry) * 0.42)
    p.shape(cells, "white")
    for k in range(6):
        a = k * 1.7 + seed
        x, y = round(cx + rx * 0.45 * math.cos(a)), round(cy + ry * 0.4 * math.sin(a))
        p.paint(x, y, "snow-shade")
    return cells


def sheep(w, h, fuse):
    """A woolly sheep facing right: fleece, a dark face and legs; with `fuse` a lit fuse on its back."""
    p = Pic(w, h)
    s = h / 30
    for x in (0.3, 0.42, 0.62, 0.74):  # the legs
        p.shape(box(round(w * x), round(h * 0.68), max(2, round(3 * s)), round(h * 0.3)), "black")
    fleece(p, w * 0.46, h * 0.45, w * 0.34, h * 0.27, 0.4)
    head = ellipse(w * 0.83, h * 0.42, w * 0.12, h * 0.16)
    p.shape(head, "black")
    p.set(round(w * 0.86), round(h * 0.38), "white")  # the eye
    p.shape(ellipse(w * 0.76, h * 0.28, w * 0.06, h * 0.06), "black")  # the ear
    if fuse:
        p.shape(box(round(w * 0.38), 1, 3, round(h * 0.2)), "iron")
        p.set(round(w * 0.38) + 1, 0, "fire-light")
        p.set(round(w * 0.38) + 2, 0, "fire")
    return p


def pizza():
    """A round pizza: golden crust, red sauce, cheese and pepperoni, a steel cap with its lamp socket."""
    p = Pic(34, 34)
    p.shape(disc(17, 17, 16.5), "wood")  # the crust
    p.fill({c for c in disc(17, 17, 13.5)}, "fire-shade")
    p.fill({c for c in disc(17, 17, 12)}, "fire")
    for (x, y, r) in ((11, 11, 3), (22, 12, 3), (13, 23, 3), (23, 22, 3), (17, 17, 2.5)):
        p.fill(disc(x, y, r), "blood")
        p.set(round(x) - 1, round(y) - 1, "tomato")
    for a in range(0, 360, 45):  # the cuts between its slices
        for r in range(3, 14):
            x, y = 17 + r * math.cos(math.radians(a)), 17 + r * math.sin(math.radians(a))
            p.paint(int(x), int(y), "fire-light")
    p.shape(disc(17, 17, 3.5), "steel")
    return p


def pizza_light():
    p = Pic(5, 5)
    p.fill(disc(2.5, 2.5, 2.5), "tomato")
    p.set(1, 1, "white")
    return p


def laser():
    """A beam one unit long, drawn light; the bomb stretches and thickens it."""
    p = Pic(100, 4)
    p.fill(box(0, 0, 100, 4), "tomato")
    p.fill(box(0, 1, 100, 2), "white")
    return p


def firework_box():
    """A cardboard box of firework tubes, their ends showing on top, a warning stripe down its side."""
    p = Pic(44, 30)
    for i in range(5):
        p.shape(box(3 + i * 8, 0, 6, 10), ("fire-light", "fire", "fire-shade") if i % 2 == 0 else "red")
        p.set(5 + i * 8, 1, "ink")
        p.set(6 + i * 8, 1, "ink")
    p.shape(box(0, 8, 44, 22), "wood")
    for x in range(1, 43):
        p.paint(x, 14, "gold")
        p.paint(x, 15, "gold")
    for (x, y) in ((8, 21), (9, 20), (10, 21), (9, 22), (34, 21), (35, 20), (36, 21), (35, 22)):
        p.paint(x, y, "fire-light")
    return p


def paper_canon():
    """A party cannon lying to the right: a striped paper tube on a grip, its open mouth at the right."""
    p = Pic(46, 18)
    tube = box(2, 2, 40, 11)
    p.shape(tube, "violet")
    for x in range(4, 41, 6):
        for y in range(3, 12):
            p.paint(x, y, "gold")
            p.paint(x + 1, y, "gold")
    p.shape(box(40, 0, 6, 15), "white")  # the mouth's rim
    p.fill(box(42, 3, 3, 9), "ink")
    p.shape(box(10, 12, 5, 6), "iron")  # the grip
    p.shape(box(26, 12, 4, 4), "iron")  # the front grip
    return p


def scrap():
    p = Pic(4, 3)
    p.fill(box(0, 0, 4, 3), "white")
    return p


# ---- the tail's flame (drawn light, coloured by the effect)


def flame():
    p = Pic(8, 8)
    p.fill(disc(4, 4, 4), "fire-light")
    p.fill(disc(4, 4, 2.2), "white")
    return p


def star():
    """A spark of a firework's burst."""
    p = Pic(7, 7)
    p.fill({(3, y) for y in range(7)} | {(x, 3) for x in range(7)}, "fire-light")
    p.fill(box(2, 2, 3, 3), "white")
    return p


def main():
    os.makedirs(EFFECTS, exist_ok=True)
    for name, fn in (("Firework", firework), ("Tomahawk", tomahawk), ("BallisticMissile", ballistic_missile),
                     ("ClusterBomb", cluster_bomb), ("MiniClusterBomb", mini_cluster_bomb),
                     ("DroneBomb", drone_bomb), ("DroneRotor", rotor), ("RobotBomb", robot_bomb),
                     ("RobotLeg", robot_leg), ("RobotLed", robot_led), ("BunnyBomb", bunny_bomb),
                     ("ExplosiveBunnyHat", bunny_hat), ("SheepBomb", lambda: sheep(40, 32, True)),
                     ("WoolSheep", lambda: sheep(28, 22, False)), ("PizzaCutBomb", pizza),
                     ("PizzaLight", pizza_light), ("FireworkBox", firework_box), ("PaperCanon", paper_canon)):
        save(fn(), HERE, name)
    # the casing parts, each cut to its own pixels; their offsets in the whole bomb go to the templates
    for name, pic in (("ClusterBombPart1", cluster_nose()), ("ClusterBombPart2", cluster_shell(-1)),
                      ("ClusterBombPart3", cluster_shell(1))):
        part, (x0, y0) = crop(pic)
        save(part, HERE, name)
        cx = (x0 + part.w / 2 - 11) / 100
        cy = (28 - (y0 + part.h / 2)) / 100
        print(f"{name}: {part.w} x {part.h} px, centre at ({cx:.3f}, {cy:.3f}) in the bomb")
    for name, fn in (("flame", flame), ("star", star), ("laser", laser), ("scrap", scrap)):
        save(fn(), EFFECTS, name)


if __name__ == "__main__":
    main()
