# shellcheck shell=bash
# The Windows program's cases under Wine, one function each; wine.sh runs
# one per test. Where the Linux cases of cases.sh hold for any binding they
# run as they are, with start_program starting the Windows program instead;
# the rest is what only the Windows build has: its file, its resources, its
# frames painted by its own build of the painter and its scale set by the
# system.
#
# Facts about Wine these rely on: the X window Wine makes for the program is
# its client area alone (openbox draws the frame), exit statuses pass
# through `wine`, and MessageBeep reaches the X server as a core bell.

# The DLLs every Windows has that the program may import; anything else
# would have to be shipped beside it.
SYSTEM_DLLS=(kernel32 user32 gdi32 ole32 oleaut32 advapi32 shell32 winmm msvcrt)
# Its pictures are baked into its code: nothing decodes one when it runs, so
# it imports no imaging component and carries no picture as a resource.
PICTURE_DLLS=(windowscodecs ole32)
MAX_EXE_BYTES=$((1024 * 1024))

# The program under Wine, in place of the Linux one.
start_program()
{
    spawn quorvel "$1" wine "$EXE"
}

# Only a case that fails waits this long: on a busy machine Wine may take
# many seconds to start a program, so each step waits for the picture it
# expects, never for a time. Less than the 60 s the cases let the program
# live.
PICTURE_DEADLINE=40

# The start screen whole, at the scale given, before anything else.
start_show()
{
    start_program "$@"
    find_window
    expect_frame 1-start
}

# client_size: the client area's size as "W x H".
client_size()
{
    xwininfo -id "$WIN" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w " x " h }'
}

# shows_frame SCREEN [SCALE]: whether the client area shows now what the
# show paints on Linux at that screen's moment, at SCALE device pixels a
# pixel ("2", or "3/2" for the sharp method); what differs is in
# $WORK/match.txt. The picture is the window's own, so its size is proven
# with it.
shows_frame()
{
    local scale=${2:-1}
    local shot=$WORK/$1-x${scale/\//-}.png
    timeout 10 import -silent -window "$WIN" "png:$shot" 2>"$WORK/match.txt" &&
        "$FRAMES_MATCH" --scale "${2:-1}" "$1=$shot" >"$WORK/match.txt" 2>/dev/null
}

# expect_frame SCREEN [SCALE]: waits for the client area to show it.
expect_frame()
{
    shown_or_gone() { shows_frame "$@" || ! running quorvel; }
    wait_until "$PICTURE_DEADLINE" shown_or_gone "$@"
    running quorvel || fail "the program ended before it showed $1: $(tail -n 5 "$WORK/quorvel.log")"
    shows_frame "$@" ||
        fail "the window does not show $1 at scale ${2:-1} as Linux paints it: $(cat "$WORK/match.txt")"
    note "$(cat "$WORK/match.txt")"
}

# window_icon SIZE: the window's SIZE x SIZE icon as the window manager has
# it (_NET_WM_ICON), a pixel a line as ARGB in hex, fully transparent ones
# as 0.
window_icon()
{
    xprop -id "$WIN" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' |
        awk -v size="$1" '
            { v[n++] = $1 }
            END {
                for (i = 0; i + 1 < n; i += 2 + w * h) {
                    w = v[i]; h = v[i + 1]
                    if (w != size || h != size) continue
                    for (j = 0; j < w * h; j++) {
                        p = v[i + 2 + j]
                        printf "%08X\n", p < 16777216 ? 0 : p
                    }
                }
            }'
}

# png_argb FILE: a picture's pixels as window_icon gives them.
png_argb()
{
    convert "$1" -depth 8 txt:- | awk -F'#' 'NR > 1 {
        c = substr($2, 1, 8)
        a = substr(c, 7, 2)
        print (a == "00") ? "00000000" : a substr(c, 1, 6)
    }'
}

