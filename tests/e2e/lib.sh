# shellcheck shell=bash
# Steps shared by the end-to-end cases: the program on a private display
# (tests/x11/session.sh), its window, clicks, pixels, bells and the
# program's exit. Sourced by e2e.sh; nothing here runs on its own.

# shellcheck source=../x11/session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../x11/session.sh"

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
