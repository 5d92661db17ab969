#!/usr/bin/env python3
"""Contact sheet of a level pack: every level's starting board on the in-level screen, captured through a
scripted session of the game, laid out in rows of six (level 1 at the top left). Needs an X display (DISPLAY)
for the game's window; --size 384x216 shows a wide screen.

    scripts/contact-sheet.py PACK OUT.png [--game build/bin/meadowstep] [--resources data] [--size 240x400]
"""
import argparse
import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import zlib


def read_png(path):
    data = pathlib.Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA, not interlaced")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line) if channels == 3 else bytes(v for i, v in enumerate(line) if i % 4 != 3))
        prev = line
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + r for r in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
    pathlib.Path(path).write_bytes(png)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("pack", type=int)
    parser.add_argument("out")
    parser.add_argument("--game", default="build/bin/meadowstep")
    parser.add_argument("--resources", default="data")
    parser.add_argument("--size", default="240x400")
    parser.add_argument("--frames", type=int, default=100, help="frames after the level opens (its intro)")
    parser.add_argument("--columns", type=int, default=6)
    args = parser.parse_args()
    folder = pathlib.Path(args.resources) / "Levels" / str(args.pack)
    levels = sorted(int(p.stem) for p in folder.glob("*.json") if p.stem.isdigit())
    if not levels:
        sys.exit(f"no levels in {folder}")
    pictures = []
    with tempfile.TemporaryDirectory() as scratch:
        for level in levels:
            shot = os.path.join(scratch, f"{level}.png")
            # The in-level screen as a new player meets it, past the welcome screen, with the level's name and
            # move allowance in its header; a fresh data folder per capture, so no player's progress is touched.
            script = os.path.join(scratch, f"{level}.txt")
            pathlib.Path(script).write_text(
                f"wait 20\nclick PlayButton\nwait idle\nwait {args.frames}\nscreenshot {shot}\n")
            subprocess.run([args.game, "--level", f"{args.pack}-{level}", "--script", script, "--size", args.size,
                            "--resources", args.resources, "--data-dir", os.path.join(scratch, f"data-{level}")],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            pictures.append(read_png(shot))
    w, h = pictures[0][0], pictures[0][1]
    columns = min(args.columns, len(pictures))
    lines = (len(pictures) + columns - 1) // columns
    gap = 4
    sheet_w, sheet_h = columns * (w + gap) + gap, lines * (h + gap) + gap
    background = bytes([40, 40, 40])
    rows = [bytearray(background * sheet_w) for _ in range(sheet_h)]
    for i, (pw, ph, picture) in enumerate(pictures):
        ox, oy = gap + (i % columns) * (w + gap), gap + (i // columns) * (h + gap)
        for y in range(min(ph, h)):
            rows[oy + y][ox * 3:(ox + min(pw, w)) * 3] = picture[y][:min(pw, w) * 3]
    write_png(args.out, sheet_w, sheet_h, [bytes(r) for r in rows])
    print(f"{args.out}: pack {args.pack}, {len(pictures)} levels")


if __name__ == "__main__":
    main()
