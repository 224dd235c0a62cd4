#!/usr/bin/env python3
"""Fits the colliders of the loose clothes to their drawings and writes them into the clothes templates.

A loose piece collides with the outline of what is drawn: each solid patch of pixels (holes filled, pixels
that only touch at a corner joined) is traced along its pixel edges and the outline simplified to stay
within a pixel of them. The largest patch is the piece's own PolygonCollider; any other patch (a beard
under a cap, glasses under a hat) a PolygonCollider on a child node "outline2", "outline3", ... Worn, a
piece takes its limb's shape instead (the game does that), so these outlines are only for loose pieces.

Run it after draw_clothes.py and commit what it writes:   python3 clothes_colliders.py
With --report it prints how much of each drawing the current templates' colliders cover, and changes
nothing."""
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ITEMS = os.path.normpath(os.path.join(HERE, "..", "..", "Items", "Clothes"))
sys.path.insert(0, HERE)
from draw_clothes import build  # noqa: E402

PIXELS_PER_UNIT = 100
TOLERANCE = 0.75  # px an outline may stray from the pixel edges it follows
CHILD = re.compile(r"^outline\d+$")


# ---- the drawing's solid patches

def solid_cells(pic):
    """The drawn cells with enclosed holes filled and corner-only contacts joined, so that every patch
    has one outline that never touches itself."""
    cells = pic.cells()
    outside, todo = set(), [(-1, -1)]
    while todo:  # flood the empty cells from around the drawing; what it cannot reach is a hole
        x, y = todo.pop()
        if (x, y) in outside or (x, y) in cells or not (-1 <= x <= pic.w and -1 <= y <= pic.h):
            continue
        outside.add((x, y))
        todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    cells = {(x, y) for x in range(pic.w) for y in range(pic.h) if (x, y) not in outside}
    changed = True
    while changed:
        changed = False
        for (x, y) in sorted(cells):
            for dx in (1, -1):
                a, b = (x + dx, y), (x, y + 1)
                if (x + dx, y + 1) in cells and a not in cells and b not in cells:
                    cells.add(a)
                    changed = True
    return cells


def patches(cells):
    left, out = set(cells), []
    while left:
        seed = min(left)
        left.remove(seed)
        patch, todo = {seed}, [seed]
        while todo:
            x, y = todo.pop()
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if n in left:
                    left.remove(n)
                    patch.add(n)
                    todo.append(n)
        out.append(patch)
    return sorted(out, key=lambda p: (-len(p), min(p)))


# ---- outlines

def trace(patch):
    """The patch's outline as pixel corners (x right, y down), clockwise on screen, corners only."""
    nxt = {}
    for (x, y) in patch:
        if (x, y - 1) not in patch:
            nxt[(x, y)] = (x + 1, y)
        if (x + 1, y) not in patch:
            nxt[(x + 1, y)] = (x + 1, y + 1)
        if (x, y + 1) not in patch:
            nxt[(x + 1, y + 1)] = (x, y + 1)
        if (x - 1, y) not in patch:
            nxt[(x, y + 1)] = (x, y)
    start = min(nxt)
    loop, p = [start], nxt[start]
    while p != start:
        loop.append(p)
        p = nxt[p]
    corners = []
    for i, p in enumerate(loop):
        a, b = loop[i - 1], loop[(i + 1) % len(loop)]
        if (p[0] - a[0]) * (b[1] - p[1]) != (p[1] - a[1]) * (b[0] - p[0]):
            corners.append(p)
    return corners


def seg_distance(p, a, b):
    ax, ay = b[0] - a[0], b[1] - a[1]
    t = ((p[0] - a[0]) * ax + (p[1] - a[1]) * ay) / float(ax * ax + ay * ay or 1)
    t = max(0.0, min(1.0, t))
    return math.hypot(p[0] - a[0] - t * ax, p[1] - a[1] - t * ay)


