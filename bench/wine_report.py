#!/usr/bin/env python3
"""The table of bench/wine.sh: the Windows program under Wine.

    python3 bench/wine_report.py RAW_FOLDER --facts FACTS --markdown FILE --json FILE

Reads what wine.sh left in RAW_FOLDER: show.txt from quorvel_bench_show.exe
("click 0", then "tick TIMER NANOSECONDS" from the click), the xprobe lines
and the executable's size, and judges each against its target. The timed
stages, their ticks and intervals, come from the show's facts
(build/tools/facts/facts.json): the ticks are counted into the stages in
the order they came, as the stages follow one another.
"""
import argparse
import json
import os
import platform
import statistics
from datetime import datetime, timezone

MAX_EXE_BYTES = 1024 * 1024


def lines(path):
    return open(path).read().split("\n") if os.path.exists(path) else []


def json_lines(path):
    return [json.loads(l) for l in lines(path) if l.strip()]


def verdict(ok):
    return "PASS" if ok else "MISS"


def stage_rows(stages, ticks):
    """The rows of each stage the ticks reached, and of the whole show once
    every stage is complete. `ticks` are the times of the ticks in order, in
    milliseconds from the click."""
    rows, previous_end, nominal_end, first = [], 0.0, 0, 0
    for stage in stages:
        name, count, interval = stage["name"], stage["ticks"], stage["intervalMs"]
        times = ticks[first:first + count]
        first += count
        if not times:
            break
        finished = len(times) == count
        nominal = len(times) * interval
        nominal_end += nominal
        measured = times[-1] - previous_end
        error = (measured - nominal) / nominal * 100
        gaps = [b - a for a, b in zip(times, times[1:])]
        detail = f"{len(times)}/{count} ticks; end {times[-1] - nominal_end:+.2f} ms off"
        if gaps:
            detail += f"; interval median {statistics.median(gaps):.2f}, max {max(gaps):.2f} ms"
        rows.append([f"{name}: duration", f"{nominal:,.1f} ms", f"{measured:,.1f} ms", f"{error:+.3f} %", detail,
                     "±0.1 %", verdict(abs(error) <= 0.1) if finished else "-"])
        previous_end = times[-1]
        if not finished:
            return rows
    show_ms = stages[-1]["end"]
    if len(ticks) == sum(s["ticks"] for s in stages):
        error = (previous_end - show_ms) / show_ms * 100
        rows.append(['whole show: "Börja" to the last tick', f"{show_ms:,.1f} ms", f"{previous_end:,.1f} ms",
                     f"{error:+.4f} %", f"{previous_end - show_ms:+.2f} ms off", "±0.05 %",
                     verdict(abs(error) <= 0.05)])
    return rows


# Start-up and memory against the least Win32 window.
MOST_OVER_FLOOR = 1.10


def ratio_row(what, floor, measured, unit, detail):
    r = measured / floor
    return [what, f"floor {floor:,.2f} {unit}", f"{measured:,.2f} {unit}", f"×{r:.2f}", detail,
            f"≤ {MOST_OVER_FLOOR:.2f}× floor", verdict(r <= MOST_OVER_FLOOR)]


def lower_quartile(values):
    values = sorted(values)
    return statistics.quantiles(values, n=4)[0] if len(values) > 1 else values[0]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("raw", help="the folder bench/wine.sh left the raw results in")
    parser.add_argument("--facts", required=True, help="the show's facts (build/tools/facts/facts.json)")
    parser.add_argument("--markdown", required=True)
    parser.add_argument("--json", required=True)
    a = parser.parse_args()
    raw = lambda name: os.path.join(a.raw, name)

    facts = json.load(open(a.facts))
    ticks = []
    for line in lines(raw("show.txt")):
        parts = line.split()
        if len(parts) == 3 and parts[0] == "tick":
            ticks.append((parts[1], int(parts[2]) / 1e6))
    rows = stage_rows(facts["stages"], [ms for _, ms in ticks])

    program, floor = json_lines(raw("startup-quorvel.jsonl")), json_lines(raw("startup-floor.jsonl"))
    if program and floor:
        paint = lambda runs: [r["paint_ms"] for r in runs]
        p, f = lower_quartile(paint(program)), lower_quartile(paint(floor))
        rows.append(ratio_row("start-up: exec of wine to the first drawing in the client area", f, p, "ms",
                              f"lower quartile of {len(program)} and {len(floor)} runs in turn; medians "
                              f"{statistics.median(paint(program)):.2f} and {statistics.median(paint(floor)):.2f} ms; "
                              f"to mapped {statistics.median(r['map_ms'] for r in program):.2f} ms "
                              f"(floor {statistics.median(r['map_ms'] for r in floor):.2f} ms); warm wineserver"))
    idle_floor = json_lines(raw("idle-floor.json"))
    whole = json_lines(raw("show-external.json")) or json_lines(raw("idle-quorvel.json"))
    if idle_floor and whole:
        over = "over a whole show" if os.path.exists(raw("show-external.json")) else "with its window open 3 s"
        rows.append(ratio_row(f"peak memory (max RSS) {over}", idle_floor[0]["maxrss_kb"] / 1024,
                              whole[0]["maxrss_kb"] / 1024, "MiB", "the wine process; floor kept open 3 s"))
    if os.path.exists(raw("show-external.json")):
        for n, (key, want) in enumerate(zip(("first_beep_ms", "second_beep_ms"), facts["beeps"]), 1):
            at = whole[0][key]
            error = (at - want) / want * 100
            rows.append([f"beep {n} heard outside (XKB bell) at", f"{want:,.1f} ms", f"{at:,.1f} ms",
                         f"{error:+.4f} %", 'from the XTEST click on "Börja"', "±0.05 %", verdict(abs(error) <= 0.05)])
    size = int(lines(raw("exe-bytes.txt"))[0])
    rows.append(["size of quorvel.exe", "1 MiB", f"{size:,} bytes", f"{size / MAX_EXE_BYTES * 100:.0f} %",
                 "static, stripped", "≤ 1 MiB", verdict(size <= MAX_EXE_BYTES)])

    stamp = datetime.now(timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    head = (f"Quorvel benchmark, the Windows program under Wine, {stamp}  \n"
            f"Machine: {os.cpu_count()} cores, {platform.processor() or platform.machine()}, "
            f"Linux {platform.release()}  \n"
            "Timing: in-process: platform::win32::Window under Wine, performance counter; start-up and memory: "
            "`wine build-win/quorvel.exe` watched from outside under Xvfb\n")
    table = ["| measure | nominal / floor | measured | error / ratio | detail | target | result |",
             "|---|---|---|---|---|---|---|"] + ["| " + " | ".join(r) + " |" for r in rows]
    markdown = head + "\n" + "\n".join(table) + "\n"
    print(markdown)
    open(a.markdown, "w").write(markdown)
    json.dump({"rows": rows, "ticks": ticks}, open(a.json, "w"), indent=1)


if __name__ == "__main__":
    main()
