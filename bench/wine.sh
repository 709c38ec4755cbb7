#!/usr/bin/env bash
# The Windows program's benchmark, under Wine. From the repository's root:
#
#   bash bench/wine.sh           the whole run, about four minutes
#   bash bench/wine.sh --quick   a short run that only shows it still works
#
# Builds build-win/ (tools/build-windows.sh) and, in build/, the show's
# facts for the report (tools/facts) and, for watching from outside,
# quorvel_xprobe; runs everything on a private Xvfb display in a
# Wine prefix of its own, made in a temporary folder, with one wineserver
# kept up for every run. Prints one table and writes it to
# bench/results/wine-latest.md and .json; a full run also writes
# bench/RESULTS-wine.md. It exits non-zero only when the benchmark itself
# failed, never on a missed target.
set -euo pipefail

quick=0
case "${1:-}" in
  --quick) quick=1 ;;
  "") ;;
  *) echo "usage: bash bench/wine.sh [--quick]" >&2; exit 2 ;;
esac

cd "$(dirname "$0")/.."
results=bench/results
raw=$results/wine-raw
mkdir -p "$results"

bash tools/install-deps.sh test >&2
bash tools/build-windows.sh -DQUORVEL_BENCH=ON >&2
facts=build/tools/facts/facts.json
if ! { cmake -S . -B build -G Ninja -DQUORVEL_BENCH=ON && cmake --build build --target show_facts_json; } \
     >"$results/wine-build.log" 2>&1; then
  cat "$results/wine-build.log" >&2
  echo "bench: the show's facts could not be built" >&2
  exit 1
fi
probe=build/bench/quorvel_xprobe
if ! cmake --build build --target quorvel_xprobe >/dev/null 2>&1; then
  echo "bench: quorvel_xprobe could not be built; start-up and memory are left out" >&2
  probe=
fi
# quorvel_xprobe execs without a search of PATH.
wine=$(command -v wine)
program=build-win/quorvel.exe
floor=build-win/bench/quorvel_floor.exe
timing=build-win/bench/quorvel_bench_show.exe

rm -rf "$raw"
mkdir -p "$raw"

# A display and a Wine prefix of our own, started and ended as the tests'
# are.
E2E_LIFETIME=3600  # the display outlives the longest run
# shellcheck source=../tests/x11/session.sh
source tests/x11/session.sh
SESSION_NAME=bench
WORK=$(mktemp -d)
# shellcheck source=../tests/x11/wine_prefix.sh
source tests/x11/wine_prefix.sh
trap 'end_wine; cleanup' EXIT
start_display >&2
log=$raw/programs.log
echo "bench: making a Wine prefix..." >&2
make_prefix >&2

if ((quick)); then
  timing_args=(--ticks 4)
  runs=1
else
  timing_args=()
  # Start-up is judged on the lower quartile of many runs, which a busy
  # machine's stalls reach least.
  runs=40
fi

echo "bench: timing the show in-process${timing_args[*]:+ (${timing_args[*]})}..." >&2
wine "$timing" "${timing_args[@]}" >"$raw/show.txt" 2>>"$log"

if [[ -n $probe ]]; then
  echo "bench: start-up, $runs run(s) each, the program and the floor in turn..." >&2
  for _ in $(seq "$runs"); do
    "$probe" startup "$wine" "$program" >>"$raw/startup-quorvel.jsonl" 2>>"$log"
    "$probe" startup "$wine" "$floor" >>"$raw/startup-floor.jsonl" 2>>"$log"
  done
  echo "bench: the floor's memory, its window open 3 s..." >&2
  "$probe" idle 3 "$wine" "$floor" >"$raw/idle-floor.json" 2>>"$log"
  if ((quick)); then
    "$probe" idle 3 "$wine" "$program" >"$raw/idle-quorvel.json" 2>>"$log"
  else
    echo "bench: a whole show driven from outside (about 80 s)..." >&2
    "$probe" show "$wine" "$program" >"$raw/show-external.json" 2>>"$log"
  fi
fi
stat -c %s "$program" >"$raw/exe-bytes.txt"

python3 bench/wine_report.py "$raw" --facts "$facts" --markdown "$results/wine-latest.md" --json "$results/wine-latest.json"
if ((!quick)); then
  {
    echo "# Benchmark results: the Windows program under Wine"
    echo
    echo "The latest full run of \`bash bench/wine.sh\`; see bench/README.md for what each row measures."
    echo
    cat "$results/wine-latest.md"
  } >bench/RESULTS-wine.md
fi
