# shellcheck shell=bash
# The end-to-end cases, one function each; e2e.sh runs one per test.
# Coordinates are client-area pixels of the window.

# The buttons (NAME_BUTTON=(X0 Y0 X1 Y1), NAME_AT=(X Y)), the beeps
# (BELLS_AT, seconds after "Börja") and the first line's probe come from the
# window's own layout and timeline.
# shellcheck source=/dev/null
source "$FACTS"

# The screen of the cases that need another than e2e.sh's 1024 x 768 in
# true colour.
declare -A SCREEN_OF=([small_screen]=400x300 [eight_bit]=1024x768x8 [wayland]=2400x1800)
# The cases whose desktop is not an X window manager's.
declare -A WITHOUT_WINDOW_MANAGER=([wayland]=1)

# The beeps' allowance is loose on purpose; the benchmark measures the
# timing, these cases only catch a beep that is missing, extra or clearly
# misplaced.
BELL_ALLOWANCE=1.5

start_show()
{
    start_program "$@"
    find_window
    expect_button Börja "${BEGIN_BUTTON[@]}"
}

case_window()
{
    start_show 100

    local title
    title=$(xprop -id "$WIN" _NET_WM_NAME | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
    [[ $title == Quorvel ]] || fail "window title is '$title', expected 'Quorvel'"

    local geometry
    geometry=$(xwininfo -id "$WIN")
    local width height
    width=$(awk '/^ *Width:/ { print $2 }' <<<"$geometry")
    height=$(awk '/^ *Height:/ { print $2 }' <<<"$geometry")
    [[ "$width x $height" == "${CLIENT_SIZE[0]} x ${CLIENT_SIZE[1]}" ]] ||
        fail "client area is $width x $height, expected ${CLIENT_SIZE[0]} x ${CLIENT_SIZE[1]}"

    # The frame is the client area plus the decorations the window manager
    # reports. The program centres itself a second time once it learns the
    # frame, so give it a moment to settle.
    frame_offset() {
        frame_geometry || return 1
        FRAME_DX=$((FRAME_X + FRAME_W / 2 - 512))
        FRAME_DY=$((FRAME_Y + FRAME_H / 2 - 384))
        ((FRAME_DX >= -3 && FRAME_DX <= 3 && FRAME_DY >= -3 && FRAME_DY <= 3))
    }
    wait_until 5 frame_offset ||
        fail "the framed window's centre is ${FRAME_DX:-?},${FRAME_DY:-?} pixels from the screen's centre"

    local hints
    hints=$(xprop -id "$WIN" WM_NORMAL_HINTS)
    local fixed="${CLIENT_SIZE[0]} by ${CLIENT_SIZE[1]}"
    if ! grep -q "minimum size: $fixed" <<<"$hints" || ! grep -q "maximum size: $fixed" <<<"$hints"; then
        fail "the window manager is not told the window's size is fixed: $hints"
    fi
    # What the user sees: asking for another size changes nothing.
    xdotool windowsize "$WIN" 600 400 || fail "xdotool could not ask for another size"
    sleep 0.5
    geometry=$(xwininfo -id "$WIN")
    width=$(awk '/^ *Width:/ { print $2 }' <<<"$geometry")
    height=$(awk '/^ *Height:/ { print $2 }' <<<"$geometry")
    [[ "$width x $height" == "${CLIENT_SIZE[0]} x ${CLIENT_SIZE[1]}" ]] || fail "the window could be resized to $width x $height"

    expect_button Avbryt "${CANCEL_BUTTON[@]}"
    click "${CANCEL_AT[@]}"
    expect_exit 0 5 '"Avbryt"'
}

# Closed by the window manager in the middle of the scan (the Windows
# program's case; the Linux program's closes are timed to a tick in
# close_before_bell).
case_close_during_scan()
{
    start_show 100
    click "${BEGIN_AT[@]}"
    sleep 2
    running quorvel || fail "the program ended on its own during the scan"
    wmctrl -c Quorvel || fail "wmctrl found no window to close"
    expect_exit 0 5 "closing the window during the scan"
}

# Qt's own options change nothing: not the title, not a pixel of the window
# as it shows without them.
case_arguments()
{
    printf '* { background: red; color: red; font: 40px; }\n' >"$WORK/x.qss"
    local run title differ
    for run in plain with; do
        if [[ $run == plain ]]; then
            start_show 100
        else
            start_show 100 -qwindowtitle Other -stylesheet "$WORK/x.qss" -title Other -reverse -qwindowgeometry 200x100+0+0
        fi
        title=$(xprop -id "$WIN" _NET_WM_NAME | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
        [[ $title == Quorvel ]] || fail "$run arguments: the window's title is '$title', expected 'Quorvel'"
        timeout 10 import -silent -window "$WIN" "$WORK/$run.png" || fail "could not capture the window"
        wmctrl -c Quorvel
        expect_exit 0 5 "closing the window"
    done
    differ=$(compare -metric AE "$WORK/plain.png" "$WORK/with.png" null: 2>&1)
    [[ $differ == 0 ]] || fail "with Qt's options $differ pixels of the window differ"
}

# expect_one_line NAMED: the program, run to its end with what it said in
# $WORK/said, exited with status 1 after one line that names NAMED.
expect_one_line()
{
    local status=$1 named=$2 lines
    lines=$(wc -l <"$WORK/said")
    note "status $status, said: $(cat "$WORK/said")"
    ((status == 1)) || fail "status $status, expected 1"
    ((lines == 1)) || fail "said $lines lines, expected one: $(cat "$WORK/said")"
    grep -qF -- "$named" "$WORK/said" || fail "the line does not name '$named'"
}

# A display that refuses the program (as one does to another user's
# program started with sudo): one line naming it, status 1, however much
# the X libraries would say.
case_refused_authorisation()
{
    require_tools xauth
    local cookie status
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    xauth -q -f "$WORK/authority" add ":0" . "$cookie" || fail "xauth could not write a cookie"
    local own=$DISPLAY
    start_display 1024x768 -auth "$WORK/authority"
    local refusing=$DISPLAY
    DISPLAY=$own
    # Proven, not assumed: the display turns a client without the cookie away.
    ! DISPLAY=$refusing XAUTHORITY=$WORK/none xprop -root >/dev/null 2>&1 ||
        fail "the display $refusing accepts clients without its cookie"
    timeout 20 env DISPLAY="$refusing" XAUTHORITY="$WORK/none" "$QUORVEL" >"$WORK/said" 2>&1
    status=$?
    expect_one_line "$status" "the X display \"$refusing\""
}

# A screen reader on the desktop's accessibility bus (a session bus of the
# case's own, which starts that bus on demand) finds the program's push
# buttons by their captions, those on the start screen showing, and its
# press action clicks them: "Avbryt" ends the show.
case_screen_reader()
{
    require_tools dbus-daemon /usr/libexec/at-spi-bus-launcher
    spawn bus "$E2E_LIFETIME" dbus-daemon --session --nofork --print-address=1
    wait_until 10 grep -q '^unix:' "$WORK/bus.log" || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/bus.log")
    export DBUS_SESSION_BUS_ADDRESS
    local reader=$here/screen_reader.py
    wait_until 10 "$reader" enable || fail "the accessibility bus did not start"
    start_show 100
    local heard expected
    read_buttons() { heard=$("$reader" buttons 2>/dev/null); }
    wait_until 20 read_buttons || fail "no push buttons of the program on the accessibility bus"
    expected=$(printf '%s\t%s\n' Börja showing Avbryt showing OK hidden Stäng hidden "Information >>" hidden X hidden)
    [[ $heard == "$expected" ]] || fail "the screen reader heard:"$'\n'"$heard"$'\n'"expected:"$'\n'"$expected"
    note "the screen reader hears: $(tr '\t\n' ': ' <<<"$heard")"
    "$reader" press Avbryt || fail "the screen reader could not press \"Avbryt\""
    expect_exit 0 5 "a screen reader pressed \"Avbryt\""
}

# An 8-bit screen cannot show the show's colours: one line, status 1.
case_eight_bit()
{
    local status
    timeout 20 env XDG_RUNTIME_DIR="$WORK" "$QUORVEL" >"$WORK/said" 2>&1
    status=$?
    expect_one_line "$status" "the X display \"$DISPLAY\""
}

# Another client destroys the window (xdotool windowclose): the program
# ends with status 0 at once rather than living on without a window.
case_destroyed_by_another_client()
{
    start_show 100
    xdotool windowclose "$WIN" || fail "xdotool could not destroy the window"
    expect_exit 0 1 "its window was destroyed by another client"
}

# Scale settings: a factor the window fits the screen at is followed; one
# that is not positive or would make the window larger than the screen is
# not, and the window is the desktop's size.
case_scale_settings()
{
    local client="${CLIENT_SIZE[0]}x${CLIENT_SIZE[1]}"
    local -a rows=(
        "QT_SCALE_FACTOR=2|$((CLIENT_SIZE[0] * 2))x$((CLIENT_SIZE[1] * 2))"
        "QT_SCALE_FACTOR=0|$client"
        "QT_SCALE_FACTOR=-1|$client"
        "QT_SCALE_FACTOR=100|$client"
        "QT_SCALE_FACTOR=1000|$client"
        "QT_FONT_DPI=1000|$client"
        "QT_SCREEN_SCALE_FACTORS=0|$client"
    )
    local row setting size geometry
    for row in "${rows[@]}"; do
        setting=${row%|*} size=${row#*|}
        mkdir -p -m 700 "$WORK/runtime"
        spawn quorvel 100 env -u WAYLAND_DISPLAY -u SESSION_MANAGER QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK/runtime" \
            "$setting" "$QUORVEL"
        find_window
        geometry=$(xwininfo -id "$WIN")
        geometry="$(awk '/^ *Width:/ { print $2 }' <<<"$geometry")x$(awk '/^ *Height:/ { print $2 }' <<<"$geometry")"
        note "$setting: a window of $geometry device pixels"
        [[ $geometry == "$size" ]] || fail "$setting: the window is $geometry, expected $size"
        wmctrl -c Quorvel
        expect_exit 0 5 "closing the window"
    done
}

# The same settings on a Wayland desktop, where the program asks the
# compositor for its screens before Qt starts: a factor that fits is
# taken, one that does not is left out, and the window's buffers show it.
case_scale_settings_on_wayland()
{
    start_weston headless 1024x768
    local framed="${FRAMED_SIZE[0]}, ${FRAMED_SIZE[1]}"
    local -a rows=(
        "QT_SCALE_FACTOR=2|$((FRAMED_SIZE[0] * 2)), $((FRAMED_SIZE[1] * 2))"
        "QT_SCALE_FACTOR=100|$framed"
    )
    local row setting size buffers
    for row in "${rows[@]}"; do
        setting=${row%|*} size=${row#*|}
        spawn quorvel 100 env -u DISPLAY XDG_RUNTIME_DIR="$WORK/wayland" WAYLAND_DISPLAY=quorvel-e2e \
            WAYLAND_DEBUG=client "$setting" "$QUORVEL"
        wait_until 30 grep -q 'create_buffer(new id' "$WORK/quorvel.log" ||
            fail "$setting: the program made no buffer for its window"
        buffers=$(grep -o 'create_buffer(new id wl_buffer@[0-9]*, [0-9]*, [0-9]*, [0-9]*' "$WORK/quorvel.log" |
            awk -F', ' '{ print $3 ", " $4 }' | sort -u)
        note "$setting: buffers of $(tr '\n' ' ' <<<"$buffers")device pixels"
        [[ $buffers == "$size" ]] || fail "$setting: the window's buffers are $buffers, expected $size"
        kill -TERM "${PID_OF[quorvel]}"
        expect_exit 0 5 "SIGTERM"
    done
}

# case_untouched SETUP: the program from start to end under strace in a
# setup users have, where Qt on its own would make or write something:
#   home_0755       no runtime folder named, none at /run/user, a home
#                   folder others may read (Qt would make one in TMPDIR)
#   others_runtime  a runtime folder of another user, as under sudo -E
#   missing_runtime a runtime folder named that is not there (Qt makes it)
#   uncached_font   a font of the user's own with no cache yet
#                   (fontconfig would write one)
#   qt_variables    Qt's variables set as options: a VNC server, the
#                   offscreen platform, plugins, logging, input methods,
#                   styles, Wayland integrations
# It must start nothing, write nothing, make no path, open none of
# fontconfig's files, listen nowhere, and say nothing.
case_untouched()
{
    local setup=$1
    local -a settings=()
    mkdir -p -m 755 "$WORK/home"
    case $setup in
    home_0755) settings=(HOME="$WORK/home") ;;
    others_runtime)
        ((EUID == 0)) || skip "making a folder of another user needs root"
        mkdir -m 700 "$WORK/others"
        chown 65534:65534 "$WORK/others" || fail "could not give the folder to another user"
        settings=(HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/others")
        ;;
    missing_runtime) settings=(HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/missing/runtime") ;;
    uncached_font)
        mkdir -p "$WORK/home/.local/share/fonts"
        cp /usr/share/wine/fonts/ms_sans_serif.ttf "$WORK/home/.local/share/fonts/own.ttf" ||
            fail "no font to put in the home folder"
        settings=(HOME="$WORK/home")
        ;;
    qt_variables)
        mkdir -p -m 700 "$WORK/runtime"
        settings=(HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime" "QT_QPA_PLATFORM=vnc:port=5977"
            QT_QPA_PLATFORMTHEME=gtk3 QT_PLUGIN_PATH="$WORK/plugins" QT_QPA_PLATFORM_PLUGIN_PATH="$WORK/plugins"
            QT_QPA_GENERIC_PLUGINS=evdevkeyboard,evdevmouse,tuiotouch QT_IM_MODULE=ibus "QT_LOGGING_RULES=*=true"
            QT_DEBUG_PLUGINS=1 QT_FATAL_WARNINGS=1 QT_STYLE_OVERRIDE=fusion QT_WAYLAND_SHELL_INTEGRATION=ivi-shell
            QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=xcomposite-egl QT_XCB_GL_INTEGRATION=xcb_egl QT_ACCESSIBILITY=1)
        ;;
    *) fail "no such setup: $setup" ;;
    esac
    require_tools strace
    start_traced_program 100 "${settings[@]}"
    find_window
    TRACED_PID=$(program_pid)
    expect_button Börja "${BEGIN_BUTTON[@]}"
    wmctrl -c Quorvel
    expect_traced_exit 0 5 "closing the window"

    local broken
    broken=$(touched)
    [[ -z $broken ]] || fail "$setup: the program touched what it must not:"$'\n'"$broken"
    [[ -z $(ls -A "$WORK/tmp") ]] || fail "$setup: the program left in TMPDIR: $(ls -A "$WORK/tmp")"
    [[ ! -e $WORK/missing ]] || fail "$setup: the program made $WORK/missing"
    [[ ! -e $WORK/home/.cache ]] || fail "$setup: the program made a cache in the home folder"
    [[ ! -s $WORK/quorvel.log ]] || fail "$setup: the program said: $(head -c 2000 "$WORK/quorvel.log")"
    note "$setup: $(wc -l <"$WORK/trace") calls traced, none that touch anything"
}

