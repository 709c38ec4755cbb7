#!/usr/bin/env python3
"""Turns the raw results of one benchmark run into one table.

    report.py RAW_DIR --facts FACTS --json OUT.json --markdown OUT.md [--quick]

RAW_DIR holds what bench/run.sh collected: show.json from the in-process
timing run, startup-quorvel.jsonl and startup-floor.jsonl (one line a
run), idle-floor.json and idle-quorvel.json, wayland-quorvel.jsonl and
wayland-floor.jsonl (one line a run on Wayland) and, in a full run,
show-external.json. FACTS is the show's facts (build/tools/facts/facts.json),
for the window's size. The table goes to standard output and OUT.md;
OUT.json holds the table's rows, the machine and every raw figure.
"""

import argparse
import datetime
import json
import os
import platform
import statistics
import sys

# The goals this benchmark holds the program to.
STAGE_ERROR_PERCENT = 0.1
SHOW_ERROR_PERCENT = 0.05
DRIFT_MS = 1.0            # over the whole show, from the trend of the ticks' lateness
TICK_COST_P99_MS = 1.0
FLOOR_RATIO = 1.05        # start-up and peak memory against the floor, on X11
WAYLAND_MEMORY_RATIO = 1.25  # the program's peak memory on Wayland against its own on X11
SHOW_CPU_PERCENT = 1.0
IDLE_CPU_MS = 10.0        # one clock tick of /proc/PID/stat: as near nothing as it can tell


def verdict(ok):
    return "PASS" if ok else "MISS"


def machine():
    model = "unknown"
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return {"nproc": os.cpu_count(), "cpu": model, "kernel": platform.release()}


def load(path):
    with open(path) as f:
        return json.load(f)


def load_lines(path):
    with open(path) as f:
        return [json.loads(line) for line in f if line.strip()]


def fmt(value, digits=1):
    return f"{value:,.{digits}f}".replace(",", " ")


def timing_rows(show, window_px, rows):
    for s in show["stages"]:
        name = s["name"]
        ticks = f"{s['ticks']}/{s['planned_ticks']} ticks"
        iv = s["interval"]
        detail = (f"{ticks}; interval median {fmt(iv['median'], 2)}, p99 {fmt(iv['p99'], 2)}, "
                  f"max {fmt(iv['max'], 2)} ms; drift at end {s['drift_ms']:+.2f} ms")
        if s["finished"]:
            ok = abs(s["error_percent"]) <= STAGE_ERROR_PERCENT
            rows.append([f"{name}: duration", f"{fmt(s['nominal_ms'])} ms", f"{fmt(s['measured_ms'])} ms",
                         f"{s['error_percent']:+.3f} %", detail, f"±{STAGE_ERROR_PERCENT} %", verdict(ok)])
        else:
            rows.append([f"{name}: first ticks (short run)", f"{fmt(s['nominal_ms'])} ms",
                         f"{fmt(s['measured_ms'])} ms", f"{s['error_percent']:+.3f} %", detail, "-", "-"])
        cost, cpu, area = s["cost_ms"], s["cost_cpu_ms"], s["area_px"]
        rows.append([f"{name}: one tick's handler + repaint", "-", f"p99 {cost['p99']:.3f} ms", "-",
                     f"median {cost['median']:.3f}, max {cost['max']:.3f} ms; in CPU time median {cpu['median']:.3f}, "
                     f"p99 {cpu['p99']:.3f}, max {cpu['max']:.3f} ms; pixels changed per tick median "
                     f"{fmt(area['median'], 0)} px, p99 {fmt(area['p99'], 0)} px, max {fmt(area['max'], 0)} px "
                     f"(window {window_px} px)",
                     f"p99 < {TICK_COST_P99_MS} ms", verdict(cost["p99"] < TICK_COST_P99_MS)])
    nominal, measured = show["nominal_total_ms"], show["measured_total_ms"]
    error = 100.0 * (measured - nominal) / nominal if nominal else 0.0
    if show["complete"]:
        rows.append(["whole show: \"Börja\" to the last tick", f"{fmt(nominal)} ms", f"{fmt(measured)} ms",
                     f"{error:+.4f} %", f"{fmt(measured - nominal, 2)} ms off",
                     f"±{SHOW_ERROR_PERCENT} %", verdict(abs(error) <= SHOW_ERROR_PERCENT)])
    drift = show["drift_ms_per_minute"] * nominal / 60000.0
    ends = ", ".join(f"{s['drift_ms']:+.2f}" for s in show["stages"])
    rows.append(["cumulative drift (trend of the ticks' lateness)", "0 ms", f"{drift:+.3f} ms", "-",
                 f"{show['drift_ms_per_minute']:+.4f} ms a minute; drift at the stages' ends {ends} ms",
                 f"< {DRIFT_MS} ms over the show" if show["complete"] else "-",
                 verdict(abs(drift) < DRIFT_MS) if show["complete"] else "-"])


