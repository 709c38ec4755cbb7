#!/usr/bin/env bash
# Installs the Debian packages the benchmark needs beyond the program's own
# (tools/install-deps.sh): a virtual X server, the X client libraries the
# outside probe watches and clicks with, and Python for the report.
set -euo pipefail

packages=(xvfb libx11-dev libxdamage-dev libxtst-dev python3)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "bench: installing ${missing[*]}" >&2
"${sudo[@]}" apt-get update -q >&2
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