def simplify_open(points, tol):
    if len(points) < 3:
        return list(points)
    far, at = 0.0, 0
    for i in range(1, len(points) - 1):
        d = seg_distance(points[i], points[0], points[-1])
        if d > far:
            far, at = d, i
    if far <= tol:
        return [points[0], points[-1]]
    return simplify_open(points[:at + 1], tol)[:-1] + simplify_open(points[at:], tol)


def simplify(loop, tol):
    """Douglas-Peucker on a closed outline, anchored at two corners far apart."""
    a = 0
    b = max(range(len(loop)), key=lambda i: math.dist(loop[i], loop[a]))
    first = simplify_open(loop[a:b + 1], tol)
    second = simplify_open(loop[b:] + loop[:1], tol)
    return first[:-1] + second[:-1]


def crosses(p1, p2, p3, p4):
    def side(a, b, c):
        v = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
        return (v > 1e-9) - (v < -1e-9)
    d1, d2, d3, d4 = side(p3, p4, p1), side(p3, p4, p2), side(p1, p2, p3), side(p1, p2, p4)
    if d1 != d2 and d3 != d4 and 0 not in (d1, d2, d3, d4):
        return True
    return False


def is_simple(poly):
    n = len(poly)
    if n < 3:
        return False
    for i in range(n):
        for j in range(i + 2, n):
            if i == 0 and j == n - 1:
                continue
            if crosses(poly[i], poly[(i + 1) % n], poly[j], poly[(j + 1) % n]):
                return False
    return True


def outline(patch):
    loop = trace(patch)
    tol = TOLERANCE
    while tol > 0.1:
        poly = simplify(loop, tol)
        if is_simple(poly):
            return poly
        tol /= 2
    return loop


# ---- measures

def inside(poly, x, y):
    hit = False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i - 1], poly[i]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def measure(drawn, shapes, w, h, steps=4):
    """(share of the drawn area the shapes cover, shape area outside the drawing over the drawn area),
    sampled `steps` times a pixel each way; shapes are polygons in pixel corners (x right, y down)."""
    xs = [0, w] + [p[0] for s in shapes for p in s]
    ys = [0, h] + [p[1] for s in shapes for p in s]
    covered = extra = 0
    for j in range(math.floor(min(ys)) * steps, math.ceil(max(ys)) * steps):
        for i in range(math.floor(min(xs)) * steps, math.ceil(max(xs)) * steps):
            px, py = (i + 0.5) / steps, (j + 0.5) / steps
            hit = any(inside(s, px, py) for s in shapes)
            if (math.floor(px), math.floor(py)) in drawn:
                covered += hit
            elif hit:
                extra += 1
    area = len(drawn) * steps * steps
    return covered / area, extra / area


# ---- templates

def to_local(p, pivot, h):
    """A pixel corner to the piece's local units: the pivot is in pixels from the drawing's bottom left."""
    return ((p[0] - pivot[0]) / PIXELS_PER_UNIT, (h - p[1] - pivot[1]) / PIXELS_PER_UNIT)


def to_pixels(p, pivot, h):
    return (p[0] * PIXELS_PER_UNIT + pivot[0], h - pivot[1] - p[1] * PIXELS_PER_UNIT)


def number(v):
    text = f"{v:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def collider_line(poly, pivot, h, indent, material):
    pts = ", ".join(f"[{number(x)}, {number(y)}]" for x, y in (to_local(p, pivot, h) for p in poly))
    return f"{indent}PolygonCollider: {{points: [{pts}], material: {material}}}\n"


def read_pieces(lines):
    """The template's pieces: name -> (first line, end line) of its block under `children:`."""
    blocks, name, start = {}, None, 0
    for i, line in enumerate(lines + [""]):
        m = re.match(r"^  ([A-Za-z]+):\s*$", line)
        if m or (line and not line.startswith("  ")) or i == len(lines):
            if name:
                blocks[name] = (start, i)
            name, start = (m.group(1), i) if m else (None, i)
    return blocks


