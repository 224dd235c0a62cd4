#!/usr/bin/env python3
"""Writes the picture fuzz target's starting corpus: a small drawing in every kind of PNG and JPEG that the
formats allow (colour types, bit depths, palette with transparency, interlacing; baseline, progressive and
greyscale JPEG). Plain Python, no image library: run it from anywhere, it writes beside itself."""
import math
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "picture", "corpus")
W, H = 13, 9  # odd sizes, so that interlace passes and JPEG blocks are partly filled


def drawing(x, y):
    """A small picture with edges and a gradient: red, green, blue, alpha in 0..1."""
    r = x / (W - 1)
    g = y / (H - 1)
    b = 1.0 if (x // 3 + y // 3) % 2 else 0.2
    a = 0.0 if (x - 6) ** 2 + (y - 4) ** 2 < 5 else 1.0 - 0.5 * r
    return r, g, b, a


# ---- PNG

def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def pack_bits(values, depth):
    out, acc, n = bytearray(), 0, 0
    for v in values:
        acc = (acc << depth) | v
        n += depth
        if n == 8:
            out.append(acc)
            acc, n = 0, 0
    if n:
        out.append(acc << (8 - n))
    return bytes(out)


def samples(x, y, colour, depth, palette):
    r, g, b, a = drawing(x, y)
    top = (1 << depth) - 1
    grey = 0.299 * r + 0.587 * g + 0.114 * b
    q = lambda v: int(round(v * top))
    if colour == 0:
        return [q(grey)]
    if colour == 2:
        return [q(r), q(g), q(b)]
    if colour == 3:
        return [palette_index(x, y, palette)]
    if colour == 4:
        return [q(grey), q(a)]
    return [q(r), q(g), q(b), q(a)]


def palette_index(x, y, palette):
    return (x + 2 * y) % len(palette)


def row_bytes(values, depth):
    if depth < 8:
        return pack_bits(values, depth)
    if depth == 8:
        return bytes(values)
    return b"".join(struct.pack(">H", v) for v in values)


ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def png(colour, depth, interlace=False, palette_size=0, transparency=False, filters=(0,)):
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    palette = [(int(255 * i / max(1, palette_size - 1)), 128, 255 - int(255 * i / max(1, palette_size - 1)))
               for i in range(palette_size)]
    raw = bytearray()
    passes = ADAM7 if interlace else [(0, 0, 1, 1)]
    bpp = max(1, channels * depth // 8)
    for px, py, dx, dy in passes:
        xs = list(range(px, W, dx))
        ys = list(range(py, H, dy))
        if not xs or not ys:
            continue
        prev = None
        for n, y in enumerate(ys):
            values = []
            for x in xs:
                values += samples(x, y, colour, depth, palette)
            line = row_bytes(values, depth)
            kind = filters[n % len(filters)]
            raw.append(kind)
            raw += apply_filter(kind, line, prev, bpp)
            prev = line
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, depth, colour, 0, 0, int(interlace)))
    out += chunk(b"gAMA", struct.pack(">I", 45455))
    if colour == 3:
        out += chunk(b"PLTE", b"".join(bytes(c) for c in palette))
        if transparency:
            out += chunk(b"tRNS", bytes(255 if i % 3 else 0 for i in range(palette_size)))
    elif transparency and colour in (0, 2):  # the colour of the top-left pixel is the clear one
        out += chunk(b"tRNS", struct.pack(">" + "H" * channels, *samples(0, 0, colour, depth, palette)))
    out += chunk(b"tEXt", b"Comment\x00made for the picture reader")
    data = zlib.compress(bytes(raw), 9)
    half = len(data) // 2
    out += chunk(b"IDAT", data[:half]) + chunk(b"IDAT", data[half:])  # a stream split over two chunks
    return out + chunk(b"IEND", b"")


