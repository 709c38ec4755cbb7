#!/usr/bin/env bash
# Installs what is missing, builds the show and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake -S . -B build -G Ninja > /dev/null
cmake --build build --target quorvel

if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display to show the window on; run it on a virtual one: xvfb-run -a bash tools/play.sh" >&2
  exit 1
fi
exec build/quorvel
