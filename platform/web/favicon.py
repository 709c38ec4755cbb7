#!/usr/bin/env python3
"""Writes the site's favicon.ico from the program's icon in PNG files.

    favicon.py OUT.ico ICON.png...

An ICO file may hold each size as a whole PNG file, as every browser
reads; the sizes come from the PNG headers.
"""
import struct
import sys


def png_size(data):
    if data[:8] != b'\x89PNG\r\n\x1a\n' or data[12:16] != b'IHDR':
        raise SystemExit('favicon.py: not a PNG file')
    return struct.unpack('>II', data[16:24])


def main():
    if len(sys.argv) < 3:
        raise SystemExit('usage: favicon.py OUT.ico ICON.png...')
    images = []
    for path in sys.argv[2:]:
        with open(path, 'rb') as f:
            images.append(f.read())
    header = struct.pack('<HHH', 0, 1, len(images))
    entries = b''
    offset = len(header) + 16 * len(images)
    for data in images:
        width, height = png_size(data)
        # 0 stands for 256.
        entries += struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(sys.argv[1], 'wb') as out:
        out.write(header + entries + b''.join(images))


main()
