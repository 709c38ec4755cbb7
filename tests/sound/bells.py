"""Finds the bell in a recording of what a sound server played, by the whole
sound: every place where the recording matches the reference (the bell as
the same server played it alone) sample for sample, at the same loudness.
Whatever is left once those bells are taken away must be silence.

    bells.py heard REFERENCE RECORDING CHANNELS
        prints how many whole bells the recording holds so far

    bells.py sounding RECORDING CHANNELS RATE
        prints for how many seconds something sounded, from the first
        sample that is not silence to the last (0 for none)

    bells.py check REFERENCE RECORDING CHANNELS RATE ORIGIN BEFORE AFTER
                   UNTIL WITHIN EXPECTED...
        the bells must be exactly the EXPECTED ones: each that many seconds
        after a key let go between the monotonic times BEFORE and AFTER,
        give or take WITHIN, and nothing else may sound from the start of
        the recording to UNTIL. A sample's monotonic time is ORIGIN +
        INDEX / RATE (see recorder.c).

Recordings are raw signed 16-bit little-endian samples, CHANNELS to a frame.
Exits 1 with the reason when the check fails.
"""

import sys

import numpy as np

# How alike a stretch of the recording must be to the reference, in
# normalised correlation, to be the bell; and how near its loudness.
ALIKE = 0.99
LOUDNESS = (0.9, 1.1)
# Louder than this, in sample values, anything left over is a sound.
SILENCE = 64


def load(path, channels):
    samples = np.fromfile(path, dtype="<i2")
    frames = len(samples) // channels
    return samples[: frames * channels].reshape(frames, channels).astype(np.float64)


def trimmed(reference):
    sounding = np.nonzero(np.abs(reference).max(axis=1) > 0)[0]
    if len(sounding) == 0:
        sys.exit("the reference recording is silent")
    return reference[sounding[0] : sounding[-1] + 1]


def find_bells(recording, bell):
    """Where the bell starts in the recording, and how loud it is there
    against the reference, for every whole bell the recording holds."""
    length = len(bell)
    if len(recording) < length:
        return []
    size = 1 << int(np.ceil(np.log2(len(recording) + length)))
    correlation = np.zeros(size)
    for c in range(recording.shape[1]):
        correlation += np.fft.irfft(np.fft.rfft(recording[:, c], size) * np.conj(np.fft.rfft(bell[:, c], size)), size)
    starts = len(recording) - length + 1
    correlation = correlation[:starts]
    energy = np.concatenate(([0.0], np.cumsum((recording**2).sum(axis=1))))
    window = energy[length : length + starts] - energy[:starts]
    bell_energy = (bell**2).sum()
    alike = correlation / np.sqrt(np.maximum(window * bell_energy, 1e-9))
    found = []
    for k in np.argsort(-alike):
        if alike[k] < ALIKE:
            break
        if all(abs(k - j) >= length for j, _ in found):
            found.append((int(k), correlation[k] / bell_energy))
    return sorted(found)


def heard(reference, recording, channels):
    print(len(find_bells(load(recording, channels), trimmed(load(reference, channels)))))


def sounding(recording, channels, rate):
    loud = np.nonzero(np.abs(load(recording, channels)).max(axis=1) > SILENCE)[0]
    print(f"{(loud[-1] - loud[0] + 1) / rate:.3f}" if len(loud) else 0)


def check(reference, recording, channels, rate, origin, before, after, until, within, expected):
    bell = trimmed(load(reference, channels))
    sound = load(recording, channels)
    end = origin + len(sound) / rate
    if end < until:
        sys.exit(f"the recording ends {until - end:.3f} s too early")
    bells = find_bells(sound, bell)
    for k, loudness in bells:
        sound[k : k + len(bell)] -= loudness * bell
    left = np.nonzero(np.abs(sound).max(axis=1) > SILENCE)[0]
    failures = []
    if len(left):
        failures.append(
            f"a sound that is not the bell from {origin + left[0] / rate - after:.3f} s to "
            f"{origin + left[-1] / rate - after:.3f} s after the key"
        )
    for n, (k, loudness) in enumerate(bells, 1):
        at = origin + k / rate
        early, late = at - after, at - before
        print(f"bells: bell {n} at {early:.3f}..{late:.3f} s after the key, as loud as the reference x {loudness:.3f}")
        if not LOUDNESS[0] <= loudness <= LOUDNESS[1]:
            failures.append(f"bell {n} is {loudness:.2f} times as loud as one bell")
    if len(bells) != len(expected):
        failures.append(f"heard {len(bells)} bells, expected {len(expected)}")
    else:
        for n, ((k, _), want) in enumerate(zip(bells, expected), 1):
            at = origin + k / rate
            if at - after < want - within or at - before > want + within:
                failures.append(f"bell {n} rang at {at - after:.3f}..{at - before:.3f} s, expected {want} ± {within} s")
    if failures:
        sys.exit("\n".join(failures))


def main(argv):
    if len(argv) >= 5 and argv[1] == "heard":
        heard(argv[2], argv[3], int(argv[4]))
    elif len(argv) == 5 and argv[1] == "sounding":
        sounding(argv[2], int(argv[3]), int(argv[4]))
    elif len(argv) >= 12 and argv[1] == "check":
        numbers = [float(a) for a in argv[6:]]
        check(argv[2], argv[3], int(argv[4]), int(argv[5]), *numbers[:5], numbers[5:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