def apply_filter(kind, line, prev, bpp):
    prev = prev or bytes(len(line))
    out = bytearray()
    for i, v in enumerate(line):
        left = line[i - bpp] if i >= bpp else 0
        up = prev[i]
        ul = prev[i - bpp] if i >= bpp else 0
        if kind == 0:
            p = 0
        elif kind == 1:
            p = left
        elif kind == 2:
            p = up
        elif kind == 3:
            p = (left + up) // 2
        else:
            pa, pb, pc = abs(up - ul), abs(left - ul), abs(left + up - 2 * ul)
            p = left if pa <= pb and pa <= pc else up if pb <= pc else ul
        out.append((v - p) & 0xFF)
    return bytes(out)


# ---- JPEG (baseline and progressive by spectral selection, 4:4:4)

ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7,
          14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46,
          53, 60, 61, 54, 47, 55, 62, 63]
Q_LUMA = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22,
          29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92, 49, 64, 78, 87, 103,
          121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
Q_CHROMA = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99,
            99, 99, 99, 99, 99] + [99] * 32
DC_BITS = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
DC_VALS = list(range(12))
AC_BITS = [0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D]
AC_VALS = [
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71, 0x14,
    0x32, 0x81, 0x91, 0xA1, 0x08, 0x23, 0x42, 0xB1, 0xC1, 0x15, 0x52, 0xD1, 0xF0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09,
    0x0A, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A,
    0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x63, 0x64, 0x65,
    0x66, 0x67, 0x68, 0x69, 0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88,
    0x89, 0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9,
    0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA,
    0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA,
    0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA]


