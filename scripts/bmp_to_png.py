#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Turns a 32-bit bottom-up BMP file (as the Windows window tests' probe
# writes its screenshot) into an RGB PNG file, with the standard library only.
#
#   bmp_to_png.py IN.bmp OUT.png
"""Convert a 32-bit BMP screenshot to PNG."""

import struct
import sys
import zlib


def png_chunk(kind, body):
    """One PNG chunk: length, type, body and CRC."""
    return (struct.pack('>I', len(body)) + kind + body +
            struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF))


def convert(bmp_path, png_path):
    """Writes the BMP at bmp_path as a PNG at png_path."""
    with open(bmp_path, 'rb') as source:
        data = source.read()
    (offset,) = struct.unpack('<I', data[10:14])
    width, height, _, bits = struct.unpack('<iiHH', data[18:30])
    if bits != 32:
        raise ValueError(f'{bmp_path}: only 32-bit bitmaps are read')
    stride = width * 4
    rows = []
    for y in range(abs(height)):
        source_row = y if height < 0 else abs(height) - 1 - y
        row = data[offset + source_row * stride:offset + (source_row + 1) * stride]
        rgb = bytearray()
        for x in range(width):
            blue, green, red = row[4 * x], row[4 * x + 1], row[4 * x + 2]
            rgb += bytes((red, green, blue))
        rows.append(b'\0' + bytes(rgb))
    header = struct.pack('>IIBBBBB', width, abs(height), 8, 2, 0, 0, 0)
    with open(png_path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n' + png_chunk(b'IHDR', header) +
                  png_chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) + png_chunk(b'IEND', b''))


if __name__ == '__main__':
    convert(sys.argv[1], sys.argv[2])
