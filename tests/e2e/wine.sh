#!/bin/bash
# Runs one case against the Windows program under Wine, on a private X
# display with openbox and in a fresh Wine prefix made for the case in a
# temporary folder; then ends everything it started, the prefix's
# wineserver and so every Wine process with it, pass or fail.
#
#   QUORVEL_WINDOWS_BUILD=build-win FRAMES_MATCH=build/tests/e2e/frames_match \
#       BELL_LISTENER=build/tests/e2e/bell_listener FACTS=build/tests/e2e/facts.sh \
#       tests/e2e/wine.sh CASE
#
# CTest sets the variables; see wine.cmake here for the cases. Exits 0 when
# the case passes, 77 when this machine lacks the tools or the Windows
# program has not been built (bash tools/build-windows.sh builds it).

set -uo pipefail
# shellcheck source-path=SCRIPTDIR

here=$(dirname "$(readlink -f "$0")")
# shellcheck source=lib.sh
source "$here/lib.sh"
# shellcheck source=cases.sh
source "$here/cases.sh"
# shellcheck source=wine_cases.sh
source "$here/wine_cases.sh"

(($# == 1)) || fail "usage: $0 CASE"
case_name=$1
declare -F "wine_case_$case_name" >/dev/null || fail "no such case: $case_name"
[[ -x ${FRAMES_MATCH:-} ]] || fail "FRAMES_MATCH must name the built frames_match (got '${FRAMES_MATCH:-}')"
[[ -x ${BELL_LISTENER:-} ]] || fail "BELL_LISTENER must name the built bell listener (got '${BELL_LISTENER:-}')"
[[ -r ${FACTS:-} ]] || fail "FACTS must name the window facts file (got '${FACTS:-}')"
EXE=${QUORVEL_WINDOWS_BUILD:-}/quorvel.exe
RENDER_EXE=${QUORVEL_WINDOWS_BUILD:-}/render_stills.exe
READ_EXE=${QUORVEL_WINDOWS_BUILD:-}/tests/read_buttons.exe
CHANGE_DPI_EXE=${QUORVEL_WINDOWS_BUILD:-}/tests/change_dpi.exe
FLOOR_EXE=${QUORVEL_WINDOWS_BUILD:-}/bench/quorvel_floor.exe
[[ -f $EXE && -f $RENDER_EXE && -f $READ_EXE && -f $CHANGE_DPI_EXE && -f $FLOOR_EXE ]] || skip "no Windows program, or not its tests, in '${QUORVEL_WINDOWS_BUILD:-}': bash tools/build-windows.sh -DQUORVEL_TESTS=ON -DQUORVEL_BENCH=ON builds them"
require_tools Xvfb openbox xdotool wmctrl xwininfo xprop import timeout awk wine wineserver wineboot \
    x86_64-w64-mingw32-objdump wrestool icotool unzip

[[ -n ${E2E_ARTIFACTS:-} ]] && rm -rf "$E2E_ARTIFACTS"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-wine.XXXXXX")
# shellcheck source=../x11/wine_prefix.sh
source "$here/../x11/wine_prefix.sh"
trap 'end_wine; cleanup' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

note "case $case_name"
if [[ $case_name != executable ]]; then
    unset DISPLAY WAYLAND_DISPLAY
    start_display
    start_window_manager
    make_prefix
fi
"wine_case_$case_name"
note "PASS"