def startup_rows(program, floor, rows):
    p = statistics.median(r["paint_ms"] for r in program)
    f = statistics.median(r["paint_ms"] for r in floor)
    pm = statistics.median(r["map_ms"] for r in program)
    fm = statistics.median(r["map_ms"] for r in floor)
    ratio = p / f
    rows.append(["start-up: exec to window mapped and painted", f"floor {fmt(f, 2)} ms", f"{fmt(p, 2)} ms",
                 f"×{ratio:.2f}",
                 f"median of {len(program)} and {len(floor)} runs in turn, each first every other time; to mapped {fmt(pm, 2)} ms (floor {fmt(fm, 2)} ms); "
                 f"range {fmt(min(r['paint_ms'] for r in program), 2)}..{fmt(max(r['paint_ms'] for r in program), 2)} ms",
                 f"≤ {FLOOR_RATIO}× floor", verdict(ratio <= FLOOR_RATIO)])


def breakdown_rows(steps, rows):
    """Where start-up goes, in-process; informative, no target."""
    keys = ["application_ms", "show_and_window_ms", "start_ms", "first_expose_ms", "total_ms"]
    med = {k: statistics.median(s[k] for s in steps) for k in keys}
    rows.append(["start-up step by step (in-process, from main)", "-", f"{med['total_ms']:.2f} ms", "-",
                 f"QGuiApplication {med['application_ms']:.2f}, show and window {med['show_and_window_ms']:.2f}, "
                 f"start {med['start_ms']:.2f}, first expose {med['first_expose_ms']:.2f} ms "
                 f"(median of {len(steps)})", "-", "-"])


def stall_rows(stalls, rows):
    """The machine's own stalls: informative, the floor under the tick costs."""
    rows.append(["machine: a 0.5 ms job after each 50 ms sleep", "-", f"p99 {stalls['wall_p99_ms']:.3f} ms", "-",
                 f"median {stalls['wall_median_ms']:.3f}, max {stalls['wall_max_ms']:.3f} ms over {stalls['runs']} runs; "
                 f"in thread CPU time p99 {stalls['cpu_p99_ms']:.3f} ms. Stalls of the machine itself: a tick's cost "
                 f"cannot be told apart from them above this", "-", "-"])


def memory_and_cpu_rows(external, floor_idle, rows):
    p, f = external["maxrss_kb"], floor_idle["maxrss_kb"]
    ratio = p / f
    rows.append(["peak memory (max RSS) over a whole show", f"floor {fmt(f / 1024)} MiB", f"{fmt(p / 1024)} MiB",
                 f"×{ratio:.2f}", f"VmHWM before closing {fmt(external['vmhwm_kb'] / 1024)} MiB; floor kept open "
                 f"{fmt(floor_idle['idle_wall_ms'] / 1000)} s",
                 f"≤ {FLOOR_RATIO}× floor", verdict(ratio <= FLOOR_RATIO)])
    share = 100.0 * external["show_cpu_ms"] / external["show_wall_ms"]
    rows.append(["CPU over the show (user + system)", "-", f"{share:.3f} % of a core", "-",
                 f"{fmt(external['show_cpu_ms'])} ms in {fmt(external['show_wall_ms'] / 1000, 2)} s",
                 f"< {SHOW_CPU_PERCENT} %", verdict(share < SHOW_CPU_PERCENT)])
    for key, label in (("congratulation", "congratulation screen"), ("fault", "fault screen")):
        cpu, wall = external[f"{key}_cpu_ms"], external[f"{key}_wall_ms"]
        rows.append([f"CPU while the {label} is open", "0 ms", f"{fmt(cpu)} ms", "-",
                     f"in {fmt(wall / 1000, 2)} s", f"≤ {fmt(IDLE_CPU_MS, 0)} ms", verdict(cpu <= IDLE_CPU_MS)])
    for key in ("first_beep_ms", "second_beep_ms"):
        heard, nominal = external[key], float(external[key.replace("_ms", "_nominal_ms")])
        error = 100.0 * (heard - nominal) / nominal
        rows.append([f"beep heard outside (XKB bell) at", f"{fmt(nominal)} ms", f"{fmt(heard)} ms",
                     f"{error:+.4f} %", "from the XTEST click on \"Börja\"; includes the X round trips",
                     f"±{SHOW_ERROR_PERCENT} %", verdict(abs(error) <= SHOW_ERROR_PERCENT)])


