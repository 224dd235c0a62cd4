#!/usr/bin/env python3
"""Draws the alien bug (a shell on two pairs of legs, facing right) and the pumpkin head (its two halves and
the pieces it breaks into). Deterministic: run it again after a change and commit what it writes.
python3 draw_living.py   (from this folder)"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "Art"))
from pixelart import Pic, Sheet, box, disc, ellipse, line  # noqa: E402


def bug():
    sheet = Sheet()
    body = Pic(30, 15)
    body.shape(ellipse(13, 8, 12, 6.5), "violet")          # the shell
    body.shape(ellipse(24.5, 9, 5, 4.5), "violet")         # the head
    for x in (8, 13, 18):                                   # plates of the shell
        for y in range(3, 14):
            body.paint(x, y, "violet-shade")
    body.paint(6, 4, "candy")
    body.paint(7, 4, "candy")
    body.paint(11, 3, "candy")
    for (x, y) in ((25, 7), (26, 7), (25, 8), (27, 9), (28, 9)):  # two eyes that glow
        body.paint(x, y, "acid")
    body.paint(26, 8, "outline")
    body.paint(28, 10, "outline")
    for (x, y) in ((28, 12), (29, 13), (27, 13), (29, 11)):  # mandibles
        body.set(x, y, "outline")
    sheet.add("body", body)
    legs = Pic(16, 9)
    for x0, x1 in ((3, 0), (12, 15)):                     # one pair of jointed legs
        for (x, y) in line(8, 0, x0, 4) | line(x0, 4, x1, 8):
            legs.set(x, y, "outline")
        for (x, y) in line(8, 1, x0, 5):
            if legs.get(x, y) is None:
                legs.set(x, y, "violet-shade")
    sheet.add("legs", legs, (8, 9))
    sheet.save(os.path.join(HERE, "AlienBug"))
    icon = Pic(32, 24)
    icon.blit(legs, 3, 14)
    icon.blit(legs, 12, 14)
    icon.blit(body, 1, 3)
    icon.save(os.path.join(HERE, "AlienBug_icon"))


def pumpkin():
    sheet = Sheet()
    whole = Pic(40, 34)
    whole.shape(ellipse(20, 19, 19, 14.5), "pumpkin")
    for x in (8, 14, 20, 26, 32):                           # ribs
        for y in range(5, 33):
            whole.paint(x, y, "fire-shade")
    for cells in (box(11, 12, 5, 4) - {(11, 12)}, box(24, 12, 5, 4) - {(28, 12)}):  # carved eyes
        for (x, y) in cells:
            whole.paint(x, y, "ink")
    for (x, y) in {(x, 24) for x in range(10, 31)} | {(x, 25) for x in range(12, 29)} | \
            {(12, 23), (17, 23), (23, 23), (28, 23), (15, 26), (25, 26)}:
        whole.paint(x, y, "ink")                           # a jagged grin
    for (x, y) in ((12, 15), (25, 15), (20, 25)):
        whole.paint(x, y, "fire-light")                    # the candle shows through
    stalk = Pic(40, 34)
    stalk.shape(box(18, 0, 4, 7), "grass")
    whole.blit(stalk, 0, 0)
    upper, lower = Pic(40, 19), Pic(40, 15)
    for y in range(34):
        for x in range(40):
            (upper if y < 19 else lower).set(x, y if y < 19 else y - 19, whole.px[y][x])
    sheet.add("upper", upper)
    sheet.add("lower", lower)
    # four pieces it breaks into, cut along the ribs
    for k, (x0, x1) in enumerate(((0, 11), (11, 20), (20, 29), (29, 40))):
        piece = Pic(x1 - x0, 34)
        for y in range(34):
            for x in range(x0, x1):
                piece.set(x - x0, y, whole.px[y][x])
        sheet.add(f"piece{k + 1}", piece)
    sheet.save(os.path.join(HERE, "PumpkinHaloween"))
    whole.save(os.path.join(HERE, "PumpkinHaloween_icon"))


if __name__ == "__main__":
    bug()
    pumpkin()
