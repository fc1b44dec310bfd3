#!/usr/bin/env python3
"""Writes the seed fonts of the font fuzz target: a TrueType font of a few hundred bytes made
from scratch (five glyphs without outlines, a Unicode character map, advances and one kerning
pair), and cuts of it. Run: tests/fuzz/make_font_seeds.py tests/fuzz/corpus/fonts"""
import struct
import sys


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def font():
    glyphs = 5                                     # .notdef, space, A, V, a
    chars = [(0x20, 1), (0x41, 2), (0x56, 3), (0x61, 4)]
    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x10000, 0x10000, 0, 0x5F0F3CF5, 0, 1000, 0, 0,
                       0, -200, 900, 800, 0, 8, 2, 0, 0)
    hhea = struct.pack(">IhhhHhhhhhhhhhhhH", 0x10000, 800, -200, 90, 900, 0, 0, 900, 1, 0, 0,
                       0, 0, 0, 0, 0, glyphs)
    maxp = struct.pack(">IH", 0x5000, glyphs)
    hmtx = b"".join(struct.pack(">Hh", advance, 0) for advance in (500, 250, 600, 580, 520))
    segments = [(c, c, g - c) for c, g in chars] + [(0xFFFF, 0xFFFF, 1)]
    n = len(segments)
    sub = struct.pack(">HHHHHHH", 4, 16 + 8 * n, 0, 2 * n, 2, 0, 2 * n - 2)
    sub += b"".join(struct.pack(">H", e) for _, e, _ in segments) + b"\0\0"
    sub += b"".join(struct.pack(">H", s) for s, _, _ in segments)
    sub += b"".join(struct.pack(">h", d if d < 0x8000 else d - 0x10000) for _, _, d in segments)
    sub += b"\0\0" * n
    cmap = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub
    kern = struct.pack(">HH", 0, 1) + struct.pack(">HHHHHHHHHh", 0, 20, 1, 1, 6, 0, 0, 2, 3, -80)
    loca = struct.pack(">%dH" % (glyphs + 1), *([0] * (glyphs + 1)))
    post = struct.pack(">IIhhIIIII", 0x30000, 0, -100, 50, 0, 0, 0, 0, 0)
    tables = {b"cmap": cmap, b"glyf": b"", b"head": head, b"hhea": hhea, b"hmtx": hmtx,
              b"kern": kern, b"loca": loca, b"maxp": maxp, b"post": post}
    count = len(tables)
    out = struct.pack(">IHHHH", 0x10000, count, 128, 3, count * 16 - 128)
    offset = 12 + 16 * count
    body = b""
    for tag in sorted(tables):
        data = tables[tag]
        out += tag + struct.pack(">III", checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    return out + body


def main(folder):
    whole = font()
    seeds = {"tiny.ttf": whole, "tiny-cut-half.ttf": whole[: len(whole) // 2],
             "tiny-cut-directory.ttf": whole[:100]}
    for name, data in seeds.items():
        with open(f"{folder}/{name}", "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main(sys.argv[1])