# sleep_until TIME: until the monotonic clock reads TIME.
sleep_until()
{
    local left
    left=$(calc "$1 - $(now)") || return 0
    calc "$left > 0" >/dev/null && sleep "$left"
}

# case_close_before_bell HOW [stopped]: a close asked for just before the
# first beep's tick, by SIGTERM ("signal") or as the window manager asks
# ("window_manager"), wins over the tick: no bell after the request
# reached the program. Stopped, the program is held (SIGSTOP) from a
# second before that tick until past it, asked to close meanwhile, then
# let go.
case_close_before_bell()
{
    local how=$1 stopped=${2:-}
    [[ $how == signal || $how == window_manager ]] || fail "no such way to close: $how"
    start_bell_listener
    start_show 100
    local pid
    pid=$(program_pid)
    click_timed "${BEGIN_AT[@]}"
    # The tick falls due between these two moments.
    local due_from due_by
    due_from=$(calc "$CLICK_BEFORE + ${BELLS_AT[0]}")
    due_by=$(calc "$CLICK_AFTER + ${BELLS_AT[0]}")
    # ask [--at TIME]: the request, and the times around it in ASKED.
    ask()
    {
        local -a said
        read -r -a said < <("$BELL_LISTENER" "$@" "$([[ $how == signal ]] && echo --terminate || echo --close)" \
            "$([[ $how == signal ]] && echo "$pid" || echo "$WIN")") || return 1
        [[ ${said[0]:-} == asked ]] || return 1
        ASKED=("${said[1]}" "${said[2]}")
    }

    local before after
    if [[ $stopped == stopped ]]; then
        sleep_until "$(calc "$due_from - 1")"
        kill -STOP "$pid"
        wait_until 5 eval '[[ $(awk "{ print \$3 }" /proc/$pid/stat) == T ]]' || fail "the program did not stop"
        sleep_until "$(calc "$due_by + 0.3")"
        ask || fail "could not ask the program to close"
        kill -CONT "$pid"
        expect_exit 0 5 "a close asked for while it was stopped past the tick"
        sleep 0.5
        (($(bell_count) == 0)) || fail "the tick beeped after the close: bells at $(bell_times | tr '\n' ' ')"
        note "held past the tick and asked to close: no bell"
        return 0
    fi
    ask --at "$(calc "$due_from - 0.005")" || fail "could not ask the program to close"
    before=${ASKED[0]} after=${ASKED[1]}
    expect_exit 0 5 "a close asked for just before the tick"
    sleep 0.5
    if calc "$after < $due_from" >/dev/null; then
        (($(bell_count) == 0)) || fail "the close reached the program $(calc "$due_from - $after") s before the tick" \
            "was due, and the tick beeped all the same"
        note "asked to close $(calc "$due_from - $after") s before the tick: no bell"
    else
        # The request went out late; a bell rung before it is no fault.
        local bell
        for bell in $(bell_times); do
            calc "$bell < $before" >/dev/null || fail "a bell at $bell, after the close asked for at $before"
        done
        note "the request went out $(calc "$before - $due_from") s after the tick fell due: nothing to judge"
    fi
}

