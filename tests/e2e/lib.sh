# shellcheck shell=bash
# Steps shared by the end-to-end cases: a private X display with a window
# manager, the program on it, its window, clicks, pixels, bells and the
# program's exit. Sourced by e2e.sh; nothing here runs on its own.
#
# Every process started here is recorded and ended by cleanup, and every
# wait has a deadline, so a hung program fails its test instead of hanging
# the build.

# How long a helper process (X server, window manager, listener) may live at
# most. It only matters if this script itself is killed before cleanup runs.
E2E_LIFETIME=${E2E_LIFETIME:-400}

declare -a SPAWNED_PIDS=()
declare -A PID_OF=()
WIN=""

note() { printf 'e2e: %s\n' "$*"; }

fail()
{
    printf 'e2e: FAIL: %s\n' "$*" >&2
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
    printf 'e2e: SKIP: %s\n' "$*"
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
    deadline=$(calc "$(now) + $1")
    shift
    until "$@"; do
        calc "$(now) > $deadline" >/dev/null && return 1
        sleep 0.1
    done
}

# A private display: -displayfd lets the server pick a free number and tell
# us once it accepts connections, so parallel tests never share one.
start_display()
{
    spawn xvfb "$E2E_LIFETIME" Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$WORK/display"
    wait_until 20 grep -q '^[0-9]' "$WORK/display" ||
        fail "Xvfb did not start: $(tail -n 5 "$WORK/xvfb.log")"
    DISPLAY=":$(head -n 1 "$WORK/display")"
    export DISPLAY
    note "display $DISPLAY"
}

start_window_manager()
{
    spawn openbox "$E2E_LIFETIME" openbox --sm-disable
    wait_until 20 eval 'wmctrl -m 2>/dev/null | grep -q "Name: Openbox"' ||
        fail "openbox did not take over the display"
}

# start_program SECONDS: the program, killed by timeout if it outlives SECONDS.
start_program()
{
    mkdir -p -m 700 "$WORK/runtime"
    spawn quorvel "$1" env -u WAYLAND_DISPLAY -u SESSION_MANAGER QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$WORK/runtime" "$QUORVEL"
}

# Sets WIN to the program's one visible top-level window. Qt also creates
# hidden helper windows with the same name, hence --onlyvisible.
find_window()
{
    local found=""
    find_it() { found=$(xdotool search --onlyvisible --name '^Quorvel$' 2>/dev/null); [[ -n $found ]]; }
    wait_until 20 find_it || fail "no visible window named Quorvel appeared"
    [[ $(wc -l <<<"$found") == 1 ]] || fail "more than one visible window named Quorvel: $found"
    WIN=$found
}

# pixels X Y W H: the colours of a rectangle of the window's client area,
# row by row, as #RRGGBB. -silent matters: import rings the bell otherwise,
# which would spoil the bell count.
pixels()
{
    timeout 10 import -silent -window "$WIN" -crop "$3x$4+$1+$2" +repage -depth 8 txt:- 2>/dev/null |
        awk 'NR > 1 { print substr($3, 1, 7) }'
}

# button_drawn X0 Y0 X1 Y1: whether a raised button fills that rectangle of
# the client area: a white edge at the top and left, and a black one with a
# dark grey line inside it at the bottom and right. The far edge may fall one
# pixel short, as the layout rounds twips to pixels.
button_drawn()
{
    local x0=$1 y0=$2 x1=$3 y1=$4
    local -a row col
    mapfile -t row < <(pixels "$x0" $(((y0 + y1) / 2)) $((x1 - x0 + 1)) 1)
    mapfile -t col < <(pixels $(((x0 + x1) / 2)) "$y0" 1 $((y1 - y0 + 1)))
    raised_edge "${row[@]}" && raised_edge "${col[@]}"
}

raised_edge()
{
    local -a p=("$@")
    local n=${#p[@]}
    ((n >= 4)) || return 1
    [[ ${p[0]} == "#FFFFFF" ]] || return 1
    [[ ${p[n - 1]} == "#000000" && ${p[n - 2]} == "#808080" ]] ||
        [[ ${p[n - 2]} == "#000000" && ${p[n - 3]} == "#808080" ]]
}

# expect_button NAME X0 Y0 X1 Y1: waits for the button to be drawn there.
expect_button()
{
    local name=$1
    shift
    wait_until 5 button_drawn "$@" || fail "no \"$name\" button drawn at client pixels $*"
}

# click X Y: a left click at client pixel (X, Y).
click()
{
    timeout 10 xdotool mousemove --window "$WIN" "$1" "$2" click 1 || fail "xdotool could not click at $1,$2"
}

# click_timed X Y: clicks and sets CLICK_BEFORE and CLICK_AFTER to the
# monotonic times around it. The click happened between the two, so a lower
# bound on a delay is measured from CLICK_BEFORE and an upper one from
# CLICK_AFTER; this way a slow xdotool cannot make a correct program fail.
click_timed()
{
    CLICK_BEFORE=$(now)
    click "$1" "$2"
    CLICK_AFTER=$(now)
}

# expect_exit STATUS SECONDS WHAT: the program must end within SECONDS with
# STATUS.
expect_exit()
{
    local want=$1 seconds=$2 what=$3 status
    wait_until "$seconds" eval '! running quorvel' ||
        fail "the program was still running $seconds s after $what"
    wait "${PID_OF[quorvel]}"
    status=$?
    ((status != 124)) || fail "the program hung and was killed by timeout"
    ((status == want)) || fail "the program exited with status $status after $what, expected $want"
    note "exited with status $status after $what"
}

start_bell_listener()
{
    spawn bells "$E2E_LIFETIME" "$BELL_LISTENER"
    wait_until 10 grep -q '^ready$' "$WORK/bells.log" ||
        fail "the bell listener did not start: $(cat "$WORK/bells.log")"
}

# bell_times: the monotonic time of every bell heard so far, one a line.
bell_times() { awk '$1 == "bell" { print $2 }' "$WORK/bells.log"; }

bell_count() { bell_times | wc -l; }
