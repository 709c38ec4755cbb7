#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every
# test: the show's logic, frames rendered offscreen, the pictures, and the
# real program under a virtual X display and on Wayland desktops, its
# beeps heard through a sound server there, the Windows one under Wine, the
# web site in headless Chromium. Then the same tests once more in an
# AddressSanitizer and UndefinedBehaviorSanitizer build, leaks checked, the
# end-to-end ones running its program; all but the package, the Windows
# program's, the web site's (none of them is that build's program), the
# whole shows (70 s each in real time) and the closes timed to the first
# beep (40 s each), which have run above.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh test
# The Windows program, which the Wine cases run, with the Windows programs
# they run beside it (tests/win32) and the benchmark's floor.
bash tools/build-windows.sh -DQUORVEL_WERROR=ON -DQUORVEL_TESTS=ON -DQUORVEL_BENCH=ON
# The web site, which the browser cases play.
bash tools/build-web.sh -DQUORVEL_WERROR=ON

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_TESTS=ON -DQUORVEL_WERROR=ON > /dev/null
cmake --build build
# The end-to-end tests must run here, not skip: their tools were just installed.
QUORVEL_E2E_REQUIRED=1 ctest --test-dir build --output-on-failure -j2

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_TESTS=ON -DQUORVEL_WERROR=ON \
  -DQUORVEL_SANITIZE=ON -DQUORVEL_BENCH=OFF > /dev/null
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan_suppressions.txt:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1 QUORVEL_E2E_REQUIRED=1 \
  ctest --test-dir build-asan --output-on-failure -j2 --label-exclude 'package|wine|web' --exclude-regex '^e2e\.(whole_show|close_before_bell)'
