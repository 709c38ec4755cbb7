#!/usr/bin/env bash
# Builds the show for a web browser on Debian with Emscripten, installing
# what is missing, and leaves build-web/site/: the page, the program and
# its glue, the worker that wakes it and the icon. Any static web server
# serves that folder as it is.
#
#   bash tools/build-web.sh [CMAKE_OPTION...]
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh web
# Emscripten's JavaScript optimiser needs Debian's acorn, which a Node.js
# from elsewhere does not look for in Debian's folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# The compiler is chosen once, when the folder is first configured.
toolchain=()
[[ -f build-web/CMakeCache.txt ]] ||
  toolchain=(-DCMAKE_TOOLCHAIN_FILE="$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake")
cmake -S . -B build-web -G Ninja "${toolchain[@]}" -DCMAKE_BUILD_TYPE=MinSizeRel "$@" > /dev/null
cmake --build build-web
echo "build-web/site/:"
(cd build-web/site && for f in *; do echo "  $f: $(stat -c %s "$f") bytes"; done)