# What the window asks of the window manager and shows beyond the Linux
# cases: its own icon, pixel for pixel, and no minimise or maximise function
# or button. Alt+F4 ends it.
window_looks()
{
    start_show 60
    wrestool -x -t 14 "$EXE" >"$WORK/own.ico" && icotool -x -w 32 -h 32 -o "$WORK/own32.png" "$WORK/own.ico" ||
        fail "could not take the 32 x 32 icon out of the program"
    own_icon() { [[ $(window_icon 32) == "$(png_argb "$WORK/own32.png")" ]]; }
    wait_until "$PICTURE_DEADLINE" own_icon || fail "the window's 32 x 32 icon is not the program's own"

    # _MOTIF_WM_HINTS = flags, functions, decorations, ...: minimise is 0x8
    # among the functions and 0x20 among the decorations, maximise 0x10 and
    # 0x40.
    local -a motif
    read -r -a motif <<<"$(xprop -id "$WIN" _MOTIF_WM_HINTS | sed -n 's/.* = //p' | tr -d ,)"
    ((${#motif[@]} >= 3)) || fail "the window sets no _MOTIF_WM_HINTS"
    ((!(motif[1] & 0x18) && !(motif[2] & 0x60))) || fail "the window asks for minimise or maximise: ${motif[*]}"

    # Typed on the keyboard, to the window that has the focus: this one.
    xdotool key alt+F4 || fail "xdotool could not press Alt+F4"
    expect_exit 0 5 "Alt+F4"
}

# The keyboard reaches the runner's buttons: the focus starts on "Börja",
# Tab moves it to "Avbryt" and the space bar presses that.
keyboard()
{
    start_show 60
    xdotool key Tab space || fail "xdotool could not type Tab and space"
    expect_exit 0 5 'Tab and space on "Avbryt"'
}

# The seven screens as the Windows program paints them, against the Linux
# frames of the same moments: the same pixels, the JPEG pictures' too.
render_frames()
{
    local out=$WORK/frames screens=() report
    timeout 60 wine "$RENDER_EXE" "Z:$out" >"$WORK/render.log" 2>&1 ||
        fail "render_stills.exe failed: $(cat "$WORK/render.log")"
    for f in "$out"/*.bmp; do
        screens+=("$(basename "$f" .bmp)=$f")
    done
    ((${#screens[@]} == 7)) || fail "render_stills.exe wrote ${#screens[@]} screens, expected 7"
    report=$("$FRAMES_MATCH" "${screens[@]}") || fail "the Windows frames differ from Linux's:"$'\n'"$report"
    note "$report"
}

# set_dpi DPI: the desktop's dots an inch, which Wine reports to the
# programs it starts from now on and leaves to them to follow.
set_dpi()
{
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >"$WORK/reg.log" 2>&1 ||
        fail "could not set LogPixels: $(cat "$WORK/reg.log")"
}

# DPI=SCALE: on the 1024 x 768 screen the window shows the model at the
# screen's own scale, 150 % by the sharp method, except where the window
# would not fit at it: at 300 % it takes the largest whole scale that fits.
SCALES=("96=1" "144=3/2" "192=2" "288=2")

scales()
{
    local row
    for row in "${SCALES[@]}"; do
        set_dpi "${row%=*}"
        start_program 60
        find_window
        expect_frame 1-start "${row#*=}"
        wmctrl -c Quorvel || fail "wmctrl found no window to close"
        expect_exit 0 5 "closing the window at ${row%=*} dpi"
    done
    set_dpi 96
}

# FROM>TO=SCALE: the window started at FROM dots an inch and told, as on a
# move to another screen, that it is now at TO, takes the scale that fits
# there.
DPI_CHANGES=("96>192=2" "192>144=3/2")

dpi_change()
{
    local row from to
    for row in "${DPI_CHANGES[@]}"; do
        from=${row%>*} to=${row#*>} && to=${to%=*}
        set_dpi "$from"
        spawn quorvel 60 wine "$CHANGE_DPI_EXE" "$to"
        find_window
        expect_frame 1-start "${row#*=}"
        grep -q '^answered [0-9]* x [0-9]*' "$WORK/quorvel.log" || fail "the window answered no size for $to dpi"
        note "from $from to $to dpi: $(grep '^answered' "$WORK/quorvel.log")"
        wmctrl -c Quorvel || fail "wmctrl found no window to close"
        expect_exit 0 5 "closing the window after the change to $to dpi"
    done
    set_dpi 96
}

# read_buttons [NAME]: what a screen reader finds in the window now, and
# with a name, the status of pressing that button through it; its lines end
# as Windows ends them, in CR LF.
read_buttons()
{
    timeout 30 wine "$READ_EXE" "$@" 2>>"$WORK/reader.log" | tr -d '\r'
}

# reader_line ID NAME STATES BUTTON...: the line a screen reader should read
# for a button with the client-pixel rectangle BUTTON (X0 Y0 X1 Y1,
# inclusive) on the window whose client area begins at ORIGIN.
reader_line()
{
    local id=$1 name=$2 states=$3 x0=$4 y0=$5 x1=$6 y1=$7
    printf '%s "%s" push button %s at %d,%d %dx%d "Press"\n' "$id" "$name" "$states" \
        $((ORIGIN[0] + x0)) $((ORIGIN[1] + y0)) $((x1 - x0 + 1)) $((y1 - y0 + 1))
}

# reads_as EXPECTED: whether the screen reader reads the window so now.
reads_as()
{
    read_buttons >"$WORK/read.txt" && [[ $(cat "$WORK/read.txt") == "$1" ]]
}

# expect_read WHAT EXPECTED
expect_read()
{
    wait_until 30 reads_as "$2" ||
        fail "a screen reader reads $1 as:"$'\n'"$(cat "$WORK/read.txt")"$'\n'"expected:"$'\n'"$2"
    note "a screen reader reads $1 as expected"
}

# Where the client area begins on the screen: ORIGIN=(X Y).
client_origin()
{
    local geometry
    geometry=$(xwininfo -id "$WIN")
    ORIGIN=("$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$geometry")"
            "$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$geometry")")
}

# A screen reader in another process finds the start screen's two buttons
# with their names, roles, states and places; the pressed look of a button
# held down, which goes when the mouse leaves it; and its press of
# "Avbryt" ends the program.
accessibility()
{
    start_show 60
    client_origin
    local head='client "Quorvel" client focusable focused; 2 children'
    expect_read "the start screen" "$head"$'\n'"$(reader_line 1 Börja 'focusable focused' "${BEGIN_BUTTON[@]}")"$'\n'"$(
        reader_line 2 Avbryt focusable "${CANCEL_BUTTON[@]}")"

    xdotool mousemove --window "$WIN" "${CANCEL_AT[@]}" mousedown 1 || fail "xdotool could not hold the mouse down"
    expect_read '"Avbryt" held down' "$head"$'\n'"$(reader_line 1 Börja focusable "${BEGIN_BUTTON[@]}")"$'\n'"$(
        reader_line 2 Avbryt 'focusable focused pressed' "${CANCEL_BUTTON[@]}")"
    # Let go off the button: no click.
    xdotool mousemove --window "$WIN" 5 5 mouseup 1 || fail "xdotool could not let the mouse go"
    expect_read '"Avbryt" let go of elsewhere' "$head"$'\n'"$(reader_line 1 Börja focusable "${BEGIN_BUTTON[@]}")"$'\n'"$(
        reader_line 2 Avbryt 'focusable focused' "${CANCEL_BUTTON[@]}")"

    local said
    said=$(read_buttons Avbryt | tail -n 1)
    [[ $said == 'press "Avbryt": 0x00000000' ]] || fail "pressing \"Avbryt\" through the screen reader: $said"
    expect_exit 0 5 'a screen reader pressing "Avbryt"'
}

# The window: the Linux cases, what only Windows shows, what a screen reader
# finds, and the frames, in one prefix.
wine_case_window()
{
    case_window
    window_looks
    keyboard
    case_close_during_scan
    accessibility
    render_frames
}

# The scale the window takes at each of the desktop's dots an inch, and
# when told of another.
wine_case_scales()
{
    scales
    dpi_change
}

# A screen reader finds the fault screen's buttons, "Information >>"
# unavailable; case_whole_show calls this there.
on_fault_screen()
{
    client_origin
    expect_read "the fault screen" 'client "Quorvel" client focusable focused; 3 children'$'\n'"$(
        reader_line 1 Stäng 'focusable focused' "${CLOSE_BUTTON[@]}")"$'\n'"$(
        reader_line 2 'Information >>' unavailable "${INFO_BUTTON[@]}")"$'\n'"$(
        reader_line 3 X focusable "${X_BUTTON[@]}")"
}

# The whole show touches nothing in the prefix: between the states before
# and after it, nothing changes that Wine itself does not change when it
# starts any program (the least window, the benchmark's floor, shows what
# that is: the registry's files written anew, a display driver's date, a
# device's link), the registry keeps its keys and values, and nothing in the
# prefix names the program.
wine_case_whole_show()
{
    restart_wine
    prefix_state fresh
    spawn floor 60 wine "$FLOOR_EXE"
    wait_until "$PICTURE_DEADLINE" eval 'xdotool search --onlyvisible --name "^Floor$" >/dev/null' ||
        fail "the floor's window did not appear"
    wmctrl -c Floor || fail "wmctrl found no floor window to close"
    wait_until 10 eval '! running floor' || fail "the floor did not end"
    restart_wine
    prefix_state control

    case_whole_show stang
    restart_wine
    prefix_state after

    prefix_changes fresh control >"$WORK/wine.changes"
    prefix_changes control after >"$WORK/show.changes"
    note "Wine itself changed $(wc -l <"$WORK/wine.changes") entries, the show's run $(wc -l <"$WORK/show.changes")"
    local own
    own=$(comm -23 "$WORK/show.changes" "$WORK/wine.changes")
    [[ -z $own ]] || fail "the show changed in the Wine prefix what Wine itself does not:"$'\n'"$own"
    ! grep -i quorvel "$WORK/after.files" "$WORK/after.registry" ||
        fail "the Wine prefix names the program (above)"
}

# The file itself: a 64-bit Windows GUI program of at most 1 MiB that
# imports only system DLLs, none for pictures, and carries its icon (at 16,
# 32, 48 and 256 pixels), manifest and version, and no picture file; and
# the archive it is handed out in.
wine_case_executable()
{
    local headers resources dll size
    headers=$(x86_64-w64-mingw32-objdump -p "$EXE") || fail "objdump cannot read $EXE"
    grep -q 'file format pei-x86-64' <<<"$headers" || fail "not a 64-bit Windows executable"
    grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a GUI program: it would open a console"
    while read -r dll; do
        [[ " ${SYSTEM_DLLS[*]} " == *" ${dll,,} "* ]] || fail "imports $dll.dll, which is not a system DLL"
        [[ " ${PICTURE_DLLS[*]} " != *" ${dll,,} "* ]] || fail "imports $dll.dll, as if it decoded its pictures"
        note "imports $dll.dll"
    done < <(sed -n 's/^\s*DLL Name: \(.*\)\.dll$/\1/Ip' <<<"$headers")
    size=$(stat -c %s "$EXE")
    ((size <= MAX_EXE_BYTES)) || fail "the program is $size bytes, more than $MAX_EXE_BYTES"
    note "$size bytes"

    resources=$(x86_64-w64-mingw32-windres -i "$EXE" -O rc 2>&1) || fail "windres cannot read the resources: $resources"
    grep -q 'RT_GROUP_ICON' <<<"$resources" || fail "no icon"
    ! grep -q 'RCDATA' <<<"$resources" || fail "carries data resources, as if it decoded pictures from them"
    local sizes
    sizes=$(wrestool -x -t 14 "$EXE" > "$WORK/icon.ico" && icotool -l "$WORK/icon.ico" |
        sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\).*/\1x\2/p' | sort -un | tr '\n' ' ')
    [[ $sizes == "16x16 32x32 48x48 256x256 " ]] || fail "the program's icon has the sizes '$sizes', not 16, 32, 48 and 256"
    grep -q 'PerMonitorV2' <<<"$resources" || fail "no manifest declaring per-monitor DPI awareness"
    grep -q 'VALUE "ProductName", "Quorvel"' <<<"$resources" || fail "no version information naming Quorvel"

    local zip listing
    zip=$(compgen -G "$(dirname "$EXE")/quorvel-*-windows-x86_64.zip") || fail "no archive beside the program"
    listing=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
    [[ $listing == "LICENSE.txt README.txt quorvel.exe " ]] || fail "the archive holds '$listing'"
    unzip -p "$zip" quorvel.exe | cmp -s - "$EXE" || fail "the archive's quorvel.exe is not the one built"
    note "$(basename "$zip"): $listing"
}
