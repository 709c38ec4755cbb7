#!/usr/bin/env bash
# Builds the Windows program on Debian with the mingw-w64 cross compiler,
# installing what is missing, and leaves it in build-win/quorvel.exe: one
# file, with nothing to install beside it. build-win/render_stills.exe,
# which the tests run under Wine, comes with it, and the archive to hand
# out, build-win/quorvel-VERSION-windows-x86_64.zip (the program, a short
# read-me and the licence notices).
#
#   bash tools/build-windows.sh [CMAKE_OPTION...]
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh windows
# The compiler is chosen once, when the folder is first configured.
toolchain=()
[[ -f build-win/CMakeCache.txt ]] || toolchain=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake)
cmake -S . -B build-win -G Ninja "${toolchain[@]}" -DCMAKE_BUILD_TYPE=Release "$@" > /dev/null
cmake --build build-win
(cd build-win && cpack -G ZIP > /dev/null)
echo "build-win/quorvel.exe: $(stat -c %s build-win/quorvel.exe) bytes"
echo "build-win/$(cd build-win && ls quorvel-*-windows-x86_64.zip)"
