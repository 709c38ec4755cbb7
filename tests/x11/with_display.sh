#!/bin/bash
# Runs a command on a private virtual X display of its own, then ends the
# display: with_display.sh COMMAND [ARGUMENT...]. Exits with the command's
# status, or 77 when this machine has no Xvfb (unless QUORVEL_E2E_REQUIRED=1).
set -uo pipefail
# shellcheck source=session.sh
source "$(dirname "$(readlink -f "$0")")/session.sh"
SESSION_NAME=with_display
require_tools Xvfb
WORK=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-x11.XXXXXX")
trap cleanup EXIT
unset WAYLAND_DISPLAY
start_display
QT_QPA_PLATFORM=xcb "$@"
