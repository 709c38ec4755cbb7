#!/bin/bash
# The bell on Wayland, heard: each case starts its own sound server
# (PulseAudio with a null sink, in a private runtime folder), records what
# it plays where needed, and ends everything it started, pass or fail.
#
#   QUORVEL=... BELL_LISTENER=... FACTS=... RECORDER=... PRESS_KEY=... \
#       BELL_PROBE=... tests/sound/sound.sh CASE
#
# CTest sets the variables; see CMakeLists.txt here. Exits 0 when the case
# passes, 77 when this machine lacks the tools to run it.

set -uo pipefail

here=$(dirname "$(readlink -f "$0")")
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$here/../e2e/lib.sh"
SESSION_NAME=sound

# The bells (BELLS_AT, seconds after "Börja") from the window's timeline.
# shellcheck source=/dev/null
source "$FACTS"

# How far from its moment a bell may ring.
BELL_WITHIN=0.05

# start_sound_server: PulseAudio in the runtime folder $WORK/wayland, its
# one output a null sink at the rate and layout of the theme's bell, so
# that the bell is played and recorded sample for sample. The sink never
# plays again what it had played already to start a new sound sooner
# (norewinds): its monitor would keep the first version and lose the new
# sound's start. The server's home, where it keeps its cookie, is its own,
# not the program's. Sets SOUND_SOCKET.
start_sound_server()
{
    require_tools pulseaudio paplay
    mkdir -p -m 700 "$WORK/wayland" && mkdir -p "$WORK/server-home"
    spawn pulseaudio "$E2E_LIFETIME" env -u DISPLAY HOME="$WORK/server-home" XDG_RUNTIME_DIR="$WORK/wayland" \
        DBUS_SESSION_BUS_ADDRESS=disabled: \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --realtime=no --high-priority=no \
        --log-target=stderr -L "module-null-sink sink_name=quorvel rate=44100 channels=2 format=s16le norewinds=1" \
        -L module-native-protocol-unix
    SOUND_SOCKET=$WORK/wayland/pulse/native
    wait_until 20 test -S "$SOUND_SOCKET" || fail "the sound server did not start: $(tail -n 5 "$WORK/pulseaudio.log")"
    # How the tests' own clients reach it.
    CLIENT=(env -u DISPLAY HOME="$WORK/server-home" PULSE_SERVER="unix:$SOUND_SOCKET")
}

# record NAME: records what the server plays into $WORK/NAME.raw until
# stop_recording NAME. Sets RATE and CHANNELS.
record()
{
    spawn "$1" "$E2E_LIFETIME" "${CLIENT[@]}" "$RECORDER" quorvel.monitor "$WORK/$1.raw"
    wait_until 10 grep -q '^ready' "$WORK/$1.log" || fail "could not record: $(cat "$WORK/$1.log")"
    read -r _ RATE CHANNELS < <(grep '^ready' "$WORK/$1.log")
}

# stop_recording NAME: sets ORIGIN, the monotonic time of its first
# sample, and SPREAD, how well it is known, in milliseconds.
stop_recording()
{
    kill -TERM "${PID_OF[$1]}"
    wait_until 10 grep -q '^origin' "$WORK/$1.log" || fail "the recording did not end: $(cat "$WORK/$1.log")"
    read -r _ ORIGIN SPREAD < <(grep '^origin' "$WORK/$1.log")
    note "$1: $(($(stat -c %s "$WORK/$1.raw") / CHANNELS / 2)) frames at $RATE Hz, its clock known to $SPREAD ms"
}

# The theme's bell as the server plays it alone: what the program's bells
# are compared with.
record_reference()
{
    record reference
    "${CLIENT[@]}" paplay "$(bell_file)" || fail "paplay could not play the bell"
    stop_recording reference
}

bell_file()
{
    local file
    for file in /usr/local/share/sounds/freedesktop/stereo/bell.oga /usr/share/sounds/freedesktop/stereo/bell.oga; do
        [[ -f $file ]] && { echo "$file"; return; }
    done
    skip "no bell sound (Debian: sound-theme-freedesktop)"
}

