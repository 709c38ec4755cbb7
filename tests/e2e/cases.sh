# shellcheck shell=bash
# The end-to-end cases, one function each; e2e.sh runs one per test.
# Coordinates are client-area pixels of the window.

# The buttons (NAME_BUTTON=(X0 Y0 X1 Y1), NAME_AT=(X Y)), the beeps
# (BELLS_AT, seconds after "Börja") and the first line's probe come from the
# window's own layout and timeline.
# shellcheck source=/dev/null
source "$FACTS"

# The beeps' allowance is loose on purpose; the benchmark measures the
# timing, these cases only catch a beep that is missing, extra or clearly
# misplaced.
BELL_ALLOWANCE=1.5

start_show()
{
    start_program "$1"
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
        local x y extents left right top bottom
        geometry=$(xwininfo -id "$WIN")
        x=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$geometry")
        y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$geometry")
        extents=$(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,)
        read -r left right top bottom <<<"$extents"
        [[ -n $bottom ]] || return 1
        FRAME_DX=$(((x - left) + (left + CLIENT_SIZE[0] + right) / 2 - 512))
        FRAME_DY=$(((y - top) + (top + CLIENT_SIZE[1] + bottom) / 2 - 384))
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

# case_whole_show HOW: the whole show from "Börja" to the fault screen, which
# is then closed with "stang" (the "Stäng" button) or "x" (its "X").
case_whole_show()
{
    local -A closer_at=([stang]="${CLOSE_AT[*]}" [x]="${X_AT[*]}")
    local how=${1:-}
    [[ -n ${closer_at[$how]:-} ]] || fail "unknown way to close the fault screen: '$how'"

    start_bell_listener
    start_show 150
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
    # Disabled, its caption is drawn grey with a white shadow, never black.
    local -a inside
    mapfile -t inside < <(pixels $((INFO_BUTTON[0] + 3)) $((INFO_BUTTON[1] + 3)) \
        $((INFO_BUTTON[2] - INFO_BUTTON[0] - 6)) $((INFO_BUTTON[3] - INFO_BUTTON[1] - 6)))
    [[ " ${inside[*]} " != *" #000000 "* && " ${inside[*]} " == *" #808080 "* ]] ||
        fail "\"Information >>\" does not look disabled"

    local -a at
    read -r -a at <<<"${closer_at[$how]}"
    click "${at[@]}"
    expect_exit 0 5 "closing the fault screen with '$how'"

    # The program's requests were all handled before its connection closed;
    # allow the listener a moment to read the last of its notifications.
    sleep 0.5
    local count
    count=$(bell_count)
    ((count == ${#BELLS_AT[@]})) || fail "heard $count bells over the whole show, expected ${#BELLS_AT[@]}"
}
