#!/usr/bin/env python3
"""A program's start-up and memory on a Wayland display, watched from outside.

    wayland.py SECONDS PROGRAM

Starts PROGRAM on the Wayland display the environment names, with the
Wayland client library's own log of every request (WAYLAND_DEBUG=client),
and takes the first frame to be the first commit of a surface after a
buffer was attached to it. The window is left open SECONDS, then the
program is sent SIGTERM. Prints one line of JSON: the time from the fork to
that first commit, and the peak memory over the program's whole life.

The log's stamps are the wall clock's microseconds modulo 2^32, shown in
milliseconds; the fork is stamped on the same clock here.
"""

import json
import os
import re
import select
import signal
import subprocess
import sys
import time

COMMIT = re.compile(rb"^\[\s*(\d+)\.(\d+)\]\s+-> wl_surface@(\d+)\.commit\(")
ATTACH = re.compile(rb"^\[\s*\d+\.\d+\]\s+-> wl_surface@(\d+)\.attach\(wl_buffer@")


WRAP_MS = 2**32 / 1000


def wall_ms():
    return (time.clock_gettime_ns(time.CLOCK_REALTIME) // 1000 % 2**32) / 1000


def main(argv):
    seconds, program = float(argv[1]), argv[2]
    env = dict(os.environ, WAYLAND_DEBUG="client")
    forked = wall_ms()
    child = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE)
    attached, first_frame = set(), None
    deadline = time.monotonic() + 20
    buffered = b""
    while first_frame is None and time.monotonic() < deadline:
        ready, _, _ = select.select([child.stderr], [], [], 0.5)
        if not ready:
            continue
        chunk = os.read(child.stderr.fileno(), 65536)
        if not chunk:
            break
        buffered += chunk
        *lines, buffered = buffered.split(b"\n")
        for line in lines:
            if m := ATTACH.match(line):
                attached.add(m.group(1))
            elif (m := COMMIT.match(line)) and m.group(3) in attached:
                first_frame = float(m.group(1) + b"." + m.group(2))
                break
    # The log goes on; nobody reads it from here.
    drain = subprocess.Popen(["cat"], stdin=child.stderr, stdout=subprocess.DEVNULL)
    time.sleep(seconds)
    child.send_signal(signal.SIGTERM)
    _, status, usage = os.wait4(child.pid, 0)
    drain.wait()
    result = {"first_frame_ms": None if first_frame is None else round((first_frame - forked) % WRAP_MS, 2),
              "maxrss_kb": usage.ru_maxrss, "exit_clean": os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0}
    print(json.dumps(result))
    return 0 if first_frame is not None else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
