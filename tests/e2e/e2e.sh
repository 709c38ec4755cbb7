#!/bin/bash
# Runs one end-to-end case against the real program on a private X display
# with openbox, then ends everything it started, pass or fail.
#
#   QUORVEL=build/quorvel BELL_LISTENER=build/tests/e2e/bell_listener \
#       FACTS=build/tests/e2e/facts.sh tests/e2e/e2e.sh CASE [ARGUMENT]
#
# CTest sets the three variables; see CMakeLists.txt here for the cases. Exits 0
# when the case passes, 77 when this machine lacks the tools to run it.

set -uo pipefail
# shellcheck source-path=SCRIPTDIR

here=$(dirname "$(readlink -f "$0")")
# shellcheck source=lib.sh
source "$here/lib.sh"
# shellcheck source=cases.sh
source "$here/cases.sh"

(($# >= 1)) || fail "usage: $0 CASE [ARGUMENT]"
case_name=$1
shift
declare -F "case_$case_name" >/dev/null || fail "no such case: $case_name"
[[ -x ${QUORVEL:-} ]] || fail "QUORVEL must name the built program (got '${QUORVEL:-}')"
[[ -x ${BELL_LISTENER:-} ]] || fail "BELL_LISTENER must name the built bell listener (got '${BELL_LISTENER:-}')"
[[ -r ${FACTS:-} ]] || fail "FACTS must name the window facts file (got '${FACTS:-}')"
require_tools Xvfb openbox xdotool wmctrl xwininfo xprop import timeout awk

# Left over from an earlier failed run; a pass must not leave it standing.
[[ -n ${E2E_ARTIFACTS:-} ]] && rm -rf "$E2E_ARTIFACTS"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-e2e.XXXXXX")
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# Nothing of the caller's session may leak in: the cases make their own.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

start_display "${SCREEN_OF[$case_name]:-}"
[[ -n ${WITHOUT_WINDOW_MANAGER[$case_name]:-} ]] || start_window_manager
note "case $case_name $*"
"case_$case_name" "$@"
note "PASS"
