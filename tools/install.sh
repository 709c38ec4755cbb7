#!/usr/bin/env bash
# Builds the Debian package and installs it, installing first what is
# missing to build it: the program in /usr/games, its menu entry (under
# Games), icons, manual page and AppStream metadata. Uses apt-get, through
# sudo when not run as root. Remove it again with: apt remove quorvel
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh package
cmake -S . -B build -G Ninja > /dev/null
cmake --build build
(cd build && cpack -G DEB > /dev/null)
deb=$(ls build/quorvel_*_"$(dpkg --print-architecture)".deb)
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "./$deb"
echo "Installed $deb: start it from the menu (Games), or run /usr/games/quorvel"