def huffman_codes(bits, vals):
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(bits[length - 1]):
            codes[vals[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


DC_CODES = huffman_codes(DC_BITS, DC_VALS)
AC_CODES = huffman_codes(AC_BITS, AC_VALS)


class BitWriter:
    def __init__(self):
        self.out, self.acc, self.n = bytearray(), 0, 0

    def put(self, code, length):
        for i in range(length - 1, -1, -1):
            self.acc = (self.acc << 1) | ((code >> i) & 1)
            self.n += 1
            if self.n == 8:
                self.out.append(self.acc)
                if self.acc == 0xFF:
                    self.out.append(0)
                self.acc, self.n = 0, 0

    def flush(self):
        while self.n:
            self.put(1, 1)
        return bytes(self.out)


def magnitude(v):
    size = abs(v).bit_length()
    return size, (v if v >= 0 else v + (1 << size) - 1)


def fdct(block):
    out = [0.0] * 64
    for v in range(8):
        for u in range(8):
            s = 0.0
            for y in range(8):
                for x in range(8):
                    s += block[y * 8 + x] * math.cos((2 * x + 1) * u * math.pi / 16) * math.cos((2 * y + 1) * v * math.pi / 16)
            cu = 1 / math.sqrt(2) if u == 0 else 1
            cv = 1 / math.sqrt(2) if v == 0 else 1
            out[v * 8 + u] = 0.25 * cu * cv * s
    return out


def blocks_of(grey):
    """Quantised zig-zag blocks per component, in scan order."""
    comps = 1 if grey else 3
    bw, bh = (W + 7) // 8, (H + 7) // 8
    result = [[] for _ in range(comps)]
    for by in range(bh):
        for bx in range(bw):
            planes = [[0.0] * 64 for _ in range(comps)]
            for y in range(8):
                for x in range(8):
                    r, g, b, _ = drawing(min(bx * 8 + x, W - 1), min(by * 8 + y, H - 1))
                    r, g, b = 255 * r, 255 * g, 255 * b
                    yy = 0.299 * r + 0.587 * g + 0.114 * b
                    values = [yy] if grey else [yy, 128 - 0.168736 * r - 0.331264 * g + 0.5 * b,
                                                128 + 0.5 * r - 0.418688 * g - 0.081312 * b]
                    for c in range(comps):
                        planes[c][y * 8 + x] = values[c] - 128
            for c in range(comps):
                q = Q_LUMA if c == 0 else Q_CHROMA
                coeffs = fdct(planes[c])
                result[c].append([int(round(coeffs[ZIGZAG[i]] / q[ZIGZAG[i]])) for i in range(64)])
    return result


def encode_band(bw, block, start, end):
    run = 0
    for i in range(start, end + 1):
        v = block[i]
        if v == 0:
            run += 1
            continue
        while run > 15:
            bw.put(*AC_CODES[0xF0])
            run -= 16
        size, bits = magnitude(v)
        bw.put(*AC_CODES[(run << 4) | size])
        bw.put(bits, size)
        run = 0
    if run:
        bw.put(*AC_CODES[0x00])


def marker(kind, payload):
    return b"\xFF" + bytes([kind]) + struct.pack(">H", len(payload) + 2) + payload


def jpeg(grey=False, progressive=False):
    comps = 1 if grey else 3
    blocks = blocks_of(grey)
    out = b"\xFF\xD8" + marker(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    out += marker(0xDB, b"\x00" + bytes(Q_LUMA[i] for i in ZIGZAG))
    if not grey:
        out += marker(0xDB, b"\x01" + bytes(Q_CHROMA[i] for i in ZIGZAG))
    frame = struct.pack(">BHHB", 8, H, W, comps)
    for c in range(comps):
        frame += bytes([c + 1, 0x11, 0 if c == 0 else 1])
    out += marker(0xC2 if progressive else 0xC0, frame)
    out += marker(0xC4, b"\x00" + bytes(DC_BITS) + bytes(DC_VALS))
    out += marker(0xC4, b"\x10" + bytes(AC_BITS) + bytes(AC_VALS))

    def scan(components, start, end, write):
        header = bytes([len(components)]) + b"".join(bytes([c + 1, 0x00]) for c in components)
        return marker(0xDA, header + bytes([start, end, 0])) + write()

    def dc_and_ac(components, start, end):
        def write():
            bw = BitWriter()
            pred = [0] * comps
            for n in range(len(blocks[0])):
                for c in components:
                    block = blocks[c][n]
                    if start == 0:
                        size, bits = magnitude(block[0] - pred[c])
                        pred[c] = block[0]
                        bw.put(*DC_CODES[size])
                        bw.put(bits, size)
                    if end > 0:
                        encode_band(bw, block, max(1, start), end)
            return bw.flush()
        return write

    if not progressive:
        out += scan(list(range(comps)), 0, 63, dc_and_ac(list(range(comps)), 0, 63))
    else:
        out += scan(list(range(comps)), 0, 0, dc_and_ac(list(range(comps)), 0, 0))
        for c in range(comps):
            for start, end in ((1, 5), (6, 63)):
                out += scan([c], start, end, dc_and_ac([c], start, end))
    return out + b"\xFF\xD9"


def main():
    os.makedirs(HERE, exist_ok=True)
    kinds = {
        "grey1.png": png(0, 1), "grey2.png": png(0, 2), "grey4.png": png(0, 4), "grey8.png": png(0, 8),
        "grey16.png": png(0, 16), "grey8_transparent.png": png(0, 8, transparency=True),
        "grey_alpha8.png": png(4, 8), "grey_alpha16.png": png(4, 16),
        "rgb8.png": png(2, 8), "rgb16.png": png(2, 16), "rgb8_transparent.png": png(2, 8, transparency=True),
        "rgba8.png": png(6, 8), "rgba16.png": png(6, 16),
        "palette1.png": png(3, 1, palette_size=2), "palette2.png": png(3, 2, palette_size=4),
        "palette4.png": png(3, 4, palette_size=16),
        "palette8_transparent.png": png(3, 8, palette_size=200, transparency=True),
        "rgba8_every_filter.png": png(6, 8, filters=(0, 1, 2, 3, 4)),
        "rgba8_interlaced.png": png(6, 8, interlace=True), "grey2_interlaced.png": png(0, 2, interlace=True),
        "palette4_interlaced.png": png(3, 4, interlace=True, palette_size=16),
        "rgb16_interlaced.png": png(2, 16, interlace=True, filters=(4, 3, 1)),
        "baseline.jpg": jpeg(), "greyscale.jpg": jpeg(grey=True), "progressive.jpg": jpeg(progressive=True),
        "greyscale_progressive.jpg": jpeg(grey=True, progressive=True),
    }
    for name, data in kinds.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
