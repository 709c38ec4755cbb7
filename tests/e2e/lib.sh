# shellcheck shell=bash
# Steps shared by the end-to-end cases: the program on a private display
# (tests/x11/session.sh), its window, clicks, pixels, bells and the
# program's exit. Sourced by e2e.sh; nothing here runs on its own.

# shellcheck source=../x11/session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../x11/session.sh"

# start_program SECONDS [ARGUMENT...]: the program, killed by timeout if it
# outlives SECONDS.
start_program()
{
    local seconds=$1
    shift
    mkdir -p -m 700 "$WORK/runtime"
    spawn quorvel "$seconds" env -u WAYLAND_DISPLAY -u SESSION_MANAGER QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$WORK/runtime" "$QUORVEL" "$@"
}

# start_traced_program SECONDS [SETTING...]: the program under strace, on a
# desktop with no session bus and no runtime folder named, TMPDIR an empty
# folder of its own, and the settings (NAME=VALUE, or -u NAME) on top; the
# calls that change anything outside the program, start a process or
# connect anywhere, and every file opened, are logged to $WORK/trace.
start_traced_program()
{
    local seconds=$1
    shift
    mkdir -p "$WORK/tmp"
    # In a sanitizer build: LeakSanitizer cannot work under a tracer, and
    # fails the program if asked to; the other checks stay.
    spawn quorvel "$seconds" env -u WAYLAND_DISPLAY -u SESSION_MANAGER -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS \
        QT_QPA_PLATFORM=xcb TMPDIR="$WORK/tmp" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$@" \
        strace -f -z -q -o "$WORK/trace" -e trace=%process,%file,connect,bind,listen "$QUORVEL"
}

# expect_traced_exit STATUS SECONDS WHAT: as expect_exit, for the program
# under strace (TRACED_PID), which must leave no process of its own behind:
# strace would wait for it.
expect_traced_exit()
{
    local want=$1 seconds=$2 what=$3 status left
    wait_until "$seconds" eval '! kill -0 "$TRACED_PID" 2>/dev/null' ||
        fail "the program was still running $seconds s after $what"
    status=$(awk -v pid="$TRACED_PID" '$1 == pid && $2 == "+++" && $3 == "exited" { print $5 }' "$WORK/trace")
    [[ -n $status ]] || fail "the program did not exit after $what: $(grep "^$TRACED_PID +++" "$WORK/trace")"
    ((status == want)) || fail "the program exited with status $status after $what, expected $want"
    sleep 0.5
    left=$(descendants "${PID_OF[quorvel]}" | grep -v -x "$(pgrep -P "${PID_OF[quorvel]}")")
    if [[ -n $left ]]; then
        local listed
        listed=$(ps -o pid=,args= -p "$(tr '\n' , <<<"$left" | sed 's/,$//')")
        kill -KILL $left 2>/dev/null
        fail "the program left running:"$'\n'"$listed"
    fi
    note "exited with status $status after $what"
}

# descendants PID: every process below PID, one a line.
descendants()
{
    local child
    for child in $(pgrep -P "$1"); do
        echo "$child"
        descendants "$child"
    done
}

# program_pid: the program itself, at the end of the chain its timeout (and
# tracer) started.
program_pid()
{
    local pid=${PID_OF[quorvel]} child
    while child=$(pgrep -P "$pid" | head -n 1) && [[ -n $child ]]; do
        pid=$child
    done
    echo "$pid"
}

