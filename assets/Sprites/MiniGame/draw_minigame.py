#!/usr/bin/env python3
"""Draws the artillery game's own pictures as pixel art at 100 px a unit in the shared palette: the three
fighters' six body parts each (head, torso, both arms, both legs), the robot bomb and the small robot it
lets loose, the cluster's mini bomb and the aiming dot. The other bombs are the sandbox's own drawings.
Light from the upper left, a dark outline round every solid. Deterministic: run it again after a change
and commit what it writes.   python3 draw_minigame.py   (from this folder)"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, box, disc, ellipse, line, rounded, save  # noqa: E402


# ---- the fighters: each faces right; a fighter is 75 px tall (head 24, torso 28, legs 26)

FIGHTERS = {
    # name: skin, cloth (light, base, shade), trousers, headwear
    "Trooper": ("skin", ("grass", "cloth-olive", "grass-shade"), ("grass-shade", "cloth-olive", "ink"), "helmet"),
    "Raider": ("skin", ("tomato", "blood", "blood-shade"), ("water", "cloth-navy", "ink"), "bandana"),
    "Gunner": ("skin", ("fire-light", "gold", "wood"), ("stone", "stone-shade", "ink"), "cap"),
}


def head(skin, cloth, wear):
    p = Pic(24, 24)
    face = rounded(3, 4, 18, 18, 6)
    p.shape(face, skin)
    # eye and brow looking forward (right), a small mouth
    p.set(16, 11, "outline")
    p.set(16, 12, "outline")
    p.set(17, 11, "white")
    p.rect(14, 9, 5, 1, "outline")
    p.rect(15, 17, 4, 1, "skin-shade")
    light, base, shade = cloth
    if wear == "helmet":
        dome = {(x, y) for (x, y) in ellipse(12, 8, 11, 7) if y <= 9}
        p.shape(dome, (light, base, shade))
        p.rect(1, 9, 22, 1, "outline")
        p.set(6, 4, "grass-light")
        p.set(7, 4, "grass-light")
    elif wear == "bandana":
        band = box(2, 3, 20, 5)
        p.shape(band, (light, base, shade))
        p.shape(box(0, 5, 4, 6), (light, base, shade))  # the knot's tails behind the head
        for x in range(5, 20, 4):
            p.paint(x, 5, "white")
    else:  # a cap with its peak forward
        crown = {(x, y) for (x, y) in ellipse(11, 7, 9, 6) if y <= 8}
        p.shape(crown, (light, base, shade))
        p.shape(box(14, 7, 10, 3), (light, base, shade))
    return p


def torso(cloth, belt=True):
    p = Pic(20, 28)
    p.shape(rounded(1, 0, 18, 28, 4), cloth)
    p.rect(9, 3, 1, 20, "outline")  # the coat's seam
    if belt:
        p.rect(1, 20, 18, 3, "outline")
        p.rect(2, 21, 16, 1, "wood-shade")
        p.rect(8, 20, 4, 3, "gold")
    return p


def arm(cloth, skin, far):
    p = Pic(8, 22)
    p.shape(rounded(0, 0, 8, 15, 3), cloth)
    p.shape(rounded(1, 14, 6, 8, 3), skin)
    return p.darkened() if far else p


def leg(trousers, far):
    p = Pic(10, 26)
    p.shape(rounded(1, 0, 8, 20, 2), trousers)
    p.shape(rounded(0, 19, 10, 7, 2), "black")  # the boot
    p.rect(1, 24, 8, 1, "shadow")
    return p.darkened() if far else p


def fighters():
    for name, (skin, cloth, trousers, wear) in FIGHTERS.items():
        save(head(skin, cloth, wear), HERE, f"{name}_Head")
        save(torso(cloth), HERE, f"{name}_UpperBody")
        save(arm(cloth, skin, True), HERE, f"{name}_HandBack")
        save(arm(cloth, skin, False), HERE, f"{name}_HandFront")
        save(leg(trousers, True), HERE, f"{name}_FootBack")
        save(leg(trousers, False), HERE, f"{name}_FootFront")


# ---- the bombs of their own


def robot():
    """The robot bomb: a boxy walker with one red eye, an antenna and a warning stripe."""
    p = Pic(22, 24)
    p.shape(box(9, 0, 2, 5), "iron")  # the antenna
    p.shape(disc(10, 1.5, 2), "red")
    body = rounded(2, 4, 18, 14, 3)
    p.shape(body, "steel")
    p.shape(rounded(11, 7, 6, 5, 2), "black")
    p.set(14, 9, "tomato")
    p.set(13, 9, "blood")
    for x in range(4, 18):
        if (x // 2) % 2 == 0:
            p.paint(x, 15, "gold")
        else:
            p.paint(x, 15, "ink")
    p.shape(box(4, 18, 5, 6), "iron")  # the legs
    p.shape(box(13, 18, 5, 6), "iron")
    return p


def mini_bomb():
    """A small round bomb with a short lit fuse."""
    p = Pic(14, 16)
    p.shape(disc(7, 9.5, 6), "black")
    p.shape(box(5, 2, 4, 2), "iron")
    p.set(9, 1, "fire-light")
    p.set(10, 0, "fire")
    p.set(8, 1, "fire")
    p.set(4, 7, "stone")
    p.set(5, 6, "stone")
    return p


def dot():
    p = Pic(10, 10)
    p.shape(disc(5, 5, 4.6), ("white", "snow", "snow-shade"))
    return p


# ---- the maps: ground outlines of our own, written as templates beside the game's other artillery
# templates. Each ground band is a TavrikCreateSprite whose marker children run clockwise; the bands are
# drawn front to back (grass over soil over the deep), the walls and ceiling close the play area.

MAPS_DIR = os.path.join(HERE, "..", "..", "MiniGame", "Maps")
WALL_X, CEILING_Y, FLOOR_Y = 11.5, 7.0, -7.0
MAPS = {
    # name: backdrop, backdrop's horizon, (top, soil, deep) colours, the surface from wall to wall
    "Valley": ("Backgrounds/bgAutumn1", -3.3, ("5f9e35", "a8703f", "6e4426"),
               [(-WALL_X, -1.8), (-9.5, -2.6), (-8, -3.5), (-6.8, -3.75), (-3.2, -3.75), (-2, -4.15),
                (-0.8, -4.4), (0.8, -4.4), (2, -4.15), (3.2, -3.75), (6.8, -3.75), (8, -3.5), (9.5, -2.6),
                (WALL_X, -1.8)]),
    "Canyon": ("Backgrounds/bgWildWest1", -3.3, ("d9a066", "a04a35", "6a2c22"),
               [(-WALL_X, -2.4), (-9, -3.2), (-7.5, -3.75), (-3, -3.75), (-2.4, -4.3), (-2.1, -5.6),
                (-1, -6.0), (1, -6.0), (2.1, -5.6), (2.4, -4.3), (3, -3.75), (7.5, -3.75), (9, -3.2),
                (WALL_X, -2.4)]),
}
ROCK = "5a5550"
BANDS = [("top", 0.1, -24), ("soil", 0.0, -23), ("deep", -0.5, -22)]


def ground_yaml(name, points, colour, order, comment):
    lines = [f"  {name}:", f"    # {comment}", "    components:",
             f'      TavrikCreateSprite: {{friction: 0.6, bounciness: 0.1, mapMaterial: "#{colour}", '
             f"sortingOrder: {order}}}", "    children:"]
    lines += [f"      p{i}: {{position: [{x:g}, {y:g}]}}" for i, (x, y) in enumerate(points)]
    return lines


def write_map(name, backdrop, horizon, colours, surface):
    out = [f"# The {name} map of the artillery game: the fighters stand on flat ground at x -5 and 5, y -3.75;",
           "# walls and a ceiling close it, so every bomb meets something. Written by",
           "# Sprites/MiniGame/draw_minigame.py.", "children:",
           "  backdrop:", f"    template: {backdrop}", f"    position: [0, {horizon:g}]",
           "  backdropFill:", f"    position: [0, {FLOOR_Y + 1.5:g}]", "    components:",
           "      SpriteRenderer: {sprite: Sprites/Backgrounds/" + backdrop.split("bg")[1].rstrip("1").lower()
           + "_fill, drawMode: Tiled, size: [30, 4], sortingOrder: -60}"]
    for (band, lift, order), colour in zip(BANDS, colours):
        top = [(x, y + lift) for (x, y) in surface]
        outline = top + [(WALL_X, FLOOR_Y), (-WALL_X, FLOOR_Y)]  # along the top, then back below: clockwise
        out += ground_yaml(band, outline, colour, order, f"the ground's {band} band")
    wall = 1.5
    pieces = {
        "wallLeft": [(-WALL_X - wall, CEILING_Y), (-WALL_X, CEILING_Y), (-WALL_X, FLOOR_Y),
                     (-WALL_X - wall, FLOOR_Y)],
        "wallRight": [(WALL_X, CEILING_Y), (WALL_X + wall, CEILING_Y), (WALL_X + wall, FLOOR_Y),
                      (WALL_X, FLOOR_Y)],
        "ceiling": [(-WALL_X - wall, CEILING_Y + wall), (WALL_X + wall, CEILING_Y + wall), (WALL_X + wall, CEILING_Y),
                    (-WALL_X - wall, CEILING_Y)],
    }
    for piece, outline in pieces.items():
        out += ground_yaml(piece, outline, ROCK, -21, "rock that closes the play area")
    with open(os.path.join(MAPS_DIR, name + ".yaml"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    for map_name, layout in MAPS.items():
        write_map(map_name, *layout)
    fighters()
    save(robot(), HERE, "RobotBomb")
    save(mini_bomb(), HERE, "MiniBomb")
    save(dot(), HERE, "AimDot")
