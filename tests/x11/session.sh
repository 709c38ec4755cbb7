# shellcheck shell=bash
# A private X display for tests and the benchmark: Xvfb on a free display
# number, a window manager when asked, every process started recorded and
# ended by cleanup, and waits that always have a deadline, so a hung
# program fails its run instead of hanging the build. Sourced; set WORK to
# a scratch folder first and `trap cleanup EXIT`.

# How long a helper process (X server, window manager, listener) may live at
# most. It only matters if this script itself is killed before cleanup runs.
E2E_LIFETIME=${E2E_LIFETIME:-400}

declare -a SPAWNED_PIDS=()
declare -A PID_OF=()
WIN=""

note() { printf '%s: %s\n' "${SESSION_NAME:-e2e}" "$*"; }

fail()
{
    printf '%s: FAIL: %s\n' "${SESSION_NAME:-e2e}" "$*" >&2
    exit 1
}

# Missing tools mean this machine cannot run the cases at all, which is not
# a fault of the program; CTest reports it as skipped (77). CI sets
# QUORVEL_E2E_REQUIRED=1 so that a missing package fails instead of hiding.
skip()
{
    if [[ ${QUORVEL_E2E_REQUIRED:-0} == 1 ]]; then
        fail "$* (QUORVEL_E2E_REQUIRED=1, so this is a failure, not a skip)"
    fi
    printf '%s: SKIP: %s\n' "${SESSION_NAME:-e2e}" "$*"
    exit 77
}

require_tools()
{
    local missing=() tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    ((${#missing[@]} == 0)) ||
        skip "missing ${missing[*]} (Debian: xvfb openbox xdotool wmctrl x11-utils imagemagick)"
}

# spawn NAME SECONDS COMMAND...: runs COMMAND in the background under
# timeout, with no stdin and its output in $WORK/NAME.log.
spawn()
{
    local name=$1 seconds=$2
    shift 2
    timeout -k 5 "$seconds" "$@" </dev/null >"$WORK/$name.log" 2>&1 &
    PID_OF[$name]=$!
    SPAWNED_PIDS+=("$!")
}

running() { kill -0 "${PID_OF[$1]}" 2>/dev/null; }

# Ends what was spawned, newest first, so the program goes before its
# display. On failure it keeps the logs and a picture of the screen.
cleanup()
{
    local status=$? i pid
    trap - EXIT
    # Ending what has already ended fails; under set -e (the benchmark) that
    # must not cut the cleanup short or become the script's status.
    set +e
    if ((status != 0 && status != 77)) && [[ -n ${E2E_ARTIFACTS:-} && -d ${WORK:-} ]]; then
        mkdir -p "$E2E_ARTIFACTS"
        [[ -n ${DISPLAY:-} ]] && timeout 10 import -silent -window root "$E2E_ARTIFACTS/screen.png" 2>/dev/null
        cp "$WORK"/*.log "$E2E_ARTIFACTS"/ 2>/dev/null
        note "logs and a screenshot are in $E2E_ARTIFACTS"
        for log in "$WORK"/quorvel.log "$WORK"/xvfb.log; do
            [[ -s $log ]] && { note "--- $(basename "$log")"; tail -n 20 "$log"; }
        done
    fi
    for ((i = ${#SPAWNED_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${SPAWNED_PIDS[i]}
        kill -TERM "$pid" 2>/dev/null || continue
        for _ in $(seq 20); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    [[ -d ${WORK:-} ]] && rm -rf "$WORK"
    exit "$status"
}

# now: CLOCK_MONOTONIC in seconds, the clock the bell listener stamps with.
now() { "$BELL_LISTENER" --now; }

# calc EXPRESSION: floating-point arithmetic; as a condition it is true when
# the expression is non-zero. The result is printed in fixed point: awk's
# default of six significant digits would round a monotonic time of a
# machine that has been up for days to whole seconds or worse.
calc() { awk "BEGIN { v = ($1); printf \"%.3f\\n\", v; exit (v ? 0 : 1) }"; }

# wait_until SECONDS COMMAND...: retries COMMAND until it succeeds.
wait_until()
{
    local deadline
    deadline=$(calc "$EPOCHREALTIME + $1")
    shift
    until "$@"; do
        calc "$EPOCHREALTIME > $deadline" >/dev/null && return 1
        sleep 0.1
    done
}

# reachable DISPLAY: whether an X server answers there.
reachable() { DISPLAY=$1 timeout 5 xprop -root >/dev/null 2>&1; }

# start_display [WIDTHxHEIGHT[xDEPTH]] [ARGUMENT...]: a private display,
# 1024x768 in true colour unless told, with Xvfb's further arguments. The
# number is drawn far above those servers take, and proven free by
# connecting to it: a server in another mount namespace (a container, a
# chroot) leaves no socket file or lock here, yet answers on its abstract
# socket, where clients look first. Should another server take the number
# first, the next one is tried.
start_display()
{
    local screen=${1:-1024x768} number attempt
    [[ $screen == *x*x* ]] || screen+=x24
    for attempt in $(seq 20); do
        number=$((5000 + RANDOM % 1000))
        reachable ":$number" && continue
        rm -f "$WORK/display"
        spawn xvfb "$E2E_LIFETIME" Xvfb ":$number" -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "${@:2}" \
            3>"$WORK/display"
        # Ready once it has written its number, unless it gave up on it.
        if wait_until 20 eval 'grep -q "^[0-9]" "$WORK/display" || ! running xvfb' && running xvfb; then
            DISPLAY=":$number"
            export DISPLAY
            note "display $DISPLAY"
            return 0
        fi
    done
    fail "Xvfb did not start: $(tail -n 5 "$WORK/xvfb.log")"
}

start_window_manager()
{
    spawn openbox "$E2E_LIFETIME" openbox --sm-disable
    wait_until 20 eval 'wmctrl -m 2>/dev/null | grep -q "Name: Openbox"' ||
        fail "openbox did not take over the display"
}

