#!/usr/bin/env bash
# Installs the Debian packages the show needs that this machine lacks.
#   tools/install-deps.sh          to build and play the show
#   tools/install-deps.sh windows  to build the Windows program
#   tools/install-deps.sh web      to build the show for a web browser
#   tools/install-deps.sh package  to build the show and its Debian package
#   tools/install-deps.sh test     to build and run every test, and the benchmark
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins qt6-wayland libxcb1-dev libwayland-dev libgif-dev
          libjpeg62-turbo-dev libpng-dev libfreetype-dev zlib1g-dev fonts-wine
          libcanberra-dev libcanberra-pulse sound-theme-freedesktop)
# The cross compiler, and for the bakers of the glyphs and the pictures,
# which run on this machine, its own compiler, their libraries and the face.
windows=(cmake ninja-build g++ libfreetype-dev libgif-dev libjpeg62-turbo-dev libpng-dev fonts-wine
         g++-mingw-w64-x86-64-posix)
# Emscripten, and again what the bakers need on this machine.
web=(cmake ninja-build g++ libfreetype-dev libgif-dev libjpeg62-turbo-dev libpng-dev fonts-wine emscripten)
[[ "${1:-}" == windows ]] && packages=("${windows[@]}")
[[ "${1:-}" == web ]] && packages=("${web[@]}")
# cpack reads the program's library dependencies with dpkg-shlibdeps, and
# asks `file` which of the files it packs are programs.
[[ "${1:-}" == package ]] && packages+=(dpkg-dev file)
if [[ "${1:-}" == test ]]; then
  packages+=(xvfb xauth openbox xdotool wmctrl x11-utils imagemagick libx11-dev libxdamage-dev libxtst-dev
             python3 procps time
             dpkg-dev file lintian desktop-file-utils appstream man-db python3-pil git
             strace dbus-x11 weston stress-ng at-spi2-core gir1.2-atspi-2.0 python3-gi
             pulseaudio pulseaudio-utils libpulse-dev python3-numpy
             "${windows[@]}" wine wine64 icoutils unzip
             "${web[@]}" chromium nodejs)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
