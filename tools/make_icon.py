#!/usr/bin/env python3
"""Draws vordana's icon, two overlapping speech bubbles, into res/vordana.ico.

The icon is a single 16x16 image of 24-bit colour with a 1-bit mask for the
transparent pixels. Run it from anywhere: python3 tools/make_icon.py [out.ico]

With --png it writes the same picture as a 16x16 PNG with an alpha channel
instead, the desktop's smallest icon, which the build installs beside the
larger ones drawn from dist/icons/vordana.svg:
    python3 tools/make_icon.py --png out.png
"""

import pathlib
import struct
import sys
import zlib

# One letter a pixel, top row first. A blue bubble speaks from the upper left,
# an orange one answers in front of it from the lower right; the white lines
# stand for their words.
PICTURE = [
    ".dddddddddd.....",
    "dBBBBBBBBBBd....",
    "dBWWWWWWWWBd....",
    "dBBBBBBBBBBd....",
    "dBWWWWWWBBBd....",
    "dBBBBBBBBBBd....",
    "dBBBBrrrrrrrrrr.",
    "dBBBrOOOOOOOOOOr",
    ".dddrOWWWWWWWWOr",
    "..ddrOOOOOOOOOOr",
    "..d.rOWWWWWOOOOr",
    "....rOOOOOOOOOOr",
    "....rOOOOOOOOOOr",
    ".....rrrrrrrrrr.",
    "...........rr...",
    "............r...",
]

# Red, green, blue of each letter; "." is transparent.
COLOURS = {
    "d": (0x1F, 0x4E, 0x9A),  # the blue bubble's outline
    "B": (0x3A, 0x7B, 0xD5),  # the blue bubble
    "r": (0xB3, 0x4A, 0x00),  # the orange bubble's outline
    "O": (0xF5, 0x8A, 0x1F),  # the orange bubble
    "W": (0xFF, 0xFF, 0xFF),  # the words
}

SIZE = 16


def icon_bytes():
    assert len(PICTURE) == SIZE and all(len(row) == SIZE for row in PICTURE)

    # Both bitmaps run from the bottom row up. Colour rows are 48 bytes, a
    # multiple of four already; mask rows of 16 bits are padded to 32.
    colour = bytearray()
    mask = bytearray()
    for row in reversed(PICTURE):
        bits = 0
        for x, letter in enumerate(row):
            if letter == ".":
                # Black under a set mask bit leaves the background as it is.
                colour += bytes((0, 0, 0))
                bits |= 0x8000 >> x
            else:
                red, green, blue = COLOURS[letter]
                colour += bytes((blue, green, red))
        mask += struct.pack(">H", bits) + bytes(2)

    # BITMAPINFOHEADER; the height counts the colour bitmap and the mask.
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 24, 0, len(colour) + len(mask), 0, 0, 0, 0)
    image = header + bytes(colour) + bytes(mask)

    directory = struct.pack("<HHH", 0, 1, 1)
    offset = len(directory) + 16
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 24, len(image), offset)
    return directory + entry + image


def png_bytes():
    assert len(PICTURE) == SIZE and all(len(row) == SIZE for row in PICTURE)

    # Rows top first, each after a filter byte of 0 (none); red, green,
    # blue, alpha.
    raw = bytearray()
    for row in PICTURE:
        raw.append(0)
        for letter in row:
            raw += bytes((0, 0, 0, 0)) if letter == "." else bytes(COLOURS[letter] + (255,))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    # Width, height, 8 bits a sample, colour type 6 (RGBA), deflate, no
    # filter choice, no interlace.
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def main():
    arguments = sys.argv[1:]
    if arguments[:1] == ["--png"]:
        if len(arguments) != 2:
            sys.exit("usage: make_icon.py --png out.png")
        pathlib.Path(arguments[1]).write_bytes(png_bytes())
        return
    default = pathlib.Path(__file__).resolve().parent.parent / "res" / "vordana.ico"
    target = pathlib.Path(arguments[0]) if arguments else default
    target.write_bytes(icon_bytes())


if __name__ == "__main__":
    main()
