"""Shared helpers of the drawing scripts: a grid of palette names, lit and outlined solids, and writers for
SVG drawings of whole-pixel rectangles and for sheets of named sprites. Deterministic: the same script
writes the same files."""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def read_palette():
    out = {}
    for line in open(os.path.join(HERE, "palette.txt")):
        line = line.strip()
        if line and not line.startswith("#"):
            name, hexcode = line.split()
            out[name] = "#" + hexcode
    return out


P = read_palette()

# light, base, shade of each material or cloth
TONES = {
    "tomato": ("tomato-light", "tomato", "tomato-shade"),
    "skin": ("skin-light", "skin", "skin-shade"),
    "steel": ("steel-light", "steel", "steel-shade"),
    "iron": ("iron-light", "iron", "iron-shade"),
    "wood": ("wood-light", "wood", "wood-shade"),
    "brick": ("brick-light", "brick", "brick-shade"),
    "stone": ("stone-light", "stone", "stone-shade"),
    "grass": ("grass-light", "grass", "grass-shade"),
    "zombie": ("grass-light", "cloth-olive", "grass-shade"),
    "snow": ("white", "snow", "snow-shade"),
    "bone": ("white", "bone", "stone-light"),
    "plastic": ("glass-light", "glass", "water"),
    "banana": ("fire-light", "gold", "fire"),
    "navy": ("water", "cloth-navy", "ink"),
    "olive": ("grass", "cloth-olive", "grass-shade"),
    "black": ("shadow", "ink", "outline"),
    "white": ("white", "snow", "snow-shade"),
    "red": ("tomato", "blood", "blood-shade"),
    "violet": ("candy", "violet", "violet-shade"),
    "fire": ("fire-light", "fire", "fire-shade"),
    "gold": ("fire-light", "gold", "wood"),
    "glass": ("white", "glass-light", "glass"),
    "acid": ("fire-light", "acid", "grass"),
    "pumpkin": ("fire-light", "fire", "fire-shade"),
    "blue": ("glass-light", "water", "water-shade"),
}