# A display that cannot be opened, or none named: one line, status 1.
# The display numbers are far above those servers take, and each is proven
# unreachable by connecting to it: an X server in another mount namespace
# (a container, a chroot) leaves no socket or lock file here to see.
case_unreachable_display()
{
    # Above the numbers start_display draws from.
    local free=$((6000 + RANDOM % 1000))
    while reachable ":$free"; do
        ((free++))
    done
    local -a rows=(
        "DISPLAY=:$free|the X display \":$free\""
        "DISPLAY=|no display"
        "WAYLAND_DISPLAY=quorvel-none XDG_RUNTIME_DIR=$WORK|the Wayland display \"quorvel-none\""
        "QT_QPA_PLATFORM=wayland DISPLAY=$DISPLAY XDG_RUNTIME_DIR=$WORK|the Wayland display \"wayland-0\""
    )
    [[ ! -e $WORK/quorvel-none && ! -e $WORK/wayland-0 ]] || fail "a Wayland socket is in $WORK"
    local row settings named status
    for row in "${rows[@]}"; do
        settings=${row%|*} named=${row#*|}
        # shellcheck disable=SC2086 # the settings are words on purpose
        timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $settings "$QUORVEL" >"$WORK/said" 2>&1
        status=$?
        note "$settings"
        expect_one_line "$status" "$named"
    done
}

# On a 400 x 300 screen the window is wider than the screen: its frame's
# top-left corner, with the title bar's start, stays on the screen.
case_small_screen()
{
    start_program 100
    find_window
    frame_corner() { frame_geometry && ((FRAME_X == 0 && FRAME_Y >= 0)); }
    wait_until 5 frame_corner || fail "the frame's top-left corner is at ${FRAME_X:-?},${FRAME_Y:-?}"
    wmctrl -c Quorvel
    expect_exit 0 5 "closing the window"
}

# wayland_shot: a screenshot of the Wayland desktop, in $WORK/shots/shot.png.
wayland_shot()
{
    rm -rf "$WORK/shots" && mkdir -p "$WORK/shots"
    (cd "$WORK/shots" && XDG_RUNTIME_DIR="$WORK/wayland" WAYLAND_DISPLAY=quorvel-e2e timeout 10 weston-screenshooter) \
        >/dev/null 2>&1 || return 1
    mv "$WORK"/shots/*.png "$WORK/shots/shot.png" 2>/dev/null
}

# found_on_desktop PICTURE: whether the Wayland desktop shows the picture,
# pixel for pixel, now; sets FOUND_AT to "X Y", its top-left corner.
found_on_desktop()
{
    wayland_shot && FOUND_AT=$("$here/find_picture.py" "$WORK/shots/shot.png" "$1")
}

# Natively on a Wayland desktop (no X display to fall back on): weston,
# shown in a window on this case's X display, where its pointer can be
# moved. The
# window is the frame the runner draws and nothing else: the desktop holds
# it pixel for pixel, active and, once another client has taken the focus,
# inactive; the buffer is the frame's size; a drag on the title bar moves
# the window. A polite termination ends it with status 0, and it says
# nothing but the Wayland library's log asked of it.
case_wayland()
{
    require_tools weston weston-screenshooter weston-simple-shm
    [[ -x ${RENDER_STILLS:-} ]] || fail "RENDER_STILLS must name the built render_stills"
    mkdir -p "$WORK/reference"
    QT_QPA_PLATFORM=offscreen "$RENDER_STILLS" "$WORK/reference" >/dev/null ||
        fail "could not render the reference frames"
    local active=$WORK/reference/framed.png inactive=$WORK/reference/framed-inactive.png

    # Room for the window, a drag of it, another client beside it, and a
    # corner for the pointer to wait in.
    start_weston x11 2000x1500
    find_desktop() { xdotool search --onlyvisible --classname '^weston-1$' >/dev/null 2>&1; }
    wait_until 20 find_desktop || fail "no window of weston's on the X display"
    # weston moves its pointer by the X pointer's steps, each held to its
    # own screen, so the two need not be at the same place: a sweep from
    # one corner to the other brings them together, and from then on the X
    # pointer's place on weston's window is weston's pointer's. Then it
    # goes out of the way, as weston draws it into screenshots.
    xdotool mousemove 1999 1499 sleep 0.2 mousemove 0 0 sleep 0.2 mousemove 1900 1400 ||
        fail "xdotool could not move the pointer"

    spawn quorvel 100 env -u DISPLAY XDG_RUNTIME_DIR="$WORK/wayland" WAYLAND_DISPLAY=quorvel-e2e \
        WAYLAND_DEBUG=client "$QUORVEL"
    wait_until 30 found_on_desktop "$active" || fail "the desktop never showed the framed window, active"
    local x y
    read -r x y <<<"$FOUND_AT"
    note "the framed window, active, at $x,$y, pixel for pixel"

    local size buffers
    size=$(identify -format '%w, %h' "$active")
    buffers=$(grep -o 'create_buffer(new id wl_buffer@[0-9]*, [0-9]*, [0-9]*, [0-9]*' "$WORK/quorvel.log" |
        awk -F', ' '{ print $3 ", " $4 }' | sort -u)
    [[ $buffers == "$size" ]] || fail "the window's buffers are $(tr '\n' ' ' <<<"$buffers"), not the frame's $size"

    # A drag on the title bar, 40 pixels into it, moves the window with it.
    # The desktop moves a window only once its client has answered the press
    # by asking it to, so the hand pauses at each step, a little longer at
    # each try, should the answer come after the button is let go.
    local attempt pause
    moved() { found_on_desktop "$active" && [[ $FOUND_AT == "$((x + 200)) $((y + 100))" ]]; }
    for attempt in 1 2 3 4 5; do
        pause=$(calc "0.1 * $attempt")
        xdotool mousemove $((x + 40)) $((y + 10)) sleep "$pause" mousedown 1 sleep "$pause" \
            mousemove $((x + 140)) $((y + 60)) sleep "$pause" mousemove $((x + 240)) $((y + 110)) sleep "$pause" \
            mouseup 1 sleep "$pause" mousemove 1900 1400 || fail "xdotool could not drag"
        wait_until 5 moved && break
        ((attempt < 5)) || fail "the window is at ${FOUND_AT:-nowhere} after a drag from $x,$y by 200,100"
        found_on_desktop "$active" && read -r x y <<<"$FOUND_AT"
    done
    note "dragged by its title bar to $FOUND_AT"

    # Another client takes the focus. It lands where the desktop puts it,
    # maybe over the window: then it makes way for another.
    local attempt
    for attempt in 1 2 3 4 5 6 7 8; do
        spawn other "$E2E_LIFETIME" env -u DISPLAY XDG_RUNTIME_DIR="$WORK/wayland" WAYLAND_DISPLAY=quorvel-e2e \
            weston-simple-shm
        if wait_until 10 found_on_desktop "$inactive"; then
            note "inactive at $FOUND_AT, pixel for pixel, once another client had the focus"
            break
        fi
        ((attempt < 8)) || fail "the desktop never showed the framed window, inactive"
        kill -TERM "${PID_OF[other]}" 2>/dev/null
        wait "${PID_OF[other]}" 2>/dev/null
    done

    running quorvel || fail "the program ended by itself"
    kill -TERM "$(program_pid)"
    expect_exit 0 5 "SIGTERM"
    local said
    said=$(grep -v '^\[' "$WORK/quorvel.log")
    [[ -z $said ]] || fail "the program said: $said"
}

case_first_line()
{
    start_show 100
    local -a probe
    mapfile -t probe < <(pixels "${FIRST_LINE_PROBE[@]}")
    [[ " ${probe[*]} " != *" #FF0000 "* ]] || fail "a red line is already there before \"Börja\""

    click_timed "${BEGIN_AT[@]}"
    # Sample the strip as fast as possible. Each sample is bracketed by the
    # times around it, as the capture happened somewhere in between.
    local start end empty_seen=no shown_by="" shown_after="" deadline
    deadline=$(calc "$CLICK_AFTER + 3")
    while calc "$(now) < $deadline" >/dev/null; do
        start=$(now)
        mapfile -t probe < <(pixels "${FIRST_LINE_PROBE[@]}")
        end=$(now)
        if [[ " ${probe[*]} " == *" #FF0000 "* ]]; then
            shown_by=$(calc "$end - $CLICK_BEFORE")
            shown_after=$(calc "$start - $CLICK_AFTER")
            break
        elif [[ " ${probe[*]} " == *" #FFFFFF "* ]]; then
            empty_seen=yes
        fi
    done
    [[ $empty_seen == yes ]] || fail "the empty white strip was never seen after \"Börja\""
    [[ -n $shown_by ]] || fail "no red line within 3 s of \"Börja\""
    note "first line seen in a capture taken $shown_after..$shown_by s after \"Börja\""
    calc "$shown_by >= $FIRST_LINE_AFTER - 0.25" >/dev/null || fail "the first line was already there $shown_by s after \"Börja\""
    calc "$shown_after <= 2.5" >/dev/null || fail "the first line took $shown_after s to appear"

    wmctrl -c Quorvel
    expect_exit 0 5 "closing the window"
}

# case_whole_show HOW [traced]: the whole show from "Börja" to the fault
# screen, which is then closed with "stang" (the "Stäng" button) or "x" (its
# "X"). Traced, it runs under strace on a desktop with no session bus and no
# runtime folder named, with the D-Bus tools that could start a bus at hand,
# and must have started nothing, written nothing, connected to nothing but
# the display, and said nothing.
case_whole_show()
{
    local -A closer_at=([stang]="${CLOSE_AT[*]}" [x]="${X_AT[*]}")
    local how=${1:-} traced=${2:-}
    [[ -n ${closer_at[$how]:-} ]] || fail "unknown way to close the fault screen: '$how'"

    start_bell_listener
    if [[ $traced == traced ]]; then
        require_tools strace dbus-launch dbus-daemon
        start_traced_program 150
        find_window
        TRACED_PID=$(program_pid)
        expect_button Börja "${BEGIN_BUTTON[@]}"
    else
        start_show 150
    fi
    click_timed "${BEGIN_AT[@]}"

    local last_bell
    last_bell=$(calc "${BELLS_AT[-1]} + 15")
    wait_until "$last_bell" eval '(($(bell_count) >= ${#BELLS_AT[@]}))' ||
        fail "heard $(bell_count) bells in $last_bell s after \"Börja\", expected ${#BELLS_AT[@]}"

    local -a heard
    mapfile -t heard < <(bell_times)
    local i early late
    for i in "${!BELLS_AT[@]}"; do
        early=$(calc "${heard[i]} - $CLICK_AFTER")
        late=$(calc "${heard[i]} - $CLICK_BEFORE")
        note "bell $((i + 1)) at $late s after \"Börja\" (expected ${BELLS_AT[i]} s)"
        calc "$late >= ${BELLS_AT[i]} - $BELL_ALLOWANCE && $early <= ${BELLS_AT[i]} + $BELL_ALLOWANCE" >/dev/null ||
            fail "bell $((i + 1)) rang $late s after \"Börja\", expected ${BELLS_AT[i]} ± $BELL_ALLOWANCE s"
    done

    expect_button OK "${OK_BUTTON[@]}"
    click "${OK_AT[@]}"

    expect_button Stäng "${CLOSE_BUTTON[@]}"
    expect_button X "${X_BUTTON[@]}"
    expect_button "Information >>" "${INFO_BUTTON[@]}"
    # Every picture and the icon have been shown by now, and none was
    # decoded: the program loaded none of Qt's image readers, nor a library
    # that decodes JPEG or GIF.
    local readers
    readers=$(awk '$6 ~ /\/imageformats\/|libjpeg|libgif/ { print $6 }' "/proc/$(program_pid)/maps" | sort -u)
    [[ -z $readers ]] || fail "the program loaded image readers: $readers"
    # What a binding checks there beyond these cases.
    if declare -F on_fault_screen >/dev/null; then
        on_fault_screen
    fi
    # Disabled, its caption is drawn grey with a white shadow, never black.
    local -a inside
    mapfile -t inside < <(pixels $((INFO_BUTTON[0] + 3)) $((INFO_BUTTON[1] + 3)) \
        $((INFO_BUTTON[2] - INFO_BUTTON[0] - 6)) $((INFO_BUTTON[3] - INFO_BUTTON[1] - 6)))
    [[ " ${inside[*]} " != *" #000000 "* && " ${inside[*]} " == *" #808080 "* ]] ||
        fail "\"Information >>\" does not look disabled"

    local -a at
    read -r -a at <<<"${closer_at[$how]}"
    click "${at[@]}"
    if [[ $traced == traced ]]; then
        expect_traced_exit 0 5 "closing the fault screen with '$how'"
    else
        expect_exit 0 5 "closing the fault screen with '$how'"
    fi

    # The program's requests were all handled before its connection closed;
    # allow the listener a moment to read the last of its notifications.
    sleep 0.5
    local count
    count=$(bell_count)
    ((count == ${#BELLS_AT[@]})) || fail "heard $count bells over the whole show, expected ${#BELLS_AT[@]}"

    [[ $traced == traced ]] || return 0
    local broken
    broken=$(touched)
    [[ -z $broken ]] || fail "the program touched what it must not:"$'\n'"$broken"
    [[ -z $(ls -A "$WORK/tmp") ]] || fail "the program left in TMPDIR: $(ls -A "$WORK/tmp")"
    [[ ! -s $WORK/quorvel.log ]] || fail "the program said: $(cat "$WORK/quorvel.log")"
    note "traced: $(wc -l <"$WORK/trace") calls, none that touch anything"
}
