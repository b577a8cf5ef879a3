#!/usr/bin/env python3
"""Regenerates the example files that can lie beside the program.

    HAND-M.CUR                  the hover cursor: a 32 x 32 pointing hand, hotspot
                                on the fingertip, written byte by byte here
    Splash/marrowgate-splash.png  a 400 x 300 splash picture, drawn by ImageMagick

The skin, x/o.cjs, is written by hand. Run from anywhere:
    python3 examples/make_examples.py
"""
import pathlib
import struct
import subprocess

HERE = pathlib.Path(__file__).resolve().parent

# X: outline (black), o: fill (white), anything else: transparent.
HAND = """\
.....XX
....XooX
....XooX
....XooX
....XooX
....XooXXX
....XooXooXXX
....XooXooXooXX
.XX.XooXooXooXoX
XooXXooooooooXooX
XoooXooooooooooooX
.XooXoooooooooooooX
..XoXoooooooooooooX
..XooooooooooooooooX
...XoooooooooooooooX
...XooooooooooooooX
....XoooooooooooooX
....XooooooooooooX
.....XoooooooooooX
.....XoooooooooooX
.....XXXXXXXXXXXXX
"""
HOTSPOT = (5, 0)
SIZE = 32


def cursor_bytes():
    rows = [line.ljust(SIZE, ".") for line in HAND.splitlines()]
    rows += ["." * SIZE] * (SIZE - len(rows))
    colour = {"X": (0, 0, 0, 255), "o": (255, 255, 255, 255)}

    # The picture: a 32-bit device-independent bitmap, rows bottom-up, blue
    # first, followed by the 1-bit mask (1 = transparent), rows padded to 32 bits.
    pixels = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        bits = 0
        for x, cell in enumerate(row):
            r, g, b, a = colour.get(cell, (0, 0, 0, 0))
            pixels += bytes((b, g, r, a))
            if cell not in colour:
                bits |= 1 << (SIZE - 1 - x)
        mask += struct.pack(">I", bits)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0,
                       len(pixels) + len(mask), 0, 0, 0, 0)
    image = info + pixels + mask

    # The directory: reserved 0, type 2 (cursor), one entry whose planes and
    # bit-count fields hold the hotspot.
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, HOTSPOT[0], HOTSPOT[1],
                        len(image), len(directory) + 16)
    return directory + entry + image


def make_splash(path):
    # A balance paid down month by month, under the name.
    bars = []
    for month in range(12):
        left = 40 + month * 27
        top = 280 - (12 - month) * 9
        bars.append(f"rectangle {left},{top} {left + 20},280")
    subprocess.run([
        "convert", "-size", "400x300", "gradient:#1d4e5f-#4a9a8c",
        "-fill", "#ffffff40", "-draw", " ".join(bars),
        "-fill", "white", "-font", "Liberation-Sans-Bold", "-pointsize", "44",
        "-gravity", "north", "-annotate", "+0+60", "Marrowgate",
        "-pointsize", "17", "-font", "Liberation-Sans",
        "-annotate", "+0+120", "Loan repayment calculator",
        "-depth", "8", "-strip", str(path)], check=True)


def main():
    (HERE / "HAND-M.CUR").write_bytes(cursor_bytes())
    (HERE / "Splash").mkdir(exist_ok=True)
    make_splash(HERE / "Splash" / "marrowgate-splash.png")


if __name__ == "__main__":
    main()