class Pic:
    """A grid of palette names (None is transparent), row 0 at the top as the file stores it, with an
    opacity per pixel for glows. A script whose materials are shaded otherwise gives its own `tones`;
    large drawings of flat areas (backdrops) set `merge_rows` to write runs of equal rows as one rectangle."""

    tones = TONES
    merge_rows = False

    def __init__(self, w, h, fill=None):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]
        self.alpha = {}  # (x, y): opacity below 1

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def set(self, x, y, c, a=1.0):
        if self.inside(x, y):
            self.px[y][x] = c
            if a < 1:
                self.alpha[(x, y)] = a
            else:
                self.alpha.pop((x, y), None)

    def get(self, x, y):
        return self.px[y][x] if self.inside(x, y) else None

    def fill(self, cells, c, a=1.0):
        for (x, y) in cells:
            self.set(x, y, c, a)

    def rect(self, x, y, w, h, c):
        for j in range(max(0, y), min(self.h, y + h)):
            for i in range(max(0, x), min(self.w, x + w)):
                self.set(i, j, c)

    def wrap_set(self, x, y, c):
        """Sets a pixel of a tile that repeats sideways: x wraps around the width."""
        self.set(x % self.w, y, c)

    def paint(self, x, y, c):
        """Sets a pixel only where something is drawn already (details stay inside the silhouette)."""
        if self.get(x, y) is not None:
            self.px[y][x] = c

    def cells(self):
        return {(x, y) for y in range(self.h) for x in range(self.w) if self.px[y][x]}

    def shape(self, cells, material, outline=True):
        """Fills the cells as one lit, shaded and outlined solid, light from the upper left. The material
        is a name in `tones` or a (light, base, shade) triple."""
        light, base, shade = self.tones[material] if isinstance(material, str) else material
        for (x, y) in cells:
            up, left = (x, y - 1) in cells, (x - 1, y) in cells
            down, right = (x, y + 1) in cells, (x + 1, y) in cells
            if outline and not (up and left and down and right):
                self.set(x, y, "outline")
            elif not (x, y - 2) in cells or not (x - 2, y) in cells:
                self.set(x, y, light)
            elif not (x, y + 2) in cells or not (x + 2, y) in cells:
                self.set(x, y, shade)
            else:
                self.set(x, y, base)

    def blit(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                c = other.px[y][x]
                if c:
                    self.set(ox + x, oy + y, c, other.alpha.get((x, y), 1.0))

    def mirrored(self):
        m = Pic(self.w, self.h)
        for y in range(self.h):
            m.px[y] = list(reversed(self.px[y]))
        m.alpha = {(self.w - 1 - x, y): a for (x, y), a in self.alpha.items()}
        return m

    def darkened(self):
        """The same drawing a tone darker: the limbs on the far side of a body."""
        step = {}
        for light, base, shade in TONES.values():
            step.setdefault(light, base)
            step.setdefault(base, shade)
        m = Pic(self.w, self.h)
        for y in range(self.h):
            m.px[y] = [step.get(c, c) if c not in ("outline", None) else c for c in self.px[y]]
        m.alpha = dict(self.alpha)
        return m

    def runs(self, y):
        """The row's runs of one colour and opacity: (x, width, (colour, opacity))."""
        out = []
        x = 0
        while x < self.w:
            key = (self.px[y][x], self.alpha.get((x, y), 1.0))
            n = 1
            while x + n < self.w and (self.px[y][x + n], self.alpha.get((x + n, y), 1.0)) == key:
                n += 1
            if key[0]:
                out.append((x, n, key))
            x += n
        return out

    def rectangles(self):
        """{(colour, opacity): [(x, y, w, h)]}: runs of a row, or with `merge_rows` the same run on
        consecutive rows, as one rectangle."""
        groups = {}
        if not self.merge_rows:
            for y in range(self.h):
                for x, n, key in self.runs(y):
                    groups.setdefault(key, []).append((x, y, n, 1))
            return groups
        open_runs = {}  # (x, width, key): first row
        for y in range(self.h + 1):
            runs = self.runs(y) if y < self.h else []
            current = set(runs)
            for run, top in list(open_runs.items()):
                if run not in current:
                    x, n, key = run
                    groups.setdefault(key, []).append((x, top, n, y - top))
                    del open_runs[run]
            for run in runs:
                open_runs.setdefault(run, y)
        return groups

    def svg(self):
        groups = self.rectangles()
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
               f'viewBox="0 0 {self.w} {self.h}" shape-rendering="crispEdges">']
        for (c, a) in sorted(groups):
            opacity = "" if a >= 1 else f' fill-opacity="{a:.2f}"'
            out.append(f'<g fill="{P[c]}"{opacity}>')
            out += [f'<rect x="{x}" y="{y}" width="{w}" height="{h}"/>' for x, y, w, h in groups[(c, a)]]
            out.append("</g>")
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path + ".svg", "w") as f:
            f.write(self.svg())


def save(pic, folder, name, preview_scale=6):
    """Writes name.svg in folder; with PREVIEW set, also an enlarged PNG of it in that folder to look at."""
    pic.save(os.path.join(folder, name))
    if os.environ.get("PREVIEW"):
        write_png(pic, os.path.join(os.environ["PREVIEW"], name + ".png"), scale=preview_scale)


def crop(pic):
    """The drawing cut to its own pixels, and where its bottom-left pixel stood in the whole."""
    cells = pic.cells()
    x0, y0 = min(x for x, _ in cells), min(y for _, y in cells)
    x1, y1 = max(x for x, _ in cells), max(y for _, y in cells)
    out = Pic(x1 - x0 + 1, y1 - y0 + 1)
    for (x, y) in cells:
        out.set(x - x0, y - y0, pic.get(x, y), pic.alpha.get((x, y), 1.0))
    return out, (x0, y0)


def saver(folder):
    """The Pic class of a drawing script: `pic.save(name)` writes name.svg beside the script, in folder."""

    class Local(Pic):
        def save(self, name):
            Pic.save(self, os.path.join(folder, name))

    return Local


