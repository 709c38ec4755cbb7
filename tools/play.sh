#!/usr/bin/env bash
# Installs what is missing, builds the show and starts it. Without a display
# it renders the show as a film instead, and says where it is and how to
# play the show in a web browser.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake -S . -B build -G Ninja > /dev/null

if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  cmake --build build --target render_film
  film="$PWD/build/quorvel-film.png"
  build/tools/film/render_film "$film" > /dev/null
  echo "No display to show the window on, so the show was rendered as a film (an animated PNG; open it in a web browser):"
  echo "  $film"
  echo "It also plays in a web browser: bash tools/play-web.sh serves it at http://127.0.0.1:8000/"
  exit 0
fi
cmake --build build --target quorvel
exec build/quorvel
