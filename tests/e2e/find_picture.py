#!/usr/bin/python3
"""Where a picture appears, pixel for pixel, in a screenshot.

    find_picture.py SCREENSHOT PICTURE

Prints "X Y", the top-left corner of the first place the screenshot holds
every pixel of the picture exactly, or exits 1 if it holds it nowhere.
"""

import sys

from PIL import Image


def main(argv):
    shot = Image.open(argv[1]).convert("RGB")
    picture = Image.open(argv[2]).convert("RGB")
    sw, sh = shot.size
    pw, ph = picture.size
    shot_bytes, picture_bytes = shot.tobytes(), picture.tobytes()
    rows = [picture_bytes[y * pw * 3:(y + 1) * pw * 3] for y in range(ph)]
    for y in range(sh - ph + 1):
        line = shot_bytes[y * sw * 3:(y + 1) * sw * 3]
        at = line.find(rows[0])
        while at >= 0:
            if at % 3 == 0:
                x = at // 3
                if x + pw <= sw and all(
                        shot_bytes[((y + j) * sw + x) * 3:((y + j) * sw + x + pw) * 3] == rows[j] for j in range(ph)):
                    print(x, y)
                    return 0
            at = line.find(rows[0], at + 1)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