class Sheet:
    """Named drawings laid out in one row, written as one drawing and its sheet of sprites. Each entry's
    pivot is given in pixels from the drawing's bottom left (its centre by default)."""

    def __init__(self):
        self.items = []

    def add(self, name, pic, pivot=None):
        self.items.append((name, pic, pivot))

    def save(self, path, pixels_per_unit=100):
        gap = 2
        w = sum(p.w for _, p, _ in self.items) + gap * (len(self.items) + 1)
        h = max(p.h for _, p, _ in self.items) + 2 * gap
        big = Pic(w, h)
        sprites = []
        x = gap
        for name, pic, pivot in self.items:
            big.blit(pic, x, gap)
            entry = {"name": name, "rect": [x, gap, pic.w, pic.h]}
            if pivot is not None:
                entry["pivot"] = [round(pivot[0] / pic.w, 5), round(pivot[1] / pic.h, 5)]
            sprites.append(entry)
            x += pic.w + gap
        big.save(path)
        with open(path + ".sheet.json", "w") as f:
            json.dump({"pixelsPerUnit": pixels_per_unit, "sprites": sprites}, f, indent=1)
            f.write("\n")


def box(x, y, w, h):
    return {(i, j) for i in range(x, x + w) for j in range(y, y + h)}


def disc(cx, cy, r):
    return {(i, j) for i in range(int(cx - r) - 1, int(cx + r) + 2) for j in range(int(cy - r) - 1, int(cy + r) + 2)
            if (i + 0.5 - cx) ** 2 + (j + 0.5 - cy) ** 2 <= r * r}


def ellipse(cx, cy, rx, ry):
    return {(i, j) for i in range(int(cx - rx) - 1, int(cx + rx) + 2) for j in range(int(cy - ry) - 1, int(cy + ry) + 2)
            if ((i + 0.5 - cx) / rx) ** 2 + ((j + 0.5 - cy) / ry) ** 2 <= 1}


def rounded(x, y, w, h, r):
    """A box with its corners cut round by radius r."""
    cells = box(x, y, w, h)
    out = set()
    for (i, j) in cells:
        dx = max(x + r - i - 0.5, 0, i + 0.5 - (x + w - r))
        dy = max(y + r - j - 0.5, 0, j + 0.5 - (y + h - r))
        if dx * dx + dy * dy <= r * r:
            out.add((i, j))
    return out


def cone(cx, top, bottom, half):
    """A nose cone: a point at `top` widening to `half` at `bottom`."""
    cells = set()
    for y in range(top, bottom + 1):
        t = (y - top + 0.5) / (bottom - top + 1)
        w = half * math.sqrt(t)
        cells |= {(x, y) for x in range(int(cx - w - 1), int(cx + w + 2)) if abs(x + 0.5 - cx) <= w}
    return cells


def triangle(x0, y0, x1, y1, x2, y2):
    """A filled triangle of three pixel corners."""
    cells = set()
    xs, ys = (x0, x1, x2), (y0, y1, y2)
    for y in range(min(ys), max(ys) + 1):
        for x in range(min(xs), max(xs) + 1):
            px, py = x + 0.5, y + 0.5
            d1 = (px - x1) * (y0 - y1) - (x0 - x1) * (py - y1)
            d2 = (px - x2) * (y1 - y2) - (x1 - x2) * (py - y2)
            d3 = (px - x0) * (y2 - y0) - (x2 - x0) * (py - y0)
            neg = d1 < 0 or d2 < 0 or d3 < 0
            pos = d1 > 0 or d2 > 0 or d3 > 0
            if not (neg and pos):
                cells.add((x, y))
    return cells


def grow(cells, n=1):
    out = set(cells)
    for _ in range(n):
        out = out | {(x + dx, y + dy) for (x, y) in out for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))}
    return out


def line(x0, y0, x1, y1):
    n = max(abs(x1 - x0), abs(y1 - y0), 1)
    return {(round(x0 + (x1 - x0) * k / n), round(y0 + (y1 - y0) * k / n)) for k in range(n + 1)}


def write_png(pic, path, scale=4, background=(120, 130, 140)):
    """A preview of a drawing, enlarged, for looking at while drawing (not a game asset)."""
    import struct
    import zlib
    rows = []
    for y in range(pic.h):
        row = bytearray()
        for x in range(pic.w):
            c = pic.px[y][x]
            rgb = tuple(int(P[c][i:i + 2], 16) for i in (1, 3, 5)) if c else background
            row += bytes(rgb) * scale
        rows += [b"\x00" + bytes(row)] * scale
    raw = b"".join(rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", pic.w * scale, pic.h * scale, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw)))
        f.write(chunk(b"IEND", b""))
