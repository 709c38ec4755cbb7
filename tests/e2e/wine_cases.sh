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

# client_size: the client area's size as "W x H".
client_size()
{
    xwininfo -id "$WIN" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w " x " h }'
}

# matches_frame SCREEN [SCALE]: the client area as shown is what the show
# paints on Linux at that screen's moment, at SCALE device pixels a pixel.
# Wine may map the window before it has its size or its first paint, so
# this waits for the frame to show, and says how it differed if it never
# does.
matches_frame()
{
    local shot=$WORK/$1-x${2:-1}.png report=""
    shown() {
        timeout 10 import -silent -window "$WIN" "png:$shot" || { report="could not take a picture of the window"; return 1; }
        report=$("$FRAMES_MATCH" --scale "${2:-1}" "$1=$shot")
    }
    wait_until 5 shown "$@" || fail "the window differs from the Linux frame: $report"
    note "$report"
}

# What the window asks of the window manager and shows beyond the Linux
# cases: its icon, no minimise or maximise function or button, and the start
# screen pixel for pixel as Linux paints it. Alt+F4 ends it.
window_looks()
{
    start_show 60
    xprop -id "$WIN" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window has no 32 x 32 icon"

    # _MOTIF_WM_HINTS = flags, functions, decorations, ...: minimise is 0x8
    # among the functions and 0x20 among the decorations, maximise 0x10 and
    # 0x40.
    local -a motif
    read -r -a motif <<<"$(xprop -id "$WIN" _MOTIF_WM_HINTS | sed -n 's/.* = //p' | tr -d ,)"
    ((${#motif[@]} >= 3)) || fail "the window sets no _MOTIF_WM_HINTS"
    ((!(motif[1] & 0x18) && !(motif[2] & 0x60))) || fail "the window asks for minimise or maximise: ${motif[*]}"

    matches_frame 1-start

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
        fail "render_screens.exe failed: $(cat "$WORK/render.log")"
    for f in "$out"/*.bmp; do
        screens+=("$(basename "$f" .bmp)=$f")
    done
    ((${#screens[@]} == 7)) || fail "render_screens.exe wrote ${#screens[@]} screens, expected 7"
    report=$("$FRAMES_MATCH" "${screens[@]}") || fail "the Windows frames differ from Linux's:"$'\n'"$report"
    note "$report"
}

# At 200 % (192 dots an inch, which Wine reports to the program and leaves
# to it) the client area doubles and every pixel is a 2 x 2 block.
double_scale()
{
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >"$WORK/reg.log" 2>&1 ||
        fail "could not set LogPixels: $(cat "$WORK/reg.log")"
    start_program 60
    find_window
    local want="$((CLIENT_SIZE[0] * 2)) x $((CLIENT_SIZE[1] * 2))"
    wait_until 5 eval '[[ $(client_size) == "$want" ]]' ||
        fail "at 192 dpi the client area is $(client_size), expected $want"
    matches_frame 1-start 2
    wmctrl -c Quorvel || fail "wmctrl found no window to close"
    expect_exit 0 5 "closing the window at 200 %"
}

# The window: the Linux cases, what only Windows shows, the frames and the
# double scale, in one prefix.
wine_case_window()
{
    case_window
    window_looks
    keyboard
    case_close_during_scan
    render_frames
    double_scale
}

wine_case_whole_show()
{
    case_whole_show stang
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
