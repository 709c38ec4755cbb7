# shellcheck shell=bash
# The end-to-end cases, one function each; e2e.sh runs one per test.
# Coordinates are client-area pixels of the window.

# The buttons (NAME_BUTTON=(X0 Y0 X1 Y1), NAME_AT=(X Y)), the beeps
# (BELLS_AT, seconds after "Börja") and the first line's probe come from the
# window's own layout and timeline.
# shellcheck source=/dev/null
source "$FACTS"

# The screen of the cases that need another than e2e.sh's 1024 x 768.
declare -A SCREEN_OF=([small_screen]=400x300)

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
    start_show 60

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

case_close_during_scan()
{
    start_show 60
    click "${BEGIN_AT[@]}"
    sleep 2
    running quorvel || fail "the program ended on its own during the scan"
    wmctrl -c Quorvel || fail "wmctrl found no window to close"
    expect_exit 0 5 "closing the window during the scan"
}

case_sigterm_during_scan()
{
    start_show 60
    click "${BEGIN_AT[@]}"
    sleep 2
    running quorvel || fail "the program ended on its own during the scan"
    kill -TERM "$(program_pid)"
    expect_exit 0 5 "SIGTERM during the scan"
}

# Qt's own options change nothing: not the title, not a pixel of the window
# as it shows without them.
case_arguments()
{
    printf '* { background: red; color: red; font: 40px; }\n' >"$WORK/x.qss"
    local run title differ
    for run in plain with; do
        if [[ $run == plain ]]; then
            start_show 60
        else
            start_show 60 -qwindowtitle Other -stylesheet "$WORK/x.qss" -title Other -reverse -qwindowgeometry 200x100+0+0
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

# A display that cannot be opened, or none named: one line, status 1.
case_unreachable_display()
{
    local free=0
    while [[ -e /tmp/.X11-unix/X$free || -e /tmp/.X$free-lock ]]; do
        ((free++))
    done
    local -a rows=(
        "DISPLAY=:$free|:$free"
        "DISPLAY=|no display"
        "WAYLAND_DISPLAY=quorvel-none XDG_RUNTIME_DIR=$WORK|quorvel-none"
    )
    local row settings named status lines
    for row in "${rows[@]}"; do
        settings=${row%|*} named=${row#*|}
        # shellcheck disable=SC2086 # the settings are words on purpose
        timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $settings "$QUORVEL" >"$WORK/said" 2>&1
        status=$?
        lines=$(wc -l <"$WORK/said")
        note "$settings: status $status, said: $(cat "$WORK/said")"
        ((status == 1)) || fail "$settings: status $status, expected 1"
        ((lines == 1)) || fail "$settings: said $lines lines, expected one"
        grep -qF -- "$named" "$WORK/said" || fail "$settings: the line does not name '$named'"
    done
}

# On a 400 x 300 screen the window is wider than the screen: its frame's
# top-left corner, with the title bar's start, stays on the screen.
case_small_screen()
{
    start_program 60
    find_window
    frame_corner() { frame_geometry && ((FRAME_X == 0 && FRAME_Y >= 0)); }
    wait_until 5 frame_corner || fail "the frame's top-left corner is at ${FRAME_X:-?},${FRAME_Y:-?}"
    wmctrl -c Quorvel
    expect_exit 0 5 "closing the window"
}

# Natively on a Wayland desktop (no X display to fall back on), under the
# title bar the program draws there, in the classic caption colour; a
# polite termination ends it with status 0.
case_wayland()
{
    start_weston
    spawn quorvel 60 env -u DISPLAY XDG_RUNTIME_DIR="$WORK/wayland" WAYLAND_DISPLAY=quorvel-e2e QT_QPA_PLATFORM=wayland \
        "$QUORVEL"
    local navy
    bar_shown() { navy=$(wayland_pixels '#000080') && ((navy > CLIENT_SIZE[0] * 20 / 2 && navy <= CLIENT_SIZE[0] * 20)); }
    wait_until 20 bar_shown || fail "no title bar of the program's own on the Wayland screen ($navy pixels of its colour)"
    note "the title bar shows ($navy pixels of the caption colour)"
    running quorvel || fail "the program ended by itself"
    kill -TERM "$(program_pid)"
    expect_exit 0 5 "SIGTERM"
    [[ ! -s $WORK/quorvel.log ]] || fail "the program said: $(cat "$WORK/quorvel.log")"
}

case_first_line()
{
    start_show 60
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
