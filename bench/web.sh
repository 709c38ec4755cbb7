#!/usr/bin/env bash
# The web site's benchmark, in headless Chromium. From the repository's root:
#
#   bash bench/web.sh           the whole run, about a minute
#   bash bench/web.sh --quick   a short run that only shows it still works
#
# Builds build-web/site (tools/build-web.sh) and, for the window's facts,
# build/tools/facts/facts.json; serves the site from 127.0.0.1 and prints one table:
# the site's size, raw and gzipped, the time from loading the page to its
# first frame, and the cost of a tick's wake-up in each stage. Writes it to
# bench/results/web-latest.md and .json; a full run also writes
# bench/RESULTS-web.md. It exits non-zero only when the benchmark itself
# failed, never on a missed target.
set -euo pipefail

quick=()
case "${1:-}" in
  --quick) quick=(--quick) ;;
  "") ;;
  *) echo "usage: bash bench/web.sh [--quick]" >&2; exit 2 ;;
esac

cd "$(dirname "$0")/.."
results=bench/results
mkdir -p "$results"

bash tools/install-deps.sh test >&2
bash tools/build-web.sh >&2
if ! { cmake -S . -B build -G Ninja -DQUORVEL_BENCH=ON && cmake --build build --target show_facts_json; } > "$results/web-build.log" 2>&1; then
  cat "$results/web-build.log" >&2
  echo "bench: the build failed" >&2
  exit 1
fi

WEB_SITE=build-web/site WEB_FACTS=build/tools/facts/facts.json node bench/web/bench.mjs "${quick[@]}" "$results/web-latest"
if [[ ${#quick[@]} -eq 0 ]]; then
  cp "$results/web-latest.md" bench/RESULTS-web.md
fi