bells() { /usr/bin/python3 "$here/bells.py" "$@"; }

# spawn_fed NAME FIFO COMMAND...: as spawn, its input the FIFO, which this
# script then holds open for writing on descriptor 3.
spawn_fed()
{
    local name=$1 fifo=$2
    shift 2
    timeout -k 5 60 "$@" <"$fifo" >"$WORK/$name.log" 2>&1 &
    PID_OF[$name]=$!
    SPAWNED_PIDS+=("$!")
    exec 3>"$fifo"
}

# heard_as_expected "BEFORE AFTER" UNTIL: the show's recording holds the
# bells BELLS_AT after a key let go between BEFORE and AFTER, each within
# BELL_WITHIN of its moment, and nothing else up to UNTIL.
heard_as_expected()
{
    # shellcheck disable=SC2086 # two times, on purpose
    bells check "$WORK/reference.raw" "$WORK/show.raw" "$CHANNELS" "$RATE" "$ORIGIN" $1 "$2" "$BELL_WITHIN" \
        "${BELLS_AT[@]}" || fail "the bells were not as they should be"
}

# desktop_priority: the display, the compositor and the sound server run
# ahead of ordinary programs where this script may say so (as root), as
# sound servers do on desktops (they ask for realtime priority) and as the
# desktop stands apart from the load here: the machine is shared, and on
# it the program's window waits on a compositor that waits its turn. Left
# at the same priority as the load, the program's ticks came up to 163 ms
# late, and once a halt of over a second moved the whole show; ahead of it,
# none came 30 ms late.
desktop_priority()
{
    local pid
    for pid in "${PID_OF[xvfb]}" "${PID_OF[weston]}" "${PID_OF[pulseaudio]}"; do
        renice -n -10 -p $(descendants "$pid") >/dev/null 2>&1 || return 0
    done
    note "the display, the compositor and the sound server run at nice -10"
}

