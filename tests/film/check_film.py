"""The film as a viewer plays it, decoded by Pillow rather than by anything
of ours: it animates, it has one frame for every visible change of the show
and lasts as long as the show's schedule, each chosen moment shows exactly
the window the painter paints at that virtual time, and it stays small
enough for a README.

    check_film.py RENDER_FILM FILM_REFERENCE
"""
import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops

MAX_BYTES = 3 * 1024 * 1024
TOLERANCE_MS = 10

render_film, film_reference = sys.argv[1:3]
failures = []


def check(ok, message):
    if not ok:
        failures.append(message)


with tempfile.TemporaryDirectory() as work:
    film_path = os.path.join(work, "film.png")
    reference = os.path.join(work, "reference")
    subprocess.run([render_film, film_path], check=True, stdout=subprocess.DEVNULL)
    subprocess.run([film_reference, reference], check=True)
    expected = dict(line.split() for line in open(os.path.join(reference, "expected.txt")))

    check(os.path.getsize(film_path) <= MAX_BYTES, f"the film takes {os.path.getsize(film_path)} bytes")
    film = Image.open(film_path)
    check(film.format == "PNG" and film.is_animated, "the film is not an animated PNG")
    check(film.n_frames == int(expected["frames"]),
          f"the film has {film.n_frames} frames, the show changes the window {expected['frames']} times")

    starts, durations = [], []
    for index in range(film.n_frames):
        film.seek(index)
        starts.append(sum(durations))
        durations.append(film.info["duration"])
    total = sum(durations)
    check(abs(total - int(expected["duration"])) <= TOLERANCE_MS,
          f"the film lasts {total} ms, the show's schedule {expected['duration']} ms")

    moments = sorted(int(name[:-4]) for name in os.listdir(reference) if name.endswith(".png"))
    for ms in moments:
        index = max(i for i, start in enumerate(starts) if start <= ms)
        film.seek(index)
        shown = film.convert("RGB")
        painted = Image.open(os.path.join(reference, f"{ms}.png")).convert("RGB")
        box = ImageChops.difference(shown, painted).getbbox()
        check(box is None, f"at {ms} ms the film's frame {index} differs from the painter's window in {box}")

print(f"film: {film.n_frames} frames, {total} ms, {len(moments)} moments compared with the painter")
for failure in failures:
    print("FAIL:", failure)
print(f"{len(moments) + 4 - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
