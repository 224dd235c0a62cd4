#!/usr/bin/env python3
"""Draws select_rect.png, the nine-sliced frame of the selection rectangle: a dark edge, a pale band, a dark
inner edge and a faint pale wash inside, so that it reads on bright skies and dark halls alike. A PNG, not
an SVG, because the wash is translucent and the world's vector drawings are rasterised crisp."""
import struct
import zlib

SIZE = 20
OUTLINE = (0x1B, 0x1A, 0x22, 255)
BAND = (0xFF, 0xF1, 0xA0, 255)
WASH = (0xFF, 0xF1, 0xA0, 46)
# Rings from the outside in, each two pixels wide but the band, three.
RINGS = [OUTLINE, OUTLINE, BAND, BAND, BAND, OUTLINE, OUTLINE]


def pixel(x, y):
    ring = min(x, y, SIZE - 1 - x, SIZE - 1 - y)
    return RINGS[ring] if ring < len(RINGS) else WASH


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    with open("select_rect.png", "wb") as f:
        f.write(png(SIZE, SIZE, rows))