# press KEY: presses the key on the X display, whose keyboard weston passes
# on to the window it has focused; sets RELEASED to the monotonic times
# between which the key was let go.
press()
{
    RELEASED=$("$PRESS_KEY" "$1") || fail "could not press $1"
    RELEASED=${RELEASED#released }
}

# The whole show on a Wayland desktop with a sound server, played by the
# keyboard, in a fresh empty home, under strace: two bells, each the
# theme's bell, whole, at its moment; nothing else heard from before
# "Börja" to the end; and nothing touched but the display and the sound
# server.
case_whole_show()
{
    require_tools Xvfb weston import convert xdotool strace
    /usr/bin/python3 -c 'import numpy' 2>/dev/null || skip "no numpy (Debian: python3-numpy)"
    start_display 1280x1024
    start_weston x11
    start_sound_server
    desktop_priority
    record_reference
    record show

    mkdir -p "$WORK/home" "$WORK/tmp"
    spawn quorvel 150 env -i PATH="$PATH" HOME="$WORK/home" TMPDIR="$WORK/tmp" XDG_RUNTIME_DIR="$WORK/wayland" \
        WAYLAND_DISPLAY=quorvel-e2e QT_QPA_PLATFORM=wayland \
        strace -f -z -q --seccomp-bpf -o "$WORK/trace" -e trace=%process,%file,connect,bind,listen "$QUORVEL"
    local navy
    bar_shown() { navy=$(wayland_pixels '#000080') && ((navy > CLIENT_SIZE[0] * 20 / 2)); }
    wait_until 20 bar_shown || fail "the window did not show (${navy:-no} pixels of its title bar's colour)"
    TRACED_PID=$(program_pid)

    # Without a window manager the keyboard goes where the pointer is: on
    # weston's window, which gives it to the window it has focused, the
    # program's, with "Börja" focused. The pointer stays off the program's
    # window, as a hand on the keyboard leaves it: entering the window, it
    # would have Qt load the desktop's whole cursor theme on the program's
    # main thread, file by file under strace, just as the key comes.
    xdotool mousemove 20 740 || fail "xdotool could not move the pointer"
    press space
    local begun=$RELEASED
    note "\"Börja\" let go at $begun"

    # "OK" comes with the last bell.
    local until ended
    until=$(calc "${BELLS_AT[-1]} + 15")
    if ! wait_until "$until" eval \
        '(($(bells heard "$WORK/reference.raw" "$WORK/show.raw" "$CHANNELS") >= ${#BELLS_AT[@]}))'; then
        ended=$(now)
        stop_recording show
        heard_as_expected "$begun" "$ended"
        fail "the last bell was not heard within $until s of \"Börja\""
    fi
    press space
    press space
    expect_traced_exit 0 5 "\"OK\" and then the fault screen's focused button, by the space bar"
    ended=$(now)
    sleep 0.5
    stop_recording show
    calc "$SPREAD < 5" >/dev/null || fail "the recording's clock is known only to $SPREAD ms: too loose to time a bell"
    heard_as_expected "$begun" "$ended"

    local -a ALLOWED_SOCKETS=("$WORK/wayland/quorvel-e2e" "$SOUND_SOCKET")
    local broken left
    broken=$(touched)
    [[ -z $broken ]] || fail "the program touched what it must not:"$'\n'"$broken"
    left=$(find "$WORK/home" "$WORK/tmp" -mindepth 1)
    [[ -z $left ]] || fail "the program left: $left"
    [[ ! -s $WORK/quorvel.log ]] || fail "the program said: $(cat "$WORK/quorvel.log")"
    note "traced: $(wc -l <"$WORK/trace") calls, none that touch anything but the display and the sound server"
}

# No sound server: ringing, as the program does, connects nowhere, starts
# nothing and makes nothing, in a fresh empty home and runtime folder.
case_no_server()
{
    require_tools strace
    mkdir -p "$WORK/home" && mkdir -p -m 700 "$WORK/runtime"
    spawn probe 60 env -i PATH="$PATH" HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime" \
        "${TRACED_SANITIZERS[@]}" strace -f -z -q -o "$WORK/trace" -e trace=%process,%file,connect,bind,listen \
        "$BELL_PROBE" --wait 2
    wait_until 20 eval '! running probe' || fail "the probe did not end: $(cat "$WORK/probe.log")"
    wait "${PID_OF[probe]}" || fail "the probe failed: $(cat "$WORK/probe.log")"
    grep -qx done "$WORK/probe.log" || fail "the probe did not ring: $(cat "$WORK/probe.log")"
    local -a ALLOWED_SOCKETS=()
    local broken left
    broken=$(touched)
    [[ -z $broken ]] || fail "ringing touched what it must not:"$'\n'"$broken"
    left=$(find "$WORK/home" "$WORK/runtime" -mindepth 1)
    [[ -z $left ]] || fail "ringing left: $left"
}

# The bell ends while its sound plays, as the program does when its window
# is closed at a beep: at once, cleanly, cutting the sound short, and
# having touched nothing but the sound server, in a fresh empty home. The
# bell is three seconds long here: a data folder of the user's own holds it.
case_ends_while_ringing()
{
    require_tools strace
    start_sound_server
    record bell
    mkdir -p "$WORK/home" "$WORK/data/sounds/freedesktop/stereo"
    /usr/bin/python3 -c '
import math, struct, sys, wave
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(2)
    w.setsampwidth(2)
    w.setframerate(44100)
    w.writeframes(b"".join(struct.pack("<hh", v, v) for v in
                           (int(8000 * math.sin(2 * math.pi * 440 * n / 44100)) for n in range(3 * 44100))))
' "$WORK/data/sounds/freedesktop/stereo/bell.wav"
    mkfifo "$WORK/go"
    spawn_fed probe "$WORK/go" env -i PATH="$PATH" HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/wayland" \
        XDG_DATA_HOME="$WORK/data" "${TRACED_SANITIZERS[@]}" \
        strace -f -z -q -o "$WORK/trace" -e trace=%process,%file,connect,bind,listen "$BELL_PROBE" --wait 1
    echo ring >&3
    wait_until 10 eval 'calc "$(bells sounding "$WORK/bell.raw" "$CHANNELS" "$RATE") > 0" >/dev/null' ||
        fail "the bell was not heard"
    echo end >&3
    exec 3>&-
    wait_until 10 eval '! running probe' || fail "the probe did not end while its bell played: $(cat "$WORK/probe.log")"
    wait "${PID_OF[probe]}" || fail "the probe failed: $(cat "$WORK/probe.log")"
    grep -qx done "$WORK/probe.log" || fail "the probe did not ring: $(cat "$WORK/probe.log")"
    sleep 0.5
    stop_recording bell
    local lasted
    lasted=$(bells sounding "$WORK/bell.raw" "$CHANNELS" "$RATE")
    note "the bell sounded for $lasted s of its 3 s"
    calc "$lasted < 2.5" >/dev/null || fail "the bell sounded for $lasted s: the probe waited for its end"
    local -a ALLOWED_SOCKETS=("$SOUND_SOCKET")
    local broken left
    broken=$(touched)
    [[ -z $broken ]] || fail "ringing touched what it must not:"$'\n'"$broken"
    left=$(find "$WORK/home" -mindepth 1)
    [[ -z $left ]] || fail "ringing left: $left"
}

# A sound server that takes the connection and never answers: the bell
# rings and ends at once, leaving the server to hold nothing but a thread
# that the end of the process takes with it.
case_hung_server()
{
    mkdir -p -m 700 "$WORK/runtime/pulse"
    spawn server 60 /usr/bin/python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen()
held = []
while True:
    held.append(s.accept()[0])
    print("accepted", flush=True)
' "$WORK/runtime/pulse/native"
    wait_until 10 test -S "$WORK/runtime/pulse/native" || fail "the silent server did not start"
    mkfifo "$WORK/go"
    spawn_fed probe "$WORK/go" env -i PATH="$PATH" HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime" \
        "${SANITIZERS[@]}" "$BELL_PROBE" 2
    wait_until 10 grep -q accepted "$WORK/server.log" || fail "the bell did not connect to the silent server"
    exec 3>&-
    # The PulseAudio library would wait 30 s for an answer.
    wait_until 10 eval '! running probe' || fail "ringing a silent server held the probe for 10 s or more"
    wait "${PID_OF[probe]}" || fail "the probe failed: $(cat "$WORK/probe.log")"
    grep -qx done "$WORK/probe.log" || fail "the probe did not ring: $(cat "$WORK/probe.log")"
}

(($# == 1)) || fail "usage: $0 CASE"
declare -F "case_$1" >/dev/null || fail "no such case: $1"
for tool in QUORVEL BELL_LISTENER RECORDER PRESS_KEY BELL_PROBE; do
    [[ -x ${!tool:-} ]] || fail "$tool must name the built program (got '${!tool:-}')"
done
require_tools timeout awk /usr/bin/python3

# The sanitizers' settings, kept for the probe where they are set. The leak
# checker cannot run under strace, so a traced probe goes without it.
SANITIZERS=() TRACED_SANITIZERS=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    if [[ -n ${!name:-} ]]; then
        SANITIZERS+=("$name=${!name}")
        [[ $name == ASAN_OPTIONS ]] && TRACED_SANITIZERS+=("$name=${!name}:detect_leaks=0")
        [[ $name == UBSAN_OPTIONS ]] && TRACED_SANITIZERS+=("$name=${!name}")
    fi
done

[[ -n ${E2E_ARTIFACTS:-} ]] && rm -rf "$E2E_ARTIFACTS"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-sound.XXXXXX")
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM PULSE_SERVER PULSE_COOKIE PULSE_RUNTIME_PATH

note "case $1"
"case_$1"
note "PASS"