def piece_shapes(pc):
    return [outline(p) for p in patches(solid_cells(pc.pic))]


def rewrite(item, pieces):
    path = os.path.join(ITEMS, item + ".yaml")
    with open(path) as f:
        lines = f.readlines()
    out, i = [], 0
    blocks = read_pieces(lines)
    ends = {b: n for n, (a, b) in blocks.items()}
    starts = {a: n for n, (a, b) in blocks.items()}
    while i < len(lines):
        if i in starts:
            name = starts[i]
            a, b = blocks[name]
            out += piece_block(lines[a:b], pieces)
            i = b
            continue
        out.append(lines[i])
        i += 1
    del ends
    with open(path, "w") as f:
        f.writelines(out)


def piece_block(block, pieces):
    """One piece's template lines with its collider lines replaced and its outline children rewritten."""
    sprite = re.search(r'sprite: "Sprites/Clothes/[A-Za-z]+,([A-Za-z]+)"', "".join(block)).group(1)
    pc = pieces[sprite]
    shapes = piece_shapes(pc)
    out, skipping, material = [], False, "{friction: 0.8}"
    for line in block:
        m = re.match(r"^      (Box|Polygon|Circle|Capsule)Collider: \{.*material: (\{[^}]*\})\}\s*$", line)
        if m:
            material = m.group(2)
            out.append(collider_line(shapes[0], pc.pivot, pc.pic.h, "      ", material))
            continue
        if re.match(r"^    children:\s*$", line):
            skipping = True
            continue
        if skipping and (line.startswith("      ") or not line.strip()):
            continue
        skipping = False
        out.append(line)
    if len(shapes) > 1:
        out.append("    children:\n")
        for n, shape in enumerate(shapes[1:], start=2):
            out.append(f"      outline{n}:\n")
            out.append("        layer: Clothes\n")
            out.append("        components:\n")
            out.append(collider_line(shape, pc.pivot, pc.pic.h, "          ", material))
    return out


def template_shapes(item, pieces):
    """The colliders the template has now, per piece child: (sprite limb, [polygons in pixel corners])."""
    with open(os.path.join(ITEMS, item + ".yaml")) as f:
        lines = f.readlines()
    found = {}
    for name, (a, b) in read_pieces(lines).items():
        text = "".join(lines[a:b])
        limb = re.search(r'sprite: "Sprites/Clothes/[A-Za-z]+,([A-Za-z]+)"', text).group(1)
        pc = pieces[limb]
        polys = []
        for m in re.finditer(r"BoxCollider: \{size: \[([-\d.]+), ([-\d.]+)\]", text):
            w, h = float(m.group(1)), float(m.group(2))
            polys.append([to_pixels(p, pc.pivot, pc.pic.h) for p in
                          ((-w / 2, h / 2), (w / 2, h / 2), (w / 2, -h / 2), (-w / 2, -h / 2))])
        for m in re.finditer(r"PolygonCollider: \{points: \[(.*?)\]\]", text):
            pts = [tuple(float(v) for v in pair.split(",")) for pair in m.group(1).strip("[").split("], [")]
            polys.append([to_pixels(p, pc.pivot, pc.pic.h) for p in pts])
        found[name] = (limb, polys)
    return found


def report(made):
    for item, pieces in made.items():
        for name, (limb, polys) in template_shapes(item, pieces).items():
            pc = pieces[limb]
            cover, extra = measure(pc.pic.cells(), polys, pc.pic.w, pc.pic.h)
            print(f"{item:20s} {name:14s} cover {cover * 100:5.1f} %  outside the drawing {extra * 100:5.1f} %")


if __name__ == "__main__":
    made = build()
    if "--report" in sys.argv:
        report(made)
    else:
        for item, pieces in made.items():
            rewrite(item, pieces)
