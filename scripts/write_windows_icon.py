#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Writes ui/win32/dotacalc.ico, the Windows window's icon MAINICON, from the
# 48 x 48 picture of packaging/icons/: one image of 48 x 48 pixels at 32
# bits per pixel (a bottom-up BGRA bitmap with its AND mask), the form every
# Windows version and wine read.
#
#   write_windows_icon.py [--check] [--png FILE] [--out FILE]
#
# With --check the script writes nothing and fails when the icon differs
# from what it would write.
"""Write the Windows icon from the 48 x 48 PNG picture."""

import argparse
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
PNG = os.path.join(HERE, '..', 'packaging', 'icons', '48x48', 'dotacalc.png')
OUT = os.path.join(HERE, '..', 'ui', 'win32', 'dotacalc.ico')


def png_chunks(data):
    """The (type, body) pairs of a PNG file's chunks, in order."""
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG file')
    position = 8
    while position < len(data):
        (length,) = struct.unpack('>I', data[position:position + 4])
        kind = data[position + 4:position + 8]
        yield kind, data[position + 8:position + 8 + length]
        position += 12 + length


def paeth(left, up, up_left):
    """The PNG Paeth predictor of one byte."""
    estimate = left + up - up_left
    distances = (abs(estimate - left), abs(estimate - up), abs(estimate - up_left))
    if distances[0] <= distances[1] and distances[0] <= distances[2]:
        return left
    return up if distances[1] <= distances[2] else up_left


def rgba_rows(path):
    """The width, height and RGBA rows (top first) of an 8-bit RGBA PNG.

    Example: the 48 x 48 picture gives 48, 48 and 48 rows of 192 bytes.
    """
    with open(path, 'rb') as source:
        data = source.read()
    header, compressed = None, b''
    for kind, body in png_chunks(data):
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            compressed += body
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour != 6 or interlace != 0:
        raise ValueError(f'{path}: only 8-bit RGBA without interlacing is read')
    raw = zlib.decompress(compressed)
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up_left = previous[i - 4] if i >= 4 else 0
            predictor = (0, left, previous[i], (left + previous[i]) // 2,
                         paeth(left, previous[i], up_left))[kind]
            line[i] = (line[i] + predictor) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, rows


def icon_bytes(width, height, rows):
    """An ICO file of one 32-bit image made of the RGBA rows."""
    pixels = b''.join(
        bytes(b for x in range(width) for b in (row[4 * x + 2], row[4 * x + 1], row[4 * x],
                                                 row[4 * x + 3]))
        for row in reversed(rows))
    mask_stride = ((width + 31) // 32) * 4
    mask = bytes(mask_stride * height)  # the alpha channel decides; the mask shows all
    bitmap = struct.pack('<IiiHHIIiiII', 40, width, height * 2, 1, 32, 0,
                         len(pixels) + len(mask), 0, 0, 0, 0) + pixels + mask
    directory = struct.pack('<HHH', 0, 1, 1) + struct.pack(
        '<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32, len(bitmap), 6 + 16)
    return directory + bitmap


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--check', action='store_true',
                        help='fail when the icon differs instead of writing it')
    parser.add_argument('--png', default=PNG, help='the 48 x 48 picture')
    parser.add_argument('--out', default=OUT, help='the icon (ui/win32/dotacalc.ico)')
    args = parser.parse_args()
    icon = icon_bytes(*rgba_rows(args.png))
    if args.check:
        with open(args.out, 'rb') as existing:
            if existing.read() != icon:
                print(f'{args.out} is not what {args.png} gives; run '
                      'scripts/write_windows_icon.py', file=sys.stderr)
                return 1
        return 0
    with open(args.out, 'wb') as out:
        out.write(icon)
    return 0


if __name__ == '__main__':
    sys.exit(main())
