#!/usr/bin/env bash
# The Quorvel benchmark. From the repository's root:
#
#   bash bench/run.sh           the whole benchmark, about four minutes
#   bash bench/run.sh --quick   a short run that only shows the bench still works
#
# Builds what it needs into build/, runs everything on a private Xvfb
# display, prints one table and writes it to bench/results/latest.json and
# latest.md. A full run also copies the table to bench/RESULTS.md and the
# README. It exits non-zero only when the benchmark itself failed, never on a
# missed target.
set -euo pipefail

quick=0
case "${1:-}" in
  --quick) quick=1 ;;
  "") ;;
  *) echo "usage: bash bench/run.sh [--quick]" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=build
results=bench/results
raw=$results/raw

# The test set of packages holds everything the benchmark needs too.
bash tools/install-deps.sh test >&2
# Quiet when all is well; the whole output when the build fails.
build_log=$(mktemp)
if ! { cmake -S . -B "$build" -G Ninja -DQUORVEL_BENCH=ON &&
       ninja -C "$build" quorvel show_facts_json quorvel_floor quorvel_bench_show quorvel_xprobe \
         quorvel_bench_startup_steps quorvel_bench_stalls; } >"$build_log" 2>&1; then
  cat "$build_log" >&2
  echo "bench: the build failed" >&2
  rm -f "$build_log"
  exit 1
fi
rm -f "$build_log"

program=$build/quorvel
floor=$build/bench/quorvel_floor
probe=$build/bench/quorvel_xprobe
timing=$build/bench/quorvel_bench_show
steps=$build/bench/quorvel_bench_startup_steps
stalls=$build/bench/quorvel_bench_stalls

rm -rf "$raw"
mkdir -p "$raw"

# A display of our own, started and ended as the end-to-end tests do.
# shellcheck source=../tests/x11/session.sh
E2E_LIFETIME=3600  # the display outlives the longest benchmark run
source tests/x11/session.sh
SESSION_NAME=bench
WORK=$(mktemp -d)
trap cleanup EXIT
start_display >&2
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
log=$raw/programs.log

if ((quick)); then
  timing_args=(--ticks 4)
  runs=1
  startup_runs=1
  floor_open=1
else
  timing_args=()
  runs=11
  # Two starts differ by half a millisecond or more on a shared machine,
  # about the 5 % the program may take over the floor: forty of each tell
  # the two apart where eleven did not.
  startup_runs=40
  floor_open=3
fi

echo "bench: timing the show in-process${timing_args[*]:+ (${timing_args[*]})}..." >&2
"$timing" "${timing_args[@]}" --out "$raw/show.json" 2>>"$log"

# In turn, and each first every other time: a start just after another
# is not as fast as one after a pause, and the order must not favour one.
echo "bench: start-up, $startup_runs run(s) each, the program and the floor in turn..." >&2
for i in $(seq "$startup_runs"); do
  pair=(quorvel floor)
  ((i % 2)) || pair=(floor quorvel)
  for which in "${pair[@]}"; do
    if [[ $which == quorvel ]]; then
      "$probe" startup "$program" >>"$raw/startup-quorvel.jsonl" 2>>"$log"
    else
      "$probe" startup "$floor" >>"$raw/startup-floor.jsonl" 2>>"$log"
    fi
  done
done

echo "bench: start-up step by step, $runs run(s)..." >&2
for _ in $(seq "$runs"); do
  "$steps" >>"$raw/startup-steps.jsonl" 2>>"$log"
done

echo "bench: the machine's own stalls..." >&2
"$stalls" "$( ((quick)) && echo 20 || echo 400)" >"$raw/stalls.json"

echo "bench: the floor's memory, its window open ${floor_open} s..." >&2
"$probe" idle "$floor_open" "$floor" >"$raw/idle-floor.json" 2>>"$log"
echo "bench: the program's memory, its window open ${floor_open} s..." >&2
"$probe" idle "$floor_open" "$program" >"$raw/idle-quorvel.json" 2>>"$log"

# The same program and floor on a Wayland display: weston's headless
# desktop, in a runtime folder of its own.
echo "bench: on Wayland (weston, headless), $runs run(s) each, the window open ${floor_open} s..." >&2
wayland_runtime=$WORK/wayland
mkdir -m 700 "$wayland_runtime"
spawn weston "$E2E_LIFETIME" env -u DISPLAY XDG_RUNTIME_DIR="$wayland_runtime" \
  weston --backend=headless-backend.so --socket=quorvel-bench --use-pixman --idle-time=0 --width=1024 --height=768
wait_until 20 test -S "$wayland_runtime/quorvel-bench" || { echo "bench: weston did not start" >&2; exit 1; }
for _ in $(seq "$runs"); do
  for who in quorvel floor; do
    [[ $who == quorvel ]] && target=$program || target=$floor
    env -u DISPLAY XDG_RUNTIME_DIR="$wayland_runtime" WAYLAND_DISPLAY=quorvel-bench \
      python3 bench/wayland.py "$floor_open" "$target" >>"$raw/wayland-$who.jsonl" 2>>"$log"
  done
done

if ((!quick)); then
  echo "bench: a whole show of build/quorvel driven from outside (about 80 s)..." >&2
  "$probe" show "$program" >"$raw/show-external.json" 2>>"$log"
fi

report_args=("$raw" --facts "$build/tools/facts/facts.json" --json "$results/latest.json" --markdown "$results/latest.md")
((quick)) && report_args+=(--quick)
python3 bench/report.py "${report_args[@]}"

if ((!quick)); then
  {
    echo "# Benchmark results"
    echo
    echo "The latest full run of \`bash bench/run.sh\`; see bench/README.md for what each row measures."
    echo
    cat "$results/latest.md"
  } >bench/RESULTS.md
  # The README shows the same table, between its two markers.
  python3 - "$results/latest.md" README.md <<'PY'
import sys
table, readme = open(sys.argv[1]).read().strip(), sys.argv[2]
text = open(readme).read()
start, end = "<!-- bench:start -->", "<!-- bench:end -->"
if start in text and end in text:
    head, rest = text.split(start, 1)
    open(readme, "w").write(head + start + "\n" + table + "\n" + end + rest.split(end, 1)[1])
PY
fi
