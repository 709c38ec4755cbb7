#!/usr/bin/env bash
# Builds the show for a web browser (tools/build-web.sh) and serves
# build-web/site on this machine only, at 127.0.0.1, until Ctrl+C.
#
#   bash tools/play-web.sh [PORT]    (8000 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."

port=${1:-8000}
bash tools/build-web.sh > /dev/null
echo "Open http://127.0.0.1:$port/ in a web browser on this machine. Ctrl+C stops the server."
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