def wayland_rows(program, floor, program_x11_idle, seconds, rows):
    """The program and the floor on Wayland: start-up for the record, memory against the program on X11."""
    p = statistics.median(r["first_frame_ms"] for r in program)
    f = statistics.median(r["first_frame_ms"] for r in floor)
    rows.append(["Wayland start-up: fork to the first frame committed", f"floor {fmt(f, 2)} ms", f"{fmt(p, 2)} ms",
                 f"×{p / f:.2f}", f"median of {len(program)} and {len(floor)} runs under weston (headless); "
                 f"range {fmt(min(r['first_frame_ms'] for r in program), 2)}.."
                 f"{fmt(max(r['first_frame_ms'] for r in program), 2)} ms", "-", "-"])
    pm = statistics.median(r["maxrss_kb"] for r in program)
    fm = statistics.median(r["maxrss_kb"] for r in floor)
    x11 = program_x11_idle["maxrss_kb"]
    ratio = pm / x11
    rows.append([f"Wayland peak memory (max RSS), the window open {fmt(seconds, 0)} s", f"floor {fmt(fm / 1024)} MiB",
                 f"{fmt(pm / 1024)} MiB", f"×{ratio:.2f} of X11",
                 f"the program on X11 the same way {fmt(x11 / 1024)} MiB; ×{pm / fm:.2f} the Wayland floor",
                 f"≤ {WAYLAND_MEMORY_RATIO}× the program on X11", verdict(ratio <= WAYLAND_MEMORY_RATIO)])


def markdown(rows):
    head = ["measure", "nominal / floor", "measured", "error / ratio", "detail", "target", "result"]
    lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    lines += ["| " + " | ".join(str(c) for c in row) + " |" for row in rows]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("raw")
    parser.add_argument("--facts", required=True)
    parser.add_argument("--json", required=True)
    parser.add_argument("--markdown", required=True)
    parser.add_argument("--quick", action="store_true")
    args = parser.parse_args()

    raw = {}
    rows = []
    raw["show"] = load(os.path.join(args.raw, "show.json"))
    client = load(args.facts)["client"]
    timing_rows(raw["show"], client["width"] * client["height"], rows)
    raw["startup_quorvel"] = load_lines(os.path.join(args.raw, "startup-quorvel.jsonl"))
    raw["startup_floor"] = load_lines(os.path.join(args.raw, "startup-floor.jsonl"))
    startup_rows(raw["startup_quorvel"], raw["startup_floor"], rows)
    raw["startup_steps"] = load_lines(os.path.join(args.raw, "startup-steps.jsonl"))
    breakdown_rows(raw["startup_steps"], rows)
    stalls_path = os.path.join(args.raw, "stalls.json")
    if os.path.exists(stalls_path):
        raw["stalls"] = load(stalls_path)
        stall_rows(raw["stalls"], rows)
    raw["idle_floor"] = load(os.path.join(args.raw, "idle-floor.json"))
    raw["idle_quorvel"] = load(os.path.join(args.raw, "idle-quorvel.json"))
    raw["wayland_quorvel"] = load_lines(os.path.join(args.raw, "wayland-quorvel.jsonl"))
    raw["wayland_floor"] = load_lines(os.path.join(args.raw, "wayland-floor.jsonl"))
    wayland_rows(raw["wayland_quorvel"], raw["wayland_floor"], raw["idle_quorvel"],
                 raw["idle_floor"]["idle_wall_ms"] / 1000, rows)
    external_path = os.path.join(args.raw, "show-external.json")
    if os.path.exists(external_path):
        raw["show_external"] = load(external_path)
        memory_and_cpu_rows(raw["show_external"], raw["idle_floor"], rows)

    facts = machine()
    when = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    header = (f"Quorvel benchmark, {'short run' if args.quick else 'full run'}, {when}\n"
              f"Machine: {facts['nproc']} cores, {facts['cpu']}, Linux {facts['kernel']}\n"
              f"Timing: {raw['show']['method']}; start-up, memory and CPU: build/quorvel watched from "
              f"outside under Xvfb (XDamage, XKB bell, XTEST clicks); on Wayland: weston headless, from the "
              f"Wayland client library's log\n")
    table = markdown(rows)
    print(header)
    print(table)
    with open(args.markdown, "w") as f:
        f.write(header.replace("\n", "  \n") + "\n" + table + "\n")
    with open(args.json, "w") as f:
        json.dump({"date": when, "mode": "quick" if args.quick else "full", "machine": facts,
                   "columns": ["measure", "nominal", "measured", "error", "detail", "target", "result"],
                   "rows": rows, "raw": raw}, f, indent=1, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