# touched: the traced calls that broke the program's promise, one a line:
# a process started, a file opened for writing, a path made, renamed,
# removed or changed, a file of fontconfig's (its configuration, its caches,
# the fonts it lists) opened at all, a connection to anything but the
# sockets allowed, a socket bound or listened on. The sockets allowed are
# those in the array ALLOWED_SOCKETS, or, while it is unset, this X
# display's. A device that keeps nothing (/dev/null, /dev/zero) may be
# opened for writing. Each call was successful: the trace holds no failed
# call.
touched()
{
    local allowed
    if declare -p ALLOWED_SOCKETS >/dev/null 2>&1; then
        allowed=$(printf '%s\n' "${ALLOWED_SOCKETS[@]}")
    else
        allowed="/tmp/.X11-unix/X${DISPLAY#:}"
    fi
    awk -v allowed="$allowed" '
        BEGIN { n = split(allowed, list, "\n"); for (i = 1; i <= n; i++) if (list[i] != "") ok[list[i]] = 1 }
        { call = $2; sub(/\(.*/, "", call) }
        call ~ /^exec/ { if (++execs > 1) print; next }
        call ~ /^(fork|vfork)$/ || (call ~ /^clone/ && $0 !~ /CLONE_THREAD/) { print; next }
        call ~ /^(open|openat|openat2|creat)$/ && $0 ~ /(fontconfig|\/fonts)[^"]*"/ && $0 !~ /\.so[.0-9]*"/ { print; next }
        call ~ /^(open|openat|openat2|creat)$/ {
            if ($0 ~ /"\/dev\/(null|zero)"/) next
            if (call == "creat" || $0 ~ /O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)/) print
            next
        }
        call ~ /^(mkdir|mkdirat|mknod|mknodat|link|linkat|symlink|symlinkat|rename|renameat|renameat2|unlink|unlinkat|rmdir|chmod|fchmodat|chown|lchown|fchownat|truncate|utime|utimes|utimensat|futimesat|setxattr|lsetxattr|removexattr|lremovexattr)$/ { print; next }
        call == "connect" {
            path = ""
            if (match($0, /sun_path=@?"[^"]*"/)) { path = substr($0, RSTART, RLENGTH); sub(/^sun_path=@?"/, "", path); sub(/"$/, "", path) }
            if (!(path in ok)) print
            next
        }
        call ~ /^(bind|listen)$/ { print }
    ' "$WORK/trace"
}

# Sets WIN to the program's one visible top-level window. Qt also creates
# hidden helper windows with the same name, hence --onlyvisible.
find_window()
{
    local found=""
    find_it() { found=$(xdotool search --onlyvisible --name '^Quorvel$' 2>/dev/null); [[ -n $found ]]; }
    # Generous: on a machine busy with other work a start can take long.
    if ! wait_until 45 find_it; then
        local pid state=""
        pid=$(program_pid)
        if running quorvel; then
            state="; the program runs: $(ps -o stat=,wchan:30=,etime= -p "$pid") $(tr '\0' ' ' \
                </proc/"$pid"/cmdline 2>/dev/null)"
            # Where each of its threads is, for whoever reads the failure.
            command -v gdb >/dev/null &&
                timeout 30 gdb -q -batch -p "$pid" -ex "thread apply all bt 30" >"$WORK/stacks.log" 2>&1
        fi
        fail "no visible window named Quorvel appeared$state"
    fi
    [[ $(wc -l <<<"$found") == 1 ]] || fail "more than one visible window named Quorvel: $found"
    WIN=$found
}

# frame_geometry: sets FRAME_X, FRAME_Y, FRAME_W and FRAME_H to where the
# window lies with the decorations the window manager reports; fails until
# it reports them.
frame_geometry()
{
    local geometry extents left right top bottom
    geometry=$(xwininfo -id "$WIN")
    extents=$(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,)
    read -r left right top bottom <<<"$extents"
    [[ -n $bottom ]] || return 1
    FRAME_X=$(($(awk '/Absolute upper-left X:/ { print $4 }' <<<"$geometry") - left))
    FRAME_Y=$(($(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$geometry") - top))
    FRAME_W=$((left + CLIENT_SIZE[0] + right))
    FRAME_H=$((top + CLIENT_SIZE[1] + bottom))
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
# dark grey line inside it at the bottom and right; the default button has a
# black frame outside that. The far edge may fall one pixel short, as the
# layout rounds twips to pixels.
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
    [[ ${p[0]} == "#FFFFFF" ]] || [[ ${p[0]} == "#000000" && ${p[1]} == "#FFFFFF" ]] || return 1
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

# start_weston [headless|x11 [WIDTHxHEIGHT]]: a Wayland desktop, weston's
# own, at WAYLAND_DISPLAY=quorvel-e2e in the runtime folder $WORK/wayland,
# that lets any client take screenshots (--debug), 1024 x 768 unless told.
# Headless, or with x11 as a window on this X display, whose keyboard and
# pointer it passes on to its clients: headless weston has neither.
start_weston()
{
    require_tools weston weston-screenshooter
    local -a display=(-u DISPLAY) backend=(--backend=headless-backend.so)
    if [[ ${1:-} == x11 ]]; then
        display=() backend=(--backend=x11-backend.so)
    fi
    local size=${2:-1024x768}
    mkdir -p -m 700 "$WORK/wayland" "$WORK/shots"
    spawn weston "$E2E_LIFETIME" env "${display[@]}" XDG_RUNTIME_DIR="$WORK/wayland" weston "${backend[@]}" \
        --socket=quorvel-e2e --use-pixman --debug --idle-time=0 --width="${size%x*}" --height="${size#*x}"
    wait_until 20 test -S "$WORK/wayland/quorvel-e2e" || fail "weston did not start: $(tail -n 5 "$WORK/weston.log")"
}

# wayland_pixels COLOUR: how many pixels of the Wayland screen have that
# colour (#RRGGBB) now.
wayland_pixels()
{
    rm -f "$WORK"/shots/*.png
    (cd "$WORK/shots" && XDG_RUNTIME_DIR="$WORK/wayland" WAYLAND_DISPLAY=quorvel-e2e timeout 10 weston-screenshooter) \
        >/dev/null 2>&1 || return 1
    convert "$WORK"/shots/*.png -fill black +opaque "$1" -fill white -opaque "$1" -format '%[fx:int(mean*w*h+0.5)]' info:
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
